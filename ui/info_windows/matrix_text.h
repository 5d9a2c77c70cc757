// SPDX-License-Identifier: GPL-3.0-or-later
// Formula of a matrix form, as the matrix window frm_Matrizen shows it.
#pragma once

#include <QString>

namespace fraktale {

// Header line and the u, v and w rows of form matrixNr, each preceded by CR LF, so the field's
// first line stays empty; empty for a number outside 1..6.
QString matrixText(int matrixNr);

}  // namespace fraktale
