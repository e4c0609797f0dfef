// SPDX-License-Identifier: MIT
#pragma once

// The interval timers of the windows, and the beat they share. A window whose timer
// finds nothing to do tells it to rest; the next change the window hears of wakes it.
// While every timer of a beat rests, the beat's Qt timer is stopped and the program
// sleeps until something happens.

#include <QtCore/QBasicTimer>
#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <vector>

namespace ui {

class Beat;

// An interval timer of its window. Firings that fall due while a handler runs come
// as one. All timers of one interval keep one beat: the windows that tick every 5 ms
// wake the program once a beat, not once each at their own moments.
class IntervalTimer final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IntervalTimer)

public:
    explicit IntervalTimer(QObject* parent);
    ~IntervalTimer() override;

    void SetInterval(int milliseconds);
    // An enabled timer fires every interval, the first time one interval from now,
    // unless it rests.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }

    // Fires no more, though still enabled, until woken.
    void Rest();
    // A resting timer fires once as soon as the handler running now has returned, and
    // from then on every interval until it is told to rest again. A timer that does not
    // rest goes on as it was.
    void Wake();
    bool Resting() const { return resting_; }

Q_SIGNALS:
    void Timer();

private:
    friend class Beat;

    // Joins the beat of the interval while enabled, and leaves the one it was in.
    void FollowBeat();

    int interval_ = 0;
    bool enabled_ = false;
    bool resting_ = false;
    // Woken, and not yet fired since.
    bool due_ = false;
    QPointer<Beat> beat_;
};

// One Qt timer for all interval timers of one interval. It runs while any of its
// members is awake and stops when the last one rests; a member that wakes fires at
// once, after the handler that woke it, and the rhythm starts again from there. A beat
// runs every few milliseconds while a window changes, so it calls its members straight
// from the timer event and allocates nothing. Beats are children of the application:
// none outlives it with its timer, and a later application makes beats of its own.
class Beat final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Beat)

public:
    // The beat of that interval, made on first use; none without an application.
    static Beat* Of(int interval);

    Beat(int interval, QObject* parent);
    ~Beat() override;

    // Whether the beat's Qt timer runs.
    bool Running() const { return rhythm_.isActive(); }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    friend class IntervalTimer;

    void Join(IntervalTimer* member);
    void Leave(IntervalTimer* member);
    void Woken();
    void Rested();

    // Fires the members that woke since the last firing.
    void FirePrompt();
    // Fires the members that `fires` picks, each at most once; a handler may stop,
    // delete, wake or rest any member meanwhile.
    template <typename Picks>
    void Fire(Picks fires);
    bool AnyAwake() const;
    // Runs the Qt timer while a member is awake and stops it when none is.
    void FollowMembers();

    const int interval_;
    QBasicTimer rhythm_;
    std::vector<IntervalTimer*> members_;
    int firing_ = 0;
    bool promptPending_ = false;
};

}  // namespace ui
