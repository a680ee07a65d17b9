#pragma once

#include "model/Hook.h"

#include <QRgb>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>

class MChannelClass;
class MidiListClass;
class MSButton;
class QLabel;
class QPushButton;
class msCheckClass;

// The "MIDI Setup" window: the user picks the synthesizer's input and output
// ports and the controller keyboard's port, sets the synthesizer's global MIDI
// channel and polls it; its status line shows whether the synthesizer
// answers, blinking "Not Connected" until it does.
//
// The window exists at most once and is reached through MIDI_IO(), which
// creates it hidden; MIDI start creates it. Closing it destroys it, and the
// next MIDI_IO() makes a fresh one with its initial texts (with the device
// back end a close only hides it). The window only shows and edits: the MIDI
// timers live in the MIDI service and keep running without it, and their
// actions (MidiTimerActions) reach its status line through MidiScreenHooks.
class MIDI_IOWindow : public QWidget {
public:
    static constexpr const char* kTitle = "MIDI Setup";
    static constexpr QSize kSize { 613, 355 };
    static constexpr QRgb kBackground = 0x414141;
    static constexpr int kPortsPage = 0;
    static constexpr int kKeyboardPage = 1;

    // Status line texts and looks.
    static constexpr const char* kCreationStatus = "-";
    static constexpr const char* kInterfaceHint
        = "Important: Some MIDI Interfaces require device connections in the Utilities/AudioMIDISetup";
    static constexpr const char* kNotConnected = "Not Connected";
    static constexpr const char* kOnLineSuffix = " ON-LINE";
    static constexpr QRgb kOffLineColour = 0xFF5959;
    static constexpr QRgb kStatusColour = 0xFFFFFF;

    ~MIDI_IOWindow() override;

    // Whether a window exists now (asking MIDI_IO() would create one).
    static bool exists();
    // Deletes the window at once, as a close would; for tests and the end of
    // the run.
    static void discard();

    // Status line operations.
    void SetOffLine();
    void SetOnLine();
    // Replaces the status text, leaving colour, weight and visibility alone.
    void SetStatusText(const QString& text);
    // One tick of the status timer: "Not Connected" blinks and the lists
    // follow a change of the ports; any other text ends the blinking.
    void statusTick();

    // Lists the ports again, refills the three lists, selects the chosen
    // ports, and polls.
    void DisplayDevices();
    // Opens the ports chosen in the input and output lists, and polls.
    void CONNECT();
    // Lays the window out for the ports page (0) or the keyboard page (1).
    void SetViews(int type);

    // Event handlers.
    void Event_Activate();
    // The close request; true cancels the close.
    bool Event_CancelClose(bool appQuitting);
    void Welcl_Action();
    void Gtt_Action();
    // Opens the global settings help, when the global settings are there.
    void GlobalSet_Action();
    void MSButton1_Changed();
    void MSButton2_Changed();
    void MIDIClock1_Clicked();
    void MChannel_Changed(int channel);
    void CB_IN_Change();
    void CB_OUT_Change();
    // The controller keyboard page: switch the keyboard port on and off, and
    // choose it. The synthesizer input's row is refused.
    void ChKbd_Clicked();
    void CB_KB_Change();

    QLabel* StatC = nullptr;
    MSButton* MSButton1 = nullptr;
    MSButton* MSButton2 = nullptr;
    MSButton* MSButton3 = nullptr;
    QLabel* cbi_LB = nullptr;
    QLabel* cbo_LB = nullptr;
    MidiListClass* CB_IN = nullptr;
    MidiListClass* CB_OUT = nullptr;
    QLabel* cbk_LB = nullptr;
    MidiListClass* CB_KB = nullptr;
    msCheckClass* ChKbd = nullptr;
    QLabel* ChKbd_LB = nullptr;
    msCheckClass* MIDIClock1 = nullptr;
    QLabel* MIDIClock1_LB = nullptr;
    QLabel* mSChanCap = nullptr;
    MChannelClass* MChannel = nullptr;
    QLabel* StatVIP = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText4 = nullptr;
    QPushButton* GlobalSet = nullptr;
    QPushButton* Gtt = nullptr;
    QPushButton* Welcl = nullptr;

    // Brings the window up the first time at the centre of the screen, later
    // where the user left it.
    void placeForShowing();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Return and Enter press "OK", the window's default button.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    MIDI_IOWindow();
    friend MIDI_IOWindow& MIDI_IO();

    void createControls();
    void connectHandlers();
    void StatC_Open();
    void Event_Open();
    void setStatusLook(QRgb colour, bool bold);

    bool placed_ = false;
};

// The MIDI Setup window, created hidden on first use.
MIDI_IOWindow& MIDI_IO();

namespace MIDI_Module {

// Shows the MIDI Setup window in front, creating it when needed.
void Show_MIDI_Setup();

// Shows the global settings help window. The global settings connect it at
// start-up; unset, the window's "Global Settings" button does nothing.
inline Hook<void()> showGlobalSettingsHelp { "MIDI_Module::showGlobalSettingsHelp", Hooks::setAtStartUp,
    Hooks::doNothing };

} // namespace MIDI_Module
