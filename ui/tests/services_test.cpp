/*
 * Checks labels, the colour chooser, interval timers and the text box against a real QApplication,
 * which initTestCase prepares once for the whole run. The tests build their own objects and share
 * no others. Chooser tests open the dialog without blocking, then drive it through
 * QApplication::activeModalWidget. Timer tests count or record firings in handlers and wait with
 * QTRY_VERIFY, which keeps the event loop running so that the timers can fire.
 */
#include <QtCore/QAbstractEventDispatcher>
#include <QtGui/QFontInfo>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>

#include "application.h"
#include "ui/conversions/colors.h"
#include "commondialog.h"
#include "controls.h"
#include "ui/conversions/fonts.h"
#include "ui/conversions/twips.h"

using namespace Qt::StringLiterals;

class ServicesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::PrepareApplication(*qApp); }

    void labelShowsMarkupAndAmpersandsAsTyped()
    {
        ui::Label label(nullptr);
        label.resize(300, 40);
        const QString caption = u"<b>x</b> &File <img src=\"x.png\">"_s;
        label.SetCaption(caption);
        // The laid-out text must equal the caption character for character: no tag is interpreted
        // and no ampersand is taken as a mnemonic mark.
        QCOMPARE(label.Layout().text(), caption);
    }

    void longCaptionShowsTheLinesOfTheWholeText()
    {
        QString words;
        // The phrase has 21 UTF-16 units, so the loop stops after 9,524 rounds with 200,004 units.
        while (words.size() < 200'000)
            words += u"moko palette もこ・ぱれっと "_s;
        ui::Label whole(nullptr);
        ui::Label head(nullptr);
        for (ui::Label* label : {&whole, &head}) {
            label->SetFont({9.75});
            label->SetAlignment(ui::Label::Alignment::Center);
        }
        // A label tall enough for every line lays out the whole text.
        whole.resize(281, 1'000'000);
        // Both labels need the same width, font and alignment, or their line breaks could not be
        // compared; only the height differs, and with it how much text is laid out.
        head.resize(281, 49);
        // The first 8,000 characters fill far more than the four lines compared below, and spare
        // the test a layout of all 200,004.
        whole.SetCaption(words.first(8'000));
        head.SetCaption(words);
        const QTextLayout& part = head.Layout();
        // Shows that the short label laid out only a part of its caption; without this the
        // comparison below would prove nothing about cutting the text.
        QVERIFY(part.text().size() < words.size());
        QVERIFY(part.lineCount() >= 4);
        for (int i = 0; i < 4; ++i) {
            const QTextLine a = part.lineAt(i);
            const QTextLine b = whole.Layout().lineAt(i);
            QCOMPARE(a.textStart(), b.textStart());
            QCOMPARE(a.textLength(), b.textLength());
            // The rectangle includes the line's position, so a centred line that was measured with
            // different text would show up here even if its breaks agreed.
            QCOMPARE(a.naturalTextRect(), b.naturalTextRect());
        }
    }

    void wordLongerThanTheLabelWraps()
    {
        ui::Label label(nullptr);
        label.resize(100, 60);
        // A run of 500 letters has no space to break at, so the layout has to break inside the
        // word to stay within 100 pixels.
        label.SetCaption(QString(500, u'w'));
        const QTextLayout& layout = label.Layout();
        QVERIFY(layout.lineCount() > 1);
        QVERIFY(layout.lineAt(0).naturalTextWidth() <= 100);
    }

    void colourChooserSpeaksJapanese()
    {
        ui::CommonDialog chooser(nullptr);
        QSignalSpy closed(&chooser, &ui::CommonDialog::Closed);
        chooser.ShowColor();
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QStringList texts;
        for (auto* button : dialog->findChildren<QAbstractButton*>())
            texts << button->text();
        for (auto* label : dialog->findChildren<QLabel*>())
            texts << label->text();
        dialog->reject();
        QVERIFY2(texts.contains(u"キャンセル"_s), qPrintable(texts.join(u'|')));
        QVERIFY2(texts.join(u'|').contains(u"基本カラー"_s), qPrintable(texts.join(u'|')));
        QCOMPARE(closed.count(), 1);
        // No colour was accepted before the reject, so the chooser still holds its initial 0.
        QCOMPARE(chooser.Color(), 0u);
    }

    // The chooser returns at once and tells when it has closed; Color is the colour last
    // accepted, which a cancel keeps.
    void chooserTellsWhenItClosed_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<uint>("color");
        // The colour is packed with blue high and red low: 0x12, 0x34, 0x56 for red, green, blue
        // become 0x00563412.
        QTest::newRow("accepted") << true << 0x00563412u;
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
        // Still 1 while the second dialog is open: the signal belongs to closing, not to
        // ShowColor.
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
        const QPointer<QWidget> dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        QCOMPARE(dialog->parentWidget(), owner.get());
        // The chooser was made with a plain new and is never deleted here; the owner's end must
        // take down the open dialog, and the modal state with it.
        owner.reset();
        QVERIFY(dialog.isNull());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void timersOfOneIntervalKeepOneBeat()
    {
        ui::IntervalTimer first(nullptr);
        ui::IntervalTimer second(nullptr);
        QList<std::pair<int, qint64>> firings;
        QElapsedTimer clock;
        clock.start();
        for (auto [timer, id] : {std::pair{&first, 1}, std::pair{&second, 2}}) {
            timer->SetInterval(5);
            // The id is copied into the handler because the loop's binding ends with its pass,
            // while the handler runs later; the list and the clock outlive both timers' use of
            // them.
            connect(timer, &ui::IntervalTimer::Timer, this,
                    [&, id = id] { firings.append({id, clock.nsecsElapsed()}); });
        }
        first.SetEnabled(true);
        // The first timer must have fired before the second is enabled, so that the second joins a
        // beat already running.
        QTRY_VERIFY(!firings.isEmpty());  // started at different moments
        second.SetEnabled(true);
        QTRY_VERIFY(firings.size() >= 20);
        first.SetEnabled(false);
        second.SetEnabled(false);
        // Once both run, they fire one right after the other, in the same wake-up.
        const auto together = std::find_if(firings.begin(), firings.end(),
                                           [](const auto& f) { return f.first == 2; });
        // An entry of the first timer has to precede the second's first one, since the loop below
        // starts one step back from it.
        QVERIFY(together != firings.begin() && together != firings.end());
        // Walks the list in pairs. With ids 1 1 1 2 1 2 the first 2 is at index 3, so the pairs
        // are 2 and 3, then 4 and 5; a last entry without a partner is left out.
        for (auto at = together - 1; at + 1 < firings.end(); at += 2) {
            QCOMPARE(at->first, 1);
            QCOMPARE((at + 1)->first, 2);
            // The limit is 1 ms in nanoseconds, a fifth of the 5 ms interval, so two separate
            // beats could not pass as one.
            QVERIFY((at + 1)->second - at->second < 1'000'000);
        }
        // Stopped timers stay quiet: the beat has no Qt timer left to fire them.
        QVERIFY(QAbstractEventDispatcher::instance()->registeredTimers(ui::Beat::Of(5)).isEmpty());
    }

    // Closing a window from a handler stops or deletes the timers of that window, maybe
    // another of the same beat still to fire: it fires no more, in this beat or later.
    void handlerMayStopOrDeleteATimerOfItsBeat_data()
    {
        QTest::addColumn<bool>("deletes");
        QTest::newRow("stops") << false;
        QTest::newRow("deletes") << true;
    }
    void handlerMayStopOrDeleteATimerOfItsBeat()
    {
        QFETCH(bool, deletes);
        ui::IntervalTimer first(nullptr);
        auto second = std::make_unique<ui::IntervalTimer>(nullptr);
        ui::IntervalTimer third(nullptr);
        int firstFirings = 0;
        int secondFirings = 0;
        int thirdFirings = 0;
        // This runs on every firing of the first timer. Later rounds find the second already
        // stopped or deleted, so the handler must tolerate an empty pointer.
        connect(&first, &ui::IntervalTimer::Timer, this, [&] {
            ++firstFirings;
            if (deletes)
                second.reset();
            else if (second)
                second->SetEnabled(false);
        });
        connect(second.get(), &ui::IntervalTimer::Timer, this, [&] { ++secondFirings; });
        connect(&third, &ui::IntervalTimer::Timer, this, [&] { ++thirdFirings; });
        for (ui::IntervalTimer* timer : {&first, second.get(), &third})
            timer->SetInterval(5);
        // The enabling order matters: the first timer has to fire ahead of the second for its
        // handler to stop or delete it before its first firing.
        for (ui::IntervalTimer* timer : {&first, second.get(), &third})
            timer->SetEnabled(true);
        // The third timer stands behind the removed one, so its firings show that the beat carries
        // on past the gap.
        QTRY_VERIFY(thirdFirings >= 3);
        QCOMPARE(secondFirings, 0);
        QCOMPARE(thirdFirings, firstFirings);  // each fires once a beat
        // A stopped timer starts again, and joins the beat once.
        if (!deletes) {
            // The first timer must stop before the second starts again, or its handler would
            // switch the second off at the next beat.
            first.SetEnabled(false);
            second->SetEnabled(true);
            const int before = thirdFirings;
            QTRY_VERIFY(secondFirings >= 3);
            // One firing of difference is allowed for the moment of joining. A timer that had
            // joined twice would reach 4 while the third made 2, and fail.
            QVERIFY(std::abs(secondFirings - (thirdFirings - before)) <= 1);
        }
        third.SetEnabled(false);
    }

    void textBoxHasNoLengthLimit()
    {
        ui::TextBox box(nullptr);
        // QLineEdit stops at 32,767 characters by default; this text is well beyond that.
        const QString text(100'000, u'x');
        box.SetText(text);
        QCOMPARE(box.Text().size(), 100'000);
    }
};

QTEST_MAIN(ServicesTest)
#include "services_test.moc"
