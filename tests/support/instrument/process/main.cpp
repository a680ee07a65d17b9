// The simulated instrument as a process of its own on a JACK server: one
// client "Vovaze AS-1" with a MIDI input and a MIDI output port, driven by
// the line protocol of InstrumentCommandLine on standard input, each answer
// one line on standard output. It ends when its standard input closes, so a
// test that ends or crashes never leaves it behind.
//
// JACK refuses two ports of one client with the same name; the output port
// therefore differs from the input port in letter case only, which the
// editor's detection ignores.
//
//   as1_sim_instrument [--client NAME] [--in PORT] [--out PORT]
//
// First line on standard output: "ready <client> <input port> <output port>"
// with the full names the server gave, or "error <why>" and exit status 1.
// Besides the instrument's commands it answers "ports" with the number of
// connections of its input and its output: "ok <in> <out>".

#include "../InstrumentCommandLine.h"
#include "../SimulatedInstrument.h"
#include "JackMidiPorts.h"
#include "model/ParameterTable.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace {

constexpr const char* kDefaultClient = "Vovaze AS-1";
constexpr const char* kDefaultInputPort = "Vovaze AS-1";
constexpr const char* kDefaultOutputPort = "VOVAZE AS-1";
// How soon to try again when JACK's queue was full.
constexpr int kRetryMs = 5;

std::int64_t nowMs()
{
    using namespace std::chrono;
    static const steady_clock::time_point start = steady_clock::now();
    return duration_cast<milliseconds>(steady_clock::now() - start).count();
}

void say(const std::string& line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    std::string clientName = kDefaultClient;
    std::string inputPort = kDefaultInputPort;
    std::string outputPort = kDefaultOutputPort;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--client")
            clientName = argv[i + 1];
        else if (option == "--in")
            inputPort = argv[i + 1];
        else if (option == "--out")
            outputPort = argv[i + 1];
    }

    Vozavor_DI1_Module::Load_DOZ_Parameters();
    SimulatedInstrument instrument;
    InstrumentCommandLine commands(instrument);

    JackMidiPorts ports;
    std::string why;
    if (!ports.open(clientName, inputPort, outputPort, why)) {
        say("error " + why);
        return 1;
    }
    say("ready " + ports.clientName() + "\t" + ports.inputPortName() + "\t" + ports.outputPortName());

    std::deque<JackMidiPorts::Bytes> unsent;
    std::string pendingInput;
    bool inputOpen = true;
    while (inputOpen && !ports.serverGone()) {
        int timeout = -1;
        if (!unsent.empty()) {
            timeout = kRetryMs;
        } else if (const auto due = instrument.nextDueTime()) {
            timeout = static_cast<int>(std::max<std::int64_t>(0, *due - nowMs()));
        }
        pollfd watched[2] = { { STDIN_FILENO, POLLIN, 0 }, { ports.wakeDescriptor(), POLLIN, 0 } };
        poll(watched, 2, timeout);

        instrument.setTime(nowMs());
        for (const auto& packet : ports.takeInput())
            instrument.receive(packet);

        if (watched[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            char chunk[4096];
            const ssize_t got = read(STDIN_FILENO, chunk, sizeof chunk);
            if (got <= 0) {
                inputOpen = false;
            } else {
                pendingInput.append(chunk, static_cast<std::size_t>(got));
                std::size_t end = 0;
                while ((end = pendingInput.find('\n')) != std::string::npos) {
                    const std::string line = pendingInput.substr(0, end);
                    pendingInput.erase(0, end + 1);
                    instrument.setTime(nowMs());
                    if (line == "ports")
                        say("ok " + std::to_string(ports.inputConnections()) + " "
                            + std::to_string(ports.outputConnections()));
                    else
                        say(commands.execute(line));
                }
            }
        }

        instrument.setTime(nowMs());
        for (auto& packet : instrument.takeDuePackets())
            unsent.push_back(std::move(packet));
        while (!unsent.empty() && ports.send(unsent.front()))
            unsent.pop_front();
    }
    return 0;
}
