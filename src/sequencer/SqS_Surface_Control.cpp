/*
 * Draws and edits the note grid: 128 pitch rows by 64 step columns, scrolled by pLeft and pTop.
 * Make_Surface renders the fixed key-row background once into ppp_. SET_SURFACE rebuilds buff_ by
 * copying each column from ppp_ and then drawing each note's bar from the edit program, and every
 * paint does this in full. A press either grabs a note's right end for a tie drag, deletes a note
 * when repeated on the same pixel, or creates a note and starts a pitch drag. The drag and the
 * release then change pitch or ties through TZ_program and Update_Sequencer.
 */
#include "sequencer/SqS_Surface_Control.h"

#include "model/Declaration_Module.h"
#include "model/TZ_program.h"
#include "widgets/ArtPalette.h"

#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

namespace {

constexpr std::int64_t kLastStep = 63;
constexpr std::int64_t kTopNote = 127;
constexpr std::int64_t kStepCount = 64;
constexpr std::int64_t kNoteCount = 128;
constexpr std::int64_t kNoStep = -1;
constexpr QRgb kWhiteKeyRow = 0xFF68645B;
constexpr QRgb kBlackKeyRow = ArtPalette::opaque(ArtPalette::kSequencerBlackKey);
constexpr QRgb kGridLine = ArtPalette::opaque(ArtPalette::kSequencerGridLine);
constexpr int kOctave = 12;
// These are the semitones within an octave that are black keys, counted from the octave's first
// note.
constexpr std::array<int, 5> kBlackKeys = { 1, 3, 6, 8, 10 };
// Centring moves ten rows at a time until the first step's pitch row lies
// between these heights, and gives up after this many moves.
constexpr int kCentreTop = 120;
constexpr int kCentreBottom = 200;
constexpr std::int64_t kCentreRows = 10;
constexpr int kMaxCentreMoves = 60;
// The bar: 7 px high, 2 px below the row's top; the right-end zone starts
// 19.8 px into the last step's column.
constexpr int kBarHeight = 7;
constexpr int kUntiedBarWidth = 27;
constexpr double kEdgeZone = 19.8;
constexpr int kRightMargin = 20;

TZ_program& program()
{
    return Declaration_Module::EVL_EDIT;
}

bool isStep(std::int64_t step)
{
    return step >= 0 && step <= kLastStep;
}

} // namespace

SqS_Surface_Control::SqS_Surface_Control(QWidget* parent)
    : DrawnCanvas(parent)
{
    setCoversWholeArea(true);
}

QRgb SqS_Surface_Control::noteColour(std::int64_t velocity)
{
    // Red rises from 128 while green falls from 64 and blue from 255: velocity 64 gives (192, 32,
    // 127).
    return qRgb(
        static_cast<int>(velocity + 128), static_cast<int>(64 - velocity / 2), static_cast<int>(255 - 2 * velocity));
}

void SqS_Surface_Control::Event_Open()
{
    // Until the widget opens, surfaceReady refuses and no picture is made.
    opened_ = true;
}

void SqS_Surface_Control::resizeEvent(QResizeEvent* event)
{
    DrawnCanvas::resizeEvent(event);
    // Past the 64 steps and below the 128 notes the grid leaves its
    // container showing.
    setCoversWholeArea(width() <= kSurfaceWidth && height() <= kSurfaceHeight);
}

bool SqS_Surface_Control::surfaceReady()
{
    // Two pictures of the whole grid (about 20 MB), made at the first paint
    // rather than as the window opens on another page. Each paint draws the
    // whole picture from the program, so nothing drawn before it is missed.
    if (!opened_)
        return false;
    if (buff_.isNull())
        Make_Surface();
    return true;
}

const QImage& SqS_Surface_Control::picture()
{
    // A caller that reads before any paint gets the picture built and filled here; later reads
    // return the latest build as it is.
    if (buff_.isNull() && surfaceReady())
        SET_SURFACE(false);
    return buff_;
}

void SqS_Surface_Control::Make_Surface()
{
    // This marks each octave's five black-key pitches, for example 61 (60 + 1) and 70 (60 + 10).
    for (std::size_t d = 0; d < 127; d += kOctave) {
        for (const int i : kBlackKeys)
            Sharp.at(d + static_cast<std::size_t>(i)) = true;
    }
    ppp_ = QImage(kSurfaceWidth, kSurfaceHeight, QImage::Format_ARGB32_Premultiplied);
    buff_ = QImage(kSurfaceWidth, kSurfaceHeight, QImage::Format_ARGB32_Premultiplied);
    // buff_ starts in the grid-line colour, and SET_SURFACE overwrites it column by column.
    buff_.fill(kGridLine);
    QPainter g(&ppp_);
    for (std::int64_t n = 0; n < kNoteCount; ++n) {
        // Row 0 at the top is note 127, and note n's row starts at y = (127 - n) * kRowHeight.
        g.fillRect(0, static_cast<int>((kTopNote - n) * kRowHeight), kSurfaceWidth, kRowHeight,
            QColor::fromRgb(Sharp.at(static_cast<std::size_t>(n)) ? kBlackKeyRow : kWhiteKeyRow));
    }
    g.setPen(QColor::fromRgb(kGridLine));
    for (int j = 0; j < kStepCount; ++j)
        g.drawLine(kColumnWidth * j, 0, kColumnWidth * j, kSurfaceHeight);
    // k runs to 128 inclusive, which closes the bottom of the last row.
    for (int k = 0; k <= kNoteCount; ++k)
        g.drawLine(0, kRowHeight * k, kSurfaceWidth, kRowHeight * k);
}

std::int64_t SqS_Surface_Control::getCol(int x) const
{
    // The result is clamped to 63, so a press right of the last column counts as step 63.
    return std::min<std::int64_t>(x / kColumnWidth + pLeft, kLastStep);
}

std::int64_t SqS_Surface_Control::getRow(int y) const
{
    // Rows count down from the top: with pTop 0 the first row is note 127, and a row below note 0
    // clamps to 0.
    return std::max<std::int64_t>(kTopNote - (y / kRowHeight + pTop), 0);
}

std::int64_t SqS_Surface_Control::Max_HOR() const
{
    return kStepCount - width() / kColumnWidth;
}

std::int64_t SqS_Surface_Control::Max_VER() const
{
    return kNoteCount - height() / kRowHeight;
}

void SqS_Surface_Control::setLeft(std::int64_t left)
{
    pLeft = std::max<std::int64_t>(std::min(left, Max_HOR()), 0);
}

void SqS_Surface_Control::setTOP(std::int64_t top)
{
    pTop = std::max<std::int64_t>(std::min(top, Max_VER()), 0);
}

int SqS_Surface_Control::First_Note_Pos() const
{
    // This is the y of the pitch row of the note at the first visible step, one pixel inside its
    // top line. CenterIt keeps it between 120 and 200.
    return static_cast<int>((kTopNote - program().get_Value_Note(pLeft) - pTop) * kRowHeight + 1);
}

void SqS_Surface_Control::requestRect(const QRect& rect, bool flag)
{
    // The paint handler rebuilds the whole picture and shows it; asking for
    // a repaint from inside it would only queue another one.
    if (flag)
        reDrawRect(rect.x(), rect.y(), rect.width(), rect.height(), false);
}

void SqS_Surface_Control::PaintSurfaceCol(std::int64_t step, bool flag)
{
    // A step left of pLeft has a negative x and is skipped.
    const int x = static_cast<int>((step - pLeft) * kColumnWidth);
    if (x < 0 || buff_.isNull())
        return;
    QPainter g(&buff_);
    // Source mode replaces the pixels, which clears any bar drawn there before.
    g.setCompositionMode(QPainter::CompositionMode_Source);
    // Every column of ppp_ looks alike, so the column at pLeft serves for any step; only pTop
    // chooses which rows appear.
    g.drawImage(QPoint(x, 0), ppp_,
        QRect(static_cast<int>(pLeft * kColumnWidth), static_cast<int>(pTop * kRowHeight), kColumnWidth, height()));
    requestRect(QRect(x, 0, kColumnWidth, height()), flag);
}

void SqS_Surface_Control::fillBar(const QRect& rect, QRgb colour, bool flag)
{
    QPainter g(&buff_);
    g.fillRect(rect, QColor::fromRgb(colour));
    requestRect(rect, flag);
}

void SqS_Surface_Control::PAINT_NOTE(std::int64_t step, bool flag)
{
    if (!isStep(step))
        return;
    PaintSurfaceCol(step, flag);
    if (buff_.isNull())
        return;
    // A step past the length keeps only its copied background.
    const TZ_program& edit = program();
    if (step > edit.SequencerLen())
        return;
    const bool tied = edit.is_Tie(step);
    const std::int64_t root = tied ? edit.find_TieRoot(step) : step;
    // A chain tied back past step 0 has no pitch or velocity of its own.
    if (root < 0)
        return;
    const std::int64_t note = edit.get_Value_Note(root);
    const int x1 = static_cast<int>((step - pLeft) * kColumnWidth + 1);
    const int ytop = static_cast<int>((kTopNote - note - pTop) * kRowHeight + 1);
    // Bars more than one column outside the view, or in a row above the scrolled-to top, are
    // skipped.
    if (x1 < -kColumnWidth || x1 >= width() + kColumnWidth || ytop < 0)
        return;
    const std::int64_t velocity = edit.get_Value_Vel(root);
    // A silenced note shows as plain background.
    if (velocity == 0) {
        PaintSurfaceCol(step, flag);
        return;
    }
    // Both bars end 28 px into the column. A tied bar starts 1 px left of its column so that it
    // meets the bar before it, while an untied bar starts 2 px in, leaving a gap before each note.
    if (tied)
        fillBar(QRect(x1 - 2, ytop + 1, kColumnWidth, kBarHeight), noteColour(velocity), flag);
    else
        fillBar(QRect(x1 + 1, ytop + 1, kUntiedBarWidth, kBarHeight), noteColour(velocity), flag);
}

void SqS_Surface_Control::SET_SURFACE(bool flag)
{
    for (std::int64_t s = 0; s < kStepCount; ++s)
        PaintSurfaceCol(s, flag);
    for (std::int64_t s = 0; s < kStepCount; ++s)
        PAINT_NOTE(s, flag);
}

void SqS_Surface_Control::Event_Paint(QPainter& g)
{
    if (!surfaceReady())
        return;
    SET_SURFACE(false);
    g.drawImage(QPoint(0, 0), buff_);
}

void SqS_Surface_Control::SetPosition(std::int64_t left, std::int64_t top, bool redraw)
{
    setLeft(left);
    setTOP(top);
    // This reports the values asked for, not the clamped ones.
    if (PositionChanged)
        PositionChanged(left, top);
    if (SetMaxArea)
        SetMaxArea(Max_HOR(), Max_VER());
    if (redraw)
        SET_SURFACE(true);
}

void SqS_Surface_Control::ResizeMe(int width, int height)
{
    // Snaps the size to whole columns and rows and scrolls back to the top left; a width of 95 px
    // becomes 90.
    resize(std::max(width / kColumnWidth * kColumnWidth, 0), std::max(height / kRowHeight * kRowHeight, 0));
    pLeft = 0;
    pTop = 0;
}

void SqS_Surface_Control::CenterIt()
{
    int pos = First_Note_Pos();
    int moves = 0;
    // Each move scrolls 10 rows; a row above y 120 scrolls up and one below 200 scrolls down. Once
    // pTop is clamped the row stops moving, and the shared count ends both loops after 61 moves.
    while (pos < kCentreTop) {
        SetPosition(pLeft, pTop - kCentreRows, false);
        ++moves;
        pos = First_Note_Pos();
        if (moves > kMaxCentreMoves)
            break;
    }
    while (pos > kCentreBottom) {
        SetPosition(pLeft, pTop + kCentreRows, false);
        ++moves;
        pos = First_Note_Pos();
        if (moves > kMaxCentreMoves)
            break;
    }
    // Only one repaint is asked for, after all the moves, since each SetPosition above passes
    // redraw false.
    SET_SURFACE(true);
}

std::int64_t SqS_Surface_Control::lastStepNoteAt(int& x, int& top) const
{
    const TZ_program& edit = program();
    // Only the last step of a note answers, so a press on an earlier step of a tied chain finds
    // nothing.
    std::int64_t c = getCol(x);
    // Only the last step of a note answers.
    if (c < kLastStep && edit.is_Tie(c + 1))
        return kNoStep;
    // This walks back to the chain's root and moves x left one column per step. With pLeft 0, x
    // 200 over step 6 of a note rooted at step 4 becomes 140. Subtracting the root's left edge 121
    // then leaves 19, the offset into the last step's column.
    while (c >= 0 && edit.is_Tie(c)) {
        --c;
        x -= kColumnWidth;
    }
    if (!isStep(c) || !edit.is_Note(c))
        return kNoStep;
    const std::int64_t note = edit.get_Value_Note(c);
    const int g = static_cast<int>((c - pLeft) * kColumnWidth + 1);
    top = static_cast<int>((kTopNote - note - pTop) * kRowHeight + 1);
    // Roots left of the view, within 20 px of the right edge, or in a row above the view are
    // ignored.
    if (g < 0 || g >= width() - kRightMargin || top < 0)
        return kNoStep;
    x -= g;
    return c;
}

std::int64_t SqS_Surface_Control::FindEdgeOfNote(int x, int y) const
{
    int top = 0;
    const std::int64_t root = lastStepNoteAt(x, top);
    if (root < 0)
        return kNoStep;
    // In the example above, x 19 misses the zone and x 20 hits it; y must also lie within the
    // note's row.
    return x >= kEdgeZone && x <= kColumnWidth && y >= top && y <= top + kRowHeight ? root : kNoStep;
}

std::int64_t SqS_Surface_Control::FindNoteOnStep(int x, int y) const
{
    int top = 0;
    const std::int64_t root = lastStepNoteAt(x, top);
    if (root < 0)
        return kNoStep;
    // Deletion takes a looser box: the whole last column, from 2 px above the row's top to 13 px
    // below it.
    return x >= 0 && x <= kColumnWidth && y > top - 3 && y <= top + 13 ? root : kNoStep;
}

bool SqS_Surface_Control::Event_MouseDown(int x, int y)
{
    TZ_program& edit = program();
    Drag_Type = kNoDrag;
    const std::int64_t pressed = getCol(x);
    // A press right of the length first extends the sequence to that step, so a note made below
    // lies within it.
    if (pressed > edit.SequencerLen()) {
        edit.Change_and_Send_Seq_Length(pressed);
        edit.Update_Sequencer();
    }
    // The right-end zone comes before deletion and creation, and it starts a tie drag from the
    // note's root.
    const std::int64_t edge = FindEdgeOfNote(x, y);
    if (edge >= 0) {
        b_Step = edge;
        Drag_Type = kTieDrag;
        return true;
    }
    // A second press on the very pixel of the first deletes the note there,
    // however long after it comes.
    if (x == CurX && y == CurY) {
        if (!IsContextualClick())
            Double_Click(x, y);
        // The reset means a third press on the same pixel is taken as a first press again.
        CurX = 0;
        CurY = 0;
        return false;
    }
    CurX = x;
    CurY = y;
    CurStep = getCol(x);
    CurRow = getRow(y);
    if (CurRow > kHighestNewNote || !isStep(CurStep))
        return false;
    // An existing note at the step is kept, so the drag only changes its pitch.
    if (!edit.is_Note(CurStep)) {
        edit.Note_Create(CurStep);
        edit.Update_Sequencer();
    }
    Drag_Type = kNoteDrag;
    return true;
}

void SqS_Surface_Control::Event_MouseDrag(int x, int y)
{
    if (Drag_Type == kNoteDrag)
        Drag_Surface(x, y);
}

void SqS_Surface_Control::Event_MouseUp(int x, int)
{
    if (Drag_Type == kTieDrag)
        Set_Ties(x);
}

void SqS_Surface_Control::Event_MouseMove(int x, int y)
{
    setCursor(FindEdgeOfNote(x, y) >= 0 ? Qt::SizeHorCursor : Qt::ArrowCursor);
}

bool SqS_Surface_Control::Event_MouseWheel(int, int, int, int deltaY)
{
    // Only the sign of deltaY is passed on, giving one step per wheel event.
    if (WheelScroll)
        WheelScroll(deltaY > 0 ? 1 : (deltaY < 0 ? -1 : 0));
    return false;
}

void SqS_Surface_Control::Drag_Surface(int, int y)
{
    const std::int64_t step = CurStep;
    const std::int64_t note = getRow(y);
    // An undo entry is written on every drag event, even when Set_NoteValue then finds the pitch
    // unchanged and returns.
    if (note > kTopNote || !isStep(step))
        return;
    program().UNDO_Set_Key(step, note);
    Set_NoteValue(step, note, true);
}

void SqS_Surface_Control::Double_Click(int x, int y)
{
    // This deletes the note whose last column was pressed; a press elsewhere in a chain finds
    // none.
    const std::int64_t root = FindNoteOnStep(x, y);
    if (root >= 0) {
        program().Note_Delete(root);
        program().Update_Sequencer();
    }
}

void SqS_Surface_Control::Set_Ties(int x)
{
    TZ_program& edit = program();
    const std::int64_t end = getCol(x);
    const std::int64_t root = b_Step;
    const std::int64_t last = root + edit.get_NoteLength(root);
    // Steps from root + 1 to m are rewritten: those up to the release column become tied and those
    // beyond it untied. With root 4 and the release over step 8, steps 5..8 tie. Releasing over
    // step 5 with last at 8 ties 5 and unties 6..8.
    const std::int64_t m = std::min({ std::max(end, last), edit.SequencerLen(), kLastStep });
    bool changed = false;
    for (std::int64_t i = root + 1; i <= m; ++i) {
        edit.Change_and_Send_Seq_Tie(i, i <= end ? 1 : 0);
        changed = true;
    }
    if (changed)
        edit.Update_Sequencer();
}

void SqS_Surface_Control::Set_NoteValue(std::int64_t step, std::int64_t note, bool send)
{
    // An out-of-range step or pitch is ignored.
    if (!isStep(step) || note < 0 || note > kTopNote)
        return;
    TZ_program& edit = program();
    // With send, an unchanged pitch is not stored or sent, and ValueChanged is not raised.
    if (send && edit.get_Value_Note(step) == note)
        return;
    edit.set_Value_Note(step, note);
    if (send)
        edit.Send_Sequencer_Note(step);
    // ValueChanged gets the pitch first, then the step.
    if (ValueChanged)
        ValueChanged(note, step);
}
