#pragma once

#include "model/Hook.h"

// The notice "Sequencer recording in progress..." as the received-parameter
// drain sees it. The sequencer editor derives its window from this class and
// installs it; until one is installed there is nothing to show.
//
// The notice is modal to the user but never to its caller: ShowME returns at
// once, so the drain that raised it goes on and a later NRPN from the
// instrument can take it away again. However it closes (its own button or
// Close), Declaration_Module::RecWarn_ON goes false and the instrument is
// told with NRPN 172 = 0.
class RecordingNoticeLink {
public:
    static constexpr int kRecordingNrpn = 172;

    virtual ~RecordingNoticeLink() = default;

    // Puts the notice up; RecWarn_ON is true until it closes. Nothing when it
    // is up already.
    void ShowME();
    // Takes the notice away as a close does; nothing when it is not up.
    void Close();
    bool isUp() const;

    // The installed notice, or nullptr while none is.
    static Slot<RecordingNoticeLink, Slots::EmptyIsNull> slot;

protected:
    // The window appears (modal to the user, without waiting) or goes away.
    virtual void showOnScreen() = 0;
    virtual void removeFromScreen() = 0;
    // The window calls this when the user closed it.
    void closedByUser();

private:
    void closed();
    bool up_ = false;
};
