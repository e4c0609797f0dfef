// SPDX-License-Identifier: MIT
// The floor for a key: Qt's own QLineEdit, alone in a window, in the program's face,
// holding MOKO_CHARS characters (10 unless told) with the caret at their end, as a
// field the user has just pasted into. bench/desktop types into it as into the
// program's text field and times each key to the first pixels at the X server.

#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include <limits>

#include "bench/sampletext.h"
#include "ui/conversions/fonts.h"

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ui::InstallJapaneseFace();
    bool given = false;
    const int chars = qEnvironmentVariableIntValue("MOKO_CHARS", &given);
    QWidget window;
    window.setWindowTitle(u"line edit"_s);
    window.resize(312, 60);
    auto* field = new QLineEdit(&window);
    field->setFont(ui::MakeFont(ui::kDefaultFont));
    field->setGeometry(10, 10, 217, 18);
    // Named as the program's text field: bench/places.py finds it by that name.
    field->setAccessibleName(u"表示する文字"_s);
    field->setMaxLength(std::numeric_limits<int>::max());
    field->setText(SampleText(given ? chars : 10));
    window.show();
    return QApplication::exec();
}
