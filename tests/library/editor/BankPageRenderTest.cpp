// The bank page as a user opens it in the running editor: the built-in
// banks of a first start, shown through the Parameters menu, then the
// factory lists through the page's own button; and the category browser
// over banks received from the instrument.
#include "MainWindowRenderFixture.h"
#include "RenderComparison.h"

#include "editor/EditXWindow.h"
#include "library/CatBankCont.h"
#include "library/PRBK_cont.h"
#include "widgets/ZubBut.h"

#include <QAction>
#include <QTest>

namespace {

class BankPageRender : public MainWindowRender {
protected:
    static constexpr int kPads = 24;

    enum class Banks { BuiltIn, AsTheInstrumentHoldsThem };

    PRBK_cont& openBankPage(Banks banks = Banks::BuiltIn)
    {
        EditXWindow& window = banks == Banks::BuiltIn ? startEditor() : startEditorAndWaitForTheMenus();
        if (banks == Banks::BuiltIn)
            passSplash(window);
        window.menuItem(u"ParametersProgramBanks")->trigger();
        auto* page = dynamic_cast<PRBK_cont*>(window.PRBK());
        EXPECT_NE(page, nullptr);
        return *page;
    }

    static void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 8)); }
};

TEST_F(BankPageRender, TheUserBanksLookAsStored)
{
    openBankPage();
    EXPECT_TRUE(RenderComparison::matchesStored(shown(EditX()), QStringLiteral("bank-page-user-banks")));
}

TEST_F(BankPageRender, TheFactoryBanksLookAsStored)
{
    PRBK_cont& page = openBankPage();
    click(page.BUT_FB());
    EXPECT_TRUE(RenderComparison::matchesStored(shown(EditX()), QStringLiteral("bank-page-factory-banks")));
}

// The browser listing one category across the banks: the instrument's
// programs carry every category, so "Pads" gathers slots of user and factory
// banks alike. (A bank listing draws its rows as the bank lists above do.)
TEST_F(BankPageRender, TheCategoryBrowserLooksAsStored)
{
    PRBK_cont& page = openBankPage(Banks::AsTheInstrumentHoldsThem);
    click(page.BUT_CT());
    click(page.CatBank()->ButC(kPads));
    EXPECT_TRUE(RenderComparison::matchesStored(shown(EditX()), QStringLiteral("bank-page-category")));
}

} // namespace
