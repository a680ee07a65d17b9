#pragma once

#include "widgets/ArtPalette.h"

#include <QRgb>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

class QTableWidget;
class ZubBut;

// The content of the "Select Program" window: ten bank buttons over a list
// of the chosen bank's 99 programs, and OK. Choosing a row applies the slot
// to the target the window was opened for at once; the panel keeps its bank,
// rows and selection between showings, so reopening shows the last pick.
class ProgSelClass : public QWidget {
public:
    static constexpr int kModeQuickProgram = 1;
    static constexpr int kModePatchMakerSource = 2;
    static constexpr int kBankButtons = 10;
    static constexpr int kButtonStyle = 202;
    static constexpr int kListTop = 53;
    static constexpr int kListLeft = 6;
    static constexpr int kRowHeight = 18;
    static constexpr int kTextSize = 13;
    static constexpr QRgb kCellFill = ArtPalette::kCellGround;
    static constexpr QRgb kPlaceColour = ArtPalette::kPlaceText;
    static constexpr QRgb kNameColour = 0xFFFFFF;
    static constexpr QRgb kCategoryColour = ArtPalette::kCategoryText;
    static constexpr QRgb kSelectedText = 0x000000;
    static constexpr QRgb kPanelFill = ArtPalette::kMainGround;
    static constexpr const char* kOkTip = "Edit Program from the Bank";

    explicit ProgSelClass(QWidget* parent = nullptr);

    std::int64_t cur_bank = 0;
    std::int64_t cur_prog = 0;
    std::int64_t TypeX = 0;
    std::int64_t Item = 0;

    // Takes the mode and target of the next picks; the list stays as it is.
    void ShowMe(std::int64_t mode, std::int64_t slot);
    // Lists programs 0..98 of the bank, nothing selected.
    void DisplayBank(std::int64_t bank);
    // Applies (cur_bank, cur_prog) to the target of the mode.
    void Action();
    void ResizeMe();

    ZubBut& ButB(int bank) const { return *ButB_[static_cast<std::size_t>(bank)]; }
    QTableWidget& PrGrid() const { return *PrGrid_; }
    ZubBut& PushOK() const { return *PushOK_; }

    // Hides the window: OK and the double click end the picking so.
    std::function<void()> hideWindow;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PrGrid_Change();

    std::array<ZubBut*, kBankButtons> ButB_ {};
    QTableWidget* PrGrid_;
    ZubBut* PushOK_;
};
