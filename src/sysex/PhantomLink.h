#pragma once

#include "model/TZ_program.h"

#include <cstdint>
#include <string>

// The phantom bank collection as the pending edit-buffer actions and the
// bank transmit see it. The collection installs itself while it exists;
// until then a stand-in records what would have been added and holds no
// bank (PhantomStandIn).
class PhantomLink {
public:
    virtual ~PhantomLink() = default;

    // Puts the edit buffer's image, with that name and category, into the
    // selected slot of the selected phantom bank; with ask it first checks
    // the selection and asks before replacing a slot. True when added.
    virtual bool EXE_AddCurrentProg(const std::string& name, std::int64_t category, bool ask) = 0;

    // Program `index` (0..98) of the phantom bank selected in the phantom
    // window; nullptr when no bank is selected or the slot holds none.
    virtual const TZ_program* PHAN_P(std::int64_t index) const = 0;

    // Puts the program back as program `index` of the selected phantom bank
    // and redraws that row of the phantom window (a rename ends here). The
    // collection overrides it; until then nothing is kept and one line goes
    // to standard error.
    virtual void Update_Row(std::int64_t index, const TZ_program& program);

    // The collection in use: the installed one, or the stand-in.
    static PhantomLink& current();
    // Installs a collection (nullptr: the stand-in again) and returns the one
    // it replaces.
    static PhantomLink* install(PhantomLink* collection);
};
