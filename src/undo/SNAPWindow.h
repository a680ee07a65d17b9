#pragma once

#include "model/Hook.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <vector>

class OneShotTimer;
class QLabel;
class QPushButton;
class QTableWidget;

// The "Snapshots" window: one row per snapshot of the store (number, name,
// category and a send picture). From here a snapshot is sent to the
// instrument or opened in the editor, renamed in place or through the rename
// dialog, recategorised, copied to and pasted from the library clipboard, and
// the whole list saved, loaded and cleared. It fills its list when it is
// first made and from then on gets a row for every snapshot added; closing
// only hides it, so the list stays in step with the store until the quit.
//
// A snapshot is named by the number in its row's "No." cell less one. One
// that does not hold a whole program image is never sent, opened, renamed,
// recategorised, copied or saved, and an index at or past the store's count
// is no snapshot at all.
class SNAPWindow : public QWidget {
public:
    static constexpr int kWidth = 387;
    static constexpr int kHeight = 389;
    static constexpr int kMinimumHeight = 312;
    static constexpr int kMaximumHeight = 32000;
    static constexpr QRect kListBox { 8, 27, 371, 355 };
    static constexpr QRect kFileBox { 8, 3, 60, 18 };
    static constexpr QRect kStatBox { 80, 1, 172, 20 };
    static constexpr QRect kEditBox { 256, 3, 56, 20 };
    static constexpr QRect kSendBox { 322, 3, 56, 20 };
    // The list ends this far above the window's bottom edge.
    static constexpr int kListBottomGap = 14;
    static constexpr int kRowHeight = 20;
    static constexpr int kNumberColumnWidth = 38;
    static constexpr int kProgramColumnWidth = 160;
    static constexpr int kSendColumnWidth = 55;
    static constexpr int kStatusMs = 1000;

    enum Column { kNumberColumn = 0, kProgramColumn = 1, kCategoryColumn = 2, kSendColumn = 3 };

    // The items of the File button's menu, in order.
    static const QStringList& fileMenuItems();

    static bool exists();
    // Window code 506: makes and fills the window the first time, then shows
    // it and brings it to the front.
    static void showSnapshots();

    // The index of the current snapshot; -1 until a row was chosen.
    std::int64_t CurSnap = -1;
    // The row whose Program cell was last made editable.
    std::int64_t lastrow = 0;

    QTableWidget& SnGrid() const { return *snGrid_; }
    QPushButton& PushFile() const { return *pushFile_; }
    QLabel& Stat() const { return *stat_; }
    QPushButton& PushEdit() const { return *pushEdit_; }
    QPushButton& PushSend() const { return *pushSend_; }
    OneShotTimer& TimerStat() const { return *timerStat_; }

    // Fills row i from snapshot i; nothing when the list has no row i.
    void SnapList(std::int64_t i);
    // The Send button's work. With no MIDI output open it says "Check
    // connection." and sends and shows nothing (so do the Send cell and
    // "EDIT").
    void SendOne();
    // Renames the selected row's snapshot.
    void RenameOne(const QString& text);
    // The list follows the window's size.
    void ResizeMe();
    void mnuCopy();
    void mnuPaste();
    // Opens the program rename dialog on the current snapshot.
    void mnuRename();

    // A press on a cell (row -1: no row); true when the list is to do
    // nothing more with it.
    bool SnGrid_CellClick(int row, int column, bool contextual);
    void SnGrid_DoubleClick();
    void SnGrid_CellTextChange(int row, int column, const QString& text);
    void SnGrid_LostFocus();
    void SnGrid_Change();
    // The texts of the context menu for the current snapshot; empty when no
    // menu is shown.
    QStringList contextMenuItems() const;
    void SnGrid_ConstructContextualMenu(QPoint globalPosition);
    void PushFile_Action();
    void PushEdit_Action();
    void PushSend_Action() { SendOne(); }
    void TimerStat_Action();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    SNAPWindow();
    friend SNAPWindow& SNAP();

    void buildList();
    void Event_Open();
    void appendRow(std::int64_t index);
    // The selected row, or -1.
    int selectedRow() const;
    // The snapshot index the row's "No." cell names, or -1.
    std::int64_t snapshotOfRow(int row) const;
    // The snapshot indices of the selected rows, in row order.
    std::vector<std::int64_t> selectedSnapshots() const;
    QString label() const;

    QTableWidget* snGrid_ = nullptr;
    QPushButton* pushFile_ = nullptr;
    QLabel* stat_ = nullptr;
    QPushButton* pushEdit_ = nullptr;
    QPushButton* pushSend_ = nullptr;
    OneShotTimer* timerStat_ = nullptr;
    // Snapshots added and renamed while the window exists show here.
    HookConnection rowAdded_;
    HookConnection snapList_;
};

// The one snapshots window, made and filled on first use.
SNAPWindow& SNAP();
