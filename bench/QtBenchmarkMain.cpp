#include <QCoreApplication>
#include <benchmark/benchmark.h>

// The benchmark main with an application object, so that resources are found
// beside the executable as the program finds them.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
