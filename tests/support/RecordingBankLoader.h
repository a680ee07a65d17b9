#pragma once

#include "sysex/BankLoaderLink.h"
#include "sysex/RUD_FileL_Module.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A Bank Loader that only records what it is given. While it lives it is the
// loader in use; it puts the previous one back when it goes.
class RecordingBankLoader : public BankLoaderLink {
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

    RecordingBankLoader()
        : previous_(BankLoaderLink::slot.install(this))
    {
    }
    ~RecordingBankLoader() override { BankLoaderLink::slot.install(previous_); }
    RecordingBankLoader(const RecordingBankLoader&) = delete;
    RecordingBankLoader& operator=(const RecordingBankLoader&) = delete;

    void Load_BanksToBanks(std::string_view data, const std::string& title, std::int64_t bank) override
    {
        calls_.push_back({ Call::Kind::BanksToBanks, std::string(data), {}, title, bank });
    }

    void Load_SysexToBanks(const std::string& title, std::int64_t bank) override
    {
        std::vector<std::string> messages;
        if (RUD_FileL_Module::SysexCol) {
            messages = *RUD_FileL_Module::SysexCol;
        }
        calls_.push_back({ Call::Kind::SysexToBanks, {}, std::move(messages), title, bank });
    }

    const std::vector<Call>& calls() const { return calls_; }
    void clear() { calls_.clear(); }

private:
    BankLoaderLink* previous_ = nullptr;
    std::vector<Call> calls_;
};
