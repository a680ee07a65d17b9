#pragma once

#include "platform/FileWriteResult.h"
#include "widgets/ArtPalette.h"

#include <QRgb>
#include <QWidget>
#include <cstdint>
#include <vector>

class PadControl;

// The floating "X-Y Pad" window: one X-Y pad that moves parameters of the
// edit buffer from anywhere in the editor. It keeps its pad's current preset
// across runs in the pad file, read when it opens and written at quit.
// Closing only hides it; letters typed into it play notes.
class MousePadWindow : public QWidget {
public:
    static constexpr QRgb kFill = ArtPalette::kToolWindowGround;
    static constexpr int kWidth = 211;
    static constexpr int kHeight = 374;
    static constexpr int kPadLeft = 13;
    static constexpr int kPadTop = 14;
    static constexpr int kPadWidth = 184;
    static constexpr int kPadHeight = 360;
    static constexpr const char* kPadFileName = "soundPad.prfn";

    static bool exists();
    // Creates and centres the window the first time, later only shows it.
    static void showPad();

    PadControl& PadC() const { return *padC_; }
    // The pad record last read from or written to the pad file.
    std::vector<std::uint8_t> GF_PADSET;

    // True when the pad file holds a whole record (missing reads as empty).
    bool File_Load_Pad();
    // The pad's current preset as the pad file, atomically.
    FileWriteResult File_Save_Pad();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    MousePadWindow();
    friend MousePadWindow& MousePad();

    void Event_Open();

    PadControl* padC_ = nullptr;
};

// The one X-Y pad window, created and opened on first use.
MousePadWindow& MousePad();
