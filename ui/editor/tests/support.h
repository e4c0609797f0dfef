// SPDX-License-Identifier: MIT
#pragma once

// What the editor's tests share: a field of either kind, Qt's QLineEdit or the editor,
// shown alone and with the focus in a window of its own; one act done on a QLineEdit
// and then on the editor; and where two pictures differ.

#include <QtCore/QLibraryInfo>
#include <QtCore/QTranslator>
#include <QtGui/QImage>
#include <QtGui/QInputMethodEvent>
#include <QtGui/QTextCharFormat>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include <optional>
#include <utility>

#include "ui/editor/lineedit.h"

namespace editor_testing {

constexpr int kWidth = 217;
constexpr int kHeight = 22;

// A field holding `text` with the caret in front, in a window that is the active one.
template <class Field>
class ShownField {
public:
    explicit ShownField(const QString& text)
    {
        window_.resize(300, 60);
        field_ = new Field(&window_);
        field_->setGeometry(10, 10, kWidth, kHeight);
        window_.show();
        window_.activateWindow();
        ready_ = QTest::qWaitForWindowActive(&window_);
        field_->setFocus();
        field_->setText(text);
        field_->setCursorPosition(0);
    }

    Field* field() const { return field_; }
    // Whether the window came up and took the focus.
    bool ready() const { return ready_; }

private:
    QWidget window_;
    Field* field_ = nullptr;
    bool ready_ = false;
};

// What `act` gives back for a QLineEdit and then for the editor, each holding `text`
// alone in the active window (so that each is drawn as the active window's); none when
// a window did not come up.
template <class Act>
auto OnBoth(const QString& text, Act act)
{
    using Result = decltype(act(std::declval<ShownField<QLineEdit>&>()));
    std::optional<std::pair<Result, Result>> both;
    Result expected;
    {
        ShownField<QLineEdit> reference(text);
        if (!reference.ready())
            return both;
        expected = act(reference);
    }
    ShownField<ui::LineEdit> editor(text);
    if (!editor.ready())
        return both;
    Result seen = act(editor);
    both.emplace(std::move(expected), std::move(seen));
    return both;
}

// What an input method sends for a composition of `size` characters whose clause
// [start, start + length) it is converting: that clause as `active`, the rest as
// `other`, the caret at the clause's start, shown or hidden.
inline QList<QInputMethodEvent::Attribute> Clauses(int size, int start, int length,
                                                   const QTextCharFormat& active,
                                                   const QTextCharFormat& other, bool caretShown)
{
    using Attribute = QInputMethodEvent::Attribute;
    QList<Attribute> attributes{{QInputMethodEvent::Cursor, start, caretShown ? 1 : 0}};
    if (start > 0)
        attributes << Attribute(QInputMethodEvent::TextFormat, 0, start, other);
    attributes << Attribute(QInputMethodEvent::TextFormat, start, length, active);
    if (start + length < size)
        attributes << Attribute(QInputMethodEvent::TextFormat, start + length,
                                size - start - length, other);
    return attributes;
}

// The toolkit's own texts in Japanese, as the program shows them (the context menu's).
inline void LoadToolkitJapanese(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ja"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

// The smallest rectangle holding every pixel in which two images differ.
inline QRect Difference(const QImage& a, const QImage& b)
{
    QRect changed;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    return changed;
}

}  // namespace editor_testing
