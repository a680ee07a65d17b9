#pragma once

#include "model/Hook.h"
#include "model/TZ_program.h"

#include <cstdint>
#include <string>

// The phantom bank collection as the pending edit-buffer actions, the bank
// transmit and the rename dialog see it. Start-up installs the collection;
// without one nothing is added and no bank is there.
class PhantomLink {
public:
    virtual ~PhantomLink() = default;

    // Puts the edit buffer's image, with that name and category, into the
    // selected slot of the selected phantom bank; with ask it first checks
    // the selection and asks before replacing a slot. True when added.
    virtual bool EXE_AddCurrentProg(const std::string& name, std::int64_t category, bool ask) = 0;

    // Working program `index` (0..98): the programs of the bank the phantom
    // window shows; nullptr when the slot holds none.
    virtual const TZ_program* PHAN_P(std::int64_t index) const = 0;

    // Shows slot `row` of the working programs in the program list and
    // writes it into the bank shown.
    virtual void Update_Row(std::int64_t /*row*/) { }
    // Puts the program back as program `index` of the selected phantom bank
    // and redraws that row of the phantom window (a rename ends here). With
    // no collection nothing is kept and one line goes to standard error.
    virtual void Update_Row(std::int64_t index, const TZ_program& program);

    // The collection in use: the installed one, or one that holds nothing,
    // adds nothing and answers false.
    static Slot<PhantomLink> slot;
};
