// The beat that the interval timers share lives and dies with the application object,
// so each test makes an application of its own.

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtTest/QTest>

#include <memory>

#include "controls.h"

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
