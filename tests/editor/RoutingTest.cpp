/*
 * Checks where ModuleNew::SendCommandMessage, ModPop::AccessPRO, ModPop::EditorsListMenu and
 * CommandRoute::router send each code or name in the open editor window. The tests look at which
 * page ends up in front, which arrangement is chosen, what MIDI messages go out, and how snapshots
 * and files are made. They also check that unknown codes and names leave everything alone. The
 * fixture swaps in a DisplayCounter as the editor surface for the test's lifetime and compares an
 * Outcome before and after a call.
 */
#include "EditorWindowTest.h"
#include "base/DOZ_FileTypes.h"
#include "editor/DI1_FunctionsModule.h"
#include "editor/ModuleNewCommands.h"
#include "midi/windows/MIDI_IOWindow.h"
#include "model/Declaration_Module.h"
#include "model/EditorSurfaceLink.h"
#include "platform/WholeFile.h"
#include "shell/ModPop.h"
#include "sysex/QSnapShots.h"
#include "sysex/RUD_FileL_Module.h"
#include "widgets/CommandRoute.h"

namespace {

using namespace DI1_FunctionsModule;

// Counts the whole-program displays.
class DisplayCounter : public EditorSurfaceLink {
public:
    int shown = 0;
    void showProgram(const std::string&, const std::string&, const std::string&) override { ++shown; }
};

class Routing : public EditorWindowTest {
protected:
    Routing()
    {
        hostPlainPanels();
        openWindow();
        // install returns the surface it replaced, and the destructor puts that surface back so
        // later tests see it again.
        previousSurface = EditorSurfaceLink::slot.install(&display);
        arrangements.clear();
        world->clearRecord();
    }
    ~Routing() override { EditorSurfaceLink::slot.install(previousSurface); }

    // What a command changed: page in front, arrangements, messages sent,
    // snapshots.
    struct Outcome {
        std::int64_t page;
        std::vector<std::int64_t> arrangements;
        std::size_t messages;
        std::int64_t snapshots;
        // The defaulted == compares every field, including the whole arrangements list.
        bool operator==(const Outcome&) const = default;
    };
    Outcome outcome() const { return { Display_Type, arrangements, sentMessages().size(), QSnapShots::SnapPrgCount }; }

    DisplayCounter display;
    EditorSurfaceLink* previousSurface = nullptr;
};

TEST_F(Routing, ArrangementCodesEndOnTheVoicePageFromAnyPage)
{
    // For every pair of start page and code, 1000 + n selects arrangement n, so 1005 gives 5 and
    // 1020 gives 20, and the call always ends on the visible voice page.
    for (std::int64_t from : { kBanksPage, kSequencerPage, kGlobalSettingsPage, kVoicePage }) {
        for (std::int64_t code : { 1000, 1005, 1020 }) {
            OrganizeEdit(from);
            // Cleared for each pair so that front() is the arrangement this call chose.
            arrangements.clear();
            ModuleNew::SendCommandMessage(0, code, 0, 0);
            EXPECT_EQ(Display_Type, kVoicePage) << from << " " << code;
            ASSERT_FALSE(arrangements.empty());
            EXPECT_EQ(arrangements.front(), code - 1000) << from << " " << code;
            EXPECT_TRUE(pages[kVoicePage]->isVisible());
        }
    }
}

TEST_F(Routing, CommandCodesReachTheirPagesAndWindowCodes)
{
    struct Case {
        std::int64_t code;
        std::int64_t page; // in front afterwards
    };
    // The expected page for each code, starting from the voice page: 99 gives banks, 106 global
    // settings and 991 sequencer, and the window codes 503 and 505 reach the genetics and morpher
    // pages.
    const std::vector<Case> cases = {
        { 99, kBanksPage },
        { 106, kGlobalSettingsPage },
        { 991, kSequencerPage },
        { 503, kGeneticsPage },
        { 505, kMorpherPage },
    };
    for (const Case& c : cases) {
        OrganizeEdit(kVoicePage);
        ModuleNew::SendCommandMessage(3, c.code, 0, 0);
        EXPECT_EQ(Display_Type, c.page) << c.code;
    }
}

TEST_F(Routing, CodesAndNamesWithoutAnActionHereDoNothingAndShowNothing)
{
    OrganizeEdit(kBanksPage);
    arrangements.clear();
    const Outcome before = outcome();
    // Command codes 501 and 506 are window codes only; 1021 is past the
    // arrangements; the others open windows that are not hosted here.
    for (std::int64_t code : { 0, 1, 501, 506, 1021, 999, 104, 200, 5030, -1000 })
        ModuleNew::SendCommandMessage(0, code, 0, 0);
    // Window codes with no opener registered, including 501, 506 and 508, must also change
    // nothing.
    for (std::int64_t code : { 0, 99, 501, 506, 508, 1000 })
        ModPop::AccessPRO(code, 0, 0);
    // Names match whole and by exact case: "seq", "SEQ", "Seq " and "Sequencer" must not act as
    // "Seq", and the empty name does nothing.
    for (const char* name :
        { "seq", "Seq ", "Sequencer", "SEQ", "", "voice", "Write", "Piano", "Load All", "Save All", "Unknown" })
        ModPop::EditorsListMenu(name);
    EXPECT_EQ(outcome(), before);
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(display.shown, 0);
}

TEST_F(Routing, NamedCommandsSwitchPagesByWholeName)
{
    struct Case {
        const char* name;
        std::int64_t page;
    };
    const std::vector<Case> cases = {
        { "Banks", kBanksPage },
        { "Voice", kVoicePage },
        { "Seq", kSequencerPage },
        { "Global", kGlobalSettingsPage },
        { "Morpher", kMorpherPage },
        { "Genetics", kGeneticsPage },
    };
    for (const Case& c : cases) {
        // Starts on a page other than the target, so a name that did nothing would fail the check.
        OrganizeEdit(c.page == kBanksPage ? kSequencerPage : kBanksPage);
        ModPop::EditorsListMenu(c.name);
        EXPECT_EQ(Display_Type, c.page) << c.name;
    }
}

TEST_F(Routing, SendAndReceiveTalkToTheInstrument)
{
    // The name "Receive" and kReceiveCommand each send exactly one edit-buffer request.
    ModPop::EditorsListMenu("Receive");
    ASSERT_EQ(sentMessages(), std::vector<Bytes> { editBufferRequest() });
    world->clearRecord();

    // Send goes out as a single message and updates the program display once.
    ModuleNew::SendCommandMessage(0, ModuleNew::kSendCommand, 0, 0);
    const std::vector<Bytes> sent = sentMessages();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 1182u);
    EXPECT_EQ(sent[0][9], 0x03);
    EXPECT_EQ(display.shown, 1);

    world->clearRecord();
    ModuleNew::SendCommandMessage(0, ModuleNew::kReceiveCommand, 0, 0);
    EXPECT_EQ(sentMessages(), std::vector<Bytes> { editBufferRequest() });
}

TEST_F(Routing, SaveAllOffersTheFiveUserBanksAsOneFile)
{
    DOZ_FileTypes::_Initialize();
    RUD_FileL_Module::Load_Bank_Copies();
    const QString path = folder.root() + "/all.qvm5_synth";
    // The scripted save prompt answers with this path, and exactly one prompt must be shown.
    prompts.expectSaveFile(path);
    ModPop::EditorsListMenu("Save All");
    ASSERT_EQ(prompts.shown().size(), 1u);
    const QByteArray written = WholeFile::tryRead(path).value_or(QByteArray());
    // The file is the 13-character header "Zizud12 Data>", five blocks of 99 * 1024 bytes and the
    // 13-character trailer: 13 + 506880 + 13 = 506906 bytes.
    EXPECT_EQ(written.size(), 13 + 5 * 99 * 1024 + 13);
    EXPECT_TRUE(written.startsWith("Zizud12 Data>"));
    EXPECT_TRUE(written.endsWith("<Zizud12 Data"));
}

TEST_F(Routing, SnapshotsTakeACopyOfTheEditBuffer)
{
    const std::int64_t before = QSnapShots::SnapPrgCount;
    // Three routes each add one snapshot: window code kAddSnapshot, command code 800 and the name
    // "Snap".
    ModPop::AccessPRO(ModPop::kAddSnapshot, 0, 0);
    ModuleNew::SendCommandMessage(0, 800, 0, 0);
    ModPop::EditorsListMenu("Snap");
    ASSERT_EQ(QSnapShots::SnapPrgCount, before + 3);
    EXPECT_EQ(QSnapShots::SnapPrg.back()->GetData(), Declaration_Module::EVL_EDIT.GetData());
    // The data is equal but the object differs: the snapshot is a copy, not a pointer to EVL_EDIT.
    EXPECT_NE(QSnapShots::SnapPrg.back().get(), &Declaration_Module::EVL_EDIT);
}

TEST_F(Routing, LayerABringsTheMainWindowBack)
{
    EditX().hide();
    ModPop::EditorsListMenu("Layer A");
    EXPECT_TRUE(EditX().isVisible());
}

TEST_F(Routing, MidiShowsTheMidiSetupWindow)
{
    // The MIDI name creates the setup window on demand and leaves the voice page in front.
    ASSERT_FALSE(MIDI_IOWindow::exists());
    ModPop::EditorsListMenu("MIDI");
    ASSERT_TRUE(MIDI_IOWindow::exists());
    EXPECT_TRUE(MIDI_IO().isVisible());
    EXPECT_EQ(Display_Type, kVoicePage);
}

TEST_F(Routing, TheDrawnButtonsReachTheRouterOnlyWhileTheWindowExists)
{
    OrganizeEdit(kBanksPage);
    // The drawn buttons' router takes the same codes: 1007 selects arrangement 7 on the voice
    // page.
    CommandRoute::router(4, 1007, 0, 0);
    EXPECT_EQ(Display_Type, kVoicePage);
    ASSERT_FALSE(arrangements.empty());
    EXPECT_EQ(arrangements.front(), 7);

    // Once the window is discarded, the router must not bring it back for a later code.
    EditXWindow::discard();
    ASSERT_FALSE(EditXWindow::exists());
    CommandRoute::router(4, 99, 0, 0);
    EXPECT_FALSE(EditXWindow::exists());
}

} // namespace
