#pragma once

#include <atomic>
#include <cstdint>
#include <jack/jack.h>
#include <jack/ringbuffer.h>
#include <string>
#include <vector>

// One JACK client with one MIDI input and one MIDI output port: the
// instrument's MIDI sockets on a JACK server. One client, not two, so that
// the client keeps the instrument's name (a second client of that name would
// be renamed).
//
// JACK's process thread only copies events between the ports and two ring
// buffers and wakes the main thread through a pipe; everything else runs on
// the main thread.
class JackMidiPorts {
public:
    using Bytes = std::vector<std::uint8_t>;

    JackMidiPorts() = default;
    ~JackMidiPorts();
    JackMidiPorts(const JackMidiPorts&) = delete;
    JackMidiPorts& operator=(const JackMidiPorts&) = delete;

    // Opens the client on the running server (never starts one), registers
    // the two ports and activates. On failure says why in `error`.
    bool open(
        const std::string& clientName, const std::string& inputPort, const std::string& outputPort, std::string& error);

    // The names the server gave.
    std::string clientName() const;
    std::string inputPortName() const;
    std::string outputPortName() const;

    // Readable when input has arrived or the server went away.
    int wakeDescriptor() const { return wake_[0]; }
    // Every event received since the last call, one packet per event.
    std::vector<Bytes> takeInput();
    // Queues one event for the next process cycles; false when the queue has
    // no room for it now.
    bool send(const Bytes& packet);
    bool serverGone() const { return serverGone_.load(); }

    int inputConnections() const;
    int outputConnections() const;

private:
    static int process(std::uint32_t frames, void* self);
    static void shutdown(void* self);
    void wake();

    jack_client_t* client_ = nullptr;
    jack_port_t* input_ = nullptr;
    jack_port_t* output_ = nullptr;
    jack_ringbuffer_t* received_ = nullptr;
    jack_ringbuffer_t* sending_ = nullptr;
    int wake_[2] = { -1, -1 };
    std::atomic<bool> serverGone_ { false };
};
