/*
 * Sets up a bare host widget in which single panels and the top frame can be opened without the
 * main window. The constructor installs the fixture's surface in EditorSurfaceLink's slot, keeping
 * the surface it replaces. It also points PanelHooks and CommandRoute at lambdas that log each
 * call as text in calls and keep voicePageShown. The destructor clears these hooks and puts the
 * earlier surface back. openPanel and openTopFrame keep what they create and attach it to the
 * surface, and PaintRecorder logs the regions of a widget's paint events so a test can see what a
 * change repainted.
 */
#include "PanelTestFixture.h"

#include "base/Prefer_Module.h"
#include "controls/Group_Class.h"
#include "controls/PanelHooks.h"
#include "controls/TopFrame.h"
#include "model/TZ_program.h"
#include "widgets/CommandRoute.h"

#include <QApplication>
#include <QPaintEvent>

namespace {

constexpr std::int64_t kApplicationButtonStyle = 203;

} // namespace

PanelTest::PanelTest()
{
    Prefer_Module::ButStyle_app = kApplicationButtonStyle;
    previousSurface_ = EditorSurfaceLink::slot.install(&surface);
    host = std::make_unique<QWidget>();
    host->resize(windowSize);

    // These lambdas capture this, so the destructor resets every one of them before the fixture is
    // gone.
    PanelHooks::isVoicePageVisible = [this] { return voicePageShown; };
    PanelHooks::setVoicePageVisible = [this](bool visible) {
        voicePageShown = visible;
        calls.push_back(visible ? "show voice" : "hide voice");
    };
    PanelHooks::ArrangeMe
        = [this](std::int64_t arrangement) { calls.push_back("arrange " + std::to_string(arrangement)); };
    PanelHooks::OrganizeEdit = [this](std::int64_t page) {
        // Organizing page 2 shows the voice page, so isVoicePageVisible answers true afterwards.
        if (page == 2) {
            voicePageShown = true;
        }
        calls.push_back("organize " + std::to_string(page));
    };
    PanelHooks::mainWindowSize = [this] { return windowSize; };
    PanelHooks::Set_Rename
        = [this](TZ_program& program, std::int64_t bank, std::int64_t number, const std::string& kind) {
              calls.push_back("rename " + kind + " " + std::to_string(bank) + " " + std::to_string(number) + " "
                  + program.trimName());
          };
    CommandRoute::router = [this](std::int64_t, std::int64_t command, std::int64_t, std::int64_t) {
        calls.push_back("command " + std::to_string(command));
    };
}

PanelTest::~PanelTest()
{
    CommandRoute::router = nullptr;
    PanelHooks::isVoicePageVisible = nullptr;
    PanelHooks::setVoicePageVisible = nullptr;
    PanelHooks::ArrangeMe = nullptr;
    PanelHooks::OrganizeEdit = nullptr;
    PanelHooks::mainWindowSize = nullptr;
    PanelHooks::Set_Rename = nullptr;
    EditorSurfaceLink::slot.install(previousSurface_);
    // The frame and panels are freed here, after their hooks and surface are gone, instead of with
    // the other members.
    frame_.reset();
    panels_.clear();
}

Group_Class& PanelTest::openPanel(std::int64_t group)
{
    auto panel = std::make_unique<Group_Class>(group, host.get());
    panel->open();
    surface.attachPanel(group, panel.get());
    panels_.push_back(std::move(panel));
    return *panels_.back();
}

TopFrame& PanelTest::openTopFrame()
{
    frame_ = std::make_unique<TopFrame>(host.get());
    frame_->setBounds(22, 0, TopFrame::kMostWidth, TopFrame::kHeight);
    host->show();
    frame_->open();
    surface.attachTopFrame(frame_.get());
    QApplication::processEvents();
    return *frame_;
}

PanelTest::PaintRecorder::PaintRecorder(QWidget* widget)
    : widget_(widget)
{
    widget_->installEventFilter(this);
}

PanelTest::PaintRecorder::~PaintRecorder()
{
    widget_->removeEventFilter(this);
}

bool PanelTest::PaintRecorder::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget_ && event->type() == QEvent::Paint) {
        regions.push_back(static_cast<QPaintEvent*>(event)->region());
    }
    // Returning false lets the paint still reach the widget; the recorder only watches.
    return false;
}

void PanelTest::PaintRecorder::settle()
{
    QApplication::processEvents();
    // Paints pending from earlier changes are drawn and then forgotten, so painted later reports
    // only what came after.
    regions.clear();
}

QRegion PanelTest::PaintRecorder::painted()
{
    // Pending paint events are delivered first, then all recorded regions are united; with none
    // recorded, the region is empty.
    QApplication::processEvents();
    QRegion all;
    for (const QRegion& r : regions) {
        all += r;
    }
    return all;
}
