// SPDX-License-Identifier: GPL-3.0-or-later
// Window benchmark: a full run of example 1 in the main window beside the engine's own run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "engine/generator.h"
#include "engine/memory_host.h"
#include "main_window.h"

namespace {

using fraktale::Field;

// Example 1, the triangular snowflake, as a user enters it in a decimal-comma locale.
struct FieldText {
    Field field;
    const char* text;
};

constexpr FieldText kExampleOne[] = {
    {Field::txt_1_1, "5"}, {Field::txt_2_1, "0"},         {Field::txt_3_1, "0"},
    {Field::txt_1_2, "0"}, {Field::txt_2_2, "5"},         {Field::txt_3_2, "0"},
    {Field::txt_1_3, "0"}, {Field::txt_2_3, "0"},         {Field::txt_3_3, "0"},
    {Field::txt_1_0, "1"}, {Field::txt_2_0, "0"},         {Field::txt_3_0, "0"},
    {Field::txt_sym, "3"}, {Field::txt_x_scala, "1,000"}, {Field::txt_y_scala, "1,000"},
};

constexpr std::int64_t kPasses = 1000000;

void EngineRunOfExampleOne(benchmark::State& state) {
    fraktale::MemoryHost host(600, 533, fraktale::NumberFormat::german());
    fraktale::Generator generator(host, fraktale::Random::fromClock());
    generator.Load();
    generator.Matrix_Nr = 2;
    generator.Fktn = 7;
    generator.Eigen = 1;
    for (const FieldText& entry : kExampleOne) {
        host.setFieldText(entry.field, entry.text);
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
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window was not shown");
        return;
    }
    const auto menuItem = [&](const char* name, int index) {
        for (QAction* action : window.findChildren<QAction*>(name)) {
            if (action->data().toInt() == index) {
                action->trigger();
            }
        }
    };
    menuItem("mnu_Matrix", 2);
    menuItem("mnu_Formel", 7);
    window.findChild<QCheckBox*>("Check_Eigen")->click();
    for (const FieldText& entry : kExampleOne) {
        const auto name = fraktale::fieldInfo(entry.field).objectName;
        window.findChild<QLineEdit*>(QString::fromUtf8(name.data(), qsizetype(name.size())))
            ->setText(entry.text);
    }
    auto* start = window.findChild<QPushButton*>("cmd_Start");
    for (auto _ : state) {
        start->click();
    }
    state.SetItemsProcessed(state.iterations() * kPasses);
}

BENCHMARK(EngineRunOfExampleOne)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WindowRunOfExampleOne)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
