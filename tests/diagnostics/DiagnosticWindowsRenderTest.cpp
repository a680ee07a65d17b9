/*
 * Each test starts the editor and opens one diagnostic window, then compares its render with a
 * stored image by name. The byte list and the log open through their menu commands, and the note
 * list opens through a command message after a program with a phrase is received. The window is
 * found as the one shown besides the main window.
 */
#include "MainWindowRenderFixture.h"
#include "RenderComparison.h"

#include "diagnostics/DebSeqWindow.h"
#include "editor/EditXWindow.h"
#include "editor/ModuleNewCommands.h"

namespace {

using DiagnosticWindowsRender = MainWindowRender;

TEST_F(DiagnosticWindowsRender, TheProgramByteListLooksAsStored)
{
    EditXWindow& window = startEditorAndWaitForTheMenus();
    choose(window, u"Debug_Seq_Data");
    // ASSERT_NE ends the test before the window is dereferenced if no second window appeared.
    QWidget* list = theOtherShownWindow();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(RenderComparison::matchesStored(shown(*list), QStringLiteral("program-byte-list")));
}

TEST_F(DiagnosticWindowsRender, TheSequencerNoteListOfAPhraseLooksAsStored)
{
    startEditorAndWaitForTheMenus();
    receiveIntoEditBuffer(programWithAPhrase());
    ModuleNew::SendCommandMessage(0, ModuleNew::kSequencerNoteList, 0, 0);
    QWidget* list = theOtherShownWindow();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(RenderComparison::matchesStored(shown(*list), QStringLiteral("sequencer-note-list")));
}

TEST_F(DiagnosticWindowsRender, TheDebugLogLooksAsStored)
{
    EditXWindow& window = startEditorAndWaitForTheMenus();
    choose(window, u"Debug_Window");
    QWidget* log = theOtherShownWindow();
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(RenderComparison::matchesStored(shown(*log), QStringLiteral("debug-log")));
}

} // namespace
