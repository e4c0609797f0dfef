// SPDX-License-Identifier: MIT
// The beat that the interval timers share lives and dies with the application object,
// so each test makes an application of its own.

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtTest/QTest>

#include <memory>

#include "ui/controls/intervaltimer.h"

class BeatTest final : public QObject {
    Q_OBJECT

private:
    int argc_ = 1;
    char name_[10] = "beat_test";
    char* argv_[2] = {name_, nullptr};

    std::unique_ptr<QCoreApplication> MakeApplication()
    {
        return std::make_unique<QCoreApplication>(argc_, argv_);
    }

    // Starts a 5 ms timer that counts its firings into `firings`.
    std::unique_ptr<ui::IntervalTimer> StartCounting(int& firings)
    {
        auto timer = std::make_unique<ui::IntervalTimer>(nullptr);
        connect(timer.get(), &ui::IntervalTimer::Timer, this, [&firings] { ++firings; });
        timer->SetInterval(5);
        timer->SetEnabled(true);
        return timer;
    }

    // Whether the beat has a Qt timer with the event dispatcher: what wakes the program.
    static bool BeatHasQtTimer()
    {
        ui::Beat* beat = ui::Beat::Of(5);
        const bool registered =
            !QAbstractEventDispatcher::instance()->registeredTimers(beat).isEmpty();
        if (registered != beat->Running())
            qWarning("the beat and the event dispatcher disagree");
        return registered;
    }

    // A 5 ms timer that counts its firings into `firings` and rests on the firing that
    // makes the count reach `restAt` (never when 0).
    std::unique_ptr<ui::IntervalTimer> StartResting(int& firings, int restAt)
    {
        auto timer = std::make_unique<ui::IntervalTimer>(nullptr);
        ui::IntervalTimer* self = timer.get();
        connect(self, &ui::IntervalTimer::Timer, this, [&firings, restAt, self] {
            if (++firings == restAt)
                self->Rest();
        });
        timer->SetInterval(5);
        timer->SetEnabled(true);
        return timer;
    }

private slots:
    // A timer made before the application goes and deleted after it touches nothing
    // then: the beat is already gone.
    void beatGoesWithTheApplication()
    {
        auto app = MakeApplication();
        const QObjectList before = app->children();
        int firings = 0;
        auto timer = StartCounting(firings);

        QObjectList made = app->children();
        for (QObject* child : before)
            made.removeOne(child);
        QCOMPARE(made.size(), 1);
        const QPointer<QObject> beat = made.first();
        QTRY_VERIFY(firings >= 2);

        app.reset();
        QVERIFY(beat.isNull());
        QVERIFY(timer->Enabled());
        timer->SetEnabled(false);
        timer.reset();
    }

    void timersOfOneIntervalShareOneBeat()
    {
        auto app = MakeApplication();
        const qsizetype before = app->children().size();
        int first = 0;
        int second = 0;
        auto one = StartCounting(first);
        auto other = StartCounting(second);
        QCOMPARE(app->children().size(), before + 1);
        QTRY_VERIFY(second >= 2);
    }

    void beatStopsOnceEveryTimerRests()
    {
        auto app = MakeApplication();
        int first = 0;
        int second = 0;
        auto early = StartResting(first, 1);
        auto late = StartResting(second, 3);
        QTRY_VERIFY(early->Resting());
        QVERIFY(BeatHasQtTimer() || late->Resting());
        QTRY_VERIFY(late->Resting());
        QVERIFY(!BeatHasQtTimer());
        QCOMPARE(first, 1);
        QCOMPARE(second, 3);
    }

    void restingTimerStaysQuietBesideABusyOne()
    {
        auto app = MakeApplication();
        int resting = 0;
        int busy = 0;
        auto quiet = StartResting(resting, 1);
        auto other = StartResting(busy, 0);
        QTRY_VERIFY(busy >= 5);
        QCOMPARE(resting, 1);
        QVERIFY(quiet->Resting() && !other->Resting());
    }

    // A wake fires the timer from the event loop once the waking code has returned, not
    // at the next beat, and every interval after that until the timer rests again.
    void wokenTimerFiresRightAfterTheWakingCode()
    {
        auto app = MakeApplication();
        int woken = 0;
        int left = 0;
        auto timer = StartResting(woken, 1);
        auto other = StartResting(left, 1);
        QTRY_VERIFY(timer->Resting() && other->Resting());
        QVERIFY(!BeatHasQtTimer());

        timer->Wake();
        timer->Wake();  // a second wake before the firing adds nothing
        QCOMPARE(woken, 1);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(woken, 2);
        QCOMPARE(left, 1);
        QVERIFY(!timer->Resting());
        QVERIFY(BeatHasQtTimer());
        QTRY_VERIFY(woken >= 4);
        QCOMPARE(left, 1);

        timer->Rest();
        QVERIFY(!BeatHasQtTimer());
    }

    void timersWokenTogetherFireOnceEach()
    {
        auto app = MakeApplication();
        int first = 0;
        int second = 0;
        auto one = StartResting(first, 1);
        auto other = StartResting(second, 2);
        QTRY_VERIFY(one->Resting() && other->Resting());
        other->Wake();
        one->Wake();
        other->Wake();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(first, 2);
        QCOMPARE(second, 3);
    }

    // A handler that closes another window stops or deletes that window's timer while
    // the wake's firing is under way: it fires no more.
    void handlerMayStopOrDeleteAWokenTimer_data()
    {
        QTest::addColumn<bool>("deletes");
        QTest::newRow("stops") << false;
        QTest::newRow("deletes") << true;
    }
    void handlerMayStopOrDeleteAWokenTimer()
    {
        QFETCH(bool, deletes);
        auto app = MakeApplication();
        int closerFirings = 0;
        int closedFirings = 0;
        bool armed = false;
        // The closer comes first in the beat, so the closed timer is still to fire.
        auto closer = std::make_unique<ui::IntervalTimer>(nullptr);
        std::unique_ptr<ui::IntervalTimer> closed;
        connect(closer.get(), &ui::IntervalTimer::Timer, this, [&] {
            ++closerFirings;
            if (!armed)
                closer->Rest();
            else if (deletes)
                closed.reset();
            else if (closed)
                closed->SetEnabled(false);
        });
        closer->SetInterval(5);
        closer->SetEnabled(true);
        closed = StartResting(closedFirings, 1);
        QTRY_VERIFY(closer->Resting() && closed->Resting());
        armed = true;
        closer->Wake();
        closed->Wake();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(closerFirings, 2);
        QCOMPARE(closedFirings, 1);
        QVERIFY(deletes ? closed == nullptr : !closed->Enabled());
        closer->Rest();
        QVERIFY(!BeatHasQtTimer());
    }

    // Each application ends with its timer still running; the next one beats anyway.
    void laterApplicationBeatsAfresh()
    {
        for (int round = 0; round < 2; ++round) {
            auto app = MakeApplication();
            int firings = 0;
            auto timer = StartCounting(firings);
            QTRY_VERIFY2(firings >= 2, qPrintable(QStringLiteral("application %1").arg(round)));
            app.reset();
        }
    }
};

QTEST_APPLESS_MAIN(BeatTest)
#include "beat_test.moc"
