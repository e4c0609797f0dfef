// SPDX-License-Identifier: MIT
#include <QtWidgets/QApplication>

#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <cstdio>
#include <sstream>
#include <string_view>
#include <thread>
#include <vector>

#include "app/startup/application.h"
#include "app/startup/commandline.h"
#include "app/startup/startup.h"
#include "ui/form/formslot.h"
#include "ui/services/clipboardkeeper.h"
#include "windows/form1.h"
#include "windows/form2.h"
#include "windows/form3.h"

int main(int argc, char* argv[])
{
    // One malloc arena for all threads: the helper thread below and Qt's own would each
    // get one of their own, about 120 KiB of a start-up that otherwise takes 29 MiB.
    mallopt(M_ARENA_MAX, 1);
    const app::CommandLine commandLine =
        app::ParseCommandLine(std::vector<std::string_view>(argv + 1, argv + argc));
    if (commandLine.action != app::CommandLine::Action::Run) {
        // Standard streams of their own only here: <iostream>'s set-up of the standard
        // streams and their locale would cost every start 320 KiB on Debian 12.
        std::ostringstream out;
        std::ostringstream err;
        const int status = app::Answer(commandLine, out, err);
        std::fputs(out.str().c_str(), stdout);
        std::fputs(err.str().c_str(), stderr);
        return status;
    }

    // fontconfig reads its configuration and font lists while the toolkit connects to
    // the display; done before any font is asked for, so that Qt finds it ready.
    std::thread fonts([] { FcInit(); });
    const auto application = app::StartToolkit(argc, argv, commandLine.platform);
    fonts.join();
    app::PrepareApplication(*application);
    const ui::ClipboardKeeper keeper(*application);

    ui::FormSlot<windows::Form2> form2;
    ui::FormSlot<windows::Form3> form3;
    windows::Form1 form1(form2, form3);
    form1.Show();
    const int status = QApplication::exec();
    app::EndNowOnWayland(status);
    return status;
}
