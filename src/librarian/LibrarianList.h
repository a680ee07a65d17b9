#pragma once

#include "model/TZ_program.h"
#include "platform/widgets/NoSidewaysScroll.h"
#include "widgets/ProgramDragData.h"

#include <QListWidget>
#include <QPixmap>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// What the librarian's two list boxes share: rows of one height painted
// whole, several rows selectable with the lowest one as "the" selected row,
// and program drags out and in. A drag of the selected rows fills the
// library's drag list and carries only its tag; the drop is a plain method
// each list defines, so tests drive both without a pointer (the platform's
// drag loop does not run offscreen).
class LibrarianList : public NoSidewaysScroll<QListWidget> {
public:
    int defaultRowHeight() const { return rowHeight_; }
    // The row height every row takes from now on.
    void setDefaultRowHeight(int height);

    // The lowest selected row, -1 for none.
    int ListIndex() const;
    // Selects only the row (-1 or a row past the end: none).
    void setListIndex(int row);
    // The selected rows in ascending order.
    std::vector<std::int64_t> get_Selected() const;

    // A drag of the selected rows starts: their copies fill the library's
    // drag list. False refuses the drag (nothing selected).
    bool startRowDrag();
    // What a drag begun on `row` shows under the pointer, once startRowDrag
    // has filled the drag list: the library's drag picture at the list's
    // width and row height.
    QPixmap dragPicture(int row) const;
    // The list's own drag has ended, wherever it landed: the next drop is
    // taken normally.
    void rowDragEnded() { Dragging = false; }
    // Something lands on the list: a program drag's tag (empty for anything
    // that is not one) and a file's path (empty for none). While the list's
    // own drag is under way the drop is its rows coming back: ignored.
    void dropObject(const QString& tag, const QString& path);
    // Whether a drag offering this tag or file may land here: program drags
    // the list takes, and files of its own extension.
    bool acceptsDrop(const QString& tag, const QString& path) const;

    // Set from the start of the list's own drag until it ends or the next
    // drop on the list.
    bool Dragging = false;
    // The pointer entered the list.
    std::function<void()> MouseEnter;

protected:
    LibrarianList(
        QWidget* parent, const char* dragTag, ProgramDragData::DropTarget dropTarget, const char* fileExtension);

    // The program a row stands for; one without an image when there is none.
    virtual TZ_program rowProgram(std::int64_t row) const = 0;
    // An accepted file, or an accepted program drag, lands.
    virtual void dropFile(const QString& path) = 0;
    virtual void dropPrograms(const QString& tag) = 0;
    // The contextual (right) click at (x, y) of the list; true when it
    // showed a menu and so takes the press.
    virtual bool contextClick(int x, int y) = 0;
    // A primary press at cell point (x, y) of a row; true takes the press
    // from the list's own selection and drag handling.
    virtual bool cellPress(int row, int x, int y);
    // A primary double click.
    virtual void doubleClicked() = 0;

    // An inactive window disables its lists: their presses go nowhere.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

    int rowHeight_ = 48;

private:
    const char* dragTag_;
    ProgramDragData::DropTarget dropTarget_;
    const char* fileExtension_;
};
