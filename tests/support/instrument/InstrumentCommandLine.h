#pragma once

#include <string>
#include <string_view>

class SimulatedInstrument;

// The line protocol by which a test drives the instrument when it runs as a
// process of its own. Every command line gets exactly one answer line, which
// begins "ok" or "error". Bytes are written in hexadecimal, two digits a
// byte; several messages are separated by blanks.
//
//   knob <nrpn> <value>           turn a knob on the panel
//   select <bank> <program>       bank select and program change, slot loaded
//   identity                      send an identity reply, unasked
//   dump edit | dump global | dump program <bank> <program>
//   silent on|off                 send nothing at all
//   delay <ms>                    answer requests this much later
//   split <bytes>                 cut everything sent into packets (0: whole)
//   damage none|length|cut|bank|maker   damage the next dump
//   global <entry> <value>        set a global value (entry 2: the channel)
//   version <main> <voice minor> <voice major>
//   state                         ok <edit buffer> <globals>
//   edit | globals | program <bank> <program>    ok <bytes>
//   received                      ok <message> <message> ...
//   clear                         forget what was received
//   ping                          ok
class InstrumentCommandLine {
public:
    explicit InstrumentCommandLine(SimulatedInstrument& instrument);

    std::string execute(std::string_view line);

private:
    SimulatedInstrument& instrument_;
};
