// SPDX-License-Identifier: MIT
// The text field's editor against Qt's own line edit, at 10 to 1,000,000 characters: a
// keystroke with the repaint it causes, a blink of the caret, and a click that places
// the caret. Each field is shown alone with the focus and the program's face, the caret
// at the end of its text and the line scrolled there, as after a long paste. A blink is the field's
// own blink timer firing, delivered as its timer event, and the repaint that follows.

#include <QtCore/QAbstractEventDispatcher>
#include <QtGui/QStyleHints>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>

#include "bench/benchmain.h"
#include "bench/sampletext.h"
#include "ui/editor/lineedit.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kFlashTime = 1000;

// The desktop's blink, the same for every field, while the benchmarks run.
class BlinkPace {
public:
    BlinkPace() : before_(QGuiApplication::styleHints()->cursorFlashTime())
    {
        QGuiApplication::styleHints()->setCursorFlashTime(kFlashTime);
    }
    ~BlinkPace() { QGuiApplication::styleHints()->setCursorFlashTime(before_); }
    BlinkPace(const BlinkPace&) = delete;
    BlinkPace& operator=(const BlinkPace&) = delete;

private:
    int before_;
};

// A field of either kind alone in a shown window, with the focus and `length`
// characters, the caret at their end.
template <class Field>
struct Shown {
    QWidget window;
    Field* field = new Field(&window);

    explicit Shown(qsizetype length)
    {
        window.resize(300, 60);
        field->setGeometry(10, 10, 217, 22);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            std::abort();
        field->setFocus();
        // Qt's line edit takes no more than 32,767 characters unless told otherwise.
        if constexpr (std::is_same_v<Field, QLineEdit>)
            field->setMaxLength(std::numeric_limits<int>::max());
        field->setText(SampleText(length));
        field->end(false);
        QCoreApplication::processEvents();
    }

    // The object whose timer blinks the caret: the field or one of its parts.
    std::pair<QObject*, int> BlinkTimer() const
    {
        QList<QObject*> objects = field->template findChildren<QObject*>();
        objects.prepend(field);
        for (QObject* object : objects)
            for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(object))
                if (timer.interval == kFlashTime / 2)
                    return {object, timer.timerId};
        std::abort();
    }
};

// Types one character at the end or takes it away again, so that the text keeps its
// length within one character over any number of iterations, and lets the field paint.
template <class Field>
void Keystroke(benchmark::State& state)
{
    Shown<Field> shown(TextLength(state));
    bool type = true;
    for (auto _ : state) {
        QTest::keyClick(shown.field, type ? Qt::Key_X : Qt::Key_Backspace);
        QCoreApplication::processEvents();
        type = !type;
    }
    state.counters["chars"] = static_cast<double>(shown.field->text().size());
}

template <class Field>
void Blink(benchmark::State& state)
{
    Shown<Field> shown(TextLength(state));
    const auto [object, timerId] = shown.BlinkTimer();
    for (auto _ : state) {
        QTimerEvent blink(timerId);
        QCoreApplication::sendEvent(object, &blink);
        QCoreApplication::processEvents();
    }
}

// A click in the middle of the field, alternating with one a little to its left, so
// that each moves the caret; and the repaint that follows.
template <class Field>
void Click(benchmark::State& state)
{
    Shown<Field> shown(TextLength(state));
    const QPoint middle = shown.field->rect().center();
    bool left = false;
    for (auto _ : state) {
        QTest::mouseClick(shown.field, Qt::LeftButton, {}, middle - QPoint(left ? 30 : 0, 0));
        QCoreApplication::processEvents();
        left = !left;
    }
}

void Lengths(benchmark::internal::Benchmark* b)
{
    b->Arg(10)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);
}

// Qt's line edit at a million characters takes a good part of a second a step: a few
// steps are enough.
void Slow(benchmark::internal::Benchmark* b)
{
    b->Arg(1'000'000)->Iterations(5)->Unit(benchmark::kMillisecond);
}

BENCHMARK_TEMPLATE(Keystroke, ui::LineEdit)->Apply(Lengths);
BENCHMARK_TEMPLATE(Keystroke, QLineEdit)->Arg(10)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Keystroke, QLineEdit)->Apply(Slow);
BENCHMARK_TEMPLATE(Blink, ui::LineEdit)->Apply(Lengths);
BENCHMARK_TEMPLATE(Blink, QLineEdit)->Arg(10)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Blink, QLineEdit)->Apply(Slow);
BENCHMARK_TEMPLATE(Click, ui::LineEdit)->Apply(Lengths);
BENCHMARK_TEMPLATE(Click, QLineEdit)->Arg(10)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Click, QLineEdit)->Apply(Slow);

}  // namespace

int main(int argc, char* argv[])
{
    return RunWidgetBenchmarks(argc, argv, [] { return std::make_unique<BlinkPace>(); });
}
