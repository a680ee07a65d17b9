#pragma once

#include <QSize>
#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

// The "Preferences" window: how the mouse wheel and knob drags change
// parameter values. It edits entries 0 and 1 of the editor-control
// preferences in place, so a choice takes effect at the next wheel movement
// or drag; the preferences file gets it only when the quit sequence writes
// that file. It keeps no state of its own.
//
// The window exists at most once and is reached through PrefWin(), which
// creates it; closing it (its OK button or its close box) destroys it, and
// the next PrefWin() makes a fresh one that shows the values of that moment.
class PrefWinWindow : public QWidget {
public:
    static constexpr const char* kTitle = "Preferences";
    static constexpr QSize kSize { 492, 311 };
    static constexpr const char* kTabCaption = "Editor Controls";
    static constexpr const char* kWheelCaption = "Mouse wheel value adjustment:";
    static constexpr const char* kKnobCaption = "Knob value adjustments";
    static constexpr std::array<const char*, 2> kWheelRows { "Scroll Down to Increase values",
        "Scroll Up to Increase values" };
    static constexpr std::array<const char*, 3> kKnobRows { "Circular motion", "Linear - vertical motion",
        "Linear -vertical/horizontal" };
    // Wheel step per row: down increases, up increases.
    static constexpr std::array<int, 2> kWheelSteps { 1, -1 };

    static constexpr int kWheelEntry = 0;
    static constexpr int kKnobEntry = 1;

    ~PrefWinWindow() override;

    // Whether a window exists now (asking PrefWin() would create one).
    static bool exists();
    // Deletes the window at once, as a close would; for tests.
    static void discard();
    // Creates the window when needed, shows it and brings it to the front:
    // the main window's "Preferences" command once the splash has closed.
    static void showWindow();

    QTabWidget& TabPanel1() const { return *tabPanel1_; }
    // The combo box of entry 0 (the wheel) or 1 (the knob drag).
    QComboBox& ECcom(int index) const;
    QPushButton& PushButton1() const { return *pushButton1_; }

    // Shows the current values; each time the window becomes active. Setting
    // the rows does not pass through the choice handler, so a value with no
    // row of its own (a wheel entry of 0, a drag mode of 7) stays as it is
    // until the user picks.
    void Event_Activate();
    // Stores the choice of combo box `index`; a combo box with no row
    // selected changes nothing.
    void ECcom_Change(int index);
    // OK: closes the window.
    void PushButton1_Action();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    PrefWinWindow();
    friend PrefWinWindow& PrefWin();

    // The captions and combo boxes lie on the tab's page, at window
    // coordinates the page's origin is known only once it is laid out.
    void placeOnPage();
    // A row longer than its box shows from its start, not its end.
    void showRowFromItsStart(int index);

    QTabWidget* tabPanel1_ = nullptr;
    QWidget* page_ = nullptr;
    std::array<QLabel*, 2> captions_ {};
    std::array<QComboBox*, 2> ecCom_ {};
    QPushButton* pushButton1_ = nullptr;
};

// The preferences window, created on first use after the last one closed.
PrefWinWindow& PrefWin();
