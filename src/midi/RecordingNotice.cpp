/*
 * Tracks whether the recording notice is up and keeps Declaration_Module::RecWarn_ON in step with
 * it. ShowME and Close act only on a change of state, and both ways down end in closed.
 */
#include "midi/RecordingNotice.h"

#include "midi/MidiSends.h"
#include "model/EditorFlags.h"

namespace {

constexpr int kRecordingOff = 0;

} // namespace

Slot<RecordingNotice, Slots::EmptyIsNull> RecordingNotice::slot { "RecordingNotice::slot", Hooks::setByMainWindow,
    Slots::emptyIsNull };

void RecordingNotice::ShowME()
{
    if (up_)
        return;
    up_ = true;
    Declaration_Module::RecWarn_ON = true;
    showOnScreen();
}

void RecordingNotice::Close()
{
    if (!up_)
        return;
    // The window is taken away first, then closed clears the flag and sends the NRPN.
    removeFromScreen();
    closed();
}

bool RecordingNotice::isUp() const
{
    return up_;
}

void RecordingNotice::closedByUser()
{
    // A notice that Close already took down sends nothing a second time when its window reports
    // the close.
    if (!up_)
        return;
    closed();
}

void RecordingNotice::closed()
{
    up_ = false;
    Declaration_Module::RecWarn_ON = false;
    // Sent whatever received-data mode says: the instrument must stop
    // recording however the notice went away.
    MIDI_Module::Send_NRPN(kRecordingNrpn, kRecordingOff);
}
