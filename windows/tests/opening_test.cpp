// SPDX-License-Identifier: MIT
#include <QtCore/QScopeGuard>
#include <QtGui/QAccessible>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include "app/startup/application.h"
#include "ui/form/formslot.h"
#include "windows/form2.h"
#include "windows/form3.h"

// What a screen reader is told while a tag window opens, with the accessibility buses up
// (a bridge listening), as on a desktop with a screen reader: the window builds its
// controls anew at each opening, and the reader hears nothing of them being made, named
// and filled, and reads them whole once the window shows.
class OpeningTest : public QObject {
    Q_OBJECT

private:
    ui::FormSlot<windows::Form2> form2;
    ui::FormSlot<windows::Form3> form3;

    static QList<QAccessible::Event>& Told()
    {
        static QList<QAccessible::Event> told;
        return told;
    }
    // What the program tells assistive technology while `open` runs.
    static QList<QAccessible::Event> Hear(const std::function<void()>& open)
    {
        Told().clear();
        const auto previous = QAccessible::installUpdateHandler(
            [](QAccessibleEvent* event) { Told() << event->type(); });
        const auto restored =
            qScopeGuard([previous] { QAccessible::installUpdateHandler(previous); });
        open();
        return Told();
    }

private slots:
    void initTestCase()
    {
        app::PrepareApplication(*qApp);
        QVERIFY(QTest::qWaitFor([] { return QAccessible::isActive(); }));
    }

    void openingTellsNothingOfControlsBeingBuilt_data()
    {
        QTest::addColumn<bool>("font");
        QTest::addColumn<bool>("again");
        QTest::newRow("font, first") << true << false;
        QTest::newRow("font, again") << true << true;
        QTest::newRow("link, first") << false << false;
        QTest::newRow("link, again") << false << true;
    }
    void openingTellsNothingOfControlsBeingBuilt()
    {
        QFETCH(bool, font);
        QFETCH(bool, again);
        ui::FormOpener& slot = font ? static_cast<ui::FormOpener&>(form2) : form3;
        QWidget* window = font ? static_cast<QWidget*>(&form2.Instance()) : &form3.Instance();
        if (again) {
            slot.Show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            window->close();
        }
        const QList<QAccessible::Event> told = Hear([&slot] { slot.Show(); });
        QVERIFY2(!told.contains(QAccessible::NameChanged), qPrintable(QDebug::toString(told)));
        QVERIFY(!told.contains(QAccessible::DescriptionChanged));
        QVERIFY(!told.contains(QAccessible::ValueChanged));
        QVERIFY(!told.contains(QAccessible::TextInserted));
        QVERIFY(!told.contains(QAccessible::ObjectCreated));
        QVERIFY(!told.contains(QAccessible::StateChanged));
        // The window's showing it does tell.
        QVERIFY(told.contains(QAccessible::ObjectShow));
        window->close();
    }
};

QTEST_MAIN(OpeningTest)
#include "opening_test.moc"
