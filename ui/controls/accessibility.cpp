// SPDX-License-Identifier: MIT
#include "ui/controls/accessibility.h"

#include <QtWidgets/QAccessibleWidget>

#include <algorithm>
#include <utility>
#include <vector>

#include "ui/controls/clientarea.h"
#include "ui/controls/label.h"
#include "ui/controls/notice.h"
#include "ui/controls/optionbutton.h"
#include "ui/controls/optiongroup.h"
#include "ui/controls/picturebox.h"
#include "ui/editor/lineedit.h"
#include "ui/editor/lineeditaccessible.h"

namespace ui {
namespace {

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// The labels beside `target` whose buddy it is.
std::vector<Label*> LabelsOf(const QObject* target)
{
    std::vector<Label*> labels;
    if (QObject* container = target->parent())
        for (auto* label : container->findChildren<Label*>(Qt::FindDirectChildrenOnly))
            if (label->Buddy() == target)
                labels.push_back(label);
    return labels;
}

// What labels `target`, for a screen reader: the labels whose buddy it is.
Relations LabelledBy(const QObject* target, QAccessible::Relation match)
{
    Relations relations;
    if (match & QAccessible::Label)
        for (Label* label : LabelsOf(target))
            relations.append({QAccessible::queryAccessibleInterface(label), QAccessible::Label});
    return relations;
}

// The interface of the child at `index` of a list of children, as Qt's interfaces index
// their children; null past its ends.
template <class Object>
QAccessibleInterface* ChildAt(const std::vector<Object*>& children, int index)
{
    if (index < 0 || index >= static_cast<int>(children.size()))
        return nullptr;
    return QAccessible::queryAccessibleInterface(children[static_cast<std::size_t>(index)]);
}

// Where `child` stands in a list of children; -1 if it is not one of them.
template <class Object>
int IndexIn(const std::vector<Object*>& children, const QAccessibleInterface* child)
{
    for (std::size_t i = 0; i < children.size(); ++i)
        if (child && child->object() == children[i])
            return static_cast<int>(i);
    return -1;
}

// The picture frame whose client area `container` is, if it is one. A screen reader sees
// a picture's controls as the frame's own, as it sees a group box's, so that it can
// tell a frame named by its one label from the label.
PictureBox* PictureOfClient(const QWidget* container)
{
    auto* picture = container ? qobject_cast<PictureBox*>(container->parentWidget()) : nullptr;
    return picture && picture->Client() == container ? picture : nullptr;
}

class LabelAccessible final : public QAccessibleWidget {
public:
    explicit LabelAccessible(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::Role role() const override
    {
        return Of()->TabStop() ? QAccessible::PushButton : QAccessible::StaticText;
    }
    QString text(QAccessible::Text kind) const override
    {
        const Label* label = Of();
        const bool named = !label->accessibleName().isEmpty();
        if (kind == QAccessible::Name)
            return named ? label->accessibleName() : label->Caption();
        if (kind == QAccessible::Value && named)
            return label->Caption();
        return QAccessibleWidget::text(kind);
    }
    Relations relations(QAccessible::Relation match) const override
    {
        Relations relations = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && Of()->Buddy())
            if (auto* buddy = QAccessible::queryAccessibleInterface(Of()->Buddy()))
                relations.append({buddy, QAccessible::Labelled});
        return relations;
    }
    QAccessibleInterface* parent() const override
    {
        if (PictureBox* picture = PictureOfClient(Of()->parentWidget()))
            return QAccessible::queryAccessibleInterface(picture);
        return QAccessibleWidget::parent();
    }
    QStringList actionNames() const override
    {
        QStringList names;
        if (Of()->TabStop() && Of()->isEnabled())
            names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && Of()->TabStop() && Of()->isEnabled())
            emit Of()->Press();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    Label* Of() const { return static_cast<Label*>(widget()); }
};

// A picture frame: a panel, which a screen reader enters, named by the label above it.
class PictureAccessible final : public QAccessibleWidget {
public:
    explicit PictureAccessible(PictureBox* picture)
        : QAccessibleWidget(picture, QAccessible::Grouping)
    {
    }

    Relations relations(QAccessible::Relation match) const override
    {
        return QAccessibleWidget::relations(match) + LabelledBy(widget(), match);
    }
    // The labels in its client area.
    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override { return ChildAt(Children(), index); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return IndexIn(Children(), child);
    }

private:
    std::vector<QObject*> Children() const
    {
        std::vector<QObject*> children;
        for (auto* label : static_cast<PictureBox*>(widget())->Client()->findChildren<Label*>(
                 Qt::FindDirectChildrenOnly))
            children.push_back(label);
        return children;
    }
};

// An option button, read as Qt reads a radio button, inside its group if it has one.
class OptionAccessible final : public QAccessibleWidget {
public:
    explicit OptionAccessible(OptionButton* option)
        : QAccessibleWidget(option, QAccessible::RadioButton)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && Of()->accessibleName().isEmpty())
            return Of()->text().remove(u'&');
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Of()->isChecked();
        return state;
    }
    QAccessibleInterface* parent() const override
    {
        if (OptionGroup* group = OptionGroup::Of(Of()))
            return QAccessible::queryAccessibleInterface(group);
        return QAccessibleWidget::parent();
    }
    QStringList actionNames() const override
    {
        QStringList names;
        if (Of()->isEnabled())
            names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == toggleAction() && Of()->isEnabled())
            Of()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    OptionButton* Of() const { return static_cast<OptionButton*>(widget()); }
};

// A group of option buttons, which stands in the accessible tree between the buttons
// and their container.
class GroupAccessible final : public QAccessibleObject {
public:
    explicit GroupAccessible(OptionGroup* group) : QAccessibleObject(group) {}

    QWindow* window() const override
    {
        QAccessibleInterface* container = parent();
        return container ? container->window() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(Of()->Container());
    }
    int childCount() const override { return static_cast<int>(Of()->Members().size()); }
    QAccessibleInterface* child(int index) const override
    {
        return ChildAt(Of()->Members(), index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return IndexIn(Of()->Members(), child);
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (OptionButton* member : Of()->Members()) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(member);
            if (face && face->rect().contains(x, y))
                return face;
        }
        return nullptr;
    }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? Of()->Name() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !Of()->Container()->isVisible();
        return state;
    }
    QRect rect() const override
    {
        QRect united;
        for (OptionButton* member : Of()->Members())
            if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(member))
                united |= face->rect();
        return united;
    }
    Relations relations(QAccessible::Relation match) const override
    {
        return LabelledBy(Of(), match);
    }

private:
    OptionGroup* Of() const { return static_cast<OptionGroup*>(object()); }
};

// A window's client area: its controls, each group of option buttons where its first
// button stands.
class ClientAccessible final : public QAccessibleWidget {
public:
    explicit ClientAccessible(ClientArea* area) : QAccessibleWidget(area, QAccessible::Client) {}

    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override { return ChildAt(Children(), index); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return IndexIn(Children(), child);
    }

private:
    // The controls as Qt lists a widget's children, a grouped button's group in its place.
    std::vector<QObject*> Children() const
    {
        std::vector<QObject*> children;
        for (QObject* object : widget()->children()) {
            auto* control = qobject_cast<QWidget*>(object);
            if (!control || control->isWindow())
                continue;
            QObject* entry = control;
            if (auto* option = qobject_cast<OptionButton*>(control))
                if (OptionGroup* group = OptionGroup::Of(option))
                    entry = group;
            if (std::find(children.begin(), children.end(), entry) == children.end())
                children.push_back(entry);
        }
        return children;
    }
};

QAccessibleInterface* MakeInterface(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<Label*>(object))
        return new LabelAccessible(label);
    if (auto* option = qobject_cast<OptionButton*>(object))
        return new OptionAccessible(option);
    if (auto* group = qobject_cast<OptionGroup*>(object))
        return new GroupAccessible(group);
    if (auto* area = qobject_cast<ClientArea*>(object))
        return new ClientAccessible(area);
    if (auto* picture = qobject_cast<PictureBox*>(object))
        return new PictureAccessible(picture);
    if (auto* notice = qobject_cast<Notice*>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    return nullptr;
}

int holds = 0;
QAccessible::UpdateHandler heldHandler = nullptr;

void Drop(QAccessibleEvent*) {}

}  // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(MakeInterface);
    // A text box's editor, which makes its own interface, is named by the labels whose
    // buddy it is.
    SetFieldRelations([](const LineEdit* field, QAccessible::Relation match) {
        return LabelledBy(field, match);
    });
}

AccessibilityHold::AccessibilityHold()
{
    if (holds++ == 0)
        heldHandler = QAccessible::installUpdateHandler(Drop);
}

AccessibilityHold::~AccessibilityHold()
{
    if (--holds == 0)
        QAccessible::installUpdateHandler(heldHandler);
}

}  // namespace ui
