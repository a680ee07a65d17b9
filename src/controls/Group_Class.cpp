#include "controls/Group_Class.h"

#include "controls/OpaquePictures.h"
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
    forgetComposition();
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
    if (BUFF.isNull() || !control.Visible || control.ImageX.isNull()) {
        return;
    }
    // A face that covers its own box, where the composition has it, leaves
    // the buffer a composition; when the buffer holds that very face already
    // there is nothing to copy.
    ComposedFace* kept = nullptr;
    if (composed_ && BUFF.cacheKey() == composedBuffer_ && !facesOverlap_ && control.coversBox()) {
        const ComposedFace now = placed(control);
        for (ComposedFace& f : composedFaces_) {
            if (f.index == now.index && f.visible && f.box == now.box) {
                kept = &f;
            }
        }
    }
    if (kept && kept->face == control.ImageX.cacheKey()) {
        return;
    }
    {
        QPainter bgh(&BUFF);
        control.GetImage(bgh);
    }
    if (kept) {
        kept->face = control.ImageX.cacheKey();
        composedBuffer_ = BUFF.cacheKey();
    }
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
    if (IsVisible && !backgroundSlice().isEmpty()) {
        compose();
    } else {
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
    compose();
}

void Group_Class::forgetComposition()
{
    composed_ = false;
    composedFaces_.clear();
}

Group_Class::ComposedFace Group_Class::placed(const ZubVirCont& control)
{
    return { control.xIndex, control.Visible && !control.ImageX.isNull(),
        QRect(QPoint(static_cast<int>(control.Left), static_cast<int>(control.Top)), control.ImageX.size()),
        control.ImageX.cacheKey() };
}

void Group_Class::composeWhole()
{
    forgetComposition();
    const QRect slice = backgroundSlice();
    {
        QPainter bgh(&BUFF);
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
                composedFaces_.push_back(placed(*c));
            }
        }
        if (GroupType == kSequencerGroup) {
            bgh.drawImage(kPlayLampAt, playLamp(Vozavor_DI1_Module::Seq_ONOFF_Value != 0));
        }
    }
    // Without a slice the faces are laid over whatever the buffer held, so
    // the buffer is never a composition of its own. The play switch follows
    // the sequencer state, which can change without a word to the panel; it
    // has no faces and is composed whole each time.
    if (slice.isEmpty() || GroupType == kSequencerGroup) {
        return;
    }
    facesOverlap_ = false;
    for (std::size_t i = 0; i < composedFaces_.size(); ++i) {
        for (std::size_t j = i + 1; j < composedFaces_.size(); ++j) {
            const ComposedFace& a = composedFaces_[i];
            const ComposedFace& b = composedFaces_[j];
            facesOverlap_ = facesOverlap_ || (a.visible && b.visible && a.box.intersects(b.box));
        }
    }
    composed_ = true;
    composedBuffer_ = BUFF.cacheKey();
    composedArtwork_ = Back_Module::di1_back.cacheKey();
}

bool Group_Class::composedMembersStill() const
{
    std::size_t j = 0;
    for (std::int64_t k = 0; k <= ParEnd; ++k) {
        if (const ZubVirCont* c = ParameterControls::controlAt(CntNo.at(static_cast<std::size_t>(k)))) {
            if (j >= composedFaces_.size()) {
                return false;
            }
            const ComposedFace now = placed(*c);
            const ComposedFace& then = composedFaces_[j++];
            if (now.index != then.index || now.visible != then.visible || (now.visible && now.box != then.box)) {
                return false;
            }
        }
    }
    return j == composedFaces_.size();
}

void Group_Class::composeFace(QPainter& bgh, const ZubVirCont& control)
{
    if (!control.coversBox()) {
        const QRect slice = backgroundSlice();
        const QRect box = placed(control).box;
        bgh.setCompositionMode(QPainter::CompositionMode_Source);
        bgh.drawImage(box.topLeft(), Back_Module::di1_back, box.translated(slice.topLeft()));
        bgh.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    control.GetImage(bgh);
}

void Group_Class::compose()
{
    if (BUFF.isNull()) {
        return;
    }
    if (!composed_ || BUFF.cacheKey() != composedBuffer_ || Back_Module::di1_back.cacheKey() != composedArtwork_
        || !composedMembersStill()) {
        composeWhole();
        return;
    }
    std::vector<std::size_t> changed;
    std::size_t j = 0;
    for (std::int64_t k = 0; k <= ParEnd; ++k) {
        if (const ZubVirCont* c = ParameterControls::controlAt(CntNo.at(static_cast<std::size_t>(k)))) {
            const ComposedFace& then = composedFaces_[j];
            if (then.visible && c->ImageX.cacheKey() != then.face) {
                changed.push_back(j);
            }
            ++j;
        }
    }
    if (changed.empty()) {
        return;
    }
    if (facesOverlap_) {
        composeWhole();
        return;
    }
    {
        QPainter bgh(&BUFF);
        for (const std::size_t at : changed) {
            ComposedFace& f = composedFaces_[at];
            const ZubVirCont& c = *ParameterControls::controlAt(f.index);
            composeFace(bgh, c);
            f.face = c.ImageX.cacheKey();
        }
    }
    composedBuffer_ = BUFF.cacheKey();
}

void Group_Class::Event_Paint(QPainter& g)
{
    PaintMe();
    const QRect slice = backgroundSlice();
    const bool opaque = IsVisible && composed_ && BUFF.cacheKey() == composedBuffer_ && slice.size() == BUFF.size()
        && Back_Module::di1_back.rect().contains(slice) && OpaquePictures::isOpaque(Back_Module::di1_back);
    if (!opaque) {
        g.drawImage(QPoint(0, 0), BUFF);
        return;
    }
    // Every pixel of a composed panel is opaque: a copy gives what blending
    // would.
    const QPainter::CompositionMode mode = g.compositionMode();
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.drawImage(QPoint(0, 0), BUFF);
    g.setCompositionMode(mode);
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
