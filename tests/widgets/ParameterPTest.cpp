/*
 * Checks ParameterP in three parts: the two wheel kinds as the on-screen keyboard uses them, what
 * happens without a usable range, and a stepper kind that answers keys and the mouse wheel. Wheel
 * sets geometry, kind and a 0..127 range and records every ValueChanged before open(). Drags map
 * the cap's travel onto the range, and each check compares renders with the slot and cap artwork
 * drawn by expectedWheel.
 */
#include "GridTestSupport.h"
#include "WidgetTestSupport.h"

#include "base/Pref_Module.h"
#include "widgets/ParameterP.h"
#include "widgets/PickerArtwork.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace WidgetTestSupport;
using namespace GridTestSupport;

namespace {

// A wheel as the on-screen keyboard lays it out: 0..127.
struct Wheel {
    Wheel(int kind, int laidOutWidth)
    {
        // The width is what the layout asks for; open() then sets the size to 18 x 90 whatever
        // width was given.
        slider.setGeometry(11, 13, laidOutWidth, 90);
        slider.CntType = kind;
        slider.Min = 0;
        slider.Max = 127;
        slider.ValueChanged = [this] { reports.push_back(slider.Value); };
        slider.open();
    }
    void dragTo(int y) { drag(slider, { 9, y }); }
    ParameterP slider;
    std::vector<int> reports;
};

// The slot with the cap at (4, top), as the wheel must show it.
QImage expectedWheel(int capTop)
{
    // The reference is the slot picture at the origin with the cap picture at x 4 and the given
    // top.
    QImage image(18, 90, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.drawImage(0, 0, PickerArtwork::picture(PickerArtwork::kWheelSlot));
    p.drawImage(4, capTop, PickerArtwork::picture(PickerArtwork::kWheelCap));
    return image;
}

} // namespace

TEST(ParameterP, OpeningTakesTheSlotSizeAndStartsModulationAtMinAndPitchAtTheCentre)
{
    Wheel modulation(ParameterP::kModulationWheel, 19);
    Wheel pitch(ParameterP::kPitchWheel, 18);
    EXPECT_EQ(modulation.slider.size(), QSize(18, 90));
    EXPECT_EQ(pitch.slider.size(), QSize(18, 90));
    // Range is the range over the cap's travel, 127 / 70, so one pixel of travel is worth about
    // 1.8 values.
    EXPECT_FLOAT_EQ(modulation.slider.Range, static_cast<float>(127.0 / 70.0));
    EXPECT_EQ(modulation.slider.Value, 0);
    // The pitch wheel starts at the centre, 64, both as Value and as the drawn mValue, without
    // reporting it.
    EXPECT_EQ(pitch.slider.Value, 64);
    EXPECT_EQ(pitch.slider.mValue, 64);
    EXPECT_TRUE(pitch.reports.empty());

    // The cap: (127 - 0) / Range = 70 and (127 - 64) / Range = 34.
    EXPECT_EQ(firstDifference(renderAlone(modulation.slider), expectedWheel(70)), "");
    EXPECT_EQ(firstDifference(renderAlone(pitch.slider), expectedWheel(34)), "");
}

TEST(ParameterP, DragsMapTheTravelOntoTheRange)
{
    Wheel wheel(ParameterP::kModulationWheel, 19);
    press(wheel.slider, { 9, 50 });
    const struct {
        int y;
        int value;
    } drags[] = { { 10, 127 }, { -40, 127 }, { 45, 64 }, { 46, 62 }, { 79, 2 }, { 80, 0 }, { 200, 0 }, { 11, 126 } };
    for (const auto& d : drags) {
        wheel.dragTo(d.y);
        EXPECT_EQ(wheel.slider.Value, d.value) << "y " << d.y;
    }
    release(wheel.slider, { 9, 11 });
    // A value equal to the one drawn is not reported again.
    EXPECT_EQ(wheel.reports, std::vector<int>({ 127, 64, 62, 2, 0, 126 }));
    // The last value, 126, puts the cap at (127 - 126) / Range, about 0.55, which the expected
    // picture draws at top 0.
    EXPECT_EQ(firstDifference(renderAlone(wheel.slider), expectedWheel(0)), "");
}

TEST(ParameterP, AClickSetsNothingAndSetValueReportsNothing)
{
    Wheel pitch(ParameterP::kPitchWheel, 18);
    press(pitch.slider, { 9, 30 });
    release(pitch.slider, { 9, 30 });
    // A press and release without a drag leaves the centre value and reports nothing.
    EXPECT_EQ(pitch.slider.Value, 64);
    EXPECT_TRUE(pitch.reports.empty());

    press(pitch.slider, { 9, 30 });
    pitch.dragTo(80);
    release(pitch.slider, { 9, 80 });
    // SetValue itself reports nothing but changes the value the next drag is compared with. That
    // is why dragging back to y 80 reports 0 a second time.
    pitch.slider.SetValue(64); // the owner's spring back
    EXPECT_EQ(pitch.reports, std::vector<int>({ 0 }));
    press(pitch.slider, { 9, 30 });
    pitch.dragTo(80);
    EXPECT_EQ(pitch.reports, std::vector<int>({ 0, 0 })) << "after SetValue the same place reports again";
}

TEST(ParameterP, ANegativeValueIsStoredButNotDrawn)
{
    Wheel wheel(ParameterP::kModulationWheel, 19);
    wheel.slider.SetValue(100);
    const QImage before = renderAlone(wheel.slider);
    wheel.slider.SetValue(-3);
    EXPECT_EQ(wheel.slider.Value, -3);
    // Value takes the negative number, while mValue, the value last drawn, keeps 100 and the
    // picture does not change.
    EXPECT_EQ(wheel.slider.mValue, 100);
    EXPECT_EQ(firstDifference(renderAlone(wheel.slider), before), "");
}

TEST(ParameterP, TheMouseWheelMovesNeitherWheel)
{
    for (int kind : { ParameterP::kModulationWheel, ParameterP::kPitchWheel }) {
        Wheel wheel(kind, 18);
        const int start = wheel.slider.Value;
        // The wheel returns false in both directions: neither wheel kind takes the event or moves.
        EXPECT_FALSE(GridTestSupport::wheel(wheel.slider, -120)) << "passed on";
        GridTestSupport::wheel(wheel.slider, 120);
        EXPECT_EQ(wheel.slider.Value, start);
        EXPECT_TRUE(wheel.reports.empty());
    }
}

TEST(ParameterP, WithoutAUsableRangeValueAndCapStay)
{
    // Min equal to Max: Range 0.
    Wheel flat(ParameterP::kModulationWheel, 18);
    flat.slider.SetMinMax(5, 5);
    // Min equal to Max gives Range 0, and drags then report nothing.
    EXPECT_EQ(flat.slider.Range, 0.0f);
    const QImage shown = renderAlone(flat.slider);
    press(flat.slider, { 9, 30 });
    flat.dragTo(60);
    EXPECT_TRUE(flat.reports.empty());
    flat.slider.SetValue(5);
    EXPECT_EQ(firstDifference(renderAlone(flat.slider), shown), "");

    // A control as tall as the cap: no travel at all.
    ParameterP tall;
    tall.CntType = ParameterP::kModulationWheel;
    tall.Max = 127;
    tall.setGeometry(0, 0, 18, 90);
    tall.open();
    // Resizing to the cap's height after open() leaves no travel, so hasRange is false even with a
    // 0..127 range.
    tall.resize(18, PickerArtwork::kWheelCapSize.height());
    tall.SetMinMax(0, 127);
    EXPECT_FALSE(tall.hasRange());
    int reports = 0;
    tall.ValueChanged = [&] { ++reports; };
    press(tall, { 9, 5 });
    drag(tall, { 9, 15 });
    EXPECT_EQ(tall.Value, 0);
    EXPECT_EQ(reports, 0);
    (void)renderAlone(tall);
}

TEST(ParameterP, StepperKindsTakeKeysAndTheWheelWithinTheirRange)
{
    ParameterP stepper;
    stepper.CntType = 2;
    stepper.setGeometry(0, 0, 40, 20);
    stepper.Min = 0;
    stepper.Max = 3;
    std::vector<int> reports;
    stepper.ValueChanged = [&] { reports.push_back(stepper.Value); };
    stepper.open();
    // The wheel step comes from Pref_Control[0], set here to 1.
    Pref_Module::Pref_Control[0] = 1;

    EXPECT_FALSE(key(stepper, Qt::Key_Down)) << "keys are never consumed";
    key(stepper, Qt::Key_Right);
    key(stepper, Qt::Key_Up);
    GridTestSupport::wheel(stepper, -120); // one step down the page: + the preference step
    GridTestSupport::wheel(stepper, -120);
    GridTestSupport::wheel(stepper, -120); // would leave the range: ignored
    // In these reports Down and Right each add one and Up takes one away. The wheel then adds the
    // preference step, and the third turn, which would reach 4, is dropped.
    EXPECT_EQ(reports, std::vector<int>({ 1, 2, 1, 2, 3 }));
    Pref_Module::Pref_Control[0] = -1;
    GridTestSupport::wheel(stepper, -120);
    // With the preference at -1 the same wheel turn goes down one, from 3 to 2.
    EXPECT_EQ(stepper.Value, 2);
    // Press and drag do nothing for these kinds.
    press(stepper, { 5, 5 });
    drag(stepper, { 5, 15 });
    EXPECT_EQ(stepper.Value, 2);
}
