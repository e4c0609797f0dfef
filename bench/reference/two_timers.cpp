// SPDX-License-Identifier: MIT
// The floor for idle CPU of a design that polls every 5 ms: two windows of the tag
// windows' sizes, each with a precise 5 ms timer whose handler does nothing.

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

using namespace Qt::StringLiterals;

namespace {

class TickingWindow final : public QWidget {
public:
    TickingWindow(const QString& title, int width, int height)
    {
        setWindowTitle(title);
        resize(width, height);
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, &TickingWindow::Tick);
        timer_.start();
    }

private:
    void Tick() {}

    QTimer timer_;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    TickingWindow font(u"ticking window 1"_s, 312, 281);
    TickingWindow link(u"ticking window 2"_s, 312, 212);
    font.show();
    link.show();
    return QApplication::exec();
}
