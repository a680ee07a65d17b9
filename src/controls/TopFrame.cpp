/*
 * Builds the top strip's child widgets from fixed layout rectangles and keeps the group panels in
 * a map by group number. The constructor makes the MIDI lamps the lamp link's target and creates
 * the online timer on the status label. Event_Open must come after construction: it expects every
 * group in kGroupOrder to exist, lines them up side by side by their widths from GrpWIDTH, and
 * then starts the program display at scale 1. Resizing moves the invisible logo, and painting
 * copies two regions of the panel texture.
 */
#include "controls/TopFrame.h"

#include "controls/Group_Class.h"
#include "controls/OLEDClass.h"
#include "controls/ParBar.h"
#include "midi/windows/MIDIIndicator.h"
#include "midi/windows/OnLineClass.h"
#include "midi/windows/OnlineStatusTimer.h"
#include "model/ParameterGroups.h"
#include "platform/HandlerGuard.h"
#include "widgets/Back_Module.h"

#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <array>

namespace {

// The layout of the frame's controls; the groups are placed again when it
// opens.
constexpr QRect kDisplayLayout { 20, 15, 240, 70 };
// The page bar sits under the program display, whose bottom is at 15 + 70 = 85, so the bar starts
// four pixels lower.
constexpr QRect kBarLayout { 22, 89, 260, 17 };
constexpr QRect kLogoLayout { 647, -53, 276, 50 };
struct GroupLayout {
    std::int64_t group;
    QRect layout;
};
// These are starting places only; Event_Open moves every group again in kGroupOrder.
constexpr std::array<GroupLayout, 4> kGroupLayouts { {
    { Group_Class::kClockGroup, { 341, 14, 40, 98 } },
    { Group_Class::kSequencerGroup, { 393, 11, 120, 98 } },
    { Group_Class::kArpeggiatorGroup, { 486, 14, 40, 98 } },
    { Group_Class::kMiscellaneousGroup, { 534, 14, 40, 98 } },
} };
// The order in which the groups stand from the left.
constexpr std::array<std::int64_t, 4> kGroupOrder { Group_Class::kClockGroup, Group_Class::kArpeggiatorGroup,
    Group_Class::kSequencerGroup, Group_Class::kMiscellaneousGroup };

// The panel texture behind the display and the page bar, and a strip of it
// along the top edge above the groups.
constexpr QRect kDisplayBackSource { 0, 0, 270, 120 };
constexpr QPoint kDisplayBackAt { 0, 0 };
constexpr QRect kTopStripSource { 0, 0, 885, 15 };
constexpr QPoint kTopStripAt { 230, 0 };

} // namespace

TopFrame::TopFrame(QWidget* parent)
    : DrawnCanvas(parent)
{
    resize(kLayoutWidth, kHeight);

    oled_ = new OLEDClass(this);
    oled_->setGeometry(kDisplayLayout);
    bar_ = new ParBar(this);
    bar_->setGeometry(kBarLayout);
    for (const GroupLayout& g : kGroupLayouts) {
        addGroup(g.group, g.layout);
    }
    // Nothing is shown of the logo; its place still follows the width.
    logo_ = new QWidget(this);
    logo_->setGeometry(kLogoLayout);
    logo_->setVisible(false);
    lamps_ = new MIDIIndicator(this);
    lamps_->setGeometry(MIDIIndicator::kTopStripPlace);
    // From here on, lamp signals reach this indicator through the link's slot.
    MidiLampsLink::slot.install(lamps_);
    onlineLabel_ = new OnLineClass(this);
    onlineLabel_->setGeometry(OnLineClass::kTopStripPlace);
    // While it lives, this is the timer the online test arms.
    onlineTimer_ = new OnlineStatusTimer(onlineLabel_, this);
}

TopFrame::~TopFrame() = default;

QTimer* TopFrame::TimerONLINE() const
{
    return &onlineTimer_->TimerONLINE;
}

Group_Class* TopFrame::addGroup(std::int64_t group, const QRect& layout)
{
    auto* panel = new Group_Class(group, this);
    panel->setGeometry(layout);
    // A repeated group number replaces the map entry; the earlier panel stays a child of the
    // frame.
    groups_[group] = panel;
    return panel;
}

Group_Class* TopFrame::ParGroupA(std::int64_t index) const
{
    const auto found = groups_.find(index);
    return found == groups_.end() ? nullptr : found->second;
}

void TopFrame::Event_Open()
{
    // The groups stand left to right from x 270, each one moving on by its own width: if GrpWIDTH
    // holds w for the clock group, the arpeggiator starts at 270 + w.
    std::int64_t x = kGroupsLeft;
    for (const std::int64_t group : kGroupOrder) {
        Group_Class* panel = ParGroupA(group);
        // This relies on the constructor having added every group in kGroupOrder, since a missing
        // one comes back null.
        panel->ShowMe();
        panel->setPosition(x, kGroupsTop);
        // The at() call raises when a group number lies past the end of GrpWIDTH.
        x += Vozavor_DI1_Module::GrpWIDTH.at(static_cast<std::size_t>(group));
    }
    oled_->move(oled_->x(), kProgramDisplayTop);
    // ScaleWN starts at 0, so this first call with 1.0 reaches the program display; each later
    // ScaleMe(1.0) does nothing.
    ScaleMe(1.0F);
}

void TopFrame::ScaleMe(float factor)
{
    // The comparison is exact, so only a factor identical to the stored one is skipped.
    if (factor == ScaleWN) {
        return;
    }
    ScaleWN = factor;
    oled_->ScaleMe(factor);
}

void TopFrame::setBounds(int left, int top, int width, int height)
{
    // A coordinate that is unchanged makes no call, so a layout pass that changes nothing neither
    // moves nor resizes the frame.
    if (x() != left) {
        move(left, y());
    }
    if (y() != top) {
        move(x(), top);
    }
    if (this->width() != width) {
        resize(width, this->height());
    }
    if (this->height() != height) {
        resize(this->width(), height);
    }
}

QRect TopFrame::boundsInWindow(int editLeft, int editWidth, int windowWidth)
{
    // For example, an edit area 1200 wide in a 1300 window is over 1110, which gives left (1300 -
    // 1110) / 2 = 95 and width 1110; editLeft is then ignored.
    if (editWidth <= kMostWidth) {
        return { editLeft, 0, editWidth, kHeight };
    }
    return { (windowWidth - kMostWidth) / 2, 0, kMostWidth, kHeight };
}

void TopFrame::TimerONLINE_Action()
{
    onlineTimer_->TimerONLINE_Action();
}

void TopFrame::Event_Resized()
{
    // The logo keeps 20 px free at the right but never goes left of 670: at width 1000 with the
    // logo 276 wide it goes to 1000 - 276 - 20 = 704, and at width 900 the result 604 is raised to
    // 670.
    logo_->move(std::max(kLogoLeast, width() - logo_->width() - kLogoRightRoom), logo_->y());
}

void TopFrame::resizeEvent(QResizeEvent* event)
{
    DrawnCanvas::resizeEvent(event);
    HandlerGuard::run("top frame resize", [this] { Event_Resized(); });
}

void TopFrame::Event_Paint(QPainter& g)
{
    // Only two regions of ParGBack are drawn: 270 x 120 at the corner, behind the display and the
    // bar, and an 885 x 15 strip along the top from x 230.
    g.drawImage(kDisplayBackAt, Back_Module::ParGBack, kDisplayBackSource);
    g.drawImage(kTopStripAt, Back_Module::ParGBack, kTopStripSource);
}
