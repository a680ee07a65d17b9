#pragma once

#include "platform/widgets/DrawnCanvas.h"

#include <QImage>
#include <array>
#include <cstdint>

// An envelope graph of the voice page: attack, decay, sustain and release
// drawn as a line through five points over a small screen, with three
// handles to drag. A drag edits like a knob: the parameter's control records
// the value before the edit on the undo stack, then the parameter change
// stores and sends the new value. The graph never redraws from the drag
// itself; the program hands every stored value back through SetValue, so a
// knob edit, a received change, an undo and a drag all redraw it alike.
class EnvClass : public DrawnCanvas {
public:
    static constexpr int kPointCount = 5;
    static constexpr int kGraphLeft = 10;
    static constexpr int kGraphTop = 10;
    static constexpr int kGraphWidth = 200;
    static constexpr int kGraphHeight = 58;
    // The canvas the voice page gives a graph.
    static constexpr int kCanvasWidth = 218;
    static constexpr int kCanvasHeight = 80;
    // The fixed length of the sustain stage, in parameter units.
    static constexpr std::int64_t kSustainStageLength = 80;
    // A press hits a handle closer than this to its centre on both axes.
    static constexpr int kHitReach = 6;
    static constexpr int kHandleSize = 4;
    static constexpr int kValueTextSize = 9;
    // The value text's baseline is never above this.
    static constexpr int kValueTextTop = 15;
    static constexpr int kValueTextGap = 5;
    static constexpr QRgb kFillColour = 0x6B6B6B;
    static constexpr QRgb kLineColour = 0xB9B9B9;
    static constexpr QRgb kValueTextColour = 0xCDCDCD;

    explicit EnvClass(QWidget* parent = nullptr);

    // Graph picture placement inside the canvas; NumberOfLines segments
    // between fixed start and end make NumberOfLines + 2 points.
    int Eleft = kGraphLeft;
    int ETop = kGraphTop;
    int EWidth = kGraphWidth;
    int EHeight = kGraphHeight;
    int NumberOfLines = 3;
    std::int64_t MaxX = 127;
    std::int64_t MinY = 0;
    std::int64_t MaxY = 127;
    // Pixels per parameter unit, kept in single precision.
    float Scale = 0.0F;

    // The bound parameters (program bytes) and their NRPN numbers: attack,
    // decay, sustain, release.
    std::int64_t Par1 = 0, Par2 = 0, Par3 = 0, Par4 = 0;
    std::int64_t NRPN1 = 0, NRPN2 = 0, NRPN3 = 0, NRPN4 = 0;

    // Per point.
    std::array<std::int64_t, kPointCount> ValueX {};
    std::array<std::int64_t, kPointCount> ValueY {};
    std::array<int, kPointCount> XX {};
    std::array<int, kPointCount> YY {};
    std::array<bool, kPointCount> Box {};
    std::array<bool, kPointCount> SkipY {};

    // Drag state.
    bool DragOn = false;
    bool Down = false;
    int DownIndex = 0;
    int CurrentX = 0;
    int CurrentY = 0;
    std::int64_t DValX = 0;
    std::int64_t DvalY = 0;
    int xxx = 0;
    int yyy = 0;

    // The background and the off-screen picture the paint event copies.
    QImage SLFbk;
    QImage SLF;

    void Initialize(int left, int top, int width, int height);
    void InitializePar(std::int64_t p1, std::int64_t p2, std::int64_t p3, std::int64_t p4);
    void InitializeNR(std::int64_t n1, std::int64_t n2, std::int64_t n3, std::int64_t n4);
    // Horizontal value of a point (not limited: a longer segment runs past
    // the picture); point 0 is fixed. No repaint.
    void SetValueX(int point, std::int64_t value);
    // Vertical value of a point; outside MinY..MaxY nothing changes. The end
    // of the sustain stage follows point 2's level. No repaint.
    void SetValueY(int point, std::int64_t value);
    // One stored value from the program: 0 attack, 1 decay, 2 sustain,
    // 3 release; repaints in every case.
    void SetValue(std::int64_t stage, std::int64_t value);
    // Undo record and parameter change for the value a handle was dragged to.
    void ValueChangedX(int point, std::int64_t value);
    void ValueChangedY(int point, std::int64_t value);
    // Draws the whole graph into SLF.
    void PaintMeP();
    void ParEnvel(QPainter& g) const;
    void setBounds(int left, int top, int width, int height);
    void Resized();

    // Canvas events, public so that hosts and tests can drive them.
    void Event_Open() override;
    void Event_Paint(QPainter& g) override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void recomputeX();
    void recomputeY();
    void sendChange(std::int64_t parameter, std::int64_t nrpn, std::int64_t value);
};
