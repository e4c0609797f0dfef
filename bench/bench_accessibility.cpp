// SPDX-License-Identifier: MIT
// What a screen reader's questions to a text field cost as the field's text grows: the
// character, word and sentence at the caret, and where the character at the caret is
// drawn. Qt's own line edit, asked the same, is the reference.

#include <QtGui/QAccessible>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/benchmain.h"
#include "bench/sampletext.h"
#include "ui/controls/textbox.h"
#include "ui/editor/lineedit.h"

using namespace Qt::StringLiterals;

namespace {

QWidget* window = nullptr;

// The field, shown, holding `length` characters with the caret in the middle.
QWidget* Field(bool qts, qsizetype length)
{
    static ui::LineEdit* ours = nullptr;
    static QLineEdit* reference = nullptr;
    if (!ours) {
        ours = &(new ui::TextBox(window))->Editor();
        ours->setGeometry(0, 0, 300, 20);
        reference = new QLineEdit(window);
        reference->setGeometry(0, 30, 300, 20);
        reference->setMaxLength(1 << 21);
        window->show();
    }
    const QString text = SampleText(length);
    const int middle = static_cast<int>(length / 2);
    if (qts) {
        reference->setText(text);
        reference->setCursorPosition(middle);
        return reference;
    }
    ours->setText(text);
    ours->setCursorPosition(middle);
    return ours;
}

void PieceAtCaret(benchmark::State& state, bool qts, QAccessible::TextBoundaryType boundary)
{
    QAccessibleTextInterface* face =
        QAccessible::queryAccessibleInterface(Field(qts, TextLength(state)))->textInterface();
    int start = 0;
    int end = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(face->textAtOffset(-2, boundary, &start, &end));
    if (end <= start)
        state.SkipWithError("no piece at the caret");
}

void PlaceOfTheCaretCharacter(benchmark::State& state, bool qts)
{
    QAccessibleTextInterface* face =
        QAccessible::queryAccessibleInterface(Field(qts, TextLength(state)))->textInterface();
    const int caret = face->cursorPosition();
    for (auto _ : state)
        benchmark::DoNotOptimize(face->characterRect(caret));
}

void Lengths(benchmark::internal::Benchmark* b)
{
    b->Arg(10)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(PieceAtCaret, character, false, QAccessible::CharBoundary)->Apply(Lengths);
BENCHMARK_CAPTURE(PieceAtCaret, word, false, QAccessible::WordBoundary)->Apply(Lengths);
BENCHMARK_CAPTURE(PieceAtCaret, sentence, false, QAccessible::SentenceBoundary)->Apply(Lengths);
BENCHMARK_CAPTURE(PlaceOfTheCaretCharacter, ours, false)->Apply(Lengths);
BENCHMARK_CAPTURE(PieceAtCaret, QLineEdit_word, true, QAccessible::WordBoundary)->Apply(Lengths);
BENCHMARK_CAPTURE(PlaceOfTheCaretCharacter, QLineEdit, true)->Apply(Lengths);

}  // namespace

int main(int argc, char* argv[])
{
    return RunWidgetBenchmarks(argc, argv, [] {
        auto shown = std::make_unique<QWidget>();
        shown->resize(320, 60);
        window = shown.get();
        return shown;
    });
}
