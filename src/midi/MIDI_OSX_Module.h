#pragma once

#include "midi/MIDIInPortInClass.h"
#include "midi/MIDIInPortKbdClass.h"
#include "platform/FileWriteResult.h"
#include "platform/midi/MidiClientName.h"
#include "platform/midi/MidiPlatform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The back end over the endpoint-style MIDI system: one client with one
// output port and two input ports (synthesizer and controller keyboard), the
// lists of destinations and sources under their display names, and the
// opening and closing of the three directions by list position.
//
// Display name of an endpoint: model ":" name, and ":" with the name of the
// first object connected to it when there is one.
namespace MIDI_OSX_Module {

inline constexpr const char* kClientName = kEditorMidiClientName;
inline constexpr const char* kOutputPortName = "outport";
inline constexpr const char* kInputPortName = "inport";
inline constexpr const char* kNoClientMessage = "Couldn't create a MIDI Client...";
// Each identifier in an endpoint's connection property.
inline constexpr std::size_t kConnectionIdBytes = 4;

inline MidiObjectRef client = kNoMidiObject;
inline MidiObjectRef outport = kNoMidiObject;
inline std::unique_ptr<MIDIInPortInClass> MIDIOSXPortIN;
inline std::unique_ptr<MIDIInPortKbdClass> MIDIOSXPortKbd;
// Entry k is the endpoint named by name entry k + 1 of the latest listing.
inline std::vector<MidiObjectRef> realDestinations;
inline std::vector<MidiObjectRef> realSources;
// Where every send goes, and the sources feeding the two input ports.
inline MidiObjectRef currentDest = kNoMidiObject;
inline MidiObjectRef currentSource = kNoMidiObject;
inline MidiObjectRef currentSourceKBD = kNoMidiObject;

// Start: reads the MIDI settings file, makes the client and ports, lists the
// endpoints, reopens the saved ports and arms the one-shot auto-detect.
void Initialize_MIDI_OSX();
// Stop: writes the MIDI settings file first, then closes the three
// directions and the client. Returns how the settings write went.
FileWriteResult KillMIDI_OSX();

// Lists destinations, then sources.
void GetDeviceNamesOSX();
void MSBSetupDestinations();
void MSBSetupSources();
// Name and record endpoint k; called for k = 0, 1, ... in order by a listing.
void GetOSXDestination(int k);
void GetOSXSource(int k);
// The name of the first object connected to the endpoint, or empty text.
std::string MSBGetDeviceNames(MidiObjectRef endpoint);
std::string DisplayName(MidiObjectRef endpoint);

// Open endpoint MIDI_OUT_NUMBER (MIDI_IN_NUMBER, MIDI_KBD_NUMBER) after
// closing the current one. A number that names no listed endpoint, or an
// endpoint that cannot be connected, leaves the direction closed: no endpoint
// and an empty name.
void MIDI_OUT_OSX_ACTIVATE();
void MIDI_IN_OSX_ACTIVATE();
void MIDI_KBD_OSX_ACTIVATE();
// Disconnect the current endpoint. The output also forgets its destination,
// so that nothing counts as sent after it; the inputs keep theirs.
void MIDI_OUT_OSX_DEACTIVATE();
void MIDI_IN_OSX_DEACTIVATE();
void MIDI_KBD_OSX_DEACTIVATE();

// True while the output is connected to a destination that the MIDI system
// still lists.
bool OutputOpen();

// The packet senders: one packet with time stamp 0 to the current
// destination. Channel packets light the OUT lamp after a send and swallow a
// failure (the message is lost, the lamp stays dark); a SysEx packet lights
// the lamp first and throws a failure to its caller.
void SendCCPacket(int status, int data1, int data2);
void SendPRPacket(int status, int data);
void SendSysexPacket(std::string_view bytes);
// Passes a controller keyboard's packets on to the current destination as
// they are, then lights the OUT lamp. A failure is thrown to the caller.
void MSBMIDIActionTHRU(const MidiPacketList& packets);

} // namespace MIDI_OSX_Module
