// The window's life: creation, the opening steps, activation, painting,
// resizing, keys and closing.
#include "librarian/P_BANK.h"

#include "base/Migration_Module.h"
#include "librarian/CatBox_Class.h"
#include "librarian/ListBox_ProgLib_Class.h"
#include "librarian/ListBox_Prog_Class.h"
#include "library/core/LibraryGlobals.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/SynthName.h"
#include "platform/HandlerGuard.h"
#include "platform/widgets/PixelFont.h"
#include "platform/widgets/ScreenFit.h"
#include "shell/NotePlayerHooks.h"
#include "widgets/ArrowButton.h"
#include "widgets/LedCheckClassLb.h"
#include "widgets/MenuEdit.h"
#include "widgets/ZubBut.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace {

QPointer<P_BANKWindow> theWindow;

constexpr QRgb kBanksCaption = 0xEBEBEB;
constexpr int kBanksCaptionSize = 12;
// "Banks:" stands this far above the first selector button.
constexpr int kBanksCaptionRise = 6;
constexpr int kArrowGap = 16; // between the bank list and the arrows
constexpr int kColumnGap = 32; // between the arrows' left and the boxes' left, past the arrows
constexpr int kBoxPitch = 23;
constexpr int kAddCurrentInset = 40; // the count area the button does not centre over
constexpr int kLibraryGap = 16;

} // namespace

P_BANKWindow& P_BANK()
{
    if (theWindow.isNull()) {
        theWindow = new P_BANKWindow();
        theWindow->setAttribute(Qt::WA_DeleteOnClose);
        // Visible when created.
        theWindow->ShowMe();
    }
    return *theWindow;
}

bool P_BANKExists()
{
    return !theWindow.isNull();
}

P_BANKWindow::P_BANKWindow()
    : QWidget(nullptr, Qt::Window)
{
    setWindowTitle(QStringLiteral("Program Bank Manager"));
    setObjectName(QStringLiteral("P_BANK"));
    setWindowFlag(Qt::WindowMinMaxButtonsHint);
    setMinimumSize(kMinimumSize);
    setMaximumSize(32000, 32000);
    resize(kContentSize);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Keyboard focus rests on the window so typed keys reach the note player.
    setFocusPolicy(Qt::StrongFocus);
    BuildMenuBar();
    CreateControls();
    placeMenuBar();
    // On a screen too short for the window it opens at the screen's height:
    // the lists follow the height, and the controls above and beside them
    // stay in reach.
    ScreenFit::bringOnScreen(*this);
    OpenControls();
    Event_Open();
}

P_BANKWindow::~P_BANKWindow()
{
    // Closed for good: only the application's quit gets here.
    NewLibrary_Module::Win_Lib_prg = false;
    // The notice label reports to this window: it goes while the window is
    // still whole, before the base class deletes the other children.
    delete notifyT_;
    notifyT_ = nullptr;
}

void P_BANKWindow::Event_Open()
{
    const QString synth = QLatin1String(NewLibrary_Module::SYNTH_NAME);
    setMenuText("File_LoadAll", QStringLiteral("Load All ") + synth + QStringLiteral(" Data"));
    setMenuText("File_SaveAll", QStringLiteral("Save All ") + synth + QStringLiteral(" Data"));
    setMenuText("Librarian_LoadFile", QStringLiteral("Load ") + synth + QStringLiteral(" File"));

    butLibAddCur_->setToolTip(QStringLiteral("Add current program to Library"));
    butLibNew_->setToolTip(QStringLiteral("New Library"));
    butLibLoad_->setToolTip(QStringLiteral("Load Library File"));
    butLibSave_->setToolTip(QStringLiteral("Save Library File"));
    butLibImport_->setToolTip(QStringLiteral("Import/Add programs from files"));

    NewLibrary_Module::Win_Lib_prg = true;

    const int x0 = prgGrid_->x() + prgGrid_->width();
    arrowToLib_->move(x0 + kArrowGap, arrowToLib_->y());
    arrowToBank_->move(x0 + kArrowGap, arrowToBank_->y());
    const int e = x0 + arrowToLib_->width() + kColumnGap;
    for (int i = 0; i < kShownCategoryBoxes; ++i) {
        CatBox_Class* box = catBox_[static_cast<std::size_t>(i)];
        box->move(e, prgGrid_->y() + kBoxPitch * i);
        box->show();
    }
    const double addLeft
        = e + static_cast<double>(catBox_[0]->width() - kAddCurrentInset - butLibAddCur_->width()) / 2.0;
    butLibAddCur_->move(static_cast<int>(addLeft), butLibAddCur_->y());
    const int x1 = e + catBox_[0]->width() + kLibraryGap;
    libGrid_->move(x1, libGrid_->y());
    curCLab_->move(x1, curCLab_->y());

    DISPLAY_BANK();
    DISPLAY_CATS();
    ResizeMe();
    opened_ = true;
}

void P_BANKWindow::ShowMe()
{
    show();
    raise();
    activateWindow();
}

void P_BANKWindow::Event_Activate()
{
    refreshMenuItems();
    prgGrid_->setEnabled(true);
    libGrid_->setEnabled(true);
    {
        // Following the current program sends nothing and changes nothing.
        Declarations::ReceivedDataGuard quiet;
        prgGrid_->setListIndex(static_cast<int>(Program_Module::Cur_SPr));
    }
    setFocus(Qt::ActiveWindowFocusReason);
}

void P_BANKWindow::Event_Deactivate()
{
    // An open category-name edit keeps what was typed.
    CatText_Hide();
    prgGrid_->setEnabled(false);
    libGrid_->setEnabled(false);
}

void P_BANKWindow::ResizeMe()
{
    prgGrid_->resize(prgGrid_->width(), height() - prgGrid_->y() - kListBottomMargin);
    libGrid_->setHeight();
}

bool P_BANKWindow::Event_KeyDown(const QString& key)
{
    NotePlayerHooks::playNoteOn(key.toStdString());
    return true;
}

bool P_BANKWindow::Event_CancelClose(bool appQuitting)
{
    if (appQuitting)
        return false;
    hide();
    return true;
}

void P_BANKWindow::paintEvent(QPaintEvent*)
{
    HandlerGuard::run("librarian paint", [this] {
        QPainter g(this);
        g.fillRect(rect(), QColor::fromRgb(kBackground));
        g.setPen(QColor::fromRgb(kBanksCaption));
        g.setFont(PixelFont::system(kBanksCaptionSize));
        PixelFont::drawAtBaseline(g, butB_[0]->x(), butB_[0]->y() - kBanksCaptionRise, QStringLiteral("Banks:"));
    });
}

void P_BANKWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (contentTop_ > 0)
        menuBar_->resize(width(), contentTop_);
    // The platform reports no end of a resize: the layout is applied on
    // every step, which ends in the same place.
    if (opened_)
        HandlerGuard::run("librarian resize", [this] { ResizeMe(); });
}

void P_BANKWindow::closeEvent(QCloseEvent* event)
{
    bool cancelled = false;
    HandlerGuard::run("librarian close", [&] { cancelled = Event_CancelClose(Migration_Module::QUITED); });
    if (cancelled) {
        event->ignore();
        return;
    }
    NewLibrary_Module::Win_Lib_prg = false;
    event->accept();
}

void P_BANKWindow::keyPressEvent(QKeyEvent* event)
{
    bool handled = false;
    HandlerGuard::run("librarian key", [&] { handled = Event_KeyDown(event->text()); });
    if (handled)
        event->accept();
    else
        event->ignore();
}

void P_BANKWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow())
        HandlerGuard::run("librarian activate", [this] { Event_Activate(); });
    else
        HandlerGuard::run("librarian deactivate", [this] { Event_Deactivate(); });
}

QString P_BANKWindow::menuText(const std::string& itemName) const
{
    const auto found = menuTexts_.find(itemName);
    return found == menuTexts_.end() ? QString() : found->second;
}

void P_BANKWindow::setMenuText(const std::string& itemName, const QString& text)
{
    menuTexts_[itemName] = text;
    const auto item = menuItems_.find(itemName);
    if (item != menuItems_.end() && item->second)
        item->second->setText(text);
}

void P_BANKWindow::bindMenuItem(const std::string& itemName, QAction* item)
{
    menuItems_[itemName] = item;
    const auto text = menuTexts_.find(itemName);
    if (item && text != menuTexts_.end())
        item->setText(text->second);
}
