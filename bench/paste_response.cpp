// SPDX-License-Identifier: MIT
// How soon a tag window answers a click after a 1,000,000-character paste. Each round
// pastes the text into txtmoji with Ctrl+V, lets the window's own timer take it in,
// then queues a click on the copy button behind whatever that tick left to do (the
// repaint of the preview and the fields) and waits until the button has been clicked.
//
//   paste_ms  the text field taking the paste in (before any tick of the window's)
//   tick_ms   from the end of the paste to the tick that has rebuilt the tag field
//   the benchmark's own time: from the end of that tick until the click is answered

#include <QtCore/QElapsedTimer>
#include <QtGui/QClipboard>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include <memory>

#include "app/startup/application.h"
#include "bench/sampletext.h"
#include "ui/controls/commandbutton.h"
#include "ui/controls/textbox.h"
#include "ui/editor/lineedit.h"
#include "ui/services/clipboard.h"
#include "windows/form2.h"
#include "windows/form3.h"

using namespace Qt::StringLiterals;

namespace {

QString Pasted(qsizetype length)
{
    return Repeated(u"もこ・ぱれっと <b>moko</b> &amp; 😀 palette "_s, length);
}

class DiscardingClipboard final : public ui::Clipboard {
public:
    bool SetText(const QString&) override { return true; }
};

void PasteThenClick(benchmark::State& state, bool fontWindow)
{
    DiscardingClipboard discard;
    std::unique_ptr<ui::Form> form;
    if (fontWindow)
        form = std::make_unique<windows::Form2>(discard);
    else
        form = std::make_unique<windows::Form3>(discard);
    form->Show();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        state.SkipWithError("the window did not show");
        return;
    }
    ui::LineEdit* txtmoji = &form->findChild<ui::TextBox*>(u"txtmoji"_s)->Editor();
    ui::LineEdit* tagField =
        &form->findChild<ui::TextBox*>(fontWindow ? u"Text1"_s : u"Text3"_s)->Editor();
    auto* copy = form->findChild<ui::CommandButton*>(fontWindow ? u"Command1"_s : u"Command2"_s);
    const QString text = Pasted(TextLength(state));
    while (tagField->text().isEmpty())
        QApplication::processEvents();
    const qsizetype emptyTag = tagField->text().size();

    double pasteMs = 0;
    double tickMs = 0;
    for (auto _ : state) {
        txtmoji->clear();
        while (tagField->text().size() != emptyTag)
            QApplication::processEvents();
        QTest::qWait(50);
        QGuiApplication::clipboard()->setText(text);
        txtmoji->setFocus();

        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(txtmoji, Qt::Key_V, Qt::ControlModifier);
        pasteMs += static_cast<double>(clock.nsecsElapsed()) / 1e6;

        clock.restart();
        while (tagField->text().size() != emptyTag + text.size())
            QApplication::processEvents();
        tickMs += static_cast<double>(clock.nsecsElapsed()) / 1e6;

        bool answered = false;
        const auto connection =
            QObject::connect(copy, &ui::CommandButton::Click, copy, [&] { answered = true; });
        const QPointF at = copy->rect().center();
        const QPointF global = copy->mapToGlobal(at);
        clock.restart();
        QCoreApplication::postEvent(copy, new QMouseEvent(QEvent::MouseButtonPress, at, global,
                                                          Qt::LeftButton, Qt::LeftButton, {}));
        QCoreApplication::postEvent(copy, new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                          Qt::LeftButton, Qt::NoButton, {}));
        while (!answered)
            QApplication::processEvents();
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        QObject::disconnect(connection);
    }
    const auto rounds = static_cast<double>(state.iterations());
    state.counters["paste_ms"] = pasteMs / rounds;
    state.counters["tick_ms"] = tickMs / rounds;
}

}  // namespace

BENCHMARK_CAPTURE(PasteThenClick, font_window, true)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(PasteThenClick, link_window, false)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app::PrepareApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
