// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own dialogs speak German: the texts the save and open dialogs and the fields' menus show.
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

#include "qt_texts.h"

class QtTextsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any test function, so the translators it installs serve every data row and
    // the button test alike; a false return fails the whole run here.
    void initTestCase() {
        QLocale::setDefault(QLocale::c());  // German must come from the program, not the system
        QVERIFY(fraktale::installGermanQtTexts(*QCoreApplication::instance()));
    }

    // Each row gives the translation context Qt's own class uses, the English source with its &
    // mnemonic marker, and the German text, whose marker may sit elsewhere.
    void fileDialogAndFieldMenuTexts_data() {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("look in") << "QFileDialog"
                                 << "Look in:"
                                 << "Suchen in:";
        QTest::newRow("files of type") << "QFileDialog"
                                       << "Files of type:"
                                       << "Dateien des Typs:";
        QTest::newRow("field menu paste") << "QLineEdit"
                                          << "&Paste"
                                          << "Einf&ügen";
    }

    void fileDialogAndFieldMenuTexts() {
        QFETCH(QString, context);
        QFETCH(QString, english);
        QFETCH(QString, german);
        // translate() takes C strings, hence the UTF-8 conversion; with no translator for a text
        // it returns the English source unchanged, so a missing entry fails as an English string.
        QCOMPARE(
            QCoreApplication::translate(context.toUtf8().constData(), english.toUtf8().constData()),
            german);
    }

    // The standard buttons draw their labels from Qt's translations, so these German texts only
    // appear with the translators from initTestCase installed.
    void standardButtonsAreGerman() {
        QDialogButtonBox box(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Save)->text(), QStringLiteral("Speichern"));
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    }
};

QTEST_MAIN(QtTextsTest)
#include "tst_qt_texts.moc"
