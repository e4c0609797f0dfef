// SPDX-License-Identifier: MIT
// The floor for start-up and memory: a window of the menu window's size that shows one
// Japanese label in the program's face, which is what the program's first paint must
// load and draw at the least. Measured beside the program, it leaves the program's own
// cost: its controls, its second font, its set-up.

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include "ui/conversions/fonts.h"

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ui::InstallJapaneseFace();
    QWidget window;
    window.setWindowTitle(u"label window"_s);
    window.resize(227, 111);
    auto* label = new QLabel(u"作るタグを選んでください"_s, &window);
    label->setFont(ui::MakeFont(ui::kDefaultFont));
    label->setGeometry(8, 8, 211, 17);
    window.show();
    return QApplication::exec();
}
