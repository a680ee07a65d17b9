#pragma once

#include "phantom/PhantomListView.h"
#include "widgets/ArtPalette.h"

#include <QRgb>

// The bank list of the phantom panel, twice over: the collection's banks and
// the five factory banks. Rows read like the instrument's display; the
// selected bank is lit blue. A double click renames the selected bank in
// place, every keystroke at once. Neither list drags or takes drops.
class PhantomBankListClass : public PhantomListView {
public:
    static constexpr QRgb kSelectedBack = 0x0080C0;
    static constexpr QRgb kSelectedText = 0xFFFFEE;
    static constexpr QRgb kNumberText = ArtPalette::kPlaceText;
    static constexpr QRgb kNameText = 0xFFFFFF;
    static constexpr QRgb kBelowRows = 0x000000;
    static constexpr int kTextPixels = 12;

    explicit PhantomBankListClass(QWidget* parent = nullptr);

    // The row whose name cell was last made editable.
    int Lastrow = 0;

    // Makes the selected row's name editable; nothing without one.
    void DoubleClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    QColor emptyArea() const override { return QColor::fromRgb(kBelowRows); }
};
