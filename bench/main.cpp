#include "LibraryBenchSetup.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

// One offscreen application for every benchmark that needs Qt.
int main(int argc, char** argv)
{
    // A library load or quit measured in a process of its own needs no
    // application.
    if (const std::optional<int> child = LibraryBenchSetup::runChild(argc, argv))
        return *child;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
