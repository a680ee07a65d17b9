#include "model/ReceiveWindowLink.h"

namespace {

ReceiveWindowLink* installed = nullptr;

} // namespace

ReceiveWindowLink* ReceiveWindowLink::current()
{
    return installed;
}

ReceiveWindowLink* ReceiveWindowLink::install(ReceiveWindowLink* window)
{
    ReceiveWindowLink* previous = installed;
    installed = window;
    return previous;
}
