#pragma once

#include "platform/widgets/DrawnCanvas.h"

#include <QImage>
#include <QRgb>
#include <QString>
#include <cstdint>
#include <functional>

class QMimeData;

// One box of the librarian's category column: the name area (x 0..169) shows
// a category's name, the count area (170..209) its number of programs. The
// box knows nothing of the library: it asks its owner for every text and
// colour at each drawing, marks itself selected when its index is the
// owner's current category, lights its name while the pointer is over it,
// reports clicks by area and takes program drags, whose drop goes to the
// owner.
class CatBox_Class : public DrawnCanvas {
public:
    static constexpr int kWidth = 210;
    static constexpr int kHeight = 20;
    static constexpr int kNameWidth = 170; // the name area; the count area follows
    static constexpr int kCountWidth = 40;
    static constexpr QRgb kTextColour = 0xFFFFFF;
    static constexpr QRgb kHoverColour = 0xFFE9D2;

    explicit CatBox_Class(QWidget* parent = nullptr);

    // The box's index in the column, the category it stands for.
    std::int64_t Index = 0;
    // The colour of the name text.
    QRgb textcolor = kTextColour;
    // The box's own picture; every drawing goes into it, painting copies it.
    QImage BackG;

    // Questions to the owner, asked at every drawing; one without a handler
    // answers the empty text, 0 or black.
    std::function<QString()> GetCaption;
    std::function<QString()> getNumOfItems;
    std::function<QRgb()> getBackColor;
    std::function<std::int64_t()> getCurCat;
    // Events to the owner.
    std::function<void()> MouseEnterCnt;
    std::function<void()> MouseDown_Name;
    std::function<void()> MouseDown_NUM;
    std::function<void(int x, int y)> PopUp_Name;
    std::function<void(int x, int y)> PopUp_Num;
    std::function<void(const QString& text)> Notify;
    // A program drag dropped on the box, with its tag.
    std::function<void(const QString& tag)> DropObject;

    // Repaints the box at once.
    void refreshMe();
    // Draws the box into BackG.
    void DrawLab();
    // Does nothing; kept for the owner that asks.
    bool PopUp(int x, int y);

    // The drop side as the framework's drag events call it: only program
    // drags begun in this process count. DragEnter answers whether the box
    // takes the drag.
    bool DragEnter(const QMimeData* data, bool startedInThisProcess);
    void DragExit();
    void Drop(const QMimeData* data, bool startedInThisProcess);

protected:
    void Event_Open() override;
    void Event_Paint(QPainter& g) override;
    void Event_MouseEnter() override;
    void Event_MouseExit() override;
    bool Event_MouseDown(int x, int y) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void lightName(QRgb colour);
};
