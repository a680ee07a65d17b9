/*
 * Maps an NRPN number to the index of a global entry, first by a table and then by the two ranges
 * of quick slots.
 */
#include "InstrumentProtocol.h"

#include <utility>

namespace InstrumentProtocol {

std::optional<std::size_t> globalEntryForNrpn(std::int64_t nrpn)
{
    // The single global parameters; the tuning pair is the one place where
    // NRPN order and entry order differ.
    static constexpr std::pair<std::int64_t, std::size_t> kSingles[] = {
        { 1024, 1 },
        { 1025, 0 },
        { 1026, 2 },
        { 1027, 3 },
        { 1028, 4 },
        { 1029, 5 },
        { 1030, 6 },
        { 1031, 7 },
        { 1032, 8 },
        { 1033, 9 },
        { 1034, 15 },
        { 1035, 10 },
        { 1037, 11 },
        { 1041, 18 },
        { 1042, 19 },
        { 1043, 13 },
        { 1044, 12 },
        { 1045, 46 },
        { 1046, 47 },
        { 1047, 14 },
        { 1048, 16 },
        { 1049, 17 },
    };
    // The table is searched one pair at a time; 1025 gives entry 0 and 1024 gives entry 1.
    for (const auto& [number, entry] : kSingles) {
        if (number == nrpn)
            return entry;
    }
    // Thirteen NRPNs from 1050 map to entries 20..32, and thirteen from 1063 map to 33..45; 1052
    // gives 22, while a number in no table or range, such as 1036, gives none.
    if (nrpn >= kQuickProgramNrpn && nrpn < kQuickProgramNrpn + kQuickSlots)
        return kQuickProgramEntry + static_cast<std::size_t>(nrpn - kQuickProgramNrpn);
    if (nrpn >= kQuickBankNrpn && nrpn < kQuickBankNrpn + kQuickSlots)
        return kQuickBankEntry + static_cast<std::size_t>(nrpn - kQuickBankNrpn);
    return std::nullopt;
}

} // namespace InstrumentProtocol
