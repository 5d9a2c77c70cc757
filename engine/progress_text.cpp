// SPDX-License-Identifier: GPL-3.0-or-later
// What a host shows of a run's progress: the counter and the coordinates as field texts.
#include "progress_text.h"

namespace fraktale {

std::vector<FieldText> progressTexts(const RunProgress& progress, const NumberFormat& format) {
    std::vector<FieldText> texts{
        {Field::txt_Iterat, writeDouble(static_cast<double>(progress.passes), format)}};
    if (progress.haveCoordinates) {
        texts.push_back({Field::txt_x_Koord, writeDouble(progress.xKoord, format)});
        texts.push_back({Field::txt_y_Koord, writeDouble(progress.yKoord, format)});
    }
    return texts;
}

void showProgress(RunHost& host, const RunProgress& progress) {
    for (const auto& [field, text] : progressTexts(progress, host.numberFormat())) {
        host.setFieldText(field, text);
    }
}

}  // namespace fraktale
