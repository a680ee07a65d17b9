#pragma once

#include "app/PanelTimer.h"
#include "platform/widgets/DrawnCanvas.h"

#include <QImage>
#include <QRgb>
#include <QSize>
#include <cstdint>

class CreditClass;
class EditXWindow;
class QLabel;
class QPushButton;

// The splash and About panel: one panel inside the main window, above its
// pages, for the whole run.
//
// - Splash: shown once, 200 ms after the main window opens. It dims the
//   window, shows the splash picture centred with the version line drawn into
//   it, scrolls the credits, and closes itself after six ticks of its start
//   timer; until then the main window's menu commands do nothing.
// - About: the same picture with slower credits, a support line, a link that
//   opens the support page and an OK button; it stays until the user closes
//   it.
//
// Closing either hides the panel, parks it off-screen and has the
// instrument's edit buffer requested 100 ms later. Closing also stops the
// panel's three timers, so a splash closed early by a resize never closes a
// second time and an About panel opened after it stays up.
class IntroCon : public DrawnCanvas {
public:
    static constexpr QSize kDesignSize { 300, 300 };

    // Offsets from the picture's top-left corner.
    static constexpr int Credlab_Left = 280;
    static constexpr int Credlab_Top = 20;
    static constexpr int Version_Left = 50;
    static constexpr int Version_Top = 170; // the version line's baseline
    static constexpr int SoftSupCap_Left = 20;
    static constexpr int SoftSupCap_Top = 296;
    static constexpr int URLCAP_Left = 20;
    static constexpr int URLCAP_Top = 318;
    static constexpr int ZubButOK_Left = 310;
    static constexpr int ZubButOK_Top = 316;

    static constexpr QSize kLabelSize { 240, 21 };
    static constexpr QSize kButtonSize { 80, 22 };
    static constexpr int kSupportPixelSize = 12;
    static constexpr int kLinkPixelSize = 14;
    static constexpr int kVersionPixelSize = 12;
    static constexpr int kButtonPixelSize = 12;
    static constexpr QRgb kTextColour = 0xFFFFFF;
    static constexpr QRgb kLinkColour = 0x8CC6FF;
    static constexpr const char* kVersionPrefix = "Version. ";
    static constexpr const char* kSupportText = "For software support and updates visit:";
    // A placeholder on a reserved example domain until the project has its
    // own support page; shown as the link and opened as it is.
    static constexpr const char* kSupportAddress = "https://qvm5.example.org";

    // The veil over the main window: black, about half opaque.
    static constexpr int kVeilAlpha = 128;
    // The box behind the support line and the link.
    static constexpr int kAboutBoxAbove = 6;
    static constexpr int kAboutBoxHeight = 60;
    static constexpr int kAboutBoxCorner = 5;

    // Where the panel waits while it is not in use.
    static constexpr int kParkedLeft = -10000;
    static constexpr int kParkedTop = -1000;
    static constexpr int kParkedSize = 10;

    static constexpr int kStartMs = 400;
    static constexpr int kCloseMs = 150;
    static constexpr int kSplashCreditMs = 60;
    static constexpr int kAboutCreditMs = 150;
    static constexpr std::int64_t kStartTicks = 6;

    // The panel of `window`, hidden and parked, inside its content area.
    explicit IntroCon(EditXWindow& window);

    // Makes the window's panel and hands it to the window, which shows it
    // 200 ms after opening and closes it when it is resized.
    static IntroCon& hostIn(EditXWindow& window);

    // The composed splash picture, rebuilt on every show.
    QImage Pic;
    // The picture's top-left corner in the panel, set on every show.
    int Picleft = 0;
    int Pictop = 0;
    // Ticks of the start timer; never reset, so the splash closes itself only
    // on its first showing.
    std::int64_t g3 = 0;
    // Mouse downs counted on the panel's own surface.
    std::int64_t DblC = 0;

    // Show the splash or the About panel over a window content area of that
    // size. A show that fails closes the panel again, so the window's menu
    // commands never stay blocked, and passes the failure on.
    void ShowIntro(int width, int height);
    void ShowAbout(int width, int height);
    // Closes the splash or the About panel.
    void HideMe();
    // Builds Pic: the splash picture with its mask and the version line.
    void InitSplash();

    // Handlers.
    void TimerStart_Action();
    void TimerClose_Action();
    void TimerCredit_Action();
    void ZubButOK_Action();
    // Opens the support page and leaves the panel up; never keeps the mouse.
    bool URLCAP_MouseDown();

    QWidget& SplImg() const;
    QLabel& SoftSupCap() const { return *softSupCap_; }
    QLabel& URLCAP() const { return *urlCap_; }
    CreditClass& Credlab() const { return *credlab_; }
    QPushButton& ZubButOK() const { return *zubButOK_; }
    PanelTimer& TimerClose() { return timerClose_; }
    PanelTimer& TimerCredit() { return timerCredit_; }
    PanelTimer& TimerStart() { return timerStart_; }

protected:
    void Event_Paint(QPainter& painter) override;
    // Counts the press; on the About panel a press closes it when one was
    // counted before (on the splash), and the count starts again.
    bool Event_MouseDown(int x, int y) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class SplashImage;

    // Steps common to both shows: the picture, its place, the panel over the
    // whole content area and the credits box on the picture.
    void placeOver(int width, int height);
    void park();
    void stopTimers();

    EditXWindow& window_;
    // Made in this order, so that on the splash's last tick the credits
    // draw their frame before the start timer stops them.
    PanelTimer timerClose_;
    PanelTimer timerCredit_;
    PanelTimer timerStart_;
    SplashImage* splImg_ = nullptr;
    QLabel* softSupCap_ = nullptr;
    QLabel* urlCap_ = nullptr;
    CreditClass* credlab_ = nullptr;
    QPushButton* zubButOK_ = nullptr;
};
