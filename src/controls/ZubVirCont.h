#pragma once

#include "controls/KnobTurn.h"
#include "model/ParameterDescriptor.h"

#include <QImage>
#include <cstdint>
#include <optional>
#include <string>

class QPainter;

// The parameter control: the definition of one program byte (the descriptor
// it derives from) together with the drawn control that shows the byte and
// edits it. It is not a widget. The canvas that holds it hit-tests it, hands
// it mouse and wheel input in its own coordinates and copies its finished
// face, ImageX, into its own buffer.
//
// Values flow one way: the program pushes every shown value in through
// setValue; an edit records its undo step and leaves through the
// parameter-change service, which stores the value in the edit buffer and
// comes back into setValue. The control never shows an edited value before
// the program has stored it.
//
// The methods live in three files by concern: the value and send path here,
// mouse and wheel editing in ZubVirCont_Editing.cpp, and the faces in
// ZubVirCont_Painting.cpp.
class ZubVirCont : public ParameterDescriptor {
public:
    // Interactions recorded in CallType; nothing depends on them.
    static constexpr std::int64_t kCallSent = 1;
    static constexpr std::int64_t kCallEntered = 2;
    static constexpr std::int64_t kCallLeft = 3;
    static constexpr std::int64_t kCallValueMenu = 99;

    // The knob film strip: 61 frames, KnobTurn::kFilmFrameDegrees apart; the
    // strip for the global settings has 55 frames 5.3 degrees apart.
    static constexpr int kLastKnobFrame = 60;
    static constexpr int kLastShortStripFrame = 54;
    static constexpr double kShortStripFrameDegrees = 5.3;

    // Program bytes the control treats specially.
    static constexpr std::int64_t kLowPassCutoffByte = 19;
    static constexpr std::int64_t kHighPassCutoffByte = 23;
    static constexpr std::int64_t kEffect1TypeByte = 44;
    static constexpr std::int64_t kEffect2TypeByte = 45;
    static constexpr std::int64_t kEffect1Param1Byte = 50;
    static constexpr std::int64_t kEffect2Param1Byte = 51;
    static constexpr std::int64_t kEffect1Param2Byte = 52;
    static constexpr std::int64_t kEffect2Param2Byte = 53;
    static constexpr std::int64_t kEffect1SyncByte = 54;
    static constexpr std::int64_t kEffect1SyncTimeByte = 56;
    // The two effect groups, whose knobs carry their changing captions.
    static constexpr std::int64_t kEffect1Group = 6;
    static constexpr std::int64_t kEffect2Group = 13;

    ZubVirCont() = default;

    std::int64_t KnobIndex = 0; // a knob's film frame that shows the value
    std::int64_t Y_onMouseDown = 0;
    std::int64_t X_onMouseDown = 0;
    std::int64_t ThumbPosition = 0; // of a slider
    // A knob: Max - Min. A slider: value units per slider pixel.
    std::int64_t Range = 0;
    std::int64_t SliderZone = 0; // of a slider
    std::int64_t THUMBSize = 0; // of a slider
    bool DragOn = false; // a press armed a drag
    bool DownOn = false; // a value box was pressed in its top 18 pixels
    std::int64_t xCC = 0;
    std::int64_t CallType = 0;
    std::int64_t FlaG = 0;
    // The pending value of an edit; afterwards the last value this control
    // sent.
    std::int64_t chValue = 0;
    // The box as defined, from which ScaleMe restores it.
    float mLeft = 0;
    float mTop = 0;
    float mWidth = 0;
    float mHeight = 0;
    // Knobs: the value at the press, base of linear drags. LED strips: the
    // value whose LED is drawn lit.
    std::int64_t bValue = 0;
    // The face, Width x Height, 32-bit; null until the control is defined,
    // and for a data-only control, which never draws.
    QImage ImageX;
    // Where the holding canvas stands on the editor artwork; 0 in the
    // parameter table.
    std::int64_t ParentTop = 0;
    std::int64_t ParentLeft = 0;

    // --- value and send path ---

    // Restores the box from the defined one, with a new face.
    void ScaleMe();
    // Shows a new value (limited to the range) with the given text; nothing
    // happens for the value shown already.
    void ValueChanged(std::int64_t value, const std::string& text);
    // Stores the value, frame and text without drawing.
    void ValueChanging(std::int64_t value, const std::string& text);
    void MoveSlider(std::int64_t value);
    // Knob frame 0..60 for a value.
    std::int64_t GetValueK(std::int64_t value) const;
    // The same for the short strip of 55 frames.
    std::int64_t GetValueK1(std::int64_t value) const;
    // Slider value for a pointer height.
    std::int64_t GetValueV(std::int64_t y) const;
    // Shows a value, limited to the range, with its text; with send the value
    // is also stored in the edit buffer and sent.
    void setValue(std::int64_t value, bool send);
    // A new caption; the value is stored again, without sending, so that the
    // face is drawn afresh.
    void SetCaption(const std::string& text);
    // The effect groups' knob captions and the choice between the delay time
    // and the sync time knob.
    void setFX_1(std::int64_t type, std::int64_t sync);
    void setFX_2(std::int64_t type);
    void SetFX_1_Sync(std::int64_t type, std::int64_t sync);
    // Records the value shown now on the parameter undo stack.
    void set_UNDO();
    // Stores and sends chValue: undo step, clamp, parameter change.
    void Send_Change();

    // --- mouse and wheel editing (coordinates inside the box) ---

    // Whether the press is taken: only then do its drags and release follow.
    bool MouseDown(std::int64_t x, std::int64_t y);
    void MouseDrag(std::int64_t x, std::int64_t y);
    void MouseUp(std::int64_t x, std::int64_t y);
    // One step per event, whatever its size; positive = scrolled down. Never
    // takes the event.
    bool MouseWheel(std::int64_t delta);
    void MouseEnter();
    void MouseExit();
    // The value above Min for a pointer position around the knob's centre
    // (centre, centre); none on the centre itself, which has no angle.
    std::optional<std::int64_t> KnobImg_Turn(std::int64_t x, std::int64_t y, std::int64_t centre) const;
    void SwitchStripLedGesture(std::int64_t y, std::int64_t rows);
    void SwitchStripLedGesture_10(std::int64_t x, std::int64_t y);

    // --- faces ---

    // The face and then the caption, when the control is visible.
    void Paint();
    void PaintCnt();
    void PaintCap();
    // Copies the face to (Left, Top) of the holder's buffer, when visible.
    void GetImage(QPainter& g) const;
    // Whether GetImage covers every pixel of the box (the face is laid on an
    // opaque ground), so that what lies under it need not be drawn first.
    bool coversBox() const;
    // Draws the control at (x, y), shown afresh, visible or not.
    void GetImageLT(QPainter& g, std::int64_t x, std::int64_t y);
    void PaintSplit();
    // Lays the LED strip's ground (its captions and unlit LEDs) from the
    // editor artwork as it is now.
    void DrawStripLED();
    void Make_ArpM();
    void Make_ArpO();
    void Make_GlideM();
    void Make_LFOSh();
    void Make_TmSig();

protected:
    void prepareControl() override;

private:
    // What a face was last drawn from. A face is drawn again only when one
    // of them changed, or when something else drew into ImageX since.
    struct FaceSource {
        std::int64_t kind = 0;
        std::int64_t index = 0;
        std::int64_t group = 0;
        std::int64_t lampStyle = 0;
        std::int64_t value = 0;
        std::int64_t frame = 0;
        std::int64_t left = 0;
        std::int64_t top = 0;
        std::int64_t width = 0;
        std::int64_t height = 0;
        std::int64_t parentLeft = 0;
        std::int64_t parentTop = 0;
        float boxWidth = 0;
        std::string valueText;
        std::string caption;
        qint64 ground = 0;
        qint64 film = 0;
        qint64 face = 0;
    };
    bool faceIsCurrent() const;
    void rememberFace();
    // A new, clear face (none for a data-only control).
    void makeFace();
    void paintFace(QPainter& g);
    void paintCaption(QPainter& g) const;
    const QImage& knobGround() const;

    std::optional<FaceSource> drawnFrom_;
    // The face was laid on an opaque ground since it was made.
    bool opaqueFace_ = false;
    // LED strips: the editor artwork their ground was laid from, by its
    // cache key; none while this face has no ground yet.
    std::optional<qint64> stripGround_;

    // The LED strips: put out the LED of bValue, light that of xValue, on a
    // ground laid anew first when the artwork is not the one it came from.
    void moveStripLed();
    void paintPlaceBackground(QPainter& g) const;
    // A knob's ground and film frame, copied into the face before its texts
    // are drawn over them.
    void layKnobBase();
    void paintKnob(QPainter& g) const;
    void paintValueBox(QPainter& g) const;
    void paintSmallValueBox(QPainter& g) const;
    void paintLamp(QPainter& g) const;
    void paintToggleLamp(QPainter& g) const;
    void paintTwoZone(QPainter& g) const;
    void paintThreeWay(QPainter& g) const;
    void paintSingleLed(QPainter& g) const;
    void runEffectHooks(std::int64_t value);
    void showFrame();
};
