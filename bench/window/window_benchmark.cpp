// SPDX-License-Identifier: GPL-3.0-or-later
// Window benchmark: a full run of example 1 in the main window beside the engine's own run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "engine/choices.h"
#include "engine/examples.h"
#include "engine/generator.h"
#include "engine/memory_host.h"
#include "main_window.h"

namespace {

// Example 1, the triangular snowflake, as a user enters it in a decimal-comma locale.
const fraktale::Example& kExampleOne = fraktale::example(1);

// The example's field texts in German number format, so each decimal point becomes a comma as a
// window under the German locale set in main reads it; both benchmarks enter these same texts.
std::vector<fraktale::FieldText> exampleOneTexts() {
    return fraktale::exampleFieldTexts(kExampleOne, fraktale::NumberFormat::german());
}

// Each timed iteration is counted as kPassLimit passes, for the items-per-second figure both
// benchmarks report.
constexpr auto kPasses = static_cast<std::int64_t>(fraktale::kPassLimit);

void EngineRunOfExampleOne(benchmark::State& state) {
    fraktale::MemoryHost host(fraktale::kSurfaceWidth, fraktale::kSurfaceHeight,
                              fraktale::NumberFormat::german());
    fraktale::Generator generator(host, fraktale::Random::fromClock());
    generator.Load();
    fraktale::Settings settings;
    fraktale::applyExample(settings, kExampleOne);
    // The menus and the switch are chosen before the field texts go in, the same order the window
    // benchmark follows below.
    fraktale::makeChoices(generator, settings);
    for (const auto& [field, text] : exampleOneTexts()) {
        host.setFieldText(field, text);
    }
    for (auto _ : state) {
        generator.Run_Start();
    }
    state.SetItemsProcessed(state.iterations() * kPasses);
}

// What the user waits for: Start pressed until the run has ended, with the window showing the
// counter, the coordinates and the picture as it goes.
void WindowRunOfExampleOne(benchmark::State& state) {
    fraktale::MainWindow window;
    window.show();
    // If the window is not exposed within the wait, the benchmark is skipped rather than timing a
    // window nothing draws.
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window was not shown");
        return;
    }
    // Triggers every action with the given object name whose data equals the index, as picking
    // that entry of the menu does.
    const auto menuItem = [&](const char* name, int index) {
        for (QAction* action : window.findChildren<QAction*>(name)) {
            if (action->data().toInt() == index) {
                action->trigger();
            }
        }
    };
    menuItem("mnu_Matrix", kExampleOne.Matrix_Nr);
    menuItem("mnu_Formel", kExampleOne.Fktn);
    // A click toggles the box, so it is clicked only when the example wants the switch on.
    if (kExampleOne.Eigen) {
        window.findChild<QCheckBox*>("Check_Eigen")->click();
    }
    for (const auto& [field, text] : exampleOneTexts()) {
        const auto name = fraktale::fieldInfo(field).objectName;
        window.findChild<QLineEdit*>(QString::fromUtf8(name.data(), qsizetype(name.size())))
            ->setText(QString::fromStdString(text));
    }
    auto* start = window.findChild<QPushButton*>("cmd_Start");
    for (auto _ : state) {
        // Each timed iteration is one click; what is measured is the time the click takes to
        // return.
        start->click();
    }
    state.SetItemsProcessed(state.iterations() * kPasses);
}

// Real time rather than CPU time, so wall-clock waiting counts as well as work on the calling
// thread.
BENCHMARK(EngineRunOfExampleOne)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WindowRunOfExampleOne)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // The offscreen platform lets the benchmark run without a display, unless the caller has
    // already chosen a platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // QApplication has already taken Qt's own options out of argc and argv, so the benchmark
    // library parses only the rest.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
