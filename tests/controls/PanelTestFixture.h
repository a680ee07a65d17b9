#pragma once

#include "ControlTestFixture.h"
#include "controls/EditorPanelsSurface.h"

#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Group_Class;
class TopFrame;

// One call that a panel made on the main window, its pages or the rename
// dialog, as text: "arrange 0", "organize 2", "hide voice", "show voice",
// "command 1000", "rename ED 0 0 <name>".
using WindowCall = std::string;

// The panels on the real road of an edit (ControlTest), with the editor's
// panel surface installed and the main window's hooks filled by recorders:
// the voice page is shown or not as `voicePageShown` says, the window is
// `windowSize` large, and every call lands in `calls`.
class PanelTest : public ControlTest {
public:
    PanelTest();
    ~PanelTest() override;

    // A panel of that group, opened as its container opens it (hidden),
    // inside `host`.
    Group_Class& openPanel(std::int64_t group);
    // The top frame, opened and shown, its panels attached to the surface.
    TopFrame& openTopFrame();

    // Repaint requests of a widget as they reach its paint event.
    class PaintRecorder;

    EditorPanelsSurface surface;
    std::unique_ptr<QWidget> host;
    bool voicePageShown = true;
    QSize windowSize { 1154, 746 };
    std::vector<WindowCall> calls;

private:
    EditorSurfaceLink* previousSurface_ = nullptr;
    std::vector<std::unique_ptr<Group_Class>> panels_;
    std::unique_ptr<TopFrame> frame_;
};

// Records the region of every paint event of one widget.
class PanelTest::PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* widget);
    ~PaintRecorder() override;
    std::vector<QRegion> regions;
    // Delivers what is pending, then forgets what was recorded.
    void settle();
    // Delivers what is pending and returns the union of what was asked.
    QRegion painted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* widget_;
};
