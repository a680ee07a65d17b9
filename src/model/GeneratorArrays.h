#pragma once

#include "model/TZ_program.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

// The programs the program generators make and keep.
namespace Declaration_Module {

// Offspring 0..98 of the last generation; entry 99 stays empty.
inline constexpr std::size_t kKidSlots = 100;
inline std::array<std::shared_ptr<TZ_program>, kKidSlots> MW_Kid;

// The kept top offspring, entries 0..TopKidsCount - 1 in use.
inline constexpr std::size_t kTopKidsCapacity = 20001;
inline std::array<std::shared_ptr<TZ_program>, kTopKidsCapacity> TopKids;
inline std::int64_t TopKidsCount = 0;

// Keeps a copy of the program as the next top offspring. Refused (false,
// nothing kept) when the list is full or the program has no whole image.
inline bool StoreTopKid(const TZ_program& program)
{
    if (TopKidsCount < 0 || static_cast<std::size_t>(TopKidsCount) >= kTopKidsCapacity)
        return false;
    auto copy = std::make_shared<TZ_program>(program);
    if (!copy->OK())
        return false;
    TopKids[static_cast<std::size_t>(TopKidsCount)] = std::move(copy);
    ++TopKidsCount;
    return true;
}

} // namespace Declaration_Module
