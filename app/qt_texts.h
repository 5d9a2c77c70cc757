// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts (file dialogs, standard buttons, context menus of the fields) in German.
#pragma once

class QCoreApplication;

namespace fraktale {

// Loads Qt's German translation into the application, so that the dialogs Qt draws speak
// German like the rest of the program. Returns false where the translation is not installed;
// those dialogs then stay in Qt's English.
bool installGermanQtTexts(QCoreApplication& app);

}  // namespace fraktale
