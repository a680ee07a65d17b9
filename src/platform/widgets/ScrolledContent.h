#pragma once

#include <QScrollArea>
#include <QSize>

class QResizeEvent;

// A frameless area that gives its content the area's whole size, but never
// less than a least size: below it the content keeps the least size and a
// scroll bar reaches the rest. With no least size (the default) it is a
// plain frame around the content, which draws as if it stood alone.
//
// The area sizes its content itself rather than through the scroll area's
// resizable widget, so that an owner can have the content's size at once,
// before a window not yet shown has had its resize events.
class ScrolledContent : public QScrollArea {
public:
    // Takes the content as its own.
    explicit ScrolledContent(QWidget* content, QWidget* parent = nullptr);

    QWidget& content() const { return *content_; }

    // 0 in a dimension: no least size in that dimension.
    void setLeastContentSize(QSize least);
    QSize leastContentSize() const { return least_; }

    // Gives the content its size for the area's present size.
    void fitContent();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* content_;
    QSize least_ { 0, 0 };
};
