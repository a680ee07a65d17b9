#include "MainWindowRender.h"
#include "RenderComparison.h"

#include "editor/EditXWindow.h"

namespace {

using SequencerPageRender = MainWindowRender;

TEST_F(SequencerPageRender, ThePageWithNotesTiesAndSlewsLooksAsStored)
{
    EditXWindow& window = startEditorAndWaitForTheMenus();
    receiveIntoEditBuffer(programWithAPhrase());
    choose(window, u"ParametersSequencer");
    EXPECT_TRUE(RenderComparison::matchesStored(shown(window), QStringLiteral("sequencer-page")));
}

} // namespace
