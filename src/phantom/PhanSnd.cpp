/*
 * Shows the Phantom bank and program panel in a main window that deletes itself on close. PhanSnd
 * builds a new window whenever none is alive. Each new window takes the one shared menu bar from
 * PhantomMenus and hands it back when destroyed. The panel is built over the lists held by
 * FileH::PhC. Activating the window has an active collection refill those lists, and the panel's
 * combos and list are then refreshed. A one-shot timer delays the panel's first fill of the
 * window; after that, every resize refits it.
 */
#include "phantom/PhanSnd.h"

#include "base/FileH.h"
#include "phantom/PhantomBankListClass.h"
#include "phantom/PhantomClass.h"
#include "phantom/PhantomMenus.h"
#include "phantom/PhantomProgListClass.h"
#include "phantom/Phantom_control.h"
#include "platform/HandlerGuard.h"
#include "shell/NotePlayerHooks.h"
#include "shell/OneShotTimer.h"
#include "widgets/MenuEdit.h"
#include "widgets/NoteKeyRouting.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

namespace {

// Reads null once the window has deleted itself on close; refreshLists and hideWindow then do
// nothing.
QPointer<PhanSndWindow> instance;

} // namespace

PhanSndWindow& PhanSnd()
{
    if (instance.isNull()) {
        instance = new PhanSndWindow;
        // Shown on creation; showPhantomBanks also raises and activates it.
        instance->show();
    }
    return *instance;
}

bool PhanSndWindow::exists()
{
    return !instance.isNull();
}

void PhanSndWindow::showPhantomBanks()
{
    PhanSndWindow& window = PhanSnd();
    window.show();
    window.raise();
    window.activateWindow();
}

void PhanSndWindow::refreshLists()
{
    if (!exists())
        return;
    // Only the panel's controls are redrawn here; the data comes from whatever the collection last
    // populated.
    instance->PCON().Combo_Bank().refresh();
    instance->PCON().FacList().refresh();
    instance->PCON().Combo_Prog().refresh();
}

void PhanSndWindow::hideWindow()
{
    if (exists())
        instance->hide();
}

PhanSndWindow::PhanSndWindow()
    : QMainWindow(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::WindowMinimizeButtonHint)
{
    setWindowTitle(QLatin1String(kTitle));
    setAttribute(Qt::WA_DeleteOnClose);

    // The menu bar outlives each window and goes to the next one.
    MenuEdit& bar = PhantomMenus::bar();
    // setMenuBar hands the bar to this window; the destructor takes it back before the window's
    // children go.
    setMenuBar(&bar);
    PhantomMenus::setBankCaptions();

    content_ = new QWidget(this);
    setCentralWidget(content_);
    // The lists the collection already knows, so a new window shows the
    // same rows and selection.
    PhantomClass* phantom = FileH::PhC.get();
    // When FileH::PhC holds no collection, the panel is built with null lists.
    panel_ = new Phantom_control(
        phantom ? phantom->bankList() : nullptr, phantom ? phantom->programList() : nullptr, content_);
    panel_->move(0, 0);
    panel_->Switch_Panels = [this] { PCON_Switch_Panels(); };
    // The panel reads the window's position through these callbacks.
    panel_->getParentLeft = [this] { return geometry().left(); };
    panel_->getParentTop = [this] { return geometry().top(); };

    const int barHeight = bar.sizeHint().height();
    // The bar's height is added to the minimum and starting heights so the content area keeps its
    // own size; a bar 20 high makes the window kContentHeight + 20 tall.
    setMinimumSize(kContentWidth, kMinimumHeight + barHeight);
    setMaximumSize(kMaximumSize, kMaximumSize);
    resize(kContentWidth, kContentHeight + barHeight);

    NoteKeyRouting::attach(*this, NoteKeyRouting::Answer::AlwaysHandled);
    // The first ResizeMe waits kFillMs; while this timer runs, resizeEvent does not refit the
    // panel.
    timer1_ = new OneShotTimer(
        "phantom window fill", kFillMs, [this] { ResizeMe(); }, this);
    timer1_->start();

    // Called last, after the panel's callbacks are set.
    panel_->Event_Open();
}

PhanSndWindow::~PhanSndWindow()
{
    // The bar is handed on, not destroyed with the window.
    if (PhantomMenus::barMade() && menuWidget() == &PhantomMenus::bar())
        PhantomMenus::bar().setParent(nullptr);
}

void PhanSndWindow::ResizeMe()
{
    // The panel fills the whole central widget.
    panel_->resize(content_->width(), content_->height());
}

void PhanSndWindow::Event_Activate()
{
    PhantomClass* phantom = FileH::PhC.get();
    // Nothing happens without an active collection. Otherwise it repopulates its own lists, and
    // refreshLists redraws the three controls.
    if (phantom == nullptr || !phantom->ACTIVE)
        return;
    phantom->populate(phantom->bankList(), phantom->programList());
    refreshLists();
}

void PhanSndWindow::PCON_Switch_Panels()
{
    PhantomClass* phantom = FileH::PhC.get();
    // The Phantom menu items are shown only while a collection exists and is active.
    PhantomMenus::showPhantomItems(phantom != nullptr && phantom->ACTIVE);
}

void PhanSndWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        HandlerGuard::run("phantom window activation", [this] { Event_Activate(); });
}

void PhanSndWindow::keyPressEvent(QKeyEvent* event)
{
    HandlerGuard::run("phantom window key", [&] { NotePlayerHooks::playNoteOn(event->text().toStdString()); });
    // Taken whatever the player did with it.
    event->accept();
}

void PhanSndWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The first fill waits for the timer, as the window is built.
    if (timer1_ != nullptr && !timer1_->isActive())
        HandlerGuard::run("phantom window resize", [this] { ResizeMe(); });
}
