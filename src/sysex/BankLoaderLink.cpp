#include "sysex/BankLoaderLink.h"

#include "sysex/BankLoaderStandIn.h"

namespace {

BankLoaderLink* installed = nullptr;

} // namespace

BankLoaderLink& BankLoaderLink::current()
{
    if (installed != nullptr) {
        return *installed;
    }
    return BankLoaderStandIn::instance();
}

BankLoaderLink* BankLoaderLink::install(BankLoaderLink* loader)
{
    BankLoaderLink* previous = installed;
    installed = loader;
    return previous;
}
