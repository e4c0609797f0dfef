// SPDX-License-Identifier: MIT
#include "ui/form/form.h"

#include <QtGui/QCloseEvent>

#include <algorithm>

#include "ui/controls/accessibility.h"
#include "ui/controls/clientarea.h"
#include "ui/controls/intervaltimer.h"
#include "ui/controls/label.h"
#include "ui/controls/line.h"
#include "ui/controls/notice.h"
#include "ui/controls/optionbutton.h"
#include "ui/controls/optiongroup.h"
#include "ui/controls/textbox.h"
#include "ui/conversions/fonts.h"
#include "ui/conversions/text.h"
#include "ui/editor/lineedit.h"

namespace ui {

Form::Form(const FormDesign& design, const ReadingDesign& reading)
    : clientSize_(TwipsToPixels(design.width), TwipsToPixels(design.height)), reading_(reading)
{
    // Made at its first Show: a screen reader hears nothing of it before it shows.
    const AccessibilityHold hold;
    setWindowTitle(ToQString(design.caption));
    // The window's own font, not the application's: a platform theme (qt6ct, say) sets
    // the application's font to the desktop's, which the design's places do not fit.
    setFont(MakeFont(design.font));
    resize(clientSize_);
}

Form::~Form() = default;

void Form::Show()
{
    if (!IsLoaded())
        Load();
    if (!testAttribute(Qt::WA_WState_Created)) {
        // Qt 6.11 tells a screen reader of the window's title again as it makes the native
        // window, before the window shows.
        const AccessibilityHold hold;
        create();
    }
    // A Wayland client cannot un-minimise or raise its own window: Qt lets those
    // requests go without a word there, and activateWindow() brings the window forward
    // only where the compositor offers xdg-activation. The same calls serve X11.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    if (isVisible())
        raise();  // a window shown for the first time comes up in front anyway
    show();
    activateWindow();
}

void Form::Unload()
{
    close();
}

void Form::closeEvent(QCloseEvent* event)
{
    DropControls();
    event->accept();
}

void Form::Load()
{
    client_ = new ClientArea(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setGeometry({{0, 0}, clientSize_});
    // Pointer moves over the bare client area belong to the window itself.
    client_->setMouseTracking(true);
    {
        // A screen reader reads the controls once they stand whole, when the window shows,
        // and hears nothing of each being made, named and filled.
        const AccessibilityHold hold;
        BuildControls();
        ApplyReading();
        // No control of the design: the messages a screen reader hears in this window.
        notice_ = new Notice(client_);
        ApplyTabOrder();
    }
    client_->show();
    FormLoad();
}

void Form::ApplyReading()
{
    const auto control = [this](std::u16string_view name) {
        return client_->findChild<QWidget*>(ToQString(name));
    };
    for (const SpokenDesign& spoken : reading_.spoken) {
        QWidget* widget = control(spoken.control);
        Q_ASSERT_X(widget, "Form::ApplyReading", "a spoken name for a control the window lacks");
        widget->setAccessibleName(ToQString(spoken.name));
        widget->setAccessibleDescription(ToQString(spoken.description));
    }
    for (const OptionGroupDesign& group : reading_.groups) {
        std::vector<OptionButton*> members;
        for (std::u16string_view name : group.options)
            members.push_back(client_->findChild<OptionButton*>(ToQString(name)));
        Q_ASSERT_X(!members.empty() && members.front(), "Form::ApplyReading",
                   "a group of option buttons the window lacks");
        auto* made = new OptionGroup(members.front()->parentWidget(), ToQString(group.name), members);
        made->setObjectName(ToQString(group.name));
    }
    for (const LabelDesign& label : reading_.labels) {
        auto* caption = client_->findChild<Label*>(ToQString(label.label));
        QObject* buddy = client_->findChild<QObject*>(ToQString(label.control));
        // A text box shares its name with its editor, which is what a screen reader reads.
        if (QWidget* widget = control(label.control))
            buddy = widget;
        Q_ASSERT_X(caption && buddy, "Form::ApplyReading", "a label for a control the window lacks");
        caption->SetBuddy(buddy);
    }
}

void Form::Announce(const QString& message)
{
    if (notice_)
        notice_->Tell(message);
}

void Form::Register(QWidget* control, const ControlDesign& design, std::function<void()> forget)
{
    control->setObjectName(ToQString(design.name));
    control->setGeometry(ToPixels(design.rect));
    control->lower();
    if (design.tabIndex >= 0)
        tabOrder_.emplace_back(design.tabIndex, control);
    forget_.push_back(std::move(forget));
}

TextBox* Form::Add(TextBox*& member, QWidget* parent, const ControlDesign& design)
{
    member = new TextBox(parent);
    member->setObjectName(ToQString(design.name));
    Register(&member->Editor(), design, [&member] { member = nullptr; });
    return member;
}

Line* Form::Add(Line*& member, QWidget* parent, const LineDesign& design)
{
    member = new Line(parent);
    Register(member, {design.name, {}}, [&member] { member = nullptr; });
    member->SetEnds(design.x1, design.y1, design.x2, design.y2);
    return member;
}

void Form::ApplyTabOrder()
{
    std::stable_sort(tabOrder_.begin(), tabOrder_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Labels and lines take no focus; chaining them in would only confuse Qt's chain.
    std::vector<QWidget*> chain;
    for (const auto& entry : tabOrder_)
        if (entry.second->focusPolicy() != Qt::NoFocus)
            chain.push_back(entry.second);
    tabOrder_.clear();
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    const auto first = std::find_if(chain.begin(), chain.end(), [](QWidget* control) {
        return (control->focusPolicy() & Qt::TabFocus) && control->isEnabled() &&
               !control->isHidden();
    });
    if (first != chain.end())
        (*first)->setFocus(Qt::OtherFocusReason);
}

void Form::DropControls()
{
    if (!client_)
        return;
    for (auto* timer : client_->findChildren<IntervalTimer*>())
        timer->SetEnabled(false);
    // The controls may be inside their own event handler now (END closes the menu from
    // its click), so they are cut off from the window at once and deleted afterwards.
    for (QObject* object : client_->findChildren<QObject*>())
        object->disconnect(this);
    // A window that a control opened (the colour chooser) closes with this one.
    for (QWidget* widget : client_->findChildren<QWidget*>())
        if (widget->isWindow() && widget->isVisible())
            widget->close();
    client_->hide();
    // Out of the window for every look at it (its children, focus chain, accessibility)
    // without becoming a window of its own, until it can be deleted.
    client_->setParent(&unloaded_);
    client_->deleteLater();
    client_ = nullptr;
    notice_ = nullptr;
    for (const auto& forget : forget_)
        forget();
    forget_.clear();
}

}  // namespace ui
