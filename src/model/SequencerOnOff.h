#pragma once

#include <cstdint>

namespace Vozavor_DI1_Module {

// The NRPN that starts and stops the instrument's sequencer.
inline constexpr std::int64_t kSequencerOnOffNrpn = 168;

// 1 while the sequencer runs, 0 while it is off, as set last here or by the
// top frame's sequencer switch.
inline std::int64_t Seq_ONOFF_Value = 0;

// Keeps the sequencer state and redraws the sequencer switch. Switching on
// shows the arpeggiator switch off (the two exclude each other on the
// instrument) without changing the program's byte or sending anything for
// it. With send the new state goes to the instrument as NRPN 168.
void Set_Sequencer_OnOff(std::int64_t value, bool send);

} // namespace Vozavor_DI1_Module
