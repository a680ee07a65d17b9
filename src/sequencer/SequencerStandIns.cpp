/*
 * Provides simple column-strip widgets for the sequencer page's velocity lane, velocity row, slew
 * row and tie row, plus a mode box. All of them read and write the shared edit program
 * Declaration_Module::EVL_EDIT. The base strip paints one 30 px column per step starting at pLeft,
 * asking each subclass for a cell's text and bar height. The setters reject an out-of-range step
 * or value and skip a send when the program already holds that value; otherwise they update the
 * program, send, and redraw on request.
 */
#include "sequencer/SequencerStandIns.h"

#include "model/Declaration_Module.h"
#include "model/TZ_program.h"

#include <QFont>
#include <QPainter>
#include <algorithm>

namespace {

// Steps are numbered 0..63, and velocities 0..127.
constexpr std::int64_t kSteps = 64;
constexpr std::int64_t kLastStep = 63;
constexpr std::int64_t kLastVelocity = 127;
constexpr QRgb kStrip = 0xFF0C0C0C;
constexpr QRgb kSeparator = 0xFF4E4E4E;
constexpr QRgb kBar = 0xFF9A9A9A;
constexpr QRgb kText = 0xFFD3D3D3;
constexpr QRgb kModeBack = 0xFF423E44;
constexpr QRgb kModeText = 0xFFFF8040;
constexpr int kTextPixelSize = 10;

TZ_program& program()
{
    return Declaration_Module::EVL_EDIT;
}

bool isStep(std::int64_t step)
{
    return step >= 0 && step <= kLastStep;
}

bool isFlag(std::int64_t value)
{
    return value == 0 || value == 1;
}

// The first step of the note a step belongs to, or -1 when it has none.
std::int64_t noteRoot(std::int64_t step)
{
    const TZ_program& edit = program();
    // A tied step maps to the root that find_TieRoot reports; an untied step is its own root.
    return edit.is_Tie(step) ? edit.find_TieRoot(step) : step;
}

} // namespace

SequencerStripStandIn::SequencerStripStandIn(QWidget* parent)
    : DrawnCanvas(parent)
{
    setCoversWholeArea(true);
}

std::int64_t SequencerStripStandIn::Max_HOR() const
{
    // The result is the number of steps minus the number of whole columns that fit. At 300 px, 10
    // columns fit, giving 54.
    return kSteps - width() / kColumnWidth;
}

void SequencerStripStandIn::SetPosition(std::int64_t left)
{
    // min is applied first and max second. If the widget is wider than 64 columns and Max_HOR is
    // negative, the position clamps to 0.
    pLeft = std::max<std::int64_t>(std::min(left, Max_HOR()), 0);
    reDraw(false);
}

int SequencerStripStandIn::barHeight(std::int64_t) const
{
    // Only the velocity lane overrides this, so the other strips draw no bars.
    return 0;
}

void SequencerStripStandIn::Event_Paint(QPainter& g)
{
    g.fillRect(rect(), QColor::fromRgb(kStrip));
    const std::int64_t length = program().SequencerLen();
    QFont font(QStringLiteral("System"));
    font.setPixelSize(kTextPixelSize);
    g.setFont(font);
    // Steps run from pLeft through the program's SequencerLen value, capped at 63. The loop stops
    // at the first column that starts beyond the widget's width.
    for (std::int64_t s = pLeft; s <= std::min(length, kLastStep); ++s) {
        const int x = static_cast<int>((s - pLeft) * kColumnWidth);
        if (x >= width())
            break;
        if (const int bar = barHeight(s); bar > 0)
            g.fillRect(x + 8, height() - bar, 14, bar, QColor::fromRgb(kBar));
        g.fillRect(x + kColumnWidth - 1, 0, 1, height(), QColor::fromRgb(kSeparator));
        g.setPen(QColor::fromRgb(kText));
        g.drawText(QRect(x, 0, kColumnWidth, height()), Qt::AlignCenter, cellText(s));
    }
}

void SequencerVelocityLaneStandIn::Set_Value(std::int64_t step, std::int64_t value, bool send, bool redraw)
{
    if (!isStep(step) || value < 0 || value > kLastVelocity)
        return;
    // When sending, an unchanged value ends here with no callback and no send. Without send, the
    // callback still fires.
    if (send && program().get_Value_Vel(step) == value)
        return;
    if (ValueChanged)
        ValueChanged(step, value);
    if (send)
        program().Send_Sequencer_Velocity(step, value);
    if (redraw)
        reDraw();
}

void SequencerVelocityLaneStandIn::PaintMe()
{
    SequencerStripStandIn::reDraw(false);
}

void SequencerVelocityLaneStandIn::upDateLen()
{
    SequencerStripStandIn::reDraw(false);
}

void SequencerVelocityLaneStandIn::reDraw()
{
    SequencerStripStandIn::reDraw(false);
}

int SequencerVelocityLaneStandIn::barHeight(std::int64_t step) const
{
    // A tied step takes its root's velocity, so a held note draws one height across all its steps.
    // A root of -1 draws no bar.
    const std::int64_t root = noteRoot(step);
    return root < 0 ? 0 : static_cast<int>(program().get_Value_Vel(root));
}

void SequencerVelocityRowStandIn::set_VelCaption(std::int64_t, bool redraw)
{
    if (redraw)
        reDraw(false);
}

void SequencerVelocityRowStandIn::PaintMe()
{
    reDraw(false);
}

void SequencerVelocityRowStandIn::upDateLen()
{
    reDraw(false);
}

QString SequencerVelocityRowStandIn::cellText(std::int64_t step) const
{
    const TZ_program& edit = program();
    // Ties and zero velocities show nothing, so only a note's first step shows a number.
    if (edit.is_Tie(step) || edit.get_Value_Vel(step) == 0)
        return {};
    return QString::number(edit.get_Value_Vel(step));
}

bool SequencerVelocityRowStandIn::Event_MouseDown(int x, int)
{
    // Maps the x position to a step. A click past the grid or past SequencerLen is ignored, and a
    // click on a tied step reports its root.
    const std::int64_t step = x / kColumnWidth + pLeft;
    if (!isStep(step) || step > program().SequencerLen())
        return false;
    const std::int64_t root = noteRoot(step);
    if (root >= 0 && ValueChanged)
        ValueChanged(root);
    return false;
}

void SequencerSlewRowStandIn::Set_SlewValue(std::int64_t step, std::int64_t value, bool send, bool redraw)
{
    if (!isStep(step) || !isFlag(value))
        return;
    TZ_program& edit = program();
    if (send && edit.get_Value_Slew(step) == value)
        return;
    // The value is stored before the send, which is given only the step.
    edit.set_Value_Slew(step, value);
    if (send)
        edit.Send_Sequencer_Slew(step);
    if (redraw)
        reDraw();
}

void SequencerSlewRowStandIn::Set_AllSlewValues(bool send)
{
    for (std::int64_t s = 0; s < kSteps; ++s)
        Set_SlewValue(s, program().get_Value_Slew(s), send, false);
    reDraw();
}

void SequencerSlewRowStandIn::upDateLen()
{
    reDraw();
}

void SequencerSlewRowStandIn::reDraw()
{
    SequencerStripStandIn::reDraw(false);
}

QString SequencerSlewRowStandIn::cellText(std::int64_t step) const
{
    return program().get_Value_Slew(step) != 0 ? QStringLiteral("ON") : QString();
}

void SequencerTieRowStandIn::Set_TieValue(std::int64_t step, std::int64_t value, bool send, bool redraw)
{
    if (!isStep(step) || !isFlag(value))
        return;
    TZ_program& edit = program();
    if (send && edit.get_Value_Tie(step) == value)
        return;
    // With send, one program call both changes the tie and sends it. Without send, the value is
    // only stored.
    if (send)
        edit.Change_and_Send_Seq_Tie(step, value);
    else
        edit.set_Value_TIE(step, value);
    if (redraw)
        reDraw();
}

void SequencerTieRowStandIn::Set_AllTieValues(bool send)
{
    for (std::int64_t s = 0; s < kSteps; ++s)
        Set_TieValue(s, program().get_Value_Tie(s), send, false);
    reDraw();
}

void SequencerTieRowStandIn::upDateLen()
{
    reDraw();
}

void SequencerTieRowStandIn::reDraw()
{
    SequencerStripStandIn::reDraw(false);
}

QString SequencerTieRowStandIn::cellText(std::int64_t step) const
{
    return program().is_Tie(step) ? QStringLiteral("TIE") : QString();
}

SequencerModeStandIn::SequencerModeStandIn(QWidget* parent)
    : DrawnCanvas(parent)
{
}

void SequencerModeStandIn::Event_Paint(QPainter& g)
{
    // The fill leaves the right and bottom 1 px row unpainted.
    g.fillRect(0, 0, width() - 1, height() - 1, QColor::fromRgb(kModeBack));
    QFont font(QStringLiteral("System"));
    font.setPixelSize(kTextPixelSize);
    g.setFont(font);
    g.setPen(QColor::fromRgb(kModeText));
    // Draw_Mode 1 shows S; any other value shows P.
    g.drawText(4, 12, Draw_Mode == 1 ? QStringLiteral("MODE : S") : QStringLiteral("MODE : P"));
}
