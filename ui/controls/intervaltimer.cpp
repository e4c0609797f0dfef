// SPDX-License-Identifier: MIT
#include "ui/controls/intervaltimer.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimerEvent>

#include <algorithm>

namespace ui {

// ---- IntervalTimer

IntervalTimer::IntervalTimer(QObject* parent) : QObject(parent) {}

IntervalTimer::~IntervalTimer()
{
    SetEnabled(false);
}

void IntervalTimer::SetInterval(int milliseconds)
{
    interval_ = milliseconds;
    FollowBeat();
}

void IntervalTimer::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    resting_ = false;
    due_ = false;
    FollowBeat();
}

void IntervalTimer::Rest()
{
    if (resting_)
        return;
    resting_ = true;
    due_ = false;
    if (beat_)
        beat_->Rested();
}

void IntervalTimer::Wake()
{
    if (!resting_)
        return;
    resting_ = false;
    due_ = true;
    if (beat_)
        beat_->Woken();
}

void IntervalTimer::FollowBeat()
{
    // The beat may have gone with the application already.
    if (beat_)
        beat_->Leave(this);
    beat_ = enabled_ && interval_ > 0 ? Beat::Of(interval_) : nullptr;
    if (beat_)
        beat_->Join(this);
}

// ---- Beat

Beat* Beat::Of(int interval)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    for (QObject* child : app->children())
        if (auto* beat = qobject_cast<Beat*>(child); beat && beat->interval_ == interval)
            return beat;
    return new Beat(interval, app);
}

Beat::Beat(int interval, QObject* parent) : QObject(parent), interval_(interval) {}

Beat::~Beat() = default;

void Beat::Join(IntervalTimer* member)
{
    members_.push_back(member);
    FollowMembers();
}

void Beat::Leave(IntervalTimer* member)
{
    const auto found = std::find(members_.begin(), members_.end(), member);
    if (found == members_.end())
        return;
    // While the beat fires, a handler may stop another timer of it (by closing its
    // window): the place stays, empty, until the firing is over.
    if (firing_ > 0)
        *found = nullptr;
    else
        members_.erase(found);
    FollowMembers();
}

void Beat::Woken()
{
    // However many wake before it comes, one prompt firing serves them all.
    if (promptPending_)
        return;
    promptPending_ = true;
    QMetaObject::invokeMethod(this, &Beat::FirePrompt, Qt::QueuedConnection);
}

void Beat::Rested()
{
    FollowMembers();
}

void Beat::FirePrompt()
{
    promptPending_ = false;
    Fire([](const IntervalTimer* member) { return member->due_; });
    FollowMembers();
}

void Beat::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != rhythm_.timerId())
        return QObject::timerEvent(event);
    Fire([](const IntervalTimer* member) { return !member->resting_; });
    FollowMembers();
}

template <typename Picks>
void Beat::Fire(Picks fires)
{
    ++firing_;
    // Members that join now fire from the next beat on.
    const std::size_t count = members_.size();
    for (std::size_t i = 0; i < count; ++i) {
        IntervalTimer* member = members_[i];
        if (!member || !fires(member))
            continue;
        member->due_ = false;
        emit member->Timer();
    }
    if (--firing_ == 0)
        members_.erase(std::remove(members_.begin(), members_.end(), nullptr), members_.end());
}

bool Beat::AnyAwake() const
{
    return std::any_of(members_.begin(), members_.end(), [](const IntervalTimer* member) {
        return member != nullptr && !member->resting_;
    });
}

void Beat::FollowMembers()
{
    // A firing under way decides when it is over.
    if (firing_ > 0)
        return;
    if (!AnyAwake())
        rhythm_.stop();
    else if (!rhythm_.isActive())
        rhythm_.start(interval_, Qt::PreciseTimer, this);
}

}  // namespace ui
