#pragma once

#include "platform/midi/MidiPlatform.h"

#include <QObject>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

// Moves MIDI input from the threads of the MIDI system to the thread this
// object lives on (the user-interface thread), in arrival order. The MIDI
// threads only queue bytes; the delivery runs as an ordinary queued event.
//
// One queued event delivers every block waiting. While a block is handled,
// a further delivery is already scheduled for the blocks behind it, so a
// handler that turns the event loop (a modal box, say) does not hold them
// back, and every block still starts in the order it arrived.
class MidiInputMarshaller : public QObject {
public:
    using Deliver = std::function<void(MidiObjectRef port, MidiObjectRef source, std::vector<std::uint8_t> bytes)>;

    explicit MidiInputMarshaller(Deliver deliver, QObject* parent = nullptr);

    // Safe from any thread.
    void post(MidiObjectRef port, MidiObjectRef source, std::vector<std::uint8_t> bytes);

    // Blocks waiting for delivery; for diagnostics and tests.
    std::size_t pending() const;

private:
    struct Block {
        MidiObjectRef port;
        MidiObjectRef source;
        std::vector<std::uint8_t> bytes;
    };

    void scheduleDelivery();
    void deliverQueued();

    Deliver deliver_;
    mutable std::mutex mutex_;
    std::deque<Block> queue_;
    // A delivery is on its way and has not started taking blocks.
    bool scheduled_ = false;
};
