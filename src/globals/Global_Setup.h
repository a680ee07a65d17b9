#pragma once

#include <QSize>
#include <QWidget>

class QLabel;
class QPlainTextEdit;

// The help window "Global Settings": how the instrument's global parameters
// are set from its front panel. One window at a time, made on first use and
// destroyed when closed, so what was typed into its text goes with it.
class Global_SetupWindow : public QWidget {
public:
    static constexpr const char* kTitle = "Global Settings";
    static constexpr QSize kSize { 644, 419 };
    static constexpr QSize kLeast { 64, 64 };
    static constexpr QSize kMost { 32000, 32000 };
    static constexpr int kTextTop = 26;

    // The help text, lines joined by line breaks.
    static QString helpText();

    // Whether a window exists now.
    static bool exists();

    QLabel* StaticText1 = nullptr;
    QPlainTextEdit* EditField1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Global_SetupWindow();
    friend Global_SetupWindow& Global_Setup();
};

// The help window, made (shown) when none exists.
Global_SetupWindow& Global_Setup();
