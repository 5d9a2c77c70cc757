// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of the run loop's compiled variant, and the one place that dispatches on it.
#include "loop_variant.h"

#include <atomic>
#include <cstdlib>

#include "run_stretch.h"

#if FRAKTALE_HAS_X86_64_V3 && defined(__clang__)
#include <cpuid.h>
#endif

namespace fraktale {

namespace {

bool processorRunsX86_64_V3() {
#if FRAKTALE_HAS_X86_64_V3
    __builtin_cpu_init();
#if defined(__clang__)
    // clang has no name for the level, nor for MOVBE, LZCNT and F16C: those come from CPUID.
    // Its AVX2 check includes that the system saves the AVX registers.
    if (!__builtin_cpu_supports("avx2") || !__builtin_cpu_supports("bmi") ||
        !__builtin_cpu_supports("bmi2") || !__builtin_cpu_supports("fma")) {
        return false;
    }
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0 || (ecx & bit_MOVBE) == 0 ||
        (ecx & bit_F16C) == 0) {
        return false;
    }
    return __get_cpuid(0x80000001, &eax, &ebx, &ecx, &edx) != 0 && (ecx & bit_LZCNT) != 0;
#else
    return __builtin_cpu_supports("x86-64-v3") != 0;
#endif
#else
    return false;  // not built for this architecture
#endif
}

LoopVariant chosenAtStartUp() {
    const char* baselineOnly = std::getenv(kBaselineSwitch);
    if (baselineOnly != nullptr && *baselineOnly != '\0' && std::string_view(baselineOnly) != "0") {
        return LoopVariant::Baseline;
    }
    return loopVariantRuns(LoopVariant::X86_64_V3) ? LoopVariant::X86_64_V3 : LoopVariant::Baseline;
}

// Poster threads run generators of their own, and read it while the window's run goes on.
std::atomic<LoopVariant>& variantInUse() {
    static std::atomic<LoopVariant> variant{chosenAtStartUp()};
    return variant;
}

}  // namespace

bool loopVariantRuns(LoopVariant variant) {
    static const bool v3 = processorRunsX86_64_V3();
    return variant == LoopVariant::Baseline || (variant == LoopVariant::X86_64_V3 && v3);
}

LoopVariant loopVariant() {
    return variantInUse().load(std::memory_order_relaxed);
}

bool useLoopVariant(LoopVariant variant) {
    if (!loopVariantRuns(variant)) {
        return false;
    }
    variantInUse().store(variant, std::memory_order_relaxed);
    return true;
}

Stretch findStretch(int matrixForm, int formula) {
#if FRAKTALE_HAS_X86_64_V3
    if (loopVariant() == LoopVariant::X86_64_V3) {
        return x86_64_v3::findStretch(matrixForm, formula);
    }
#endif
    return baseline::findStretch(matrixForm, formula);
}

}  // namespace fraktale
