// SPDX-License-Identifier: MIT
#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

#include <vector>

class QWidget;

namespace ui {

class OptionButton;

// Option buttons that a screen reader hears as one group with a name, as it hears the
// buttons of a group box: it names the group when the focus comes into it and tells each
// button's place among the group's. The buttons stay where they stand on their container,
// in the one exclusive group of that container; only what assistive technology reads is
// grouped. The group belongs to the container and goes with it.
class OptionGroup final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OptionGroup)

public:
    // Groups `members`, in the order a screen reader counts them, on `container`.
    OptionGroup(QWidget* container, const QString& name, const std::vector<OptionButton*>& members);

    const QString& Name() const { return name_; }
    QWidget* Container() const;
    // The buttons that still exist, in the group's order.
    std::vector<OptionButton*> Members() const;

    // The group a screen reader hears `button` in, if any.
    static OptionGroup* Of(const OptionButton* button);

private:
    QString name_;
    std::vector<QPointer<OptionButton>> members_;
};

}  // namespace ui
