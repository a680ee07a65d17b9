#pragma once

#include <QMainWindow>
#include <QRgb>
#include <QSize>

// The editor's main window, one for the whole run, reached through EditX().
// It places itself from the preferences when it opens, and every close goes
// through the quit sequence first.
class EditXWindow : public QMainWindow {
public:
    static constexpr const char* kTitle = "Vovaze AS-1 Editor";
    static constexpr QSize kCreationSize { 1048, 746 };
    static constexpr QSize kMinimumSize { 380, 64 };
    static constexpr QSize kMaximumSize { 3000, 1050 };
    static constexpr QRgb kBackground = 0x202124;

    // Whether the window has been created (asking EditX() would create it).
    static bool exists();

    // Deletes the window, so that the next EditX() creates a new one. For
    // the end of main(), for tests and for the start-up benchmark.
    static void discard();

    // The open sequence, run once when the window is created.
    void Event_Open();

    // The close request: the quit sequence's answer, true cancelling the
    // close. The quit sequence does not look at appQuitting.
    bool Event_CancelClose(bool appQuitting);

    // The close went ahead: keeps the rectangle and ends the application.
    void Event_Close();

    // The window's left, top, width and height into the preference values.
    void storeRectangle() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    EditXWindow();
    friend EditXWindow& EditX();
};

// The main window, created, opened and shown on first use.
EditXWindow& EditX();
