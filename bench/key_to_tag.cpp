// SPDX-License-Identifier: MIT
// How long a key takes to reach the tag field: from the moment the X server's key
// press reaches the program to the moment the tag field starts painting the tag that
// the key changed. It opens the FONT and the LINK window as the menu does, puts
// MOKO_CHARS characters into each txtmoji, and then waits for keys: bench/desktop
// clicks into the FONT window's txtmoji and presses keys there with xdotool, well
// apart, so that each one finds the program asleep. After MOKO_PRESSES presses it
// prints the median and the 90th percentile in milliseconds and the presses counted.
//
// With --floor it shows a plain QLineEdit instead and times each key to that field's
// own paint: the least that Qt takes from a key to a paint.

#include <QtCore/QAbstractNativeEventFilter>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

#include "bench/sampletext.h"
#include "ui/controls/textbox.h"
#include "ui/editor/lineedit.h"
#include "ui/form/application.h"
#include "ui/form/formslot.h"
#include "windows/form2.h"
#include "windows/form3.h"

using namespace Qt::StringLiterals;
using Clock = std::chrono::steady_clock;

namespace {

int Setting(const char* name, int otherwise)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : otherwise;
}

// Times each key press that comes from the X server to the next paint of the watched
// widget, one press at a time.
class KeyToPaint final : public QObject, public QAbstractNativeEventFilter {
public:
    KeyToPaint(int presses, QObject* parent) : QObject(parent), presses_(presses) {}

    void Watch(QWidget* painted) { painted->installEventFilter(this); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        constexpr unsigned kKeyPress = 2;  // the X protocol's event code
        if (type != "xcb_generic_event_t" ||
            (static_cast<const unsigned char*>(message)[0] & 0x7F) != kKeyPress)
            return false;
        if (pressedAt_)
            ++unpainted_;  // the last press painted nothing
        pressedAt_ = Clock::now();
        return false;
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && pressedAt_) {
            const std::chrono::duration<double, std::milli> took = Clock::now() - *pressedAt_;
            pressedAt_.reset();
            milliseconds_.push_back(took.count());
            if (static_cast<int>(milliseconds_.size()) == presses_)
                Report();
        }
        return false;
    }

private:
    void Report()
    {
        std::vector<double> sorted = milliseconds_;
        std::sort(sorted.begin(), sorted.end());
        const auto at = [&](double share) {
            return sorted[static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1))];
        };
        std::printf("%.3f %.3f %zu %d\n", at(0.5), at(0.9), sorted.size(), unpainted_);
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    const int presses_;
    std::optional<Clock::time_point> pressedAt_;
    std::vector<double> milliseconds_;
    int unpainted_ = 0;
};

// What the tag field paints its text into: the field itself or the inside it keeps.
QWidget* Painted(QWidget* field)
{
    QWidget* inside = field->findChild<QWidget*>();
    return inside ? inside : field;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ui::PrepareApplication(app);
    const bool floor = app.arguments().contains(u"--floor"_s);
    const QString text = SampleText(Setting("MOKO_CHARS", 10));
    auto* probe = new KeyToPaint(Setting("MOKO_PRESSES", 60), &app);
    app.installNativeEventFilter(probe);
    // Should the keys never come, the run ends all the same, and says so by its silence.
    QTimer::singleShot(std::chrono::minutes(3), &app, &QCoreApplication::quit);

    if (floor) {
        QWidget window;
        window.setWindowTitle(u"floor"_s);
        window.resize(312, 60);
        auto* field = new QLineEdit(&window);
        field->setGeometry(10, 10, 217, 18);
        // Named as the program's text field: bench/places.py finds it by that name.
        field->setAccessibleName(u"表示する文字"_s);
        field->setText(text);
        window.show();
        probe->Watch(field);
        return QApplication::exec();
    }

    ui::FormSlot<windows::Form2> font;
    ui::FormSlot<windows::Form3> link;
    font.Show();
    link.Show();
    for (ui::Form* form : std::initializer_list<ui::Form*>{&font.Instance(), &link.Instance()}) {
        auto* txtmoji = form->findChild<ui::TextBox*>(u"txtmoji"_s);
        if (!txtmoji)
            return 1;
        txtmoji->SetText(text);
        txtmoji->Editor().end(false);
    }
    auto* tagField = font.Instance().findChild<ui::TextBox*>(u"Text1"_s);
    if (!tagField)
        return 1;
    probe->Watch(Painted(&tagField->Editor()));
    return QApplication::exec();
}
