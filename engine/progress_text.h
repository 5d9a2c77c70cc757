// SPDX-License-Identifier: GPL-3.0-or-later
// What a host shows of a run's progress: the counter and the coordinates as field texts.
#pragma once

#include <vector>

#include "fields.h"
#include "run_host.h"

namespace fraktale {

// The counter text for txt_Iterat and, once the run has reached its 1000th pass, the texts of
// the latest thousandth pass's coordinates for txt_x_Koord and txt_y_Koord, in the locale's
// number text.
std::vector<FieldText> progressTexts(const RunProgress& progress, const NumberFormat& format);

// Writes those texts into the host's fields.
void showProgress(RunHost& host, const RunProgress& progress);

}  // namespace fraktale
