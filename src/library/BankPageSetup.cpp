/*
 * Registers the banks page and installs a PageLists object as the BankPageListsLink through which
 * the program selection and the bank refresh reach the page's lists. PageLists keeps no state:
 * each call looks up the current PRBK_cont afresh. A call with no page, or with a bank outside
 * 0..9, does nothing, and a query then answers -1 or false.
 */
#include "library/BankPageSetup.h"

#include "library/BankLista_cont.h"
#include "library/BankPageListsLink.h"
#include "library/CatBankCont.h"
#include "library/PRBK_cont.h"
#include "model/PageInFront.h"
#include "shell/PageRegistry.h"
#include "widgets/Zub_ProgListCont.h"

namespace BankPageSetup {

namespace {

// The bank lists as the library's selection and refresh reach them: those
// of the page while it exists, nothing otherwise.
class PageLists : public BankPageListsLink {
public:
    bool visible() override
    {
        // False both when no page exists and when a page exists but is hidden.
        const PRBK_cont* page = PRBK_cont::current();
        return page && page->isVisible();
    }
    std::int64_t listIndex(std::int64_t bank) override
    {
        Zub_ProgListCont* list = listOf(bank);
        // -1 stands for no page and for a bank outside 0..9, as well as for a list without a
        // selection.
        return list ? list->Row : -1;
    }
    void setListIndex(std::int64_t bank, std::int64_t row) override
    {
        if (Zub_ProgListCont* list = listOf(bank))
            list->ListIndex(static_cast<int>(row));
    }
    void showRow(std::int64_t bank, std::int64_t row) override
    {
        Zub_ProgListCont* list = listOf(bank);
        if (!list)
            return;
        list->ShowRow(static_cast<int>(row));
        // current() cannot be null here, because listOf returns a list only while a page exists.
        PRBK_cont::current()->showBankList(static_cast<int>(bank));
    }
    void action(std::int64_t bank) override
    {
        if (Zub_ProgListCont* list = listOf(bank))
            list->Action();
    }
    void changeView(std::int64_t bank, std::int64_t mode) override
    {
        if (Zub_ProgListCont* list = listOf(bank))
            list->Change_View(static_cast<int>(mode));
    }
    void changeBrowserView(std::int64_t mode) override
    {
        if (const PRBK_cont* page = PRBK_cont::current())
            page->CatBank()->PrGD()->Change_View(static_cast<int>(mode));
    }

private:
    // Every bank-indexed member goes through this lookup. Its range check keeps PBGrid from
    // throwing for a bank outside 0..9.
    static Zub_ProgListCont* listOf(std::int64_t bank)
    {
        const PRBK_cont* page = PRBK_cont::current();
        if (!page || bank < 0 || bank >= BankLista_cont::kLists)
            return nullptr;
        return page->BankHolder()->PBGrid(static_cast<int>(bank));
    }
};

} // namespace

void registerPage()
{
    // A function-local static lives until the program ends, so the pointer installed in the slot
    // stays valid.
    static PageLists lists;
    BankPageListsLink::slot.install(&lists);
    PageRegistry::Page page;
    // Only the factory is registered here; the page widget is created later, when the factory is
    // called.
    page.panel = [] { return static_cast<QWidget*>(new PRBK_cont); };
    PageRegistry::add(DI1_FunctionsModule::kBanksPage, std::move(page));
}

} // namespace BankPageSetup
