/*
 * Builds the X-Y pad panel: a Surface child for the glass, a preset button, four slot buttons, a
 * reset switch and a 100 ms timer, each wired to PadControl methods through lambdas. Slot
 * assignments live in the owned PadPresetClass; setSlot writes a row there and shows its
 * description on the button, keeping the button's Tag equal to that row. A drag on the surface
 * goes through P_A_D_MouseDrag, either straight to Pad_Drag or, with the switch on, to the timer,
 * whose ticks apply the last held position. Pad_Drag scales each axis for each slot and sends the
 * values through the parameter controls.
 */
#include "performance/PadControl.h"

#include "base/Prefer_Module.h"
#include "controls/ParameterControls.h"
#include "controls/ZubVirCont.h"
#include "generators/engine/GeneratParClass.h"
#include "generators/engine/controls/GeneratorArtwork.h"
#include "model/Declarations.h"
#include "model/MissingObjectError.h"
#include "model/ParameterTable.h"
#include "performance/PadPresetClass.h"
#include "platform/core/OwnerEvent.h"
#include "platform/widgets/PixelFont.h"
#include "shell/OneShotTimer.h"
#include "widgets/LedCheckClass.h"
#include "widgets/ScreenCursor.h"
#include "widgets/ZubBut.h"

#include <QPainter>
#include <algorithm>
#include <array>

namespace {

// Rectangles are in panel coordinates and sit below the pad, which ends at y 174 (kPadTop 4 plus
// kPadSide 170).
constexpr QRect kPresetsBox { 10, 201, 164, 18 };
// Indexed by Slot, so the enumerator order kXA, kXB, kYA, kYB must match these rows and
// kSlotLabels.
constexpr std::array<QRect, 4> kSlotBoxes { {
    { 34, 234, 140, 18 }, // A-X
    { 34, 258, 140, 18 }, // B-X
    { 34, 288, 140, 18 }, // A-Y
    { 34, 312, 140, 18 }, // B-Y
} };
constexpr std::array<const char*, 4> kSlotLabels { "A-X:", "B-X:", "A-Y:", "B-Y:" };
constexpr QRect kResetBox { 34, 336, 78, LedCheckClass::kHeight };
constexpr int kLabelLeft = 4;
constexpr int kPresetsLabelRise = 6;
constexpr int kSlotLabelDrop = 12;
constexpr int kSwitchCaptionLeft = 26;
constexpr int kSwitchCaptionDrop = 10;
constexpr int kTextPixels = 11;
constexpr int kOuterFrame = 4;
constexpr int kInnerFrame = 2;
constexpr const char* kNone = "NONE";
constexpr const char* kSwitchCaption = "Timed reset";

} // namespace

// The pad itself: the display glass with the cross, and the mouse.
class PadControl::Surface : public DrawnCanvas {
public:
    explicit Surface(PadControl& owner)
        : DrawnCanvas(&owner)
        , owner_(owner)
    {
        setCoversWholeArea(true);
    }

protected:
    // Every surface event forwards to the panel, so all pad state lives in PadControl. The press
    // position is ignored, and only drags move the cross.
    void Event_Paint(QPainter& g) override { owner_.P_A_D_Paint(g); }
    bool Event_MouseDown(int, int) override { return owner_.P_A_D_MouseDown(); }
    void Event_MouseDrag(int x, int y) override { owner_.P_A_D_MouseDrag(x, y); }
    void Event_MouseUp(int x, int y) override { owner_.P_A_D_MouseUp(x, y); }

private:
    PadControl& owner_;
};

PadControl::PadControl(QWidget* parent)
    : DrawnCanvas(parent)
    , presets_(std::make_unique<PadPresetClass>())
{
    resize(kWidth, kHeight);

    pad_ = new Surface(*this);
    // Centred horizontally, (184 - 170) / 2 = 7 pixels from the left.
    pad_->setGeometry((kWidth - kPadSide) / 2, kPadTop, kPadSide, kPadSide);

    // Returns a set-up action for each button rather than running it now, and the button's OpenMe
    // applies the app-wide button style when the button opens.
    const auto buttonSetUp = [](ZubBut* button) {
        return [button] {
            button->SetMe(QString(), ZubBut::kRaiseChanged, static_cast<int>(Prefer_Module::ButStyle_app));
        };
    };
    presetButton_ = new ZubBut(this);
    presetButton_->setGeometry(kPresetsBox);
    presetButton_->OpenMe = buttonSetUp(presetButton_);
    presetButton_->Changed = [this] { Presets_Changed(); };
    presetButton_->MouseWheel = [this](int, int, int, int dy) { return Presets_MouseWheel(dy); };

    // Slot values serve as indexes into kSlotBoxes and slots_, and each lambda captures its own
    // slot by value.
    for (const Slot slot : { kXA, kXB, kYA, kYB }) {
        ZubBut* button = new ZubBut(this);
        button->setGeometry(kSlotBoxes[slot]);
        button->OpenMe = buttonSetUp(button);
        button->Changed = [this, slot] { slotChanged(slot); };
        button->MouseWheel = [this, slot](int, int, int, int dy) { return slotWheel(slot, dy); };
        slots_[slot] = button;
    }

    resetB_ = new LedCheckClass(this);
    resetB_->setGeometry(kResetBox);

    // Restarted by its own tick: once started it repeats for the life of
    // the pad.
    timePar_ = new OneShotTimer(
        "pad timed reset", kTimerPeriodMs, [this] { TimePar_Action(); }, this);
}

// Defined here, where PadPresetClass is complete, so the unique_ptr can destroy it.
PadControl::~PadControl() = default;

void PadControl::Event_Open()
{
    // Recentred against the panel's actual width, which the host may have set after construction.
    pad_->setGeometry((width() - kPadSide) / 2, kPadTop, kPadSide, kPadSide);
    // Each open starts on the first factory preset, and a host's later LoadPad can replace it.
    Set_Preset(0);
    // Without the macOS back end the sends are paced from the start.
    if (!Declarations::MACX)
        resetB_->Value = true;
}

void PadControl::LoadPad(const std::vector<std::uint8_t>& record)
{
    // For a short record Pad_Restore returns kMenuDismissed (-1), which Set_Preset ignores, so the
    // current preset stays.
    Set_Preset(presets_->Pad_Restore(record));
}

std::vector<std::uint8_t> PadControl::SavePad() const
{
    return presets_->Pad_Collect();
}

void PadControl::Set_Preset(std::int64_t index)
{
    // Size() is the highest index: with ten presets it is 9, so index 10 is ignored.
    if (index < 0 || index > presets_->Size())
        return;
    // The button's Tag tracks the selected index, and Presets_MouseWheel steps from it.
    presetButton_->Tag = index;
    presets_->set_CurPad(index);
    // Each slot goes through setSlot, which writes the preset's own rows back to it and refreshes
    // every slot caption.
    SetMousePad(presets_->get_Pad_Name(), presets_->get_Pad_XA(), presets_->get_Pad_XB(), presets_->get_Pad_YA(),
        presets_->get_Pad_YB());
}

void PadControl::SetMousePad(
    const std::string& name, std::int64_t xa, std::int64_t xb, std::int64_t ya, std::int64_t yb)
{
    // Latin-1 turns each byte of the name into one character.
    presetButton_->SetCaption(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    Set_PadX_A(xa);
    Set_PadX_B(xb);
    Set_PadY_A(ya);
    Set_PadY_B(yb);
}

void PadControl::Set_PadX_A(std::int64_t row)
{
    setSlot(kXA, row);
}

void PadControl::Set_PadX_B(std::int64_t row)
{
    setSlot(kXB, row);
}

void PadControl::Set_PadY_A(std::int64_t row)
{
    setSlot(kYA, row);
}

void PadControl::Set_PadY_B(std::int64_t row)
{
    setSlot(kYB, row);
}

void PadControl::setSlot(Slot slot, std::int64_t row)
{
    // Writes into whichever preset is current, factory ones included.
    switch (slot) {
    case kXA:
        presets_->set_Pad_XA(row);
        break;
    case kXB:
        presets_->set_Pad_XB(row);
        break;
    case kYA:
        presets_->set_Pad_YA(row);
        break;
    case kYB:
        presets_->set_Pad_YB(row);
        break;
    }
    // Tag holds the row, and slotWheel steps from it.
    slots_[slot]->Tag = row;
    slots_[slot]->SetCaption(Get_ParDescription(row));
}

QString PadControl::Get_ParDescription(std::int64_t row) const
{
    const GeneratParClass& list = presets_->GPC();
    // Rows 0..GenPar_Count are valid, because GenPar_Count is the highest index. Negative rows
    // such as kNoParameter show as NONE.
    if (row < 0 || row > list.GenPar_Count)
        return QString::fromLatin1(kNone);
    return QString::fromStdString(list.GenPar_Desc[static_cast<std::size_t>(row)]);
}

std::int64_t PadControl::Get_GenPar_Inx(std::int64_t row) const
{
    return presets_->byteOfRow(row);
}

std::int64_t PadControl::Get_PadPop() const
{
    // The menu opens at the mouse's screen position, not at the button.
    const QPoint at = screenCursorPosition();
    return presets_->GPC().Pad_Pop(at.x(), at.y());
}

void PadControl::slotChanged(Slot slot)
{
    const std::int64_t row = Get_PadPop();
    // An answer above kHighestChoice leaves the slot on its current row.
    if (row > kHighestChoice)
        return;
    setSlot(slot, row);
}

bool PadControl::slotWheel(Slot slot, int dy)
{
    // A purely sideways scroll is no step.
    if (dy == 0)
        return false;
    // Each wheel event is one step, whatever the size of dy.
    const std::int64_t step = dy < 0 ? -1 : 1;
    // Clamped to kNoParameter..GenUsablePar_Count, so stepping down from row 0 reaches -1 (NONE)
    // and stays there.
    setSlot(slot,
        std::clamp<std::int64_t>(
            slots_[slot]->Tag + step, PadPresetClass::kNoParameter, presets_->GPC().GenUsablePar_Count));
    return true;
}

void PadControl::Presets_Changed()
{
    const QPoint at = screenCursorPosition();
    // A dismissed menu yields kMenuDismissed, -1, and Set_Preset ignores it.
    Set_Preset(presets_->Select_Preset(at.x(), at.y()));
}

bool PadControl::Presets_MouseWheel(int dy)
{
    if (dy == 0)
        return false;
    const std::int64_t step = dy < 0 ? -1 : 1;
    // The clamp allows -1, so wheeling down from preset 0 asks for -1, which Set_Preset rejects,
    // and the preset stays on 0.
    Set_Preset(std::clamp<std::int64_t>(presetButton_->Tag + step, -1, presets_->Size()));
    return true;
}

bool PadControl::P_A_D_MouseDown()
{
    Pad_ON = true;
    return true;
}

void PadControl::P_A_D_MouseDrag(int x, int y)
{
    if (!Pad_ON)
        return;
    // Held to 0..170, so a drag past the surface pins the cross to its edge.
    XXX = std::clamp(x, 0, kPadSide);
    YYY = std::clamp(y, 0, kPadSide);
    // With the timed reset on, a drag only stores the position and makes sure the timer runs, so
    // sends happen at most once per 100 ms tick.
    if (resetB_->Value) {
        if (!timePar_->isActive())
            timePar_->start();
        return;
    }
    Pad_Drag(XXX, YYY);
}

void PadControl::P_A_D_MouseUp(int x, int y)
{
    // Passes the unclamped release position to Event_Pad_Mouse_Up through OwnerEvent.
    OwnerEvent::raise(Event_Pad_Mouse_Up, x, y);
}

void PadControl::TimePar_Action()
{
    // The timer restarts before the send, so ticks continue even when the position has not
    // changed.
    timePar_->start();
    Pad_Drag(XXX, YYY);
}

// Example: with Max 127 the factor is 127 / 170, about 0.747, and position 85 gives 63.5,
// truncated to 63. A negative byte gives factor -1, so the value is minus the position, and send
// drops it.
std::int64_t PadControl::scaled(int position, std::int64_t byte)
{
    // The factor and the product are rounded to single precision, so an edge
    // can give one less than Max.
    const float factor = byte >= 0
        ? static_cast<float>(
            static_cast<double>(Vozavor_DI1_Module::ParV.at(static_cast<std::size_t>(byte))->Max) / kPadSide)
        : -1.0F;
    const auto product = static_cast<float>(static_cast<double>(position) * static_cast<double>(factor));
    return static_cast<std::int64_t>(product);
}

void PadControl::send(std::int64_t byte, std::int64_t value)
{
    // A negative byte means the slot is unassigned, so nothing is sent.
    if (byte < 0)
        return;
    ZubVirCont* control = ParameterControls::controlAt(byte);
    // A byte with no control is raised as an error rather than skipped.
    if (!control)
        throw MissingObjectError("the X-Y pad's parameter control " + std::to_string(byte));
    control->setValue(value, true);
}

void PadControl::Pad_Drag(int x, int y)
{
    Pad_X = x;
    Pad_Y = y;
    const std::int64_t byteXA = presets_->Par_Pad_XA();
    const std::int64_t byteXB = presets_->Par_Pad_XB();
    const std::int64_t byteYA = presets_->Par_Pad_YA();
    const std::int64_t byteYB = presets_->Par_Pad_YB();
    const std::int64_t valueXA = scaled(x, byteXA);
    const std::int64_t valueXB = scaled(x, byteXB);
    // Y is flipped, so the bottom of the pad (y 170) gives 0 and the top (y 0) gives the slot's
    // full scale.
    const std::int64_t valueYA = scaled(kPadSide - y, byteYA);
    const std::int64_t valueYB = scaled(kPadSide - y, byteYB);
    Pad_ValueX = valueXA;
    Pad_ValueY = valueYA;

    const bool horizontal = valueXA != m_Pad_ValueX;
    if (horizontal) {
        send(byteXA, valueXA);
        send(byteXB, valueXB);
    }
    const bool vertical = valueYA != m_Pad_ValueY;
    if (vertical) {
        send(byteYA, valueYA);
        send(byteYB, valueYB);
    }
    // Stored after the checks, so the next drag compares against these values whether or not they
    // were sent.
    m_Pad_ValueX = valueXA;
    m_Pad_ValueY = valueYA;
    // The surface repaints only when a value changed, so the drawn cross can lag a drag that stays
    // within one value step.
    if (horizontal || vertical)
        pad_->reDraw();
}

void PadControl::P_A_D_Paint(QPainter& g)
{
    // Draws the top-left 170 x 170 of the morph picture and then the cross lines over it.
    g.drawImage(QPoint(0, 0), GeneratorArtwork::picture(GeneratorArtwork::kMorphPic), QRect(0, 0, kPadSide, kPadSide));
    g.setPen(QColor(kCrossColour));
    g.drawLine(Pad_X, 0, Pad_X, kPadSide);
    g.drawLine(0, Pad_Y, kPadSide, Pad_Y);
}

void PadControl::Event_Paint(QPainter& g)
{
    g.setFont(PixelFont::system(kTextPixels));
    g.setPen(QColor(kLabelColour));
    g.drawText(kLabelLeft, presetButton_->y() - kPresetsLabelRise, QStringLiteral("Presets:"));
    for (const Slot slot : { kXA, kXB, kYA, kYB })
        g.drawText(kLabelLeft, slots_[slot]->y() + kSlotLabelDrop, QString::fromLatin1(kSlotLabels[slot]));

    g.setPen(QColor(kFrameColour));
    g.setBrush(Qt::NoBrush);
    const QRect pad = pad_->geometry();
    // The width less one makes the outline's right and bottom edges fall 4 pixels past the pad's
    // last pixel, matching the left and top. The inner frame does the same at 2 pixels.
    g.drawRect(pad.left() - kOuterFrame, pad.top() - kOuterFrame, kPadSide + 2 * kOuterFrame - 1,
        kPadSide + 2 * kOuterFrame - 1);
    g.drawRect(pad.left() - kInnerFrame, pad.top() - kInnerFrame, kPadSide + 2 * kInnerFrame - 1,
        kPadSide + 2 * kInnerFrame - 1);

    g.setPen(QColor(kSwitchCaptionColour));
    g.drawText(
        resetB_->x() + kSwitchCaptionLeft, resetB_->y() + kSwitchCaptionDrop, QString::fromLatin1(kSwitchCaption));
}
