#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One list of the phantom panel apart from any widget: rows of text cells and
// the selected rows. The collection fills and selects it; a drawn list shows
// it and hands the user's clicks back; tests read it directly.
//
// Selecting from code runs the change handler at once, before the selecting
// operation goes on, as a list box does. Emptying the list drops its
// selection without running the handler.
class PhantomListModel {
public:
    using Row = std::vector<std::string>;

    // A bank list holds one selected row at most, a program list several.
    explicit PhantomListModel(bool multipleSelection);

    std::int64_t rowCount() const { return static_cast<std::int64_t>(rows_.size()); }
    // The cell's text; empty for a cell the row does not have.
    std::string cell(std::int64_t row, std::size_t column) const;
    const Row& row(std::int64_t row) const;

    void clear();
    void addRow(Row cells);
    // A row or column past the end changes nothing.
    void setCell(std::int64_t row, std::size_t column, std::string text);

    // The first selected row, -1 for none.
    std::int64_t selectedIndex() const;
    // Every selected row, in ascending order.
    std::vector<std::int64_t> selectedRows() const;
    bool isSelected(std::int64_t row) const;

    // The row alone is selected; -1, or a row past the end, selects none.
    void select(std::int64_t row);
    // Adds the row to the selection (a single-selection list: replaces it) or
    // takes it out.
    void setSelected(std::int64_t row, bool selected);

    // Runs after every change of the selection made through this model.
    std::function<void()> selectionChanged;
    // Runs after the rows or their cells changed, so that a view redraws.
    std::function<void()> rowsChanged;

private:
    bool valid(std::int64_t row) const { return row >= 0 && row < rowCount(); }
    void changedSelection(const std::vector<bool>& before);
    void changedRows() const;

    bool multiple_;
    std::vector<Row> rows_;
    std::vector<bool> selected_;
};
