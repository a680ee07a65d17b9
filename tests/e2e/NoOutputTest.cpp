// The editor with no instrument to talk to: no MIDI output chosen, or no
// MIDI client at all. A send or request the user asked for says "Check
// connection." once and changes nothing that would assume the instrument
// heard it; what only follows an edit or a choice goes nowhere quietly. No
// action ends in an error line, leaves its state half-applied, reaches a
// device or waits on pauses meant for an instrument. Staged on the in-memory
// world, so in this binary only.
#include "EndToEndTest.h"
#include "ErrorLineCapture.h"
#include "base/FileH.h"
#include "editor/EditXWindow.h"
#include "generators/windows/GeneticsPageSetup.h"
#include "generators/windows/PM_lock_Class.h"
#include "generators/windows/PatchMakerSelector.h"
#include "generators/windows/PatchMakerWindow.h"
#include "generators/windows/ProgramRowsList.h"
#include "generators/windows/SndMutCont.h"
#include "librarian/ListBox_ProgLib_Class.h"
#include "librarian/ListBox_Prog_Class.h"
#include "librarian/P_BANK.h"
#include "library/core/Library_Class.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MidiSends.h"
#include "model/Declaration_Module.h"
#include "model/EditBufferWaits.h"
#include "model/GeneratorArrays.h"
#include "model/InstrumentHooks.h"
#include "model/PageInFront.h"
#include "model/ParameterTable.h"
#include "phantom/PhanSnd.h"
#include "phantom/PhantomBankListClass.h"
#include "phantom/PhantomClass.h"
#include "phantom/PhantomProgListClass.h"
#include "phantom/Phantom_control.h"
#include "platform/HandlerGuard.h"
#include "shell/MenuHandlers.h"
#include "shell/ModPop.h"
#include "sysex/PendingEditBufferActions.h"
#include "sysex/QSnapShots.h"
#include "sysex/formats/SysexMessages.h"
#include "transfer/ProgramMenus.h"
#include "transfer/PstLoader.h"
#include "transfer/WriteDialog.h"
#include "undo/SNAPWindow.h"
#include "widgets/LedCheckClassLb.h"
#include "widgets/ZubBut.h"
#include "widgets/ZubGridCont.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <ostream>
#include <string>

namespace {

using Bytes = EndToEndTest::Bytes;

enum class Missing { Output, Client };

const char* nameOf(Missing missing)
{
    return missing == Missing::Output ? "NoOutputChosen" : "NoMidiClient";
}

void PrintTo(Missing missing, std::ostream* out)
{
    *out << nameOf(missing);
}

constexpr std::size_t kArpeggiatorByte = 91;
constexpr int kLoaderBank = 6;
constexpr int kLoaderAuditionItem = 2;
constexpr int kLibraryCategory = 6;
constexpr int kPhantomRow = 23;
// Longer than the pending edit-buffer actions' watchdog.
constexpr int kBeyondTheWatchdogMs = PendingEditBufferActions::kWatchdogMs + 100;
// Longer than the patch maker's pause before its dump.
constexpr int kBeyondThePatchMakersPauseMs = 300;

// A program the editor does not hold anywhere yet.
TZ_program stranger(const std::string& name, int seed)
{
    TZ_program program;
    program.INITIALIZE();
    for (std::size_t b = 0; b < 100; ++b)
        program.image()[b] = static_cast<std::uint8_t>((seed * 31 + static_cast<int>(b) * 7) % 100);
    program.SetNameA(name);
    return program;
}

class NoOutput : public EndToEndTest, public ::testing::WithParamInterface<Missing> {
public:
    using EndToEndTest::folder;
    using EndToEndTest::passTime;
    using EndToEndTest::prompts;

protected:
    // No instrument anywhere on the world; without a client the editor says
    // so once at start-up.
    void startWithoutOutput()
    {
        unplugInstrument();
        if (GetParam() == Missing::Client) {
            world().failClientInit();
            prompts->expectMessage(QString::fromLatin1(MIDI_OSX_Module::kNoClientMessage));
        }
        startEditor(false);
        ASSERT_TRUE(prompts->allShown());
        ASSERT_FALSE(MIDI_Module::OutputOpen());
    }
};

// --- the scenes the actions start from ---

SndMutCont& geneticsPageWithOffspring()
{
    SndMutCont* page = GeneticsPageSetup::page();
    if (page == nullptr || Declaration_Module::MW_Kid[39] == nullptr) {
        ModPop::EditorsListMenu("Genetics");
        page = GeneticsPageSetup::page();
        page->PrGM().Row = 4;
        page->PrGD().Row = 17;
        page->ButGen(0)->Changed();
        page->kdrow = 12;
        page->AButton_Action();
    }
    return *page;
}

void clickRow(ZubGridCont& grid, int row)
{
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(40, row * grid.RowHeight + grid.RowHeight / 2));
}

QPoint cellCentre(QTableWidget& grid, int row, int column)
{
    return grid.visualRect(grid.model()->index(row, column)).center();
}

// The snapshots window with one snapshot chosen that differs from the edit
// buffer.
SNAPWindow& snapshotChosen()
{
    if (QSnapShots::SnapPrg.empty()) {
        QSnapShots::AddSnapShot(stranger("SNAPSHOT", 1));
        ModPop::AccessPRO(ModPop::kSnapshotsWindow, 0, 0);
    }
    SNAPWindow& window = SNAP();
    QTest::mouseClick(
        window.SnGrid().viewport(), Qt::LeftButton, {}, cellCentre(window.SnGrid(), 0, SNAPWindow::kProgramColumn));
    window.Stat().clear();
    return window;
}

P_BANKWindow& librarian()
{
    if (NewLibrary_Module::PLIB->getCatSize(kLibraryCategory) == 0) {
        TZ_program::Image image = *stranger("LIBRARY RECORD", 2).Data;
        NewLibrary_Module::PLIB->AddItem(image, kLibraryCategory);
    }
    ModPop::AccessPRO(ModPop::kLibrarianWindow, 0, 0);
    P_BANKWindow& window = P_BANK();
    window.Event_Activate();
    window.LibGrid()->Select_CurCat(kLibraryCategory);
    return window;
}

PhantomProgListClass& phantomRows()
{
    PhantomClass& phantom = *FileH::PhC;
    if (!PhanSndWindow::exists()) {
        PhantomStore::Bank bank;
        for (int k = 0; k < PhantomClass::kPrograms; ++k) {
            const TZ_program program = stranger("PHANTOM " + std::to_string(k), 10 + k);
            bank.insert(bank.end(), program.image().begin(), program.image().end());
        }
        phantom.add_Bank(bank, "No Output");
        ModPop::AccessPRO(ModPop::kPhantomBanksWindow, 0, 0);
        PhanSnd().PCON().Combo_Bank().listModel()->select(phantom.uCount);
    }
    PhantomProgListClass& rows = PhanSnd().PCON().Combo_Prog();
    rows.CellClick(kPhantomRow, PhantomProgListClass::kNameColumn);
    return rows;
}

// A SysEx bank file for F-2 loaded into the Bank Loader, its first program
// chosen in the list, and "Audit" about to be picked from the list's menu.
void bankLoaderWithAProgramChosen(NoOutput& t)
{
    if (!pstLoaderExists()) {
        std::string file;
        for (int k = 0; k < 3; ++k)
            file += SysexMessages::programWrite(*stranger("LOADED " + std::to_string(k), 40 + k).Data, kLoaderBank, k);
        const QString path = t.folder.filePath(QStringLiteral("F-2.syx"));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file.data(), static_cast<qint64>(file.size()));
        out.close();
        t.prompts->expectOpenFile(path);
        MenuHandlers::registered().invoke(u"FileLoadSysexFile");
        ASSERT_TRUE(pstLoaderExists());
        PstLoader().PushL(kLoaderBank).click();
    }
    QTreeWidget& list = PstLoader().LDbank();
    list.clearSelection();
    list.topLevelItem(0)->setSelected(true);
    t.prompts->expectPopUpMenu(kLoaderAuditionItem);
}

std::uint8_t patchMakerLockedArpeggiator()
{
    return static_cast<std::uint8_t>(Vozavor_DI1_Module::ParV[kArpeggiatorByte]->xValue);
}

// --- the actions ---

struct UserAction {
    const char* name;
    // Sets the scene; its own prompts and traffic are not the action's.
    std::function<void(NoOutput&)> prepare;
    std::function<void(NoOutput&)> act;
    // How often "Check connection." is said: once for a send or request the
    // user asked for, never for one that only follows an edit or a choice.
    int messages;
    // What must hold afterwards, beside what holds for every action.
    std::function<void(NoOutput&, const Bytes& editBufferBefore)> check;
};

void editBufferKept(NoOutput&, const Bytes& before)
{
    EXPECT_EQ(EndToEndTest::editorEditBuffer(), before) << "the editor took a program the instrument never got";
}

const UserAction kActions[] = {
    { "GeneticsAuditionOfAParent", [](NoOutput&) { geneticsPageWithOffspring(); },
        [](NoOutput&) { clickRow(geneticsPageWithOffspring().PrGM(), 2); }, 0, editBufferKept },
    { "GeneticsAuditionOfAnOffspring", [](NoOutput&) { geneticsPageWithOffspring().Kids().clearSelection(); },
        [](NoOutput&) { geneticsPageWithOffspring().Kids().selectRow(39); }, 0, editBufferKept },
    { "GeneticsAuditionOfATopOffspring", [](NoOutput&) { geneticsPageWithOffspring().TopList().clearSelection(); },
        [](NoOutput&) { geneticsPageWithOffspring().TopList().selectRow(0); }, 0, editBufferKept },
    { "SnapshotSentFromItsRow", [](NoOutput&) { snapshotChosen(); },
        [](NoOutput&) {
            QTableWidget& grid = SNAP().SnGrid();
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(grid, 0, SNAPWindow::kSendColumn));
        },
        1,
        [](NoOutput& t, const Bytes& before) {
            editBufferKept(t, before);
            EXPECT_TRUE(SNAP().Stat().text().isEmpty()) << SNAP().Stat().text().toStdString();
        } },
    { "SnapshotSentByItsButton", [](NoOutput&) { snapshotChosen(); }, [](NoOutput&) { SNAP().PushSend().click(); }, 1,
        [](NoOutput& t, const Bytes& before) {
            editBufferKept(t, before);
            EXPECT_TRUE(SNAP().Stat().text().isEmpty()) << SNAP().Stat().text().toStdString();
        } },
    { "SnapshotTakenToTheEditor", [](NoOutput&) { snapshotChosen().show(); },
        [](NoOutput&) { SNAP().PushEdit().click(); }, 1,
        [](NoOutput& t, const Bytes& before) {
            editBufferKept(t, before);
            EXPECT_TRUE(SNAP().isVisible()) << "the window stays with the snapshot that was not sent";
        } },
    { "LibraryRecordAuditioned",
        [](NoOutput&) {
            librarian().AutoLAA()->SetValue(true);
            librarian().LibGrid()->setListIndex(-1);
        },
        [](NoOutput&) { P_BANK().LibGrid()->setListIndex(0); }, 0, editBufferKept },
    { "LibraryRecordSentByItsKey", [](NoOutput&) { librarian(); }, [](NoOutput&) { P_BANK().LibGrid()->SEND(0); }, 1,
        editBufferKept },
    { "BankSlotAuditionedInTheLibrarian",
        [](NoOutput&) {
            librarian().AutoBLD()->SetValue(true);
            librarian().PrgGrid()->setListIndex(-1);
        },
        [](NoOutput&) { P_BANK().PrgGrid()->setListIndex(21); }, 0, editBufferKept },
    // A program chosen shows the editor's copy of the slot; the instrument's
    // own is asked for only where it can be.
    { "BankSlotChosenInTheLibrarian",
        [](NoOutput&) {
            librarian().AutoBLD()->SetValue(false);
            librarian().PrgGrid()->setListIndex(-1);
        },
        [](NoOutput&) { P_BANK().PrgGrid()->setListIndex(30); }, 0,
        [](NoOutput&, const Bytes&) {
            EXPECT_EQ(EndToEndTest::editorEditBuffer(),
                EndToEndTest::editorSlot(static_cast<int>(Program_Module::Cur_SBn), 30));
            EXPECT_EQ(Program_Module::Cur_SPr, 30);
        } },
    { "PhantomRowSentByItsKey", [](NoOutput&) { phantomRows(); },
        [](NoOutput&) { PhanSnd().PCON().Combo_Prog().CellClick(kPhantomRow, PhantomProgListClass::kSendColumn); }, 1,
        editBufferKept },
    { "PhantomSlotTakenToTheEditor",
        [](NoOutput&) {
            phantomRows();
            DI1_FunctionsModule::Display_Type = DI1_FunctionsModule::kBanksPage;
        },
        [](NoOutput&) { FileH::PhC->Send_and_edit(); }, 1,
        [](NoOutput& t, const Bytes& before) {
            editBufferKept(t, before);
            EXPECT_EQ(DI1_FunctionsModule::Display_Type, DI1_FunctionsModule::kBanksPage);
        } },
    { "BankLoaderAudition", bankLoaderWithAProgramChosen,
        [](NoOutput&) { PstLoader().LDbank_MouseDown(QPoint(10, 10), Qt::RightButton); }, 1, editBufferKept },
    { "ProgramMenuAudition",
        [](NoOutput&) {
            Program_Module::Cur_SBn = 3;
            Program_Module::Cur_SPr = 10;
        },
        [](NoOutput&) { ModPop::ProgramListMenu(ModPop::kAuditionCurrent, 0, 0); }, 1, editBufferKept },
    { "SendCommand", [](NoOutput&) { Declaration_Module::EVL_EDIT.SetNameA("NOT SENT"); },
        [](NoOutput&) { ModPop::EditorsListMenu("Send"); }, 1, editBufferKept },
    { "ReceiveCommand", [](NoOutput&) {}, [](NoOutput&) { ModPop::EditorsListMenu("Receive"); }, 1, editBufferKept },
    // A pending action's request goes nowhere; the watchdog then says so
    // and drops the action.
    { "CurrentProgramAddedToThePhantomBanks", [](NoOutput&) { phantomRows(); },
        [](NoOutput& t) {
            RUD_MIDI_Module::req_DUMP_toPHAN();
            t.passTime(kBeyondTheWatchdogMs);
        },
        1,
        [](NoOutput&, const Bytes&) {
            EXPECT_FALSE(RUD_MIDI_Module::WRITE_ADD_toPHAN);
            EXPECT_EQ(FileH::PhC->working(kPhantomRow).trimName(), "PHANTOM 23");
        } },
    { "CurrentProgramOfferedForWriting", [](NoOutput&) {},
        [](NoOutput& t) {
            RUD_MIDI_Module::req_DUMP_toWRITE();
            t.passTime(kBeyondTheWatchdogMs);
        },
        1,
        [](NoOutput&, const Bytes&) {
            EXPECT_FALSE(RUD_MIDI_Module::WRITE_ADD_toWRITE);
            EXPECT_FALSE(writeDialogExists());
        } },
    // The dialog opens on the editor's own edit buffer; its request for the
    // instrument's goes nowhere.
    { "WriteDialogOpened", [](NoOutput&) {},
        [](NoOutput&) {
            ModPop::EditorsListMenu(ModPop::kWriteCommand);
            QApplication::setActiveWindow(&writesnd());
        },
        0,
        [](NoOutput&, const Bytes&) {
            ASSERT_TRUE(writeDialogExists());
            writesnd().scl().click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } },
    { "GlobalPageShown", [](NoOutput&) {}, [](NoOutput&) { ModPop::EditorsListMenu("Global"); }, 0,
        [](NoOutput&, const Bytes&) {
            EXPECT_EQ(DI1_FunctionsModule::Display_Type, DI1_FunctionsModule::kGlobalSettingsPage);
        } },
    // The dump after a burst of choices goes nowhere, and the locked value
    // still goes back into the edit buffer after it.
    { "PatchMakerSend",
        [](NoOutput&) {
            ASSERT_EQ(EditX().menuHandlers().invoke(u"SoundGeneratorsPatchMaker"), std::optional<bool>(true));
            PatchMaker().ARPX_L().setON(true);
            TZ_program& source = *Declaration_Module::QVM_PROG[2][7];
            source.image()[kArpeggiatorByte] = patchMakerLockedArpeggiator() == 0 ? 1 : 0;
        },
        [](NoOutput& t) {
            const std::uint8_t kept = patchMakerLockedArpeggiator();
            PatchMaker().GroupPrgA(0)->SelectItem(2, 7);
            t.passTime(kBeyondThePatchMakersPauseMs);
            EXPECT_EQ(EndToEndTest::editorEditBuffer()[kArpeggiatorByte], kept);
        },
        0,
        [](NoOutput&, const Bytes&) {
            EXPECT_FALSE(PatchMaker().TimerSend().isActive());
            PatchMakerWindow::discard();
        } },
};

TEST_P(NoOutput, EveryUserActionEndsWholeQuietlyOrWithOneCheckConnection)
{
    startWithoutOutput();
    for (const UserAction& action : kActions) {
        SCOPED_TRACE(action.name);
        action.prepare(*this);
        const Bytes editBufferBefore = editorEditBuffer();
        world().clearRecord();
        for (int i = 0; i < action.messages; ++i)
            prompts->expectMessage(QString::fromLatin1(InstrumentHooks::kCheckConnection));
        ErrorLineCapture errors;

        // As the event loop runs a handler: whatever escapes is one error
        // line.
        HandlerGuard::run(action.name, [&] { action.act(*this); });

        EXPECT_TRUE(errors.lines().empty()) << errors.text();
        EXPECT_TRUE(prompts->allShown());
        action.check(*this, editBufferBefore);
        EXPECT_EQ(world().delayCount(), 0) << "paused for an instrument that is not there";
        for (const MidiWorld::Event& packet : world().packets())
            EXPECT_EQ(packet.endpoint, kNoMidiObject) << "reached a device";
        // A fresh script for the next action, so that a prompt one action
        // missed is reported as its own.
        prompts.reset();
        prompts = std::make_unique<ScriptedPrompts>();
    }
}

INSTANTIATE_TEST_SUITE_P(Editor, NoOutput, ::testing::Values(Missing::Output, Missing::Client),
    [](const ::testing::TestParamInfo<Missing>& info) { return std::string(nameOf(info.param)); });

} // namespace
