// SPDX-License-Identifier: MIT
#pragma once

// A window as the program's windows are described: a caption, a client area of a fixed
// size in twips, and controls placed by twips that are made each time the window is
// loaded and go when it is closed. The window object itself outlives its closing, so
// whatever a subclass keeps beside its controls survives to the next load.

#include <QtWidgets/QWidget>

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/conversions/text.h"
#include "ui/form/design.h"

namespace ui {

class Notice;

class Form : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form)

public:
    ~Form() override;

    // Loads the window if need be (controls at their design values, then Load), shows
    // it and activates it. Showing an open window only brings it to the front.
    void Show();
    // Closes the window: controls and timers go at once, the window object stays.
    void Unload();
    bool IsLoaded() const { return client_ != nullptr; }

protected:
    // `reading` says how a screen reader reads the controls, which it names.
    explicit Form(const FormDesign& design, const ReadingDesign& reading = {});

    // Makes every control at its design value, front to back, and connects the handlers.
    virtual void BuildControls() = 0;
    // The window's Load event, after the controls exist and before it first shows.
    virtual void FormLoad() {}

    // The client area; controls placed on the window belong to it.
    QWidget* Client() const { return client_; }

    // Makes the control of one row of the design, with every value the row gives it, on
    // the client area or in the picture frame the row names (made before it), behind the
    // controls made before it, in its tab place.
    void Make(const ControlDesign& row);

    // Points `member` at the control named `name` until the window closes.
    template <class Control>
    void Take(Control*& member, std::u16string_view name)
    {
        member = Named<Control>(name);
        Q_ASSERT_X(member, "Form::Take", "a control the window has not made");
        forget_.emplace_back([&member] { member = nullptr; });
    }

    // Tells a screen reader `message` while nothing changes on the screen.
    void Announce(const QString& message);

    void closeEvent(QCloseEvent* event) override;

private:
    void Load();
    void ApplyReading();
    template <class Control>
    Control* Named(std::u16string_view name) const
    {
        return client_->findChild<Control*>(ToQString(name));
    }
    QWidget* Container(const ControlDesign& row) const;
    // Names the control, places it behind those made before it, and gives it its tab
    // place and what a screen reader calls it.
    void Place(QWidget* control, const ControlDesign& row);
    void ApplyTabOrder();
    void DropControls();

    QSize clientSize_;
    ReadingDesign reading_;
    QWidget* client_ = nullptr;
    Notice* notice_ = nullptr;
    // Holds the controls of the closed window, hidden and never shown, until the event
    // loop deletes them.
    QWidget unloaded_;
    std::vector<std::pair<int, QWidget*>> tabOrder_;
    std::vector<std::function<void()>> forget_;
};

}  // namespace ui
