// SPDX-License-Identifier: MIT
#include <QtCore/QSettings>
#include <QtGui/QAccessible>
#include <QtGui/QFontInfo>
#include <QtGui/QIcon>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <memory>

#include "app/startup/application.h"
#include "ui/controls/label.h"

using namespace Qt::StringLiterals;

// What every window relies on once the application is prepared, each from the layer
// that provides it.
class ApplicationTest final : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other slots, which only look at what it left in the application.
    // QTEST_MAIN has made qApp by then.
    void initTestCase() { app::PrepareApplication(*qApp); }

    void textsAreSetInTheDesignFace()
    {
        // Asked for by the installed face's own name: the design face, or its twin.
        const QString family = QApplication::font().family();
        QVERIFY2(family == u"ＭＳ Ｐゴシック"_s || family == u"IPAPGothic"_s, qPrintable(family));
        // font() gives the family asked for, QFontInfo the one found; they differ when the face is
        // not installed and another stands in.
        QCOMPARE(QFontInfo(QApplication::font()).family(), family);
    }

    void toolkitSpeaksJapanese()
    {
        // translate() gives the source text back when no translation is loaded, so any other text
        // shows that one is.
        QVERIFY(QCoreApplication::translate("QLineEdit", "&Undo") != u"&Undo"_s);
    }

    void controlsReadAsTheyAreMeant()
    {
        ui::Label label(nullptr);
        label.SetCaption(u"表示する文字"_s);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&label);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::StaticText);
        QCOMPARE(face->text(QAccessible::Name), u"表示する文字"_s);
    }

    void windowsCarryTheIconAndTheDesktopEntry()
    {
        // The list comparison also fixes the order, smallest size first.
        QCOMPARE(QApplication::windowIcon().availableSizes(),
                 (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(64, 64)}));
        QCOMPARE(QGuiApplication::desktopFileName(), u"io.github.mokopalette.MokoPalette"_s);
    }

    void settingsGoNowhere()
    {
        // Only the file name is asked for and no value is set, so the test itself writes nothing.
        QSettings settings;
        QVERIFY2(settings.fileName().startsWith(u"/dev/null/mokopalette/"_s),
                 qPrintable(settings.fileName()));
    }
};

QTEST_MAIN(ApplicationTest)
#include "application_test.moc"
