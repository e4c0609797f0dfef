#pragma once

// A window rebuilds its tag on every tick from what its fields hold. TagMemo keeps the
// tag together with the inputs it was built from, so a tick whose inputs are unchanged
// costs a few comparisons and hands back the same shared string: no copy and no
// allocation, however long the text. Because the memo holds its own handles of the input
// texts, a field that changes its text cannot do so in place, and an unchanged text is
// known by its buffer alone.

#include <QtCore/QString>

#include <tuple>
#include <utility>

#include "text.h"

namespace ui {

template <typename... Inputs>
class TagMemo {
public:
    template <typename Build>
    const QString& Get(Build&& build, const Inputs&... inputs)
    {
        if (!built_ || !Unchanged(std::index_sequence_for<Inputs...>{}, inputs...)) {
            inputs_ = std::tuple<Inputs...>(inputs...);
            tag_ = std::forward<Build>(build)(inputs...);
            built_ = true;
        }
        return tag_;
    }

private:
    static bool Same(QString& kept, const QString& now) { return KeepIfSame(kept, now); }
    template <typename T>
    static bool Same(const T& kept, const T& now)
    {
        return kept == now;
    }

    template <std::size_t... I>
    bool Unchanged(std::index_sequence<I...>, const Inputs&... inputs)
    {
        return (Same(std::get<I>(inputs_), inputs) && ...);
    }

    bool built_ = false;
    std::tuple<Inputs...> inputs_;
    QString tag_;
};

}  // namespace ui
