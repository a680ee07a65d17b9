#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// The received (NRPN number, value) pairs waiting for the drain, oldest
// first. It holds at most 2001 pairs; a pair that finds it full is dropped,
// since the drain already armed by the earlier pairs will empty it.
//
// A fixed ring: adding and taking the oldest pair cost the same however many
// pairs wait, so a long burst of knob changes never slows the input.
class ColClass {
public:
    static constexpr std::size_t kCapacity = 2001;

    struct Pair {
        std::int64_t number = 0;
        std::int64_t value = 0;
        friend bool operator==(const Pair&, const Pair&) = default;
    };

    // Appends a pair; false (and nothing changes) when the queue is full.
    bool Add(std::int64_t number, std::int64_t value);
    // Drops the oldest pair; nothing when the queue is empty.
    void Remove();
    // Takes the oldest pair off the queue, or none when it is empty.
    std::optional<Pair> Take();

    // The pair at position i from the oldest (0 is the oldest); i must be
    // below Count().
    Pair At(std::size_t i) const;
    std::size_t Count() const { return count_; }
    void Clear();

private:
    std::array<Pair, kCapacity> pairs_ {};
    std::size_t oldest_ = 0;
    std::size_t count_ = 0;
};

namespace MIDI_Module {

// The one queue of received pairs, for the whole run.
inline ColClass PRMC;

} // namespace MIDI_Module
