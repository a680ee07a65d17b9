#pragma once

#include "phantom/core/PhantomListModel.h"
#include "platform/widgets/NoSidewaysScroll.h"

#include <QTableView>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

class PhantomTableAdapter;

// A list of the phantom panel drawn over one of the collection's list models:
// the model holds the rows and the selection, the view shows them in rows of
// 22 pixels with fixed column widths and no header, grid or focus ring, and
// hands clicks and keys back to the model. Whatever changes the model (the
// collection, a command) shows at the next paint; `refresh` asks for it.
//
// The view's own selection is not used: the highlight is the model's, so a
// row selected by a command and one clicked show alike.
class PhantomListView : public NoSidewaysScroll<QTableView> {
public:
    static constexpr int kRowHeight = 22;

    // Column widths in pixels; 0 takes the rest of the width.
    PhantomListView(std::vector<int> columnWidths, QWidget* parent);
    ~PhantomListView() override;

    // Shows the model (the same one again re-reads it); none shows no rows.
    void showList(std::shared_ptr<PhantomListModel> model);
    const std::shared_ptr<PhantomListModel>& listModel() const { return list_; }
    // Re-reads the rows and redraws.
    void refresh();

    // The row under a point of the viewport, -1 for none; the same for the
    // column.
    int rowAtPoint(QPoint point) const;
    int columnAtPoint(QPoint point) const;

    // The ordinary click on a row: alone, added or taken out with Ctrl, a
    // range from the last plain click with Shift (a single-selection list:
    // alone).
    void clickSelect(int row, Qt::KeyboardModifiers modifiers);

    // Makes the row's name cell (column 1) editable; every keystroke is
    // stored in the model and `nameEdited` runs with the row.
    void editName(int row);
    std::function<void(int row)> nameEdited;
    // The rename cell, while one is open.
    QWidget* nameEditor() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The colour of the space below the last row.
    virtual QColor emptyArea() const = 0;

private:
    void applyColumnWidths();

    std::vector<int> columnWidths_;
    std::shared_ptr<PhantomListModel> list_;
    PhantomTableAdapter* adapter_ = nullptr;
    int anchor_ = -1;
};
