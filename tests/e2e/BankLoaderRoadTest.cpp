// A raw SysEx bank loaded through the main window's "Load SysEx File" into
// the Bank Loader and sent from there lands in the instrument's bank; a
// send with the cable pulled leaves the loader as it was.
#include "EndToEndTest.h"
#include "shell/MenuHandlers.h"
#include "shell/TestSeams.h"
#include "sysex/formats/SysexMessages.h"
#include "transfer/PstLoader.h"
#include "transfer/TransmitWindow.h"
#include "transfer/core/Transmit_Support.h"
#include "transfer/core/WinPrgSend_supportModule.h"

#include <QFile>
#include <QPushButton>
#include <QTreeWidget>

namespace {

using BankLoaderRoad = EndToEndTest;
using Bytes = EndToEndTest::Bytes;

constexpr int kTransferWaitMs = 60000;
constexpr int kFactoryBank2 = 6;

Bytes imageFor(int k)
{
    TZ_program program;
    program.INITIALIZE();
    for (std::size_t i = 0; i < 100; ++i)
        program.image()[i] = static_cast<std::uint8_t>((k * 17 + static_cast<int>(i) * 3) % 100);
    program.SetNameA("LOADER ROAD " + std::to_string(k));
    return program.GetData();
}

// Loads a SysEx file of `programs` writes for F-2 and chooses F-2 as both
// source and destination.
void loadFactoryBank2(TempPreferencesFolder& folder, ScriptedPrompts& prompts, int programs)
{
    std::string file;
    for (int k = 0; k < programs; ++k)
        file += SysexMessages::programWrite(imageFor(k), kFactoryBank2, k);
    const QString path = folder.filePath(QStringLiteral("F-2.syx"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(file.data(), static_cast<qint64>(file.size()));
    out.close();
    prompts.expectOpenFile(path);
    MenuHandlers::registered().invoke(u"FileLoadSysexFile");
    ASSERT_TRUE(pstLoaderExists());
    PstLoader().PushL(kFactoryBank2).click();
    PstLoader().PushA(kFactoryBank2).click();
}

TEST_F(BankLoaderRoad, SysexBankSentFromTheLoaderLandsInTheInstrument)
{
    startEditor();
    WinPrgSend_supportModule::TimerSpoolPeriod = 1;
    // Over a real cable each write takes its pacing time; ten keep the run
    // short.
    const int programs = overJack() ? 10 : 99;
    loadFactoryBank2(folder, *prompts, programs);

    bool closed = false;
    const auto previous = TestSeams::modalRun.current();
    TestSeams::modalRun = [&](QDialog& dialog) {
        dialog.show();
        closed = waitFor([&] { return !dialog.isVisible(); }, kTransferWaitMs);
    };
    PstLoader().PushSend().click();
    TestSeams::modalRun = previous;
    EXPECT_TRUE(closed);
    for (int k = 0; k < programs; ++k)
        EXPECT_TRUE(waitFor([&] { return instrument().program(kFactoryBank2, k) == imageFor(k); }, kTransferWaitMs))
            << k;
}

#ifndef AS1_E2E_OVER_JACK
// Only the instrument in this process can be unplugged.
TEST_F(BankLoaderRoad, PulledCableDuringTheSendLeavesTheLoaderAsItWas)
{
    startEditor();
    WinPrgSend_supportModule::TimerSpoolPeriod = 1;
    loadFactoryBank2(folder, *prompts, 99);
    BankClass* staged = Transmit_Support::at(kFactoryBank2);
    const Bytes before = instrument().program(kFactoryBank2, 50);

    prompts->expectMessage("Check connection.");
    const auto previous = TestSeams::modalRun.current();
    TestSeams::modalRun = [&](QDialog& dialog) {
        dialog.show();
        passTime(20);
        unplugInstrument();
        passTime(2000);
        static_cast<TransmitWindow&>(dialog).PushClose().click();
        waitFor([&] { return !dialog.isVisible(); });
    };
    PstLoader().PushSend().click();
    TestSeams::modalRun = previous;

    EXPECT_TRUE(prompts->allShown());
    EXPECT_EQ(instrument().program(kFactoryBank2, 50), before);
    EXPECT_EQ(Transmit_Support::at(kFactoryBank2), staged);
    EXPECT_EQ(staged->NumberOfProg, 99);
    EXPECT_EQ(PstLoader().source_Bank, kFactoryBank2);
    EXPECT_EQ(PstLoader().destin_Bank, kFactoryBank2);
    EXPECT_EQ(PstLoader().LDbank().topLevelItemCount(), 99);
}
#endif

} // namespace
