#pragma once

#include "widgets/ArtPalette.h"

#include <QRect>
#include <QRgb>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;
class QSlider;
class QTableWidget;

// The developer's "Sequencer Note List": the 64 steps of the edit buffer as
// the raw values the instrument holds (note, tie bit, velocity, play bit,
// slew) and the sequence length. One step at a time is edited through the
// sequencer services of the program model, and each NRPN sent is logged.
// The list is what the edit buffer held when it was last filled; the window
// does not follow later changes.
class DebSeqWindow : public QWidget {
public:
    static constexpr int kWidth = 855;
    static constexpr int kHeight = 389;
    static constexpr int kMinimumSize = 64;
    static constexpr int kMaximumSize = 32000;
    static constexpr QRect kListBox { 116, 48, 822, 152 };
    static constexpr int kColumnWidth = 40;
    static constexpr int kRowHeight = 20;
    static constexpr int kStepCount = 64;
    static constexpr int kRowCount = 6;
    static constexpr QRect kNoteNoBox { 125, 18, 40, 18 };
    static constexpr QRect kNoteVelBox { 360, 18, 40, 18 };
    // The list ends this far from the window's right edge.
    static constexpr int kRightGap = 10;
    // The most log lines kept; the next one empties the log first.
    static constexpr int kLogLines = 101;
    static constexpr int kLowestSliderNote = 12;
    static constexpr int kHighestSliderNote = 108;

    static constexpr QRgb kNumberRowFill = ArtPalette::kLightText;
    static constexpr QRgb kNoteRowsFill = 0xE2ECEF;
    static constexpr QRgb kVelocityRowsFill = ArtPalette::kStepText;

    static bool exists();
    // Command code 5030: shows the window, made on first use and again after
    // it closed, then fills it.
    static void showNoteList();

    std::int64_t Cur_Step = 0;
    bool Nogo = false;
    std::int64_t nNoteVal = 0;
    std::int64_t nVelVal = 0;
    std::int64_t nLenVal = 0;

    QTableWidget& seqL() const { return *seqL_; }
    QLabel& StL(int index) const { return *stL_.at(static_cast<std::size_t>(index)); }
    QLabel& NStat() const { return *nStat_; }
    QLabel& NoteNo() const { return *noteNo_; }
    QSlider& NoteVal() const { return *noteVal_; }
    QPushButton& PushNHB() const { return *pushNHB_; }
    QLabel& NoteVel() const { return *noteVel_; }
    QSlider& NoteVelVal() const { return *noteVelVal_; }
    QPushButton& PushVHB() const { return *pushVHB_; }
    QPushButton& PushSLEW() const { return *pushSLEW_; }
    QLabel& SeqLNLAb() const { return *seqLNLAb_; }
    QScrollBar& SeqLN() const { return *seqLN_; }
    QListWidget& LT() const { return *lt_; }
    QPushButton& BevelButton1() const { return *clear_; }

    void Popolate();
    void Set_Note(std::int64_t s);
    void Set_Velocity(std::int64_t s);
    void Set_Slew(std::int64_t s);
    void Set_Current(std::int64_t s);
    void Set_Controls(std::int64_t s);
    void Set_Slen();
    // Refreshes the display of one program byte; the value is read from the
    // edit buffer, not from the argument.
    void SetParamS(std::int64_t parameter, std::int64_t value);
    static QString FlagNote(std::int64_t v);
    static QString FlagVel(std::int64_t v);
    static QString FlagSlew(std::int64_t v);
    void NRPN_LIST(
        const QString& kind, std::int64_t parameter, std::int64_t step, std::int64_t nrpn, std::int64_t value);
    void ResizeMe();

    void NoteVal_ValueChanged(int value);
    void NoteVelVal_ValueChanged(int value);
    void SeqLN_ValueChanged(int value);
    void PushNHB_Action();
    void PushVHB_Action();
    void PushSLEW_Action();
    void BevelButton1_Action();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    DebSeqWindow();
    friend DebSeqWindow& DebSeq();

    void buildList();
    // The row labels beside the list, wide enough and in a font small
    // enough for each to show its whole text.
    void fitRowLabels();
    void buildControls();
    QLabel* label(const QString& text, const QRect& box, Qt::Alignment alignment = Qt::AlignCenter);
    QPushButton* button(const QString& text, const QRect& box);
    QSlider* slider(const QRect& box, int minimum, int maximum);
    void setCell(int row, std::int64_t column, const QString& text);
    // Moves a slider or the scroll bar without its handler acting.
    template <typename Control> void setQuietly(Control& control, int value);

    QTableWidget* seqL_ = nullptr;
    std::array<QLabel*, 5> stL_ {};
    QLabel* nStat_ = nullptr;
    QLabel* noteNo_ = nullptr;
    QSlider* noteVal_ = nullptr;
    QPushButton* pushNHB_ = nullptr;
    QLabel* noteVel_ = nullptr;
    QSlider* noteVelVal_ = nullptr;
    QPushButton* pushVHB_ = nullptr;
    QPushButton* pushSLEW_ = nullptr;
    QLabel* seqLNLAb_ = nullptr;
    QScrollBar* seqLN_ = nullptr;
    QListWidget* lt_ = nullptr;
    QPushButton* clear_ = nullptr;
};

// The one note list window, made on first use and again after it closed.
DebSeqWindow& DebSeq();
