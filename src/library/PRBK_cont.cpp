/*
 * Builds and runs the banks page. The constructor makes seven push buttons, the bank scroller, the
 * wide bank-list holder and the hidden category browser, and wires each button's Changed to a
 * handler. The USER, FACTORY and scroller handlers all go through showListsFrom, which slides the
 * holder so that one list stands at kListsLeft. CATEGORY hides the holder and shows the browser in
 * its place. ResizeMe runs on each resize and fits the scroller and both panels to the page.
 */
#include "library/PRBK_cont.h"

#include "base/Prefer_Module.h"
#include "library/BankLista_cont.h"
#include "library/CatBankCont.h"
#include "library/ProgSearch.h"
#include "library/ProgramSelection.h"
#include "platform/HandlerGuard.h"
#include "shell/CommandRegistries.h"
#include "shell/NotePlayerHooks.h"
#include "widgets/HorScrollClass.h"
#include "widgets/PopMenu.h"
#include "widgets/ZubBut.h"
#include "widgets/Zub_ProgListCont.h"

#include <QCursor>
#include <QPainter>

#include <algorithm>

namespace {

// The page current() reports. Each new page takes it over, and a destroyed page clears it only
// while it still holds that page.
PRBK_cont* page = nullptr;

constexpr int kFirstFactoryBank = 5;
// The list-mode numbers differ from the menu order: menu item 0 (names only) is mode 1, and the
// last item (expanded) is mode 0.
constexpr int kListModeNamesOnly = 1;
constexpr int kListModeNamesAndCategories = 2;
constexpr int kListModeExpanded = 0;

// The caption is captured by value, and the button style is read from Prefer_Module only when
// OpenMe runs, not when the button is made.
ZubBut* pushButton(QWidget* parent, const char* name, QRect place, const QString& caption)
{
    auto* b = new ZubBut(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(place);
    b->OpenMe
        = [b, caption] { b->SetMe(caption, ZubBut::kRaiseChanged, static_cast<int>(Prefer_Module::ButStyle_app)); };
    return b;
}

} // namespace

PRBK_cont::PRBK_cont(QWidget* parent)
    : DrawnCanvas(parent)
{
    setObjectName(QStringLiteral("PRBK"));
    setCoversWholeArea(true);
    setFocusPolicy(Qt::StrongFocus);
    resize(915, 485);
    hide();

    view_ = pushButton(this, "BUT_VIEW", { 6, 4, 49, 17 }, QStringLiteral("VIEW"));
    user_ = pushButton(this, "BUT_UB", { 56, 4, 94, 17 }, QStringLiteral("USER"));
    factory_ = pushButton(this, "BUT_FB", { 151, 4, 94, 17 }, QStringLiteral("FACTORY"));
    category_ = pushButton(this, "BUT_CT", { 246, 4, 94, 17 }, QStringLiteral("CATEGORY"));
    librarian_ = pushButton(this, "BUT_LB", { 341, 4, 94, 17 }, QStringLiteral("LIBRARIAN"));
    phantom_ = pushButton(this, "BUT_PH", { 436, 4, 94, 17 }, QStringLiteral("PHANTOM"));
    search_ = pushButton(this, "BUT_SEARCH", { 531, 4, 94, 17 }, QStringLiteral("SEARCH"));
    view_->Changed = [this] { BUT_VIEW_Changed(); };
    user_->Changed = [this] { BUT_UB_Changed(); };
    factory_->Changed = [this] { BUT_FB_Changed(); };
    category_->Changed = [this] { BUT_CT_Changed(); };
    librarian_->Changed = [this] { BUT_LB_Changed(); };
    phantom_->Changed = [this] { BUT_PH_Changed(); };
    search_->Changed = [this] { BUT_SEARCH_Changed(); };

    bankScr_ = new HorScrollClass(this);
    bankScr_->setObjectName(QStringLiteral("BankScr"));
    bankScr_->setGeometry(kScrollerLeft, 5, 209, 15);
    bankScr_->Orient = 1;
    bankScr_->Value = 0;
    // The scroller's value is the bank shown first, from 0 to 7. Banks past 7 are reached with the
    // lists started at 7.
    bankScr_->Max = 7;
    bankScr_->LargeChange = 2;
    bankScr_->Changed = [this] { BankScr_Changed(); };

    bankHolder_ = new BankLista_cont(this);
    // The holder is far wider than the page. Moving it to a negative x brings later lists into
    // view.
    bankHolder_->setGeometry(4, 25, 2609, 416);
    catBank_ = new CatBankCont(this);
    // The browser waits off the page, hidden, until CATEGORY moves it to (0, kPanelTop).
    catBank_->setGeometry(-512, 522, 961, 473);
    catBank_->hide();

    // The page is registered only after all its children exist.
    page = this;
}

PRBK_cont::~PRBK_cont()
{
    if (page == this)
        page = nullptr;
}

PRBK_cont* PRBK_cont::current()
{
    return page;
}

// Each coordinate that differs is applied as its own move or resize. Every resize goes through
// resizeEvent and so lays the page out again.
void PRBK_cont::setBounds(int left, int top, int width, int height)
{
    if (left != x())
        move(left, y());
    if (top != y())
        move(x(), top);
    if (width != this->width())
        resize(width, this->height());
    if (height != this->height())
        resize(this->width(), height);
}

// On a page 915 wide, w = 915 - 627 = 288, so the scroller is stretched to 288. On a page 640
// wide, w = 13 is under kLeastScroller and the scroller is hidden. Both panels get the holder's
// height: the page height less the holder's top and 2.
void PRBK_cont::ResizeMe()
{
    // The main window gives the page its edit area; the page lays out what
    // it holds within it.
    const int w = width() - kScrollerLeft;
    if (w < kLeastScroller) {
        bankScr_->hide();
    } else {
        bankScr_->resize(w, bankScr_->height());
        bankScr_->show();
    }
    const int h = height() - bankHolder_->y() - 2;
    bankHolder_->resize(bankHolder_->width(), h);
    catBank_->resize(catBank_->width(), h);
}

// The browser is hidden too, so this also undoes CATEGORY. The x is chosen so that the list's own
// x inside the holder lands at kListsLeft: a list at x 500 puts the holder at 6 - 500 = -494.
void PRBK_cont::showListsFrom(int bank)
{
    catBank_->hide();
    bankHolder_->hide();
    bankHolder_->move(bankHolder_->x(), kPanelTop);
    bankHolder_->move(kListsLeft - bankHolder_->PBGrid(bank)->x(), bankHolder_->y());
    bankHolder_->show();
}

void PRBK_cont::BUT_UB_Changed()
{
    showListsFrom(0);
}

void PRBK_cont::BUT_FB_Changed()
{
    showListsFrom(kFirstFactoryBank);
}

// The scroller's value is used directly as the bank index.
void PRBK_cont::BankScr_Changed()
{
    showListsFrom(bankScr_->Value);
}

void PRBK_cont::showBankList(int bank)
{
    // While the browser is shown the holder is hidden, so nothing moves. A bank outside 0 to
    // kLists - 1 is also ignored.
    if (bankHolder_->isHidden() || bank < 0 || bank >= BankLista_cont::kLists)
        return;
    // The list's rectangle in page coordinates. A list already wholly inside the page's width
    // leaves the lists where they are.
    const QRect list = bankHolder_->PBGrid(bank)->geometry().translated(bankHolder_->pos());
    if (list.left() >= 0 && list.right() < width())
        return;
    // From the list itself, or as far as the scroller goes, so that the
    // last banks fill the page rather than leave it empty on their right.
    // The scroller shows where the lists stand; when it stands there
    // already (the buttons move the lists without it), it is not asked.
    const int first = std::min(bank, bankScr_->Max);
    // For example, bank 9 with Max 7 starts the lists at 7.
    if (bankScr_->Value == first)
        showListsFrom(first);
    else
        bankScr_->SetPosition(first);
}

// Once the holder is hidden, showBankList does nothing until USER, FACTORY or the scroller shows
// the lists again.
void PRBK_cont::BUT_CT_Changed()
{
    bankHolder_->hide();
    catBank_->move(0, kPanelTop);
    catBank_->show();
}

void PRBK_cont::BUT_LB_Changed()
{
    // The librarian and phantom-bank windows are opened by id through ModPop's window openers, not
    // by this page.
    ModPop::windowOpeners.run(ModPop::kLibrarianWindow);
}

void PRBK_cont::BUT_PH_Changed()
{
    ModPop::windowOpeners.run(ModPop::kPhantomBanksWindow);
}

void PRBK_cont::BUT_SEARCH_Changed()
{
    // This goes through the hook, so whatever is connected to showSearch runs.
    showSearch();
}

void PRBK_cont::showSearchWindow()
{
    ProgSearch::ShowModal();
}

void PRBK_cont::BUT_VIEW_Changed()
{
    const QStringList items
        = { QStringLiteral("Names only "), QStringLiteral("Names and Categories"), QStringLiteral("Expanded") };
    const QPoint at = QCursor::pos();
    // PopMenu's result is the index of the chosen item. Any result other than 0, 1 or 2 changes
    // nothing.
    switch (Program_Module::PopMenu(items, at.x(), at.y())) {
    case 0:
        NewLibrary_Module::Change_List_View_Mode(kListModeNamesOnly);
        break;
    case 1:
        NewLibrary_Module::Change_List_View_Mode(kListModeNamesAndCategories);
        break;
    case 2:
        NewLibrary_Module::Change_List_View_Mode(kListModeExpanded);
        break;
    default:
        break;
    }
}

void PRBK_cont::Event_Paint(QPainter& g)
{
    g.fillRect(0, 0, width(), height(), QColor::fromRgb(kBackground));
}

bool PRBK_cont::Event_KeyDown(const QString& key)
{
    // Typed keys play notes, and the key is reported as not handled whatever the note player did.
    NotePlayerHooks::playNoteOn(key.toStdString());
    return false;
}

void PRBK_cont::resizeEvent(QResizeEvent* event)
{
    DrawnCanvas::resizeEvent(event);
    HandlerGuard::run("bank page resize", [this] { ResizeMe(); });
}

void PRBK_cont::showEvent(QShowEvent* event)
{
    DrawnCanvas::showEvent(event);
    // Taking focus on show, together with the strong focus policy, sends typed keys to
    // Event_KeyDown and so to the note player.
    setFocus(Qt::OtherFocusReason);
}
