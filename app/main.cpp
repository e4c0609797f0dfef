// SPDX-License-Identifier: MIT
#include <QtWidgets/QApplication>

#include <iostream>
#include <string_view>
#include <vector>

#include "ui/form/application.h"
#include "ui/form/commandline.h"
#include "ui/form/formslot.h"
#include "ui/form/startup.h"
#include "ui/services/clipboardkeeper.h"
#include "windows/form1.h"
#include "windows/form2.h"
#include "windows/form3.h"

int main(int argc, char* argv[])
{
    const ui::CommandLine commandLine =
        ui::ParseCommandLine(std::vector<std::string_view>(argv + 1, argv + argc));
    if (commandLine.action != ui::CommandLine::Action::Run)
        return ui::Answer(commandLine, std::cout, std::cerr);

    const auto app = ui::StartToolkit(argc, argv, commandLine.platform);
    ui::PrepareApplication(*app);
    const ui::ClipboardKeeper keeper(*app);

    ui::FormSlot<windows::Form2> form2;
    ui::FormSlot<windows::Form3> form3;
    windows::Form1 form1(form2, form3);
    form1.Show();
    const int status = QApplication::exec();
    ui::EndNowOnWayland(status);
    return status;
}
