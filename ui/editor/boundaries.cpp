// SPDX-License-Identifier: MIT
#include "ui/editor/boundaries.h"

#include <QtCore/QChar>
#include <QtCore/QTextBoundaryFinder>

#include <optional>
#include <vector>

#include "ui/editor/textlength.h"
#include "ui/editor/textstretch.h"

namespace ui {

QString Displayed(QStringView text)
{
    QString shown = text.toString();
    for (QChar& c : shown) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t') || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter)
            c = u' ';
    }
    return shown;
}

}  // namespace ui

namespace ui::boundaries {
namespace {

// Characters of context on the side a boundary is not searched, for the rules that look
// behind, and the characters at the end of a stretch where a run may begin cut.
constexpr int kContext = 16;

// What a character is to the word rules.
enum class Run { Space, Punctuation, Han, Hiragana, Katakana, Other, Joiner };

bool IsAsciiPunctuation(char32_t c)
{
    return (c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) ||
           (c >= 0x5B && c <= 0x60 && c != u'_') || (c >= 0x7B && c <= 0x7E);
}

Run RunOf(char32_t c)
{
    if (QChar::isSpace(c))
        return Run::Space;
    if (IsAsciiPunctuation(c))
        return Run::Punctuation;
    // Full-width forms of the ASCII signs count as the signs do.
    if (c >= 0xFF01 && c <= 0xFF5E)
        return IsAsciiPunctuation(c - 0xFEE0) ? Run::Punctuation : Run::Other;
    if ((c >= 0x3000 && c <= 0x303F && QChar::isPunct(c)) || c == 0x30A0 || c == 0x30FB ||
        (c >= 0xFF61 && c <= 0xFF65))
        return Run::Punctuation;
    // The long vowel mark and the sound marks belong to the kana before them.
    if (c == 0x30FC || c == 0xFF70 || c == 0x309B || c == 0x309C || c == 0xFF9E || c == 0xFF9F)
        return Run::Joiner;
    switch (QChar::script(c)) {
    case QChar::Script_Han:
        return Run::Han;
    case QChar::Script_Hiragana:
        return Run::Hiragana;
    case QChar::Script_Katakana:
        return Run::Katakana;
    default:
        return Run::Other;
    }
}

char32_t CodePointAt(QStringView text, int at)
{
    const QChar c = text[at];
    if (c.isHighSurrogate() && at + 1 < Length(text) && text[at + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[at + 1]);
    return c.unicode();
}

// Where a run of `window` begins, and what it is.
struct Segment {
    int start;
    Run run;
};

std::vector<Segment> Segments(QStringView text)
{
    std::vector<Segment> segments;
    const QString window = Displayed(text);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, window);
    for (qsizetype at = 0; at >= 0 && at < window.size(); at = finder.toNextBoundary()) {
        const int start = static_cast<int>(at);
        const Run run = RunOf(CodePointAt(window, start));
        if (!segments.empty()) {
            const Run current = segments.back().run;
            const bool word = current != Run::Space && current != Run::Punctuation;
            if (run == current || (run == Run::Joiner && word))
                continue;
        }
        segments.push_back({start, run == Run::Joiner ? Run::Other : run});
    }
    return segments;
}

}  // namespace

int NextCharacter(QStringView text, int position)
{
    const int length = Length(text);
    if (position >= length)
        return length;
    const auto look = [&](TextStretch stretch) -> std::optional<int> {
        const QString shown = Displayed(text.sliced(stretch.from, stretch.to - stretch.from));
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, shown);
        finder.setPosition(position - stretch.from);
        const qsizetype next = finder.toNextBoundary();
        if (next != -1 && (stretch.from + next < stretch.to || stretch.last))
            return stretch.from + static_cast<int>(next);
        if (stretch.last)
            return length;
        return std::nullopt;
    };
    return LookInStretches(length, position, StretchGrows::After, kContext, look);
}

int PreviousCharacter(QStringView text, int position)
{
    if (position <= 0)
        return 0;
    const auto look = [&](TextStretch stretch) -> std::optional<int> {
        const QString shown = Displayed(text.sliced(stretch.from, stretch.to - stretch.from));
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, shown);
        finder.setPosition(position - stretch.from);
        const qsizetype previous = finder.toPreviousBoundary();
        if (previous != -1 && (previous > 0 || stretch.last))
            return stretch.from + static_cast<int>(previous);
        if (stretch.last)
            return 0;
        return std::nullopt;
    };
    return LookInStretches(Length(text), position, StretchGrows::Before, kContext, look);
}

int NextWord(QStringView text, int position)
{
    const int length = Length(text);
    if (position >= length)
        return length;
    const auto look = [&](TextStretch stretch) -> std::optional<int> {
        const std::vector<Segment> segments =
            Segments(text.sliced(position, stretch.to - position));
        // Past the run at the position, then past the white space after it.
        std::size_t next = segments.front().run == Run::Space ? 0 : 1;
        if (next < segments.size() && segments[next].run == Run::Space)
            ++next;
        // A run that begins near the end of the stretch may begin with a cut character.
        if (next < segments.size() &&
            (stretch.last || position + segments[next].start <= stretch.to - kContext))
            return position + segments[next].start;
        if (stretch.last)
            return length;
        return std::nullopt;
    };
    return LookInStretches(length, position, StretchGrows::After, 0, look);
}

int PreviousWord(QStringView text, int position)
{
    if (position <= 0)
        return 0;
    const auto look = [&](TextStretch stretch) -> std::optional<int> {
        std::vector<Segment> segments =
            Segments(text.sliced(stretch.from, position - stretch.from));
        if (segments.back().run == Run::Space)
            segments.pop_back();
        if (segments.empty() && stretch.last)
            return 0;  // nothing but white space before
        // The stretch may have begun within a run: its first two beginnings may be wrong.
        if (!segments.empty() && (stretch.last || segments.size() > 2))
            return stretch.from + segments.back().start;
        return std::nullopt;
    };
    return LookInStretches(Length(text), position, StretchGrows::Before, 0, look);
}

}  // namespace ui::boundaries
