/*
 * Carries the librarian's bank commands to the file, sysex and hook layers, adding only names and
 * numbering. Transmit refreshes the bank's lists once the hook returns. Receive hands its window
 * the bank one above. The factory presets cut the bank section out of the built-in default banks
 * and load it from a fixed first bank. The three queue builders pass their arguments unchanged to
 * LibraryHooks.
 */
#include "library/BankCommands.h"

#include "library/LibraryHooks.h"
#include "library/ProgramSelection.h"
#include "library/core/BankNames.h"
#include "sysex/BankLoaderLink.h"
#include "sysex/File_Manager.h"
#include "sysex/Files_Module.h"
#include "sysex/RUD_FileL_Module.h"
#include "sysex/formats/DefaultBanks.h"
#include "sysex/formats/TaggedContainerLayout.h"

namespace NewLibrary_Module {

namespace {

// The code Files_Module's load and save both take for all the data at once.
constexpr std::int64_t kAllBanksCode = 6;
// The first bank the factory banks are loaded into.
constexpr std::int64_t kFirstFactoryBank = 5;
constexpr const char* kFactoryPresetsTitle = "Factory Presets";

} // namespace

void ProgLib_Transmit_Bank(std::int64_t bank)
{
    LibraryHooks::transmitBank(bank);
    // Whatever the transmit changed shows in the bank's lists.
    UpdateProgramBanks(bank);
}

void ProgLib_Receive_Bank(std::int64_t bank)
{
    // The window gets the index plus one: bank 0 opens it with 1.
    LibraryHooks::showReceiveWindow(bank + 1);
}

void ProgLib_Save_Bank(std::int64_t bank)
{
    // The suggested file name is "AS-1 Bank " followed by the bank's short name.
    File_Manager::Save_Single_Bank_As(bank, "AS-1 Bank " + Bank_Name_Short(bank));
}

void ProgLib_Load_Bank(std::int64_t bank)
{
    // No file is given here; the loader's dialog picks it.
    File_Manager::Load_Single_Bank_As(bank, {});
}

void ProgLib_Load_ALL_Data()
{
    Files_Module::F_LOAD(kAllBanksCode);
}

void ProgLib_Save_All_Data()
{
    Files_Module::F_SAVE(kAllBanksCode);
}

void ProgLib_Load_Factory_Presets()
{
    // Only the part between the layout's bank-data start and end marks is kept. That part is then
    // loaded under the factory title.
    const std::string data = RUD_FileL_Module::GET_DATA_FROM_FILE(
        TaggedContainerLayout::kBankDataStart, TaggedContainerLayout::kBankDataEnd, DefaultBanks::content());
    BankLoaderLink::slot.current().Load_BanksToBanks(data, kFactoryPresetsTitle, kFirstFactoryBank);
}

void EXE_Initialize_Programs_In_Bank(
    std::int64_t bank, const std::string& line1, const std::string& line2, const std::vector<std::int64_t>& slotList)
{
    LibraryHooks::initializeProgramsInBank(bank, line1, line2, slotList);
}

void EXE_PasteToProgramBank(
    std::int64_t first, std::int64_t last, const std::string& line1, const std::string& line2, std::int64_t bank)
{
    LibraryHooks::pasteToProgramBank(first, last, line1, line2, bank);
}

void EXE_WriteProgramsFromLib(std::int64_t first, std::int64_t last, std::int64_t category, const std::string& line1,
    const std::string& line2, const std::vector<std::int64_t>& rows, std::int64_t bank)
{
    LibraryHooks::writeProgramsFromLib(first, last, category, line1, line2, rows, bank);
}

} // namespace NewLibrary_Module
