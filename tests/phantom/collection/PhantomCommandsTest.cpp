// The program pop-up, paste, the bank commands, imports, collection files
// and the bank file export.
#include "PhantomFixture.h"
#include "SynthOnMidiWorld.h"

#include "base/DOZ_FileTypes.h"
#include "editor/EditXWindow.h"
#include "library/core/Library_Class.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/DefaultProgram.h"
#include "model/GeneratorArrays.h"
#include "model/ParameterTable.h"
#include "sysex/ZZZZZ.h"

#include <QDir>
#include <QFile>

namespace {

using namespace PhantomTestData;

// Dereferences the library pointer without a check, so it may only be called while one is set; the
// fixture's destructor resets it after each test.
Library_Class& library()
{
    return *NewLibrary_Module::PLIB;
}

// Empties the library clipboard and fills it with default programs under the given names, in
// order, so the pop-up and paste tests see exactly these entries.
void clip(const std::vector<std::string>& names)
{
    library().COPY.clear();
    for (const std::string& name : names) {
        TZ_program program;
        program.SetData(programNamed(name));
        library().copy_Add_OneProgram(program, false);
    }
}

// A name as its 20 bytes hold it.
std::string padded(const std::string& name)
{
    // Adds trailing spaces up to the 20-byte field, so "Bass 7" gains 14; the name must be at most
    // 20 characters, because the size difference is unsigned.
    return name + std::string(20 - name.size(), ' ');
}

// One pop-up entry reduced to its text and command tag; the defaulted equality lets a whole menu
// be compared in one expectation.
struct Item {
    std::string text;
    std::int64_t tag;
    bool operator==(const Item&) const = default;
};

// A separator becomes "-" so its position shows in the compared list, while its tag, -1 in the
// expectations, is still checked.
std::vector<Item> itemsOf(const MenuEntry& menu)
{
    std::vector<Item> items;
    for (const MenuEntry& entry : menu.entries)
        items.push_back({ entry.kind == MenuEntry::Kind::Separator ? "-" : entry.text, entry.tag });
    return items;
}

// Each test starts on six banks, Bass to Fx, in the active phantom view; uCount holds the last
// bank index, so it reads 5 while the bank list has 6 rows.
class Commands : public PhantomTest {
protected:
    Commands()
    {
        // Sets up the file types before any command asks for a file; the export relies on them to
        // add the extension that a typed name lacks.
        DOZ_FileTypes::_Initialize();
        makeCollection({ "Bass", "Lead", "Pad", "Keys", "Brass", "Fx" });
        open();
    }

    // A path in the temporary folder's root, beside the store, for files the tests write or let
    // the commands write.
    QString outside(const QString& name) const { return QDir(folder.root()).filePath(name); }

    void write(const QString& path, const std::string& content) const
    {
        QFile file(path);
        // An ASSERT inside this helper ends only the helper, not the calling test.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content.data(), static_cast<qint64>(content.size()));
    }

    std::string read(const QString& path) const
    {
        QFile file(path);
        // A missing or unreadable file reads as an empty string, so the size checks see 0 rather
        // than an error.
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }
};

TEST_F(Commands, ThePopUpOffersTheItemsOfTheViewTheSelectionAndTheClipboard)
{
    selectPrograms({ 6, 7 });
    // Tags seen here are Add 5, Copy 1, Paste 2, Initialize 4 and separator -1; rows 6 and 7 are
    // shown as programs 7 and 8, and with an empty clipboard no Paste entry is offered.
    EXPECT_EQ(itemsOf(phantom->PROG_Popmenu()),
        (std::vector<Item> { { "Add Current Program ", 5 }, { "Copy: 7  Bass 7 and 8  Bass 8", 1 }, { "-", -1 },
            { "Initialize: 7  Bass 7 and 8  Bass 8", 4 } }));

    // Three clipped programs are named by their first and last, "First...Last"; a single selected
    // row shows its padded name instead of numbers.
    clip({ "First", "Middle", "Last" });
    selectPrograms({ 6 });
    EXPECT_EQ(itemsOf(phantom->PROG_Popmenu()),
        (std::vector<Item> { { "Add Current Program ", 5 }, { "Copy " + padded("Bass 7"), 1 },
            { "Paste First...Last", 2 }, { "-", -1 }, { "Initialize " + padded("Bass 7"), 4 } }));

    // The factory view keeps only Copy.
    phantom->ACTIVE = false;
    EXPECT_EQ(itemsOf(phantom->PROG_Popmenu()), (std::vector<Item> { { "Copy " + padded("Bass 7"), 1 } }));

    // With no selected row, the active view offers no entries at all, not even Add Current
    // Program.
    programs->select(-1);
    phantom->ACTIVE = true;
    EXPECT_TRUE(phantom->PROG_Popmenu().entries.empty());
}

TEST_F(Commands, AChosenPopUpItemRunsItsCommandAndADismissedOneNothing)
{
    selectPrograms({ 10 });
    // The first pop-up is dismissed and changes nothing; the second picks tag 4, Initialize, which
    // turns slot 10 into the default program.
    prompts.expectPopUpMenuTree(-1).expectPopUpMenuTree(4);
    phantom->construct_PROG_Popmenu(QPoint(5, 5));
    EXPECT_EQ(storedName(0, 10), "Bass 11");
    phantom->construct_PROG_Popmenu(QPoint(5, 5));
    EXPECT_EQ(phantom->get_prgData(0, 10), DefaultProgram::image());

    // Without a selected row, running Initialize and Copy directly does nothing, and the clipboard
    // stays empty.
    programs->select(-1);
    phantom->EXE_PROG_menu(4);
    phantom->EXE_PROG_menu(1);
    EXPECT_EQ(library().COPY_COUNT(), 0);
}

TEST_F(Commands, PasteWritesFromTheSelectedSlotDropsWhatPassesTheLastAndSelectsThePastedRows)
{
    clip({ "C1", "C2", "C3", "C4" });
    // The second clipboard entry becomes 900 bytes, not a whole program; with row 96 selected only
    // rows 96 to 98 exist, so C4 has no slot.
    library().COPY[1].SetData(TZ_program::Image(900, 1));
    selectPrograms({ 96 });

    phantom->menu_EditPaste();

    // C1 lands on 96; C2 is skipped, so 97 keeps Bass 98; C3 lands on 98 and C4 is dropped. The
    // selection still covers 96 to 98, the skipped row included, and no prompt is shown.
    EXPECT_EQ(storedName(0, 96), "C1");
    EXPECT_EQ(storedName(0, 97), "Bass 98");
    EXPECT_EQ(storedName(0, 98), "C3");
    // The working copy shown in the view follows the stored bytes.
    EXPECT_EQ(phantom->working(98).trimName(), "C3");
    EXPECT_EQ(programs->selectedRows(), (std::vector<std::int64_t> { 96, 97, 98 }));
    EXPECT_TRUE(prompts.shown().empty());

    // Neither the factory view nor an empty selection pastes anything.
    const std::vector<PhantomStore::Bank> before = phantom->DATA;
    phantom->ACTIVE = false;
    phantom->menu_EditPaste();
    phantom->ACTIVE = true;
    programs->select(-1);
    phantom->menu_EditPaste();
    EXPECT_EQ(phantom->DATA, before);
}

TEST_F(Commands, RemovingABankKeepsItsRowOrTakesTheFirstAndTheLastLeavesNothing)
{
    // Removing Keys at index 3 keeps the selection on row 3, which Brass now fills under the
    // number "4.", and the program list switches to Brass.
    banks->select(3);
    phantom->menu_EditClearBank();
    ASSERT_EQ(phantom->uCount, 4);
    EXPECT_EQ(banks->rowCount(), 5);
    EXPECT_EQ(banks->selectedIndex(), 3);
    EXPECT_EQ(banks->row(3), (PhantomListModel::Row { "4.", "Brass" }));
    EXPECT_EQ(programs->cell(0, 1).substr(0, 7), "Brass 1");

    // Removing the last row, Fx, moves the selection back to the first bank.
    banks->select(4);
    phantom->menu_EditClearBank();
    EXPECT_EQ(banks->selectedIndex(), 0);
    EXPECT_EQ(programs->cell(0, 1).substr(0, 6), "Bass 1");

    // uCount falls to -1 once the last bank goes, which ends the loop; both lists are then empty
    // and no bank is current.
    while (phantom->uCount >= 0)
        phantom->menu_EditClearBank();
    EXPECT_EQ(banks->rowCount(), 0);
    EXPECT_EQ(programs->rowCount(), 0);
    EXPECT_EQ(phantom->phan_BANK, -1);

    // Adding an initialized bank to an empty collection selects it as the first row.
    phantom->menu_EditAddIntializedbank();
    EXPECT_EQ(banks->row(0), (PhantomListModel::Row { "1.", "INITIAL PROGRAMS" }));
    EXPECT_EQ(banks->selectedIndex(), 0);
}

TEST_F(Commands, ABankRenamedInPlaceKeepsEveryTextWithoutControlCharacters)
{
    banks->select(2);
    // Each text is stored as withoutControlCharacters makes it; the last loses its carriage return
    // and line feed but keeps its space, giving "Pad Strings".
    for (const char* typed : { "P", "Pa", "Pa\td", "Pad\r\n Strings" }) {
        banks->setCell(2, 1, typed);
        phantom->EXE_renamePhantomBank(2);
        EXPECT_EQ(phantom->BANK_NAME[2], PhantomStore::withoutControlCharacters(typed));
    }
    EXPECT_EQ(phantom->BANK_NAME[2], "Pad Strings");
}

TEST_F(Commands, ANewCollectionResetsOnlyAfterItsSaveWasWrittenOrDeclined)
{
    const std::vector<PhantomStore::Bank> before = phantom->DATA;
    const QString saved = outside("kept.qvm5_bankcol");
    // Scripted answers: Cancel on the question ends the first call, and OK followed by a dismissed
    // save dialog ends the second; neither call changes the banks.
    prompts.expectThreeButtons(ThreeButtonQuestion::kCancel, "Save Current Collection?")
        .expectThreeButtons(ThreeButtonQuestion::kOk)
        .expectSaveFile(std::nullopt);
    phantom->menu_EditNewCollection();
    phantom->menu_EditNewCollection();
    EXPECT_EQ(phantom->DATA, before);

    prompts.expectThreeButtons(ThreeButtonQuestion::kOk).expectSaveFile(saved);
    phantom->menu_EditNewCollection();
    // The expected size adds six bank images, the lengths of the six names (4, 4, 3, 4, 5 and 2)
    // and fixed counts; after the write, the collection holds a single initialized bank.
    EXPECT_EQ(read(saved).size(), 6 * PhantomStore::kBankLength + 10 + 4 + 4 + 3 + 4 + 5 + 2 + 6 * 2);
    ASSERT_EQ(phantom->uCount, 0);
    EXPECT_EQ(banks->row(0), (PhantomListModel::Row { "1.", "INITIAL PROGRAMS" }));
    EXPECT_EQ(banks->selectedIndex(), 0);

    // With a second bank present, No resets without a save dialog and again leaves only the
    // initialized bank.
    phantom->add_Bank(bankNamed("Extra"), "Extra");
    prompts.expectThreeButtons(ThreeButtonQuestion::kNo);
    phantom->menu_EditNewCollection();
    EXPECT_EQ(phantom->uCount, 0);
    EXPECT_EQ(phantom->BANK_NAME.front(), "INITIAL PROGRAMS");
}

TEST_F(Commands, CollectionFilesReplaceTheCollectionOrChangeNothing)
{
    const QString path = outside("set.qvm5_bankcol");
    // The collection is saved with six banks, and a seventh is added afterwards so the reload can
    // be seen to replace it: uCount goes from 6 back to 5.
    prompts.expectSaveFile(path);
    ASSERT_TRUE(phantom->File_Save_Set());
    phantom->add_Bank(bankNamed("Seventh"), "Seventh");

    prompts.expectOpenFile(path);
    phantom->menu_FileLoadBankCollectionFile();
    EXPECT_EQ(phantom->uCount, 5);
    EXPECT_EQ(banks->rowCount(), 6);

    // A file that is not a collection leaves the six banks as they are.
    write(outside("bad.qvm5_bankcol"), "not a collection");
    prompts.expectOpenFile(outside("bad.qvm5_bankcol"));
    phantom->menu_FileLoadBankCollectionFile();
    EXPECT_EQ(phantom->uCount, 5);

    // The factory view neither saves nor loads.
    phantom->ACTIVE = false;
    phantom->menu_FileLoadBankCollectionFile();
    EXPECT_FALSE(phantom->File_Save_Set());
    // Only the save dialog and the two open dialogs were shown; the inactive calls prompt nothing,
    // and the save reports false.
    EXPECT_EQ(prompts.shown().size(), 3u);
}

TEST_F(Commands, TheExportedBankFileHoldsNinetyNineWritesAndReadsBackTheSame)
{
    banks->select(1);
    // Typed without its extension: the export's first file type gives it.
    const QString path = outside("lead.syx");
    prompts.expectSaveFile(outside("lead"));
    phantom->menu_ExportBank(6);

    const std::string file = read(path);
    // 99 messages of 1184 bytes each make 117216; each message starts with the same eleven bytes,
    // then carries the program number 0 to 98, and ends with 0xF7.
    ASSERT_EQ(file.size(), 117216u);
    const std::string head("\xF0\x00\x40\x05\x00\x00\x01\x08\x10\x02\x06", 11);
    for (std::size_t k = 0; k < 99; ++k) {
        EXPECT_EQ(file.substr(k * 1184, 11), head) << k;
        EXPECT_EQ(static_cast<unsigned char>(file[k * 1184 + 11]), k);
        EXPECT_EQ(static_cast<unsigned char>(file[k * 1184 + 1183]), 0xF7);
    }
    EXPECT_EQ(prompts.shown()[0].file.suggestedName, "Lead (F-2)");
    EXPECT_EQ(prompts.shown()[0].title, "Save Vovaze AS-1 Program Bank");

    // Reading the file back adds bank 6 with the same bytes as bank 1, named after the file.
    prompts.expectOpenFile(path);
    phantom->menu_LoadBankFromFromFile();
    ASSERT_EQ(phantom->uCount, 6);
    EXPECT_EQ(phantom->DATA[6], phantom->DATA[1]);
    EXPECT_EQ(phantom->BANK_NAME[6], "lead.syx");

    // A ten-byte working slot makes the export show the incomplete-bank message.
    phantom->working(50).SetData(TZ_program::Image(10, 0));
    prompts.expectMessage("Program Bank not complete!");
    phantom->menu_ExportBank(6);
}

TEST_F(Commands, BankFilesOfOtherSizesAddNothingAndShortNamesBecomeTheNumber)
{
    const PhantomStore::Bank image = bankNamed("Raw");
    // A raw bank image goes under a two-letter name, and a file one byte short of a full export,
    // 117215 bytes, goes under a normal one.
    write(outside("ab"), std::string(image.begin(), image.end()));
    write(outside("short.syx"), std::string(117215, '\xF0'));
    prompts.expectOpenFile(outside("short.syx")).expectOpenFile(outside("ab"));
    // The short file adds nothing; the raw image is taken as it is and, since its name "ab" is
    // short, is named by its number, 7 for index 6.
    phantom->menu_LoadBankFromFromFile();
    EXPECT_EQ(phantom->uCount, 5);
    phantom->menu_LoadBankFromFromFile();
    ASSERT_EQ(phantom->uCount, 6);
    EXPECT_EQ(phantom->BANK_NAME[6], "7");
    EXPECT_EQ(phantom->DATA[6], image);
}

TEST_F(Commands, EditorBanksAndTopOffspringComeInAsNamedBanks)
{
    // Editor bank 2 gets named programs and bank 9 gets copies of them, so damaging slot 40 of
    // bank 9 leaves bank 2 whole.
    for (std::size_t p = 0; p < 99; ++p) {
        auto program = std::make_shared<TZ_program>();
        program->SetData(programNamed("U3 " + std::to_string(p)));
        Declaration_Module::QVM_PROG[2][p] = program;
        Declaration_Module::QVM_PROG[9][p] = std::make_shared<TZ_program>(*program);
    }
    Declaration_Module::QVM_PROG[9][40]->SetData(TZ_program::Image(5, 0));
    // Bank 2 comes in as index 6 named USER 3; bank 9, with one slot of five bytes, adds nothing,
    // so uCount stays 6.
    phantom->menu_LoadFromProgramBank(2);
    phantom->menu_LoadFromProgramBank(9);
    ASSERT_EQ(phantom->uCount, 6);
    EXPECT_EQ(phantom->BANK_NAME[6], "Vovaze AS-1 Bank USER 3");
    EXPECT_EQ(storedName(6, 98), "U3 98");

    // 33 offspring fill banks of at most 16 each: banks 7 and 8 take 16 apiece and bank 9 takes
    // Kid 32 alone. Slot 15 of bank 8 is offspring 16 + 15 = 31, and slots past the offspring hold
    // the default program.
    for (int k = 0; k < 33; ++k) {
        TZ_program kid;
        kid.SetData(programNamed("Kid " + std::to_string(k)));
        Declaration_Module::TopKids[static_cast<std::size_t>(k)] = std::make_shared<TZ_program>(kid);
    }
    Declaration_Module::TopKidsCount = 33;
    phantom->menu_LoadFromGeneticsTopOffSpring();
    ASSERT_EQ(phantom->uCount, 9);
    EXPECT_EQ(phantom->BANK_NAME[9], "Top Offspring 3");
    EXPECT_EQ(storedName(8, 15), "Kid 31");
    EXPECT_EQ(storedName(9, 0), "Kid 32");
    EXPECT_EQ(phantom->get_prgData(9, 1), DefaultProgram::image());
    EXPECT_EQ(phantom->get_prgData(7, 16), DefaultProgram::image());
}

TEST_F(Commands, AnImportThatWouldPassTheLimitAddsNothingAndSaysSo)
{
    // Here 999 is the highest index the collection may reach; 17 offspring would need two more
    // banks, so the whole import is refused with the kFull message.
    const PhantomStore::Bank bank(PhantomStore::kBankLength, 0);
    while (phantom->uCount < 999)
        phantom->add_Bank(bank, "Filler");
    Declaration_Module::TopKidsCount = 0;
    for (int k = 0; k < 17; ++k) {
        auto kid = std::make_shared<TZ_program>();
        kid->SetData(DefaultProgram::image());
        Declaration_Module::TopKids[static_cast<std::size_t>(k)] = kid;
    }
    Declaration_Module::TopKidsCount = 17;
    prompts.expectMessage(QString::fromLatin1(PhantomClass::kFull));

    phantom->menu_LoadFromGeneticsTopOffSpring();

    EXPECT_EQ(phantom->uCount, 999);
}

TEST_F(Commands, EditSendsTheSelectedSlotAsTheEditBufferAndShowsTheEditor)
{
    // A MIDI world with an open output records what is sent; the header and the parameters are
    // built, and the edit buffer is initialized, before anything is sent.
    MidiWorld& world = SynthOnMidiWorld::install();
    SynthOnMidiWorld::openOutput(world);
    Declarations::BuildHeader();
    // The main window opens on the edit buffer, as after start-up.
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    Declaration_Module::EVL_EDIT.INITIALIZE();
    const auto sentMessages = [&world] { return world.packets().size(); };

    // Slot 12 of Keys is sent in the edit format of 1182 bytes, becomes the edit buffer, and shows
    // the hidden editor.
    banks->select(3);
    selectPrograms({ 12 });
    world.clearRecord();
    // The main window exists, as after start-up, hidden until the command
    // brings it back.
    EditX().hide();
    phantom->Send_and_edit();
    EXPECT_EQ(Declaration_Module::EVL_EDIT.trimName(), "Keys 13");
    const std::string expected = ZZZZZ::Format_TRZ_program_Edit(phantom->working(12));
    ASSERT_EQ(expected.size(), 1182u);
    EXPECT_EQ(world.sentBytes(), std::vector<std::uint8_t>(expected.begin(), expected.end()));
    EXPECT_TRUE(EditX().isVisible());

    // The factory view still sends while a phantom bank row is selected.
    phantom->ACTIVE = false;
    selectPrograms({ 2 });
    world.clearRecord();
    phantom->Send_and_edit();
    // The program list still holds the Keys bank, so slot 2 sends Keys 3.
    EXPECT_EQ(Declaration_Module::EVL_EDIT.trimName(), "Keys 3");
    EXPECT_GT(sentMessages(), 0u);

    // A slot that is not a whole program, no selection or no bank at all
    // send nothing.
    phantom->ACTIVE = true;
    // Slot 2 is cut to ten bytes, then the selection is cleared, then every bank is removed; none
    // of the three calls sends, and the edit buffer keeps Keys 3.
    phantom->working(2).SetData(TZ_program::Image(10, 0));
    world.clearRecord();
    phantom->Send_and_edit();
    programs->select(-1);
    phantom->Send_and_edit();
    while (phantom->uCount >= 0)
        phantom->menu_EditClearBank();
    phantom->Send_and_edit();
    EXPECT_EQ(sentMessages(), 0u);
    EXPECT_EQ(Declaration_Module::EVL_EDIT.trimName(), "Keys 3");
    EditXWindow::discard();
}

} // namespace
