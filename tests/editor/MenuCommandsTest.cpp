/*
 * Tests each menu command of the main window through the MenuWindowTest fixture: an item is
 * triggered by name, by mouse or by its shortcut, and the test checks the page shown, the edit
 * buffer EVL_EDIT, the undo stacks, the prompts queued in advance, the files written under the
 * test folder and the MIDI messages recorded by the world. Tests often put the edit buffer into a
 * known state with setEditBytes first, and they clear the world's record before the step whose
 * output they count. Each prompt must be queued with prompts.expect… before the trigger that shows
 * it.
 */
#include "MenuWindowTest.h"
#include "RecordingUrlOpener.h"
#include "base/Migration_Module.h"
#include "editor/DI1_FunctionsModule.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/windows/MIDI_IOWindow.h"
#include "model/DI1_FunctionsModule.h"
#include "model/Declaration_Module.h"
#include "model/On_line_module.h"
#include "model/PageInFront.h"
#include "model/ProgramImageLayout.h"
#include "model/ProgramSections.h"
#include "model/SectionClipboards.h"
#include "model/UndoClass.h"
#include "platform/WholeFile.h"
#include "shell/HelpPage.h"
#include "sysex/QSnapShots.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace {

using namespace DI1_FunctionsModule;
using Declaration_Module::EVL_EDIT;

using MenuCommands = MenuWindowTest;

// Reads the whole edit image, patches the given offsets and writes it back with a single SetData,
// so bytes not named keep their current values.
void setEditBytes(const std::map<std::size_t, std::uint8_t>& bytes)
{
    TZ_program::Image image = EVL_EDIT.GetData();
    for (const auto& [at, value] : bytes)
        image[at] = value;
    EVL_EDIT.SetData(image);
}

TEST_F(MenuCommands, PageItemsShowTheirPagesWhetherChosenByMouseOrShortcut)
{
    struct Case {
        QString name;
        std::int64_t page;
    };
    const std::vector<Case> cases = {
        { "ParametersOscillators", kVoicePage },
        { "FileProgramBanks", kBanksPage },
        { "ParametersProgramBanks", kBanksPage },
        { "ParametersSequencer", kSequencerPage },
        { "mueMainSet", kGlobalSettingsPage },
        { "OptionsMorpher", kMorpherPage },
        { "OptionsProgramGenetics", kGeneticsPage },
    };
    activate();
    for (const Case& c : cases) {
        // Starts on a page other than the target, the global settings page for the morpher item
        // and the morpher page for every other item, so the expectation only holds if the trigger
        // really changed the page.
        OrganizeEdit(c.page == kMorpherPage ? kGlobalSettingsPage : kMorpherPage);
        item(c.name).trigger();
        EXPECT_EQ(Display_Type, c.page) << "mouse " << c.name.toStdString();

        OrganizeEdit(c.page == kMorpherPage ? kGlobalSettingsPage : kMorpherPage);
        // Here the item is reached through its key sequence sent to the window, not through
        // trigger().
        QTest::keySequence(window, item(c.name).shortcut());
        EXPECT_EQ(Display_Type, c.page) << "shortcut " << c.name.toStdString();
    }
    // Switching pages must not send any MIDI message.
    EXPECT_TRUE(sentMessages().empty());
}

TEST_F(MenuCommands, TheCurrentProgramIsRequestedAndTransmittedAsOneEditBufferDump)
{
    item("MIDIReceiveCurrentProgram").trigger();
    // Receiving asks for the current program with exactly one request message, compared byte for
    // byte.
    EXPECT_EQ(
        sentMessages(), (std::vector<Bytes> { { 0xF0, 0x00, 0x40, 0x05, 0x00, 0x00, 0x01, 0x08, 0x10, 0x06, 0xF7 } }));

    world->clearRecord();
    item("MIDITransmitCurrentProgram").trigger();
    const std::vector<Bytes> sent = sentMessages();
    ASSERT_EQ(sent.size(), 1u);
    // Transmitting sends the program as a single 1182-byte message, with 0x03 at index 9 where the
    // request had 0x06.
    EXPECT_EQ(sent[0].size(), 1182u);
    EXPECT_EQ(sent[0][9], 0x03);
}

TEST_F(MenuCommands, ReceiveAndTransmitWithNoOutputSayCheckConnectionAndDoNothingElse)
{
    activate();
    // Output is switched off and ON_LINE is forced to true, so the test can show that a failed
    // send leaves the flag alone.
    MIDI_OSX_Module::MIDI_OUT_OSX_DEACTIVATE();
    world->clearRecord();
    On_line_module::ON_LINE = true;
    const TZ_program::Image before = EVL_EDIT.GetData();
    // Each command is tried twice, by mouse and by shortcut, and each try must show exactly the
    // one queued "Check connection." message.
    for (const QString name : { "MIDIReceiveCurrentProgram", "MIDITransmitCurrentProgram" }) {
        SCOPED_TRACE(name.toStdString());
        prompts.expectMessage("Check connection.");
        item(name).trigger();
        prompts.expectMessage("Check connection.");
        QTest::keySequence(window, item(name).shortcut());
        EXPECT_TRUE(prompts.allShown());
    }
    EXPECT_TRUE(world->packets().empty());
    EXPECT_EQ(EVL_EDIT.GetData(), before);
    EXPECT_TRUE(On_line_module::ON_LINE) << "a request that never went out marks nothing";
}

TEST_F(MenuCommands, MidiSetupShowsTheMidiSetupWindow)
{
    ASSERT_FALSE(MIDI_IOWindow::exists());
    item("meuMIDISet").trigger();
    ASSERT_TRUE(MIDI_IOWindow::exists());
    EXPECT_TRUE(MIDI_IO().isVisible());
}

TEST_F(MenuCommands, UndoAndRedoActOnTheStackOfThePageInFrontOnly)
{
    struct Case {
        std::int64_t page;
        UndoClass* stack; // nullptr: no stack on that page
    };
    const std::vector<Case> cases = {
        { kVoicePage, &DI1_Module::UNDO_PAR },
        { kBanksPage, &DI1_Module::UNDO_DATA },
        { kSequencerPage, &DI1_Module::UNDO_SEQ },
        { kMorpherPage, nullptr },
        { kGeneticsPage, nullptr },
        { kGlobalSettingsPage, nullptr },
    };
    // All three stacks get one entry before each undo, so a stack that changes when it shouldn't
    // would be caught.
    UndoClass* const stacks[] = { &DI1_Module::UNDO_PAR, &DI1_Module::UNDO_DATA, &DI1_Module::UNDO_SEQ };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        OrganizeEdit(c.page);
        for (UndoClass* stack : stacks) {
            stack->Reset();
            stack->Add(UndoClass::kParameter, 10, 5, "Cutoff");
        }
        item("EditUndo").trigger();
        for (UndoClass* stack : stacks)
            EXPECT_EQ(stack->Count, stack == c.stack ? -1 : 0);
        item("EditRedo").trigger();
        for (UndoClass* stack : stacks)
            EXPECT_EQ(stack->Count, 0);
    }
}

TEST_F(MenuCommands, UndoAndRedoCaptionsFollowTheStacksAndNoOtherCaptionChanges)
{
    OrganizeEdit(kVoicePage);
    // The captions are taken from the voice page. The redo item is taken to sit right after the
    // undo item, and only those two slots change in the expected list, so any other caption that
    // changes fails the test.
    QStringList expected = captions();
    const qsizetype undoAt = expected.indexOf(item("EditUndo").text());
    const qsizetype redoAt = undoAt + 1;
    ASSERT_GE(undoAt, 0);

    struct Step {
        std::function<void()> action;
        QString undo;
        QString redo;
    };
    // Steps run in order on shared state. The caption strings are compared exactly, so the
    // trailing space of "Can't Undo " after a reset and its absence after the undo both matter.
    const std::vector<Step> steps = {
        { [] { DI1_Module::UNDO_PAR.ResetTotal(); }, "Can't Undo ", "Can't Redo " },
        { [] { DI1_Module::UNDO_PAR.Add(UndoClass::kParameter, 10, 5, "Cutoff"); }, "Undo Cutoff", "Can't Redo " },
        { [this] { item("EditUndo").trigger(); }, "Can't Undo", "Redo Cutoff" },
        { [] { DI1_Module::UNDO_DATA.AddData(UndoClass::kProgramWrite, 3, EVL_EDIT.GetData(), "U-1: 04"); },
            "Restore U-1: 04", "Redo Cutoff" },
        { [this] { window->SetMenu_Redo("anything"); }, "Restore U-1: 04", "anything" },
    };
    for (const Step& step : steps) {
        step.action();
        expected[undoAt] = step.undo;
        expected[redoAt] = step.redo;
        EXPECT_EQ(captions(), expected) << step.undo.toStdString();
    }
}

TEST_F(MenuCommands, SaveProgramBankSavesTheBankOfTheIndexUnderItsNameAndRefusesAnIncompleteBank)
{
    struct Case {
        std::int64_t index;
        QString suggested;
    };
    // The cases fix the suggested names: indexes 0 and 3 give U1 and U4, indexes 8 and 9 give F4
    // and F5.
    for (const Case& c : { Case { 3, "Vovaze AS-1 Bank U4" }, Case { 8, "Vovaze AS-1 Bank F4" },
             Case { 0, "Vovaze AS-1 Bank U1" }, Case { 9, "Vovaze AS-1 Bank F5" } }) {
        SCOPED_TRACE(c.index);
        const QString path = folder.root() + "/bank" + QString::number(c.index) + ".syx";
        prompts.expectSaveFile(path);
        item("Save_ProgramBank", c.index).trigger();
        ASSERT_FALSE(prompts.shown().empty());
        EXPECT_EQ(prompts.shown().back().file.suggestedName, c.suggested);
        const QByteArray written = WholeFile::tryRead(path).value_or(QByteArray());
        // The file holds 99 messages of 1184 bytes each. Byte 10 of the first message and byte 98
        // * 1184 + 10 of the last one both hold the bank index.
        ASSERT_EQ(written.size(), 99 * 1184);
        // Every message writes into the bank of the index.
        EXPECT_EQ(written.at(10), c.index);
        EXPECT_EQ(written.at(98 * 1184 + 10), c.index);
    }

    // One slot without a program: said, and no dialog, no file.
    Declaration_Module::QVM_PROG[3][57].reset();
    const std::size_t shown = prompts.shown().size();
    prompts.expectMessage("Program Bank not complete!");
    item("Save_ProgramBank", 3).trigger();
    // Only the one message is added to the prompts, with no save dialog.
    EXPECT_EQ(prompts.shown().size(), shown + 1);
    EXPECT_TRUE(prompts.allShown());
}

TEST_F(MenuCommands, SaveAllDataWritesTheFiveUserBanksAndACancelledDialogEndsQuietly)
{
    const QString container = folder.root() + "/all.qvm5_synth";
    prompts.expectSaveFile(container);
    item("FileSaveAllVov2Data").trigger();
    const QByteArray data = WholeFile::tryRead(container).value_or(QByteArray());
    // 13 bytes of the "Zizud12 Data>" header, five banks of 99 × 1024 bytes, then 13 more bytes.
    EXPECT_EQ(data.size(), 13 + 5 * 99 * 1024 + 13);
    EXPECT_TRUE(data.startsWith("Zizud12 Data>"));

    const QString sysex = folder.root() + "/all.syx";
    prompts.expectSaveFile(sysex);
    item("FileSaveAllDataasSysexfile").trigger();
    const QByteArray messages = WholeFile::tryRead(sysex).value_or(QByteArray());
    // 495 = 5 × 99 messages of 1184 bytes. The loop checks that messages 0, 98, 196, 294, 392 and
    // 490 start with the SysEx byte 0xF0.
    ASSERT_EQ(messages.size(), 495 * 1184);
    for (int message = 0; message < 495; message += 98)
        EXPECT_EQ(static_cast<std::uint8_t>(messages.at(message * 1184)), 0xF0) << message;

    const QStringList before = QDir(folder.root()).entryList(QDir::Files);
    // A dialog that returns no path must write nothing and show nothing more. That leaves four
    // prompts in all: two saves and two cancelled dialogs.
    prompts.expectSaveFile(std::nullopt);
    item("FileSaveAllVov2Data").trigger();
    prompts.expectSaveFile(std::nullopt);
    item("FileSaveAllDataasSysexfile").trigger();
    EXPECT_TRUE(prompts.allShown());
    EXPECT_EQ(prompts.shown().size(), 4u);
    EXPECT_EQ(QDir(folder.root()).entryList(QDir::Files), before);
}

TEST_F(MenuCommands, PreferencesAndAboutShowTheShellsPanelsAndQuitClosesThroughTheQuitQuestion)
{
    std::vector<std::string> shown;
    registerCommand("HelpAbout", [&] { shown.push_back("about"); });
    registerCommand("FilePreferences", [&] { shown.push_back("preferences"); });
    // The refresh comes after the registrations, so the triggered items reach the recording
    // lambdas.
    window->refreshMenuItems();
    item("HelpAbout").trigger();
    item("FilePreferences").trigger();
    EXPECT_EQ(shown, (std::vector<std::string> { "about", "preferences" }));

    prompts.expectYesNo(false, Migration_Module::kQuitQuestion);
    item("FileQuit").trigger();
    // Answering no keeps the window open and QUITED false. Answering yes hides the window and sets
    // it.
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(Migration_Module::QUITED);

    prompts.expectYesNo(true, Migration_Module::kQuitQuestion);
    item("FileQuit").trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(Migration_Module::QUITED);
}

TEST_F(MenuCommands, PasteSequencerBringsBackStepsAndLengthLeavesTheSwitchAndSendsOneDump)
{
    // Nothing copied yet: nothing happens.
    const TZ_program::Image original = EVL_EDIT.GetData();
    // With nothing copied yet, a paste leaves the buffer unchanged and sends nothing.
    item("EditPasteSequencer").trigger();
    EXPECT_EQ(EVL_EDIT.GetData(), original);
    EXPECT_TRUE(sentMessages().empty());

    setEditBytes({ { 128, 60 }, { 191, 72 }, { 192, 100 }, { 319, 3 }, { 95, 16 }, { 91, 0 } });
    const TZ_program::Image copied = EVL_EDIT.GetData();
    item("EditCopySequencer").trigger();

    // Steps, length and the switch changed by hand.
    setEditBytes({ { 128, 40 }, { 191, 41 }, { 192, 5 }, { 319, 0 }, { 95, 8 }, { 91, 1 } });
    world->clearRecord();
    item("EditPasteSequencer").trigger();

    const TZ_program::Image pasted = EVL_EDIT.GetData();
    for (std::size_t at = 128; at <= 319; ++at)
        ASSERT_EQ(pasted[at], copied[at]) << at;
    EXPECT_EQ(pasted[95], 16);
    EXPECT_EQ(pasted[91], 1);
    const std::vector<Bytes> sent = sentMessages();
    ASSERT_EQ(sent.size(), 1u);
    // The whole paste goes out as one 1182-byte dump.
    EXPECT_EQ(sent[0].size(), 1182u);
}

TEST_F(MenuCommands, ArpAndLayerSectionsUseTheEditBuffersSections)
{
    // Values inside each byte's range, so a paste keeps them as they are.
    const auto inRange = [](std::map<std::size_t, std::uint8_t> bytes) {
        for (auto& [at, value] : bytes)
            value = ProgramSections::clampedValue(at, value);
        return bytes;
    };
    const std::map<std::size_t, std::uint8_t> arp = inRange({ { 87, 2 }, { 89, 1 }, { 90, 3 }, { 91, 1 }, { 92, 1 } });
    const std::map<std::size_t, std::uint8_t> cleared
        = inRange({ { 87, 0 }, { 89, 0 }, { 90, 0 }, { 91, 0 }, { 92, 0 } });
    // Without this check, a clamp that turned both sets into equal values would let the paste
    // check pass without testing anything.
    ASSERT_NE(arp, cleared);
    setEditBytes(arp);
    item("EditCopyArp").trigger();
    EXPECT_EQ(DI1_FunctionsModule::Copy_ARP,
        (DI1_FunctionsModule::CopyBuffer { arp.at(89), arp.at(90), arp.at(91), arp.at(87), arp.at(92) }));

    setEditBytes(cleared);
    world->clearRecord();
    item("EditPasteArp").trigger();
    for (const auto& [at, value] : arp)
        EXPECT_EQ(EVL_EDIT.GetData()[at], value) << at;
    const std::vector<Bytes> sent = sentMessages();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().size(), 1182u);

    // The same paste under its second name.
    setEditBytes(cleared);
    // invoke returns the handler's result, and an engaged true means the paste ran.
    EXPECT_EQ(window->menuHandlers().invoke(u"PasteArpLayerB"), std::optional<bool>(true));
    for (const auto& [at, value] : arp)
        EXPECT_EQ(EVL_EDIT.GetData()[at], value) << at;

    const TZ_program::Image image = EVL_EDIT.GetData();
    window->menuHandlers().invoke(u"CopyLayerLayerA");
    // Layer A is the first 512 bytes of the image and layer B the rest from offset 512.
    EXPECT_EQ(Declaration_Module::COPY_Layer, std::vector<std::uint8_t>(image.begin(), image.begin() + 512));
    window->menuHandlers().invoke(u"CopyLayerLayerB");
    EXPECT_EQ(Declaration_Module::COPY_Layer, std::vector<std::uint8_t>(image.begin() + 512, image.end()));
}

TEST_F(MenuCommands, FullScreenTogglesAndHidesTheBarWhichEscBringsBack)
{
    QAction& fullScreen = item("DisplayFullScreen");
    // Each trigger toggles full screen. The bar is hidden while full screen and shown again when
    // it ends.
    fullScreen.trigger();
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_FALSE(bar().isVisibleTo(window));

    fullScreen.trigger();
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_TRUE(bar().isVisibleTo(window));

    fullScreen.trigger();
    // Full screen is entered a third time, and the window is activated so that Escape reaches it
    // and ends full screen.
    activate();
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_TRUE(bar().isVisibleTo(window));
}

TEST_F(MenuCommands, HelpOnLineHandsTheShippedHelpPageToTheOpenerAndIgnoresARefusal)
{
    RecordingUrlOpener opener;
    // The opener records every address it is handed. Exactly one local file, index.html at
    // HelpPage::address(), must be opened.
    item("HelpHelpOnLine").trigger();
    ASSERT_EQ(opener.opened.size(), 1);
    const QUrl address = opener.opened.front();
    EXPECT_TRUE(address.isLocalFile());
    EXPECT_EQ(address, HelpPage::address());
    EXPECT_EQ(QFileInfo(address.toLocalFile()).fileName(), "index.html");

    opener.accept = false;
    // A refused open makes the handler return false. The attempt is still recorded, and no prompt
    // is shown.
    EXPECT_EQ(window->menuHandlers().invoke(u"HelpHelpOnLine"), std::optional<bool>(false));
    EXPECT_EQ(opener.opened.size(), 2);
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(MenuCommands, AddSnapshotKeepsACopyOfTheEditBuffer)
{
    const std::int64_t before = QSnapShots::SnapPrgCount;
    // The snapshot count rises by one, and the newest snapshot holds the same data as the edit
    // buffer.
    item("SnapShotAddSnapshot").trigger();
    ASSERT_EQ(QSnapShots::SnapPrgCount, before + 1);
    EXPECT_EQ(QSnapShots::SnapPrg.back()->GetData(), EVL_EDIT.GetData());
}

} // namespace
