#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

// What RtMidi's JACK output may still hold of the messages handed to it.
//
// RtMidi puts each message into a ring buffer that its process callback
// empties once every server cycle; when a message finds no room, its send
// waits for room, without end, spinning on the caller's thread. Once the
// server has gone, nothing empties the ring any more and that send never
// returns. The sender therefore counts what it has put in, stamped with the
// server's frame time, and counts a message as taken once the server has
// begun enough cycles after it.
class JackOutputBacklog {
public:
    // RtMidi 5's ring holds 16384 bytes, of which one always stays free; each
    // message takes its length, an int, beside its own bytes.
    static constexpr std::size_t kRingBytes = 16383;
    static constexpr std::size_t kLengthBytes = sizeof(int);
    // The first cycle that begins after a write was stamped starts after the
    // write; RtMidi's callback runs in it and takes everything written
    // before. One more cycle begun shows that the server was alive to start
    // that callback, and a third leaves room for a callback that ran late.
    static constexpr std::uint32_t kCyclesToTake = 3;

    // Whether a message of `size` bytes goes into the ring at once, with the
    // server's frame time at `frame` and its cycles `period` frames long. A
    // message that could never fit is dropped by RtMidi without a wait, so
    // it does not wait here either.
    bool fits(std::size_t size, std::uint32_t frame, std::uint32_t period);
    // A message of `size` bytes went in; `frame` is the frame time read after
    // it went in.
    void add(std::size_t size, std::uint32_t frame);

    // The bytes that may still be in the ring.
    std::size_t bytes() const { return bytes_; }

private:
    struct Written {
        std::uint32_t frame = 0;
        std::size_t bytes = 0;
    };

    void settle(std::uint32_t frame, std::uint32_t period);

    // Oldest first; messages written within one cycle share an entry.
    std::deque<Written> written_;
    std::size_t bytes_ = 0;
};
