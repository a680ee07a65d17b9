#include "transfer/TransferSetup.h"

#include "library/LibraryCallPoints.h"
#include "model/Declaration_Module.h"
#include "transfer/TransmitWindow.h"
#include "transfer/TransmitWindowLink.h"
#include "transfer/Transmit_Support.h"
#include "transfer/WinPrgSend.h"

namespace TransferSetup {

namespace {

// The librarian's bank commands and queued writes reach the Send and
// Transmit windows here.
void connectLibrary()
{
    LibraryCallPoints::initializeProgramsInBank = &WinPrgSend::EXE_Initialize_Programs_In_Bank;
    LibraryCallPoints::pasteToProgramBank
        = [](std::int64_t first, std::int64_t last, const std::string& line1, const std::string& line2,
              std::int64_t bank) { WinPrgSend::EXE_PasteToProgramBank(first, last, line1, line2, bank); };
    LibraryCallPoints::writeProgramsFromLib
        = [](std::int64_t first, std::int64_t last, std::int64_t category, const std::string& line1,
              const std::string& line2, const std::vector<std::int64_t>& rows, std::int64_t bank) {
              WinPrgSend::EXE_WriteProgramsFromLib(first, last, category, line1, line2, rows, bank);
          };
    LibraryCallPoints::transmitBank = [](std::int64_t bank) {
        BankClass& transfer = Transmit_Support::placeNew(bank);
        for (std::size_t slot = 0; slot < transfer.PRG.size(); ++slot) {
            const auto& program = Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][slot];
            if (program) {
                transfer.PRG[slot].Data = program->Data;
            }
        }
        transfer.NumberOfProg = BankClass::kPrograms;
        transfer.Bank_OK = true;
        transfer.Send_Bank(bank, false);
    };
}

} // namespace

void connect()
{
    TransmitWindowLink::showAndSend = M_TRN::ShowAndSend;
    connectLibrary();
}

} // namespace TransferSetup
