// SPDX-License-Identifier: MIT
// The editor against Qt's own line edit on random gestures. Each seed makes one case: a
// text and a sequence of gestures (typing in many scripts, caret and selection keys,
// deleting, undo and redo in both key schemes, the clipboard, clicks and drags anywhere,
// the program's setText, an input method's compositions and commits, the focus, drops,
// the context menu), which is played on a QLineEdit and then on the editor, each fresh
// in the same window. After every gesture the two must read back the same (gestures.h
// says what is compared), and the editor's model must stay sound: its caret, anchor and
// composition within their texts. A difference that the editor makes on purpose is
// one of the rules below; any other is minimised (gestures dropped, texts shortened
// while it still differs in the same way) and printed as a row for the parity table.
//
// MOKO_FUZZ_SEEDS=FIRST-LAST chooses the seeds (the suite runs a bounded set);
// MOKO_FUZZ_VERBOSE=1 prints each case before it is played, for a crash.

#include <QtCore/QTextBoundaryFinder>
#include <QtGui/QClipboard>
#include <QtGui/QStyleHints>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>

#include "ui/editor/boundaries.h"
#include "ui/editor/lineedit.h"
#include "ui/editor/tests/differences.h"
#include "ui/editor/tests/gestures.h"
#include "ui/editor/tests/support.h"

using namespace Qt::StringLiterals;
using namespace editor_testing;

namespace {

// The seeds the suite plays when none are asked for.
constexpr int kFirstSeed = 1;
constexpr int kLastSeed = 1000;

// A generator that gives the same numbers for a seed on every system (the standard
// library's distributions may not).
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next()
    {
        // splitmix64
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    // From `low` to `high`, both included.
    int Between(int low, int high)
    {
        return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low + 1));
    }
    bool Chance(int percent) { return Between(1, 100) <= percent; }
    template <class T>
    const T& Pick(std::span<const T> items)
    {
        return items[static_cast<std::size_t>(Between(0, static_cast<int>(items.size()) - 1))];
    }

private:
    std::uint64_t state_;
};

// Pieces of text, by script.
const std::array kAscii{u"a"_s,  u"b"_s, u"x"_s, u"Y"_s, u"z"_s, u"0"_s,    u"7"_s,    u" "_s,
                        u"  "_s, u","_s, u"."_s, u"-"_s, u"_"_s, u"'"_s,    u"\""_s,   u"!"_s,
                        u"&"_s,  u"/"_s, u"("_s, u")"_s, u"~"_s, u"word"_s, u"ab cd"_s};
const std::array kJapanese{u"も"_s, u"こ"_s,   u"ぱ"_s,   u"れ"_s,       u"っ"_s,
                           u"と"_s, u"ー"_s,   u"モコ"_s, u"パレット"_s, u"模様"_s,
                           u"色"_s, u"漢字"_s, u"。"_s,   u"、"_s,       u"「"_s,
                           u"」"_s, u"・"_s,   u"ｱﾓ"_s,   u"ﾊﾟ"_s};
const std::array kFullWidth{u"Ａ"_s, u"ｂ"_s, u"１"_s,     u"！"_s, u"？"_s,
                            u"（"_s, u"）"_s, u"\u3000"_s, u"＆"_s, u"＿"_s};
const std::array kEmoji{
    u"😀"_s,       u"👍🏽"_s, u"👨‍👩‍👧"_s, u"🇯🇵"_s,   u"🇫🇷"_s, u"1️⃣"_s,
    u"#️⃣"_s, u"❤️"_s,   u"🏳️‍🌈"_s,     u"🙃"_s, u"𠀋"_s};
const std::array kCombining{u"e\u0301"_s,  u"a\u0308\u0323"_s, u"\u0301"_s,
                            u"か\u3099"_s, u"n\u0303"_s,       u"\u20E3"_s};
const std::array kArabic{u"مرحبا"_s, u"بالعالم"_s, u"١٢٣"_s, u"ش"_s, u"ـ"_s, u" "_s};
const std::array kHebrew{u"שלום"_s, u"עולם"_s, u"א"_s, u"ב\u05BC"_s};
const std::array kBidi{u"\u200E"_s, u"\u200F"_s, u"\u202A"_s, u"\u202B"_s,
                       u"\u202C"_s, u"\u202D"_s, u"\u202E"_s, u"\u2066"_s,
                       u"\u2067"_s, u"\u2068"_s, u"\u2069"_s, u"\u061C"_s};
// What only a paste, a drop or the program brings: the characters a key never types.
const std::array kControls{u"\t"_s, u"\n"_s, u"\r\n"_s, u"\u2028"_s, u"\u0000"_s};

QString Piece(Random& random, bool controls)
{
    const int script = random.Between(1, controls ? 100 : 95);
    if (script <= 35)
        return random.Pick<QString>(kAscii);
    if (script <= 55)
        return random.Pick<QString>(kJapanese);
    if (script <= 62)
        return random.Pick<QString>(kFullWidth);
    if (script <= 72)
        return random.Pick<QString>(kEmoji);
    if (script <= 78)
        return random.Pick<QString>(kCombining);
    if (script <= 85)
        return random.Pick<QString>(kArabic);
    if (script <= 90)
        return random.Pick<QString>(kHebrew);
    if (script <= 95)
        return random.Pick<QString>(kBidi);
    return random.Pick<QString>(kControls);
}

QString Text(Random& random, int pieces, bool controls)
{
    QString text;
    for (int i = 0; i < pieces; ++i)
        text += Piece(random, controls);
    return text;
}

// A place in the field for the mouse: anywhere along it, and past its ends.
QString Place(Random& random)
{
    if (random.Chance(5))
        return random.Chance(50) ? u"<"_s : u">"_s;
    return u"x%1"_s.arg(random.Between(-10, kWidth + 10));
}

const std::array kMoves{
    u"Left"_s,       u"Right"_s,           u"Shift+Left"_s,       u"Shift+Right"_s, u"Ctrl+Left"_s,
    u"Ctrl+Right"_s, u"Ctrl+Shift+Left"_s, u"Ctrl+Shift+Right"_s, u"Home"_s,        u"End"_s,
    u"Shift+Home"_s, u"Shift+End"_s,       u"Ctrl+Home"_s,        u"Ctrl+End"_s,    u"Up"_s,
    u"Down"_s};
const std::array kDeletes{u"Backspace"_s,         u"Delete"_s,          u"Ctrl+Backspace"_s,
                          u"Ctrl+Delete"_s,       u"Shift+Backspace"_s, u"Ctrl+Shift+Backspace"_s,
                          u"Ctrl+Shift+Delete"_s, u"Ctrl+K"_s,          u"Ctrl+U"_s};
// Undo and redo as Windows and KDE have them, and as GNOME and macOS do.
const std::array kHistory{u"Ctrl+Z"_s,        u"Ctrl+Z"_s, u"Ctrl+Shift+Z"_s, u"Ctrl+Y"_s,
                          u"Alt+Backspace"_s, u"Undo"_s,   u"Redo"_s};
const std::array kClipboard{u"Ctrl+A"_s,      u"Ctrl+C"_s,       u"Ctrl+X"_s,      u"Ctrl+V"_s,
                            u"Ctrl+Insert"_s, u"Shift+Insert"_s, u"Shift+Delete"_s};

// What an input method sends while it composes: more of the composition, its caret
// or clauses, a commit, a replacement, a cancel. No key reaches a field then.
QStringList Composing(Random& random, bool* composing)
{
    const int kind = random.Between(1, 100);
    if (kind <= 30)
        return {u"compose:"_s + Quote(Text(random, random.Between(1, 3), false))};
    if (kind <= 45) {
        const QString text = Text(random, random.Between(1, 2), false);
        return {u"caret:%1,%2,%3"_s.arg(Quote(text))
                    .arg(random.Between(0, static_cast<int>(text.size())))
                    .arg(random.Between(0, 1))};
    }
    if (kind <= 60) {
        const QString text = Text(random, random.Between(1, 3), false);
        const int size = static_cast<int>(text.size());
        const int start = random.Between(0, size - 1);
        return {
            u"convert:%1,%2,%3"_s.arg(Quote(text)).arg(start).arg(random.Between(1, size - start))};
    }
    *composing = false;
    if (kind <= 85)
        return {u"commit:"_s + Quote(Text(random, random.Between(1, 2), false))};
    if (kind <= 92) {
        return {u"replace:%1,%2,%3"_s.arg(Quote(Text(random, random.Between(0, 2), false)))
                    .arg(random.Between(-3, 3))
                    .arg(random.Between(0, 3))};
    }
    return {u"compose:''"_s};
}

// One gesture, or a few that make one (a double click and its release, a drag). While an
// input method composes, what it sends, or now and then a gesture that ends the
// composition from outside (a click, the focus leaving).
QStringList Gesture(Random& random, bool* composing)
{
    if (*composing) {
        if (random.Chance(85))
            return Composing(random, composing);
        *composing = false;
        const int ending = random.Between(1, 4);
        if (ending == 1)
            return {u"blur"_s, u"tab"_s};
        if (ending == 2)
            return {u"drop:%1@%2"_s.arg(Quote(Text(random, 1, false)), Place(random))};
        return {(ending == 3 ? u"click@"_s : u"press@"_s) + Place(random)};
    }
    const int kind = random.Between(1, 100);
    if (kind <= 24)
        return {Quote(Text(random, random.Between(1, 3), false))};
    if (kind <= 40)
        return {random.Pick<QString>(kMoves)};
    if (kind <= 49)
        return {random.Pick<QString>(kDeletes)};
    if (kind <= 58)
        return {random.Pick<QString>(kHistory)};
    if (kind <= 65)
        return {random.Pick<QString>(kClipboard)};
    if (kind <= 71)
        return {(random.Chance(70) ? u"click@"_s : u"shift+click@"_s) + Place(random)};
    if (kind <= 74) {
        const QString at = Place(random);
        QStringList clicks{u"dclick@"_s + at, u"release@"_s + at};
        if (random.Chance(30))
            clicks << u"click@"_s + at;  // a third click selects the line
        return clicks;
    }
    if (kind <= 77) {
        QStringList drag{u"press@"_s + Place(random)};
        for (int moves = random.Between(1, 3); moves > 0; --moves)
            drag << u"move@"_s + Place(random);
        return drag << u"release@"_s + Place(random);
    }
    if (kind <= 78)
        return {u"middle@"_s + Place(random)};
    if (kind <= 80)
        return {u"set:"_s + Quote(Text(random, random.Between(0, 4), true))};
    if (kind <= 85) {
        *composing = true;
        return Composing(random, composing);
    }
    if (kind <= 88)
        return {u"commit:"_s + Quote(Text(random, random.Between(1, 2), false))};
    if (kind <= 90) {
        return {u"replace:%1,%2,%3"_s.arg(Quote(Text(random, random.Between(0, 2), false)))
                    .arg(random.Between(-3, 3))
                    .arg(random.Between(0, 3))};
    }
    if (kind <= 91)
        return {u"select:%1,%2"_s.arg(random.Between(0, 8)).arg(random.Between(-4, 4))};
    if (kind <= 93)
        return {u"blur"_s, u"tab"_s};
    if (kind <= 94)
        return {u"blur"_s};
    if (kind <= 96)
        return {
            u"drop:%1@%2"_s.arg(Quote(Text(random, random.Between(1, 2), true)), Place(random))};
    return {u"menu:%1"_s.arg(random.Between(0, 8))};
}

// What a seed plays: the text the field holds at first, what the clipboard holds, and
// the gestures.
struct Case {
    QString text;
    QString clipboard;
    QStringList gestures;
};

Case MakeCase(std::uint64_t seed)
{
    Random random(seed);
    Case made;
    if (random.Chance(70)) {
        made.text = Text(random, random.Between(1, 8), true);
        if (random.Chance(15))  // long enough to scroll
            while (made.text.size() < 60 + random.Between(0, 200))
                made.text += Text(random, 4, false);
    }
    made.clipboard = Text(random, random.Between(1, 2), true);
    bool composing = false;
    for (int gestures = random.Between(1, 20); gestures > 0; --gestures)
        made.gestures << Gesture(random, &composing);
    return made;
}

QString Script(const QStringList& gestures)
{
    return gestures.join(u' ');
}

// How a case ends.
struct Verdict {
    enum class Kind { Same, Explained, Differs, Unsound };
    Kind kind = Kind::Same;
    QString what;      // the rule, or what differs, or what is unsound
    int gesture = -1;  // the gesture after which it shows
    Step step;

    bool SameAs(const Verdict& other) const { return kind == other.kind && what == other.what; }
};

// Plays cases on fresh fields in one window that has the focus.
class Bench {
public:
    Bench()
    {
        window_.resize(300, 60);
        window_.show();
        window_.activateWindow();
        ready_ = QTest::qWaitForWindowActive(&window_);
    }

    bool ready() const { return ready_; }

    // What QLineEdit and then the editor read back before the first gesture and after
    // each; the editor's stop early where its model becomes unsound.
    Verdict Judge(const Case& played, bool verbose)
    {
        if (verbose)
            std::fprintf(stderr, "text %s, clipboard %s, script %s\n",
                         qPrintable(CppLiteral(played.text)),
                         qPrintable(CppLiteral(played.clipboard)),
                         qPrintable(CppLiteral(Script(played.gestures))));
        QString unsound;
        int unsoundAfter = -1;
        const auto [qt, editor] = Both(played, &unsound, &unsoundAfter);
        Verdict verdict;
        if (const auto divergence = FirstDivergence(played.gestures, qt, editor, kWidth)) {
            verdict.gesture = divergence->gesture;
            verdict.step = divergence->step;
            verdict.kind = divergence->rule ? Verdict::Kind::Explained : Verdict::Kind::Differs;
            verdict.what =
                divergence->rule ? QString::fromUtf16(divergence->rule->name) : divergence->what;
            return verdict;
        }
        if (!unsound.isEmpty()) {
            verdict.kind = Verdict::Kind::Unsound;
            verdict.what = unsound;
            verdict.gesture = unsoundAfter;
        }
        return verdict;
    }

    // What each field shows before the first gesture and after each; the editor's stop
    // where its model becomes unsound, which `unsound` then says.
    std::pair<QList<Seen>, QList<Seen>> Both(const Case& played, QString* unsound = nullptr,
                                             int* unsoundAfter = nullptr)
    {
        QList<Seen> qt = Play<QLineEdit>(played, {});
        QList<Seen> editor = Play<ui::LineEdit>(played, [&](ui::LineEdit& field, int i) {
            const QString found = Unsound(field);
            if (unsound && !found.isEmpty()) {
                *unsound = found;
                *unsoundAfter = i;
            }
            return found.isEmpty();
        });
        return {std::move(qt), std::move(editor)};
    }

private:
    // After each gesture `sound` may stop the play, before the field is painted.
    template <class Field>
    QList<Seen> Play(const Case& played, const std::function<bool(Field&, int)>& sound)
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(played.clipboard);
        if (clipboard->supportsSelection())
            clipboard->setText(played.clipboard, QClipboard::Selection);
        // A button the last case left down (a double click leaves it so) goes up.
        QTest::mouseRelease(&window_, Qt::LeftButton, {}, {1, 1});
        QTest::mouseRelease(&window_, Qt::MiddleButton, {}, {1, 1});
        const std::unique_ptr<Field> field(new Field(&window_));
        field->setGeometry(10, 10, kWidth, kHeight);
        field->show();
        field->setFocus();
        field->setText(played.text);
        field->setCursorPosition(0);
        Player<Field> player(field.get());
        QList<Seen> seen{player.Look()};
        for (qsizetype i = 0; i < played.gestures.size(); ++i) {
            const std::optional<Seen> after = player.StepIf(
                played.gestures[i], [&] { return !sound || sound(*field, static_cast<int>(i)); });
            if (!after)
                break;
            seen << *after;
        }
        return seen;
    }

    QWidget window_;
    bool ready_ = false;
};

// Whether a gesture is one an input method could send: a composition's caret and clauses
// lie within it.
bool Sane(const QString& gesture)
{
    const int size = static_cast<int>(Quoted(gesture).size());
    const QList<int> n = Numbers(gesture);
    if (gesture.startsWith(u"caret:"_s))
        return size > 0 && n.value(0) <= size;
    if (gesture.startsWith(u"convert:"_s))
        return size > 0 && n.value(1) >= 1 && n.value(0) + n.value(1) <= size;
    return true;
}

// Smaller cases that still end as `verdict` does: gestures dropped (ddmin), then the
// texts shortened a code point at a time.
Case Minimise(Bench& bench, Case found, const Verdict& verdict)
{
    const auto still = [&](const Case& smaller) {
        return bench.Judge(smaller, false).SameAs(verdict);
    };
    // Nothing after the gesture it shows after matters.
    if (verdict.gesture >= 0)
        found.gestures = found.gestures.mid(0, verdict.gesture + 1);
    if (Case none = found; none.gestures.size() == 1 && (none.gestures.clear(), still(none)))
        found = none;
    for (qsizetype parts = 2; found.gestures.size() >= 2;) {
        const qsizetype size = found.gestures.size();
        const qsizetype chunk = (size + parts - 1) / parts;
        bool smaller = false;
        for (qsizetype from = 0; from < size; from += chunk) {
            Case without = found;
            without.gestures.remove(from, std::min(chunk, size - from));
            if (still(without)) {
                found = without;
                parts = std::max<qsizetype>(parts - 1, 2);
                smaller = true;
                break;
            }
        }
        if (smaller)
            continue;
        if (parts >= size)
            break;
        parts = std::min(parts * 2, size);
    }
    // Shorter texts: the field's, the clipboard's, and each gesture's quoted one.
    const auto shorten = [&](const std::function<QString&(Case&)>& text) {
        for (bool shorter = true; shorter;) {
            shorter = false;
            const QList<uint> codes = text(found).toUcs4();
            for (qsizetype i = 0; i < codes.size() && !shorter; ++i) {
                QList<uint> fewer = codes;
                fewer.remove(i);
                Case tried = found;
                text(tried) = QString::fromUcs4(
                    reinterpret_cast<const char32_t*>(fewer.constData()), fewer.size());
                if (still(tried)) {
                    found = tried;
                    shorter = true;
                }
            }
        }
    };
    shorten([](Case& c) -> QString& { return c.text; });
    shorten([](Case& c) -> QString& { return c.clipboard; });
    for (qsizetype g = 0; g < found.gestures.size(); ++g) {
        if (!found.gestures[g].contains(u'\''))
            continue;
        // Only the quoted text is shortened: the gesture's shape stays.
        QString quotedText = Quoted(found.gestures[g]);
        const QString shape = found.gestures[g];
        const qsizetype opening = shape.indexOf(u'\'');
        const qsizetype closing = opening + Quote(quotedText).size() - 1;
        const QString head = shape.left(opening);
        const QString tail = shape.mid(closing + 1);
        for (bool shorter = true; shorter;) {
            shorter = false;
            const QList<uint> codes = quotedText.toUcs4();
            for (qsizetype i = 0; i < codes.size() && !shorter; ++i) {
                QList<uint> fewer = codes;
                fewer.remove(i);
                const QString tried = QString::fromUcs4(
                    reinterpret_cast<const char32_t*>(fewer.constData()), fewer.size());
                Case smaller = found;
                smaller.gestures[g] = head + Quote(tried) + tail;
                if (Sane(smaller.gestures[g]) && still(smaller)) {
                    found = smaller;
                    quotedText = tried;
                    shorter = true;
                }
            }
        }
    }
    return found;
}

// A case as a row of the parity table's found cases.
QString Row(const Case& found, const Verdict& verdict, std::uint64_t seed)
{
    return u"{\"%1 (seed %2)\", %3, %4, %5, nullptr},"_s.arg(verdict.what)
        .arg(seed)
        .arg(CppLiteral(found.text), CppLiteral(Script(found.gestures)),
             CppLiteral(found.clipboard));
}

// The seeds to play: MOKO_FUZZ_SEEDS=FIRST-LAST, or the suite's.
std::pair<std::uint64_t, std::uint64_t> Seeds()
{
    const QString asked = qEnvironmentVariable("MOKO_FUZZ_SEEDS");
    const QStringList range = asked.split(u'-');
    if (range.size() != 2)
        return {kFirstSeed, kLastSeed};
    return {range[0].toULongLong(), range[1].toULongLong()};
}

}  // namespace

class FuzzTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A third click is told from a new one by the place alone, not by how long the
        // machine took between the two: QLineEdit and the editor play a case one after
        // the other, at whatever speed the machine has.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(24 * 60 * 60 * 1000);
    }

    // MOKO_FUZZ_TEXT and MOKO_FUZZ_SCRIPT play one case and print what both fields show
    // after each gesture: for looking into a finding.
    void oneCase()
    {
        if (!qEnvironmentVariableIsSet("MOKO_FUZZ_SCRIPT"))
            QSKIP("MOKO_FUZZ_SCRIPT plays one case of gestures");
        Bench bench;
        QVERIFY(bench.ready());
        const Case played{qEnvironmentVariable("MOKO_FUZZ_TEXT"),
                          qEnvironmentVariable("MOKO_FUZZ_CLIPBOARD"),
                          Gestures(qEnvironmentVariable("MOKO_FUZZ_SCRIPT"))};
        const auto [qt, editor] = bench.Both(played);
        for (qsizetype i = 0; i < qt.size() || i < editor.size(); ++i) {
            std::fprintf(stderr, "%s\n",
                         qPrintable(i == 0 ? u"at first"_s : played.gestures[i - 1]));
            if (i < editor.size())
                std::fprintf(stderr, "  editor %s\n", qPrintable(Describe(editor[i])));
            if (i < qt.size())
                std::fprintf(stderr, "  Qt's   %s\n", qPrintable(Describe(qt[i])));
        }
        const Verdict verdict = bench.Judge(played, false);
        std::fprintf(stderr, "verdict: %s after gesture %d\n", qPrintable(verdict.what),
                     verdict.gesture + 1);
    }

    void randomGesturesActAsInQLineEdit()
    {
        Bench bench;
        QVERIFY(bench.ready());
        const auto [first, last] = Seeds();
        const bool verbose = qEnvironmentVariableIntValue("MOKO_FUZZ_VERBOSE") != 0;
        std::map<QString, int> explained;
        QStringList rows;
        QStringList details;  // what each finding's last gesture left in either field
        int gestures = 0;
        for (std::uint64_t seed = first; seed <= last; ++seed) {
            if (verbose)
                std::fprintf(stderr, "seed %llu: ", static_cast<unsigned long long>(seed));
            const Case played = MakeCase(seed);
            gestures += static_cast<int>(played.gestures.size());
            const Verdict verdict = bench.Judge(played, verbose);
            if (verdict.kind == Verdict::Kind::Same)
                continue;
            if (verdict.kind == Verdict::Kind::Explained) {
                ++explained[verdict.what];
                continue;
            }
            const Case smallest = Minimise(bench, played, verdict);
            const Verdict minimal = bench.Judge(smallest, false);
            rows << Row(smallest, minimal, seed);
            if (minimal.kind == Verdict::Kind::Differs)
                details << u"seed %1 after %2\n  editor %3\n  Qt's   %4"_s.arg(seed).arg(
                    minimal.step.gesture, Describe(minimal.step.editor), Describe(minimal.step.qt));
        }
        QString summary = u"%1 cases, %2 gestures, %3 unexplained"_s.arg(last - first + 1)
                              .arg(gestures)
                              .arg(rows.size());
        for (const auto& [rule, count] : explained)
            summary += u"; %1: %2"_s.arg(rule).arg(count);
        // Printed whole, past the length a test's message may have, for a script to read.
        std::fprintf(stderr, "fuzz summary: %s\n", qPrintable(summary));
        for (const QString& row : rows)
            std::fprintf(stderr, "fuzz finding: %s\n", qPrintable(row));
        if (qEnvironmentVariableIntValue("MOKO_FUZZ_DETAILS") != 0)
            for (const QString& detail : details)
                std::fprintf(stderr, "%s\n", qPrintable(detail));
        QVERIFY2(rows.isEmpty(),
                 "the editor acts otherwise than QLineEdit: see the findings above");
    }
};

QTEST_MAIN(FuzzTest)
#include "fuzz_test.moc"
