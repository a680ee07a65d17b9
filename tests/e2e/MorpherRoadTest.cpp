// Morphing between two programs of the instrument's banks.
#include "EndToEndTest.h"
#include "controls/LscrollClass.h"
#include "controls/OLEDClass.h"
#include "controls/TopFrame.h"
#include "editor/EditXWindow.h"
#include "generators/engine/MorpherModule.h"
#include "generators/windows/MorpherCont.h"
#include "generators/windows/MorpherPageSetup.h"
#include "shell/ModPop.h"

namespace {

using MorpherRoad = EndToEndTest;
using Bytes = EndToEndTest::Bytes;

TEST_F(MorpherRoad, TheStepAtTheSliderBecomesTheInstrumentsEditBufferAndTheDisplayShowsIt)
{
    startEditor();
    ModPop::EditorsListMenu("Morpher");
    MorpherCont* page = MorpherPageSetup::page();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->Loaded);
    // Position 70 indexes MorpherModule::Morphers directly, so the step read below is the one the
    // slider chose.
    page->SCR().SetPosition(70);

    const TZ_program& step = *MorpherModule::Morphers[70];
    const Bytes expected = *step.Data;
    // The step has to arrive both on the instrument and in the editor's edit buffer.
    EXPECT_TRUE(waitFor([&] { return instrument().editBuffer() == expected; }));
    EXPECT_EQ(instrument().editBuffer(), expected);
    EXPECT_EQ(editorEditBuffer(), expected);
    // Both names are trimmed, so padding on either side does not affect the comparison.
    EXPECT_EQ(EditX().DSPL().OLED()->CurSndT.trimmed(), QString::fromLatin1(step.trimName()).trimmed());
}

} // namespace
