#include "platform/widgets/ScrolledContent.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>

ScrolledContent::ScrolledContent(QWidget* content, QWidget* parent)
    : QScrollArea(parent)
    , content_(content)
{
    setFrameShape(QFrame::NoFrame);
    // Clicks on the content keep giving the focus to the window, as they
    // did without the area.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(false);
    setWidget(content_);
    // The window's own background shows through, as it did without the area.
    viewport()->setAutoFillBackground(false);
    content_->setAutoFillBackground(false);
    fitContent();
}

void ScrolledContent::setLeastContentSize(QSize least)
{
    least_ = least.expandedTo(QSize(0, 0));
    fitContent();
}

void ScrolledContent::fitContent()
{
    // The bars take their room from the content's side of the area; a bar
    // that one dimension needs can make the other need one too.
    QSize room = size();
    bool across = false;
    bool down = false;
    for (int pass = 0; pass < 2; ++pass) {
        if (!down && room.height() < least_.height()) {
            down = true;
            room.rwidth() -= verticalScrollBar()->sizeHint().width();
        }
        if (!across && room.width() < least_.width()) {
            across = true;
            room.rheight() -= horizontalScrollBar()->sizeHint().height();
        }
    }
    const QSize fitted = room.expandedTo(least_).expandedTo(QSize(0, 0));
    if (content_->size() != fitted)
        content_->resize(fitted);
}

void ScrolledContent::resizeEvent(QResizeEvent* event)
{
    fitContent();
    QScrollArea::resizeEvent(event);
}
