/*
 * Moves MIDI input bytes from any thread to this object's thread. post appends a block under the
 * mutex and queues one delivery event only when none is pending. deliverQueued drains the queue in
 * order, and schedules itself again before each handler runs, so a handler that spins the event
 * loop still lets later blocks through.
 */
#include "platform/midi/MidiInputMarshaller.h"

#include <QMetaObject>

MidiInputMarshaller::MidiInputMarshaller(Deliver deliver, QObject* parent)
    : QObject(parent)
    , deliver_(std::move(deliver))
{
}

void MidiInputMarshaller::post(MidiObjectRef port, MidiObjectRef source, std::vector<std::uint8_t> bytes)
{
    bool schedule = false;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(Block { port, source, std::move(bytes) });
        // Only the post that finds no delivery pending queues an event, so a burst of posts shares
        // a single event.
        schedule = !scheduled_;
        scheduled_ = true;
    }
    if (schedule)
        scheduleDelivery();
}

std::size_t MidiInputMarshaller::pending() const
{
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void MidiInputMarshaller::scheduleDelivery()
{
    QMetaObject::invokeMethod(
        this, [this] { deliverQueued(); }, Qt::QueuedConnection);
}

void MidiInputMarshaller::deliverQueued()
{
    {
        std::lock_guard lock(mutex_);
        // Cleared before any block is taken, so a post made during this delivery queues a new
        // event instead of relying on this loop.
        scheduled_ = false;
    }
    for (;;) {
        Block block;
        bool schedule = false;
        {
            std::lock_guard lock(mutex_);
            if (queue_.empty())
                return;
            block = std::move(queue_.front());
            queue_.pop_front();
            // Should this block's handler turn the event loop, the blocks
            // behind it are delivered from there, still in order.
            if (!queue_.empty() && !scheduled_) {
                scheduled_ = true;
                schedule = true;
            }
        }
        if (schedule)
            scheduleDelivery();
        if (deliver_)
            deliver_(block.port, block.source, std::move(block.bytes));
    }
}
