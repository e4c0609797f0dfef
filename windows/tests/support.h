// SPDX-License-Identifier: MIT
#pragma once

// What the window tests share: finding a window's controls by name as a user sees them
// (a text box by its editor), where they stand beside the window's design rows and what
// they show, a clipboard that records what the copy buttons put on it, the window made
// anew for each test, waiting for a window's ticks, and driving the modal colour
// chooser.

#include <QtGui/QInputMethodEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QColorDialog>

#include <algorithm>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "ui/controls/intervaltimer.h"
#include "ui/controls/label.h"
#include "ui/controls/notice.h"
#include "ui/controls/textbox.h"
#include "ui/conversions/text.h"
#include "ui/conversions/twips.h"
#include "ui/editor/lineedit.h"
#include "ui/form/design.h"
#include "ui/services/clipboard.h"

namespace testing_support {

class RecordingClipboard final : public ui::Clipboard {
public:
    bool SetText(const QString& text) override
    {
        texts << text;
        return true;
    }
    QStringList texts;
};

template <class Control>
Control* Find(const QWidget* window, const char* name)
{
    auto* control = window->findChild<Control*>(QString::fromLatin1(name));
    if (!control)
        qWarning("no control %s", name);
    return control;
}

// The editor of the window's text box `name`: what a user types into and clicks.
inline ui::LineEdit* EditorOf(const QWidget* window, const char* name)
{
    auto* box = Find<ui::TextBox>(window, name);
    return box ? &box->Editor() : nullptr;
}

// The columns of a table of places: a control, the picture frame it stands in (empty
// for the window's client area) and its rectangle there, in pixels.
inline void AddPlaceColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("rect");
}

// The control stands where the row of the table of places says, on the client area of
// the window or of the frame that the row names.
inline void CheckPlace(const QWidget* window)
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, rect);
    auto* control = window->findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    const QWidget* inside = control->parentWidget();
    QCOMPARE(inside->objectName(), QStringLiteral("client"));
    const QWidget* holder = inside->parentWidget();
    QCOMPARE(holder == window ? QString() : holder->objectName(), container);
    QCOMPARE(control->geometry(), rect);
}

// The columns of a table of the values the design gives controls at load: what the
// control shows (a caption, a button's text, a field's text), its font's points, weight
// and underline, and what a screen reader calls it.
inline void AddDesignValueColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QString>("accessibleName");
}

// The control of the row of the table of design values shows them.
inline void CheckDesignValues(const QWidget* window)
{
    QFETCH(QString, name);
    QFETCH(QString, shows);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    QFETCH(QString, accessibleName);
    auto* control = window->findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    if (auto* label = qobject_cast<ui::Label*>(control))
        QCOMPARE(label->Caption(), shows);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        QCOMPARE(button->text(), shows);
    else if (auto* field = qobject_cast<ui::LineEdit*>(control))
        QCOMPARE(field->text(), shows);
    else
        QVERIFY2(shows.isEmpty(), "a control that shows no text");
    QCOMPARE(control->font().pointSizeF(), points);
    QCOMPARE(control->font().bold(), bold);
    QCOMPARE(control->font().underline(), underline);
    QCOMPARE(control->accessibleName(), accessibleName);
}

// Every control that stands on the window's client area or in a frame is a row of its
// design, once, and every row that shows stands there: the rows hold the whole window.
inline void CheckEveryControlIsARow(const QWidget* window, std::span<const ui::ControlDesign> rows)
{
    QStringList designed;
    for (const ui::ControlDesign& row : rows)
        if (row.kind != ui::ControlKind::Timer && row.kind != ui::ControlKind::ColorDialog)
            designed << ui::ToQString(row.name);
    QStringList shown;
    for (const QWidget* inside : window->findChildren<QWidget*>(QStringLiteral("client")))
        for (const QWidget* control : inside->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!qobject_cast<const ui::Notice*>(control))  // the screen reader's messages
                shown << control->objectName();
    designed.sort();
    shown.sort();
    QCOMPARE(shown, designed);
}

// A window made anew for each test, with a clipboard that records what its copy buttons
// put on it, and the ways the tests reach its controls: a test class derives from it
// beside QObject, makes the window in init() and drops it in cleanup().
template <class Window>
class WindowFixture {
protected:
    std::unique_ptr<Window> form;
    RecordingClipboard clipboard;

    template <class Control>
    Control* Get(const char* name) const
    {
        return Find<Control>(form.get(), name);
    }
    ui::LineEdit* Editor(const char* name) const { return EditorOf(form.get(), name); }

    // Makes the window with an empty clipboard and opens it.
    void MakeWindow()
    {
        clipboard.texts.clear();
        form = std::make_unique<Window>(clipboard);
        Open();
    }
    // Shows the window and waits until it is on the screen.
    void Open()
    {
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void DropWindow() { form.reset(); }

    // Clicks the middle of the control `name`, as a user does.
    void Click(const char* name) const
    {
        auto* widget = Get<QWidget>(name);
        QVERIFY2(widget, name);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
};

// Types as a user does: ASCII key by key, anything else committed as an input method
// commits what the user composed.
inline void Type(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
            QTest::keyClick(widget, c.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(widget, &commit);
        }
    }
}

inline ui::IntervalTimer* TimerOf(const QWidget* window)
{
    return Find<ui::IntervalTimer>(window, "Timer1");
}

// Waits until the window's timer rests, as it does once a tick has found nothing
// changed; false if it never does.
[[nodiscard]] inline bool WaitUntilResting(const QWidget* window)
{
    ui::IntervalTimer* timer = TimerOf(window);
    return timer && QTest::qWaitFor([timer] { return timer->Resting(); });
}

// Counts a window's ticks from its making on.
class TickCount {
public:
    explicit TickCount(const QWidget* window) : ticks_(TimerOf(window), &ui::IntervalTimer::Timer)
    {
    }
    // Waits for the first tick unless it has come already; false if none comes.
    [[nodiscard]] bool First() { return !ticks_.isEmpty() || ticks_.wait(); }
    qsizetype Count() const { return ticks_.count(); }

private:
    QSignalSpy ticks_;
};

// Makes a change and waits for the window's next tick, which is the first that can
// see the change; false if none comes. A change that loads the window anew gives it a
// timer of its own, which has not fired yet when the change returns.
template <typename Change>
[[nodiscard]] bool TickAfter(const QWidget* window, Change&& change)
{
    const ui::IntervalTimer* timer = TimerOf(window);
    TickCount ticks(window);
    std::forward<Change>(change)();
    if (TimerOf(window) != timer)
        return TickCount(window).First();
    return ticks.First();
}

// Waits until the event loop has delivered every event posted before this call: a
// queued call posted now runs after all of them.
[[nodiscard]] inline bool DeliverPostedEvents(QObject* context)
{
    bool delivered = false;
    QMetaObject::invokeMethod(
        context, [&delivered] { delivered = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([&delivered] { return delivered; });
}

// Double-clicks `target` and returns the colour chooser that it opened, or nullptr.
inline QColorDialog* OpenChooser(QWidget* target)
{
    QTest::mouseDClick(target, Qt::LeftButton, {}, target->rect().center());
    return qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
}

// Opens the chooser from `target` and confirms `color` in it; false if none opened.
[[nodiscard]] inline bool ChooseColor(QWidget* target, const QColor& color)
{
    QColorDialog* dialog = OpenChooser(target);
    if (!dialog)
        return false;
    dialog->setCurrentColor(color);
    dialog->accept();
    return true;
}

// Opens the chooser from `target` and cancels it; false if none opened.
[[nodiscard]] inline bool CancelChooser(QWidget* target)
{
    QColorDialog* dialog = OpenChooser(target);
    if (!dialog)
        return false;
    dialog->reject();
    return true;
}

}  // namespace testing_support
