#pragma once

#include "platform/widgets/DrawnCanvas.h"
#include "widgets/ArtPalette.h"

#include <QRgb>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class LedCheckClass;
class OneShotTimer;
class PadPresetClass;
class ZubBut;

// The X-Y pad panel: a 170 x 170 pad on which a drag moves up to four sound
// parameters of the edit buffer at once, the horizontal position the slots
// A-X and B-X, the vertical one A-Y and B-Y, each scaled to its parameter's
// 0..Max. Below it sit the preset button, the four slot buttons and the
// "Timed reset" switch, which paces the sends to ten a second.
//
// Every value reaches the instrument through the parameter's control, as a
// knob turn would. The first slot of an axis decides when its pair is sent:
// the pair goes out only when that slot's value changes, so moving within
// one value step sends nothing.
//
// The panel draws on its host's background; each host owns one pad with its
// own presets.
class PadControl : public DrawnCanvas {
public:
    static constexpr int kWidth = 184;
    static constexpr int kHeight = 362;
    static constexpr int kPadSide = 170;
    static constexpr int kPadTop = 4;
    static constexpr int kTimerPeriodMs = 100;
    // A slot or preset menu answer above this is no choice.
    static constexpr std::int64_t kHighestChoice = 999;
    static constexpr QRgb kLabelColour = ArtPalette::kLightText;
    static constexpr QRgb kFrameColour = ArtPalette::kScreenFrame;
    static constexpr QRgb kSwitchCaptionColour = 0xFFFFFF;
    static constexpr QRgb kCrossColour = 0xEEBB51;

    enum Slot { kXA = 0, kXB = 1, kYA = 2, kYB = 3 };

    explicit PadControl(QWidget* parent = nullptr);
    ~PadControl() override;

    // The cross, 0..170 each; (0, 0) is the top-left corner.
    int Pad_X = 0;
    int Pad_Y = 0;
    // Set by the first press on the pad; drags before it do nothing.
    bool Pad_ON = false;
    std::int64_t Pad_ValueX = 0;
    std::int64_t Pad_ValueY = 0;
    std::int64_t m_Pad_ValueX = 0;
    std::int64_t m_Pad_ValueY = 0;
    // The last drag position, held to the pad.
    int XXX = 0;
    int YYY = 0;

    // Raised with the pad position where the mouse button was let go.
    std::function<void(int, int)> Event_Pad_Mouse_Up;

    PadPresetClass& PadPC() const { return *presets_; }
    DrawnCanvas& P_A_D() const { return *pad_; }
    ZubBut& Presets() const { return *presetButton_; }
    ZubBut& slotButton(Slot slot) const { return *slots_[slot]; }
    ZubBut& Pad_X_assign_A() const { return slotButton(kXA); }
    ZubBut& Pad_X_assign_B() const { return slotButton(kXB); }
    ZubBut& Pad_Y_assign_A() const { return slotButton(kYA); }
    ZubBut& Pad_Y_assign_B() const { return slotButton(kYB); }
    LedCheckClass& ResetB() const { return *resetB_; }
    OneShotTimer& TimePar() const { return *timePar_; }

    // For the hosts: the preset of a pad record, saved by an earlier run,
    // back in its place and selected; the current preset as a record.
    void LoadPad(const std::vector<std::uint8_t>& record);
    std::vector<std::uint8_t> SavePad() const;
    // A negative index or one past the list changes nothing.
    void Set_Preset(std::int64_t index);
    void SetMousePad(const std::string& name, std::int64_t xa, std::int64_t xb, std::int64_t ya, std::int64_t yb);

    void Set_PadX_A(std::int64_t row);
    void Set_PadX_B(std::int64_t row);
    void Set_PadY_A(std::int64_t row);
    void Set_PadY_B(std::int64_t row);
    void setSlot(Slot slot, std::int64_t row);

    // "NONE" for a row that drives nothing.
    QString Get_ParDescription(std::int64_t row) const;
    std::int64_t Get_GenPar_Inx(std::int64_t row) const;
    std::int64_t Get_PadPop() const;

    // Applies a pad position, 0..170 each.
    void Pad_Drag(int x, int y);
    void TimePar_Action();

    // The handlers of the children, as the platform calls them.
    void slotChanged(Slot slot);
    bool slotWheel(Slot slot, int dy);
    void Presets_Changed();
    bool Presets_MouseWheel(int dy);
    bool P_A_D_MouseDown();
    void P_A_D_MouseDrag(int x, int y);
    void P_A_D_MouseUp(int x, int y);
    void P_A_D_Paint(QPainter& g);

protected:
    void Event_Open() override;
    void Event_Paint(QPainter& g) override;

private:
    class Surface;

    // The value a slot's scale gives a position on its axis.
    static std::int64_t scaled(int position, std::int64_t byte);
    static void send(std::int64_t byte, std::int64_t value);

    std::unique_ptr<PadPresetClass> presets_;
    DrawnCanvas* pad_ = nullptr;
    ZubBut* presetButton_ = nullptr;
    ZubBut* slots_[4] {};
    LedCheckClass* resetB_ = nullptr;
    OneShotTimer* timePar_ = nullptr;
};
