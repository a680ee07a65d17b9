/*
 * Supplies the collection that PhantomLink::slot holds until start-up installs one: adding a
 * program reports the failure and answers false, and no working program exists. The two-argument
 * Update_Row also only reports that nothing was changed.
 */
#include "model/PhantomLink.h"

#include "platform/core/ErrorReport.h"

#include <string>

namespace {

// Before start-up has built the collection, or when building it failed.
class NoCollection : public PhantomLink {
public:
    bool EXE_AddCurrentProg(const std::string& name, std::int64_t, bool) override
    {
        // The report names the program that was refused, so the user sees which add was lost.
        ErrorReport::failed("\"" + name + "\" was not added", "the phantom banks are not available");
        return false;
    }
    const TZ_program* PHAN_P(std::int64_t) const override { return nullptr; }
};

} // namespace

Slot<PhantomLink> PhantomLink::slot { "PhantomLink::slot", Hooks::setAtStartUp, Slots::nullObject<NoCollection> };

void PhantomLink::Update_Row(std::int64_t index, const TZ_program&)
{
    ErrorReport::failed(
        "phantom program " + std::to_string(index) + " was not changed", "the phantom bank collection is not there");
}
