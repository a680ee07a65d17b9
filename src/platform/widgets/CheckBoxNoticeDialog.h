#pragma once

#include "platform/Prompts.h"

#include <QDialog>
#include <QRect>
#include <QSize>

class QCheckBox;
class QLabel;
class QPushButton;

// The real notice with a check box: a fixed-size modal dialog with the text
// at the top, the check box at the bottom left and "OK" at the bottom right,
// the default button. Closing it any way answers the same as "OK".
class CheckBoxNoticeDialog : public QDialog {
public:
    static constexpr QSize kSize { 362, 115 };
    static constexpr QRect kText { 20, 14, 333, 67 };
    static constexpr QRect kCheckBox { 27, 81, 161, 20 };
    static constexpr QRect kOk { 262, 80, 80, 22 };

    explicit CheckBoxNoticeDialog(const CheckBoxNotice& notice, QWidget* parent = nullptr);

    // Whether the box was ticked at any moment since the dialog was made.
    bool everTicked() const { return everTicked_; }

    QLabel* StaticText1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* PushButton1 = nullptr;

private:
    bool everTicked_ = false;
};
