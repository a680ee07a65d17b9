#pragma once

#include "model/Hook.h"
#include "platform/widgets/DrawnCanvas.h"
#include "widgets/ArtPalette.h"

#include <functional>

class BankLista_cont;
class CatBankCont;
class HorScrollClass;
class ZubBut;

// Page 1 of the main window, the banks page: seven push buttons and the bank
// scroller along the top, and below them either the ten bank lists, moved
// sideways to bring a bank to the left edge, or the category browser. The
// buttons switch panels and scroll, open the librarian, the phantom banks
// and the program search, and choose the row style of every program list.
class PRBK_cont : public DrawnCanvas {
public:
    static constexpr QRgb kBackground = ArtPalette::kMainGround;
    static constexpr int kScrollerLeft = 627;
    static constexpr int kLeastScroller = 20;
    static constexpr int kPanelTop = 26;
    static constexpr int kListsLeft = 6; // where the bank shown first stands

    explicit PRBK_cont(QWidget* parent = nullptr);
    ~PRBK_cont() override;

    // The page while it exists, for the library's selection and refresh.
    static PRBK_cont* current();

    BankLista_cont* BankHolder() const { return bankHolder_; }
    CatBankCont* CatBank() const { return catBank_; }
    HorScrollClass* BankScr() const { return bankScr_; }
    ZubBut* BUT_VIEW() const { return view_; }
    ZubBut* BUT_UB() const { return user_; }
    ZubBut* BUT_FB() const { return factory_; }
    ZubBut* BUT_CT() const { return category_; }
    ZubBut* BUT_LB() const { return librarian_; }
    ZubBut* BUT_PH() const { return phantom_; }
    ZubBut* BUT_SEARCH() const { return search_; }

    void setBounds(int left, int top, int width, int height);
    void ResizeMe();

    // The button and scroller handlers.
    void BUT_VIEW_Changed();
    void BUT_UB_Changed();
    void BUT_FB_Changed();
    void BUT_CT_Changed();
    void BUT_LB_Changed();
    void BUT_PH_Changed();
    void BUT_SEARCH_Changed();
    void BankScr_Changed();

    // Moves the bank lists so that list `bank` is wholly in sight when it is
    // not; nothing while the category browser is the panel shown.
    void showBankList(int bank);

    // Shows the search window modally and returns once it closed; only
    // tests connect another in its place.
    static void showSearchWindow();
    static inline Hook<void()> showSearch { "PRBK_cont::showSearch", Hooks::setWhilePresent, &showSearchWindow };

protected:
    void Event_Paint(QPainter& g) override;
    bool Event_KeyDown(const QString& key) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The bank lists with list `bank` at the page's left edge.
    void showListsFrom(int bank);

    BankLista_cont* bankHolder_ = nullptr;
    CatBankCont* catBank_ = nullptr;
    HorScrollClass* bankScr_ = nullptr;
    ZubBut* view_ = nullptr;
    ZubBut* user_ = nullptr;
    ZubBut* factory_ = nullptr;
    ZubBut* category_ = nullptr;
    ZubBut* librarian_ = nullptr;
    ZubBut* phantom_ = nullptr;
    ZubBut* search_ = nullptr;
};
