#include "platform/midi/JackOutputBacklog.h"

namespace {

std::size_t ringBytesOf(std::size_t size)
{
    return size + JackOutputBacklog::kLengthBytes;
}

} // namespace

bool JackOutputBacklog::fits(std::size_t size, std::uint32_t frame, std::uint32_t period)
{
    if (ringBytesOf(size) > kRingBytes)
        return true;
    settle(frame, period);
    return bytes_ + ringBytesOf(size) <= kRingBytes;
}

void JackOutputBacklog::add(std::size_t size, std::uint32_t frame)
{
    if (ringBytesOf(size) > kRingBytes)
        return;
    if (written_.empty() || written_.back().frame != frame)
        written_.push_back(Written { frame, 0 });
    written_.back().bytes += ringBytesOf(size);
    bytes_ += ringBytesOf(size);
}

void JackOutputBacklog::settle(std::uint32_t frame, std::uint32_t period)
{
    // Without a period nothing can be said to have been taken.
    if (period == 0)
        return;
    const std::uint64_t enough = static_cast<std::uint64_t>(kCyclesToTake) * period;
    // Frame times wrap around; the distance is taken in their own width.
    while (!written_.empty() && static_cast<std::uint32_t>(frame - written_.front().frame) >= enough) {
        bytes_ -= written_.front().bytes;
        written_.pop_front();
    }
}
