/*
 * A drawn category box for the librarian, with a name cell and a count cell, that accepts drops of
 * program drag data. The owner supplies the caption, the count, the current category and the
 * count's background through callbacks. The box reports presses, hovering and drags back through
 * OwnerEvent::raise. Event_Open must run before painting, since DrawLab does nothing while BackG
 * is null. Qt's drag events are forwarded to DragEnter, DragExit and Drop inside
 * HandlerGuard::run.
 */
#include "librarian/CatBox_Class.h"

#include "platform/HandlerGuard.h"
#include "platform/core/OwnerEvent.h"
#include "platform/widgets/PixelFont.h"
#include "widgets/ArtPalette.h"
#include "widgets/ProgramDragData.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QPainter>

namespace {

constexpr QRgb kSelectedFill = ArtPalette::kListSelection;
constexpr QRgb kSelectedFrame = 0x000000;
constexpr QRgb kFill = 0x000000;
constexpr QRgb kFrame = 0x2C2C2C;
constexpr QRgb kCountText = 0xFFFFFF;
constexpr int kTextSize = 12;
constexpr int kTextX = 6;
constexpr int kBaseline = 14;

template <class Answer> Answer askOwner(const std::function<Answer()>& question)
{
    // An unset callback gives a value-initialised answer: 0 for a number, an empty string for
    // text.
    return question ? question() : Answer {};
}

} // namespace

CatBox_Class::CatBox_Class(QWidget* parent)
    : DrawnCanvas(parent)
{
    setCoversWholeArea(true);
}

void CatBox_Class::Event_Open()
{
    setAcceptDrops(true);
    // The width is fixed; a height set earlier is kept, and kHeight is used only when there is
    // none.
    resize(kWidth, height() > 0 ? height() : kHeight);
    BackG = QImage(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    BackG.fill(Qt::black);
}

void CatBox_Class::refreshMe()
{
    repaint();
}

void CatBox_Class::DrawLab()
{
    if (BackG.isNull())
        return;
    const int h = height();
    const std::int64_t cur = askOwner(getCurCat);
    QPainter g(&BackG);
    // The box shows as selected when the owner's current category equals Index.
    const bool selected = cur == Index;
    g.fillRect(0, 0, kNameWidth, h, QColor::fromRgb(selected ? kSelectedFill : kFill));
    g.setPen(QColor::fromRgb(selected ? kSelectedFrame : kFrame));
    // Subtracting one keeps the frame's right and bottom edges inside the name cell.
    g.drawRect(0, 0, kNameWidth - 1, h - 1);
    g.fillRect(kNameWidth, 0, kCountWidth, h, QColor::fromRgb(askOwner(getBackColor)));

    const QFont font = PixelFont::system(kTextSize);
    g.setFont(font);
    g.setPen(QColor::fromRgb(textcolor));
    PixelFont::drawAtBaseline(g, kTextX, kBaseline, askOwner(GetCaption));
    const QString count = askOwner(getNumOfItems);
    g.setPen(QColor::fromRgb(kCountText));
    // The count is centred in the count cell, offset by the name cell's width.
    PixelFont::drawAtBaseline(g, kNameWidth + PixelFont::centredX(kCountWidth, font, count), kBaseline, count);
}

void CatBox_Class::Event_Paint(QPainter& g)
{
    // The label is rebuilt on every paint, so the owner's current answers always show.
    DrawLab();
    g.drawImage(0, 0, BackG);
}

// Always false: the box opens no pop-up of its own.
bool CatBox_Class::PopUp(int, int)
{
    return false;
}

void CatBox_Class::lightName(QRgb colour)
{
    textcolor = colour;
    // Only the name cell is repainted for a colour change.
    repaint(0, 0, kNameWidth, height());
}

void CatBox_Class::Event_MouseEnter()
{
    OwnerEvent::raise(MouseEnterCnt);
    lightName(kHoverColour);
}

void CatBox_Class::Event_MouseExit()
{
    lightName(kTextColour);
    OwnerEvent::raise(Notify, QString());
}

bool CatBox_Class::Event_MouseDown(int x, int y)
{
    // A press in the name cell raises both the name and the count event; a press in the count cell
    // raises only the count event. Contextual and plain presses follow the same pattern.
    if (IsContextualClick()) {
        if (x < kNameWidth)
            OwnerEvent::raise(PopUp_Name, x, y);
        OwnerEvent::raise(PopUp_Num, x, y);
    } else {
        if (x < kNameWidth)
            OwnerEvent::raise(MouseDown_Name);
        OwnerEvent::raise(MouseDown_NUM);
    }
    return true;
}

bool CatBox_Class::DragEnter(const QMimeData* data, bool startedInThisProcess)
{
    // Data without a program tag is refused, and nothing is announced.
    if (ProgramDragData::tagOf(data, startedInThisProcess).isEmpty())
        return false;
    OwnerEvent::raise(Notify, QStringLiteral("Drag to "));
    return true;
}

void CatBox_Class::DragExit()
{
    OwnerEvent::raise(Notify, QString());
}

void CatBox_Class::Drop(const QMimeData* data, bool startedInThisProcess)
{
    const QString tag = ProgramDragData::tagOf(data, startedInThisProcess);
    if (!tag.isEmpty())
        OwnerEvent::raise(DropObject, tag);
}

void CatBox_Class::dragEnterEvent(QDragEnterEvent* event)
{
    bool taken = false;
    // A drag counts as started in this process when Qt reports a source widget.
    HandlerGuard::run("category box drag", [&] { taken = DragEnter(event->mimeData(), event->source() != nullptr); });
    if (taken)
        event->acceptProposedAction();
    else
        event->ignore();
}

void CatBox_Class::dragMoveEvent(QDragMoveEvent* event)
{
    // Every move checks the data again, but raises no notice.
    if (ProgramDragData::tagOf(event->mimeData(), event->source() != nullptr).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void CatBox_Class::dragLeaveEvent(QDragLeaveEvent*)
{
    HandlerGuard::run("category box drag", [&] { DragExit(); });
}

void CatBox_Class::dropEvent(QDropEvent* event)
{
    HandlerGuard::run("category box drop", [&] { Drop(event->mimeData(), event->source() != nullptr); });
    // The drop is accepted whether or not a tag was found.
    event->acceptProposedAction();
}
