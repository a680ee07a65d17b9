// Breeding offspring and hearing them on the instrument.
#include "EndToEndTest.h"
#include "FixedSeedRandom.h"
#include "generators/windows/GeneticsPageSetup.h"
#include "generators/windows/ProgramRowsList.h"
#include "generators/windows/SndMutCont.h"
#include "model/GeneratorArrays.h"
#include "shell/ModPop.h"
#include "widgets/ZubBut.h"
#include "widgets/ZubGridCont.h"

namespace {

using GeneticsRoad = EndToEndTest;
using Bytes = EndToEndTest::Bytes;

TEST_F(GeneticsRoad, AChosenOffspringAndAChosenTopOffspringBecomeTheInstrumentsEditBuffer)
{
    // The fixed seed makes breeding repeatable, so the 99 offspring and the rows picked below hold
    // the same programs on every run.
    FixedSeedRandom random(11);
    startEditor();
    ModPop::EditorsListMenu("Genetics");
    SndMutCont* page = GeneticsPageSetup::page();
    ASSERT_NE(page, nullptr);
    // Parent rows 4 and 17 are set before the first generator button fires; that generation must
    // fill exactly 99 offspring rows.
    page->PrGM().Row = 4;
    page->PrGD().Row = 17;
    page->ButGen(0)->Changed();
    ASSERT_EQ(page->Kids().rowCount(), 99);

    // Picking row 39 must bring MW_Kid[39]'s data into both the instrument's and the editor's edit
    // buffer.
    page->Kids().selectRow(39);
    const Bytes offspring = *Declaration_Module::MW_Kid[39]->Data;
    EXPECT_TRUE(waitFor([&] { return instrument().editBuffer() == offspring; }));
    EXPECT_EQ(editorEditBuffer(), offspring);

    // With kdrow at 12, AButton_Action runs; picking the top list's first row must then bring
    // TopKids[0]'s data to the instrument.
    page->kdrow = 12;
    page->AButton_Action();
    page->TopList().selectRow(0);
    const Bytes top = *Declaration_Module::TopKids[0]->Data;
    EXPECT_TRUE(waitFor([&] { return instrument().editBuffer() == top; }));
}

} // namespace
