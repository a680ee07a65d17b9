#pragma once

#include "platform/midi/JackOutputBacklog.h"

#include <atomic>
#include <cstddef>
#include <jack/types.h>
#include <memory>
#include <string>

// A JACK client of the editor's own, without ports and never activated, on
// the server its RtMidi clients use. libjack tells it when the server goes
// away, and through it the server's frame time is read, which stands still
// once the server has gone.
//
// RtMidi's JACK output can wait for ever in its send (see
// JackOutputBacklog); every send to it asks this watch for room first, so
// that a send to a server that is gone fails instead.
class JackServerWatch {
public:
    // How long a backlog may wait for the server to begin a cycle before the
    // server counts as stopped.
    static constexpr int kStalledMs = 2000;

    // The watch's client name for a client opened under `clientName`.
    static std::string nameFor(const std::string& clientName);
    // Nothing when no server answers. JACK's own messages stay quiet.
    static std::unique_ptr<JackServerWatch> open(const std::string& clientName);
    ~JackServerWatch();
    JackServerWatch(const JackServerWatch&) = delete;
    JackServerWatch& operator=(const JackServerWatch&) = delete;

    bool serverGone() const { return gone_.load(); }

    // Returns once RtMidi's output behind `backlog` takes a message of `size`
    // bytes without waiting itself, after waiting for the server's cycles to
    // take what is queued when it must. False, at once, when the server has
    // gone, or when it begins no cycle for kStalledMs: the message must not
    // be handed to RtMidi then.
    bool makeRoom(JackOutputBacklog& backlog, std::size_t size);
    // The message went in.
    void wrote(JackOutputBacklog& backlog, std::size_t size);

private:
    explicit JackServerWatch(jack_client_t* client);

    static void onShutdown(jack_status_t code, const char* reason, void* watch);

    jack_client_t* client_;
    std::atomic<bool> gone_ { false };
};
