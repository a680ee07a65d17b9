#pragma once

#include "model/ControlKind.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

// Where the editor background puts its texts: each group's title in its
// top-left band, each parameter's caption beside its control, and the value
// names of the LED strips beside their LEDs. All positions are on the editor
// artwork.
//
// A control's face covers its whole box, so no caption may reach into any
// box; a caption goes under its box, centred, where there is room, else
// above it, else beside it, else the same again one pixel smaller.
class PanelTextLayout {
public:
    struct Text {
        QString text;
        QFont font;
        QPoint baselineLeft;
        QRect ink; // the pixels the text darkens, on the artwork
        int owner = 0; // group number of a title; program byte of a caption; strip kind of a value name
    };

    static constexpr int kTitlePixelSize = 11;
    static constexpr int kCaptionPixelSize = 10;
    static constexpr int kSmallCaptionPixelSize = 9;
    static constexpr int kValueNamePixelSize = 10;

    // Computes the layout of the whole editor artwork.
    static PanelTextLayout compute();

    const std::vector<Text>& titles() const { return titles_; }
    const std::vector<Text>& captions() const { return captions_; }
    const std::vector<Text>& valueNames() const { return valueNames_; }
    // The small accent mark before each title.
    const std::vector<QRect>& titleMarks() const { return titleMarks_; }
    // Program bytes whose caption found no free place (none in the editor's
    // layout; kept so that a later layout change shows up in the tests).
    const std::vector<int>& unplaced() const { return unplaced_; }

    // Whether a control draws its caption into its own face, so the artwork
    // must not repeat it.
    static bool controlDrawsItsCaption(ControlKind kind, int group, int height);

private:
    std::vector<Text> titles_;
    std::vector<Text> captions_;
    std::vector<Text> valueNames_;
    std::vector<QRect> titleMarks_;
    std::vector<int> unplaced_;
};
