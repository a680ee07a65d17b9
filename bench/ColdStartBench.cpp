#include "LibraryBenchSetup.h"
#include "app/FirstShowReport.h"
#include "platform/PreferencesFolder.h"
#include "platform/midi/RtMidiApiChoice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Long enough for a loaded machine; a start that takes longer is a hang.
constexpr int kGiveUpMs = 60000;

// Another build of the editor may be measured in its place, to compare two
// builds under the same load of the machine.
constexpr const char* kEditorVariable = "AS1_COLD_START_EDITOR";

std::string editorPath()
{
    const char* other = std::getenv(kEditorVariable);
    return other != nullptr && *other != '\0' ? std::string(other) : std::string(AS1_EDITOR_PATH);
}

struct ColdStart {
    double wallSeconds = 0;
    double cpuSeconds = 0;
    double faults = 0;
};

// The inherited environment (display, platform, MIDI server) with a home of
// its own and the request for the first-show report.
std::vector<std::string> childEnvironment(const QString& home)
{
    const std::string homeLine = "HOME=" + home.toStdString();
    const std::string configLine = "XDG_CONFIG_HOME=" + (home + QStringLiteral("/.config")).toStdString();
    std::vector<std::string> lines;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string line = *entry;
        if (line.rfind("HOME=", 0) == 0 || line.rfind("XDG_CONFIG_HOME=", 0) == 0
            || line.rfind(FirstShowReport::kVariable, 0) == 0)
            continue;
        lines.push_back(line);
    }
    lines.push_back(homeLine);
    lines.push_back(configLine);
    lines.emplace_back(FirstShowReport::kVariable).append("=1");
    return lines;
}

// Reads the child's output until its report, or until it ends or the time is
// up; the report's line, or none.
std::optional<std::string> awaitReport(int fd)
{
    std::string output;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(kGiveUpMs);
    for (;;) {
        const std::size_t at = output.find(FirstShowReport::kLineStart);
        if (at != std::string::npos && output.find('\n', at) != std::string::npos)
            return output.substr(at, output.find('\n', at) - at);
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return std::nullopt;
        pollfd wait { fd, POLLIN, 0 };
        const int ready = poll(&wait, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return std::nullopt;
        char buffer[4096];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0)
            return std::nullopt;
        output.append(buffer, static_cast<std::size_t>(got));
    }
}

// Starts the program with `home` as its home folder and waits for its main
// window; the wall time runs from the start of the process to its report.
std::optional<ColdStart> startShowing(std::string program, const QString& home)
{
    const std::vector<std::string> environment = childEnvironment(home);
    std::vector<char*> envp;
    for (const std::string& line : environment)
        envp.push_back(const_cast<char*>(line.c_str()));
    envp.push_back(nullptr);
    char* argv[] = { program.data(), nullptr };

    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    pid_t child = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return std::nullopt;
    }
    const std::optional<std::string> report = awaitReport(out[0]);
    const auto shown = std::chrono::steady_clock::now();
    close(out[0]);
    if (!report)
        kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ColdStart cold;
    cold.wallSeconds = std::chrono::duration<double>(shown - start).count();
    if (!report
        || std::sscanf(report->c_str() + std::strlen(FirstShowReport::kLineStart), " cpu_s=%lf faults=%lf",
               &cold.cpuSeconds, &cold.faults)
            != 2)
        return std::nullopt;
    return cold;
}

// A home folder of its own for one start, holding the library store of
// `records` programs when there are any: a second name of the one store
// written for this run, or a copy where no such name can be made.
std::unique_ptr<QTemporaryDir> freshHome(int records)
{
    if (records == 0)
        return std::make_unique<QTemporaryDir>();
    const QString storeRoot = LibraryBenchSetup::storeFolder(records);
    auto home = std::make_unique<QTemporaryDir>(QFileInfo(storeRoot).absolutePath() + QStringLiteral("/home-XXXXXX"));
    const QString name = QStringLiteral("vovazeas1lib.ini");
    const QString ownFolder = QLatin1Char('/') + QLatin1String(PreferencesFolder::kFolderName) + QLatin1Char('/');
    const QString store = storeRoot + ownFolder + name;
    const QString folder = home->path() + QStringLiteral("/.config") + ownFolder;
    if (!home->isValid() || !QDir().mkpath(folder))
        return nullptr;
    if (link(QFile::encodeName(store).constData(), QFile::encodeName(folder + name).constData()) != 0
        && !QFile::copy(store, folder + name))
        return nullptr;
    return home;
}

} // namespace

// Start-up as a user meets it: the editor's own executable started in a
// fresh process with a fresh home folder (and, for 100000, a library store
// of that many programs), timed until its main window is first on screen and
// painted. The time is the wall time from the process's start; "cpu_ms" is
// the editor's own processor time (every thread, user and system) and
// "faults" its page faults. The editor runs under the inherited environment:
// the display or QT_QPA_PLATFORM, and the MIDI system it finds (the label
// names both; without one the benchmark stops). The benchmarks' own
// platform is offscreen unless QT_QPA_PLATFORM says otherwise: for the main
// window mapped on a display, run them with QT_QPA_PLATFORM=xcb.
// AS1_COLD_START_EDITOR names another build to measure. Budgets of processor
// time: 200 ms with the default stores, 400 ms with 100,000 programs.
//
// Each start is followed by one of an empty Qt main window of the editor's
// size, which every Qt Widgets program pays for before it shows anything:
// "empty_cpu_ms" and "empty_wall_ms", and "x_empty", the editor's processor
// time as a multiple of it, which reads apart from the machine and its load.
static void BM_ColdStartToShownMainWindow(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    // Without a MIDI system the editor stops at its "Couldn't create a MIDI
    // Client..." message before any window opens.
    const RtMidiApiChoice::Api midi = RtMidiApiChoice::choose();
    if (midi == RtMidiApiChoice::Api::None) {
        state.SkipWithError("no MIDI system for the editor to start on: start a JACK server (JACK_DEFAULT_SERVER "
                            "names it) or give it the ALSA sequencer");
        return;
    }
    state.SetLabel(
        (midi == RtMidiApiChoice::Api::Jack ? "JACK, " : "ALSA, ") + QGuiApplication::platformName().toStdString());
    ColdStart sum;
    ColdStart floor;
    for (auto _ : state) {
        const std::unique_ptr<QTemporaryDir> home = freshHome(records);
        if (!home || !home->isValid()) {
            state.SkipWithError("no fresh home folder could be made");
            return;
        }
        const std::optional<ColdStart> cold = startShowing(editorPath(), home->path());
        if (!cold) {
            state.SkipWithError("the editor did not report its main window shown");
            return;
        }
        // The empty window right after, under the same load of the machine.
        const QTemporaryDir emptyHome;
        const std::optional<ColdStart> empty = startShowing(AS1_EMPTY_WINDOW_PATH, emptyHome.path());
        if (!empty) {
            state.SkipWithError("the empty window did not report itself shown");
            return;
        }
        state.SetIterationTime(cold->wallSeconds);
        sum.cpuSeconds += cold->cpuSeconds;
        sum.faults += cold->faults;
        floor.cpuSeconds += empty->cpuSeconds;
        floor.wallSeconds += empty->wallSeconds;
    }
    const double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["cpu_ms"] = sum.cpuSeconds / n * 1e3;
    state.counters["faults"] = sum.faults / n;
    state.counters["empty_cpu_ms"] = floor.cpuSeconds / n * 1e3;
    state.counters["empty_wall_ms"] = floor.wallSeconds / n * 1e3;
    state.counters["x_empty"] = sum.cpuSeconds / floor.cpuSeconds;
}
BENCHMARK(BM_ColdStartToShownMainWindow)
    ->Arg(0)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(10)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
    ->Unit(benchmark::kMillisecond);
