// The program library's clipboard and records against the instrument: the
// edit buffer copied in, a record sent back, a drop written into slots.
#include "EndToEndTest.h"
#include "InstrumentMessages.h"
#include "library/core/Library_Class.h"
#include "model/Declaration_Module.h"
#include "sysex/PendingEditBufferActions.h"

namespace {

using LibraryRoad = EndToEndTest;

Library_Class& library()
{
    return *NewLibrary_Module::PLIB;
}

TEST_F(LibraryRoad, TheCopiedEditBufferGoesToTheLibraryAndBackByteForByte)
{
    startEditor();
    instrumentTakesProgramSilently(3, 40);
    const Bytes theirs = instrument().editBuffer();

    library().copy_Add_EditProgram();
    ASSERT_TRUE(waitFor([&] { return library().COPY_COUNT() == 1 && library().COPY[0].GetData() == theirs; }));
    // A knob turned afterwards reaches the edit buffer, not the copy.
    const std::uint8_t value = theirs[27] == 99 ? 98 : 99;
    instrument().turnKnob(62, value);
    EXPECT_TRUE(waitFor([&] { return editorEditBuffer()[27] == value; }));
    EXPECT_EQ(library().COPY[0].GetData(), theirs);

    TZ_program::Image record = library().COPY[0].GetData();
    library().AddItem(record, 20);
    instrumentTakesProgramSilently(5, 5);
    library().SEND_Item(library().getCatSize(20) - 1, 20);
    EXPECT_TRUE(waitFor([&] { return instrument().editBuffer() == record; }));
    EXPECT_EQ(editorEditBuffer(), record);
}

TEST_F(LibraryRoad, AConfirmedDropLandsInTheInstrumentsSlots)
{
    startEditor();
    std::vector<Bytes> images;
    library().drag_Clear();
    for (int i = 0; i < 3; ++i) {
        TZ_program program;
        program.Data = instrument().program(8, i);
        program.SetNameA("DROPPED " + std::to_string(i));
        images.push_back(*program.Data);
        library().drag_Add_Program(program, false);
    }
    prompts->expectYesNo(true);

    library().drag_ToBankProgram("Obj_Library", 1, 97);

    EXPECT_TRUE(waitFor([&] { return instrument().program(1, 98) == images[1]; }));
    EXPECT_EQ(instrument().program(1, 97), images[0]);
    EXPECT_EQ(editorSlot(1, 98), images[1]);
    EXPECT_EQ(library().DRAG_COUNT(), 0);
}

TEST_F(LibraryRoad, ASilentInstrumentLeavesTheClipboardAsItWas)
{
    startEditor();
    TZ_program kept;
    kept.Data = instrument().program(0, 0);
    library().copy_Add_OneProgram(kept, true);
    instrument().setSilent(true);
    prompts->expectMessage(QString::fromLatin1(PendingEditBufferActions::kCheckConnection));

    library().copy_Add_EditProgram();
    if (!overJack())
        passTime(PendingEditBufferActions::kWatchdogMs + 100);
    EXPECT_TRUE(waitFor([&] { return prompts->allShown(); }));

    ASSERT_EQ(library().COPY_COUNT(), 1);
    EXPECT_EQ(library().COPY[0].GetData(), *kept.Data);
}

} // namespace
