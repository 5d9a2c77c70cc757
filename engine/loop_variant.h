// SPDX-License-Identifier: GPL-3.0-or-later
// Which compiled variant of the run loop the runs use: chosen once at start-up, or by the tests.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace fraktale {

// Every variant computes the same doubles: only the instructions differ.
enum class LoopVariant : std::uint8_t {
    Baseline,   // any x86-64 (and any other) processor
    X86_64_V3,  // AVX2, BMI1/2, FMA, MOVBE, LZCNT; never fuses a multiply and an add
};

struct LoopVariantInfo {
    LoopVariant variant;
    std::string_view name;
};

inline constexpr std::array kLoopVariants{
    LoopVariantInfo{.variant = LoopVariant::Baseline, .name = "Baseline"},
    LoopVariantInfo{.variant = LoopVariant::X86_64_V3, .name = "X86_64_V3"},
};

// Set to anything but "0" or empty, this environment variable makes the runs use the baseline.
inline constexpr const char* kBaselineSwitch = "FRAKTALE_BASISCODE";

// The program has the variant and this processor can run it.
bool loopVariantRuns(LoopVariant variant);

// At start-up: the baseline when the switch asks for it, else the fastest variant that runs.
LoopVariant loopVariant();

// Makes the runs use `variant` from now on; false, and nothing changes, when it cannot run.
bool useLoopVariant(LoopVariant variant);

}  // namespace fraktale
