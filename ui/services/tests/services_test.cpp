// SPDX-License-Identifier: MIT
#include <QtCore/QPointer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>

#include <memory>

#include "ui/conversions/fonts.h"
#include "ui/services/commondialog.h"
#include "ui/services/toolkittexts.h"

using namespace Qt::StringLiterals;

// The colour chooser of the windows.
class ServicesTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, ahead of the tests. The translation has to be installed before a chooser opens,
    // as colourChooserSpeaksJapanese compares the dialog's texts with Japanese ones.
    void initTestCase()
    {
        ui::UseDesignFont();
        ui::LoadToolkitTranslation(*qApp);
    }

    void colourChooserSpeaksJapanese()
    {
        ui::CommonDialog chooser(nullptr);
        QSignalSpy closed(&chooser, &ui::CommonDialog::Closed);
        chooser.ShowColor();
        // ShowColor has returned with the dialog still open, so the test finds it as the
        // application's active modal widget.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QStringList texts;
        for (auto* button : dialog->findChildren<QAbstractButton*>())
            texts << button->text();
        for (auto* label : dialog->findChildren<QLabel*>())
            texts << label->text();
        dialog->reject();
        // The button must match as a whole string, while the label's words may stand inside a
        // longer text; on failure the joined list shows what was found.
        QVERIFY2(texts.contains(u"キャンセル"_s), qPrintable(texts.join(u'|')));
        QVERIFY2(texts.join(u'|').contains(u"基本カラー"_s), qPrintable(texts.join(u'|')));
        QCOMPARE(closed.count(), 1);
        QCOMPARE(chooser.Color(), 0u);
    }

    // The chooser returns at once and tells when it has closed; Color is the colour last
    // accepted, which a cancel keeps.
    void chooserTellsWhenItClosed_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<uint>("color");
        // Red sits in the lowest byte: QColor(0x12, 0x34, 0x56) gives 0x56 << 16 | 0x34 << 8 |
        // 0x12, which is 0x00563412.
        QTest::newRow("accepted") << true << 0x00563412u;
        // The second choice is dropped, so the red accepted in the first round, 255 in the lowest
        // byte, must still be there.
        QTest::newRow("cancelled") << false << 0x000000FFu;
    }
    void chooserTellsWhenItClosed()
    {
        QFETCH(bool, accept);
        QFETCH(uint, color);
        ui::CommonDialog chooser(nullptr);
        QSignalSpy closed(&chooser, &ui::CommonDialog::Closed);
        chooser.ShowColor();
        auto* first = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        QVERIFY(first);
        first->setCurrentColor(QColor(255, 0, 0));
        first->accept();
        QCOMPARE(closed.count(), 1);
        QCOMPARE(chooser.Color(), 0x000000FFu);

        chooser.ShowColor();
        auto* second = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        QVERIFY(second);
        QVERIFY(second->isModal());
        // Opening the chooser again must not signal; the count goes to 2 only once the second
        // dialog has closed.
        QCOMPARE(closed.count(), 1);
        second->setCurrentColor(QColor(0x12, 0x34, 0x56));
        if (accept)
            second->accept();
        else
            second->close();  // as its close box does
        QCOMPARE(closed.count(), 2);
        QCOMPARE(chooser.Color(), color);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void openChooserGoesWithItsOwner()
    {
        auto owner = std::make_unique<QWidget>();
        auto* chooser = new ui::CommonDialog(owner.get());
        chooser->ShowColor();
        // A QPointer turns null when its widget is deleted, so it can be tested after the owner
        // has gone, where a plain pointer would dangle.
        const QPointer<QWidget> dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        QCOMPARE(dialog->parentWidget(), owner.get());
        owner.reset();
        QVERIFY(dialog.isNull());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

QTEST_MAIN(ServicesTest)
#include "services_test.moc"
