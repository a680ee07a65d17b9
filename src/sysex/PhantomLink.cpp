#include "sysex/PhantomLink.h"

#include "platform/core/ErrorReport.h"

namespace {

// Before start-up has built the collection, or when building it failed.
class NoCollection : public PhantomLink {
public:
    bool EXE_AddCurrentProg(const std::string& name, std::int64_t, bool) override
    {
        ErrorReport::failed("\"" + name + "\" was not added", "the phantom banks are not available");
        return false;
    }
    const TZ_program* PHAN_P(std::int64_t) const override { return nullptr; }
};

PhantomLink* installed = nullptr;

} // namespace

PhantomLink& PhantomLink::current()
{
    static NoCollection none;
    if (installed != nullptr) {
        return *installed;
    }
    return none;
}

PhantomLink* PhantomLink::install(PhantomLink* collection)
{
    PhantomLink* previous = installed;
    installed = collection;
    return previous;
}
