#include "commondialog.h"

#include <QtWidgets/QColorDialog>
#include <QtWidgets/QWidget>

namespace ui {

CommonDialog::CommonDialog(QObject* parent) : QObject(parent) {}

void CommonDialog::ShowColor()
{
    QWidget* owner = nullptr;
    for (QObject* at = parent(); at && !owner; at = at->parent())
        if (auto* widget = qobject_cast<QWidget*>(at))
            owner = widget->window();
    // Qt's own dialog speaks the program's language on every desktop.
    QColorDialog dialog(owner);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() == QDialog::Accepted)
        color_ = FromQColor(dialog.selectedColor());
}

}  // namespace ui
