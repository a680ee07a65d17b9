#pragma once

#include "controls/KnobTurn.h"
#include "model/ControlKind.h"

#include <QImage>
#include <cstdint>
#include <optional>
#include <string>

class QPainter;

// The descriptor and drawn control of one global parameter of the
// instrument. It is not a widget: the global settings page hit-tests its box,
// hands it mouse and wheel input in its own coordinates and copies its face,
// ImageX, into the page's picture.
//
// Every value it shows comes in through setValue, from the store's display
// path; an edit by mouse or wheel leaves through
// Global_Module::SendGlobalChange, which shows the value again through the
// page and sends it. No undo record is made.
class VirMainCont {
public:
    // Kind of a SendGlobalChange: a plain value, or the value pop-up.
    static constexpr std::int64_t kChangeValue = 1;
    static constexpr std::int64_t kChangeFromMenu = 99;

    // The box is drawn this far above the top the definitions give.
    static constexpr std::int64_t kTopAbove = 16;
    // A value box opens its pop-up from this strip at its top.
    static constexpr std::int64_t kLabelStripHeight = 18;
    // A switch reacts to presses on its picture only.
    static constexpr std::int64_t kSwitchPictureWidth = 40;
    static constexpr int kLastKnobFrame = 60;

    // Knob drag modes (the preference's entry 1).
    static constexpr std::int64_t kCircularMotion = KnobTurn::kCircularMotion;
    static constexpr std::int64_t kVerticalMotion = KnobTurn::kVerticalMotion;
    static constexpr std::int64_t kVerticalAndHorizontalMotion = KnobTurn::kVerticalAndHorizontalMotion;

    // Stores the definition; a box narrower or lower than one pixel leaves the
    // control uninitialised. Draws nothing and sends nothing.
    void InitializeMe(std::int64_t index, std::int64_t group, const std::string& caption, std::int64_t left,
        std::int64_t top, std::int64_t width, std::int64_t height, std::int64_t min, std::int64_t max, ControlKind kind,
        std::int64_t format, std::int64_t nrpn);

    ControlKind controlKind() const { return static_cast<ControlKind>(CntType); }

    // Shows a value clamped to the range, with the text of the value as
    // passed; with send, passes it on to the store, which sends it.
    void setValue(std::int64_t value, bool send);

    // The knob's film-strip frame for a value, 0 for a knob of no range.
    std::int64_t GetValueK(std::int64_t value) const;
    // The value a pointer at (x, y) asks for around the centre (c, c) of a
    // knob, counted from Min; none on the centre itself.
    std::optional<std::int64_t> KnobImg_Turn(std::int64_t x, std::int64_t y, std::int64_t c) const;

    // Mouse and wheel input in the control's own coordinates. MouseDown
    // answers whether the control wants the drag and release that follow.
    bool MouseDown(std::int64_t x, std::int64_t y);
    void MouseDrag(std::int64_t x, std::int64_t y);
    void MouseUp(std::int64_t x, std::int64_t y);
    // Always false: the wheel is never taken from the page.
    bool MouseWheel(std::int64_t delta);

    // Draws the face into ImageX.
    void Paint();
    // Draws ImageX into g at the control's box.
    void GetImage(QPainter& g) const;

    std::int64_t KnobIndex = 0;
    std::int64_t Y_onMouseDown = 0;
    std::int64_t X_onMouseDown = 0;
    std::int64_t Range = 0;
    bool DragOn = false;
    bool DownOn = false;
    std::int64_t CntType = 0; // a ControlKind as its number
    std::string xCaption;
    std::string Caption;
    std::int64_t Param = 0;
    std::int64_t xValue = 0;
    std::int64_t xIndex = 0;
    std::int64_t chValue = 0;
    std::int64_t Min = 0;
    std::int64_t Max = 0;
    float mLeft = 0.0f;
    float mTop = 0.0f;
    float mWidth = 0.0f;
    float mHeight = 0.0f;
    std::int64_t bValue = 0;
    std::int64_t Left = 0;
    std::int64_t Top = 0;
    std::int64_t Width = 0;
    std::int64_t Height = 0;
    QImage ImageX;
    bool Visible = false;
    std::int64_t NRPN = 0;
    std::int64_t Group = 0;
    std::int64_t ParentTop = 0;
    std::int64_t ParentLeft = 0;

private:
    // Asks the store for chValue (clamped first), unless it is shown already.
    void Send_Change();
    void PaintCnt();
    void PaintCap();
    void paintKnob(QPainter& g) const;
    void paintValueBox(QPainter& g) const;
    void paintSwitch(QPainter& g) const;
};
