// SPDX-License-Identifier: MIT
// The floor for start-up time and memory: a bare Qt window of the menu window's size.

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(u"bare window"_s);
    window.resize(227, 111);
    window.show();
    return QApplication::exec();
}
