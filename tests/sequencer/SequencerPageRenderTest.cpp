#include "MainWindowRenderFixture.h"
#include "RenderComparison.h"

#include "editor/EditXWindow.h"
#include "sequencer/SeqEditCon.h"
#include "sequencer/SeqFun.h"
#include "widgets/ZubBut.h"

#include <QListWidget>
#include <QTest>

namespace {

using SequencerPageRender = MainWindowRender;

TEST_F(SequencerPageRender, ThePageWithNotesTiesAndSlewsLooksAsStored)
{
    EditXWindow& window = startEditorAndWaitForTheMenus();
    receiveIntoEditBuffer(programWithAPhrase());
    choose(window, u"ParametersSequencer");
    EXPECT_TRUE(RenderComparison::matchesStored(shown(window), QStringLiteral("sequencer-page")));
}

// The window the page's FUNCTIONS button opens, over the same phrase, with
// the third of its functions chosen.
TEST_F(SequencerPageRender, TheFunctionsWindowLooksAsStored)
{
    EditXWindow& window = startEditorAndWaitForTheMenus();
    receiveIntoEditBuffer(programWithAPhrase());
    choose(window, u"ParametersSequencer");
    auto& page = *dynamic_cast<SeqEditCon*>(window.SeqE());
    ZubBut& functions = *page.SeqFunctions();
    QTest::mouseClick(&functions, Qt::LeftButton, {}, functions.rect().center());
    ASSERT_NE(SeqFun::existing(), nullptr);
    SeqFun& shownFunctions = *SeqFun::existing();
    QListWidget& list = *shownFunctions.List1();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(2)).center());
    EXPECT_TRUE(RenderComparison::matchesStored(shown(shownFunctions), QStringLiteral("sequencer-functions")));
}

} // namespace
