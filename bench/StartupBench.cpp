#include "app/EditorStartup.h"
#include "app/RealStartupSteps.h"
#include "editor/EditXWindow.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MidiService.h"
#include "platform/Folder_Module.h"
#include "platform/PreferencesFolder.h"
#include "platform/midi/MidiWorld.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// Start-up to a shown main window: the real start-up sequence on the
// in-memory MIDI world, with a fresh config folder; budget 500 ms.
static void BM_StartupToShownMainWindow(benchmark::State& state)
{
    QTemporaryDir config;
    const QString previousRoot = PreferencesFolder::redirectRoot(config.path());
    MidiService::instance().setPlatform(std::make_unique<MidiWorld>());
    // The initial program is generated beside the editor, one folder up.
    RealStartupSteps steps(Folder_Module::app_App_Path() + "../resources/");
    for (auto _ : state) {
        EditXWindow& window = EditorStartup::startEditor(steps);
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.isVisible());

        state.PauseTiming();
        MIDI_OSX_Module::KillMIDI_OSX();
        EditXWindow::discard();
        state.ResumeTiming();
    }
    PreferencesFolder::redirectRoot(previousRoot);
}
BENCHMARK(BM_StartupToShownMainWindow)->Unit(benchmark::kMillisecond);
