/*
 * Keeps the pairs in a fixed ring: oldest_ marks the first pair and count_ how many follow, every
 * position wrapping modulo kCapacity.
 */
#include "midi/ColClass.h"

#include <stdexcept>
#include <string>

bool ColClass::Add(std::int64_t number, std::int64_t value)
{
    if (count_ == kCapacity)
        return false;
    // Wraps: with oldest_ at 2000 and one pair waiting, the new pair lands in slot 0.
    pairs_[(oldest_ + count_) % kCapacity] = Pair { number, value };
    ++count_;
    return true;
}

void ColClass::Remove()
{
    if (count_ == 0)
        return;
    oldest_ = (oldest_ + 1) % kCapacity;
    --count_;
}

std::optional<ColClass::Pair> ColClass::Take()
{
    if (count_ == 0)
        return std::nullopt;
    const Pair oldest = pairs_[oldest_];
    Remove();
    return oldest;
}

ColClass::Pair ColClass::At(std::size_t i) const
{
    if (i >= count_)
        throw std::out_of_range("the received-parameter queue holds no pair " + std::to_string(i));
    return pairs_[(oldest_ + i) % kCapacity];
}

void ColClass::Clear()
{
    oldest_ = 0;
    count_ = 0;
}
