/*
 * Builds page 5's controls at their opening places, then lays them out again for every size.
 * SetSize gives the grid the height left after the lane, the three rows, the left bar and the
 * spacing, stacks those below the grid at its width, and resets the grid to step 0. A grid
 * position change moves the lane, rows, ruler, list and bars, mostly with signals blocked, and the
 * bars move the grid. While the page lives it is the step undo target and its RecWarn is the
 * recording notice; the previous holders come back when it is destroyed.
 */
#include "sequencer/SeqEditCon.h"

#include "base/Prefer_Module.h"
#include "base/widgets/Declaration_Module_Helpers.h"
#include "controls/Group_Class.h"
#include "model/Declaration_Module.h"
#include "model/TZ_program.h"
#include "sequencer/NoteVelCntr.h"
#include "sequencer/RecWarn.h"
#include "sequencer/SeqFun.h"
#include "sequencer/SqS_Ver_Control.h"
#include "shell/NotePlayerHooks.h"
#include "widgets/Back_Module.h"
#include "widgets/HorScrollClass.h"
#include "widgets/ZubBut.h"

#include <QPainter>
#include <QSignalBlocker>
#include <algorithm>

namespace {

// The velocity given when a rest turns back into a note and no velocity was remembered for that
// step.
constexpr std::int64_t kNewNoteVelocity = 100;
// The program data must reach past this index before its sequencer length is read at start-up.
constexpr std::size_t kLengthByte = 95;
constexpr int kLabelLeft = 19;
constexpr int kCaptionLeft = 16;
constexpr int kLabelWidth = 49;
constexpr int kListWidth = 60;
constexpr int kScaleWidth = 60;
constexpr int kSpacing = 2;
constexpr int kBottomMargin = 10;
constexpr int kSliderTGap = 4;
// If the space left for the grid is below 10 pixels, the grid is given 20 instead, and the margin
// brings that down to 0.
constexpr int kSmallestGridSpace = 10;
constexpr int kFallbackGridSpace = 20;
constexpr int kGridMargin = 20;

// Every read and edit on this page goes to this one program object.
TZ_program& program()
{
    return Declaration_Module::EVL_EDIT;
}

QLabel* label(const QString& text, const QRect& place, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(place);
    QFont font(QStringLiteral("System"));
    font.setPixelSize(11);
    l->setFont(font);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, QColor(0xE9, 0xE9, 0xE9));
    l->setPalette(palette);
    return l;
}

// Every bar starts with a range from its minimum to 100. SqS_Surf_SetMaxArea replaces the maximum
// once the grid knows its extent.
QScrollBar* scrollBar(Qt::Orientation orientation, const QRect& place, int minimum, QWidget* parent)
{
    auto* bar = new QScrollBar(orientation, parent);
    bar->setGeometry(place);
    bar->setRange(minimum, 100);
    bar->setValue(minimum);
    bar->setSingleStep(1);
    bar->setPageStep(20);
    bar->setTracking(true);
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

} // namespace

SeqEditCon::SeqEditCon(QWidget* parent)
    : DrawnCanvas(parent)
{
    // The created size of 1000 by 600 holds every opening place below, before the first SetSize
    // runs.
    resize(kCreatedWidth, kCreatedHeight);
    setCoversWholeArea(true);
    setFocusPolicy(Qt::StrongFocus);
    // Created in the page's order, placed where opening leaves them.
    surf_ = new SqS_Surface_Control(this);
    surf_->setGeometry(76, 44, 684, 325);
    sliderL_ = scrollBar(Qt::Horizontal, { 87, 422, 613, 16 }, 0, this);
    sliderT_ = scrollBar(Qt::Vertical, { 839, 68, 16, 100 }, kSliderTMinimum, this);
    vel_ = new SqS_Velocity_Control(this);
    vel_->setGeometry(119, 311, 736, 127);
    capV_ = new SqS_CapVel_Control(this);
    capV_->setGeometry(119, 450, 736, 20);
    nvc_ = new NoteVelCntr(this);
    nvc_->setGeometry(-7, 370, 100, 100);
    capS_ = new SqS_CapSlew_control(this);
    capS_->setGeometry(119, 482, 736, 20);
    labSlew_ = label(QStringLiteral("Slew:"), { kLabelLeft, 489, kLabelWidth, 20 }, this);
    labVel_ = label(QStringLiteral("Velocity:"), { kLabelLeft, 514, kLabelWidth, 20 }, this);
    groupSeq_ = new Group_Class(kLengthGroup, this);
    groupSeq_->setGeometry(119, 4, 40, 20);
    groupSeq_->CurControl = 0;
    groupSeq_->ParEnd = 0;
    // Unlike the voice page's panels, which their page shows and hides, the
    // length panel is part of the page's layout: it shows with the page.
    groupSeq_->setVisible(true);
    // The caption's box runs up to the length panel: 99 pixels cut the colon
    // off in the fonts here, which are wider than those it was sized for.
    staticText1_
        = label(QStringLiteral("Sequencer Length:"), { kCaptionLeft, 3, groupSeq_->x() - kCaptionLeft, 15 }, this);
    scrLen_ = new HorScrollClass(this);
    scrLen_->setGeometry(164, 4, 536, 15);
    // Standing at the length of the program already held, the scroller is
    // not moved by that program's first display, which would otherwise run
    // a length edit and ask the instrument for its edit buffer at start-up.
    const TZ_program& held = program();
    // The length is clamped to the scroller's range of 0 to 63, so a stored 70 shows as 63. Data
    // too short to hold the length gives 0.
    scrLen_->Value = held.Data && held.Data->size() > kLengthByte
        ? static_cast<int>(std::clamp<std::int64_t>(held.SequencerLen(), 0, 63))
        : 0;
    scrLen_->Max = 63;
    scrLen_->Orient = 1;
    scrLen_->LargeChange = 2;
    svc_ = new SqS_Ver_Control(this);
    svc_->setGeometry(16, 44, kListWidth, 33);
    shc_ = new SqS_Hor_Control(this);
    shc_->setGeometry(76, 24, 20, SqS_Hor_Control::kHeight);
    smc_ = new SqS_Mode_Control(this);
    smc_->setGeometry(16, 24, 60, 20);
    labTie_ = label(QStringLiteral("Tie:"), { kLabelLeft, 539, kLabelWidth, 20 }, this);
    capT_ = new SqS_CapTie_control(this);
    capT_->setGeometry(119, 514, 736, 20);
    seqFunctions_ = new ZubBut(this);
    seqFunctions_->setGeometry(706, 2, 69, 17);
    // The links point back to the page, so the program's refresh can reach the private scroller
    // and length group through them.
    scrollerLink_.page = this;
    groupLink_.page = this;

    surf_->SetMaxArea = [this](std::int64_t h, std::int64_t v) { SqS_Surf_SetMaxArea(h, v); };
    surf_->PositionChanged = [this](std::int64_t step, std::int64_t top) { SqS_Surf_PositionChanged(step, top); };
    surf_->WheelScroll = [this](std::int64_t rows) { SqS_Surf_WheelScroll(rows); };
    connect(sliderL_, &QScrollBar::valueChanged, this, [this] { SliderL_ValueChanged(); });
    connect(sliderT_, &QScrollBar::valueChanged, this, [this] { SliderT_ValueChanged(); });
    vel_->ValueChanged = [this](std::int64_t step, std::int64_t velocity) { SqS_Vel_ValueChanged(step, velocity); };
    capV_->ValueChanged = [this](std::int64_t step) { SqS_CapV_ValueChanged(step); };
    scrLen_->Changed = [this] { ScrLen_Changed(); };
    seqFunctions_->OpenMe = [this] {
        seqFunctions_->SetMe(
            QStringLiteral("FUNCTIONS"), ZubBut::kRaiseChanged, static_cast<int>(Prefer_Module::ButStyle_app));
    };
    seqFunctions_->Changed = [this] { SeqFunctions_Changed(); };

    // install returns the previous holder. It is kept so the destructor can put it back.
    previousUndoTarget_ = StepUndoLink::slot.install(this);
    // The left bar is the step scroll bar the notice resets to 0, and this page is what it centres
    // over.
    recWarn_ = std::make_unique<RecWarn>(sliderL_, this);
    previousNotice_ = RecordingNoticeLink::slot.install(recWarn_.get());
}

SeqEditCon::~SeqEditCon()
{
    // Both slots are restored in the reverse order of installing, giving back whatever held them
    // before this page.
    RecordingNoticeLink::slot.install(previousNotice_);
    StepUndoLink::slot.install(previousUndoTarget_);
}

void SeqEditCon::Event_Open()
{
    groupSeq_->IsVisible = true;
}

void SeqEditCon::Event_Paint(QPainter& g)
{
    Declaration_Module::MakeBackGround(g, Back_Module::ParGBack, width(), height());
}

bool SeqEditCon::Event_KeyDown(const QString& key)
{
    // Every key goes to the note player, and the result is false whatever the key.
    NotePlayerHooks::playNoteOn(key.toStdString());
    return false;
}

void SeqEditCon::resizeEvent(QResizeEvent* event)
{
    // The base class handles the event first, then the controls are laid out for the new size.
    DrawnCanvas::resizeEvent(event);
    SetSize();
}

void SeqEditCon::setBounds(int left, int top, int width, int height)
{
    if (x() != left || y() != top)
        move(left, top);
    if (this->width() != width || this->height() != height)
        resize(width, height);
    // SetSize runs directly here, so the layout holds at once even before any resize event
    // arrives.
    SetSize();
}

void SeqEditCon::SetSize()
{
    const int w = width();
    const int h = height();
    const int gridLeft = surf_->x();
    const int gridTop = surf_->y();
    // At 600 high with the created heights (lane 127, rows 20 each, bar 16), space is
    // 600-44-127-60-16-10-10 = 333, so the grid is asked for 313.
    int space = h - gridTop - vel_->height() - capV_->height() - capS_->height() - capT_->height() - sliderL_->height()
        - 5 * kSpacing - kBottomMargin;
    if (space < kSmallestGridSpace)
        space = kFallbackGridSpace;
    surf_->ResizeMe(w - gridLeft - kGridMargin, space - kGridMargin);
    // The rest are laid out from the grid's size as it stands after ResizeMe, not from the size
    // that was asked for.
    const int gridWidth = surf_->width();
    const int gridHeight = surf_->height();
    shc_->ResizeMe(gridWidth);
    svc_->ResizeMe(kListWidth, gridHeight);
    // The top bar stands 4 pixels right of the grid and is exactly as tall as it.
    sliderT_->setGeometry(gridLeft + gridWidth + kSliderTGap, gridTop, sliderT_->width(), gridHeight);
    // Below the grid come the lane, the velocity, tie and slew rows and then the left bar, each
    // kSpacing apart. Each label moves to its own row's top.
    int y = gridTop + gridHeight + kSpacing;
    // The scale lines up with the note list's left edge and is as tall as the lane.
    nvc_->setGeometry(svc_->x(), y, kScaleWidth, vel_->height());
    vel_->setGeometry(gridLeft, y, gridWidth, vel_->height());
    y += vel_->height() + kSpacing;
    capV_->setGeometry(gridLeft, y, gridWidth, capV_->height());
    labVel_->move(labVel_->x(), y);
    y += capV_->height() + kSpacing;
    capT_->setGeometry(gridLeft, y, gridWidth, capT_->height());
    labTie_->move(labTie_->x(), y);
    y += capT_->height() + kSpacing;
    capS_->setGeometry(gridLeft, y, gridWidth, capS_->height());
    labSlew_->move(labSlew_->x(), y);
    y += capS_->height() + kSpacing;
    sliderL_->setGeometry(gridLeft, y, gridWidth, sliderL_->height());
    // The grid went back to step 0 and note 127 on top; everything that
    // follows it comes along.
    surf_->SetPosition(0, 0, true);
}

void SeqEditCon::ShowMe()
{
    program().Update_Sequencer();
    surf_->CenterIt();
    setVisible(true);
}

void SeqEditCon::setQuietly(QScrollBar* bar, int value)
{
    // The blocker lets the bar's signals through again when it goes out of scope.
    const QSignalBlocker blocker(bar);
    bar->setValue(value);
}

void SeqEditCon::SqS_Surf_SetMaxArea(std::int64_t maxLeft, std::int64_t maxTop)
{
    // A bar without range keeps its minimum as maximum; a scroll bar would
    // otherwise move its value and scroll the grid.
    const QSignalBlocker blockL(sliderL_);
    const QSignalBlocker blockT(sliderT_);
    // With the top bar's minimum of 7 and a maxTop of 3, the maximum becomes 7. Negative maxima
    // work the same way on the left bar.
    sliderL_->setMaximum(std::max<int>(static_cast<int>(maxLeft), sliderL_->minimum()));
    sliderT_->setMaximum(std::max<int>(static_cast<int>(maxTop), sliderT_->minimum()));
    // After the range changes, the left bar quietly shows the grid's own step position.
    setQuietly(sliderL_, static_cast<int>(surf_->pLeft));
}

void SeqEditCon::SqS_Surf_PositionChanged(std::int64_t step, std::int64_t top)
{
    // The lane, all three rows, the ruler and the list are set to the grid's position, so none of
    // them lags the grid.
    vel_->SetPosition(step);
    capV_->SetPosition(step);
    capS_->SetPosition(step);
    capT_->SetPosition(step);
    shc_->SetPosition(step, true);
    svc_->SetPosition(top, true);
    setQuietly(sliderL_, static_cast<int>(surf_->pLeft));
    // A top outside 0 to the bar's maximum leaves the top bar as it is.
    if (top < 0 || top > sliderT_->maximum())
        return;
    // Below the bar's minimum (a centred note near the top) the bar shows
    // its minimum and leaves the grid where it is.
    if (top < sliderT_->minimum())
        setQuietly(sliderT_, sliderT_->minimum());
    else
        sliderT_->setValue(static_cast<int>(top));
}

void SeqEditCon::SqS_Surf_WheelScroll(std::int64_t rows)
{
    // A step out of range is dropped rather than clamped: a value of 8 with rows -3 gives 5, below
    // the minimum of 7, so nothing moves.
    const std::int64_t v = sliderT_->value() + rows;
    if (v >= sliderT_->minimum() && v <= sliderT_->maximum())
        sliderT_->setValue(static_cast<int>(v));
}

void SeqEditCon::SliderL_ValueChanged()
{
    // The grid always takes both bars' values, whichever bar moved.
    surf_->SetPosition(sliderL_->value(), sliderT_->value(), true);
}

void SeqEditCon::SliderT_ValueChanged()
{
    surf_->SetPosition(sliderL_->value(), sliderT_->value(), true);
    // The note list follows only the top bar.
    svc_->SetPosition(sliderT_->value(), true);
}

void SeqEditCon::SqS_Vel_ValueChanged(std::int64_t step, std::int64_t)
{
    // The velocity value itself is not used; the row and the grid read the step again.
    capV_->set_VelCaption(step, true);
    surf_->PAINT_NOTE(step, true);
}

void SeqEditCon::SqS_CapV_ValueChanged(std::int64_t step)
{
    // A step outside the row's TAG list is ignored.
    if (step < 0 || step >= static_cast<std::int64_t>(capV_->TAG.size()))
        return;
    // TAG keeps each step's last velocity, so a rest can bring it back.
    std::int64_t& remembered = capV_->TAG.at(static_cast<std::size_t>(step));
    const std::int64_t velocity = program().get_Value_Vel(step);
    // This toggles the step. A step at velocity 80 stores 80 in TAG and becomes a rest at 0; the
    // next click restores 80, or 100 if nothing was stored.
    if (velocity > 0) {
        remembered = velocity;
        vel_->Set_Value(step, 0, true, true);
    } else {
        vel_->Set_Value(step, remembered > 0 ? remembered : kNewNoteVelocity, true, true);
    }
}

void SeqEditCon::ScrLen_Changed()
{
    // The new length is sent first, then the whole sequencer display is rebuilt from the program.
    program().Change_and_Send_Seq_Length(scrLen_->Value);
    program().Update_Sequencer();
}

void SeqEditCon::SeqFunctions_Changed()
{
    // Showing, raising and activating brings an existing functions window to the front as well as
    // a new one.
    SeqFun& functions = SeqFun::instance(vel_, window());
    functions.show();
    functions.raise();
    functions.activateWindow();
}

void SeqEditCon::ScrollerLink::SetPosition(std::int64_t position)
{
    // The position is narrowed to int for the scroller.
    page->scrLen_->SetPosition(static_cast<int>(position));
}

void SeqEditCon::GroupLink::Par_SetValue_SeqLen(std::int64_t index, std::int64_t value, bool send)
{
    page->groupSeq_->Par_SetValue_SeqLen(index, value, send);
}

// Undo reads each value straight from the program, not from the controls.
std::int64_t SeqEditCon::get_Value_Note(std::int64_t step)
{
    return program().get_Value_Note(step);
}

std::int64_t SeqEditCon::get_Value_Vel(std::int64_t step)
{
    return program().get_Value_Vel(step);
}

std::int64_t SeqEditCon::get_Value_Slew(std::int64_t step)
{
    return program().get_Value_Slew(step);
}

std::int64_t SeqEditCon::get_Value_Tie(std::int64_t step)
{
    return program().get_Value_Tie(step);
}

// Undo writes through the same control setters an edit uses, with every flag passed as true.
void SeqEditCon::setNote(std::int64_t step, std::int64_t note)
{
    surf_->Set_NoteValue(step, note, true);
}

void SeqEditCon::setVelocity(std::int64_t step, std::int64_t velocity)
{
    vel_->Set_Value(step, velocity, true, true);
}

void SeqEditCon::setSlew(std::int64_t step, std::int64_t slew)
{
    capS_->Set_SlewValue(step, slew, true, true);
}

void SeqEditCon::setTie(std::int64_t step, std::int64_t tie)
{
    capT_->Set_TieValue(step, tie, true, true);
}
