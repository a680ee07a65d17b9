#pragma once

#include "midi/ReceivedParameterDrain.h"
#include "platform/midi/MidiDevicePlatform.h"
#include "platform/midi/MidiPlatform.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

// The MIDI transport's home for the whole run: the MIDI system in use and the
// five MIDI timers, which run whether or not any window is open.
//
// The received-parameter drain is the service's own and is the drain timer's
// action from the start, as are the key-release scan, the device back end's
// idle polling, the auto-detect and the MIDI Setup window's status tick,
// which all work whether or not that window exists. Every action runs inside
// the handler guard, and fire() runs one as if its timer had fired, so tests
// need no real time.
class MidiService : public QObject {
public:
    enum class TimerMode { Off, Single, Multiple };

    static constexpr int kPArMIDITimerMs = 10;
    static constexpr int kTimerNoteMs = 10;
    static constexpr int kWinMIDITimerMs = 100;
    static constexpr int kSearchForIFMs = 1000;
    static constexpr int kTimerConnMs = 500;

    // The one service, made on first use and owned by the application object.
    static MidiService& instance();

    ~MidiService() override;

    // The MIDI system in use: the real one unless another was set first.
    MidiPlatform& platform();
    void setPlatform(std::unique_ptr<MidiPlatform> platform);
    // The device-style MIDI system of the other back end, likewise.
    MidiDevicePlatform& devices();
    void setDevices(std::unique_ptr<MidiDevicePlatform> devices);

    // Applies received parameters; armed once by the MIDI input. Its action
    // is the drain's, from the start.
    QTimer PArMIDITimer;
    // Key-release scan of the computer-keyboard note player.
    QTimer TimerNote;
    // Input polling of the other back end.
    QTimer WinMIDITimer;
    // The one-shot auto-detect, armed at MIDI start.
    QTimer SearchForIF;
    // Status blink and hot-plug watch; runs from the start.
    QTimer TimerConn;

    static void setMode(QTimer& timer, TimerMode mode);
    static TimerMode mode(const QTimer& timer);

    void setAction(QTimer& timer, std::function<void()> action);
    // Runs the timer's action as its firing would: a single-shot timer is
    // off afterwards.
    void fire(QTimer& timer);

    // What the drain timer applies, and the recording state it keeps.
    ReceivedParameterDrain& drain() { return drain_; }

private:
    MidiService();
    void prepare(QTimer& timer, const char* name, int periodMs, TimerMode initialMode);
    void runAction(QTimer& timer);

    std::map<const QTimer*, std::function<void()>> actions_;
    std::unique_ptr<MidiPlatform> platform_;
    std::unique_ptr<MidiDevicePlatform> devices_;
    ReceivedParameterDrain drain_;
};
