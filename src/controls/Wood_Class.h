#pragma once

#include "platform/widgets/DrawnCanvas.h"

#include <cstdint>
#include <functional>

class LscrollClass;

// A side panel of the main window: 20 px wide and as high as the window, at
// its left edge (woodType 0) or its right edge (woodType 1), painted with the
// side cheek. The right one carries a scroller that shows while the pointer
// is over the panel and the voice page is shown; moving it scrolls the voice
// page's rows up in steps of 98 px, so that a window too low for the whole
// page still reaches its lower rows.
//
// The main window creates both, sets woodType 1 on the right one when it
// opens (OpenMe is raised then), and calls ScaleMe on every layout pass.
class Wood_Class : public DrawnCanvas {
public:
    static constexpr int kLayoutWidth = 20;
    static constexpr int kLayoutHeight = 740;
    static constexpr int kScrollerLeft = 2;
    static constexpr int kScrollerTop = 100;
    static constexpr int kScrollerWidth = 16;
    static constexpr int kScrollerHeight = 400;
    static constexpr int kScrollerMax = 5;
    // Room kept under the scroller, and the least height it is shown at.
    static constexpr int kScrollerBottomRoom = 20;
    static constexpr int kScrollerLeastHeight = 40;
    // How far one scroller step moves the voice page's rows.
    static constexpr std::int64_t kRowStep = 98;
    static constexpr std::int64_t kLeftPanel = 0;
    static constexpr std::int64_t kRightPanel = 1;

    explicit Wood_Class(QWidget* parent = nullptr);

    // 0 left panel (no scrolling), 1 right panel (owns the scroller).
    std::int64_t woodType = kLeftPanel;
    // Raised when the panel opens.
    std::function<void()> OpenMe;

    LscrollClass* LS() const { return scroller_; }

    // Places the panel at its edge of the main window and undoes any
    // scrolling.
    void ScaleMe();
    // The scroller moved: the voice page's rows follow.
    void LS_Changed();

    void Event_Open() override;
    void Event_MouseEnter() override;
    void Event_MouseExit() override;

protected:
    void Event_Paint(QPainter& g) override;

private:
    LscrollClass* scroller_ = nullptr;
};
