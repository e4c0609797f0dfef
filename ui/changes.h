#pragma once

// The controls count here every change of what they hold: a text, a mark, a colour, a
// caption. A window that polls its controls many times a second can then tell by one
// read that nothing has changed since it last looked, and leave its controls alone
// without reading each of them.

#include <cstdint>

namespace ui {

class Changes {
public:
    static void Note() { ++count_; }
    static std::uint64_t Count() { return count_; }

private:
    static inline std::uint64_t count_ = 0;
};

// Answers whether any control has changed since the last time it was asked; the first
// time, it answers yes.
class ChangeWatch {
public:
    bool AnySinceLastLook()
    {
        const std::uint64_t now = Changes::Count();
        if (looked_ && now == seen_)
            return false;
        looked_ = true;
        seen_ = now;
        return true;
    }

private:
    bool looked_ = false;
    std::uint64_t seen_ = 0;
};

}  // namespace ui
