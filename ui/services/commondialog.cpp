// SPDX-License-Identifier: MIT
#include "ui/services/commondialog.h"

#include <QtWidgets/QColorDialog>
#include <QtWidgets/QWidget>

namespace ui {

CommonDialog::CommonDialog(QObject* parent) : QObject(parent) {}

CommonDialog::~CommonDialog()
{
    delete dialog_;
}

void CommonDialog::ShowColor()
{
    if (dialog_) {
        dialog_->raise();
        dialog_->activateWindow();
        return;
    }
    // The dialog belongs to the control it was opened from, so that it is found, and
    // closed, with the window's other controls; it stands in front of that window.
    QWidget* owner = nullptr;
    for (QObject* at = parent(); at && !owner; at = at->parent())
        owner = qobject_cast<QWidget*>(at);
    dialog_ = new QColorDialog(owner);
    // Qt's own dialog speaks the program's language on every desktop.
    dialog_->setOption(QColorDialog::DontUseNativeDialog);
    dialog_->setWindowModality(Qt::ApplicationModal);
    connect(dialog_, &QDialog::finished, this, &CommonDialog::Finish);
    dialog_->show();
}

void CommonDialog::Finish(int result)
{
    if (result == QDialog::Accepted)
        color_ = FromQColor(dialog_->selectedColor());
    dialog_->deleteLater();
    dialog_ = nullptr;
    emit Closed();
}

}  // namespace ui
