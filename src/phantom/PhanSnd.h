#pragma once

#include <QMainWindow>

class OneShotTimer;
class Phantom_control;

// The "Phantom Banks" window: the phantom panel filling it and the phantom
// menu bar. It exists at most once; window code 508 builds it or brings it
// forward as it was. "Close" hides it; the title-bar close ends it, and the
// next opening builds a new one in the phantom view over the same collection
// and lists. Every key typed into it goes to the note player first and no
// further.
class PhanSndWindow : public QMainWindow {
public:
    static constexpr int kContentWidth = 465;
    static constexpr int kContentHeight = 558;
    static constexpr int kMinimumHeight = 64;
    static constexpr int kMaximumSize = 32000;
    static constexpr int kFillMs = 50;
    static constexpr const char* kTitle = "Phantom Banks";

    ~PhanSndWindow() override;

    static bool exists();
    // Window code 508.
    static void showPhantomBanks();
    // Refills the lists shown, while the window exists.
    static void refreshLists();
    static void hideWindow();

    Phantom_control& PCON() const { return *panel_; }
    OneShotTimer& Timer1() const { return *timer1_; }
    // The panel's area, below the menu bar.
    QWidget& content() const { return *content_; }

    // The panel takes the content's size.
    void ResizeMe();
    void Event_Activate();
    void PCON_Switch_Panels();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    PhanSndWindow();
    friend PhanSndWindow& PhanSnd();

    QWidget* content_ = nullptr;
    Phantom_control* panel_ = nullptr;
    OneShotTimer* timer1_ = nullptr;
};

// The one window, built (and shown) on first use.
PhanSndWindow& PhanSnd();
