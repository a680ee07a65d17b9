#pragma once

// What a scroll bar needs of a list box it is linked to: the list scrolls
// with the bar, and its rows set the bar's range.
class ScrollListBox {
public:
    virtual ~ScrollListBox() = default;
    virtual int rowCount() const = 0;
    virtual int defaultRowHeight() const = 0;
    virtual int listHeight() const = 0;
    // Makes `row` the top visible row.
    virtual void setScrollPosition(int row) = 0;
};
