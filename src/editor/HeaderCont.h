#pragma once

#include <QRgb>
#include <QWidget>

// A header strip that the main window keeps above its top edge, where it is
// never seen. It has no controls and no state; it only paints its fill.
class HeaderCont : public QWidget {
public:
    static constexpr QRgb kFill = 0x800080;
    static constexpr int kDefaultSide = 300;

    explicit HeaderCont(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
