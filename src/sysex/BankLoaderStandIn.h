#pragma once

#include "sysex/BankLoaderLink.h"

#include <cstdint>
#include <string>
#include <vector>

// Serves as the Bank Loader until the real window exists. It records every
// load it is given and writes one line to standard error; it does not claim
// to have loaded anything and shows nothing.
class BankLoaderStandIn : public BankLoaderLink {
public:
    struct Call {
        enum class Kind { BanksToBanks, SysexToBanks };
        Kind kind;
        // The bank images given, or the messages of the split it was to read.
        std::string data;
        std::vector<std::string> messages;
        std::string title;
        std::int64_t bank = -1;
    };

    void Load_BanksToBanks(std::string_view data, const std::string& title, std::int64_t bank) override;
    void Load_SysexToBanks(const std::string& title, std::int64_t bank) override;

    const std::vector<Call>& calls() const { return calls_; }
    void clear() { calls_.clear(); }

    static BankLoaderStandIn& instance();

private:
    std::vector<Call> calls_;
};
