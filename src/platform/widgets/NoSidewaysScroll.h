#pragma once

#include <QScrollBar>

// An item view that never scrolls sideways. The lists of this program show
// no horizontal scroll bar, and some have columns a few pixels wider than
// their box; the view would still move them sideways by itself to bring a
// clicked or keyed cell whole into view (the click's scroll comes a
// double-click time later, from a timer), and a sideways wheel would move
// them too. Moved so, a list shows its rows cut at the left and offers no
// bar to move it back.
//
// Whatever asks for the move (the view's own scroll to a cell, its scroll at
// the edge during a drag, the wheel, a call that bypasses the view's
// scrollTo) finds no room to scroll sideways: the view's layout leaves the
// horizontal range empty. The rows scroll as before.
//
// A list derives from it in place of its view class
// (`NoSidewaysScroll<QTableWidget>`), so every list keeps the one rule.
template <class View> class NoSidewaysScroll : public View {
public:
    using View::View;

protected:
    void updateGeometries() override
    {
        View::updateGeometries();
        this->horizontalScrollBar()->setRange(0, 0);
    }
};
