/*
 * Builds the global settings page from the shared global controls. On open it collects the
 * global-group controls among entries 0..70, then paints a background, the tuning frame, every
 * collected control, the headings and the labels into one off-screen picture, which is copied to
 * the screen on paint. A press picks the control strictly under the point and keeps it, so drag
 * and release reach that same control; the wheel goes to the control under the pointer's last
 * move. Received NRPNs are mapped through a table to global indexes, stored in MAIN_PAR and shown.
 * While the page exists, the store's showOnPage and displayPage hooks draw on it.
 */
#include "globals/Glob_Con.h"

#include "base/widgets/Declaration_Module_Helpers.h"
#include "globals/Global_Module.h"
#include "globals/GlobalsLook.h"
#include "globals/PGlobals_Module.h"
#include "globals/QuickProgramSlot.h"
#include "midi/EditorChannel.h"
#include "midi/MIDI_Module.h"
#include "midi/windows/MIDI_IOWindow.h"
#include "platform/widgets/PixelFont.h"
#include "shell/NotePlayerHooks.h"
#include "widgets/ArtPalette.h"
#include "widgets/Back_Module.h"
#include "widgets/MChannelClass.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>

namespace {

// A QPointer turns null once the page is destroyed, so current() answers null after that.
QPointer<Glob_Con> instance;

// The page collects the controls among these entries.
constexpr std::int64_t kLastCollected = 70;

// The geometry the page takes at construction, before setBounds places it.
constexpr QRect kCreatedAt { -74, 144, 30, 82 };
constexpr QRect kQsp { 1025, 21, 31, 20 };

// The tuning knobs' frame and its caption.
constexpr std::size_t kCoarse = 0;
constexpr std::size_t kFine = 1;
constexpr int kFrameOutside = 2;
constexpr int kFrameAbove = 16;
constexpr int kFrameHeight = 86;
constexpr int kFrameCorner = 6;
constexpr int kFrameCaptionAbove = 8;
constexpr int kCaptionSize = 12;
constexpr int kCaptionBaseline = 13;
constexpr int kCaptionMargin = 4;
constexpr int kCaptionGroundHeight = 13;
constexpr int kCaptionStripHeight = 12;
constexpr int kQuickHeadingRight = 10;
constexpr int kQuickHeadingAbove = 14;
constexpr int kLabelSize = 10;
constexpr int kLabelLeftOf = 100;
constexpr int kLabelBaseline = 10;
// indexForNrpn subtracts this from a received NRPN to reach the table's first entry.
constexpr std::int64_t kFirstSingleNrpn = 1024;

// Received NRPN 1024 + i carries global index kNrpnIndex[i]; -1 where the
// number carries nothing here.
constexpr std::array<std::int64_t, 26> kNrpnIndex { 1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 15, 10, -1, 11, -1, -1, -1, 18, 19,
    13, 12, 46, 47, 14, 16, 17 };

// Example: NRPN 1026 gives entry 2, which is global index 2, the channel; NRPN 1036 gives -1; 1023
// and 1050 fall outside the table and also give -1.
std::int64_t indexForNrpn(std::int64_t nrpn)
{
    const std::int64_t at = nrpn - kFirstSingleNrpn;
    if (at < 0 || at >= static_cast<std::int64_t>(kNrpnIndex.size()))
        return -1;
    return kNrpnIndex[static_cast<std::size_t>(at)];
}

QString shown(const std::string& text)
{
    // Each byte becomes one character; no multi-byte decoding takes place.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

Glob_Con::Glob_Con(QWidget* parent)
    : DrawnCanvas(parent)
{
    setGeometry(kCreatedAt);
    setVisible(false);
    setCoversWholeArea(true);
    setFocusPolicy(Qt::ClickFocus);
    // Registered as the page that current() answers.
    instance = this;
    // From here on, every value the store shows, including one from SendGlobalChange, is drawn on
    // this page rather than only set on its control.
    showOnPage_ = Global_Module::showOnPage.connect(
        [this](std::int64_t index, std::int64_t value) { Par_SetValue(index, value); });
    displayPage_ = Global_Module::displayPage.connect([this] { Display_Main(); });

    Qsp = new QLabel(QStringLiteral("0"), this);
    Qsp->setGeometry(kQsp);
    Qsp->setAlignment(Qt::AlignCenter);
    // One tile for each quick-program slot, each placed by QuickProgramSlots::make.
    for (int s = 0; s < QuickProgramSlots::kCount; ++s)
        qprog_[static_cast<std::size_t>(s)] = QuickProgramSlots::make(this, s);
}

Glob_Con::~Glob_Con() = default;

Glob_Con* Glob_Con::current()
{
    return instance.data();
}

QuickProgramSlot* Glob_Con::QProg(std::int64_t slot) const
{
    if (slot < 0 || slot >= static_cast<std::int64_t>(qprog_.size()))
        return nullptr;
    return qprog_[static_cast<std::size_t>(slot)];
}

// Cleared first, so opening the page again does not list a control twice; indexes are kept in
// ascending order, which gives FindControl its lowest-index-first choice where boxes overlap.
void Glob_Con::InitializeMe()
{
    cntNo_.clear();
    for (std::int64_t k = 0; k <= kLastCollected; ++k) {
        const VirMainCont* control = Global_Module::control(k);
        if (control && control->Group == PGlobals_Module::kGlobalGroup)
            cntNo_.push_back(k);
    }
}

// The list must exist before Display_Main walks it, and the picture must exist before Par_SetValue
// can draw into it.
void Glob_Con::Event_Open()
{
    InitializeMe();
    newBuffer();
    Display_Main();
}

void Glob_Con::newBuffer()
{
    // A page of no area has no picture and paints nothing.
    if (width() < 1 || height() < 1) {
        buff_ = QImage();
        return;
    }
    buff_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    buff_.fill(QColor::fromRgb(ArtPalette::kPanelInterior));
}

void Glob_Con::resizeEvent(QResizeEvent* event)
{
    // The old picture has the old size, so it is replaced and fully repainted.
    DrawnCanvas::resizeEvent(event);
    newBuffer();
    PaintBUFF();
}

// Each collected control shows its MAIN_PAR value; each quick tile then takes its bank and program
// from MAIN_PAR at kQuickBankBase + s and kQuickProgramBase + s.
void Glob_Con::Display_Main()
{
    for (const std::int64_t k : cntNo_)
        Par_SetValue(k, Global_Module::MAIN_PAR[static_cast<std::size_t>(k)]);
    for (int s = 0; s < QuickProgramSlots::kCount; ++s) {
        if (QuickProgramSlot* slot = QProg(s)) {
            const auto q = static_cast<std::size_t>(s);
            slot->SelectItem(s, Global_Module::MAIN_PAR[Global_Module::kQuickBankBase + q],
                Global_Module::MAIN_PAR[Global_Module::kQuickProgramBase + q], false);
        }
    }
}

// Example: NRPN 1026 with value 5 stores 5 as the channel, sets the editor's channel to 4 and,
// when the MIDI Setup window is open, moves its selector to 5. A value outside 0..16 is stored but
// leaves the editor's channel alone.
void Glob_Con::MAIN_Parameter(std::int64_t nrpn, std::int64_t value)
{
    const std::int64_t index = indexForNrpn(nrpn);
    if (index < 0)
        return;
    if (index == static_cast<std::int64_t>(Global_Module::kChannelIndex)) {
        Global_Module::MAIN_PAR[Global_Module::kChannelIndex] = value;
        if (Global_Module::isGlobalChannel(value)) {
            Key_Piano_Module::MIDI_CH = Global_Module::editorChannelFor(value);
            if (MIDI_Module::Win_MIDI_IO == 1 && MIDI_IOWindow::exists() && MIDI_IO().MChannel)
                MIDI_IO().MChannel->SetChannel(static_cast<int>(value));
        }
    }
    Global_Module::MAIN_PAR[static_cast<std::size_t>(index)] = value;
    // Only the first collected control with this NRPN is redrawn; a value with no such control is
    // stored but not shown.
    for (const std::int64_t k : cntNo_) {
        if (Global_Module::control(k)->NRPN == nrpn) {
            Par_SetValue(k, value);
            return;
        }
    }
}

// With no picture (before opening, or at zero size) only the control's value changes; otherwise
// the control redraws itself into the picture and only its box is refreshed on screen.
void Glob_Con::Par_SetValue(std::int64_t index, std::int64_t value)
{
    VirMainCont* control = Global_Module::control(index);
    if (!control)
        return;
    control->setValue(value, false);
    if (buff_.isNull())
        return;
    {
        QPainter g(&buff_);
        control->GetImage(g);
    }
    reDrawRect(static_cast<int>(control->Left), static_cast<int>(control->Top), static_cast<int>(control->Width),
        static_cast<int>(control->Height), false);
}

// Skipping an unchanged geometry avoids a resize event and a needless rebuild of the picture.
void Glob_Con::setBounds(int left, int top, int width, int height)
{
    const QRect wanted(left, top, width, height);
    if (geometry() != wanted)
        setGeometry(wanted);
}

// The test is strict, so a point on a box's edge misses: Left 10 and Width 20 hit only x 11..29.
std::int64_t Glob_Con::FindControl(std::int64_t x, std::int64_t y) const
{
    for (const std::int64_t k : cntNo_) {
        const VirMainCont& c = *Global_Module::control(k);
        if (c.Left < x && x < c.Left + c.Width && c.Top < y && y < c.Top + c.Height)
            return k;
    }
    return -1;
}

// Order matters: background, frame, controls, then text, so that headings and labels land on top.
void Glob_Con::PaintBUFF()
{
    if (buff_.isNull())
        return;
    QPainter g(&buff_);
    Declaration_Module::MakeBackGround(g, Back_Module::ParGBack, buff_.width(), buff_.height());

    const VirMainCont* coarse = Global_Module::MprV[kCoarse].get();
    const VirMainCont* fine = Global_Module::MprV[kFine].get();
    QRect frame;
    if (coarse && fine) {
        // Example: coarse at Left 100, Top 50 and fine at Left 160, Width 40 give a frame at x 98,
        // y 34, width 104, height 86; its caption then sits at y 26.
        frame = QRect(static_cast<int>(coarse->Left) - kFrameOutside, static_cast<int>(coarse->Top) - kFrameAbove,
            static_cast<int>(fine->Left + fine->Width - coarse->Left) + 2 * kFrameOutside, kFrameHeight);
        g.setRenderHint(QPainter::Antialiasing, false);
        g.setPen(QColor::fromRgb(GlobalsLook::kFrameText));
        g.setBrush(Qt::NoBrush);
        g.drawRoundedRect(frame, kFrameCorner, kFrameCorner);
    }

    for (const std::int64_t k : cntNo_)
        Global_Module::control(k)->GetImage(g);

    g.setFont(PixelFont::system(kCaptionSize, true));
    g.setPen(QColor::fromRgb(GlobalsLook::kFrameText));
    const QuickProgramSlots::Place first = QuickProgramSlots::kPlaces[0];
    const QuickProgramSlots::Place second = QuickProgramSlots::kPlaces[1];
    PixelFont::drawAtBaseline(
        g, first.left + kQuickHeadingRight, second.top - kQuickHeadingAbove, QStringLiteral("QUICK PROGRAMS:"));
    if (!frame.isNull())
        PrintCap(g, QStringLiteral("MASTER TUNING"), frame.x(), frame.y() - kFrameCaptionAbove, frame.width());
    PrintLabels(g);
    // The painter is ended before the screen refresh, so that every drawing step has reached the
    // picture.
    g.end();
    reDraw(false);
}

// Centres the text: width 104 and text width 80 put it at x + 12. The strip behind it is 8 px
// wider than the text, starts 4 px to its left and is taken from the top rows of the background
// image.
void Glob_Con::PrintCap(QPainter& g, const QString& text, int x, int y, int width)
{
    const QFont font = PixelFont::system(kCaptionSize, true);
    const int textWidth = PixelFont::textWidth(font, text);
    const int tx = x + (width - textWidth) / 2;
    // The panel's ground behind the text hides the frame's line.
    g.drawImage(QRect(tx - kCaptionMargin, y, textWidth + 2 * kCaptionMargin, kCaptionStripHeight),
        Back_Module::ParGBack, QRect(tx, 0, textWidth + 2 * kCaptionMargin, kCaptionGroundHeight));
    g.setFont(font);
    g.setPen(QColor::fromRgb(GlobalsLook::kFrameText));
    PixelFont::drawAtBaseline(g, tx, y + kCaptionBaseline, text);
}

// Only value boxes get a caption, drawn 100 px left of the box with its baseline 10 px below the
// box's top.
void Glob_Con::PrintLabels(QPainter& g)
{
    g.setFont(PixelFont::system(kLabelSize));
    g.setPen(QColor::fromRgb(GlobalsLook::kCaptionText));
    for (const std::int64_t k : cntNo_) {
        const VirMainCont& c = *Global_Module::control(k);
        if (c.controlKind() == ControlKind::ValueBox) {
            PixelFont::drawAtBaseline(
                g, static_cast<int>(c.Left) - kLabelLeftOf, static_cast<int>(c.Top) + kLabelBaseline, shown(c.Caption));
        }
    }
}

void Glob_Con::Event_Paint(QPainter& g)
{
    if (!buff_.isNull())
        g.drawImage(QPoint(0, 0), buff_);
}

// The chosen control is kept in CurControl so that drag and release reach it even after the
// pointer leaves its box; coordinates are passed relative to the box.
bool Glob_Con::Event_MouseDown(int x, int y)
{
    const std::int64_t k = FindControl(x, y);
    if (k < 0)
        return false;
    CurControl = k;
    VirMainCont& c = *Global_Module::control(k);
    return c.MouseDown(x - c.Left, y - c.Top);
}

void Glob_Con::Event_MouseDrag(int x, int y)
{
    // control() gives null for an index out of range, which skips the call.
    if (VirMainCont* c = Global_Module::control(CurControl))
        c->MouseDrag(x - c->Left, y - c->Top);
}

void Glob_Con::Event_MouseUp(int x, int y)
{
    if (VirMainCont* c = Global_Module::control(CurControl))
        c->MouseUp(x - c->Left, y - c->Top);
}

// Kept for the wheel, which uses these coordinates.
void Glob_Con::Event_MouseMove(int x, int y)
{
    msX = x;
    msY = y;
}

bool Glob_Con::Event_MouseWheel(int, int, int, int dy)
{
    // Where the pointer last moved over the page, not where the wheel event
    // says it is.
    const std::int64_t k = FindControl(msX, msY);
    if (k < 0)
        return false;
    return Global_Module::control(k)->MouseWheel(dy);
}

bool Glob_Con::Event_KeyDown(const QString& key)
{
    // Answers false whatever the note hook did.
    NotePlayerHooks::playNoteOn(key.toStdString());
    return false;
}

void Glob_Con::changeEvent(QEvent* event)
{
    DrawnCanvas::changeEvent(event);
    // Takes focus when the window becomes active, so that keys reach Event_KeyDown without a
    // click.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setFocus();
}
