/*
 * A single patch-maker window that PatchMaker() builds on first use and closing clears. Each
 * selector stands for one section, a parameter group or the whole voice. A choice copies that
 * section from the chosen bank program into the edit buffer, writes the status strip and restarts
 * a one-shot timer. When the timer fires, the edit buffer goes to the instrument as one dump. The
 * volume, tempo and arpeggiator controls each have a lock: a locked value is read before the dump
 * and written back after it. Activation refreshes the display and these controls from the editor.
 */
#include "generators/windows/PatchMakerWindow.h"

#include "base/widgets/Declaration_Module_Helpers.h"
#include "controls/OLEDClass.h"
#include "controls/ZubVirCont.h"
#include "generators/engine/GeneratParClass.h"
#include "generators/windows/GeneratorPageButtons.h"
#include "generators/windows/PM_lock_Class.h"
#include "generators/windows/PatchMakerSelector.h"
#include "generators/windows/Single_Class.h"
#include "model/Declaration_Module.h"
#include "model/DescriptorValues.h"
#include "model/InstrumentNumbers.h"
#include "model/ParameterGroups.h"
#include "model/TZ_program.h"
#include "platform/HandlerGuard.h"
#include "platform/widgets/PixelFont.h"
#include "shell/NotePlayerHooks.h"
#include "shell/OneShotTimer.h"
#include "sysex/ZZZZZ.h"
#include "widgets/ArtPalette.h"
#include "widgets/Back_Module.h"
#include "widgets/ZubBut.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>

namespace {

// QPointer turns null when the window is deleted, so exists() and PatchMaker() treat a destroyed
// window as absent.
QPointer<PatchMakerWindow> instance;

// A selector's section, its caption, and the top-left corners of the selector and of its label.
struct SelectorPlace {
    std::int64_t code; // the section: a parameter group, or 0 for the voice
    const char* caption;
    QPoint selector;
    QPoint label;
};

constexpr QSize kSelectorSize { 240, 22 };
constexpr QSize kLabelSize { 84, 20 };
// Only the voice label uses the narrower size; every other label is 84 wide.
constexpr QSize kVoiceLabelSize { 70, 20 };

// The captions as the panel has always read, slips and trailing blank
// included.
constexpr std::array<SelectorPlace, PatchMakerWindow::kSelectors> kSelectorPlaces { {
    { 0, "Voice", { 95, 114 }, { 23, 114 } },
    { 1, "Oscillator 1", { 96, 199 }, { 9, 199 } },
    { 2, "Oscillator 2", { 96, 224 }, { 9, 224 } },
    { 4, "Mixer", { 96, 249 }, { 9, 249 } },
    { 6, "Effect 1", { 96, 274 }, { 8, 274 } },
    { 13, "Effect 2", { 96, 300 }, { 9, 300 } },
    { 5, "Distortion", { 96, 326 }, { 9, 326 } },
    { 11, "Low Pass Filt", { 96, 351 }, { 9, 351 } },
    { 10, "High Pass Fi;t", { 96, 376 }, { 9, 376 } },
    { 12, "Filter Envelope", { 96, 401 }, { 9, 401 } },
    { 3, "AMP Envelope", { 96, 426 }, { 9, 426 } },
    { 7, "LFO", { 459, 199 }, { 372, 199 } },
    { 16, "Slider", { 459, 379 }, { 371, 379 } },
    { 14, "Glide", { 459, 225 }, { 371, 225 } },
    { 15, "Miscellaneous ", { 459, 250 }, { 371, 248 } },
    { 9, "Modulation", { 459, 275 }, { 371, 275 } },
    { 17, "Clock", { 459, 303 }, { 371, 303 } },
    { 19, "Arpeggiator", { 459, 329 }, { 371, 329 } },
    { ParameterGroup::kSequencerSteps, "Sequencer", { 459, 354 }, { 371, 354 } },
    { 21, "Spare", { 112, 469 }, { 24, 467 } },
} };

// The hint label's text size; the hint sits in kHint until the first dump hides it.
constexpr int kLabelTextSize = 11;
constexpr QRect kDisplay { 95, 3, 240, 70 };
constexpr QRect kHint { 399, 33, 324, 28 };
constexpr int kHintTextSize = 11;
constexpr const char* kHintText = "Use mouse wheel and pop-up menus to set changes.";

struct ButtonPlace {
    QRect box;
    const char* caption;
};
constexpr std::array<ButtonPlace, PatchMakerWindow::kButtons> kButtonPlaces { {
    { { 606, 437, 60, 18 }, "CLOSE" },
    { { 529, 3, 80, 18 }, "WRITE" },
    { { 399, 3, 120, 18 }, "ADD TO LIBRARY" },
} };

// A value control's canvas, the definition of its wrapped control, and its
// lock on the canvas's top-right corner.
struct ValueControlPlace {
    // Where the Single_Class sits on the window. Its width fixes where the lock goes.
    QRect canvas;
    // The lock's top-left corner, one lock width in from the canvas's right edge. For volume, 347
    // + 68 − 12 = 403.
    QPoint lock;
    // The descriptor index. editorValue reads it, and it also goes to InitializeMe.
    std::int64_t byte;
    std::int64_t group;
    const char* caption;
    // The wrapped control's box inside the canvas, passed to InitializeMe together with min to
    // nrpn.
    QRect box;
    std::int64_t min;
    std::int64_t max;
    ControlKind kind;
    std::int64_t valueText;
    std::int64_t nrpn;
};
constexpr ValueControlPlace kVolume { { 347, 114, 68, 73 }, { 403, 114 }, 27, 15, "Prog Volume", { 0, 20, 68, 68 }, 0,
    127, ControlKind::Knob, 0, 62 };
// A 0..1 toggle lamp. Its lock is at 623 + 65 − 12 = 676.
constexpr ValueControlPlace kArpeggiator { { 623, 125, 65, 50 }, { 676, 125 }, 91, 19, "Arpeggiator", { 0, 20, 65, 48 },
    0, 1, ControlKind::ToggleLamp, 12, 160 };
// A knob ranging from 30 to 250. Its lock is at 543 + 68 − 12 = 599.
constexpr ValueControlPlace kTempo { { 543, 114, 68, 73 }, { 599, 114 }, 87, 17, "BPM", { 0, 20, 70, 65 }, 30, 250,
    ControlKind::Knob, 6, 167 };

// The value controls' captions stand under their canvases, as the editor's
// panels print them under their knobs.
constexpr int kCaptionTextSize = 11;
// The caption's baseline sits this far below the canvas's last pixel row. For volume, 114 + 73 − 1
// + 10 = 196.
constexpr int kCaptionBelow = 10;

// Centres the caption on the canvas. For volume the centre x is (347 + 414) / 2 = 380, so the text
// starts at 381 − width / 2.
void paintCaption(QPainter& g, const ValueControlPlace& place)
{
    const QString caption = QLatin1String(place.caption);
    const int width = g.fontMetrics().horizontalAdvance(caption);
    PixelFont::drawAtBaseline(
        g, place.canvas.center().x() + 1 - width / 2, place.canvas.bottom() + kCaptionBelow, caption);
}

// After InitializeMe, the wrapped control, when there is one, is given the canvas's position on
// the window.
void initialise(Single_Class& control, const ValueControlPlace& place)
{
    control.InitializeMe(place.byte, place.group, place.caption, place.box.x(), place.box.y(), place.box.width(),
        place.box.height(), place.min, place.max, place.kind, place.valueText, place.nrpn);
    if (ZubVirCont* wrapped = control.XarV()) {
        wrapped->ParentLeft = control.x();
        wrapped->ParentTop = control.y();
    }
}

// The value the editor currently holds for that descriptor, not what is stored in the edit buffer.
std::int64_t editorValue(std::int64_t byte)
{
    return Vozavor_DI1_Module::descriptorAt(byte).xValue;
}

// The length is passed explicitly, so trailing blanks and any embedded zero bytes are kept.
QString latin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The bank program a selector names, when it holds a whole image.
TZ_program* sourceOf(const GroupPrgClass& sender)
{
    // The slot is checked before QVM_PROG is indexed, so a bank or program outside the
    // instrument's range never reaches the table.
    if (!InstrumentNumbers::isInstrumentSlot(sender.gBank, sender.gProg))
        return nullptr;
    TZ_program* source
        = Declaration_Module::QVM_PROG[static_cast<std::size_t>(sender.gBank)][static_cast<std::size_t>(sender.gProg)]
              .get();
    // Null unless the slot holds a whole image.
    return GeneratParClass::wholeImage(source) ? source : nullptr;
}

// The stored 20-character name, trailing blanks included; empty for a slot
// without a whole program.
QString sourceName(const GroupPrgClass& sender)
{
    const TZ_program* source = sourceOf(sender);
    return source ? latin1(source->Name()) : QString();
}

QString groupName(std::int64_t code)
{
    // A negative code or one past GrpName yields an empty name. Any other name is lowercased for
    // the status text.
    if (code < 0 || static_cast<std::size_t>(code) >= Vozavor_DI1_Module::GrpName.size())
        return {};
    return latin1(Vozavor_DI1_Module::GrpName[static_cast<std::size_t>(code)]).toLower();
}

// The label is parented to the window, which owns and deletes it.
QLabel* makeLabel(QWidget* parent, const QString& text, const QRect& box, int textSize)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(box);
    label->setFont(PixelFont::system(textSize));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, ArtPalette::colour(ArtPalette::kCaptionText));
    label->setPalette(colours);
    return label;
}

} // namespace

// Only asks; unlike PatchMaker(), it never builds the window.
bool PatchMakerWindow::exists()
{
    return !instance.isNull();
}

void PatchMakerWindow::showPatchMaker()
{
    PatchMaker().ShowMe();
}

// With no window, data() is null and the delete does nothing. Deleting the window nulls the
// QPointer.
void PatchMakerWindow::discard()
{
    delete instance.data();
}

PatchMakerWindow& PatchMaker()
{
    if (instance.isNull()) {
        instance = new PatchMakerWindow;
        // The controls open first, then the window sets up the value
        // controls and the strip.
        instance->open();
    }
    return *instance;
}

// Only builds the widgets. Event_Open, reached through open() in PatchMaker(), finishes the
// set-up.
PatchMakerWindow::PatchMakerWindow()
    : DrawnCanvas(nullptr)
{
    Layout();
    CreateControls();
}

PatchMakerWindow::~PatchMakerWindow() = default;

void PatchMakerWindow::Layout()
{
    // A top-level window with title, close and minimise buttons. Without a maximise hint and with
    // a fixed size, it cannot be resized.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::WindowMinimizeButtonHint);
    setWindowTitle(QStringLiteral("Patch Maker"));
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);
    setCoversWholeArea(true);
}

void PatchMakerWindow::CreateControls()
{
    // The selectors and labels are made first; the display, the hint, the buttons and the value
    // controls follow.
    createSelectors();
    oled_ = new OLEDClass(this);
    oled_->setGeometry(kDisplay);
    // Already at the scale it draws at: its opening must not move it to its
    // place on the main window.
    oled_->ScaleWN = 1.0F;
    statH_ = makeLabel(this, QLatin1String(kHintText), kHint, kHintTextSize);
    createButtons();
    createValueControls();
    timerSend_ = new OneShotTimer(
        "patch maker send", kSendDelayMs, [this] { TimerSend_Action(); }, this);
}

void PatchMakerWindow::createSelectors()
{
    for (int i = 0; i < kSelectors; ++i) {
        const SelectorPlace& place = kSelectorPlaces[static_cast<std::size_t>(i)];
        auto* selector = new PatchMakerSelector(this);
        selector->setGeometry(QRect(place.selector, kSelectorSize));
        selector->GroupType = place.code;
        selector->Index = i;
        // Each callback captures its own selector, so the handler learns which section was chosen.
        selector->Changed = [this, selector] { GroupPrgA_Changed(*selector); };
        selector->MouseEnter = [this, selector] { GroupPrgA_MouseEnter(*selector); };
        selector->MouseExit = [this, selector] { GroupPrgA_MouseExit(*selector); };
        selectors_[static_cast<std::size_t>(i)] = selector;
        labels_[static_cast<std::size_t>(i)] = makeLabel(this, QLatin1String(place.caption),
            QRect(place.label, i == kVoiceSelector ? kVoiceLabelSize : kLabelSize), kLabelTextSize);
    }
    // stl_ keeps the voice selector's label.
    stl_ = labels_[kVoiceSelector];
    // Its section is copied only along with a voice.
    selectors_[kSpareSelector]->setVisible(false);
    labels_[kSpareSelector]->setVisible(false);
}

void PatchMakerWindow::createButtons()
{
    for (int i = 0; i < kButtons; ++i) {
        const ButtonPlace& place = kButtonPlaces[static_cast<std::size_t>(i)];
        auto* button = new ZubBut(this);
        // ButF_Changed dispatches on Index and ButF_OpenMe reads the caption by Index. The table
        // order must therefore match kClose, kWrite and kAddToLibrary.
        button->Index = i;
        button->setBounds(place.box.x(), place.box.y(), place.box.width(), place.box.height());
        button->OpenMe = [this, button] { ButF_OpenMe(*button); };
        button->Changed = [this, button] { ButF_Changed(*button); };
        buttons_[static_cast<std::size_t>(i)] = button;
    }
}

void PatchMakerWindow::createValueControls()
{
    // Creates each control with its lock. Initialising the controls waits for Event_Open.
    const auto make = [this](const ValueControlPlace& place, Single_Class*& control, PM_lock_Class*& lock) {
        control = new Single_Class(this);
        control->setGeometry(place.canvas);
        control->LayerType = 0;
        lock = new PM_lock_Class(this);
        lock->move(place.lock);
    };
    // The lambda fills the member pointers through references.
    make(kVolume, volx_, volxL_);
    make(kTempo, bpmx_, bpmxL_);
    make(kArpeggiator, arpx_, arpxL_);
}

PatchMakerSelector* PatchMakerWindow::GroupPrgA(std::int64_t index) const
{
    // An out-of-range index gives null, which pickSource turns into a MissingObjectError.
    return index >= 0 && index < kSelectors ? selectors_[static_cast<std::size_t>(index)] : nullptr;
}

QLabel* PatchMakerWindow::LayerLab(std::int64_t selector) const
{
    // Only selectors after the voice have a layer label. The voice index and any out-of-range
    // index give null.
    return selector > kVoiceSelector && selector < kSelectors ? labels_[static_cast<std::size_t>(selector)] : nullptr;
}

ZubBut* PatchMakerWindow::ButF(std::int64_t index) const
{
    return index >= 0 && index < kButtons ? buttons_[static_cast<std::size_t>(index)] : nullptr;
}

void PatchMakerWindow::Event_Open()
{
    // The strip image exists only from here on. Until then Stat just stores its text.
    StatPic = QImage(kStrip.size(), QImage::Format_ARGB32_Premultiplied);
    paintStripBackground();
    initialise(*volx_, kVolume);
    initialise(*arpx_, kArpeggiator);
    initialise(*bpmx_, kTempo);
}

void PatchMakerWindow::paintStripBackground()
{
    StatPic.fill(Qt::transparent);
    QPainter g(&StatPic);
    g.drawImage(QPoint(0, 0), Back_Module::ParGBack, kStrip);
}

// Shows the edit buffer's name and category on the display. It sets each value control from the
// editor, passing false where the write-back after a dump passes true.
void PatchMakerWindow::Event_Activate()
{
    TZ_program& edit = Declaration_Module::EVL_EDIT;
    oled_->setLCD(latin1(edit.Name()), latin1(edit.Category()), QString());
    volx_->Par_SetValue(0, editorValue(kVolume.byte), false);
    arpx_->Par_SetValue(0, editorValue(kArpeggiator.byte), false);
    bpmx_->Par_SetValue(0, editorValue(kTempo.byte), false);
    setFocus(Qt::ActiveWindowFocusReason);
}

void PatchMakerWindow::changeEvent(QEvent* event)
{
    DrawnCanvas::changeEvent(event);
    // Runs only when the window gains activation, not when it loses it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        HandlerGuard::run("patch maker activation", [this] { Event_Activate(); });
}

void PatchMakerWindow::GroupPrgA_Changed(GroupPrgClass& sender)
{
    TZ_program* source = sourceOf(sender);
    // A slot without a whole program would be read past its end.
    if (!source)
        return;
    TZ_program& edit = Declaration_Module::EVL_EDIT;
    const QString place = sender.get_BankProg() + QStringLiteral(" ") + latin1(source->Name());
    // A group selector copies just its own group from the source.
    if (sender.GroupType != kVoiceCode) {
        edit.Fun_SetGroup(sender.GroupType, source);
        Stat(QStringLiteral("Replace ") + groupName(sender.GroupType) + QStringLiteral(" group  with parameters from  ")
            + place);
    } else {
        // A voice choice copies the whole layer.
        edit.Fun_SetLayer(source);
        // Each selector copies its own section once more and shows the voice.
        for (int i = kVoiceSelector + 1; i < kSelectors; ++i)
            selectors_[static_cast<std::size_t>(i)]->SelectItem(sender.gBank, sender.gProg);
        Stat(QStringLiteral("Replace with Voice  form: ") + place);
    }
    // A burst of choices ends in one dump, 200 ms after its last choice.
    timerSend_->start();
}

void PatchMakerWindow::GroupPrgA_MouseEnter(GroupPrgClass& sender)
{
    const QString place = sender.get_BankProg() + QStringLiteral(" ") + sourceName(sender);
    // sourceName is empty for a slot without a whole program, so the hover text still appears,
    // only without a name.
    if (sender.GroupType != kVoiceCode)
        Stat(QStringLiteral("Replace ") + groupName(sender.GroupType)
            + QStringLiteral(" group with paramers from voice ") + sender.get_LayerName() + QStringLiteral(" ")
            + place);
    else
        Stat(QStringLiteral("Replace current Voice with the Voice form: ") + place);
}

void PatchMakerWindow::GroupPrgA_MouseExit(GroupPrgClass&)
{
    // Leaving any selector blanks the strip.
    Stat(QString());
}

void PatchMakerWindow::TimerSend_Action()
{
    // What the editor still shows is the edit buffer before this shot's
    // copies.
    const std::int64_t arpeggiator = editorValue(kArpeggiator.byte);
    const std::int64_t tempo = editorValue(kTempo.byte);
    const std::int64_t volume = editorValue(kVolume.byte);
    // The hint disappears with the first dump and is never shown again here.
    statH_->setVisible(false);
    // The whole edit buffer goes out in one dump.
    ZZZZZ::Send_Edit_Program(Declaration_Module::EVL_EDIT, true);
    // A locked value goes back into the edit buffer and to the instrument,
    // after the dump, so that the program holds what its control shows.
    if (arpxL_->ON())
        arpx_->Par_SetValue(0, arpeggiator, true);
    if (bpmxL_->ON())
        bpmx_->Par_SetValue(0, tempo, true);
    if (volxL_->ON())
        volx_->Par_SetValue(0, volume, true);
}

void PatchMakerWindow::ButF_OpenMe(ZubBut& sender)
{
    // The caption starts empty; the next line sets it from the table when Index lies inside it.
    sender.SetMe(QString(), ZubBut::kRaiseChanged, ZubBut::kStyleSilver18);
    if (sender.Index >= 0 && sender.Index < kButtons)
        sender.SetCaption(QLatin1String(kButtonPlaces[static_cast<std::size_t>(sender.Index)].caption));
}

void PatchMakerWindow::ButF_Changed(ZubBut& sender)
{
    // Index values outside the three named buttons do nothing.
    switch (sender.Index) {
    case kClose:
        close();
        return;
    case kWrite:
        GeneratorPageButtons::showWriteDialog();
        return;
    case kAddToLibrary:
        GeneratorPageButtons::addEditBufferToLibrary();
        return;
    default:
        return;
    }
}

// Activating the window reaches changeEvent, which refreshes the display and the value controls.
void PatchMakerWindow::ShowMe()
{
    show();
    raise();
    activateWindow();
}

void PatchMakerWindow::Stat(const QString& text)
{
    // The text is kept even before Event_Open, but it is only drawn once StatPic exists.
    Stat_Caption = text;
    if (StatPic.isNull())
        return;
    // The background slice is repainted first, so the new text never lands on the old text.
    paintStripBackground();
    QPainter g(&StatPic);
    g.setFont(PixelFont::system(kStatusTextSize));
    g.setPen(QColor::fromRgb(kStatusColour));
    PixelFont::drawAtBaseline(g, kStatusX, kStatusBaseline, Stat_Caption);
    g.end();
    // Only the strip's rectangle is redrawn, not the whole window.
    reDrawRect(kStrip.x(), kStrip.y(), kStrip.width(), kStrip.height());
}

// The strip image is drawn last, over the background and the captions.
void PatchMakerWindow::Event_Paint(QPainter& g)
{
    g.fillRect(QRect(0, 0, width(), height()), Qt::black);
    Declaration_Module::MakeBackGround(g, Back_Module::ParGBack, width(), height());
    g.setFont(PixelFont::system(kCaptionTextSize));
    g.setPen(ArtPalette::colour(ArtPalette::kCaptionText));
    for (const ValueControlPlace* place : { &kVolume, &kArpeggiator, &kTempo })
        paintCaption(g, *place);
    g.drawImage(kStrip.topLeft(), StatPic);
}

bool PatchMakerWindow::Event_KeyDown(const QString& key)
{
    // A key plays a note; returning false leaves the key untaken.
    NotePlayerHooks::playNoteOn(key.toStdString());
    return false;
}

void PatchMakerWindow::closeEvent(QCloseEvent* event)
{
    // Nothing stays armed once the window is gone: a pending change goes out
    // now.
    HandlerGuard::run("patch maker closing", [this] {
        if (timerSend_->isActive()) {
            timerSend_->stop();
            TimerSend_Action();
        }
    });
    // The close always goes ahead.
    event->accept();
    // The next access builds a fresh window.
    if (instance == this)
        instance.clear();
    // The deletion waits for the event loop. Because instance was cleared first, a PatchMaker()
    // call in the meantime builds a new window instead of returning the dying one.
    deleteLater();
}
