#include <QtWidgets/QApplication>

#include "application.h"
#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "formslot.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ui::PrepareApplication(app);

    ui::FormSlot<windows::Form2> form2;
    ui::FormSlot<windows::Form3> form3;
    windows::Form1 form1(form2, form3);
    form1.Show();
    return QApplication::exec();
}
