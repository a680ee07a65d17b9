/*
 * Keeps the rows of text cells and a vector of selection flags, one per row, which clear and
 * addRow resize together so that one valid row index fits both. Every change of rows or cells ends
 * in changedRows, which runs rowsChanged. Selecting copies the flags first and runs
 * selectionChanged only when they differ afterwards.
 */
#include "phantom/core/PhantomListModel.h"

#include <utility>

PhantomListModel::PhantomListModel(bool multipleSelection)
    : multiple_(multipleSelection)
{
}

std::string PhantomListModel::cell(std::int64_t row, std::size_t column) const
{
    if (!valid(row))
        return {};
    const Row& cells = rows_[static_cast<std::size_t>(row)];
    // A column past this row's end reads as empty, so rows of different lengths read as if padded.
    return column < cells.size() ? cells[column] : std::string();
}

const PhantomListModel::Row& PhantomListModel::row(std::int64_t row) const
{
    // Unlike cell, this goes through at, which throws std::out_of_range for a row outside the
    // list, -1 included.
    return rows_.at(static_cast<std::size_t>(row));
}

void PhantomListModel::clear()
{
    rows_.clear();
    selected_.clear();
    changedRows();
}

void PhantomListModel::addRow(Row cells)
{
    rows_.push_back(std::move(cells));
    // Keeps selected_ as long as rows_; the new row starts unselected.
    selected_.push_back(false);
    changedRows();
}

void PhantomListModel::setCell(std::int64_t row, std::size_t column, std::string text)
{
    if (!valid(row))
        return;
    Row& cells = rows_[static_cast<std::size_t>(row)];
    if (column >= cells.size())
        return;
    cells[column] = std::move(text);
    changedRows();
}

std::int64_t PhantomListModel::selectedIndex() const
{
    for (std::size_t r = 0; r < selected_.size(); ++r) {
        if (selected_[r])
            return static_cast<std::int64_t>(r);
    }
    return -1;
}

std::vector<std::int64_t> PhantomListModel::selectedRows() const
{
    std::vector<std::int64_t> rows;
    for (std::size_t r = 0; r < selected_.size(); ++r) {
        if (selected_[r])
            rows.push_back(static_cast<std::int64_t>(r));
    }
    return rows;
}

bool PhantomListModel::isSelected(std::int64_t row) const
{
    return valid(row) && selected_[static_cast<std::size_t>(row)];
}

void PhantomListModel::select(std::int64_t row)
{
    // The copy lets changedSelection compare; selecting the row that is already the only one runs
    // no handler.
    const std::vector<bool> before = selected_;
    selected_.assign(rows_.size(), false);
    if (valid(row))
        selected_[static_cast<std::size_t>(row)] = true;
    changedSelection(before);
}

void PhantomListModel::setSelected(std::int64_t row, bool selected)
{
    if (!valid(row))
        return;
    const std::vector<bool> before = selected_;
    // Only selecting clears the other rows in a single-selection list; deselecting never touches
    // them.
    if (selected && !multiple_)
        selected_.assign(rows_.size(), false);
    selected_[static_cast<std::size_t>(row)] = selected;
    changedSelection(before);
}

void PhantomListModel::changedSelection(const std::vector<bool>& before)
{
    if (before == selected_)
        return;
    // Selected rows are drawn differently, so the view is told to redraw before selectionChanged
    // runs.
    changedRows();
    if (selectionChanged)
        selectionChanged();
}

void PhantomListModel::changedRows() const
{
    if (rowsChanged)
        rowsChanged();
}
