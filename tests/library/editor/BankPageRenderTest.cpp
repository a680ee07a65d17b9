// The bank page as a user opens it in the running editor: the built-in
// banks of a first start, shown through the Parameters menu, then the
// factory lists and the category browser through the page's own buttons.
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
    PRBK_cont& openBankPage()
    {
        EditXWindow& window = startEditor();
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

TEST_F(BankPageRender, TheCategoryBrowserLooksAsStored)
{
    PRBK_cont& page = openBankPage();
    click(page.BUT_CT());
    click(page.CatBank()->ButB(2));
    EXPECT_TRUE(RenderComparison::matchesStored(shown(EditX()), QStringLiteral("bank-page-category")));
}

} // namespace
