/*
 * Supplies the interfaces through which assistive technology reads the program's labels and text
 * fields. Once the factory is installed, Qt calls it with an object and gets back an interface
 * that answers from the live widget, so no text is stored here. Questions without an answer of
 * their own go on to QAccessibleWidget.
 */
#include "accessibility.h"

#include <QtWidgets/QAccessibleWidget>

#include "controls.h"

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
        // A label captioned "A" with no accessible name has the name "A"; given the name "B", it
        // has the name "B" and the value "A".
        if (kind == QAccessible::Value && named)
            return label->Caption();
        return QAccessibleWidget::text(kind);
    }
};

// A text field reads as editable text whose value is what it holds.
class LineEditAccessible final : public QAccessibleWidget {
public:
    explicit LineEditAccessible(LineEdit* field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return static_cast<const LineEdit*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }

    // What the field is made of inside is no part of what it reads as.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.selectableText = true;
        return state;
    }
};

// Tells the types apart by cast, not by the class name Qt passes. Null means the object is none of
// ours, and Qt goes on to its other factories.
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
