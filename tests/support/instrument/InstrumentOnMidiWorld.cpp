/*
 * Connects a SimulatedInstrument to the in-memory MidiWorld by adding a source and a destination
 * and hooking into the world's observer. Packets sent to the destination go straight into the
 * instrument, and its replies stay queued until deliver() injects them through the source. Before
 * each call, the instrument's clock is set from the tick clock, so answer delays are counted in
 * the test's own time.
 */
#include "InstrumentOnMidiWorld.h"

#include "platform/core/TickClock.h"

InstrumentOnMidiWorld::InstrumentOnMidiWorld(MidiWorld& world, const std::string& model, const std::string& name)
    : world_(world)
{
    MidiWorld::EndpointProperties properties;
    properties.model = model;
    properties.name = name;
    source_ = world_.addSource(properties);
    destination_ = world_.addDestination(properties);
    previousObserver_ = world_.observer;
    // The previous observer runs first, so other listeners still see every event. The lambda
    // captures this, and the destructor undoes the hook by restoring the old observer.
    world_.observer = [this](const MidiWorld::Event& event) {
        if (previousObserver_)
            previousObserver_(event);
        if (event.kind == MidiWorld::Event::Kind::Packet && event.endpoint == destination_) {
            syncTime();
            core_.receive(event.bytes);
        }
    };
    syncTime();
}

InstrumentOnMidiWorld::~InstrumentOnMidiWorld()
{
    world_.observer = previousObserver_;
}

void InstrumentOnMidiWorld::syncTime()
{
    core_.setTime(tickClock().milliseconds());
}

int InstrumentOnMidiWorld::deliver()
{
    syncTime();
    int count = 0;
    // Only packets due by the time just synced come out, and each one becomes one injected packet;
    // three due replies make deliver() return 3.
    for (auto& packet : core_.takeDuePackets()) {
        world_.inject(source_, std::move(packet));
        ++count;
    }
    return count;
}

void InstrumentOnMidiWorld::unplug()
{
    world_.unplug(source_);
    world_.unplug(destination_);
}

void InstrumentOnMidiWorld::turnKnob(std::int64_t nrpn, std::int64_t value)
{
    syncTime();
    core_.turnKnob(nrpn, value);
}

void InstrumentOnMidiWorld::selectProgram(int bank, int program)
{
    syncTime();
    core_.selectProgram(bank, program);
}

void InstrumentOnMidiWorld::sendIdentityReply()
{
    syncTime();
    core_.sendIdentityReply();
}

void InstrumentOnMidiWorld::sendEditBufferDump()
{
    syncTime();
    core_.sendEditBufferDump();
}

void InstrumentOnMidiWorld::sendProgramDump(int bank, int program)
{
    syncTime();
    core_.sendProgramDump(bank, program);
}
