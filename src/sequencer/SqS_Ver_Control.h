#pragma once

#include "platform/widgets/DrawnCanvas.h"

#include <QImage>
#include <cstdint>

// The note list left of the note grid: a keyboard along the 128 rows, 27 px
// from the right edge, and the name of every C with a line under its row.
// It follows the grid's top row; it takes no input.
class SqS_Ver_Control : public DrawnCanvas {
public:
    static constexpr int kRowHeight = 10;

    explicit SqS_Ver_Control(QWidget* parent = nullptr);

    std::int64_t pTop = 0;

    void SetPosition(std::int64_t top, bool redraw);
    // Width to whole columns, height to whole rows (negative sizes are 0);
    // back to note 127 on top.
    void ResizeMe(int width, int height);
    std::int64_t Max_VER() const;
    void setTOP(std::int64_t top);

protected:
    void Event_Paint(QPainter& g) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Made for the list's width when it is first painted at that width, so
    // the keys stand at its right edge whatever width it opened with.
    void Make_List();

    QImage panel_;
};
