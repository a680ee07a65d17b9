#pragma once

#include <QListWidget>
#include <cstdint>
#include <functional>

// The librarian's bank list: one row per program of the current bank,
// painted whole by the program row painters (the expanded row's tags moved
// in by the bank list's inset), the selected rows painted again over the
// platform's own highlight. Several rows may be selected; the row height is
// the shared list view's.
class ListBox_Prog_Class : public QListWidget {
public:
    explicit ListBox_Prog_Class(QWidget* parent = nullptr);

    // Rows of the current bank, each of the default row height.
    void RefreshMe();
    // The row height every row takes from now on.
    void setDefaultRowHeight(int height);
    int defaultRowHeight() const { return rowHeight_; }

    // The bank the rows show: the current bank.
    std::int64_t bank() const;

    // The selected row, -1 for none.
    int ListIndex() const { return currentRow(); }
    void setListIndex(int row);

    // Asked whenever a row is chosen: whether the stored program goes to the
    // edit buffer instead of changing programs on the instrument.
    std::function<bool()> isAUTO;

private:
    int rowHeight_ = 48;
};
