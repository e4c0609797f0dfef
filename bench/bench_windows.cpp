// SPDX-License-Identifier: MIT
// One refresh tick of the FONT and the LINK window, driven from outside as the window's
// own timer drives it: the window is shown, its Timer1 is stopped so that it does not
// tick on its own, and each tick is one emission of Timer1's Timer signal. Texts go into
// txtmoji through the field as typing puts them there.

#include <QtCore/QElapsedTimer>
#include <QtCore/QEvent>
#include <QtWidgets/QApplication>
#include "ui/editor/lineedit.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "bench/benchmain.h"
#include "bench/sampletext.h"
#include "ui/controls/intervaltimer.h"
#include "ui/form/formslot.h"
#include "windows/form2.h"
#include "windows/form3.h"

using namespace Qt::StringLiterals;

namespace {

// Counts the paint events of one widget, to show that a repaint really happened.
class PaintCounter final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    long paints = 0;
};

// One shown tag window with the controls a tick reads and writes.
struct Window {
    ui::Form* form = nullptr;
    ui::IntervalTimer* timer = nullptr;
    ui::LineEdit* txtmoji = nullptr;
    QWidget* preview = nullptr;
    QWidget* tagField = nullptr;

    void Tick() const { emit timer->Timer(); }

    // Puts `length` characters into txtmoji, ticks once and lets the window paint.
    void Fill(qsizetype length) const
    {
        txtmoji->setText(SampleText(length));
        txtmoji->end(false);
        Tick();
        QCoreApplication::processEvents();
    }
};

template <class Form>
Window Open(ui::FormSlot<Form>& slot, const QString& previewName, const QString& tagName)
{
    slot.Show();
    Window w;
    w.form = &slot.Instance();
    w.timer = w.form->template findChild<ui::IntervalTimer*>(u"Timer1"_s);
    w.txtmoji = w.form->template findChild<ui::LineEdit*>(u"txtmoji"_s);
    w.preview = w.form->template findChild<QWidget*>(previewName);
    w.tagField = w.form->template findChild<QWidget*>(tagName);
    if (!w.timer || !w.txtmoji || !w.preview || !w.tagField)
        std::abort();
    // A field draws its text in an opaque inside of its own.
    if (auto* inside = w.tagField->findChild<QWidget*>())
        w.tagField = inside;
    w.timer->SetEnabled(false);
    QCoreApplication::processEvents();
    return w;
}

ui::FormSlot<windows::Form2>* fontSlot = nullptr;
ui::FormSlot<windows::Form3>* linkSlot = nullptr;

// Each window is shown once and stays open for every benchmark.
Window FontWindow()
{
    static const Window w = Open(*fontSlot, u"Label7"_s, u"Text1"_s);
    return w;
}

Window LinkWindow()
{
    static const Window w = Open(*linkSlot, u"Label5"_s, u"Text3"_s);
    return w;
}

// Types one character at the end of txtmoji or takes it away again, so that the text
// keeps its length within one character over any number of iterations.
void TypeOrErase(const Window& w, bool type)
{
    if (type)
        w.txtmoji->insert(u"な"_s);
    else
        w.txtmoji->backspace();
}

// Times one iteration's `work` alone, for benchmarks whose setup must not be timed.
template <typename Work>
void TimeIteration(benchmark::State& state, Work&& work)
{
    QElapsedTimer clock;
    clock.start();
    std::forward<Work>(work)();
    state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) * 1e-9);
}

void TickUnchanged(benchmark::State& state, Window (*open)())
{
    const Window w = open();
    w.Fill(TextLength(state));
    w.Tick();
    for (auto _ : state)
        w.Tick();
    state.counters["chars"] = static_cast<double>(w.txtmoji->text().size());
}

// The typing is not timed, only the tick that follows it.
void TickAfterTyping(benchmark::State& state, Window (*open)())
{
    const Window w = open();
    w.Fill(TextLength(state));
    bool type = true;
    for (auto _ : state) {
        TypeOrErase(w, type);
        type = !type;
        TimeIteration(state, [&] { w.Tick(); });
    }
    state.counters["chars"] = static_cast<double>(w.txtmoji->text().size());
}

// The typing and the repaint of txtmoji it causes are not timed; the tick and the
// repaint of the preview and the tag field that the tick causes are.
void TickAfterTypingWithRepaint(benchmark::State& state, Window (*open)())
{
    const Window w = open();
    w.Fill(TextLength(state));
    PaintCounter previewPaints;
    PaintCounter tagPaints;
    w.preview->installEventFilter(&previewPaints);
    w.tagField->installEventFilter(&tagPaints);
    bool type = true;
    for (auto _ : state) {
        TypeOrErase(w, type);
        type = !type;
        QCoreApplication::processEvents();
        TimeIteration(state, [&] {
            w.Tick();
            QCoreApplication::processEvents();
        });
    }
    w.preview->removeEventFilter(&previewPaints);
    w.tagField->removeEventFilter(&tagPaints);
    const auto per = [&](long paints) {
        return static_cast<double>(paints) / static_cast<double>(state.iterations());
    };
    state.counters["preview_paints"] = per(previewPaints.paints);
    state.counters["tag_paints"] = per(tagPaints.paints);
}

// Between two ticks the program sleeps 5 ms while other programs run, so a tick finds
// little of its data in the caches. A sweep over a buffer larger than the last-level
// cache stands in for that sleep.
void EvictCaches()
{
    static std::vector<char> sweep(std::size_t{64} << 20);
    for (std::size_t i = 0; i < sweep.size(); i += 64)
        ++sweep[i];
    benchmark::ClobberMemory();
}

// Both windows open and unchanged, ticked as their shared beat ticks them after a sleep.
void BothTicksUnchangedCold(benchmark::State& state)
{
    const Window font = FontWindow();
    const Window link = LinkWindow();
    font.Fill(TextLength(state));
    link.Fill(TextLength(state));
    for (auto _ : state) {
        EvictCaches();
        TimeIteration(state, [&] {
            font.Tick();
            link.Tick();
        });
    }
}

// The floor for the above: two timers' signals, each connected to a handler that does
// nothing, emitted after the same sleep.
void TwoEmptyHandlersCold(benchmark::State& state)
{
    QObject receiver;
    ui::IntervalTimer first(nullptr);
    ui::IntervalTimer second(nullptr);
    QObject::connect(&first, &ui::IntervalTimer::Timer, &receiver, [] {});
    QObject::connect(&second, &ui::IntervalTimer::Timer, &receiver, [] {});
    for (auto _ : state) {
        EvictCaches();
        TimeIteration(state, [&] {
            emit first.Timer();
            emit second.Timer();
        });
    }
}

void Lengths(benchmark::internal::Benchmark* b)
{
    b->Arg(10)->Arg(100'000)->Arg(1'000'000);
}

// Each cold iteration sweeps the caches first: a fixed count keeps the run short.
void Cold(benchmark::internal::Benchmark* b)
{
    b->Iterations(1000)->Repetitions(3)->ReportAggregatesOnly(true)->UseManualTime()->Unit(
        benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(TickUnchanged, Form2, FontWindow)->Apply(Lengths);
BENCHMARK_CAPTURE(TickUnchanged, Form3, LinkWindow)->Apply(Lengths);
BENCHMARK(BothTicksUnchangedCold)->Arg(10)->Arg(1'000'000)->Apply(Cold);
BENCHMARK(TwoEmptyHandlersCold)->Apply(Cold);
BENCHMARK_CAPTURE(TickAfterTyping, Form2, FontWindow)
    ->Apply(Lengths)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TickAfterTyping, Form3, LinkWindow)
    ->Apply(Lengths)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TickAfterTypingWithRepaint, Form2, FontWindow)
    ->Arg(100'000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TickAfterTypingWithRepaint, Form3, LinkWindow)
    ->Arg(100'000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char* argv[])
{
    return RunWidgetBenchmarks(argc, argv, [] {
        auto forms = std::make_pair(std::make_unique<ui::FormSlot<windows::Form2>>(),
                                    std::make_unique<ui::FormSlot<windows::Form3>>());
        fontSlot = forms.first.get();
        linkSlot = forms.second.get();
        return forms;
    });
}
