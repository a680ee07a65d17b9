#include "controls/Group_Class.h"

#include "controls/PanelArtwork.h"
#include "controls/ParameterControls.h"
#include "controls/ZoneKeyClass_V.h"
#include "controls/ZubVirCont.h"
#include "model/Declaration_Module.h"
#include "model/DescriptorValues.h"
#include "model/ParameterGroups.h"
#include "model/ParameterTable.h"
#include "model/SequencerOnOff.h"
#include "widgets/Back_Module.h"
#include "widgets/EditorArtLayout.h"

#include <QPainter>
#include <algorithm>

namespace {

// Where the top frame's groups lie on the editor artwork: the clock, the
// arpeggiator and the sequencer side by side from its left edge, the
// miscellaneous group at its right end.
constexpr int kMiscellaneousSliceLeft = 856;

std::int64_t tableValue(const std::array<std::int64_t, Vozavor_DI1_Module::kGroupRectCount>& table, std::int64_t group)
{
    if (group < 0 || group >= static_cast<std::int64_t>(table.size())) {
        return 0;
    }
    return table[static_cast<std::size_t>(group)];
}

QImage playLamp(bool running)
{
    return PanelArtwork::picture(running ? PanelArtwork::kPlayOn : PanelArtwork::kPlayOff);
}

} // namespace

Group_Class::Group_Class(std::int64_t groupType, QWidget* parent)
    : DrawnCanvas(parent)
    , GroupType(groupType)
{
    // Containers place their panels hidden; the owner shows them.
    setVisible(false);
}

Group_Class::~Group_Class() = default;

QRect Group_Class::backgroundSlice() const
{
    using namespace Vozavor_DI1_Module;
    const std::int64_t g = GroupType;
    const int w = static_cast<int>(tableValue(GrpWIDTH, g));
    const int h = static_cast<int>(tableValue(GrpHEIGHT, g));
    if (g == kSequenceLengthGroup || w <= 0 || h <= 0) {
        return {};
    }
    if (g == kMiscellaneousGroup) {
        return { kMiscellaneousSliceLeft, static_cast<int>(tableValue(GrpTOP, g)), w, h };
    }
    if (g == kClockGroup || g == kSequencerGroup || g == kArpeggiatorGroup) {
        return { static_cast<int>(tableValue(GrpLEFT, g) - tableValue(GrpLEFT, kClockGroup)),
            static_cast<int>(tableValue(GrpTOP, g)), w, h };
    }
    return { static_cast<int>(tableValue(GrpLEFT, g)),
        static_cast<int>(tableValue(GrpTOP, g)) + EditorArtLayout::kVoiceBandTop, w, h };
}

// --- opening and membership ---

void Group_Class::Event_Open()
{
    setSize();
    const bool empty = width() == 0 || height() == 0;
    BUFF = QImage(empty ? QSize(1, 1) : size(), QImage::Format_ARGB32_Premultiplied);
    // Clear, so that a panel without artwork shows what lies behind it.
    BUFF.fill(Qt::transparent);
    InitializeMe();
    // A panel with artwork paints every pixel.
    setCoversWholeArea(!backgroundSlice().isEmpty());
}

void Group_Class::setSize()
{
    using namespace Vozavor_DI1_Module;
    resize(static_cast<int>(std::max<std::int64_t>(0, tableValue(GrpWIDTH, GroupType))),
        static_cast<int>(std::max<std::int64_t>(0, tableValue(GrpHEIGHT, GroupType))));
    mWidth = width();
    mHeight = height();
}

void Group_Class::InitializeMe()
{
    if (GroupType == kSequencerStepGroup) {
        // The step bytes are drawn by the sequencer page, not here.
        ParEnd = -1;
        return;
    }
    if (GroupType == kAftertouchGroup) {
        Plph = QImage(kSparePictureWidth, kSparePictureHeight, QImage::Format_ARGB32_Premultiplied);
    }
    std::vector<std::int64_t> members;
    const auto last
        = std::min<std::int64_t>(kLastMemberIndex, static_cast<std::int64_t>(Vozavor_DI1_Module::ParV.size()) - 1);
    for (std::int64_t i = 0; i <= last; ++i) {
        if (Vozavor_DI1_Module::descriptorAt(i).Group == GroupType) {
            members.push_back(i);
        }
    }
    CntNo = std::move(members);
    ParEnd = static_cast<std::int64_t>(CntNo.size()) - 1;
}

// --- position and shown state ---

void Group_Class::setPosition(std::int64_t left, std::int64_t top)
{
    mLeft = left;
    mTop = top;
    if (x() != left) {
        move(static_cast<int>(left), y());
    }
    if (y() != top) {
        move(x(), static_cast<int>(top));
    }
}

void Group_Class::ShowMe()
{
    // A panel shown before its container opened it opens now, so that it
    // has its size, buffer and members before it shows values.
    if (!isOpened()) {
        open();
    }
    setVisible(true);
    IsVisible = true;
    ParamS_SetValueS();
}

void Group_Class::HideMe()
{
    setVisible(false);
    IsVisible = false;
}

// --- values ---

void Group_Class::copyFace(const ZubVirCont& control)
{
    if (BUFF.isNull()) {
        return;
    }
    QPainter bgh(&BUFF);
    control.GetImage(bgh);
}

void Group_Class::Par_SetValue(std::int64_t index, std::int64_t value, bool send)
{
    ZubVirCont* c = ParameterControls::controlAt(index);
    if (!c) {
        return;
    }
    c->setValue(value, send);
    copyFace(*c);
    // The box as it is after the value (an effect type can move a control).
    reDrawRect(static_cast<int>(c->Left), static_cast<int>(c->Top), static_cast<int>(c->Width),
        static_cast<int>(c->Height), false);
}

void Group_Class::Par_SetValue_SeqLen(std::int64_t index, std::int64_t value, bool send)
{
    Par_SetValue(index, value, send);
}

void Group_Class::ParamS_SetValueS()
{
    if (BUFF.isNull()) {
        // Not opened yet: there are no members to show.
        return;
    }
    const TZ_program::Image& image = Declaration_Module::EVL_EDIT.image();
    std::vector<ZubVirCont*> members;
    for (std::int64_t k = 0; k <= ParEnd; ++k) {
        const std::int64_t n = CntNo.at(static_cast<std::size_t>(k));
        if (ZubVirCont* c = ParameterControls::controlAt(n)) {
            members.push_back(c);
            c->setValue(image.at(static_cast<std::size_t>(n)), false);
        }
    }
    // Painted only once every value is set: a value can move or hide another
    // member (the effect type), and setting one repaints through this buffer.
    {
        QPainter bgh(&BUFF);
        for (const ZubVirCont* c : members)
            c->GetImage(bgh);
    }
    reDraw(false);
}

// --- play switch ---

void Group_Class::seq_draw_onoff(std::int64_t, bool refresh)
{
    if (!BUFF.isNull()) {
        QPainter bgh(&BUFF);
        bgh.drawImage(kPlayLampAt, playLamp(Vozavor_DI1_Module::Seq_ONOFF_Value != 0));
    }
    if (refresh) {
        reDraw(false);
    }
}

void Group_Class::seq_Set_ONoff()
{
    using Vozavor_DI1_Module::Seq_ONOFF_Value;
    Seq_ONOFF_Value = Seq_ONOFF_Value == 0 ? 1 : 0;
    Vozavor_DI1_Module::Set_Sequencer_OnOff(Seq_ONOFF_Value, true);
}

// --- painting ---

void Group_Class::PaintMe()
{
    if (!IsVisible || BUFF.isNull()) {
        return;
    }
    QPainter bgh(&BUFF);
    const QRect slice = backgroundSlice();
    if (!slice.isEmpty()) {
        // The slice covers the whole panel and replaces what was there.
        bgh.setCompositionMode(QPainter::CompositionMode_Source);
        bgh.drawImage(QPoint(0, 0), Back_Module::di1_back, slice);
        bgh.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    // Ascending index: where boxes overlap the higher index lies on top.
    for (std::int64_t k = 0; k <= ParEnd; ++k) {
        if (const ZubVirCont* c = ParameterControls::controlAt(CntNo.at(static_cast<std::size_t>(k)))) {
            c->GetImage(bgh);
        }
    }
    if (GroupType == kSequencerGroup) {
        bgh.drawImage(kPlayLampAt, playLamp(Vozavor_DI1_Module::Seq_ONOFF_Value != 0));
    }
}

void Group_Class::Event_Paint(QPainter& g)
{
    PaintMe();
    g.drawImage(QPoint(0, 0), BUFF);
}

// --- mouse ---

std::int64_t Group_Class::FindControl(std::int64_t x, std::int64_t y) const
{
    for (std::int64_t k = 0; k <= ParEnd; ++k) {
        const std::int64_t n = CntNo.at(static_cast<std::size_t>(k));
        const ParameterDescriptor& c = Vozavor_DI1_Module::descriptorAt(n);
        // Strict on all four edges: a point on a box's edge is outside.
        if (c.Left < x && x < c.Left + c.Width && c.Top < y && y < c.Top + c.Height && c.Visible) {
            return n;
        }
    }
    return -1;
}

void Group_Class::PopParMenu(int, int) { }

bool Group_Class::Event_MouseDown(int x, int y)
{
    if (GroupType == kSequencerGroup) {
        seq_Set_ONoff();
        seq_draw_onoff(0, true);
        return false;
    }
    if (GroupType != kSequenceLengthGroup && x < kCornerZoneWidth && y < kCornerZoneHeight) {
        PopParMenu(x, y);
        return false;
    }
    const std::int64_t n = FindControl(x, y);
    if (n < 0) {
        return false;
    }
    CurControl = n;
    ZubVirCont* c = ParameterControls::controlAt(n);
    return c && c->MouseDown(x - c->Left, y - c->Top);
}

void Group_Class::Event_MouseDrag(int x, int y)
{
    if (ZubVirCont* c = ParameterControls::controlAt(CurControl)) {
        c->MouseDrag(x - c->Left, y - c->Top);
    }
}

void Group_Class::Event_MouseUp(int x, int y)
{
    if (ZubVirCont* c = ParameterControls::controlAt(CurControl)) {
        c->MouseUp(x - c->Left, y - c->Top);
    }
}

bool Group_Class::Event_MouseWheel(int, int, int, int deltaY)
{
    // The wheel event's own position is not used: the control under the
    // last mouse move takes it.
    const std::int64_t n = FindControl(msX, msY);
    if (n < 0) {
        return false;
    }
    ZubVirCont* c = ParameterControls::controlAt(n);
    return c && c->MouseWheel(deltaY);
}

void Group_Class::Event_MouseMove(int x, int y)
{
    msX = x;
    msY = y;
}
