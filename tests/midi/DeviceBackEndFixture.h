/*
 * Selects the device back end on an in-memory device world and supplies a temporary preferences
 * folder, scripted prompts and lamps that record each report. The input hooks write routed SysEx
 * as hex text and drawn keys into one call list, so tests compare a single ordered log.
 * useNewWorld hands a fresh world to the MIDI service and keeps only a raw pointer, so devices is
 * valid only while the service holds that world.
 */
#pragma once

#include "ScriptedPrompts.h"
#include "TempPreferencesFolder.h"
#include "midi/ColClass.h"
#include "midi/EditorChannel.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_PC_Module.h"
#include "midi/MidiInputHooks.h"
#include "midi/MidiLampsLink.h"
#include "midi/MidiService.h"
#include "midi/MidiSettingsFile.h"
#include "midi/windows/MIDI_IOWindow.h"
#include "midi/windows/MidiWindowsSetup.h"
#include "model/Declarations.h"
#include "model/Key_Piano_Module.h"
#include "platform/midi/MidiDeviceWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The device back end selected, as start-up never does, on an in-memory
// device world; a fresh preferences folder, scripted prompts (any message
// fails the test), and everything the input reaches above the transport
// recorded in one list of lines.
class DeviceBackEndTest : public ::testing::Test {
protected:
    using Kind = MidiDeviceWorld::Event::Kind;
    using Bytes = std::vector<std::uint8_t>;

    // Lamps that note how many events the device world had recorded at each
    // report.
    class Lamps : public MidiLampsLink {
    public:
        explicit Lamps(const DeviceBackEndTest& test)
            : test_(test)
        {
        }
        void Trigger_IN() override { note('I'); }
        void Trigger_OUT() override { note('O'); }
        void Trigger_KBD() override { note('K'); }
        std::vector<std::pair<char, std::size_t>> reports;
        int count(char lamp) const
        {
            int n = 0;
            for (const auto& report : reports)
                n += report.first == lamp ? 1 : 0;
            return n;
        }

    private:
        // Stores the device record's length at each report, so a test can tell which device event
        // came before each lamp.
        void note(char lamp) { reports.emplace_back(lamp, test_.devices->record().size()); }
        const DeviceBackEndTest& test_;
    };

    DeviceBackEndTest()
        : lamps(*this)
    {
        useNewWorld();
        MidiLampsLink::slot.install(&lamps);
        Declarations::MACX = false;
        MidiWindowsSetup::connect();
        using namespace MidiInputHooks;
        // SysEx reaching the router is logged as hex, for example F0 7D becomes "routed F0 7D".
        routeSysex = [this](const Bytes& message) { log("routed " + hex(message)); };
        keyboardNoteOn = [this](std::int64_t note) { log("key on " + std::to_string(note)); };
        keyboardNoteOff = [this](std::int64_t note) { log("key off " + std::to_string(note)); };
    }

    ~DeviceBackEndTest() override
    {
        // The lamps are uninstalled before this object and its lamps member are destroyed, so no
        // report reaches a dead object.
        MidiLampsLink::slot.install(nullptr);
        MIDI_IOWindow::discard();
    }

    void useNewWorld()
    {
        auto owned = std::make_unique<MidiDeviceWorld>();
        devices = owned.get();
        // The service takes ownership; devices is only borrowed.
        MidiService::instance().setDevices(std::move(owned));
    }

    // The settings file an earlier run left: numbers that do not matter, and
    // the three names.
    void saveSettings(const std::string& in, const std::string& out, const std::string& kbd)
    {
        folder.put(MidiSettingsFile::kFileName,
            QByteArray::fromStdString("7\n7\n7\n" + in + "\n" + kbd + "\n" + out + "\noff\noff\noff\noff\n"));
    }

    QList<QByteArray> savedLines() const { return folder.contentOf(MidiSettingsFile::kFileName).split('\n'); }

    static void start() { MIDI_PC_Module::Initialize_MIDI_PC(); }
    static MidiService& service() { return MidiService::instance(); }
    // The 100 ms idle polling fires once.
    static void idle() { service().fire(service().WinMIDITimer); }

    std::vector<Kind> kinds() const
    {
        std::vector<Kind> result;
        for (const auto& event : devices->record())
            result.push_back(event.kind);
        return result;
    }

    std::vector<Bytes> sentBytes() const
    {
        std::vector<Bytes> result;
        for (const auto& event : devices->sends())
            result.push_back(event.bytes);
        return result;
    }

    static std::string hex(const Bytes& bytes)
    {
        static const char digits[] = "0123456789ABCDEF";
        std::string text;
        for (const std::uint8_t b : bytes) {
            if (!text.empty())
                text += ' ';
            // High nibble first, then the low one: 0x7D gives "7" then "D".
            text += digits[b >> 4];
            text += digits[b & 0x0F];
        }
        return text;
    }

    void log(const std::string& line) { calls.push_back(line); }

    TempPreferencesFolder folder;
    ScriptedPrompts prompts;
    MidiDeviceWorld* devices = nullptr;
    Lamps lamps;
    std::vector<std::string> calls;
};
