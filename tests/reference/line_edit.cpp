// SPDX-License-Identifier: MIT
// What Qt's own one-line field does, for the end-to-end tests to hold the program's text
// fields against: one QLineEdit, named for assistive technology as the program's text
// field is, in a window of its own that opens with the focus in the field.

#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(u"reference line edit"_s);
    auto* layout = new QVBoxLayout(&window);
    auto* field = new QLineEdit(&window);
    field->setAccessibleName(u"表示する文字"_s);
    layout->addWidget(field);
    window.resize(240, 60);
    window.show();
    field->setFocus();
    return QApplication::exec();
}
