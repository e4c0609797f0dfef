// SPDX-License-Identifier: MIT
#pragma once

// A window as the program's windows are described: a caption, a client area of a fixed
// size in twips, and controls placed by twips that are made each time the window is
// loaded and go when it is closed. The window object itself outlives its closing, so
// whatever a subclass keeps beside its controls survives to the next load.

#include <QtWidgets/QWidget>

#include <functional>
#include <utility>
#include <vector>

#include "ui/form/design.h"

namespace ui {

class Line;
class Notice;
class TextBox;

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

    // Makes every control at its design value, front to back.
    virtual void BuildControls() = 0;
    // The window's Load event, after the controls exist and before it first shows.
    virtual void FormLoad() {}

    // The client area; controls placed on the window belong to it.
    QWidget* Client() const { return client_; }

    // Makes a control on `parent` (the client area or a picture frame's) as its design
    // says: names it, places it behind the controls made before it, and gives it its tab
    // index. `member` points at the control until the window closes.
    template <class Control>
    Control* Add(Control*& member, QWidget* parent, const ControlDesign& design)
    {
        member = new Control(parent);
        Register(member, design, [&member] { member = nullptr; });
        return member;
    }

    // A text box stands on the window as its editor: the editor takes the name, the
    // place and the tab index, and the text box the name as well.
    TextBox* Add(TextBox*& member, QWidget* parent, const ControlDesign& design);

    // A line is placed by its ends.
    Line* Add(Line*& member, QWidget* parent, const LineDesign& design);

    // Makes a control that has no place on the screen (a timer, a dialog).
    template <class Control>
    Control* AddHidden(Control*& member, const QString& name)
    {
        member = new Control(client_);
        member->setObjectName(name);
        forget_.emplace_back([&member] { member = nullptr; });
        return member;
    }

    // Tells a screen reader `message` while nothing changes on the screen.
    void Announce(const QString& message);

    void closeEvent(QCloseEvent* event) override;

private:
    void Load();
    void ApplyReading();
    void Register(QWidget* control, const ControlDesign& design, std::function<void()> forget);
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
