// SPDX-License-Identifier: MIT
#include "ui/form/form.h"

#include <QtGui/QCloseEvent>

#include <algorithm>

#include "ui/controls/accessibility.h"
#include "ui/controls/clientarea.h"
#include "ui/controls/commandbutton.h"
#include "ui/controls/intervaltimer.h"
#include "ui/controls/label.h"
#include "ui/controls/line.h"
#include "ui/controls/notice.h"
#include "ui/controls/optionbutton.h"
#include "ui/controls/optiongroup.h"
#include "ui/controls/picturebox.h"
#include "ui/controls/shape.h"
#include "ui/controls/textbox.h"
#include "ui/conversions/fonts.h"
#include "ui/conversions/text.h"
#include "ui/editor/lineedit.h"
#include "ui/services/commondialog.h"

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
    for (const OptionGroupDesign& group : reading_.groups) {
        std::vector<OptionButton*> members;
        for (std::u16string_view name : group.options)
            members.push_back(client_->findChild<OptionButton*>(ToQString(name)));
        Q_ASSERT_X(!members.empty() && members.front(), "Form::ApplyReading",
                   "a group of option buttons the window lacks");
        auto* made =
            new OptionGroup(members.front()->parentWidget(), ToQString(group.name), members);
        made->setObjectName(ToQString(group.name));
    }
    for (const LabelDesign& label : reading_.labels) {
        auto* caption = client_->findChild<Label*>(ToQString(label.label));
        QObject* buddy = client_->findChild<QObject*>(ToQString(label.control));
        // A text box shares its name with its editor, which is what a screen reader reads.
        if (QWidget* widget = control(label.control))
            buddy = widget;
        Q_ASSERT_X(caption && buddy, "Form::ApplyReading",
                   "a label for a control the window lacks");
        caption->SetBuddy(buddy);
    }
}

void Form::Announce(const QString& message)
{
    if (notice_)
        notice_->Tell(message);
}

QWidget* Form::Container(const ControlDesign& row) const
{
    if (row.container.empty())
        return client_;
    auto* frame = Named<PictureBox>(row.container);
    Q_ASSERT_X(frame, "Form::Make", "a control in a frame made after it");
    return frame->Client();
}

void Form::Place(QWidget* control, const ControlDesign& row)
{
    control->setObjectName(ToQString(row.name));
    control->setGeometry(ToPixels(row.rect));
    control->lower();
    if (row.tabIndex >= 0)
        tabOrder_.emplace_back(row.tabIndex, control);
    if (!row.accessibleName.empty())
        control->setAccessibleName(ToQString(row.accessibleName));
    if (!row.accessibleDescription.empty())
        control->setAccessibleDescription(ToQString(row.accessibleDescription));
}

void Form::Make(const ControlDesign& row)
{
    QWidget* parent = Container(row);
    const QString caption = ToQString(row.caption);
    switch (row.kind) {
    case ControlKind::CommandButton: {
        auto* button = new CommandButton(parent);
        Place(button, row);
        button->SetCaption(caption);
        if (row.font)
            button->SetFont(*row.font);
        break;
    }
    case ControlKind::TextBox: {
        // The text box stands on the window as its editor: the editor takes the name,
        // the place and the tab index, and the text box the name as well.
        auto* box = new TextBox(parent);
        box->setObjectName(ToQString(row.name));
        Place(&box->Editor(), row);
        if (!caption.isEmpty())
            box->SetText(caption);
        if (row.font)
            box->SetFont(*row.font);
        if (!row.visible)
            box->SetVisible(false);
        if (!row.enabled)
            box->SetEnabled(false);
        break;
    }
    case ControlKind::Label: {
        auto* label = new Label(parent);
        Place(label, row);
        if (!caption.isEmpty())
            label->SetCaption(caption);
        if (row.foreColor)
            label->SetForeColor(*row.foreColor);
        if (row.backColor)
            label->SetBackColor(*row.backColor);
        if (row.transparent)
            label->SetTransparent(true);
        if (row.alignment == TextAlignment::Center)
            label->SetAlignment(Label::Alignment::Center);
        if (row.font)
            label->SetFont(*row.font);
        if (row.tabStop)
            label->SetTabStop(true);
        break;
    }
    case ControlKind::OptionButton: {
        auto* option = new OptionButton(parent);
        Place(option, row);
        option->SetCaption(caption);
        if (row.font)
            option->SetFont(*row.font);
        option->SetValue(row.marked);
        break;
    }
    case ControlKind::PictureBox: {
        auto* picture = new PictureBox(parent);
        Place(picture, row);
        if (row.backColor)
            picture->SetBackColor(*row.backColor);
        if (row.font)
            picture->SetFont(*row.font);
        break;
    }
    case ControlKind::Shape: {
        auto* shape = new Shape(parent);
        Place(shape, row);
        if (row.fillColor)
            shape->SetFillColor(*row.fillColor);
        break;
    }
    case ControlKind::Line: {
        auto* line = new Line(parent);
        Place(line, row);
        line->SetEnds(row.ends.x1, row.ends.y1, row.ends.x2, row.ends.y2);
        if (row.fillColor)
            line->SetBorderColor(*row.fillColor);
        break;
    }
    case ControlKind::Timer: {
        // No place on the screen.
        auto* timer = new IntervalTimer(parent);
        timer->setObjectName(ToQString(row.name));
        timer->SetInterval(row.interval);
        timer->SetEnabled(row.enabled);
        break;
    }
    case ControlKind::ColorDialog: {
        auto* dialog = new CommonDialog(parent);
        dialog->setObjectName(ToQString(row.name));
        break;
    }
    }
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
