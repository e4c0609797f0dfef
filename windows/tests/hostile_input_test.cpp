// SPDX-License-Identifier: MIT
// Hostile and huge text in the FONT and LINK windows, pasted and typed as a user would:
// whatever reaches a field comes out unchanged in the preview, the tag field and on the
// clipboard; markup is never rendered, opened or followed; the custom colour is always
// written the same way; and a clipboard that takes nothing leaves the window as it was.

#include <sys/inotify.h>
#include <unistd.h>

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtGui/QClipboard>
#include <QtGui/QDesktopServices>
#include <QtGui/QImage>
#include <QtGui/QInputMethodEvent>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <memory>

#include "app/startup/application.h"
#include "ui/controls/commandbutton.h"
#include "ui/controls/intervaltimer.h"
#include "ui/controls/label.h"
#include "ui/controls/notice.h"
#include "ui/controls/optionbutton.h"
#include "ui/controls/shape.h"
#include "ui/controls/textbox.h"
#include "ui/services/clipboard.h"
#include "windows/form2.h"
#include "windows/form3.h"
#include "windows/tests/support.h"

using namespace Qt::StringLiterals;

namespace {

// Passes the text on to the system clipboard, as the program's own one does, and keeps
// what the window handed over, so that a change on the way can be told from one by the
// window.
class TeeClipboard final : public ui::Clipboard {
public:
    bool SetText(const QString& text) override
    {
        handed << text;
        return ui::SystemClipboard::Instance().SetText(text);
    }
    QStringList handed;
};

// Another program that takes the clipboard back the moment this one claims it, holding
// `held`: what Qt's X11 clipboard meets when the X server ignores the program's claim on
// the selection, which leaves the clipboard with its owner. It keeps what the program
// offered before it took the clipboard back.
class ClipboardTaker final : public QObject {
public:
    explicit ClipboardTaker(const QString& held) : held_(held)
    {
        QGuiApplication::clipboard()->setText(held_);
        connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
                &ClipboardTaker::TakeBack);
    }
    QStringList offered;

private:
    void TakeBack()
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (taking_ || clipboard->text() == held_)
            return;
        offered << clipboard->text();
        taking_ = true;
        clipboard->setText(held_);
        taking_ = false;
    }

    const QString held_;
    bool taking_ = false;
};

// Where a scheme would be opened, if anything ever tried.
class UrlRecorder final : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened << url; }
};

enum class Window { Font, Link };
enum class Route { Paste, Type, Compose };

// The controls of a tag window that these tests drive, by the names the window gives them.
struct Controls {
    const char* tagField;
    const char* copyButton;
    const char* preview;
};

Controls ControlsOf(Window window)
{
    return window == Window::Font ? Controls{"Text1", "Command1", "Label7"}
                                  : Controls{"Text3", "Command2", "Label5"};
}

std::unique_ptr<ui::Form> Make(Window window, ui::Clipboard& clipboard)
{
    if (window == Window::Font)
        return std::make_unique<windows::Form2>(clipboard);
    return std::make_unique<windows::Form3>(clipboard);
}

// The tag a freshly opened window builds: the FONT window with no size chosen and black
// marked, the LINK window with the address it opens with followed by `address`. In the
// address a double quote is written &quot;; no row holds an ampersand that the tag must
// write anew (core/tests has those).
QString FreshTag(Window window, const QString& text, const QString& address = {})
{
    if (window == Window::Font)
        return u"<FONT size=\"2\" color=\"black\">"_s + text + u"</FONT>"_s;
    return u"<A href=\"http://"_s + QString(address).replace(u'"', u"&quot;"_s) + u"\">"_s + text +
           u"</A>"_s;
}

// A string of `units` UTF-16 code units that cycles through every kind of hostile
// character, so that a loss, a cut or a reordering anywhere shows.
QString Mixed(qsizetype units)
{
    QString cycle = u"もこ\0\n\t<b>&amp;</FONT>\"😀e\u0301\u200F\u202E"_s;
    cycle += QChar(char16_t(0xD800));
    cycle += u"x"_s;
    QString text;
    text.reserve(units);
    while (text.size() + cycle.size() <= units)
        text += cycle;
    text += QStringView(cycle).first(units - text.size());
    return text;
}

// What Qt's line edit shows for a text it holds: control characters other than tab,
// and the line and paragraph separators, as blanks. The text itself stays as it is.
QString ShownByLineEdit(QString text)
{
    for (QChar& c : text)
        if ((c.unicode() < 0x20 && c.unicode() != u'\t') || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = u' ';
    return text;
}

// Where two texts part, short enough to print even for a text of millions.
QByteArray Difference(const QString& actual, const QString& expected)
{
    qsizetype at = 0;
    const qsizetype common = std::min(actual.size(), expected.size());
    while (at < common && actual[at] == expected[at])
        ++at;
    auto unit = [](const QString& s, qsizetype i) {
        // As a number: Qt 6.11 takes a char16_t as a character, and no base with it.
        return i < s.size() ? u"U+%1"_s.arg(uint{s[i].unicode()}, 4, 16, QChar(u'0')) : u"end"_s;
    };
    return u"%1 units, expected %2; first difference at %3: %4, expected %5"_s.arg(actual.size())
        .arg(expected.size())
        .arg(at)
        .arg(unit(actual, at), unit(expected, at))
        .toUtf8();
}

void Paste(ui::LineEdit* field, const QString& text, bool atEnd)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
    if (atEnd)
        QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

void Enter(ui::LineEdit* field, const QString& text, Route route, bool atEnd)
{
    switch (route) {
    case Route::Paste:
        Paste(field, text, atEnd);
        return;
    case Route::Type:
        QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
        if (atEnd)
            QTest::keyClick(field, Qt::Key_End);
        QTest::keyClicks(field, text);
        return;
    case Route::Compose: {
        // What an input method hands over once the user has composed the text.
        QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
        if (atEnd)
            QTest::keyClick(field, Qt::Key_End);
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(field, &commit);
        return;
    }
    }
}

QPushButton* DialogButton(QColorDialog* dialog, QDialogButtonBox::StandardButton which)
{
    auto* box = dialog->findChild<QDialogButtonBox*>();
    return box ? box->button(which) : nullptr;
}

}  // namespace

Q_DECLARE_METATYPE(Window)
Q_DECLARE_METATYPE(Route)

class HostileInputTest : public QObject {
    Q_OBJECT

private:
    TeeClipboard clipboard;
    std::unique_ptr<ui::Form> form;

    template <class Control>
    Control* Get(const char* name) const
    {
        auto* control = form->findChild<Control*>(QString::fromLatin1(name));
        if (!control)
            qWarning("no control %s", name);
        return control;
    }

    ui::LineEdit* Editor(const char* name) const
    {
        auto* box = Get<ui::TextBox>(name);
        return box ? &box->Editor() : nullptr;
    }

    bool Open(Window window, ui::Clipboard& to)
    {
        form = Make(window, to);
        form->Show();
        return QTest::qWaitForWindowExposed(form.get());
    }

    // One row for each tag window.
    static void BothWindows()
    {
        QTest::addColumn<Window>("window");
        QTest::newRow("FONT window") << Window::Font;
        QTest::newRow("LINK window") << Window::Link;
    }

    // The rows that both windows take: what reaches the field, by which road, and what
    // the field then shows.
    static void HostileRows()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Route>("route");
        QTest::addColumn<QString>("shown");

        auto row = [](const char* name, const QString& text, Route route, const QString& shown) {
            QTest::newRow(name) << text << route << shown;
        };
        const QString lone = QString(QChar(char16_t(0xD800)));
        const QString loneLow = QString(QChar(char16_t(0xDC00)));

        // Control characters stay in the text; the line edit only draws them as blanks.
        row("NUL inside a paste", u"a\0b\0"_s, Route::Paste, u"a b "_s);
        row("tab inside a paste", u"a\tb"_s, Route::Paste, u"a\tb"_s);
        row("newline inside a paste", u"line 1\nline 2"_s, Route::Paste, u"line 1 line 2"_s);
        row("CR LF inside a paste", u"line 1\r\nline 2"_s, Route::Paste, u"line 1  line 2"_s);
        row("newlines around a paste", u"\nx\n"_s, Route::Paste, u" x "_s);
        row("escape and delete", u"\x1b[31m\x7f"_s, Route::Paste, u" [31m\x7f"_s);
        row("line and paragraph separators", u"a\u2028b\u2029c"_s, Route::Paste, u"a b c"_s);
        row("right-to-left marks and overrides", u"abc\u200F\u202Edef\u202C\u2067שלום\u2069"_s,
            Route::Paste, u"abc\u200F\u202Edef\u202C\u2067שלום\u2069"_s);
        row("right-to-left text composed", u"\u200Fمرحبا עולם"_s, Route::Compose,
            u"\u200Fمرحبا עולם"_s);
        row("combining marks", u"e\u0301a\u0308\u0323Z\u0351\u0352\u0357\u035B\u0346"_s,
            Route::Paste, u"e\u0301a\u0308\u0323Z\u0351\u0352\u0357\u035B\u0346"_s);
        row("combining mark first, composed", u"\u0301\u0302x"_s, Route::Compose,
            u"\u0301\u0302x"_s);
        row("outside the BMP", u"😀𠀋𝄞🇯🇵"_s, Route::Paste, u"😀𠀋𝄞🇯🇵"_s);
        row("outside the BMP, composed", u"𩸽を食べた😀"_s, Route::Compose, u"𩸽を食べた😀"_s);
        row("lone high surrogate", u"a"_s + lone + u"b"_s, Route::Paste, u"a"_s + lone + u"b"_s);
        row("lone low surrogate at the end", u"a"_s + loneLow, Route::Paste, u"a"_s + loneLow);
        row("surrogates the wrong way round", loneLow + lone, Route::Paste, loneLow + lone);
        row("byte order marks and noncharacters", u"\uFEFFa\uFEFF\uFFFE\uFFFF"_s, Route::Paste,
            u"\uFEFFa\uFEFF\uFFFE\uFFFF"_s);
        row("bold markup pasted", u"<b>bold</b>"_s, Route::Paste, u"<b>bold</b>"_s);
        row("bold markup typed", u"<b>bold</b>"_s, Route::Type, u"<b>bold</b>"_s);
        row("image markup", u"<img src=\"/usr/share/pixmaps/debian-logo.png\">"_s, Route::Paste,
            u"<img src=\"/usr/share/pixmaps/debian-logo.png\">"_s);
        row("entities typed", u"&amp;&lt;&#65;&nbsp;"_s, Route::Type, u"&amp;&lt;&#65;&nbsp;"_s);
        row("link markup", u"<a href=\"http://example.invalid/\">link</a>"_s, Route::Paste,
            u"<a href=\"http://example.invalid/\">link</a>"_s);
        row("closing tags and quotes", u"\"'</FONT></A><A href=\""_s, Route::Type,
            u"\"'</FONT></A><A href=\""_s);
        row("a whole document", u"<html><body><h1>x</h1><script>alert(1)</script>"_s, Route::Paste,
            u"<html><body><h1>x</h1><script>alert(1)</script>"_s);
        row("access-key marker", u"&File && more"_s, Route::Type, u"&File && more"_s);
        const QString million = Mixed(1'000'000);
        row("1,000,000 characters", million, Route::Paste, ShownByLineEdit(million));
    }

    // Fills the field by the row's road and checks the field, the preview, the tag field
    // and what the copy button puts on the clipboard.
    void CheckHostileRow(Window window)
    {
        QFETCH(QString, text);
        QFETCH(Route, route);
        QFETCH(QString, shown);
        const Controls names = ControlsOf(window);

        QVERIFY(Open(window, clipboard));
        auto* txtmoji = Editor("txtmoji");
        auto* tagField = Editor(names.tagField);
        auto* preview = Get<ui::Label>(names.preview);
        QVERIFY(txtmoji && tagField && preview);
        QTRY_VERIFY(!tagField->text().isEmpty());

        Enter(txtmoji, text, route, false);
        QVERIFY2(txtmoji->text() == text, Difference(txtmoji->text(), text));
        QVERIFY2(txtmoji->displayText() == shown, Difference(txtmoji->displayText(), shown));

        QString address;
        if (window == Window::Link) {
            // The same text after the address the window opens with.
            auto* addressField = Editor("Text1");
            QVERIFY(addressField);
            Enter(addressField, text, route, true);
            address = text;
            QVERIFY2(addressField->text() == u"http://"_s + text,
                     Difference(addressField->text(), u"http://"_s + text));
        }

        const QString tag = FreshTag(window, text, address);
        QTRY_VERIFY2_WITH_TIMEOUT(tagField->text() == tag, Difference(tagField->text(), tag),
                                  60000);
        QVERIFY2(preview->Caption() == text, Difference(preview->Caption(), text));
        // The preview lays the caption out as plain text: no formats, and the characters
        // it draws are the caption's own, from the first.
        const QTextLayout& layout = preview->Layout();
        QVERIFY(layout.formats().isEmpty());
        QVERIFY(!layout.text().isEmpty());
        QVERIFY2(text.startsWith(layout.text()), Difference(layout.text(), text));
        QVERIFY(!form->grab().isNull());

        QGuiApplication::clipboard()->setText(u"before the copy"_s);
        clipboard.handed.clear();
        auto* copy = Get<ui::CommandButton>(names.copyButton);
        QVERIFY(copy);
        QTest::mouseClick(copy, Qt::LeftButton, {}, copy->rect().center());
        QCOMPARE(clipboard.handed.size(), 1);
        QVERIFY2(clipboard.handed.first() == tag, Difference(clipboard.handed.first(), tag));
        // In this process the clipboard hands back exactly what it was given.
        const QString onClipboard = QGuiApplication::clipboard()->text();
        QVERIFY2(onClipboard == tag, Difference(onClipboard, tag));
    }

private slots:
    void initTestCase() { app::PrepareApplication(*qApp); }
    void cleanup()
    {
        form.reset();
        clipboard.handed.clear();
    }

    void fontWindowKeepsEveryCharacter_data() { HostileRows(); }
    void fontWindowKeepsEveryCharacter() { CheckHostileRow(Window::Font); }

    void linkWindowKeepsEveryCharacter_data() { HostileRows(); }
    void linkWindowKeepsEveryCharacter() { CheckHostileRow(Window::Link); }

    void tenMillionCharacterPasteArrivesWhole_data() { BothWindows(); }
    void tenMillionCharacterPasteArrivesWhole()
    {
        QFETCH(Window, window);
        const Controls names = ControlsOf(window);
        const QString text = Mixed(10'000'000);
        QVERIFY(Open(window, clipboard));
        auto* txtmoji = Editor("txtmoji");
        auto* tagField = Editor(names.tagField);
        QVERIFY(txtmoji && tagField);

        Paste(txtmoji, text, false);
        QVERIFY2(txtmoji->text() == text, Difference(txtmoji->text(), text));
        const QString tag = FreshTag(window, text);
        QTRY_VERIFY2_WITH_TIMEOUT(tagField->text() == tag, Difference(tagField->text(), tag),
                                  120000);
        auto* preview = Get<ui::Label>(names.preview);
        QVERIFY(preview);
        QVERIFY2(preview->Caption() == text, Difference(preview->Caption(), text));

        clipboard.handed.clear();
        auto* copy = Get<ui::CommandButton>(names.copyButton);
        QVERIFY(copy);
        QTest::mouseClick(copy, Qt::LeftButton, {}, copy->rect().center());
        QCOMPARE(clipboard.handed.size(), 1);
        QVERIFY2(clipboard.handed.first() == tag, Difference(clipboard.handed.first(), tag));
        QVERIFY2(QGuiApplication::clipboard()->text() == tag,
                 Difference(QGuiApplication::clipboard()->text(), tag));
    }

    // Markup in the text field is shown as typed: no image is loaded from a file, and no
    // click, double-click or pointer move over the preview opens a link.
    void previewMarkupOpensNothing_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("markup");
        // %1 is a real image file that only this test knows of.
        const QString image = u"<img src=\"%1\">"_s;
        const QString imageUrl = u"<img src=\"file://%1\" width=\"200\">"_s;
        const QString fileLink = u"<a href=\"file://%1\">the file</a>"_s;
        const QString webLink = u"<a href=\"https://example.invalid/\"><b>the web</b></a>"_s;
        for (Window window : {Window::Font, Window::Link}) {
            const char* in = window == Window::Font ? "FONT" : "LINK";
            QTest::addRow("%s window, image by path", in) << window << image;
            QTest::addRow("%s window, image by URL", in) << window << imageUrl;
            QTest::addRow("%s window, link to a file", in) << window << fileLink;
            QTest::addRow("%s window, link to the web", in) << window << webLink;
        }
    }
    void previewMarkupOpensNothing()
    {
        QFETCH(Window, window);
        QFETCH(QString, markup);
        const Controls names = ControlsOf(window);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(u"probe.png"_s);
        QImage probe(8, 8, QImage::Format_RGB32);
        probe.fill(Qt::red);
        QVERIFY(probe.save(file));
        QString text = markup;
        text.replace(u"%1"_s, file);

        // Any opening or reading of a file in that folder is reported here.
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        const auto closeWatch = qScopeGuard([watch] { ::close(watch); });
        QVERIFY(inotify_add_watch(watch, QFile::encodeName(dir.path()).constData(),
                                  IN_OPEN | IN_ACCESS) >= 0);

        UrlRecorder recorder;
        const QStringList schemes{u"file"_s, u"http"_s, u"https"_s};
        for (const QString& scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, &recorder, "open");
        const auto unsetHandlers = qScopeGuard([&schemes] {
            for (const QString& scheme : schemes)
                QDesktopServices::unsetUrlHandler(scheme);
        });

        QVERIFY(Open(window, clipboard));
        auto* txtmoji = Editor("txtmoji");
        auto* preview = Get<ui::Label>(names.preview);
        QVERIFY(txtmoji && preview);
        Paste(txtmoji, text, false);
        QTRY_COMPARE(preview->Caption(), text);
        // The preview shows the field at once; the tag follows at the timer's tick.
        QTRY_VERIFY(Editor(names.tagField)->text().contains(text));
        QCOMPARE(preview->Layout().text(), text);
        QVERIFY(preview->Layout().formats().isEmpty());

        QVERIFY(!form->grab().isNull());
        // Through the window, as the pointer does: whatever lies under it gets the events.
        QWindow* screen = form->windowHandle();
        QVERIFY(screen);
        for (int x = 2; x < preview->width(); x += 8) {
            const QPoint at = preview->mapTo(form.get(), QPoint(x, preview->height() / 2));
            QTest::mouseMove(screen, at);
            QTest::mouseClick(screen, Qt::LeftButton, {}, at);
        }
        const QPoint middle = preview->mapTo(form.get(), preview->rect().center());
        QTest::mouseDClick(screen, Qt::LeftButton, {}, middle);
        // Whatever the clicks left for the event loop is delivered before a call queued now.
        QVERIFY(testing_support::DeliverPostedEvents(form.get()));
        QVERIFY(!form->grab().isNull());

        QCOMPARE(recorder.opened, QList<QUrl>());
        char events[4096];
        const auto got = ::read(watch, events, sizeof events);
        QVERIFY2(got < 0, "a file next to the image markup was opened or read");
        // The tag still carries the markup as typed.
        QVERIFY(Editor(names.tagField)->text().contains(text));
    }

    // The custom colour the chooser gives is always opaque, 24-bit, and written "&H" and
    // ten upper-case hex digits, whatever the user does in the chooser.
    void chooserColourIsTenHexDigits_data()
    {
        QTest::addColumn<QString>("action");  // "set", "type" or "cancel"
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("colorText");

        QTest::newRow("opaque colour")
            << u"set"_s << QColor(0x12, 0x34, 0x56) << QString() << u"&H1200340056"_s;
        QTest::newRow("half transparent colour")
            << u"set"_s << QColor(0x12, 0x34, 0x56, 0x80) << QString() << u"&H1200340056"_s;
        QTest::newRow("fully transparent colour")
            << u"set"_s << QColor(0xAB, 0xCD, 0xEF, 0) << QString() << u"&HAB00CD00EF"_s;
        QTest::newRow("white") << u"set"_s << QColor(Qt::white) << QString() << u"&HFF00FF00FF"_s;
        QTest::newRow("pure blue")
            << u"set"_s << QColor(0, 0, 255) << QString() << u"&H00000000FF"_s;
        QTest::newRow("invalid colour") << u"set"_s << QColor() << QString() << u"&H0000000000"_s;
        QTest::newRow("wide-gamut colour beyond the range")
            << u"set"_s << QColor::fromRgbF(1.5f, -0.5f, 0.25f) << QString() << u"&HFF00000040"_s;
        QTest::newRow("HSV colour with alpha")
            << u"set"_s << QColor::fromHsv(300, 255, 255, 10) << QString() << u"&HFF000000FF"_s;
        QTest::newRow("CMYK colour")
            << u"set"_s << QColor::fromCmyk(255, 0, 0, 0) << QString() << u"&H0000FF00FF"_s;
        QTest::newRow("typed into the HTML field")
            << u"type"_s << QColor() << u"#a1b2c3"_s << u"&HA100B200C3"_s;
        QTest::newRow("cancelled before any colour was accepted")
            << u"cancel"_s << QColor() << QString() << u"&H0000000000"_s;
    }
    void chooserColourIsTenHexDigits()
    {
        QFETCH(QString, action);
        QFETCH(QColor, color);
        QFETCH(QString, typed);
        QFETCH(QString, colorText);

        QVERIFY(Open(Window::Font, clipboard));
        auto* custom = Get<ui::OptionButton>("Option12");
        auto* swatch = Get<QWidget>("Label9");
        auto* tagField = Editor("Text1");
        QVERIFY(custom && swatch && tagField);
        QTest::mouseClick(custom, Qt::LeftButton, {}, custom->rect().center());
        QTRY_COMPARE(tagField->text(), u"<FONT size=\"2\" color=\"&HFF00FF00FF\"></FONT>"_s);

        QTest::mouseDClick(swatch, Qt::LeftButton, {}, swatch->rect().center());
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        if (action == u"set"_s) {
            dialog->setCurrentColor(color);
            DialogButton(dialog, QDialogButtonBox::Ok)->click();
        } else if (action == u"type"_s) {
            QLineEdit* html = nullptr;
            for (auto* edit : dialog->findChildren<QLineEdit*>())
                if (edit->text().startsWith(u'#'))
                    html = edit;
            QVERIFY(html);
            html->setFocus();
            html->selectAll();
            QTest::keyClicks(html, typed);
            QTest::keyClick(html, Qt::Key_Tab);
            DialogButton(dialog, QDialogButtonBox::Ok)->click();
        } else {
            DialogButton(dialog, QDialogButtonBox::Cancel)->click();
        }
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        const auto fill = Get<ui::Shape>("Shape6")->FillColor();
        QVERIFY2(fill <= 0x00FFFFFFu, qPrintable(QString::number(fill, 16)));
        const QString tag = u"<FONT size=\"2\" color=\"%1\"></FONT>"_s.arg(colorText);
        QTRY_COMPARE(tagField->text(), tag);
        static const QRegularExpression tenDigits(u"color=\"&H[0-9A-F]{10}\""_s);
        QVERIFY(tenDigits.match(tagField->text()).hasMatch());
    }

    // The copy button when the clipboard cannot be written, through the program's own
    // clipboard, which finds that the clipboard does not offer its text: the window
    // hands its tag over once per press, shows nothing, tells a screen reader nothing,
    // changes nothing, and goes on working.
    void copyToClipboardThatRefusesChangesNothing_data() { BothWindows(); }
    void copyToClipboardThatRefusesChangesNothing()
    {
        QFETCH(Window, window);
        const Controls names = ControlsOf(window);
        QVERIFY(Open(window, ui::SystemClipboard::Instance()));
        auto* txtmoji = Editor("txtmoji");
        auto* tagField = Editor(names.tagField);
        auto* copy = Get<ui::CommandButton>(names.copyButton);
        QVERIFY(txtmoji && tagField && copy);
        Paste(txtmoji, u"<b>もこ</b>"_s, false);
        if (window == Window::Font) {
            auto* size = Get<ui::OptionButton>("Option3");
            QTest::mouseClick(size, Qt::LeftButton, {}, size->rect().center());
        }
        QTRY_VERIFY(tagField->text().contains(u"<b>もこ</b>"_s));
        const QString tag = tagField->text();
        const ClipboardTaker other(u"held by another program"_s);

        auto snapshot = [this] {
            QStringList state;
            for (auto* field : form->findChildren<ui::TextBox*>())
                state << field->objectName() + u'=' + field->Text();
            for (auto* label : form->findChildren<ui::Label*>())
                state << label->objectName() + u'=' + label->Caption();
            for (auto* option : form->findChildren<ui::OptionButton*>())
                state << option->objectName() + u'=' + QString::number(option->Value());
            for (auto* shape : form->findChildren<ui::Shape*>())
                state << shape->objectName() + u'=' + QString::number(shape->FillColor());
            state << form->windowTitle() << (form->isVisible() ? u"shown"_s : u"hidden"_s);
            return state;
        };
        // A window whose timer rests has done all it had to; one that a press changed
        // would tick before it rests again.
        auto* timer = Get<ui::IntervalTimer>("Timer1");
        QVERIFY(timer);
        const auto resting = [timer] { return timer->Resting(); };
        QVERIFY(QTest::qWaitFor(resting));
        const QStringList before = snapshot();
        const QSize size = form->size();
        const qsizetype windows = QApplication::topLevelWidgets().size();

        QTest::mouseClick(copy, Qt::LeftButton, {}, copy->rect().center());
        copy->setFocus();
        QTest::keyClick(copy, Qt::Key_Space);
        QVERIFY(QTest::qWaitFor(resting));

        QCOMPARE(other.offered, QStringList({tag, tag}));
        QCOMPARE(snapshot(), before);
        QCOMPARE(form->size(), size);
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"held by another program"_s);
        // Nor is a screen reader told of a copy.
        auto* notice = form->findChild<ui::Notice*>();
        QVERIFY(notice);
        QVERIFY(!notice->isVisible());
        QVERIFY(notice->accessibleName().isEmpty());

        // The window goes on following the text.
        QTest::mouseClick(txtmoji, Qt::LeftButton, {}, txtmoji->rect().center());
        QTest::keyClick(txtmoji, Qt::Key_End);
        QTest::keyClicks(txtmoji, u"!"_s);
        QTRY_VERIFY(tagField->text().contains(u"<b>もこ</b>!"_s));
    }
};

QTEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
