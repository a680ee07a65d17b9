/*
 * Holds the global settings' helpers: channel checks, lookup of the drawn controls, one edit on
 * its way to the instrument, storing a received dump, and quick-program selection. An edit may
 * first ask the value from a pop-up, is then shown through the showOnPage hook and is sent last,
 * so it is shown even when nothing is sent. A dump fills MAIN_PAR, moves the editor's channel and
 * redisplays through the displayPage hook.
 */
#include "globals/Global_Module.h"

#include "midi/EditorChannel.h"
#include "midi/GlobalMidiChannel.h"
#include "midi/MIDI_Module.h"
#include "midi/MidiSends.h"
#include "midi/windows/MIDI_IOWindow.h"
#include "model/Declarations.h"
#include "widgets/MChannelClass.h"
#include "widgets/ValueMenus.h"

namespace Global_Module {

namespace {

// What reaches Main_Dump starts with 01 08 10 0F.
constexpr std::size_t kDumpPrefixLength = 4;
// A menu answer below 0 means dismissed; 0 is a real choice.
constexpr std::int64_t kMenuDismissed = 0;
constexpr std::int64_t kSettingsWindowExists = 1;

void showChannelInMidiSetup(std::int64_t channel)
{
    // Acts only when the window flag is 1, the window exists and it has a channel selector.
    if (MIDI_Module::Win_MIDI_IO != kSettingsWindowExists || !MIDI_IOWindow::exists())
        return;
    if (MChannelClass* selector = MIDI_IO().MChannel)
        selector->SetChannel(static_cast<int>(channel));
}

} // namespace

bool isGlobalChannel(std::int64_t channel)
{
    return channel >= 0 && channel <= kHighestChannel;
}

std::int64_t editorChannelFor(std::int64_t channel)
{
    // Example: 1 gives 0, 16 gives 15, and the all-channels value gives 0.
    return channel == kAllChannels ? 0 : channel - 1;
}

VirMainCont* control(std::int64_t index)
{
    // An index in range may still give null before the definitions are built.
    if (index < 0 || index >= static_cast<std::int64_t>(kGlobalValueCount))
        return nullptr;
    return MprV[static_cast<std::size_t>(index)].get();
}

void SendGlobalChange(
    std::int64_t kind, std::int64_t index, std::int64_t format, std::int64_t nrpn, std::int64_t value, bool send)
{
    if (kind == VirMainCont::kChangeFromMenu) {
        // The pop-up's choice replaces the value passed in.
        const std::int64_t chosen = Vozavor_DI1_Module::Main_Menu_Parameter(format, 0, 0);
        if (chosen < kMenuDismissed)
            return;
        value = chosen;
    }
    // Shown whether or not it is sent, so the page always reflects the edit.
    showOnPage(index, value);
    // While received data is applied nothing goes out, so a received value is never sent back.
    if (Declarations::applyingReceivedData() || !send)
        return;
    MIDI_Module::Send_NRPN(nrpn, value);
    // The editor's channel follows only an edit that was actually sent.
    if (index == static_cast<std::int64_t>(kChannelIndex) && isGlobalChannel(value))
        Key_Piano_Module::MIDI_CH = editorChannelFor(value);
}

void showOnControl(std::int64_t index, std::int64_t value)
{
    if (VirMainCont* shown = control(index))
        shown->setValue(value, false);
}

void Main_Dump(std::string_view message)
{
    if (message.size() < kDumpPrefixLength)
        return;
    const std::string_view data = message.substr(kDumpPrefixLength);
    // A longer dump than the values kept: the rest carries nothing read here.
    const std::size_t stored = std::min(data.size(), kGlobalValueCount);
    for (std::size_t i = 0; i < stored; ++i)
        MAIN_PAR[i] = static_cast<std::uint8_t>(data[i]);
    const std::int64_t channel = MAIN_PAR[kChannelIndex];
    // The channel is taken after the whole dump is stored, so it is the dump's own value.
    if (isGlobalChannel(channel)) {
        Key_Piano_Module::MIDI_CH = editorChannelFor(channel);
        showChannelInMidiSetup(channel);
    }
    displayPage();
}

void SelectQuickProgram(std::int64_t slot, std::int64_t bank, std::int64_t program, bool send)
{
    // An out-of-range slot is ignored; the bank is set before the program.
    if (slot < 0 || slot >= static_cast<std::int64_t>(kQuickSlotCount))
        return;
    const auto s = static_cast<std::int64_t>(slot);
    if (VirMainCont* bankControl = control(static_cast<std::int64_t>(kQuickBankBase) + s))
        bankControl->setValue(bank, send);
    if (VirMainCont* programControl = control(static_cast<std::int64_t>(kQuickProgramBase) + s))
        programControl->setValue(program, send);
}

} // namespace Global_Module
