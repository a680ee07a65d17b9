#pragma once

#include "platform/widgets/NoSidewaysScroll.h"

#include <QTableWidget>

// The snapshot list control. In the light appearance its stripes run on
// below the last row to the bottom of the list, so an empty or short list
// still reads as the same striped panel.
class SnapshotGrid : public NoSidewaysScroll<QTableWidget> {
public:
    using NoSidewaysScroll::NoSidewaysScroll;

protected:
    void paintEvent(QPaintEvent* event) override;
};
