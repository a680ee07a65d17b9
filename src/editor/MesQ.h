#pragma once

#include <QDialog>
#include <QString>
#include <array>

class QLabel;
class QPushButton;

// The shared question with up to three answers: Cancel (0), OK (1) and NO
// (2). A dialog is made for one question and goes with it; the next question
// makes a new one, titled afresh.
//
// The buttons never move: a hidden button leaves its place empty. Return
// presses OK, the default button; Esc or closing the window answers Cancel,
// so every way out leaves a defined answer.
class MesQ : public QDialog {
public:
    static constexpr int kCancel = 0;
    static constexpr int kOk = 1;
    static constexpr int kNo = 2;
    static constexpr int kWidth = 327;
    static constexpr int kHeight = 88;
    static constexpr const char* kTitleSuffix = " Editor";

    explicit MesQ(QWidget* parent = nullptr);

    QLabel& Label() const { return *label_; }
    QPushButton& cmdOK(int index) const { return *buttons_.at(static_cast<std::size_t>(index)); }

    // Shows the question modally and returns the answer.
    int ask(const QString& text, const std::array<bool, 3>& shown, const std::array<QString, 3>& captions);

    // The answer so far: Cancel until a button is pressed.
    int answer() const { return answer_; }

private:
    void press(int index);

    QLabel* label_ = nullptr;
    std::array<QPushButton*, 3> buttons_ {};
    int answer_ = kCancel;
};
