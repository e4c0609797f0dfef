// SPDX-License-Identifier: MIT
// A key typed into the FONT window's txtmoji, from the key event to the end of the
// repaints it causes (txtmoji, the preview and the tag field), with the tick between, at
// 10 to 10,000,000 characters; and the same key into Qt's QLineEdit where it still
// answers, its length limit lifted. The windows are open as the menu opens them (FONT
// and LINK), the text put in as a paste puts it, the caret at its end. The window's
// timer is stopped and ticked once after each key, as it ticks for a key that finds the
// program asleep. Offscreen.

#include <QtGui/QClipboard>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <utility>

#include "bench/benchmain.h"
#include "bench/sampletext.h"
#include "ui/controls/intervaltimer.h"
#include "ui/controls/textbox.h"
#include "ui/editor/lineedit.h"
#include "ui/form/formslot.h"
#include "windows/form2.h"
#include "windows/form3.h"

using namespace Qt::StringLiterals;

namespace {

struct Windows {
    ui::FormSlot<windows::Form2> font;
    ui::FormSlot<windows::Form3> link;
};
Windows* windowsOpen = nullptr;

// The FONT window's txtmoji holding `length` characters, pasted, and the window's timer,
// stopped.
std::pair<ui::LineEdit&, ui::IntervalTimer&> FontField(qsizetype length)
{
    windowsOpen->font.Show();
    windowsOpen->link.Show();
    auto* box = windowsOpen->font.Instance().findChild<ui::TextBox*>(u"txtmoji"_s);
    auto* timer = windowsOpen->font.Instance().findChild<ui::IntervalTimer*>(u"Timer1"_s);
    if (!box || !timer)
        std::abort();
    timer->SetEnabled(false);
    ui::LineEdit& field = box->Editor();
    field.clear();
    QCoreApplication::processEvents();
    QGuiApplication::clipboard()->setText(SampleText(length));
    field.setFocus();
    field.paste();
    QGuiApplication::clipboard()->clear();
    emit timer->Timer();
    QCoreApplication::processEvents();
    return {field, *timer};
}

// Types a character at the end or takes it away again, so that the text keeps its
// length within one over any number of iterations, and lets everything repaint.
template <class Field, class Tick>
void Type(benchmark::State& state, Field& field, Tick tick)
{
    bool type = true;
    for (auto _ : state) {
        QTest::keyClick(&field, type ? Qt::Key_X : Qt::Key_Backspace);
        tick();
        QCoreApplication::processEvents();
        type = !type;
    }
}

void KeyToTag(benchmark::State& state)
{
    auto [field, timer] = FontField(TextLength(state));
    Type(state, field, [&timer] { emit timer.Timer(); });
}

void KeyIntoQLineEdit(benchmark::State& state)
{
    QWidget window;
    window.resize(300, 60);
    auto* field = new QLineEdit(&window);
    field->setGeometry(10, 10, 217, 22);
    field->setMaxLength(std::numeric_limits<int>::max());
    field->setText(SampleText(TextLength(state)));
    window.show();
    field->setFocus();
    QCoreApplication::processEvents();
    Type(state, *field, [] {});
}

BENCHMARK(KeyToTag)
    ->Arg(10)
    ->Arg(10'000)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(KeyIntoQLineEdit)->Arg(10)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char* argv[])
{
    return RunWidgetBenchmarks(argc, argv, [] {
        auto open = std::make_unique<Windows>();
        windowsOpen = open.get();
        return open;
    });
}
