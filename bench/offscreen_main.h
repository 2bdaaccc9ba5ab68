#pragma once
// main() of a benchmark that needs a Qt application (fonts of a page, widgets):
// one application on the offscreen platform unless another is asked for.

#include <QApplication>

#include <benchmark/benchmark.h>

#define OFFSCREEN_BENCHMARK_MAIN()                                  \
    int main(int argc, char** argv)                                 \
    {                                                               \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))         \
            qputenv("QT_QPA_PLATFORM", "offscreen");                \
        QApplication app(argc, argv);                               \
        benchmark::Initialize(&argc, argv);                         \
        benchmark::RunSpecifiedBenchmarks();                        \
        benchmark::Shutdown();                                      \
        return 0;                                                   \
    }
