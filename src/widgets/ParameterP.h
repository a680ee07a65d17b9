#pragma once

#include "platform/widgets/DrawnCanvas.h"

#include <QImage>
#include <QString>
#include <functional>

// The drawn vertical slider of the on-screen keyboard's performance wheels.
// Kinds 30 (modulation wheel) and 31 (pitch wheel, which starts at 64) draw a
// slot picture with a cap whose height follows the value and turn vertical
// drags into values: the top of the travel (10 px from the top or above)
// gives Max, each further 1 / Range px down one less. The control takes the
// slot picture's size; the cap picture's height sets the travel.
//
// Kinds 1 to 4, 10 to 13 and 20 to 23 neither drag nor draw: the arrow keys
// step them by 1 and the wheel by the preferences' wheel step, ignoring a
// step that would leave Min..Max.
//
// ValueChanged follows every value the user makes and never SetValue; a
// value equal to the one last drawn (mValue) is not reported again. A slider
// without a usable Range (Min equal to Max, or a cap as tall as the slot)
// keeps its value and its cap where they are.
class ParameterP : public DrawnCanvas {
public:
    static constexpr int kModulationWheel = 30;
    static constexpr int kPitchWheel = 31;
    static constexpr int kPitchCentre = 64;
    static constexpr int kNotDrawn = -99;
    static constexpr int kDragTop = 10; // the pointer this far down still gives Max
    static constexpr int kCapLeft = 4;

    explicit ParameterP(QWidget* parent = nullptr);

    int Value = 0;
    int Min = 0;
    int Max = 0;
    int mValue = kNotDrawn;
    float Range = 0.0f; // value units per pixel of the cap's travel
    int CntType = 0;
    QImage BUFF;
    // Set by the layouts; nothing here depends on them.
    QString Caption;
    QString ValueLabel;
    int ValueLabWidth = 0;
    int ValueLabIndex = 0;
    int Param = 0;

    std::function<void()> ValueChanged;

    void SetMinMax(int min, int max);
    void PaintSlider() { }
    void Increment(int d);
    void PaintBUFF();
    void SetValue(int v);
    void PaintKnob() { }

    bool isWheel() const { return CntType == kModulationWheel || CntType == kPitchWheel; }
    bool isStepper() const;
    bool hasRange() const;

protected:
    void Event_Open() override;
    void Event_Paint(QPainter& g) override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY) override;
    bool Event_KeyDown(const QString& key) override;

private:
    // Where the cap was last drawn; kept while the value cannot place it.
    int capTop_ = 0;
};
