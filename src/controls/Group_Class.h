#pragma once

#include "platform/widgets/DrawnCanvas.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <memory>
#include <vector>

class ZoneKeyClass_V;
class ZubVirCont;

// A parameter group panel ("OSCILLATOR 1", "ARPEGGIATOR" ...): one canvas
// per group number that owns no widgets of its own. Its members are the
// parameter controls of its group; it composes their faces over its slice of
// the editor artwork in one off-screen buffer, BUFF, hands each press to the
// control under the pointer in that control's own coordinates, keeps the
// drags and the release for that control, and gives the wheel to the control
// under the last mouse move.
//
// Values flow one way: the program tells the panel to show one value
// (Par_SetValue) or all of them (ParamS_SetValueS); the panel never reads a
// control's value back into the program.
//
// Group 18, the sequencer group, has no members: the whole panel is the
// sequencer's play switch. Group 99 is the sequence length on the sequencer
// page; it has no artwork slice and shows what lies behind it around its
// control.
//
// The containers (top frame, voice page, sequencer page) create one panel per
// group number, hidden, and open it with their window; opening sizes it from
// the group table and fixes its members.
class Group_Class : public DrawnCanvas {
public:
    static constexpr std::int64_t kMiscellaneousGroup = 15;
    static constexpr std::int64_t kClockGroup = 17;
    static constexpr std::int64_t kSequencerGroup = 18;
    static constexpr std::int64_t kArpeggiatorGroup = 19;
    static constexpr std::int64_t kAftertouchGroup = 8;
    static constexpr std::int64_t kSequencerStepGroup = 22;
    static constexpr std::int64_t kSequenceLengthGroup = 99;
    // Only the sound and sequencer bytes can be members.
    static constexpr std::int64_t kLastMemberIndex = 511;
    // A press in the top-left corner (x < 40 and y < 25) reaches no control,
    // except on the sequence-length panel, which lies wholly inside it.
    static constexpr int kCornerZoneWidth = 40;
    static constexpr int kCornerZoneHeight = 25;
    // The play lamp of the sequencer group.
    static constexpr QPoint kPlayLampAt { 30, 30 };
    // The aftertouch group's spare picture.
    static constexpr int kSparePictureWidth = 180;
    static constexpr int kSparePictureHeight = 100;

    explicit Group_Class(std::int64_t groupType, QWidget* parent = nullptr);
    ~Group_Class() override;

    // Parameter indices of the members, ascending; one element 0 until the
    // panel opens.
    std::vector<std::int64_t> CntNo { 0 };
    // The parameter index of the control that took the last press.
    std::int64_t CurControl = 0;
    // Member count - 1; -1 for a group without members.
    std::int64_t ParEnd = 0;
    std::int64_t GroupType = 0;
    // No holder shows a key zone on a group panel; it stays empty.
    std::unique_ptr<ZoneKeyClass_V> Zones;
    // The position last given to setPosition, and the size set on opening.
    std::int64_t mLeft = 0;
    std::int64_t mTop = 0;
    std::int64_t mWidth = 0;
    std::int64_t mHeight = 0;
    // The shown state as the owner set it (QWidget::isVisible() also depends
    // on the window). The buffer is recomposed on painting only while true.
    bool IsVisible = false;
    // Made for the aftertouch group only; nothing draws into it.
    QImage Plph;
    // The off-screen buffer, made on opening at the panel's size (1 x 1 for a
    // group of size 0) and never re-made. It starts clear.
    QImage BUFF;
    // The last mouse move over the panel, in panel coordinates.
    std::int64_t msX = 0;
    std::int64_t msY = 0;

    // One control shows a value (with send: stores and sends it too); its
    // face is copied into the buffer and only its box is repainted. The index
    // need not be a member.
    void Par_SetValue(std::int64_t index, std::int64_t value, bool send);
    // The same for the sequence length.
    void Par_SetValue_SeqLen(std::int64_t index, std::int64_t value, bool send);
    // Every member shows its byte of the edit buffer, without sending; the
    // whole panel is repainted.
    void ParamS_SetValueS();
    void setPosition(std::int64_t left, std::int64_t top);
    // Shows the panel with the edit buffer's current values.
    void ShowMe();
    void HideMe();

    // The play switch: draws the lamp of the current sequencer state into the
    // buffer (n has no effect), and with refresh repaints the panel.
    void seq_draw_onoff(std::int64_t n, bool refresh);
    // Toggles the sequencer (any running state stops it) and sends the new
    // state to the instrument.
    void seq_Set_ONoff();

    // The rectangle of the editor artwork laid under the controls; empty for
    // the sequence length and the groups of size 0.
    QRect backgroundSlice() const;

    // Canvas events, public so that hosts and tests can drive them.
    void Event_Open() override;
    void Event_Paint(QPainter& g) override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY) override;
    void Event_MouseMove(int x, int y) override;

private:
    // The member under (x, y), or -1.
    std::int64_t FindControl(std::int64_t x, std::int64_t y) const;
    void InitializeMe();
    void setSize();
    // The corner zone's menu: nothing.
    void PopParMenu(int x, int y);
    void PaintMe();
    void copyFace(const ZubVirCont& control);

    // BUFF as the panel last composed it: the artwork slice with every shown
    // member's face over it. Painting copies it and composes only what
    // changed since: the faces drawn afresh, or everything when a member
    // was shown, hidden or moved, when faces overlap, or when something else
    // drew into the buffer.
    struct ComposedFace {
        std::int64_t index = 0;
        bool visible = false;
        QRect box;
        qint64 face = 0;
    };
    void compose();
    void composeWhole();
    bool composedMembersStill() const;
    // Re-lays one member's box: slice, then face.
    void composeFace(QPainter& bgh, const ZubVirCont& control);
    static ComposedFace placed(const ZubVirCont& control);
    void forgetComposition();

    bool composed_ = false;
    bool facesOverlap_ = false;
    qint64 composedBuffer_ = 0;
    qint64 composedArtwork_ = 0;
    std::vector<ComposedFace> composedFaces_;
};
