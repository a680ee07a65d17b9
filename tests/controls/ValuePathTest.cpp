/*
 * Checks how a parameter control takes a value on two paths: setValue from the control side, and
 * SetParamChange from the model side. setValue clamps, draws and captions the value, and stores
 * and sends an NRPN only when asked. SetParamChange only redraws. Each expectation compares what
 * the control shows, using the fixture's control and face helpers, against what the model holds
 * (stored) and what went out (sentNrpns). Effect hooks are observed through WatchingSurface, which
 * sits in EditorSurfaceLink::slot for one loop pass. The undo tests expect one record per run of
 * edits, holding the value from before the run, and expect undo to both redraw and resend.
 */
#include "ControlTestFixture.h"

#include "controls/ParameterControlSurface.h"
#include "model/Declaration_Module.h"
#include "model/UndoClass.h"
#include "model/ValueTexts.h"

#include <functional>
#include <string>

namespace {

using ValuePath = ControlTest;

constexpr std::int64_t kFine = 2; // 0..254 knob, NRPN 6
// Bytes whose changes run hooks that recaption other controls; 44 and 54 drive the effect 1 table
// below, 45 the effect 2 test.
constexpr std::int64_t kEffect1Type = 44;
constexpr std::int64_t kEffect2Type = 45;
constexpr std::int64_t kEffect1Sync = 54;

// True when every pixel equals 0; an image with no pixels also returns true.
bool blank(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != 0) {
                return false;
            }
        }
    }
    return true;
}

// Sees every value the program hands to a control, before the control shows it.
class WatchingSurface : public ParameterControlSurface {
public:
    // Installs itself in the shared slot and keeps the pointer install returns, so the destructor
    // can put it back; copying is deleted so that restore happens once.
    WatchingSurface()
        : previous_(EditorSurfaceLink::slot.install(this))
    {
    }
    ~WatchingSurface() override { EditorSurfaceLink::slot.install(previous_); }
    WatchingSurface(const WatchingSurface&) = delete;
    WatchingSurface& operator=(const WatchingSurface&) = delete;

    // Called with the index before the base class shows the value, so a test can read another
    // control's state at that moment.
    std::function<void(std::int64_t index)> onShow;

    void showParameterValue(std::int64_t index, std::int64_t value) override
    {
        if (onShow) {
            onShow(index);
        }
        ParameterControlSurface::showParameterValue(index, value);
    }

private:
    EditorSurfaceLink* previous_;
};

} // namespace

TEST_F(ValuePath, SetValueShowsTheClampedValueAndSendsOnlyWhatItStores)
{
    ZubVirCont& fine = control(kFine);
    // With false the value is clamped, drawn and captioned but neither stored nor sent: 300
    // becomes 254, the top frame 60.
    fine.setValue(300, false);
    EXPECT_EQ(fine.xValue, 254);
    EXPECT_EQ(fine.KnobIndex, 60);
    EXPECT_EQ(fine.xCaption, Vozavor_DI1_Module::SndValDes(fine.Param, 254));
    EXPECT_TRUE(sentNrpns().empty());

    // With true the clamped 254, not the 300 asked for, is what reaches the model and the single
    // NRPN.
    fine.setValue(300, true);
    EXPECT_EQ(stored(kFine), 254);
    EXPECT_EQ(sentNrpns(), (std::vector<Nrpn> { { 6, 254 } }));

    // Cleared so the next check sees only the send caused by -4, which clamps up to 0 and frame 0.
    clearSent();
    fine.setValue(-4, true);
    EXPECT_EQ(fine.xValue, 0);
    EXPECT_EQ(fine.KnobIndex, 0);
    EXPECT_EQ(stored(kFine), 0);
    EXPECT_EQ(sentNrpns(), (std::vector<Nrpn> { { 6, 0 } }));
}

TEST_F(ValuePath, AValueStoredByTheProgramComesBackIntoItsControl)
{
    ZubVirCont& fine = control(kFine);
    const QImage before = face(fine);
    // A change entering through the model redraws the control (200 on 0..254 gives frame 47) but
    // is not echoed as an NRPN.
    Declaration_Module::EVL_EDIT.SetParamChange(kFine, 200);
    EXPECT_EQ(fine.xValue, 200);
    EXPECT_EQ(fine.KnobIndex, 47);
    EXPECT_NE(face(fine), before);
    EXPECT_TRUE(sentNrpns().empty());
}

TEST_F(ValuePath, EffectHooksRunBeforeTheNewValueIsStored)
{
    struct Case {
        std::int64_t byte;
        std::int64_t value;
        std::int64_t captioned; // a control the hook gives a caption
    };
    for (const Case c : { Case { kEffect1Type, 2, 50 }, Case { kEffect2Type, 3, 51 }, Case { kEffect1Sync, 1, 52 } }) {
        // Reset to 0 before the surface exists, so the reset's own show calls are not recorded.
        control(c.byte).setValue(0, false);
        WatchingSurface surface;
        std::vector<std::int64_t> seen;
        surface.onShow = [&](std::int64_t index) {
            // Records the editing control's value when its hook shows the captioned control; 0
            // there means the new value was not yet held.
            if (index == c.captioned) {
                seen.push_back(control(c.byte).xValue);
            }
        };
        control(c.byte).setValue(c.value, false);
        ASSERT_FALSE(seen.empty()) << c.byte;
        EXPECT_EQ(seen.front(), 0) << "byte " << c.byte << " was stored before its hook ran";
        EXPECT_EQ(control(c.byte).xValue, c.value);
    }
}

TEST_F(ValuePath, DataOnlyAndReservedControlsStoreButNeverPaint)
{
    ZubVirCont& step = control(130); // a sequencer step note, kind -1, 0..255
    ASSERT_EQ(step.controlKind(), ControlKind::DataOnly);
    // Clamped to 255 and captioned like any control, yet the blank image shows nothing was
    // painted.
    step.setValue(300, false);
    EXPECT_EQ(step.xValue, 255);
    EXPECT_EQ(step.xCaption, Vozavor_DI1_Module::SndValDes(step.Param, 255));
    EXPECT_TRUE(blank(step.ImageX));

    // Control 28 is hidden; setValue leaves its value at 0 and it has no image at all.
    ZubVirCont& reserved = control(28);
    EXPECT_FALSE(reserved.Visible);
    reserved.setValue(5, false);
    EXPECT_EQ(reserved.xValue, 0);
    EXPECT_TRUE(reserved.ImageX.isNull());
}

TEST_F(ValuePath, InitializeMeIgnoresAnEmptyBoxAndOtherwiseRaisesTheTopBy16)
{
    // A zero or negative width or height leaves the control hidden, with type, maximum, range and
    // top all 0 and no image.
    for (const auto& [width, height] : { std::pair { 0, 56 }, std::pair { 54, 0 }, std::pair { -3, -3 } }) {
        ZubVirCont c;
        c.InitializeMe(kFine, 2, "FINE", 102, 34, width, height, 0, 254, ControlKind::Knob, 21, 6);
        EXPECT_FALSE(c.Visible);
        EXPECT_EQ(c.CntType, 0);
        EXPECT_EQ(c.Max, 0);
        EXPECT_EQ(c.Range, 0);
        EXPECT_EQ(c.Top, 0);
        EXPECT_TRUE(c.ImageX.isNull());
    }

    ZubVirCont c;
    // A real box: top 34 is raised by 16 to 18, Range is max minus min, 254, and the image takes
    // the box size.
    c.InitializeMe(kFine, 2, "FINE", 102, 34, 54, 56, 0, 254, ControlKind::Knob, 21, 6);
    EXPECT_TRUE(c.Visible);
    EXPECT_EQ(c.Left, 102);
    EXPECT_EQ(c.Top, 18);
    EXPECT_FLOAT_EQ(c.mTop, 18.0f);
    EXPECT_EQ(c.Range, 254);
    EXPECT_EQ(c.ImageX.size(), QSize(54, 56));
}

TEST_F(ValuePath, KnobFramesFollowTheSinglePrecisionRule)
{
    struct Case {
        std::int64_t min;
        std::int64_t max;
        std::int64_t value;
        std::int64_t frame;
    };
    // The top of each range lands on frame 60 and the minimum on frame 0, the minimum being taken
    // off first, so 30..250 at 30 is frame 0; 0..3 at 1 gives 20, and 0..60 maps each value to its
    // own frame.
    const Case cases[] = {
        { 0, 254, 50, 11 }, { 0, 254, 127, 30 }, { 0, 254, 200, 47 }, { 0, 254, 253, 60 }, // 60.18, capped
        { 0, 254, 254, 60 }, { 0, 254, 0, 0 }, { 0, 3, 1, 20 }, { 0, 3, 2, 40 }, { 0, 255, 100, 23 },
        { 0, 127, 64, 30 }, { 0, 127, 127, 60 }, { 30, 250, 30, 0 }, { 30, 250, 250, 60 }, { 0, 60, 17, 17 },
        { 0, 60, 59, 59 }, { 5, 5, 5, 0 }, // no range: frame 0, nothing divided
    };
    for (const Case& c : cases) {
        ZubVirCont knob;
        knob.InitializeMe(kFine, 2, "K", 0, 16, 54, 56, c.min, c.max, ControlKind::Knob, 0, 6);
        knob.setValue(c.value, false);
        EXPECT_EQ(knob.KnobIndex, c.frame) << c.min << ".." << c.max << " at " << c.value;
        // GetValueK gives the same frame for a value without setting it.
        EXPECT_EQ(knob.GetValueK(c.value), c.frame);
    }
}

TEST_F(ValuePath, SendChangeRecordsTheUndoStepFirstAlsoWhenNothingFollows)
{
    ZubVirCont& fine = control(kFine);
    // At the maximum a wheel step up changes nothing, so MouseWheel returns false and nothing is
    // sent, yet the undo record with 254 and FINE is already written.
    fine.setValue(254, false);
    EXPECT_FALSE(fine.MouseWheel(1));
    EXPECT_TRUE(sentNrpns().empty());
    ASSERT_EQ(DI1_Module::UNDO_PAR.Records.size(), 1U);
    const UndoRecord& record = DI1_Module::UNDO_PAR.Records[0];
    EXPECT_EQ(record.ActionType, UndoClass::kParameter);
    EXPECT_EQ(record.Action, kFine);
    EXPECT_EQ(record.Value, 254);
    EXPECT_EQ(record.Description, "FINE");
    EXPECT_EQ(undoCaptions, (std::vector<std::string> { "Undo FINE" }));
}

TEST_F(ValuePath, AnEditSendsOnceAndARunOfEditsIsOneUndoStepHoldingTheValueBefore)
{
    ZubVirCont& fine = control(kFine);
    fine.setValue(100, false);
    // The first wheel step of a run records the undo step with 100 and sends 101; the second step
    // only sends.
    fine.MouseWheel(1);
    EXPECT_EQ(sentNrpns(), (std::vector<Nrpn> { { 6, 101 } }));
    EXPECT_EQ(stored(kFine), 101);
    EXPECT_EQ(fine.xValue, 101);
    EXPECT_EQ(fine.chValue, 101);
    fine.MouseWheel(1);
    EXPECT_EQ(sentNrpns(), (std::vector<Nrpn> { { 6, 101 }, { 6, 102 } }));
    ASSERT_EQ(DI1_Module::UNDO_PAR.Records.size(), 1U);
    // The single record still holds 100, the value from before the run.
    EXPECT_EQ(DI1_Module::UNDO_PAR.Records[0].Value, 100);

    // Undo puts the value from before the run back, on screen and on the
    // instrument.
    clearSent();
    DI1_Module::UNDO_PAR.Undo();
    EXPECT_EQ(fine.xValue, 100);
    EXPECT_EQ(stored(kFine), 100);
    EXPECT_EQ(sentNrpns(), (std::vector<Nrpn> { { 6, 100 } }));
}

namespace {

// One row of the effect 1 table: which of bytes 50 and 56 is visible, and the captions expected
// for a type and sync pair.
struct EffectState {
    std::int64_t type;
    std::int64_t sync;
    bool param1Shown; // byte 50, else byte 56 "SYNC TIME"
    const char* param1; // caption of the knob shown in that place
    const char* param2; // byte 52
};

// Row index is type * 2 + sync; only type 1 with sync 1 hides byte 50 and shows byte 56.
const EffectState kEffect1States[] = {
    { 0, 0, true, "PARAM 1", "PARAM 2" },
    { 0, 1, true, "PARAM 1", "PARAM 2" },
    { 1, 0, true, "DLY TIME", "FEEDBACK" },
    { 1, 1, false, "SYNC TIME", "FEEDBACK" },
    { 2, 0, true, "DRIVE", "TONE" },
    { 2, 1, true, "DRIVE", "TONE" },
    { 3, 0, true, "TUNE", "KEY FLW" },
    { 3, 1, true, "TUNE", "KEY FLW" },
};

// Checks that exactly one of bytes 50 and 56 is visible, that the visible one has param1 as its
// caption, and that byte 52 has param2; where labels each failure.
void expectEffect1(const EffectState& s, const char* how)
{
    const std::string where = std::string(how) + ": type " + std::to_string(s.type) + " sync " + std::to_string(s.sync);
    EXPECT_EQ(ControlTest::control(50).Visible, s.param1Shown) << where;
    EXPECT_EQ(ControlTest::control(56).Visible, !s.param1Shown) << where;
    EXPECT_EQ(ControlTest::control(s.param1Shown ? 50 : 56).Caption, s.param1) << where;
    EXPECT_EQ(ControlTest::control(52).Caption, s.param2) << where;
}

} // namespace

TEST_F(ValuePath, Effect1CaptionsFollowAnEditOfTypeOrSync)
{
    for (const EffectState& s : kEffect1States) {
        // From a neutral state: the sync by its lamp, the type by wheel steps.
        Declaration_Module::EVL_EDIT.SetParamChange(kEffect1Sync, 0);
        Declaration_Module::EVL_EDIT.SetParamChange(kEffect1Type, 0);
        if (s.sync == 1) {
            // A click on the sync control takes it from the neutral 0 to 1.
            control(kEffect1Sync).MouseDown(20, 5);
        }
        // Each wheel step raises the type by one from 0, so each intermediate type's hook runs
        // too.
        for (std::int64_t step = 0; step < s.type; ++step) {
            control(kEffect1Type).MouseWheel(1);
        }
        // These asserts confirm the edit reached the model before the captions are judged.
        ASSERT_EQ(stored(kEffect1Type), s.type);
        ASSERT_EQ(stored(kEffect1Sync), s.sync);
        expectEffect1(s, "edit");
    }
}

TEST_F(ValuePath, Effect1CaptionsFollowValuesFromTheInstrumentInEitherOrder)
{
    for (const EffectState& s : kEffect1States) {
        for (const bool typeFirst : { true, false }) {
            // Starts from the opposite sync and the next type, (type + 1) % 4, so both target
            // values arrive as changes; type 3 starts from 0.
            Declaration_Module::EVL_EDIT.SetParamChange(kEffect1Sync, 1 - s.sync);
            Declaration_Module::EVL_EDIT.SetParamChange(kEffect1Type, (s.type + 1) % 4);
            if (typeFirst) {
                Declaration_Module::EVL_EDIT.SetParamChange(kEffect1Type, s.type);
                Declaration_Module::EVL_EDIT.SetParamChange(kEffect1Sync, s.sync);
            } else {
                Declaration_Module::EVL_EDIT.SetParamChange(kEffect1Sync, s.sync);
                Declaration_Module::EVL_EDIT.SetParamChange(kEffect1Type, s.type);
            }
            expectEffect1(s, typeFirst ? "type, then sync" : "sync, then type");
        }
    }
    EXPECT_TRUE(sentNrpns().empty());
}

TEST_F(ValuePath, UndoingAnEffectTypeBringsItsCaptionsBack)
{
    Declaration_Module::EVL_EDIT.SetParamChange(kEffect1Sync, 1);
    Declaration_Module::EVL_EDIT.SetParamChange(kEffect1Type, 2);
    // Type 2 synced is row 5; one wheel step down gives type 1 synced, row 3, where SYNC TIME
    // replaces byte 50.
    expectEffect1(kEffect1States[5], "before");
    control(kEffect1Type).MouseWheel(-1); // to the delay, synced
    expectEffect1(kEffect1States[3], "edit");
    // Undo writes 2 back through the same path, so the hook restores DRIVE and TONE.
    DI1_Module::UNDO_PAR.Undo();
    EXPECT_EQ(stored(kEffect1Type), 2);
    expectEffect1(kEffect1States[5], "undo");
}

TEST_F(ValuePath, Effect2CaptionsByType)
{
    for (std::int64_t type = 0; type <= 4; ++type) {
        // First set a different value so the second setValue is a change: 1 when the target is 0,
        // else 0.
        control(kEffect2Type).setValue(type == 0 ? 1 : 0, false);
        control(kEffect2Type).setValue(type, false);
        // Only type 0 keeps the PARAM captions; types 1 to 4 all give RATE and DEPTH.
        EXPECT_EQ(control(51).Caption, type == 0 ? "PARAM 1" : "RATE") << type;
        EXPECT_EQ(control(53).Caption, type == 0 ? "PARAM 2" : "DEPTH") << type;
    }
}

TEST_F(ValuePath, SetCaptionRedrawsWithoutSending)
{
    ZubVirCont& param1 = control(51); // an effect knob: its caption is in its face
    param1.setValue(40, false);
    const QImage before = face(param1);
    // The new caption is drawn into the face, so the image changes while value, stored byte and
    // sends stay as they were.
    param1.SetCaption("RATE");
    EXPECT_EQ(param1.Caption, "RATE");
    EXPECT_EQ(param1.xValue, 40);
    EXPECT_EQ(stored(51), 40);
    EXPECT_NE(face(param1), before);
    EXPECT_TRUE(sentNrpns().empty());
}
