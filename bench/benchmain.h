// SPDX-License-Identifier: MIT
#pragma once

// The main of a benchmark program of widgets: Qt's offscreen platform unless another is
// asked for, the program's own application set-up, then the benchmarks the command line
// names.

#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/startup/application.h"

// Runs the benchmarks once `prepare` has made what they share.
template <class Prepare>
int RunWidgetBenchmarks(int argc, char* argv[], Prepare prepare)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app::PrepareApplication(app);
    const auto shared = prepare();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
