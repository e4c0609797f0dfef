// SPDX-License-Identifier: MIT
#include "ui/controls/accessibility.h"

#include <QtWidgets/QAccessibleWidget>

#include "ui/controls/label.h"
#include "ui/editor/lineedit.h"
#include "ui/services/lineeditaccessible.h"

namespace ui {
namespace {

class LabelAccessible final : public QAccessibleWidget {
public:
    explicit LabelAccessible(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        const auto* label = static_cast<const Label*>(widget());
        const bool named = !label->accessibleName().isEmpty();
        if (kind == QAccessible::Name)
            return named ? label->accessibleName() : label->Caption();
        if (kind == QAccessible::Value && named)
            return label->Caption();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* MakeInterface(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<Label*>(object))
        return new LabelAccessible(label);
    if (auto* field = qobject_cast<LineEdit*>(object))
        return new LineEditAccessible(field);
    return nullptr;
}

}  // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(MakeInterface);
}

}  // namespace ui
