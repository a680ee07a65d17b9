#pragma once

#include "platform/widgets/DrawnCanvas.h"

#include <QImage>
#include <QRgb>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// The editor's own push button: a caption on a face chosen by a style code,
// a pressed look while the mouse is held on it, an optional "on" state (its
// own colours on the flat face; on the picture faces pressed in and lit in
// its fill colour), and optionally a pop-up menu in place of the click.
//
// A click either raises Changed (command code 9999) or hands the command code
// to the main window's command router. A button with menu items pops its
// menu on the press instead and reports the chosen item through PopMenu.
//
// Owners configure the button in its OpenMe with SetMe (and AddMenuItem).
// Colours are 0xRRGGBB.
class ZubBut : public DrawnCanvas {
public:
    static constexpr std::int64_t kRaiseChanged = 9999;
    // Face styles.
    static constexpr int kStyleFlat = 0;
    static constexpr int kStylePictureFrame = 9;
    static constexpr int kStyleSilver = 201;
    static constexpr int kStyleSilver18 = 202;
    static constexpr int kStyleApplication = 203;

    explicit ZubBut(QWidget* parent = nullptr);

    std::int64_t CommandFlag = 0;
    QImage BackG; // the face of style 9
    QRgb UpFrame = 0x000000;
    QRgb DnFrame = 0x000000;
    QRgb BackColor = 0x000000;
    QRgb BackColorDn = 0x000000;
    QRgb BackColorOn = 0x000000;
    QRgb ForeColor = 0x000000;
    QRgb ForeColorOn = 0x000000;
    int Style = 0;
    int FontSize = 0; // caption size in pixels, also the baseline's distance below topOffset
    int leftOffset = 0;
    int topOffset = 0;
    int Justific = 0; // 0: caption at the left edge; otherwise centred
    bool Value = false;
    QString Caption;
    bool Down = false;
    // Element 0 of each is a placeholder; the items are 1..MenuItemsCount.
    std::vector<QString> Menu_Item { QString() };
    int MenuItemsCount = 0;
    std::vector<bool> Menu_Check { false };
    std::int64_t Tag = 0;
    // The button's index in its control array (-1 outside an array); passed
    // to the command router.
    std::int64_t Index = -1;

    // Events to the owner.
    std::function<void()> OpenMe;
    std::function<void()> Changed;
    std::function<void(int)> PopMenu; // the chosen item's 0-based position, separators counted
    std::function<void()> MenuStatus;
    std::function<bool()> Pop_Right; // true: the owner has dealt with the contextual click
    // The wheel over the button (x, y, dx, dy as the canvas counts them);
    // true when the owner used it.
    std::function<bool(int, int, int, int)> MouseWheel;

    void SetCaption(const QString& text);
    void PaintMe(QPainter& g);
    void SetValue(bool on, QRgb onFill, QRgb onCaption);
    void setBounds(int left, int top, int width, int height);
    void SetMe(const QString& caption, std::int64_t command, int style);
    void Clicked();
    void AddMenuItem(const QString& text, bool checked, bool unused = false);
    void SetJustific(int justification, int fontSize, int left, int top);
    void PopUp_Menu(int x, int y);

protected:
    void Event_Open() override;
    void Event_Paint(QPainter& g) override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    bool Event_MouseWheel(int x, int y, int dx, int dy) override;

private:
    void paintFlat(QPainter& g, int w, int h, int captionX);
    void paintPicture(QPainter& g, int w, int h, int captionX);
    void paintPictureFrame(QPainter& g, int w, int h);
};
