#include "controls/ZubVirCont.h"

#include "controls/KnobTurn.h"
#include "model/DescriptorValues.h"
#include "model/UndoClass.h"
#include "sysex/ModuleNew.h"

#include <algorithm>

namespace {

// An edit or a re-stored value goes to the parameter-change service as a
// value already chosen (the value menu's mode is the other one).
constexpr std::int64_t kDirectChange = 1;

// A slider: the travel is counted in 61 steps, the thumb is 31 high.
constexpr std::int64_t kSliderSteps = 61;
constexpr std::int64_t kSliderThumb = 31;
// A drag-only control starts on this frame.
constexpr std::int64_t kDragOnlyFrame = 2;

// Effect types whose knobs get their own captions.
constexpr std::int64_t kEffectOff = 0;
constexpr std::int64_t kEffect1Delay = 1;
constexpr std::int64_t kEffect1Distortion = 2;
constexpr std::int64_t kEffect1RingModulator = 3;
constexpr std::int64_t kSyncOn = 1;

// A caption set on a parameter of the table: the value is stored again
// without sending, which redraws the control with its new caption.
void setCaptionOf(ParameterDescriptor& descriptor, const std::string& text)
{
    descriptor.Caption = text;
    ModuleNew::SendParamChange(
        kDirectChange, descriptor.xIndex, descriptor.Param, descriptor.NRPN, descriptor.xValue, false);
}

void setCaptionOf(std::int64_t index, const std::string& text)
{
    setCaptionOf(Vozavor_DI1_Module::descriptorAt(index), text);
}

} // namespace

void ZubVirCont::makeFace()
{
    drawnFrom_.reset();
    stripGround_.reset();
    opaqueFace_ = false;
    if (controlKind() == ControlKind::DataOnly) {
        ImageX = QImage();
        return;
    }
    ImageX = QImage(static_cast<int>(Width), static_cast<int>(Height), QImage::Format_ARGB32_Premultiplied);
    ImageX.fill(Qt::transparent);
}

void ZubVirCont::prepareControl()
{
    makeFace();
    mLeft = static_cast<float>(Left);
    mTop = static_cast<float>(Top);
    mWidth = static_cast<float>(Width);
    mHeight = static_cast<float>(Height);
    switch (controlKind()) {
    case ControlKind::Knob:
        KnobIndex = 0;
        Range = Max - Min;
        break;
    case ControlKind::DragOnly:
        KnobIndex = kDragOnlyFrame;
        break;
    case ControlKind::Slider:
        THUMBSize = kSliderThumb;
        SliderZone = Height;
        Range = (Max - Min) / kSliderSteps;
        MoveSlider(Min);
        break;
    case ControlKind::ArpModeStrip:
    case ControlKind::ArpOctaveStrip:
    case ControlKind::GlideModeStrip:
    case ControlKind::LfoShapeStrip:
    case ControlKind::TimeSignatureGrid:
        DrawStripLED();
        break;
    default:
        break;
    }
}

void ZubVirCont::ScaleMe()
{
    Left = static_cast<std::int64_t>(mLeft);
    Top = static_cast<std::int64_t>(mTop);
    Width = static_cast<std::int64_t>(mWidth);
    Height = static_cast<std::int64_t>(mHeight);
    makeFace();
    // A strip only moves its lit LED when painted; its ground must be laid
    // again on the new picture, or the strip would show two LEDs on nothing.
    if (isLedStrip(controlKind())) {
        DrawStripLED();
    }
    Paint();
}

void ZubVirCont::showFrame()
{
    if (controlKind() == ControlKind::Knob) {
        KnobIndex = GetValueK(xValue);
    } else if (controlKind() == ControlKind::Slider) {
        MoveSlider(xValue);
    }
}

void ZubVirCont::ValueChanged(std::int64_t value, const std::string& text)
{
    const std::int64_t c = Vozavor_DI1_Module::clampToRange(*this, value);
    if (c == xValue) {
        return;
    }
    xValue = c;
    showFrame();
    xCaption = text;
    PaintCnt();
}

void ZubVirCont::ValueChanging(std::int64_t value, const std::string& text)
{
    xValue = Vozavor_DI1_Module::clampToRange(*this, value);
    showFrame();
    xCaption = text;
}

void ZubVirCont::MoveSlider(std::int64_t value)
{
    // A slider of fewer than 61 units has no units per pixel; it keeps its
    // thumb where it is.
    if (Range == 0) {
        return;
    }
    ThumbPosition = static_cast<std::int64_t>(static_cast<double>(Max - value) / static_cast<double>(Range) + 1.0);
}

std::int64_t ZubVirCont::GetValueK(std::int64_t value) const
{
    if (Range == 0) {
        return 0;
    }
    return KnobTurn::frameAt(KnobTurn::travelledAt(value, Min, Range), KnobTurn::kFilmFrameDegrees, kLastKnobFrame);
}

std::int64_t ZubVirCont::GetValueK1(std::int64_t value) const
{
    if (Range == 0) {
        return 0;
    }
    return KnobTurn::frameAt(KnobTurn::travelledAt(value, Min, Range), kShortStripFrameDegrees, kLastShortStripFrame);
}

std::int64_t ZubVirCont::GetValueV(std::int64_t y) const
{
    const double fromThumbCentre = static_cast<double>(y) - static_cast<double>(THUMBSize) / 2.0;
    return Max - static_cast<std::int64_t>(fromThumbCentre) * Range;
}

void ZubVirCont::runEffectHooks(std::int64_t value)
{
    switch (xIndex) {
    case kEffect1TypeByte:
        setFX_1(value, Vozavor_DI1_Module::descriptorAt(kEffect1SyncByte).xValue);
        break;
    case kEffect2TypeByte:
        setFX_2(value);
        break;
    case kEffect1SyncByte:
        setFX_1(Vozavor_DI1_Module::descriptorAt(kEffect1TypeByte).xValue, value);
        break;
    default:
        break;
    }
}

void ZubVirCont::setValue(std::int64_t value, bool send)
{
    // The display shows the clamped value with its own text, and a send
    // stores at most the range, so screen, image and instrument agree.
    const std::int64_t c = Vozavor_DI1_Module::clampToRange(*this, value);
    runEffectHooks(c);
    Vozavor_DI1_Module::holdValue(*this, c);
    showFrame();
    if (controlKind() != ControlKind::DataOnly) {
        Paint();
    }
    if (send) {
        ModuleNew::SendParamChange(kDirectChange, xIndex, Param, NRPN, c, true);
    }
}

void ZubVirCont::SetCaption(const std::string& text)
{
    setCaptionOf(*this, text);
}

void ZubVirCont::SetFX_1_Sync(std::int64_t type, std::int64_t sync)
{
    const bool syncTimeShown = type == kEffect1Delay && sync == kSyncOn;
    Vozavor_DI1_Module::descriptorAt(kEffect1Param1Byte).Visible = !syncTimeShown;
    Vozavor_DI1_Module::descriptorAt(kEffect1SyncTimeByte).Visible = syncTimeShown;
}

void ZubVirCont::setFX_1(std::int64_t type, std::int64_t sync)
{
    SetFX_1_Sync(type, sync);
    switch (type) {
    case kEffectOff:
        setCaptionOf(kEffect1Param1Byte, "PARAM 1");
        setCaptionOf(kEffect1Param2Byte, "PARAM 2");
        break;
    case kEffect1Delay: {
        if (Vozavor_DI1_Module::descriptorAt(kEffect1Param1Byte).Visible) {
            setCaptionOf(kEffect1Param1Byte, "DLY TIME");
        } else {
            ParameterDescriptor& syncTime = Vozavor_DI1_Module::descriptorAt(kEffect1SyncTimeByte);
            setCaptionOf(syncTime, syncTime.Caption);
        }
        setCaptionOf(kEffect1Param2Byte, "FEEDBACK");
        break;
    }
    case kEffect1Distortion:
        setCaptionOf(kEffect1Param1Byte, "DRIVE");
        setCaptionOf(kEffect1Param2Byte, "TONE");
        break;
    case kEffect1RingModulator:
        setCaptionOf(kEffect1Param1Byte, "TUNE");
        setCaptionOf(kEffect1Param2Byte, "KEY FLW");
        break;
    default:
        break;
    }
}

void ZubVirCont::setFX_2(std::int64_t type)
{
    if (type == kEffectOff) {
        setCaptionOf(kEffect2Param1Byte, "PARAM 1");
        setCaptionOf(kEffect2Param2Byte, "PARAM 2");
    } else {
        setCaptionOf(kEffect2Param1Byte, "RATE");
        setCaptionOf(kEffect2Param2Byte, "DEPTH");
    }
}

void ZubVirCont::set_UNDO()
{
    DI1_Module::UNDO_PAR.Add(UndoClass::kParameter, xIndex, xValue, Caption);
}

void ZubVirCont::Send_Change()
{
    // Recorded first, also when the edit ends on the value shown: the stack
    // merges a run of edits of one parameter into one step.
    set_UNDO();
    chValue = Vozavor_DI1_Module::clampToRange(*this, chValue);
    if (chValue == xValue) {
        return;
    }
    CallType = kCallSent;
    ModuleNew::SendParamChange(kDirectChange, xIndex, Param, NRPN, chValue, true);
    runEffectHooks(chValue);
}
