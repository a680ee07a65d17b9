#pragma once

#include "widgets/ArtPalette.h"

#include <QRgb>
#include <QWidget>

class GrandPiano_Class;
class ParameterP;
class QLabel;
class QSlider;

// The floating "Virtual Piano" window: a 128-key keyboard whose keys become
// notes on the editor's channel, a pitch and a modulation wheel, three small
// labels that open a slider for the channel, the velocity and the octave
// shift, and a status line. It lights the keys of notes typed on the
// computer keyboard and of notes received on the editor's channel, from the
// first time it opens until the editor quits; closing only hides it.
class VPianoWindow : public QWidget {
public:
    static constexpr QRgb kFill = ArtPalette::kToolWindowGround;
    static constexpr QRgb kLabelColour = ArtPalette::kLightText;
    static constexpr int kWidth = 966;
    static constexpr int kHeight = 120;
    static constexpr int kMinimumWidth = 200;
    static constexpr int kMaximumWidth = 1480;
    // The keyboard is as wide as the window less this.
    static constexpr int kBesideKeyboard = 146;
    static constexpr int kOpeningShift = 36;
    static constexpr int kShiftStep = 12;

    // What the slider edits.
    enum Adjusting { kNothing = 0, kChannel = 1, kVelocity = 2, kShift = 3 };

    static bool exists();
    // Creates and centres the window the first time, later only shows it.
    static void showPiano();

    // The shift in semitones from key number to note, 0 to 72.
    int Transp = 0;
    int Adj = kNothing;

    GrandPiano_Class& GrandP() const { return *grandP_; }
    ParameterP& WheelC11() const { return *wheelC11_; }
    ParameterP& ModC11() const { return *modC11_; }
    QLabel& MIDIbox() const { return *midiBox_; }
    QLabel& LabVol() const { return *labVol_; }
    QLabel& LabOct() const { return *labOct_; }
    QSlider& Slid() const { return *slid_; }
    QLabel& Stat() const { return *stat_; }

    // Draw the key of a note pressed or released, after the shift; nothing
    // is sent. The "_R" forms serve the controller keyboard.
    void NoteON(int note);
    void NoteOFF(int note);
    void NoteON_R(int note) { NoteON(note); }
    void NoteOFF_R(int note) { NoteOFF(note); }
    // A note-on on the editor's channel; nothing above note 127.
    void FirePiano(int note, int velocity);
    void ResizeMe();

    // The wheels' handlers; the pitch wheel's release centres it.
    void ModC11_ValueChanged();
    void WheelC11_ValueChanged();
    void WheelC11_MouseUp();
    // A label's release opens the slider for its value.
    void Label_MouseUp(QLabel& label);
    void Slid_ValueChanged(int value);
    void Slid_MouseExit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    VPianoWindow();
    friend VPianoWindow& VPiano();

    void Event_Open();
    void Event_Activate();
    void showChannelAndVelocity();
    void Key_ON(int key);
    void Key_OFF(int key);
    QLabel* makeLabel(const QRect& box);

    GrandPiano_Class* grandP_ = nullptr;
    ParameterP* wheelC11_ = nullptr;
    ParameterP* modC11_ = nullptr;
    QLabel* midiBox_ = nullptr;
    QLabel* labVol_ = nullptr;
    QLabel* labOct_ = nullptr;
    QSlider* slid_ = nullptr;
    QLabel* stat_ = nullptr;
};

// The one Virtual Piano window, created and opened on first use.
VPianoWindow& VPiano();
