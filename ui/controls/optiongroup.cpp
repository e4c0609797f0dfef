// SPDX-License-Identifier: MIT
#include "ui/controls/optiongroup.h"

#include <QtWidgets/QWidget>

#include <algorithm>

#include "ui/controls/optionbutton.h"

namespace ui {

// Names a set of buttons without owning them: the group is a child object of the container, where
// Of looks for it, and guarded pointers let a button go first.
OptionGroup::OptionGroup(QWidget* container, const QString& name,
                         const std::vector<OptionButton*>& members)
    : QObject(container), name_(name), members_(members.begin(), members.end())
{
}

QWidget* OptionGroup::Container() const
{
    return static_cast<QWidget*>(parent());
}

std::vector<OptionButton*> OptionGroup::Members() const
{
    std::vector<OptionButton*> alive;
    // A deleted button has left a null here: of three with the second gone, the first and third
    // are returned.
    for (const auto& member : members_)
        if (member)
            alive.push_back(member);
    return alive;
}

OptionGroup* OptionGroup::Of(const OptionButton* button)
{
    QObject* container = button->parent();
    if (!container)
        return nullptr;
    // Only groups directly on the button's own parent are searched.
    for (auto* group : container->findChildren<OptionGroup*>(Qt::FindDirectChildrenOnly)) {
        const auto& members = group->members_;
        if (std::find(members.begin(), members.end(), button) != members.end())
            return group;
    }
    return nullptr;
}

}  // namespace ui
