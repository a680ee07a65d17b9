// The librarian as a user opens it in the running editor: a small library
// kept from an earlier session, the window shown through the main window's
// File menu, a category chosen and two of its programs selected.
#include "InstrumentContents.h"
#include "MainWindowRenderFixture.h"
#include "RenderComparison.h"

#include "editor/EditXWindow.h"
#include "librarian/CatBox_Class.h"
#include "librarian/ListBox_ProgLib_Class.h"
#include "librarian/P_BANK.h"
#include "library/core/Library_Class.h"

#include <QAction>
#include <QTest>

namespace {

// Categories of the kept library: a few in some, one in another, most empty.
constexpr std::int64_t kPads = 24;
constexpr std::int64_t kKeys = 1;
constexpr std::int64_t kSoftBass = 9;

QByteArray keptLibrary()
{
    const struct {
        int slot;
        std::int64_t category;
    } records[] = { { 3, kPads }, { 7, kPads }, { 12, kPads }, { 20, kPads }, { 31, kPads }, { 1, kKeys }, { 2, kKeys },
        { 40, kSoftBass } };
    Library_Class library;
    for (const auto& record : records) {
        TZ_program::Image image = InstrumentContents::slotImage(0, record.slot);
        library.AddItem(image, record.category);
    }
    return QByteArray::fromStdString(library.file_Collect());
}

void clickRow(QListWidget& list, int row, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, list.visualItemRect(list.item(row)).center());
}

TEST_F(MainWindowRender, TheLibrarianWithACategoryAndASelectionLooksAsStored)
{
    folder.put(QStringLiteral("vovazeas1lib.ini"), keptLibrary());
    EditXWindow& window = startEditor();
    passSplash(window);
    window.menuItem(u"FileVov208BankManagerLibrarian")->trigger();
    ASSERT_TRUE(P_BANKExists());
    P_BANKWindow& librarian = P_BANK();
    shown(librarian);

    QTest::mouseClick(librarian.CatBox(static_cast<int>(kPads)), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    ListBox_ProgLib_Class& programs = *librarian.LibGrid();
    ASSERT_EQ(programs.count(), 5);
    clickRow(programs, 1, Qt::NoModifier);
    clickRow(programs, 3, Qt::ControlModifier);
    EXPECT_TRUE(RenderComparison::matchesStored(shown(librarian), QStringLiteral("librarian")));
}

} // namespace
