// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in German: the translation Debian ships in qt6-translations-l10n.
#include "qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace fraktale {

bool installGermanQtTexts(QCoreApplication& app) {
    // The program speaks German whatever the desktop's language is, so German is asked for by
    // name rather than taken from the system locale.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace fraktale
