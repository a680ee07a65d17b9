#pragma once

#include "model/Hook.h"

#include <cstdint>
#include <string>

// The Receive window as a bank receive sees it: the received program dumps
// drive its progress and ask it for the next program. The window installs
// itself while it exists.
class ReceiveWindowLink {
public:
    virtual ~ReceiveWindowLink() = default;

    // Stores the next request and sends it shortly after, restarting the
    // window's time-out.
    virtual void Fire_Req(std::int64_t type, std::int64_t bank, std::int64_t program) = 0;
    // The progress bar's value.
    virtual void setProgress(std::int64_t value) = 0;
    // The status line.
    virtual void setStatus(const std::string& text) = 0;
    // The receive is complete.
    virtual void close() = 0;
    // Whether an arriving program dump belongs to the receive. A receive the
    // user stopped, or that lost its connection, takes none until it starts
    // again: a late answer to one of its requests is not a program received.
    virtual bool takesDumps() const { return true; }

    // The window in use, or nullptr while none exists.
    static Slot<ReceiveWindowLink, Slots::EmptyIsNull> slot;
};
