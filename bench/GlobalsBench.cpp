#include "EditorBenchSetup.h"

#include "globals/Glob_Con.h"
#include "globals/Global_Module.h"
#include "globals/GlobalsSetup.h"
#include "globals/PGlobals_Module.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The global settings page as the main window hosts it, 1110 x 634, with the
// global definitions built.
Glob_Con& globalPage()
{
    static Glob_Con* made = [] {
        GlobalsSetup::connect();
        EditorBenchSetup::prepareControls();
        // When the controls were prepared before the hook was set.
        if (!Global_Module::control(0))
            PGlobals_Module::ConstructMain();
        auto* page = new Glob_Con;
        page->setBounds(0, 0, 1110, 634);
        page->open();
        return page;
    }();
    return *made;
}

// A 48-entry dump as the router hands it on, its values depending on the
// round so that every control changes.
std::string dump(int round)
{
    std::string message = { '\x01', '\x08', '\x10', '\x0F' };
    for (int i = 0; i < 48; ++i)
        message.push_back(static_cast<char>((i * 7 + round) % 20));
    message.push_back(static_cast<char>(0xF7));
    return message;
}

} // namespace

// A received global dump into the values and all 47 controls with their
// pictures and the page's picture.
static void BM_GlobalDumpIntoPage(benchmark::State& state)
{
    globalPage();
    const std::string dumps[] = { dump(0), dump(1) };
    int round = 0;
    for (auto _ : state) {
        Global_Module::Main_Dump(dumps[round]);
        round ^= 1;
        benchmark::DoNotOptimize(Global_Module::MAIN_PAR.data());
    }
}
BENCHMARK(BM_GlobalDumpIntoPage)->Unit(benchmark::kMicrosecond);

// The page's whole picture painted afresh.
static void BM_PaintWholeGlobalPage(benchmark::State& state)
{
    Glob_Con& page = globalPage();
    for (auto _ : state) {
        page.PaintBUFF();
        benchmark::DoNotOptimize(page.BUFF().constBits());
    }
}
BENCHMARK(BM_PaintWholeGlobalPage)->Unit(benchmark::kMillisecond);
