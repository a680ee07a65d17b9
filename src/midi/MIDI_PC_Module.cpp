#include "midi/MIDI_PC_Module.h"

#include "midi/MIDI_Module.h"
#include "midi/MidiScreenHooks.h"
#include "midi/MidiService.h"
#include "midi/MidiSettingsFile.h"
#include "platform/midi/MidiDeviceErrors.h"

#include <QString>
#include <algorithm>

namespace MIDI_PC_Module {

namespace {

MidiDevicePlatform& devices()
{
    return MidiService::instance().devices();
}

// An empty saved name stands for no device, never for a device without one.
bool sameName(const std::string& saved, const std::string& listed)
{
    if (saved.empty())
        return false;
    return QString::fromStdString(saved).compare(QString::fromStdString(listed), Qt::CaseInsensitive) == 0;
}

// A device index the name lists can hold.
bool listable(std::int64_t number)
{
    return number >= 0 && number < MIDI_Module::kMaxPortsPerDirection;
}

const std::string& nameAt(const std::array<std::string, MIDI_Module::kPortNameEntries>& names, std::int64_t number)
{
    return names[static_cast<std::size_t>(number) + 1];
}

template <class Describe>
void listDirection(int count, std::int64_t& storedCount, std::array<std::string, MIDI_Module::kPortNameEntries>& names,
    Describe describe)
{
    storedCount = std::clamp(count, 0, MIDI_Module::kMaxPortsPerDirection);
    for (int i = 0; i < storedCount; ++i) {
        if (const auto descriptor = describe(i))
            names[static_cast<std::size_t>(i) + 1] = descriptor->name;
    }
}

// One direction of the device back end: the object it opens, the device
// number chosen for it, and where the name of a device that opened is saved.
template <class Endpoint> struct Device {
    std::unique_ptr<Endpoint>& endpoint;
    const std::int64_t& number;
    std::string& savedName;
    const std::array<std::string, MIDI_Module::kPortNameEntries>& names;
    // What the direction does with its new object: open it on the device
    // index, and whatever else it needs before it counts as open.
    void (*open)(Endpoint&, int index);
};

// Inputs start only once they opened; the last error then says how both went.
void startIfOpened(WindowsMidiInput& input)
{
    if (input.LastError() == MidiDeviceErrors::kNone)
        input.Start();
}

Device<WindowsMidiInput> inputDevice()
{
    using namespace MIDI_Module;
    return { MIDI_PC_INPUT_IN, MIDI_IN_NUMBER, MIDI_IN_STRING, MIDIPORT_IN_NAME,
        [](WindowsMidiInput& input, int index) {
            input.Open(index, kInputBufferSize);
            startIfOpened(input);
        } };
}

Device<WindowsMidiOutput> outputDevice()
{
    using namespace MIDI_Module;
    return { MIDI_PC_OUTPUT_OUT, MIDI_OUT_NUMBER, MIDI_OUT_STRING, MIDIPORT_OUT_NAME,
        [](WindowsMidiOutput& out, int index) { out.Open(index); } };
}

Device<WindowsMidiKeyboard> keyboardDevice()
{
    using namespace MIDI_Module;
    return { MIDI_PC_INPUT_KBD, MIDI_KBD_NUMBER, MIDI_KBD_STRING, MIDIPORT_IN_NAME,
        [](WindowsMidiKeyboard& keys, int index) {
            keys.Open(index, kKeyboardBufferSize);
            // Joined to the output whether or not the device opened.
            keys.Connect(MIDI_PC_OUTPUT_OUT.get());
            startIfOpened(keys);
        } };
}

// A closed object is kept until the next opening makes a new one.
template <class Endpoint> void closeDevice(const Device<Endpoint>& device)
{
    if (device.endpoint)
        device.endpoint->Close();
}

// Closes what the direction has open, then opens a new object on the chosen
// device; the saved name changes only when it opened without error.
template <class Endpoint> void openDevice(const Device<Endpoint>& device)
{
    closeDevice(device);
    if (!listable(device.number))
        return;
    device.endpoint = std::make_unique<Endpoint>();
    device.open(*device.endpoint, static_cast<int>(device.number));
    if (device.endpoint->LastError() == MidiDeviceErrors::kNone)
        device.savedName = nameAt(device.names, device.number);
}

template <class F> void carryOn(F&& step)
{
    try {
        step();
    } catch (const std::exception&) {
    }
}

} // namespace

void Initialize_MIDI_PC()
{
    using namespace MIDI_Module;
    Declaration_Module::ReadWriteMIDI("R");

    // The idle polling runs for the rest of the run. The MIDI Setup window
    // comes into being here, hidden, as it does with the other back end.
    MidiScreenHooks::createSetupWindow();
    MidiService& service = MidiService::instance();
    MidiService::setMode(service.WinMIDITimer, MidiService::TimerMode::Multiple);

    GetDeviceNamesPC();

    // The numbers read from the file are not used: only the names count.
    MIDI_IN_NUMBER = -1;
    MIDI_OUT_NUMBER = -1;
    MIDI_KBD_NUMBER = -1;
    for (std::int64_t i = 0; i < MIDIPORT_IN_COUNT; ++i) {
        if (sameName(MIDI_IN_STRING, nameAt(MIDIPORT_IN_NAME, i)))
            MIDI_IN_NUMBER = i;
        if (sameName(MIDI_KBD_STRING, nameAt(MIDIPORT_IN_NAME, i)))
            MIDI_KBD_NUMBER = i;
    }
    for (std::int64_t j = 0; j < MIDIPORT_OUT_COUNT; ++j) {
        if (sameName(MIDI_OUT_STRING, nameAt(MIDIPORT_OUT_NAME, j)))
            MIDI_OUT_NUMBER = j;
    }

    // The output first, so that the keyboard input finds it open.
    if (MIDI_OUT_NUMBER >= 0)
        MIDI_OUT_PC_ACTIVATE();
    if (MIDI_IN_NUMBER >= 0)
        MIDI_IN_PC_ACTIVATE();
    if (MIDI_KBD_NUMBER >= 0)
        MIDI_KBD_PC_ACTIVATE();

    MidiService::setMode(service.SearchForIF, MidiService::TimerMode::Single);
}

FileWriteResult KillMIDI_PC()
{
    // The port choice is saved before anything can fail.
    const FileWriteResult saved = Declaration_Module::ReadWriteMIDI("W");
    carryOn(MIDI_IN_PC_DEACTIVATE);
    carryOn(MIDI_OUT_PC_DEACTIVATE);
    carryOn(MIDI_KBD_PC_DEACTIVATE);
    return saved;
}

void GetDeviceNamesPC()
{
    MIDI_PC_CLIENT = devices().newClient();
    MidiDeviceClient& client = *MIDI_PC_CLIENT;
    listDirection(client.inputCount(), MIDI_Module::MIDIPORT_IN_COUNT, MIDI_Module::MIDIPORT_IN_NAME,
        [&](int i) { return client.inputDescriptor(i); });
    listDirection(client.outputCount(), MIDI_Module::MIDIPORT_OUT_COUNT, MIDI_Module::MIDIPORT_OUT_NAME,
        [&](int j) { return client.outputDescriptor(j); });
}

void MIDI_IN_PC_ACTIVATE()
{
    openDevice(inputDevice());
}

void MIDI_OUT_PC_ACTIVATE()
{
    openDevice(outputDevice());
}

void MIDI_KBD_PC_ACTIVATE()
{
    using namespace MIDI_Module;
    // The synthesizer's input device is not opened a second time; a keyboard
    // opened earlier stays as it is.
    if (!listable(MIDI_KBD_NUMBER) || MIDI_KBD_NUMBER == MIDI_IN_NUMBER)
        return;
    openDevice(keyboardDevice());
}

void MIDI_IN_PC_DEACTIVATE()
{
    closeDevice(inputDevice());
}

void MIDI_OUT_PC_DEACTIVATE()
{
    closeDevice(outputDevice());
}

void MIDI_KBD_PC_DEACTIVATE()
{
    closeDevice(keyboardDevice());
}

WindowsMidiOutput* OpenOutput()
{
    return MIDI_PC_OUTPUT_OUT && MIDI_PC_OUTPUT_OUT->IsOpen() ? MIDI_PC_OUTPUT_OUT.get() : nullptr;
}

bool OutputOpen()
{
    const WindowsMidiOutput* output = OpenOutput();
    if (!output || !MIDI_PC_CLIENT)
        return false;
    const int index = output->DeviceIndex();
    try {
        if (index < 0 || index >= MIDI_PC_CLIENT->outputCount())
            return false;
        const std::optional<MidiDeviceDescriptor> listed = MIDI_PC_CLIENT->outputDescriptor(index);
        return listed && sameName(MIDI_Module::MIDI_OUT_STRING, listed->name);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace MIDI_PC_Module
