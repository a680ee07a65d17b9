/*
 * Sets up the shared fixture for the librarian list and menu tests. SetUp brings up the model
 * globals, the in-memory MIDI world, the hooks and a hand-driven timer, fills every bank slot with
 * a distinct seeded program, and installs an empty library with its actions and clipboard. Tests
 * call open() to show the librarian, then read back the output through sysexSent() and
 * writesSent(). A Send window shown modally goes through TestSeams::modalRun, which shows it
 * without blocking and runs the script set by whenSendShows(). okAndWait() then advances the fake
 * clock until that window closes.
 */
#include "LibrarianListsFixture.h"

#include "SeededProgram.h"
#include "SynthOnMidiWorld.h"
#include "base/DOZ_FileTypes.h"
#include "base/Migration_Module.h"
#include "editor/EditXWindow.h"
#include "librarian/LibrarianSetup.h"
#include "librarian/P_BANK.h"
#include "library/LibraryEditorActions.h"
#include "library/ProgramLibraryClipboard.h"
#include "library/ProgramSelection.h"
#include "library/core/LibraryGlobals.h"
#include "library/core/Library_Class.h"
#include "midi/EditorChannel.h"
#include "model/Bank_Module.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/EditorFlags.h"
#include "model/InstrumentNumbers.h"
#include "model/ParameterTable.h"
#include "shell/ModPop.h"
#include "shell/OneShotTimer.h"
#include "shell/TestSeams.h"
#include "sysex/FileFrontEndSetup.h"
#include "sysex/InstrumentHooksSetup.h"
#include "sysex/LibraryClipboardLink.h"
#include "sysex/SysexHooks.h"
#include "transfer/TransferSetup.h"
#include "transfer/WinPrgSend.h"
#include "transfer/core/WinPrgSend_supportModule.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>

void LibrarianListsTest::SetUp()
{
    Migration_Module::QUITED = false;
    DOZ_FileTypes::_Initialize();
    Declarations::BuildHeader();
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    world = &SynthOnMidiWorld::install();
    SynthOnMidiWorld::openOutput(*world);
    InstrumentHooksSetup::connect();
    TransferSetup::connect();
    // Timers fire only from OneShotTimer::fireDue(), so okAndWait() decides when the Send window's
    // pacing moves on; TearDown switches this back.
    OneShotTimer::driveByHand(true);
    WinPrgSend_supportModule::TimerSpoolPeriod = 10;
    // Each slot gets its name and seed from its place, so no two slots are alike: bank 2 slot 5
    // becomes "B2P5" in category 1 with seed 2*100+5+1 = 206.
    for (std::int64_t b = 0; b < InstrumentNumbers::kBankCount; ++b) {
        for (std::int64_t p = 0; p < InstrumentNumbers::kProgramsPerBank; ++p) {
            Declaration_Module::QVM_PROG[static_cast<std::size_t>(b)][static_cast<std::size_t>(p)]
                = std::make_shared<TZ_program>(program(
                    'B' + std::to_string(b) + "P" + std::to_string(p), 1, static_cast<unsigned>(b * 100 + p + 1)));
        }
    }
    Declaration_Module::EVL_EDIT = program("EDIT BUFFER", 9, 4242);
    Declaration_Module::LIVEEDIT = true;
    Key_Piano_Module::MIDI_CH = 0;
    Program_Module::Cur_SBn = 0;
    Program_Module::Cur_SPr = 0;
    // Built before the actions go in, so no store is read.
    NewLibrary_Module::PLIB = std::make_unique<Library_Class>();
    // Static, so the pointers handed to the slots stay valid across tests; each SetUp installs the
    // same objects again.
    static LibraryEditorActions actions;
    static ProgramLibraryClipboard clipboard;
    Library_Class::actionsSlot.install(&actions);
    LibraryClipboardLink::slot.install(&clipboard);
    FileFrontEndSetup::connect();
    Bank_Module::updateProgramBanks = &NewLibrary_Module::UpdateProgramBanks;
    LibrarianSetup::connect();
    // Replaces the modal loop. It counts the window and shows it without blocking, and it hands
    // the window to the script only when it is a Send window and a script is set.
    TestSeams::modalRun = [this](QDialog& dialog) {
        ++sendWindowsShown;
        dialog.show();
        if (auto* send = dynamic_cast<WinPrgSend*>(&dialog); send && script_)
            script_(*send);
    };
    // Drops the traffic from setup, so each test sees only the messages it caused.
    world->clearRecord();
}

void LibrarianListsTest::TearDown()
{
    TestSeams::modalRun.clear();
    OneShotTimer::driveByHand(false);
    // Set to quitting before the close, so close() ends the librarian window instead of hiding it,
    // as the window tests check.
    Migration_Module::QUITED = true;
    if (P_BANKExists())
        P_BANK().close();
    if (EditXWindow::exists())
        EditXWindow::discard();
    QApplication::processEvents();
}

P_BANKWindow& LibrarianListsTest::open()
{
    ModPop::AccessPRO(ModPop::kLibrarianWindow, 0, 0);
    P_BANKWindow& window = P_BANK();
    window.Event_Activate();
    // Clears what showing and activating sent, so the counts only include the test's own messages.
    world->clearRecord();
    return window;
}

std::string LibrarianListsTest::name20(const std::string& name)
{
    std::string padded = name;
    // Pads with spaces, or cuts, to kNameLength, the form that stored names are compared against.
    padded.resize(InstrumentNumbers::kNameLength, ' ');
    return padded;
}

TZ_program LibrarianListsTest::program(const std::string& name, std::uint8_t category, unsigned seed)
{
    TZ_program p = seededProgram(name, seed);
    (*p.Data)[106] = category;
    return p;
}

TZ_program& LibrarianListsTest::slot(std::int64_t bank, std::int64_t program)
{
    // Returns a reference into the shared bank table, so assigning to it replaces that slot's
    // program in place.
    return *Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(program)];
}

void LibrarianListsTest::fillCategory(std::int64_t c, int count, const std::string& prefix)
{
    for (int i = 0; i < count; ++i) {
        // The record itself carries category 0, and AddItem files it under c. Seeds differ by
        // category and index: c=3, i=1 gives 3008.
        TZ_program record = program(prefix + std::to_string(i), 0, static_cast<unsigned>(c * 1000 + i + 7));
        NewLibrary_Module::PLIB->AddItem(*record.Data, c);
    }
}

void LibrarianListsTest::selectRows(QListWidget& list, const std::vector<int>& rows)
{
    list.clearSelection();
    for (int row : rows)
        list.item(row)->setSelected(true);
}

std::vector<Bytes> LibrarianListsTest::sysexSent() const
{
    std::vector<Bytes> messages;
    bool inside = false;
    // Splits the raw output at the SysEx framing. 0xF0 opens a message, and 0xF7 ends it and is
    // kept. Bytes outside a frame are dropped, so 90 3C 7F F0 41 F7 yields only F0 41 F7.
    for (std::uint8_t byte : world->sentBytes()) {
        if (byte == 0xF0) {
            messages.emplace_back();
            inside = true;
        }
        if (inside)
            messages.back().push_back(byte);
        if (byte == 0xF7)
            inside = false;
    }
    return messages;
}

std::vector<std::pair<int, int>> LibrarianListsTest::writesSent() const
{
    std::vector<std::pair<int, int>> places;
    for (const Bytes& message : sysexSent()) {
        // Only messages of exactly 1184 bytes count as program writes. Bytes 10 and 11 give the
        // place, so bank 9 slot 33 reads as (9, 33).
        if (message.size() == 1184)
            places.emplace_back(message.at(10), message.at(11));
    }
    return places;
}

void LibrarianListsTest::whenSendShows(std::function<void(WinPrgSend&)> script)
{
    script_ = std::move(script);
}

void LibrarianListsTest::okAndWait(WinPrgSend& window)
{
    window.PushOK().click();
    // Steps the fake clock one unit at a time and fires the due timers. It stops as soon as the
    // window hides, or after 20000 steps.
    for (int ms = 0; ms < 20000 && window.isVisible(); ++ms) {
        clock.advance(1);
        OneShotTimer::fireDue();
    }
    EXPECT_FALSE(window.isVisible()) << "the Send window closes after its last write";
}
