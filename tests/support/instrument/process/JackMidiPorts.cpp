/*
 * Moves MIDI events between two JACK ports and the main thread through ring buffers instead of
 * locks. The process callback copies each input event into one ring buffer as a length followed by
 * its bytes, writes a byte into a pipe, and moves queued events from the other ring buffer into
 * the output port. The main thread polls the pipe's read end, calls takeInput() to read whole
 * records and send() to queue them. Each ring buffer has one writer thread and one reader thread.
 */
#include "JackMidiPorts.h"

#include <cstring>
#include <fcntl.h>
#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>
#include <unistd.h>

namespace {

// Room for several whole dumps either way, also when cut into 3-byte events.
constexpr std::size_t kRingBytes = 1 << 18;
using Length = std::uint32_t;

} // namespace

// Deactivating and closing the client first stops the process callback, so the ring buffers and
// the pipe it uses are freed only after it can no longer run. Whatever a failed open() left behind
// is released here too.
JackMidiPorts::~JackMidiPorts()
{
    if (client_) {
        jack_deactivate(client_);
        jack_client_close(client_);
    }
    if (received_)
        jack_ringbuffer_free(received_);
    if (sending_)
        jack_ringbuffer_free(sending_);
    for (const int fd : wake_) {
        if (fd >= 0)
            close(fd);
    }
}

bool JackMidiPorts::open(
    const std::string& clientName, const std::string& inputPort, const std::string& outputPort, std::string& error)
{
    // Both pipe ends are made non-blocking: the read end so the drain in takeInput() stops once
    // the pipe is empty, and the write end so wake() on the process thread never blocks on a full
    // pipe.
    if (pipe(wake_) != 0) {
        error = "no pipe";
        return false;
    }
    for (const int fd : wake_)
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    received_ = jack_ringbuffer_create(kRingBytes);
    sending_ = jack_ringbuffer_create(kRingBytes);

    jack_status_t status {};
    client_ = jack_client_open(clientName.c_str(), JackNoStartServer, &status);
    if (!client_) {
        error = "no JACK server to connect to";
        return false;
    }
    input_ = jack_port_register(client_, inputPort.c_str(), JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    output_ = jack_port_register(client_, outputPort.c_str(), JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    if (!input_ || !output_) {
        error = "the ports could not be registered";
        return false;
    }
    // The callbacks receive this object, so it must outlive the active client.
    jack_set_process_callback(client_, &JackMidiPorts::process, this);
    jack_on_shutdown(client_, &JackMidiPorts::shutdown, this);
    if (jack_activate(client_) != 0) {
        error = "the client could not be activated";
        return false;
    }
    return true;
}

std::string JackMidiPorts::clientName() const
{
    return client_ ? jack_get_client_name(client_) : "";
}

std::string JackMidiPorts::inputPortName() const
{
    return input_ ? jack_port_name(input_) : "";
}

std::string JackMidiPorts::outputPortName() const
{
    return output_ ? jack_port_name(output_) : "";
}

int JackMidiPorts::inputConnections() const
{
    return input_ ? jack_port_connected(input_) : 0;
}

int JackMidiPorts::outputConnections() const
{
    return output_ ? jack_port_connected(output_) : 0;
}

std::vector<JackMidiPorts::Bytes> JackMidiPorts::takeInput()
{
    char drain[64];
    // The pipe is drained before the ring is read. An event that arrives after the drain writes a
    // new wake byte, so it is seen at the next poll even if this loop misses it.
    while (read(wake_[0], drain, sizeof drain) > 0) { }
    std::vector<Bytes> packets;
    while (jack_ringbuffer_read_space(received_) >= sizeof(Length)) {
        // The process thread writes a length and then its bytes: an event
        // whose bytes are not all there yet waits for the next call.
        Length length = 0;
        jack_ringbuffer_peek(received_, reinterpret_cast<char*>(&length), sizeof length);
        // A 3-byte event needs 7 bytes in the ring: a 4-byte length in native byte order, then its
        // data.
        if (jack_ringbuffer_read_space(received_) < sizeof length + length)
            break;
        jack_ringbuffer_read_advance(received_, sizeof length);
        Bytes packet(length);
        jack_ringbuffer_read(received_, reinterpret_cast<char*>(packet.data()), length);
        packets.push_back(std::move(packet));
    }
    return packets;
}

bool JackMidiPorts::send(const Bytes& packet)
{
    const auto length = static_cast<Length>(packet.size());
    // Either the whole record fits or nothing is written, so a refused packet can be offered again
    // unchanged.
    if (jack_ringbuffer_write_space(sending_) < sizeof length + length)
        return false;
    // Written in one piece, so the process thread never sees a length
    // without its bytes.
    Bytes record(sizeof length + length);
    std::memcpy(record.data(), &length, sizeof length);
    std::memcpy(record.data() + sizeof length, packet.data(), length);
    jack_ringbuffer_write(sending_, reinterpret_cast<const char*>(record.data()), record.size());
    return true;
}

void JackMidiPorts::wake()
{
    // With the pipe full the write fails, but the read end is then readable already.
    const char signal = 1;
    [[maybe_unused]] const ssize_t written = write(wake_[1], &signal, 1);
}

int JackMidiPorts::process(std::uint32_t frames, void* self)
{
    auto* ports = static_cast<JackMidiPorts*>(self);

    void* in = jack_port_get_buffer(ports->input_, frames);
    const std::uint32_t count = jack_midi_get_event_count(in);
    bool arrived = false;
    for (std::uint32_t i = 0; i < count; ++i) {
        jack_midi_event_t event;
        if (jack_midi_event_get(&event, in, i) != 0)
            continue;
        const auto length = static_cast<Length>(event.size);
        // When the ring has no room, this event and the rest of the cycle's events are dropped,
        // not held back.
        if (jack_ringbuffer_write_space(ports->received_) < sizeof length + length)
            break;
        // Length and bytes are two separate writes, which is why takeInput() waits until a whole
        // record is present.
        jack_ringbuffer_write(ports->received_, reinterpret_cast<const char*>(&length), sizeof length);
        jack_ringbuffer_write(ports->received_, reinterpret_cast<const char*>(event.buffer), length);
        arrived = true;
    }
    if (arrived)
        ports->wake();

    // As many queued events as this cycle's buffer takes; the rest wait for
    // the next cycle.
    void* out = jack_port_get_buffer(ports->output_, frames);
    jack_midi_clear_buffer(out);
    while (jack_ringbuffer_read_space(ports->sending_) >= sizeof(Length)) {
        Length length = 0;
        jack_ringbuffer_peek(ports->sending_, reinterpret_cast<char*>(&length), sizeof length);
        if (jack_ringbuffer_read_space(ports->sending_) < sizeof length + length)
            break;
        // An event the buffer cannot take, whether too big or with no room left, stays at the
        // front of the queue: its length is consumed only after the reserve succeeds. Every event
        // is placed at frame 0 of the cycle.
        if (length > jack_midi_max_event_size(out))
            break;
        jack_midi_data_t* place = jack_midi_event_reserve(out, 0, length);
        if (!place)
            break;
        jack_ringbuffer_read_advance(ports->sending_, sizeof length);
        jack_ringbuffer_read(ports->sending_, reinterpret_cast<char*>(place), length);
    }
    return 0;
}

void JackMidiPorts::shutdown(void* self)
{
    auto* ports = static_cast<JackMidiPorts*>(self);
    // The flag is set before the wake, so the main loop, woken by the pipe, sees serverGone() as
    // true.
    ports->serverGone_.store(true);
    ports->wake();
}
