/*
 * Holds the up or down state of the notice the drain raises and lowers. Raising sets RecWarn_ON;
 * every way down goes through closed, so the flag and the NRPN to the instrument never get out of
 * step.
 */
#include "midi/RecordingNoticeLink.h"

#include "midi/MidiSends.h"
#include "model/EditorFlags.h"

namespace {

constexpr int kRecordingOff = 0;

} // namespace

Slot<RecordingNoticeLink, Slots::EmptyIsNull> RecordingNoticeLink::slot { "RecordingNoticeLink::slot",
    Hooks::setByMainWindow, Slots::emptyIsNull };

void RecordingNoticeLink::ShowME()
{
    if (up_)
        return;
    up_ = true;
    Declaration_Module::RecWarn_ON = true;
    showOnScreen();
}

void RecordingNoticeLink::Close()
{
    if (!up_)
        return;
    // Removed from screen before the state changes, so closed runs once per notice.
    removeFromScreen();
    closed();
}

bool RecordingNoticeLink::isUp() const
{
    return up_;
}

void RecordingNoticeLink::closedByUser()
{
    // Guards against a second NRPN when the window reports a close after Close already ran.
    if (!up_)
        return;
    closed();
}

void RecordingNoticeLink::closed()
{
    up_ = false;
    Declaration_Module::RecWarn_ON = false;
    // Sent whatever received-data mode says: the instrument must stop
    // recording however the notice went away.
    MIDI_Module::Send_NRPN(kRecordingNrpn, kRecordingOff);
}
