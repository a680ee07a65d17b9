#pragma once

#include "sysex/PhantomLink.h"

#include <cstdint>
#include <string>
#include <vector>

// Serves as the phantom bank collection until the real one exists. It
// records every add it is given, writes one line to standard error and adds
// nothing; it answers true, as the collection does when it adds, since no
// caller may stop on its answer.
class PhantomStandIn : public PhantomLink {
public:
    struct Call {
        std::string name;
        std::int64_t category = 0;
        bool ask = false;
    };

    bool EXE_AddCurrentProg(const std::string& name, std::int64_t category, bool ask) override;
    // No phantom bank is selected without the collection.
    const TZ_program* PHAN_P(std::int64_t) const override { return nullptr; }

    const std::vector<Call>& calls() const { return calls_; }
    void clear() { calls_.clear(); }

    static PhantomStandIn& instance();

private:
    std::vector<Call> calls_;
};
