/*
 * Builds the one Virtual Piano window and routes its controls to MIDI output. The keyboard widget
 * reports key numbers, and Key_ON and Key_OFF add the octave shift Transp before sending on
 * Key_Piano_Module::MIDI_CH with MIDIVolume as the velocity. Received or typed notes come in
 * through NoteON and NoteOFF, which subtract the shift to light keys and send nothing. A release
 * on one of the three labels sets the slider's range and Adj, then shows the slider.
 * Slid_ValueChanged edits whichever value Adj names, and the slider hides again when the pointer
 * leaves it. VPiano creates the window once, and closing only hides it until
 * Migration_Module::QUITED is set.
 */
#include "performance/VPianoWindow.h"

#include "base/Migration_Module.h"
#include "base/widgets/Declaration_Module_Helpers.h"
#include "midi/EditorChannel.h"
#include "midi/MidiSends.h"
#include "model/Key_Piano_Module.h"
#include "model/NoteNames.h"
#include "performance/GrandPiano_Class.h"
#include "platform/HandlerGuard.h"
#include "platform/widgets/PixelFont.h"
#include "shell/NotePlayerHooks.h"
#include "widgets/NoteKeyRouting.h"
#include "widgets/ParameterP.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QSlider>

namespace {

// Set by VPiano. Because closing normally only hides the window, later calls find the same one.
QPointer<VPianoWindow> instance;

// These are MIDI status bytes for channel 0, and adding Key_Piano_Module::MIDI_CH selects the
// channel. For example, with MIDI_CH 2 (shown as Chn. 3), a note-on goes out as 0x92.
constexpr int kNoteOnStatus = 0x90;
constexpr int kNoteOffStatus = 0x80;
constexpr int kPitchBendStatus = 0xE0;
constexpr int kHighestNote = 127;
// Controller 1 is the MIDI modulation wheel.
constexpr int kModulationController = 1;

constexpr QRect kPitchWheelBox { 11, 13, 18, 90 };
constexpr QRect kModWheelBox { 39, 13, 19, 90 };
constexpr QRect kKeyboardBox { 70, 11, 810, 92 };
constexpr QRect kChannelBox { 888, 31, 50, 13 };
constexpr QRect kVelocityBox { 888, 55, 50, 13 };
constexpr QRect kShiftBox { 888, 76, 50, 13 };
constexpr QRect kSliderBox { 936, 20, 30, 82 };
constexpr QRect kStatusBox { 70, 106, 297, 12 };
// The labels sit this far right of the keyboard, the slider further.
constexpr int kLabelGap = 6;
constexpr int kSliderGap = 54;
// Both wheels range from 0 to 127, the span of one MIDI data byte.
constexpr int kWheelTop = 127;
constexpr int kSliderTop = 100;
constexpr int kSliderPageStep = 20;
constexpr int kHighestChannel = 15;
constexpr int kHighestVelocity = 127;
// The slider gives 0 to 6 octaves of kShiftStep semitones, so Transp runs from 0 to 72.
constexpr int kHighestShift = 6;
constexpr int kTextPixels = 10;
constexpr const char* kLabelText = "Ch";

// The pitch wheel springs back when it is let go, so its owner hears the
// release.
class PitchWheel : public ParameterP {
public:
    using ParameterP::ParameterP;
    std::function<void()> MouseUp;

protected:
    // Passes the release on only when a callback was assigned.
    void Event_MouseUp(int, int) override
    {
        if (MouseUp)
            MouseUp();
    }
};

QString channelText()
{
    // MIDI_CH counts from 0 and the label from 1, so channel 0 reads Chn. 1.
    return QStringLiteral("Chn. %1").arg(Key_Piano_Module::MIDI_CH + 1);
}

QString velocityText(std::int64_t velocity)
{
    return QStringLiteral("Vel.%1").arg(velocity);
}

QString shiftText(int octaves)
{
    return QStringLiteral(" Oct + %1").arg(octaves);
}

} // namespace

VPianoWindow::VPianoWindow()
    : QWidget(nullptr,
        Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint
            | Qt::WindowMinimizeButtonHint)
{
    setWindowTitle(QStringLiteral("Virtual Piano"));
    setMinimumSize(kMinimumWidth, kHeight);
    setMaximumSize(kMaximumWidth, kHeight);
    resize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);

    // Built as a PitchWheel so its release reaches WheelC11_MouseUp; the member holds it as a
    // plain ParameterP.
    auto* pitch = new PitchWheel(this);
    pitch->MouseUp = [this] { WheelC11_MouseUp(); };
    wheelC11_ = pitch;
    wheelC11_->CntType = ParameterP::kPitchWheel;
    wheelC11_->setGeometry(kPitchWheelBox);
    wheelC11_->Min = 0;
    wheelC11_->Max = kWheelTop;
    wheelC11_->ValueChanged = [this] { WheelC11_ValueChanged(); };

    modC11_ = new ParameterP(this);
    modC11_->CntType = ParameterP::kModulationWheel;
    modC11_->setGeometry(kModWheelBox);
    modC11_->Min = 0;
    modC11_->Max = kWheelTop;
    modC11_->ValueChanged = [this] { ModC11_ValueChanged(); };

    grandP_ = new GrandPiano_Class(this);
    grandP_->setGeometry(kKeyboardBox);
    grandP_->DragMe = true;
    // The keyboard reports key numbers; the shift is added in Key_ON and Key_OFF, not here.
    grandP_->Key_ON = [this](int key) { Key_ON(key); };
    grandP_->Key_OFF = [this](int key) { Key_OFF(key); };

    midiBox_ = makeLabel(kChannelBox);
    labVol_ = makeLabel(kVelocityBox);
    labOct_ = makeLabel(kShiftBox);

    slid_ = new QSlider(Qt::Vertical, this);
    slid_->setGeometry(kSliderBox);
    slid_->setRange(0, kSliderTop);
    slid_->setValue(0);
    slid_->setSingleStep(1);
    slid_->setPageStep(kSliderPageStep);
    slid_->setTracking(true);
    // Hidden until a label is released, and hidden again by eventFilter when the pointer leaves
    // it.
    slid_->hide();
    slid_->installEventFilter(this);
    connect(slid_, &QSlider::valueChanged, this,
        [this](int value) { HandlerGuard::run("piano slider", [&] { Slid_ValueChanged(value); }); });

    stat_ = new QLabel(QStringLiteral("-"), this);
    stat_->setGeometry(kStatusBox);
    stat_->setFont(PixelFont::system(kTextPixels));
    QPalette text = stat_->palette();
    text.setColor(QPalette::WindowText, QColor(kLabelColour));
    stat_->setPalette(text);

    // Letters typed while the slider has the focus play notes as well.
    NoteKeyRouting::attach(*this, NoteKeyRouting::Answer::AlwaysHandled);
}

QLabel* VPianoWindow::makeLabel(const QRect& box)
{
    auto* label = new QLabel(QString::fromLatin1(kLabelText), this);
    label->setGeometry(box);
    label->setFont(PixelFont::system(kTextPixels));
    QPalette text = label->palette();
    text.setColor(QPalette::WindowText, QColor(kLabelColour));
    label->setPalette(text);
    // The window's eventFilter turns this label's mouse release into Label_MouseUp.
    label->installEventFilter(this);
    return label;
}

bool VPianoWindow::exists()
{
    return !instance.isNull();
}

void VPianoWindow::showPiano()
{
    // If the piano was never opened, or its window is gone, it goes through VPiano, which builds
    // it when needed, and is centred. Otherwise the existing hidden window is shown, raised and
    // activated where it was.
    if (!Key_Piano_Module::VPiano_Win || !exists()) {
        Declaration_Module::CenterWithSize(VPiano());
        return;
    }
    VPianoWindow& window = VPiano();
    window.show();
    window.raise();
    window.activateWindow();
}

void VPianoWindow::Event_Open()
{
    // Opens with a shift of 36 semitones, so the label reads Oct + 3 and key 0 plays note 36.
    Transp = kOpeningShift;
    labOct_->setText(shiftText(Transp / kShiftStep));
    // Filled before the window first shows: a window manager need not make
    // a new window active, and the labels would read "Ch" until a click.
    showChannelAndVelocity();
    // Marks the piano as opened; showPiano checks this before merely showing it again.
    Key_Piano_Module::VPiano_Win = true;
}

void VPianoWindow::Event_Activate()
{
    showChannelAndVelocity();
    setFocus();
}

void VPianoWindow::showChannelAndVelocity()
{
    labVol_->setText(velocityText(Key_Piano_Module::MIDIVolume));
    midiBox_->setText(channelText());
}

void VPianoWindow::FirePiano(int note, int velocity)
{
    // Notes above 127 do not fit a MIDI data byte and are dropped.
    if (note > kHighestNote)
        return;
    MIDI_Module::Send_CC(kNoteOnStatus + Key_Piano_Module::MIDI_CH, note, velocity);
}

void VPianoWindow::Key_ON(int key)
{
    // For example, key 60 with the opening shift of 36 plays note 96. At the top shift of 72, the
    // same key gives 132, and nothing is sent.
    const int note = key + Transp;
    if (note > kHighestNote)
        return;
    FirePiano(note, static_cast<int>(Key_Piano_Module::MIDIVolume));
    // The status line shows the channel counted from 1, the note's name from
    // CaptionModule::KeyListCol and the velocity sent.
    stat_->setText(QStringLiteral("Play Chn: %1 Key: %2 Vel: %3")
                       .arg(Key_Piano_Module::MIDI_CH + 1)
                       .arg(QString::fromStdString(CaptionModule::KeyListCol(note)))
                       .arg(Key_Piano_Module::MIDIVolume));
}

void VPianoWindow::Key_OFF(int key)
{
    const int note = key + Transp;
    // A note-off with velocity 0, computed with the current shift and under the same 127 limit as
    // Key_ON.
    if (note <= kHighestNote)
        MIDI_Module::Send_CC(kNoteOffStatus + Key_Piano_Module::MIDI_CH, note, 0);
}

void VPianoWindow::NoteON(int note)
{
    // Incoming notes are mapped back by subtracting the shift. With Transp 36, note 60 lights key
    // 24, while notes below 36 or past the last key draw nothing.
    const int key = note - Transp;
    if (key >= 0 && key < GrandPiano_Class::kKeyCount)
        grandP_->PaintKeyDN(key, true);
}

void VPianoWindow::NoteOFF(int note)
{
    const int key = note - Transp;
    if (key >= 0 && key < GrandPiano_Class::kKeyCount)
        grandP_->PaintKeyUP(key, true);
}

void VPianoWindow::ModC11_ValueChanged()
{
    const int value = modC11_->Value;
    stat_->setText(QStringLiteral("Modul: %1").arg(value));
    // Sends controller 1 with the wheel's value, 0 to 127, on the editor's channel.
    MIDI_Module::Send_CC(MIDI_Module::kControlChangeStatus + Key_Piano_Module::MIDI_CH, kModulationController, value);
}

void VPianoWindow::WheelC11_ValueChanged()
{
    const int value = wheelC11_->Value;
    stat_->setText(QStringLiteral("Pitch: %1").arg(value));
    // A pitch bend with 0 as the first data byte and the wheel's value as the second.
    MIDI_Module::Send_CC(kPitchBendStatus + Key_Piano_Module::MIDI_CH, 0, value);
}

void VPianoWindow::WheelC11_MouseUp()
{
    // The wheel is put back to ParameterP::kPitchCentre, and the same centre value is sent as a
    // pitch bend.
    wheelC11_->SetValue(ParameterP::kPitchCentre);
    MIDI_Module::Send_CC(kPitchBendStatus + Key_Piano_Module::MIDI_CH, 0, ParameterP::kPitchCentre);
}

void VPianoWindow::Label_MouseUp(QLabel& label)
{
    // Re-ranging the slider changes its value: that must edit nothing.
    Adj = kNothing;
    // Each branch sets the range and value first and Adj last, so the slider's own value change
    // edits nothing.
    if (&label == midiBox_) {
        slid_->setRange(0, kHighestChannel);
        slid_->setValue(static_cast<int>(Key_Piano_Module::MIDI_CH));
        Adj = kChannel;
    } else if (&label == labVol_) {
        slid_->setRange(0, kHighestVelocity);
        slid_->setValue(static_cast<int>(Key_Piano_Module::MIDIVolume));
        Adj = kVelocity;
    } else {
        slid_->setRange(0, kHighestShift);
        // The slider shows whole octaves: a Transp of 36 puts it at 3.
        slid_->setValue(Transp / kShiftStep);
        Adj = kShift;
    }
    slid_->show();
}

void VPianoWindow::Slid_ValueChanged(int value)
{
    // With Adj at kNothing, value changes from re-ranging fall to the default and edit nothing.
    switch (Adj) {
    case kChannel:
        Key_Piano_Module::MIDI_CH = value;
        midiBox_->setText(channelText());
        break;
    case kVelocity:
        Key_Piano_Module::MIDIVolume = value;
        labVol_->setText(velocityText(value));
        break;
    case kShift:
        // For example, a slider value of 4 gives Transp 48 and the label Oct + 4.
        Transp = value * kShiftStep;
        labOct_->setText(shiftText(value));
        break;
    default:
        break;
    }
}

void VPianoWindow::Slid_MouseExit()
{
    slid_->hide();
    // The focus goes back to the window so typed letters play notes again.
    setFocus();
}

void VPianoWindow::ResizeMe()
{
    // The keyboard's width follows the window's: at 966 wide, it gets 966 − 146 = 820.
    grandP_->resize(width() - kBesideKeyboard, grandP_->height());
    const int right = grandP_->x() + grandP_->width();
    // The labels stay kLabelGap and the slider kSliderGap right of the keyboard's new right edge.
    for (QLabel* label : { midiBox_, labOct_, labVol_ })
        label->move(right + kLabelGap, label->y());
    slid_->move(right + kSliderGap, slid_->y());
}

bool VPianoWindow::eventFilter(QObject* watched, QEvent* event)
{
    // When the pointer leaves the slider, the slider is hidden, but the event still goes on to the
    // base filter.
    if (watched == slid_) {
        if (event->type() == QEvent::Leave)
            HandlerGuard::run("piano slider leave", [this] { Slid_MouseExit(); });
        return QWidget::eventFilter(watched, event);
    }
    auto* label = qobject_cast<QLabel*>(watched);
    // Labels other than the three, such as the status line, are left alone.
    if (label == nullptr || (label != midiBox_ && label != labVol_ && label != labOct_))
        return QWidget::eventFilter(watched, event);
    // The press is taken so that its release comes back to the label.
    if (event->type() == QEvent::MouseButtonPress)
        return true;
    // Returning true keeps the label from handling the release itself.
    if (event->type() == QEvent::MouseButtonRelease) {
        HandlerGuard::run("piano label", [&] { Label_MouseUp(*label); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void VPianoWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // On activation, the channel and velocity labels are refreshed and the window takes the focus.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        HandlerGuard::run("piano activate", [this] { Event_Activate(); });
}

void VPianoWindow::closeEvent(QCloseEvent* event)
{
    // Hidden, not closed: the shift and the lit keys stay for the next show.
    if (Migration_Module::QUITED) {
        event->accept();
        return;
    }
    // Ignored so that the widget and the instance pointer stay alive, and NoteON still finds the
    // window.
    event->ignore();
    hide();
}

void VPianoWindow::keyPressEvent(QKeyEvent* event)
{
    HandlerGuard::run("piano key", [&] { NotePlayerHooks::playNoteOn(event->text().toStdString()); });
    // Accepted whatever the player did with the key.
    event->accept();
}

void VPianoWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(kFill));
}

void VPianoWindow::resizeEvent(QResizeEvent* event)
{
    // The instance check excludes calls made before VPiano has stored the new window.
    QWidget::resizeEvent(event);
    // The layout of creation holds until the window's size first changes
    // (showing it sends a resize without an old size).
    if (instance == this && event->oldSize().isValid() && event->oldSize() != event->size())
        HandlerGuard::run("piano resize", [this] { ResizeMe(); });
}

VPianoWindow& VPiano()
{
    if (!instance) {
        // Created only once; DrawnCanvas::openAll runs on the new window before Event_Open sets
        // the shift and the labels.
        instance = new VPianoWindow();
        DrawnCanvas::openAll(instance);
        HandlerGuard::run("piano open", [] { instance->Event_Open(); });
    }
    return *instance;
}
