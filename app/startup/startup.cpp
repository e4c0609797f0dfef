// SPDX-License-Identifier: MIT
#include "app/startup/startup.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/startup/commandline.h"

namespace app {
namespace {

struct HeldMessage {
    QtMsgType type;
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString text;
};

// Only for the time the application is being made, on the one thread there is then.
std::vector<HeldMessage> held;
std::string platformForSentence;

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // Qt's fatal message at start-up says only that no platform plugin could be
        // initialised: the display it was to connect to could not be opened.
        const std::string sentence =
            NoDisplaySentence(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                              std::getenv("QT_QPA_PLATFORM"), platformForSentence);
        std::fprintf(stderr, "%s\n", sentence.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    const auto copy = [](const char* from) { return from ? std::string(from) : std::string(); };
    held.push_back({type, copy(context.file), context.line, copy(context.function),
                    copy(context.category), text});
}

}  // namespace

std::unique_ptr<QApplication> StartToolkit(int& argc, char** argv, std::string_view platformOption)
{
    platformForSentence = platformOption;
    const QtMessageHandler previous = qInstallMessageHandler(HoldOrEnd);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.file.c_str(), message.line,
                                         message.function.c_str(), message.category.c_str());
        previous(message.type, context, message.text);
    }
    held.clear();
    return app;
}

void EndNowOnWayland(int status)
{
    if (!QGuiApplication::platformName().startsWith(QStringLiteral("wayland")))
        return;
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace app
