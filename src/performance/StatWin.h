#pragma once

#include "shell/OneShotTimer.h"
#include "widgets/ArtPalette.h"

#include <QRgb>
#include <QWidget>

class QLabel;

// A small floating strip with one line of status, such as the octave the
// computer keyboard plays in. It closes itself one second after its last
// text; the next status opens a new one, centred on the main screen again.
// Keys typed while it has the focus go on playing notes.
class StatWinWindow : public QWidget {
public:
    static constexpr int kWidth = 275;
    static constexpr int kHeight = 20;
    static constexpr QRgb kFill = ArtPalette::kToolWindowGround;
    static constexpr QRgb kTextColour = ArtPalette::kStatusText;
    static constexpr int kCloseAfterMs = 1000;
    static constexpr const char* kInitialText = "Label:";

    static bool exists();

    // Puts the text into the strip, starts its second anew and shows it.
    static void showStatus(const QString& text);

    QLabel& Stat() const { return *stat_; }
    OneShotTimer& Timer1() { return timer1_; }

    // The key as text; never handled, so it reaches the note player only.
    bool Event_KeyDown(const QString& key);

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    StatWinWindow();
    friend StatWinWindow& StatWin();

    void closeStrip();

    QLabel* stat_ = nullptr;
    OneShotTimer timer1_;
};

// The status strip, created (centred and shown, its timer running) on first
// use after the last one closed.
StatWinWindow& StatWin();
