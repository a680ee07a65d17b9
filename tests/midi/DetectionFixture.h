#pragma once

#include "MidiTestFixture.h"

#include "midi/MidiSettingsFile.h"
#include "midi/windows/MIDI_IOWindow.h"
#include "midi/windows/MidiListClass.h"
#include "midi/windows/OnLineClass.h"
#include "midi/windows/OnlineStatusTimer.h"
#include "model/On_line_module.h"
#include "sysex/DetectionSetup.h"
#include "sysex/RUD_MIDI_Module.h"

#include "platform/widgets/PixelFont.h"

#include <QColor>
#include <QLabel>
#include <QPainter>
#include <QPalette>

#include <algorithm>

// The MIDI back end started on the in-memory world the way start-up starts
// it, with detection joined to the receive router and the request builder,
// and an online label with its timer standing in for the top strip's.
class DetectionTest : public MidiWorldTest {
protected:
    using Mode = MidiService::TimerMode;

    struct Status {
        std::string text;
        QRgb colour;
        bool bold;
        bool visible;
    };

    DetectionTest()
        : onlineLabel(std::make_unique<OnLineClass>())
        , onlineTimer(std::make_unique<OnlineStatusTimer>(onlineLabel.get()))
    {
    }

    ~DetectionTest() override { MIDI_IOWindow::discard(); }

    // Port names saved by an earlier run, read at MIDI start.
    void saveSettings(const std::string& in, const std::string& out, const std::string& kbd)
    {
        MIDI_Module::MIDI_IN_STRING = in;
        MIDI_Module::MIDI_OUT_STRING = out;
        MIDI_Module::MIDI_KBD_STRING = kbd;
        ASSERT_TRUE(Declaration_Module::ReadWriteMIDI("W"));
    }

    // An output the saved settings reopen at start, so that polls reach it.
    MidiObjectRef openSynthOutput()
    {
        const MidiObjectRef out = world->addDestination(endpoint("Synth", "Out"));
        saveSettings("", "Synth:Out", "");
        return out;
    }

    void start()
    {
        DetectionSetup::connect();
        Declarations::BuildHeader();
        MIDI_OSX_Module::Initialize_MIDI_OSX();
    }

    MidiService& service() { return MidiService::instance(); }
    void fireSearch() { service().fire(service().SearchForIF); }
    void tick() { service().fire(service().TimerConn); }
    Mode statusTimer() { return MidiService::mode(service().TimerConn); }

    static MIDI_IOWindow& window() { return MIDI_IO(); }

    static Status status()
    {
        const QLabel& line = *window().StatC;
        return { line.text().toStdString(), line.palette().color(QPalette::WindowText).rgb() & 0xFFFFFF,
            line.font().bold(), !line.isHidden() };
    }

    static void route(const Bytes& message) { RUD_MIDI_Module::MIDIExclRec(message); }

    static Bytes globalDump()
    {
        // Twenty values of 1 between the header and the end byte.
        Bytes dump(31, 0x01);
        const Bytes header { 0xF0, 0x00, 0x40, 0x05, 0x00, 0x00, 0x01, 0x08, 0x10, 0x0F };
        std::copy(header.begin(), header.end(), dump.begin());
        dump.back() = 0xF7;
        return dump;
    }

    // Long enough not to be shown as a damaged dump, too short to be applied.
    static Bytes editBufferDump()
    {
        Bytes dump { 0xF0, 0x00, 0x40, 0x05, 0x00, 0x00, 0x01, 0x08, 0x10, 0x03 };
        dump.insert(dump.end(), 30, 0x00);
        dump.push_back(0xF7);
        return dump;
    }

    static Bytes identityReply(
        std::uint8_t identity, std::uint8_t mainVersion, std::uint8_t voiceMinor, std::uint8_t voiceMajor)
    {
        return { 0xF0, 0x7E, 0x00, 0x06, 0x02, 0x00, identity, 0x00, 0x00, 0x00, mainVersion, voiceMinor, voiceMajor,
            0x00, 0xF7 };
    }

    static Bytes globalRequest() { return { 0xF0, 0x00, 0x40, 0x05, 0x00, 0x00, 0x01, 0x08, 0x10, 0x0E, 0xF7 }; }

    std::vector<MidiWorld::Event> eventsOf(MidiWorld::Event::Kind kind) const
    {
        std::vector<MidiWorld::Event> found;
        for (const auto& event : world->record())
            if (event.kind == kind)
                found.push_back(event);
        return found;
    }

    std::vector<MidiObjectRef> connectsOn(MidiObjectRef port) const
    {
        std::vector<MidiObjectRef> endpoints;
        for (const auto& event : eventsOf(MidiWorld::Event::Kind::Connect))
            if (event.port == port)
                endpoints.push_back(event.endpoint);
        return endpoints;
    }

    static MidiObjectRef inPort() { return MIDI_OSX_Module::MIDIOSXPortIN->port; }
    static MidiObjectRef kbdPort() { return MIDI_OSX_Module::MIDIOSXPortKbd->port; }

    std::unique_ptr<OnLineClass> onlineLabel;
    std::unique_ptr<OnlineStatusTimer> onlineTimer;
};
