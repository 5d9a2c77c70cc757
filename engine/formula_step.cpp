// SPDX-License-Identifier: GPL-3.0-or-later
// Formula step on the generator's own state, and the symmetry tables it reads.
#include "formula_step.h"

#include <algorithm>
#include <cmath>

#include "generator.h"

namespace fraktale {

namespace {
using steps::twoP;
}  // namespace

void Generator::Rotate_Indices() {
    steps::rotateIndices(*this);
}

// Entries n..100 keep what an earlier, larger symmetry left there; formula 6 reads them. The
// values depend only on n, so a fill for the symmetry the tables already hold is skipped.
void Generator::Fill_Sym_Tables() {
    const int n = sym;
    if (n == m_symTablesFilledFor) {
        return;
    }
    const int end = std::min(n, static_cast<int>(cos_tab.size()));
    for (int i = 0; i < end; ++i) {
        cos_tab[i] = std::cos(twoP * i / n);
        sin_tab[i] = std::sin(twoP * i / n);
    }
    m_symTablesFilledFor = sym;
}

bool Generator::Formula_Step() {
    return steps::formulaStep(*this);
}

}  // namespace fraktale
