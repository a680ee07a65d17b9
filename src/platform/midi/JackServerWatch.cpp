#include "platform/midi/JackServerWatch.h"

#include "platform/midi/RtMidiApiChoice.h"

#include <chrono>
#include <jack/jack.h>
#include <optional>
#include <thread>

namespace {

// Between two looks at the server's frame time while a backlog waits: a
// cycle lasts a few milliseconds at the least.
constexpr std::chrono::milliseconds kLookAgain { 1 };

} // namespace

std::string JackServerWatch::nameFor(const std::string& clientName)
{
    return clientName + " watch";
}

std::unique_ptr<JackServerWatch> JackServerWatch::open(const std::string& clientName)
{
    jack_client_t* client = nullptr;
    RtMidiApiChoice::quietlyOpeningJack([&] {
        jack_status_t status {};
        client = jack_client_open(nameFor(clientName).c_str(), JackNoStartServer, &status);
    });
    if (!client)
        return nullptr;
    return std::unique_ptr<JackServerWatch>(new JackServerWatch(client));
}

JackServerWatch::JackServerWatch(jack_client_t* client)
    : client_(client)
{
    // Told on libjack's own thread, the moment it finds the server gone. The
    // client is never activated: it needs no cycles of its own.
    jack_on_info_shutdown(client_, &JackServerWatch::onShutdown, this);
}

JackServerWatch::~JackServerWatch()
{
    jack_client_close(client_);
}

void JackServerWatch::onShutdown(jack_status_t, const char*, void* watch)
{
    static_cast<JackServerWatch*>(watch)->gone_ = true;
}

bool JackServerWatch::makeRoom(JackOutputBacklog& backlog, std::size_t size)
{
    using Clock = std::chrono::steady_clock;
    std::optional<jack_nframes_t> seen;
    Clock::time_point seenAt;
    for (;;) {
        if (serverGone())
            return false;
        // The start of the cycle under way: it moves on with every cycle the
        // server begins and stands still once the server has gone.
        const jack_nframes_t frame = jack_last_frame_time(client_);
        if (backlog.fits(size, frame, jack_get_buffer_size(client_)))
            return true;
        const Clock::time_point now = Clock::now();
        if (!seen || *seen != frame) {
            seen = frame;
            seenAt = now;
        } else if (now - seenAt >= std::chrono::milliseconds(kStalledMs)) {
            return false;
        }
        std::this_thread::sleep_for(kLookAgain);
    }
}

void JackServerWatch::wrote(JackOutputBacklog& backlog, std::size_t size)
{
    backlog.add(size, jack_last_frame_time(client_));
}
