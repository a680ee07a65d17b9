#pragma once

#include <QListWidget>
#include <cstdint>
#include <functional>

// The librarian's library list: one row per record of the library's current
// category, several rows selectable. Its height fits its rows, up to the
// window's bottom margin; only then does its scroll bar show.
class ListBox_ProgLib_Class : public QListWidget {
public:
    static constexpr int kFrameAllowance = 4; // the border above and below the rows
    static constexpr int kBottomMargin = 20;

    explicit ListBox_ProgLib_Class(QWidget* parent = nullptr);

    // Rows of the current category.
    void RefreshMe();
    void setDefaultRowHeight(int height);
    int defaultRowHeight() const { return rowHeight_; }
    // Fits the height to the rows, capped by the window's content height.
    void setHeight();

    // The window's content height (0 unanswered: no cap).
    std::function<int()> getParentHeight;
    // Whether a chosen row is sent to the edit buffer.
    std::function<bool()> isAUTO;

private:
    int rowHeight_ = 48;
};
