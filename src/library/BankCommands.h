#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The librarian's bank commands and its three queue builders. None asks
// anything itself: transmit and receive wait in their windows, the file
// commands go through their dialogs, and the builders' Send window asks.
namespace NewLibrary_Module {

void ProgLib_Transmit_Bank(std::int64_t bank);
void ProgLib_Receive_Bank(std::int64_t bank);
void ProgLib_Save_Bank(std::int64_t bank);
void ProgLib_Load_Bank(std::int64_t bank);
void ProgLib_Load_ALL_Data();
void ProgLib_Save_All_Data();
void ProgLib_Load_Factory_Presets();

// The default program into each listed slot of the bank, in list order.
void EXE_Initialize_Programs_In_Bank(
    std::int64_t bank, const std::string& line1, const std::string& line2, const std::vector<std::int64_t>& slotList);
// Clipboard entry k into slot first + k of the bank, up to last.
void EXE_PasteToProgramBank(
    std::int64_t first, std::int64_t last, const std::string& line1, const std::string& line2, std::int64_t bank);
// Record rows[k] of the category into slot first + k of the bank, up to last.
void EXE_WriteProgramsFromLib(std::int64_t first, std::int64_t last, std::int64_t category, const std::string& line1,
    const std::string& line2, const std::vector<std::int64_t>& rows, std::int64_t bank);

} // namespace NewLibrary_Module
