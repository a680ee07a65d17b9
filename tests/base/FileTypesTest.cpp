/*
 * Checks the DOZ_FileTypes registry of eleven file types. It covers their order in pAllFileTypes
 * and their exact display names and extensions. It also checks the open and save filter text built
 * from one type or from several joined with +, and matching a path by its extension. The fixture
 * calls _Initialize before each test. The test before it is declared first and expects the
 * accessors to give null and the list to be empty.
 */
#include "base/DOZ_FileTypes.h"

#include <gtest/gtest.h>

namespace {

class FileTypes : public ::testing::Test {
protected:
    // Every fixture test starts from a freshly initialised registry.
    FileTypes() { DOZ_FileTypes::_Initialize(); }
};

TEST(FileTypesBeforeStart, TheAccessorsGiveNothingBeforeTheTypesAreCreated)
{
    EXPECT_EQ(DOZ_FileTypes::TRZ_SingleProgram(), nullptr);
    EXPECT_EQ(DOZ_FileTypes::VovazeASBanks(), nullptr);
    EXPECT_TRUE(DOZ_FileTypes::pAllFileTypes.empty());
}

TEST_F(FileTypes, ElevenTypesInTheirOrderWithTheirExactNamesAndExtensions)
{
    struct Expected {
        const FileType* type;
        const char* name;
        QStringList extensions;
        const char* creator;
    };
    using namespace DOZ_FileTypes;
    // Rows follow the order of pAllFileTypes. Several display names contain two blanks, and the
    // filters repeat them, so the expected strings keep both. Only the raw SysEx type has a
    // creator code.
    const std::vector<Expected> table = {
        { TRZ_SingleProgram(), "Vovaze AS Program", { ".qvm5_prg" }, "" },
        { TRZ_MainSettings(), "Vovaze AS  Main Settings", { ".qvm5_m" }, "" },
        { TRZ_ProgramBank(), "Vovaze AS  Program Bank", { ".qvm5_bank" }, "" },
        { TRZ_Library(), "Vovaze AS  Program Library", { ".qvm5_lib" }, "" },
        { RawSysex(), "Raw SysEx Data", { ".syx" }, "PE01" },
        { TRZ_AllData(), "Vovaze AS  All Banks Data", { ".qvm5_synth" }, "" },
        { TRZ_SequencerTemplates(), "Vovaze AS  Sequencer Templates", { ".qvm5_seq" }, "" },
        { TRZ_FilterTemplates(), "Vovaze AS  Filter Templates", { ".qvm5_filter" }, "" },
        { TRZ_ArpTemplates(), "Vovaze AS  Arp Templates", { ".qvm5_arp" }, "" },
        { BankCollection(), "Vovaze AS Bank Collection", { ".qvm5_bankcol" }, "" },
        { VovazeASBanks(), "Vovaze AS Banks", { ".qvm5_bank", ".syx" }, "" },
    };
    ASSERT_EQ(pAllFileTypes.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(table[i].name);
        ASSERT_NE(table[i].type, nullptr);
        EXPECT_EQ(pAllFileTypes[i], table[i].type);
        EXPECT_EQ(table[i].type->displayName, table[i].name);
        EXPECT_EQ(table[i].type->extensions, table[i].extensions);
        EXPECT_EQ(table[i].type->macCreator, table[i].creator);
        // Every type has an empty Mac type and MIME type and is marked imported.
        EXPECT_TRUE(table[i].type->macType.isEmpty());
        EXPECT_TRUE(table[i].type->mimeType.isEmpty());
        EXPECT_TRUE(table[i].type->imported);
    }
    // Repeated calls to an accessor return the same object, so callers can compare types by
    // pointer.
    EXPECT_EQ(TRZ_Library(), TRZ_Library());
}

TEST_F(FileTypes, AFilterOffersATypeByNameAndExtensions)
{
    // A filter is the display name followed by each extension, prefixed with * and separated by
    // blanks, in parentheses. A type with two extensions lists both in table order.
    EXPECT_EQ(DOZ_FileTypes::TRZ_ProgramBank()->filter(), "Vovaze AS  Program Bank (*.qvm5_bank)");
    EXPECT_EQ(DOZ_FileTypes::VovazeASBanks()->filter(), "Vovaze AS Banks (*.qvm5_bank *.syx)");
    EXPECT_EQ(FileTypeFilter(*DOZ_FileTypes::VovazeASBanks()).text(), "Vovaze AS Banks (*.qvm5_bank *.syx)");
}

TEST_F(FileTypes, JoinedTypesOfferAllTheirExtensionsFirstThenEachTypeInJoinOrder)
{
    // A joined filter first offers one entry with all the names, joined by ", ", and all the
    // extensions. Each type's own entry follows, with ";;" between entries. The default suffix is
    // the first type's first extension without its dot.
    const FileTypeFilter filter = *DOZ_FileTypes::TRZ_SingleProgram() + *DOZ_FileTypes::RawSysex();
    EXPECT_EQ(filter.text(),
        "Vovaze AS Program, Raw SysEx Data (*.qvm5_prg *.syx);;Vovaze AS Program (*.qvm5_prg);;"
        "Raw SysEx Data (*.syx)");
    EXPECT_EQ(filter.defaultSuffix(), "qvm5_prg");

    const FileTypeFilter four = *DOZ_FileTypes::TRZ_ProgramBank() + *DOZ_FileTypes::TRZ_SingleProgram()
        + *DOZ_FileTypes::TRZ_Library() + *DOZ_FileTypes::RawSysex();
    EXPECT_TRUE(four.text().startsWith("Vovaze AS  Program Bank, Vovaze AS Program, Vovaze AS  Program Library, "
                                       "Raw SysEx Data (*.qvm5_bank *.qvm5_prg *.qvm5_lib *.syx);;"));
    // Four joined types give five entries: the combined one plus one each, so four separators.
    EXPECT_EQ(four.text().count(";;"), 4);

    // An extension two joined types share is offered once in the first entry.
    const FileTypeFilter shared = *DOZ_FileTypes::VovazeASBanks() + *DOZ_FileTypes::RawSysex();
    EXPECT_TRUE(shared.text().startsWith("Vovaze AS Banks, Raw SysEx Data (*.qvm5_bank *.syx);;"));
}

TEST_F(FileTypes, ADropTargetAcceptsByExtensionIgnoringLetterCase)
{
    const FileType& bank = *DOZ_FileTypes::TRZ_ProgramBank();
    EXPECT_TRUE(bank.accepts("/home/u/My Bank.qvm5_bank"));
    EXPECT_TRUE(bank.accepts("/home/u/OLD.QVM5_BANK"));
    EXPECT_FALSE(bank.accepts("/home/u/set.qvm5_bankcol"));
    EXPECT_FALSE(bank.accepts("/home/u/bank.syx"));
    EXPECT_FALSE(bank.accepts(".qvm5_bank"));
    EXPECT_FALSE(bank.accepts(""));

    // A type with two extensions accepts either one, in any letter case.
    const FileType& banks = *DOZ_FileTypes::VovazeASBanks();
    EXPECT_TRUE(banks.accepts("a.syx"));
    EXPECT_TRUE(banks.accepts("a.Qvm5_Bank"));
    EXPECT_FALSE(banks.accepts("a.qvm5_prg"));

    // A joined filter accepts the extensions of each joined type and nothing else.
    const FileTypeFilter library = *DOZ_FileTypes::TRZ_Library() + *DOZ_FileTypes::RawSysex();
    EXPECT_TRUE(library.accepts("x.SYX"));
    EXPECT_FALSE(library.accepts("x.qvm5_bank"));
}

} // namespace
