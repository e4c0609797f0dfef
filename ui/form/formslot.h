// SPDX-License-Identifier: MIT
#pragma once

// The program's one instance of a window: made by the first Show, never released, so
// that what the window keeps beside its controls lasts as long as the program.

#include <functional>
#include <memory>
#include <utility>

namespace ui {

class FormOpener {
public:
    virtual ~FormOpener() = default;
    virtual void Show() = 0;
};

template <class Window>
class FormSlot final : public FormOpener {
public:
    using Factory = std::function<std::unique_ptr<Window>()>;

    explicit FormSlot(Factory make = [] { return std::make_unique<Window>(); })
        : make_(std::move(make))
    {
    }

    void Show() override { Instance().Show(); }

    Window& Instance()
    {
        if (!window_)
            window_ = make_();
        return *window_;
    }

    Window* IfMade() const { return window_.get(); }

private:
    Factory make_;
    std::unique_ptr<Window> window_;
};

}  // namespace ui
