#pragma once

#include "platform/widgets/DrawnCanvas.h"
#include "widgets/ArtPalette.h"

#include <array>
#include <cstdint>

class QLabel;
class ZubBut;
class Zub_ProgListCont;

// The bank page's category browser: 26 category and 10 bank buttons choose
// what its one program list shows, the slots of banks 0..9 of one category
// or of one bank; a status line names the choice and counts the rows. The
// rows are found at the press only: later changes to the bank store show in
// the rows' contents but not in which rows are listed.
class CatBankCont : public DrawnCanvas {
public:
    static constexpr int kCategories = 26;
    static constexpr int kBanks = 10;
    static constexpr int kListTop = 28;
    static constexpr int kListMargin = 6;
    static constexpr QRgb kBackground = ArtPalette::kMainGround;
    static constexpr QRgb kText = 0xE1E1E1;

    explicit CatBankCont(QWidget* parent = nullptr);

    ZubBut* ButC(int c) const;
    ZubBut* ButB(int b) const;
    QLabel* Stat() const { return stat_; }
    Zub_ProgListCont* PrGD() const { return list_; }

    // The press of category button c, then of bank button b.
    void ButC_Changed(int c);
    void ButB_Changed(int b);

protected:
    void Event_Open() override;
    void Event_Paint(QPainter& g) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Slot of row `row`; false for a row outside the listed slots.
    bool slotOf(int row, std::int64_t& bank, std::int64_t& program) const;
    void showCount(const QString& what, const ZubBut& button);

    QLabel* stat_ = nullptr;
    Zub_ProgListCont* list_ = nullptr;
    std::array<ZubBut*, kCategories> categoryButtons_ {};
    std::array<ZubBut*, kBanks> bankButtons_ {};
};
