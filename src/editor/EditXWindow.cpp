#include "editor/EditXWindow.h"

#include "base/Migration_Module.h"
#include "base/Preferences_Module.h"
#include "base/widgets/MainWindowOnScreen.h"
#include "controls/EditACon.h"
#include "controls/Group_Class.h"
#include "controls/PanelHooks.h"
#include "controls/TopFrame.h"
#include "controls/Wood_Class.h"
#include "editor/DI1_FunctionsModule.h"
#include "editor/HeaderCont.h"
#include "editor/MainWindowRoutes.h"
#include "editor/ModuleNewCommands.h"
#include "midi/MidiSends.h"
#include "model/Declaration_Module.h"
#include "model/EditBufferWaits.h"
#include "model/On_line_module.h"
#include "model/PageInFront.h"
#include "model/SynthName.h"
#include "model/UndoClass.h"
#include "platform/HandlerGuard.h"
#include "platform/Prompts.h"
#include "platform/widgets/ScreenFit.h"
#include "platform/widgets/ScrolledContent.h"
#include "shell/MainWindowHooks.h"
#include "shell/NotePlayerHooks.h"
#include "shell/PageRegistry.h"
#include "sysex/PendingEditBufferActions.h"
#include "sysex/RUD_MIDI_Module.h"
#include "widgets/CommandRoute.h"
#include "widgets/NoteKeyRouting.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>

namespace {

QPointer<EditXWindow> instance;

constexpr char16_t kKeyCodeOne = 1;
constexpr char16_t kKeyEscape = 27;

// The voice page's groups that the open sequence parks before the first
// arrangement places the ones it uses.
constexpr std::array<std::int64_t, 15> kVoiceGroupsParked = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16 };
constexpr std::int64_t kParkedGroupLeft = -3000;

} // namespace

EditXWindow::EditXWindow()
    : timerPrgReq_("TimerPrgReq", kPrgReqMs, [this] { TimerPrgReq_Action(); })
    , timerIntr_("TimerIntr", kIntrMs, [this] { TimerIntr_Action(); })
    , timerED_("TimerED", PendingEditBufferActions::kWatchdogMs, [this] { TimerED_Action(); })
{
    // Set first: what the panels do while they are made and opened may ask
    // for the window already.
    instance = this;
    setMinimumSize(kMinimumSize);
    setMaximumSize(kMaximumSize);
    setWindowFlag(Qt::WindowFullscreenButtonHint, false);
    setFocusPolicy(Qt::StrongFocus);
    // Letters play notes before a focused list or grid can take them.
    NoteKeyRouting::attach(*this, NoteKeyRouting::Answer::PlayerResult);

    surface_ = new QWidget(this);
    surface_->setObjectName(QStringLiteral("EditSurface"));
    surfaceArea_ = new ScrolledContent(surface_, this);
    setCentralWidget(surfaceArea_);

    auto* voice = new EditACon(surface_);
    topFrame_ = new TopFrame(surface_);
    woodL_ = new Wood_Class(surface_);
    woodR_ = new Wood_Class(surface_);
    woodR_->OpenMe = [this] { WoodR_Open(); };
    header_ = new HeaderCont(surface_);
    header_->setGeometry(kHeaderLeft, kHeaderTop, kHeaderWidth, kHeaderHeight);
    buildMenuBar();
    // Every page is laid out for a content area of the creation size. Where
    // the menu bar stands inside the window rather than at the top of the
    // screen, the window is taller by the bar, or the bar would take its
    // height from the bottom of every page.
    resize(kCreationSize + QSize(0, menuBarStrip()));

    panelsSurface_.attachTopFrame(topFrame_);
    previousSurface_ = EditorSurfaceLink::slot.install(&panelsSurface_);
    installHooks();
    MainWindowRoutes::add();
    setVoicePage(voice, [voice](std::int64_t index) { voice->ArrangeMe(index); });
    voice->installPanelHooks();
    panelsSurface_.attachVoicePage(voice);
    for (std::int64_t number : PageRegistry::numbers())
        hostRegisteredPage(number);
    refreshMenuItems();
    // The controls open before the window does.
    DrawnCanvas::openAll(surface_);
}

EditXWindow::~EditXWindow()
{
    // What the window installed goes with it, so nothing reaches a window
    // that no longer exists.
    if (instance == this)
        instance.clear();
    hooks_.clear();
    voicePageHooks_.clear();
    EditorSurfaceLink::slot.install(previousSurface_);
}

int EditXWindow::menuBarStrip() const
{
    const auto* bar = qobject_cast<const QMenuBar*>(menuWidget());
    if (!bar || bar->isNativeMenuBar())
        return 0;
    return bar->sizeHint().height();
}

void EditXWindow::installHooks()
{
    hooks_.push_back(CommandRoute::router.connect(&ModuleNew::SendCommandMessage));
    hooks_.push_back(PageRegistry::hostNow.connect([this](std::int64_t number) { hostRegisteredPage(number); }));
    hooks_.push_back(EditBufferWatchdog::start.connect([this] { timerED_.start(); }));
    hooks_.push_back(EditBufferRequestTimer::start.connect([this] { timerPrgReq_.start(); }));
    // The texts reach the Edit menu's items once the window has them.
    hooks_.push_back(UndoClass::setUndoCaption.connect([this](const std::string& text) { SetMenu_Undo(text); }));
    hooks_.push_back(UndoClass::setRedoCaption.connect([this](const std::string& text) { SetMenu_Redo(text); }));
    // What the top strip, the page bar and the side panels ask of the window.
    installVoicePageHooks();
    hooks_.push_back(PanelHooks::OrganizeEdit.connect(&DI1_FunctionsModule::OrganizeEdit));
    hooks_.push_back(PanelHooks::repaintLeftSidePanel.connect([this] { woodL_->reDraw(true); }));
    hooks_.push_back(PanelHooks::mainWindowSize.connect([this] { return surface_->size(); }));
    hooks_.push_back(PanelHooks::panelsSurface.connect([this] { return &panelsSurface_; }));
    // The pages of other folders find themselves and their place here.
    hooks_.push_back(PageRegistry::hosted.connect([this](std::int64_t number) { return page(number); }));
    hooks_.push_back(PageRegistry::editArea.connect([] {
        using namespace DI1_FunctionsModule;
        return QRect(Edit_Left(), Edit_Top(), Edit_Width(), Edit_Height());
    }));
    hooks_.push_back(MainWindowHooks::bringToFront.connect([this] {
        show();
        raise();
        activateWindow();
    }));
}

void EditXWindow::installVoicePageHooks()
{
    voicePageHooks_.clear();
    voicePageHooks_.push_back(PanelHooks::isVoicePageVisible.connect([this] { return EdP() && !EdP()->isHidden(); }));
    voicePageHooks_.push_back(PanelHooks::setVoicePageVisible.connect([this](bool visible) {
        if (EdP())
            EdP()->setVisible(visible);
    }));
    voicePageHooks_.push_back(
        PanelHooks::ArrangeMe.connect([this](std::int64_t arrangement) { arrangeVoicePage(arrangement); }));
}

bool EditXWindow::exists()
{
    return !instance.isNull();
}

void EditXWindow::discard()
{
    delete instance.data();
    // A new window starts before its first page switch, as at start-up.
    DI1_FunctionsModule::Display_Type = DI1_FunctionsModule::kNoPageYet;
}

QWidget* EditXWindow::page(std::int64_t number) const
{
    if (number < kBanks || number > kGlobal)
        return nullptr;
    return pages_[static_cast<std::size_t>(number)].data();
}

void EditXWindow::host(QWidget* panel)
{
    if (!panel)
        return;
    panel->setParent(surface_);
    // The splash and About panel stays above whatever arrives after it.
    if (intro_.panel)
        intro_.panel->raise();
}

void EditXWindow::setPage(std::int64_t number, QWidget* panel)
{
    if (number < kBanks || number > kGlobal)
        return;
    host(panel);
    if (panel)
        panel->setVisible(number == kVoice);
    pages_[static_cast<std::size_t>(number)] = panel;
    // A page's commands can run from now on.
    refreshMenuItems();
}

void EditXWindow::hostRegisteredPage(std::int64_t number)
{
    const PageRegistry::Page* registered = PageRegistry::find(number);
    if (!registered || !registered->panel)
        return;
    QWidget* panel = registered->panel();
    if (!panel)
        return;
    if (number == kVoice) {
        setVoicePage(panel, registered->arrange);
        return;
    }
    QWidget* previous = page(number);
    setPage(number, panel);
    // A page registered again replaces the one hosted before.
    if (previous && previous != panel)
        delete previous;
}

void EditXWindow::setVoicePage(QWidget* panel, std::function<void(std::int64_t)> arrange)
{
    QWidget* previous = EdP();
    setPage(kVoice, panel);
    arrangeVoice_ = std::move(arrange);
    if (previous && previous != panel) {
        // The page it replaces took the voice page's hooks with it.
        delete previous;
        installVoicePageHooks();
    }
}

void EditXWindow::arrangeVoicePage(std::int64_t displayIndex)
{
    if (EdP() && arrangeVoice_)
        arrangeVoice_(displayIndex);
}

void EditXWindow::WoodR_Open()
{
    woodR_->woodType = Wood_Class::kRightPanel;
}

void EditXWindow::setIntroPanel(IntroPanel intro)
{
    intro_ = std::move(intro);
    if (intro_.panel) {
        intro_.panel->setParent(surface_);
        intro_.panel->hide();
        intro_.panel->raise();
    }
}

void EditXWindow::hideIntroPanel()
{
    if (intro_.panel && !intro_.panel->isHidden() && intro_.hideMe)
        intro_.hideMe();
}

void EditXWindow::endIntro()
{
    ON_Intro = false;
    ON_About = false;
    timerPrgReq_.start();
}

void EditXWindow::TimerPrgReq_Action()
{
    // With no output the request cannot go out; the instrument counts as
    // off-line all the same, as after a request it never answered.
    if (!MIDI_Module::OutputOpen()) {
        On_line_module::OnLine_test();
        return;
    }
    RUD_MIDI_Module::Dump_Request(RUD_MIDI_Module::kEditBufferRequest, 0, 0);
}

void EditXWindow::TimerIntr_Action()
{
    if (intro_.panel && intro_.showIntro) {
        intro_.showIntro(surface_->width(), surface_->height());
        return;
    }
    // Without a splash panel there is nothing to wait for: the window is
    // unblocked as the splash's close would leave it.
    endIntro();
}

void EditXWindow::TimerED_Action()
{
    PendingEditBufferActions::TimerED_Action();
}

void EditXWindow::Event_Open()
{
    setWindowTitle(QString::fromLatin1(NewLibrary_Module::SYNTH_NAME) + QLatin1String(kTitleSuffix));
    Preferences_Module::set_EditXposition(*this);
    // A screen that cannot hold the window as it was made for gets it at the
    // screen's height, its pages at their own height, scrolled: every page
    // is laid out for that height, and a shorter one would leave controls
    // below the window's edge.
    ScreenFit::bringOnScreen(*this);
    if (!ScreenFit::holds(*this, kCreationSize.height() + menuBarStrip()))
        surfaceArea_->setLeastContentSize(QSize(0, kCreationSize.height()));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(kBackground));
    setPalette(colours);
    // The content area takes the window's new size before the layout reads it.
    if (QLayout* frame = layout())
        frame->activate();
    surfaceArea_->fitContent();
    if (auto* voice = dynamic_cast<EditACon*>(EdP())) {
        for (const std::int64_t group : kVoiceGroupsParked) {
            if (Group_Class* panel = voice->ParGroupA(group)) {
                panel->HideMe();
                panel->setPosition(kParkedGroupLeft, panel->mTop);
            }
        }
    }
    DI1_FunctionsModule::ResizeAll();
    Declaration_Module::EVL_EDIT.Display_Sound();
    DI1_FunctionsModule::OrganizeEdit(kVoice);
    timerIntr_.start();
}

void EditXWindow::Event_Activate()
{
    if (!ON_Intro && !ON_About)
        timerPrgReq_.start();
    setFocus();
}

bool EditXWindow::Event_KeyDown(const QString& key)
{
    if (key.isEmpty())
        return false;
    const char16_t code = key.at(0).unicode();
    if (code == kKeyCodeOne)
        return false;
    if (code == kKeyEscape) {
        if (isFullScreen())
            showNormal();
        if (QWidget* bar = menuWidget())
            bar->setVisible(!isFullScreen());
        return false;
    }
    return NotePlayerHooks::playNoteOn(key.toStdString());
}

void EditXWindow::Event_Resized()
{
    DI1_FunctionsModule::ResizeAll();
}

bool EditXWindow::Event_CancelClose(bool /*appQuitting*/)
{
    return Migration_Module::QuitApp();
}

void EditXWindow::Event_Close()
{
    storeRectangle();
    // Queued, so the application's own quit request (which passes now) comes
    // after this close has finished.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

void EditXWindow::setBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
}

void EditXWindow::setSize(int width, int height)
{
    resize(width, height);
}

void EditXWindow::SetMenu_Undo(const std::string& text)
{
    if (QAction* item = EditUndo())
        item->setText(QString::fromStdString(text));
}

void EditXWindow::SetMenu_Redo(const std::string& text)
{
    if (QAction* item = EditRedo())
        item->setText(QString::fromStdString(text));
}

void EditXWindow::storeRectangle() const
{
    const QRect rectangle = geometry();
    Preferences_Module::ED_WIN_L = rectangle.x();
    Preferences_Module::ED_WIN_T = rectangle.y();
    Preferences_Module::ED_WIN_W = rectangle.width();
    Preferences_Module::ED_WIN_H = rectangle.height();
}

void EditXWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        HandlerGuard::run("main window activation", [this] { Event_Activate(); });
}

void EditXWindow::closeEvent(QCloseEvent* event)
{
    bool cancelled = false;
    HandlerGuard::run("main window close request", [&] { cancelled = Event_CancelClose(false); });
    if (cancelled) {
        event->ignore();
        return;
    }
    HandlerGuard::run("main window close", [&] { Event_Close(); });
    event->accept();
}

void EditXWindow::keyPressEvent(QKeyEvent* event)
{
    bool handled = false;
    HandlerGuard::run("main window key", [&] { handled = Event_KeyDown(event->text()); });
    if (handled)
        event->accept();
    else
        QMainWindow::keyPressEvent(event);
}

void EditXWindow::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(kBackground));
}

void EditXWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The layout reads the content area, which follows the window now.
    surfaceArea_->fitContent();
    HandlerGuard::run("main window resize", [this] { Event_Resized(); });
}

EditXWindow& EditX()
{
    if (!instance) {
        instance = new EditXWindow();
        // A failing step ends the open sequence, not the window.
        HandlerGuard::run("main window open", [] { instance->Event_Open(); });
        instance->show();
    }
    return *instance;
}
