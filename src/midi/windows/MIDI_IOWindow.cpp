/*
 * Builds the MIDI Setup window, wires its controls to handlers, lays out its two pages and keeps
 * at most one window alive. The constructor creates the controls, connects them with every handler
 * wrapped in HandlerGuard::run, sets the service's TimerConn to Multiple mode, opens the drawn
 * canvases, and only then runs StatC_Open and Event_Open. Event_Open sets Win_MIDI_IO to 1 and
 * shows the ports page. The QPointer instance holds the one window: MIDI_IO() creates it on
 * demand, and closeEvent and discard let it go. A page switch moves the existing controls in from
 * kOutside or back out to it; nothing is rebuilt.
 */
#include "midi/windows/MIDI_IOWindow.h"

#include "base/Migration_Module.h"
#include "base/widgets/Appearance.h"
#include "midi/EditorChannel.h"
#include "midi/GlobalMidiChannel.h"
#include "midi/MIDI_Module.h"
#include "midi/MidiService.h"
#include "midi/ModelSelect.h"
#include "midi/windows/MidiListClass.h"
#include "model/Declarations.h"
#include "platform/HandlerGuard.h"
#include "platform/widgets/PixelFont.h"
#include "widgets/ArtPalette.h"
#include "widgets/MChannelClass.h"
#include "widgets/MSButton.h"
#include "widgets/msCheckClass.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <optional>

namespace {

// A QPointer turns null by itself once the window is deleted, so exists() and MIDI_IO() treat a
// destroyed window as no window.
QPointer<MIDI_IOWindow> instance;
// Where the user left the last window, so that a new one comes up there.
std::optional<QPoint> lastPosition;

// Places on the ports page, the page every window starts on.
constexpr QRect kStatC { 5, 3, 579, 18 };
// The three page buttons share one row, and SetViews snaps each one back to this row's top.
constexpr QRect kMSButton1 { 5, 24, 198, 16 };
constexpr QRect kMSButton2 { 206, 24, 198, 16 };
constexpr QRect kMSButton3 { 406, 24, 198, 16 };
constexpr QRect kInHeading { 20, 44, 270, 20 };
constexpr QRect kOutHeading { 302, 44, 270, 20 };
constexpr QRect kInList { 20, 70, 270, 100 };
constexpr QRect kOutList { 302, 70, 270, 100 };
// The keyboard heading and list take the same places as the input heading and list; SetViews shows
// only one page's set at a time.
constexpr QRect kKeyboardHeading { 20, 44, 270, 20 };
constexpr QRect kKeyboardList { 20, 70, 270, 100 };
constexpr QRect kChKbd { 350, 90, 22, 16 };
constexpr QRect kChKbdCaption { 380, 90, 213, 20 };
constexpr QRect kMIDIClock1 { 350, 128, 22, 16 };
constexpr QRect kMIDIClock1Caption { 380, 128, 213, 20 };
constexpr QRect kChannelCaption { 27, 180, 122, 20 };
constexpr QRect kChannel { 152, 180, 100, 16 };
constexpr QRect kImportant { 27, 214, 555, 16 };
constexpr QRect kRealTimeAdvice { 27, 260, 223, 59 };
constexpr QRect kDataAdvice { 262, 260, 342, 47 };
constexpr QRect kGlobalSet { 306, 323, 100, 20 };
constexpr QRect kPoll { 416, 323, 69, 20 };
constexpr QRect kOK { 504, 323, 69, 20 };
// Page controls that are not shown wait here, outside the window.
constexpr QPoint kOutside { -1000, -1000 };

// The trailing empty entries each add one more line break when joined, so the text ends in blank
// lines.
constexpr const char* kRealTimeAdviceLines[]
    = { "To control the Vovaze AS-1 in real-time:", "MIDI Controller Enable:: ON", "MIDI Parameter Send: NRPN",
          "MIDI Parameter Receive:: NRPN", "", "" };
constexpr const char* kDataAdviceLines[] = { "For data communication:", "MIDI SysEx Enable: ON",
    "MIDI SysEx Cable: USB or MIDI (depending on the connection)", "", "" };

// The panel's texts: captions light, list headings in the lists' amber, the
// advice a little dimmer than the captions.
constexpr QRgb kCaptionColour = ArtPalette::kCaptionText;
constexpr QRgb kHeadingColour = ArtPalette::kListNumber;
constexpr QRgb kAdviceColour = 0xC9CDD3;
constexpr QRgb kButtonFace = ArtPalette::kButtonFace;
constexpr QRgb kButtonText = ArtPalette::kLightText;
constexpr int kTextPixelSize = 12;
constexpr int kCaptionPixelSize = 11;
constexpr int kAdvicePixelSize = 11;

// Joins the entries with one '\n' between each pair, so N entries give N-1 breaks; {"a", "b", ""}
// gives "a\nb\n".
template <std::size_t N> QString lines(const char* const (&texts)[N])
{
    QStringList joined;
    for (const char* text : texts)
        joined << QLatin1String(text);
    return joined.join(QLatin1Char('\n'));
}

// Makes a child label at a fixed geometry in the pixel font, with its text colour set through the
// palette's WindowText; the parent widget owns it.
QLabel* label(QWidget* parent, const QString& text, const QRect& place, QRgb colour, int pixelSize, bool bold,
    Qt::Alignment alignment)
{
    auto* made = new QLabel(text, parent);
    made->setGeometry(place);
    made->setFont(PixelFont::system(pixelSize, bold));
    made->setAlignment(alignment);
    QPalette colours = made->palette();
    colours.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    made->setPalette(colours);
    return made;
}

// The caption is stored straight on the button; nothing else about the button's look is set here.
MSButton* pageButton(QWidget* parent, const QString& caption, const QRect& place)
{
    auto* made = new MSButton(parent);
    made->Style = MSButton::kStyleSilver;
    made->Caption = caption;
    made->setGeometry(place);
    return made;
}

// The face and text colours go through the palette, so the style decides how much of them it uses.
QPushButton* pushButton(QWidget* parent, const QString& caption, const QRect& place)
{
    auto* made = new QPushButton(caption, parent);
    made->setGeometry(place);
    made->setFont(PixelFont::system(kTextPixelSize));
    QPalette colours = made->palette();
    colours.setColor(QPalette::Button, QColor::fromRgb(kButtonFace));
    colours.setColor(QPalette::ButtonText, QColor::fromRgb(kButtonText));
    made->setPalette(colours);
    return made;
}

// Moves only the top-left corner, keeping the size the control already has, and shows it; SetViews
// calls this after hiding every page control.
void place(QWidget* control, const QRect& where)
{
    control->move(where.topLeft());
    control->show();
}

} // namespace

// The order matters: connectHandlers needs the controls that createControls makes, and Event_Open
// runs last, after the drawn canvases have opened.
MIDI_IOWindow::MIDI_IOWindow()
    : QWidget(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::WindowMinimizeButtonHint)
{
    setWindowTitle(QLatin1String(kTitle));
    setFixedSize(kSize);
    createControls();
    connectHandlers();
    // Starts the service's status timer in Multiple mode, the same mode SetOffLine uses.
    MidiService::setMode(MidiService::instance().TimerConn, MidiService::TimerMode::Multiple);
    // The drawn controls open with their window, before its own open steps.
    DrawnCanvas::openAll(this);
    StatC_Open();
    Event_Open();
}

// Win_MIDI_IO is reset only when this is still the current window, or when there is none. A window
// that closeEvent has already let go leaves the flag of the window that replaced it alone.
MIDI_IOWindow::~MIDI_IOWindow()
{
    if (instance == this || instance.isNull()) {
        instance = nullptr;
        MIDI_Module::Win_MIDI_IO = 0;
    }
}

bool MIDI_IOWindow::exists()
{
    return !instance.isNull();
}

// Deleting a null pointer does nothing, so with no window this only resets the pointer and the
// flag; with one, the destructor resets them too.
void MIDI_IOWindow::discard()
{
    delete instance.data();
    instance = nullptr;
    MIDI_Module::Win_MIDI_IO = 0;
}

// Every control is a child of the window. The keyboard page's controls are created at their own
// places, but Event_Open's SetViews call hides them at once.
void MIDI_IOWindow::createControls()
{
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    StatC = label(this, QLatin1String(kCreationStatus), kStatC, kStatusColour, kTextPixelSize, false, centred);

    MSButton1 = pageButton(this, QStringLiteral("MIDI PORTS"), kMSButton1);
    MSButton2 = pageButton(this, QStringLiteral("MIDI IN - KEYBOARD CONTROLLER"), kMSButton2);
    // The third page button has no caption.
    MSButton3 = pageButton(this, QString(), kMSButton3);

    cbi_LB = label(this, QStringLiteral("MIDI IN PORT"), kInHeading, kHeadingColour, kTextPixelSize, true, centred);
    cbo_LB = label(this, QStringLiteral("MIDI OUT PORT"), kOutHeading, kHeadingColour, kTextPixelSize, true, centred);
    CB_IN = new MidiListClass(this);
    CB_IN->setGeometry(kInList);
    CB_OUT = new MidiListClass(this);
    CB_OUT->setGeometry(kOutList);

    cbk_LB = label(this, QStringLiteral("MIDI IN (Midi Controller) "), kKeyboardHeading, kHeadingColour, kTextPixelSize,
        true, centred);
    CB_KB = new MidiListClass(this);
    CB_KB->setGeometry(kKeyboardList);
    ChKbd = new msCheckClass(this);
    ChKbd->setGeometry(kChKbd);
    ChKbd_LB = label(this, QStringLiteral("Activate MIDI Controller port"), kChKbdCaption, kCaptionColour,
        kCaptionPixelSize, false, left);
    MIDIClock1 = new msCheckClass(this);
    MIDIClock1->setGeometry(kMIDIClock1);
    MIDIClock1_LB = label(this, QStringLiteral("Enable MIDI Clock Thru to Midi Out"), kMIDIClock1Caption,
        kCaptionColour, kCaptionPixelSize, false, left);

    mSChanCap = label(
        this, QStringLiteral("MIDI Global Channel:"), kChannelCaption, kCaptionColour, kCaptionPixelSize, false, left);
    MChannel = new MChannelClass(this);
    MChannel->setGeometry(kChannel);

    StatVIP = label(this,
        QStringLiteral("Important : In order for the editor to control the Vovaze AS-1 correctly set Global settings "
                       "as follows:"),
        kImportant, kCaptionColour, kCaptionPixelSize, false, left);
    StaticText2 = label(this, lines(kRealTimeAdviceLines), kRealTimeAdvice, kAdviceColour, kAdvicePixelSize, false,
        Qt::AlignLeft | Qt::AlignTop);
    StaticText4 = label(this, lines(kDataAdviceLines), kDataAdvice, kAdviceColour, kAdvicePixelSize, false,
        Qt::AlignLeft | Qt::AlignTop);

    GlobalSet = pushButton(this, QStringLiteral("Global Settings"), kGlobalSet);
    Gtt = pushButton(this, QStringLiteral("Poll"), kPoll);
    Welcl = pushButton(this, QStringLiteral("OK"), kOK);
    // Being the default button, OK is also what keyPressEvent presses on Return and Enter.
    Welcl->setDefault(true);
}

// Each control callback runs its member function through HandlerGuard::run under a place name, so
// a failing handler stops there and the window stays usable.
void MIDI_IOWindow::connectHandlers()
{
    // Every handler ends by itself when it fails; the window goes on.
    const auto guarded = [this](const char* where, void (MIDI_IOWindow::*handler)()) {
        // where and handler are captured by value because the returned callback outlives the call
        // to guarded.
        return [this, where, handler] { HandlerGuard::run(where, [&] { (this->*handler)(); }); };
    };
    MSButton1->Changed = guarded("MIDI Setup ports page", &MIDI_IOWindow::MSButton1_Changed);
    MSButton2->Changed = guarded("MIDI Setup keyboard page", &MIDI_IOWindow::MSButton2_Changed);
    MIDIClock1->Clicked = guarded("MIDI Setup clock thru", &MIDI_IOWindow::MIDIClock1_Clicked);
    // The channel control passes the new channel, so it cannot use the helper, which only takes
    // members without arguments.
    MChannel->Changed
        = [this](int channel) { HandlerGuard::run("MIDI Setup global channel", [&] { MChannel_Changed(channel); }); };
    CB_IN->Change = guarded("MIDI Setup input list", &MIDI_IOWindow::CB_IN_Change);
    CB_OUT->Change = guarded("MIDI Setup output list", &MIDI_IOWindow::CB_OUT_Change);
    CB_KB->Change = guarded("MIDI Setup keyboard list", &MIDI_IOWindow::CB_KB_Change);
    ChKbd->Clicked = guarded("MIDI Setup keyboard port", &MIDI_IOWindow::ChKbd_Clicked);
    // The window is the connection's context, so these connections end when the window is
    // destroyed.
    connect(GlobalSet, &QPushButton::clicked, this,
        guarded("MIDI Setup global settings", &MIDI_IOWindow::GlobalSet_Action));
    connect(Gtt, &QPushButton::clicked, this, guarded("MIDI Setup poll", &MIDI_IOWindow::Gtt_Action));
    connect(Welcl, &QPushButton::clicked, this, guarded("MIDI Setup OK", &MIDI_IOWindow::Welcl_Action));
}

// On macOS the "-" placed at creation is replaced by the interface hint; elsewhere it stays.
void MIDI_IOWindow::StatC_Open()
{
    if (Declarations::MACX)
        StatC->setText(QLatin1String(kInterfaceHint));
}

// The channel control is 1-based: a MIDI_CH of 0 shows as 1, and 15 shows as 16.
void MIDI_IOWindow::Event_Open()
{
    MIDI_Module::Win_MIDI_IO = 1;
    MIDIClock1->SetValue(MIDI_Module::ClockOn);
    MChannel->SetChannel(static_cast<int>(Key_Piano_Module::MIDI_CH + 1));
    SetViews(kPortsPage);
}

// Resets the positions and sizes that both pages share, hides every page control at kOutside, then
// places the chosen page's controls. A type other than kPortsPage or kKeyboardPage leaves both
// pages' controls hidden.
void MIDI_IOWindow::SetViews(int type)
{
    for (QWidget* control : std::initializer_list<QWidget*> { MSButton1, MSButton2, MSButton3 })
        control->move(control->x(), kMSButton1.top());
    // Only the top and height are reset; the status line keeps its x and its width.
    StatC->setGeometry(StatC->x(), kStatC.top(), StatC->width(), kStatC.height());
    mSChanCap->move(kChannelCaption.topLeft());
    MChannel->move(kChannel.topLeft());
    StatVIP->move(kImportant.topLeft());
    // All three lists take the input list's size, 270 by 100, which every list place shares.
    for (MidiListClass* list : { CB_IN, CB_OUT, CB_KB })
        list->resize(kInList.size());
    for (QLabel* heading : { cbi_LB, cbo_LB, cbk_LB })
        heading->resize(kInHeading.size());

    for (QWidget* control : std::initializer_list<QWidget*> {
             CB_IN, CB_OUT, cbi_LB, cbo_LB, CB_KB, cbk_LB, ChKbd, ChKbd_LB, MIDIClock1, MIDIClock1_LB }) {
        control->move(kOutside);
        control->hide();
    }

    if (type == kPortsPage) {
        place(cbi_LB, kInHeading);
        place(cbo_LB, kOutHeading);
        place(CB_IN, kInList);
        place(CB_OUT, kOutList);
    } else if (type == kKeyboardPage) {
        place(CB_KB, kKeyboardList);
        place(cbk_LB, kKeyboardHeading);
        place(ChKbd, kChKbd);
        place(ChKbd_LB, kChKbdCaption);
        place(MIDIClock1, kMIDIClock1);
        place(MIDIClock1_LB, kMIDIClock1Caption);
    }
}

// Each time the window becomes active, the ports are listed again and the synthesizer is polled,
// through DisplayDevices.
void MIDI_IOWindow::Event_Activate()
{
    DisplayDevices();
}

// When the application is quitting, or on macOS, the close goes ahead: the flag drops to 0, and
// the position is remembered only if placeForShowing has placed this window. Otherwise the window
// is only hidden and keeps its state.
bool MIDI_IOWindow::Event_CancelClose(bool appQuitting)
{
    if (appQuitting || Declarations::MACX) {
        MIDI_Module::Win_MIDI_IO = 0;
        if (placed_)
            lastPosition = pos();
        return false;
    }
    hide();
    return true;
}

// OK only hides the window, so it survives and Win_MIDI_IO stays 1.
void MIDI_IOWindow::Welcl_Action()
{
    hide();
}

void MIDI_IOWindow::Gtt_Action()
{
    ModelSelect::Poll();
}

void MIDI_IOWindow::GlobalSet_Action()
{
    MIDI_Module::showGlobalSettingsHelp();
}

void MIDI_IOWindow::MSButton1_Changed()
{
    SetViews(kPortsPage);
}

void MIDI_IOWindow::MSButton2_Changed()
{
    SetViews(kKeyboardPage);
}

// ClockOn simply follows the checkbox's current value.
void MIDI_IOWindow::MIDIClock1_Clicked()
{
    MIDI_Module::ClockOn = MIDIClock1->mValue;
}

void MIDI_IOWindow::MChannel_Changed(int channel)
{
    Global_Module::SetMidiChan(channel);
}

// Both list handlers run the same CONNECT, which reads both lists, so changing either one reopens
// both ports.
void MIDI_IOWindow::CB_IN_Change()
{
    CONNECT();
}

void MIDI_IOWindow::CB_OUT_Change()
{
    CONNECT();
}

// Runs once per window; later calls return at once, so a place the user drags it to is kept.
// Centring example: a 1920 by 1080 screen area at the origin has its centre at (959, 539), so a
// 613 by 385 frame gets its top-left at (653, 347).
void MIDI_IOWindow::placeForShowing()
{
    if (placed_)
        return;
    placed_ = true;
    if (lastPosition) {
        move(*lastPosition);
        return;
    }
    // With no primary screen the window stays where Qt put it, and placed_ is already set, so no
    // later call centres it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void MIDI_IOWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Only a change that leaves this window active counts; losing activation does nothing.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        HandlerGuard::run("MIDI Setup activation", [this] { Event_Activate(); });
}

void MIDI_IOWindow::closeEvent(QCloseEvent* event)
{
    // The close stays cancelled unless Event_CancelClose returns false, so a handler that fails
    // keeps the window open.
    bool cancelled = true;
    HandlerGuard::run("MIDI Setup close", [&] { cancelled = Event_CancelClose(Migration_Module::QUITED); });
    if (cancelled) {
        event->ignore();
        return;
    }
    event->accept();
    // The next MIDI_IO() makes a new window at once, while this one goes.
    if (instance == this)
        instance = nullptr;
    // The deletion is deferred to the event loop because this runs inside the window's own event
    // handling.
    deleteLater();
}

void MIDI_IOWindow::keyPressEvent(QKeyEvent* event)
{
    // Both Return and the keypad's Enter press OK; every other key goes to the base class.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Welcl->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MIDI_IOWindow::paintEvent(QPaintEvent* /*event*/)
{
    // In dark appearance nothing is painted here; otherwise the whole window is filled with
    // kBackground.
    if (Appearance::isDark())
        return;
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(kBackground));
}

// The window is created hidden; Show_MIDI_Setup is what shows it.
MIDI_IOWindow& MIDI_IO()
{
    if (instance.isNull())
        instance = new MIDI_IOWindow();
    return *instance;
}

namespace MIDI_Module {

// It is placed before the first show so that it appears at its place at once. Raising and
// activating it brings it to the front, and the activation runs Event_Activate through
// changeEvent.
void Show_MIDI_Setup()
{
    MIDI_IOWindow& window = MIDI_IO();
    window.placeForShowing();
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace MIDI_Module
