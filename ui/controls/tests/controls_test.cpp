// SPDX-License-Identifier: MIT
#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QElapsedTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "ui/controls/accessibility.h"
#include "ui/controls/intervaltimer.h"
#include "ui/controls/label.h"
#include "ui/controls/textbox.h"
#include "ui/conversions/fonts.h"
#include "ui/conversions/text.h"
#include "ui/editor/lineedit.h"

using namespace Qt::StringLiterals;

// The controls in the windows' terms: captions drawn as typed, timers that keep one beat,
// text boxes and their two writes.
class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ui::UseDesignFont();
        ui::InstallAccessibility();
    }

    void labelShowsMarkupAndAmpersandsAsTyped()
    {
        ui::Label label(nullptr);
        label.resize(300, 40);
        const QString caption = u"<b>x</b> &File <img src=\"x.png\">"_s;
        label.SetCaption(caption);
        QCOMPARE(label.Layout().text(), caption);
    }

    void longCaptionShowsTheLinesOfTheWholeText()
    {
        QString words;
        while (words.size() < 200'000)
            words += u"moko palette もこ・ぱれっと "_s;
        ui::Label whole(nullptr);
        ui::Label head(nullptr);
        for (ui::Label* label : {&whole, &head}) {
            label->SetFont({9.75});
            label->SetAlignment(ui::Label::Alignment::Center);
        }
        // A label tall enough for every line lays out the whole text.
        whole.resize(281, 1'000'000);
        head.resize(281, 49);
        whole.SetCaption(words.first(8'000));
        head.SetCaption(words);
        const QTextLayout& part = head.Layout();
        QVERIFY(part.text().size() < words.size());
        QVERIFY(part.lineCount() >= 4);
        for (int i = 0; i < 4; ++i) {
            const QTextLine a = part.lineAt(i);
            const QTextLine b = whole.Layout().lineAt(i);
            QCOMPARE(a.textStart(), b.textStart());
            QCOMPARE(a.textLength(), b.textLength());
            QCOMPARE(a.naturalTextRect(), b.naturalTextRect());
        }
    }

    void wordLongerThanTheLabelWraps()
    {
        ui::Label label(nullptr);
        label.resize(100, 60);
        label.SetCaption(QString(500, u'w'));
        const QTextLayout& layout = label.Layout();
        QVERIFY(layout.lineCount() > 1);
        QVERIFY(layout.lineAt(0).naturalTextWidth() <= 100);
    }

    // A label that takes a field's text reads it from the field: while the field's edits
    // leave the head it has laid out alone, the layout stands and nothing is drawn again.
    void labelFollowsAField()
    {
        QWidget window;
        auto* box = new ui::TextBox(&window);
        ui::Label label(nullptr);
        label.resize(300, 20);
        QString words;
        while (words.size() < 10'000)
            words += u"moko palette もこ・ぱれっと "_s;
        box->SetText(words);
        label.SetCaption(*box);
        QCOMPARE(label.Caption(), words);
        const QTextLayout* laid = &label.Layout();
        QVERIFY(label.LaidOutHead());
        QVERIFY(laid->text().size() < 1'000);

        box->Editor().end(false);
        box->Editor().insert(u"x"_s);
        label.SetCaption(*box);
        QCOMPARE(label.Caption(), words + u'x');
        QCOMPARE(&label.Layout(), laid);

        box->Editor().home(false);
        box->Editor().insert(u"y"_s);
        label.SetCaption(*box);
        QCOMPARE(label.Layout().text().first(6), u"ymoko "_s);
        label.SetCaption(u"own"_s);
        QCOMPARE(label.Caption(), u"own"_s);
    }

    // The tag field shows the text field's text between an opening and a closing, and
    // the window's copy is the same buffer. After the edits of each row the next call
    // edits that buffer where it changed, or builds it anew where it cannot tell.
    void joinedTextFollowsTheField_data()
    {
        QTest::addColumn<QString>("edits");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QString>("tag");
        QTest::newRow("typed at the end")
            << u"@4 x"_s << u"<B>"_s << u"</B>"_s << u"<B>mokox</B>"_s;
        QTest::newRow("erased in front") << u"@1 <"_s << u"<B>"_s << u"</B>"_s << u"<B>oko</B>"_s;
        QTest::newRow("typed, then undone")
            << u"@4 x u"_s << u"<B>"_s << u"</B>"_s << u"<B>moko</B>"_s;
        QTest::newRow("replaced whole")
            << u"=palette"_s << u"<B>"_s << u"</B>"_s << u"<B>palette</B>"_s;
        QTest::newRow("emptied") << u"=_"_s << u"<B>"_s << u"</B>"_s << u"<B></B>"_s;
        QTest::newRow("new opening and closing")
            << u"@0 x"_s << u"<FONT size=\"3\">"_s << u"</FONT>"_s
            << u"<FONT size=\"3\">xmoko</FONT>"_s;
        QTest::newRow("too many edits to tell") << u"@4 x < x < x < x < x < x < x < x < x <"_s
                                                << u"<B>"_s << u"</B>"_s << u"<B>moko</B>"_s;
    }
    void joinedTextFollowsTheField()
    {
        QFETCH(QString, edits);
        QFETCH(QString, opening);
        QFETCH(QString, closing);
        QFETCH(QString, tag);
        QWidget window;
        auto* text = new ui::TextBox(&window);
        auto* tagField = new ui::TextBox(&window);
        text->SetText(u"moko"_s);
        QString joined;
        tagField->ShowJoined(u"<B>", *text, u"</B>", joined);
        QCOMPARE(joined, u"<B>moko</B>"_s);

        ui::LineEdit& field = text->Editor();
        for (const QString& edit : edits.split(u' ')) {
            if (edit.startsWith(u'@'))
                field.setCursorPosition(edit.mid(1).toInt());
            else if (edit.startsWith(u'='))
                field.setText(edit.mid(1).remove(u'_'));
            else if (edit == u"<"_s)
                field.backspace();
            else if (edit == u"u"_s)
                field.undo();
            else
                field.insert(edit);
        }
        tagField->ShowJoined(ui::View(opening), *text, ui::View(closing), joined);
        QCOMPARE(joined, tag);
        QCOMPARE(tagField->Text(), tag);
        QCOMPARE(tagField->Text().constData(), joined.constData());
    }

    // Once the tag has room to grow, a key typed into the text edits it where it is.
    void joinedTextIsEditedInPlace()
    {
        QWidget window;
        auto* text = new ui::TextBox(&window);
        auto* tagField = new ui::TextBox(&window);
        text->SetText(QString(100'000, u'm'));
        QString joined;
        tagField->ShowJoined(u"<B>", *text, u"</B>", joined);
        text->Editor().end(false);
        text->Editor().insert(u"x"_s);
        tagField->ShowJoined(u"<B>", *text, u"</B>", joined);
        const QChar* kept = joined.constData();
        for (const QString& key : {u"y"_s, u"z"_s}) {
            text->Editor().insert(key);
            tagField->ShowJoined(u"<B>", *text, u"</B>", joined);
        }
        QCOMPARE(joined.constData(), kept);
        QCOMPARE(joined, u"<B>"_s + QString(100'000, u'm') + u"xyz</B>"_s);
    }

    // A hand edit of the tag field is replaced; a selection made in it, where nothing
    // changed, stays.
    void joinedTextReplacesHandEdits()
    {
        QWidget window;
        auto* text = new ui::TextBox(&window);
        auto* tagField = new ui::TextBox(&window);
        text->SetText(u"moko"_s);
        QString joined;
        tagField->ShowJoined(u"<B>", *text, u"</B>", joined);
        tagField->Editor().setSelection(3, 4);
        tagField->ShowJoined(u"<B>", *text, u"</B>", joined);
        QCOMPARE(tagField->Editor().selectedText(), u"moko"_s);

        tagField->Editor().insert(u"hand"_s);
        QCOMPARE(tagField->Text(), u"<B>hand</B>"_s);
        QCOMPARE(joined, u"<B>moko</B>"_s);
        tagField->ShowJoined(u"<B>", *text, u"</B>", joined);
        QCOMPARE(tagField->Text(), u"<B>moko</B>"_s);
        QCOMPARE(tagField->Editor().cursorPosition(), 0);
        QVERIFY(!tagField->Editor().isUndoAvailable());
    }

    void timersOfOneIntervalKeepOneBeat()
    {
        ui::IntervalTimer first(nullptr);
        ui::IntervalTimer second(nullptr);
        QList<std::pair<int, qint64>> firings;
        QElapsedTimer clock;
        clock.start();
        for (auto [timer, id] : {std::pair{&first, 1}, std::pair{&second, 2}}) {
            timer->SetInterval(5);
            connect(timer, &ui::IntervalTimer::Timer, this, [&, id = id] {
                firings.append({id, clock.nsecsElapsed()});
            });
        }
        first.SetEnabled(true);
        QTRY_VERIFY(!firings.isEmpty());  // started at different moments
        second.SetEnabled(true);
        QTRY_VERIFY(firings.size() >= 20);
        first.SetEnabled(false);
        second.SetEnabled(false);
        // Once both run, they fire one right after the other, in the same wake-up.
        const auto together = std::find_if(firings.begin(), firings.end(),
                                           [](const auto& f) { return f.first == 2; });
        QVERIFY(together != firings.begin() && together != firings.end());
        for (auto at = together - 1; at + 1 < firings.end(); at += 2) {
            QCOMPARE(at->first, 1);
            QCOMPARE((at + 1)->first, 2);
            QVERIFY((at + 1)->second - at->second < 1'000'000);
        }
        // Stopped timers stay quiet: the beat has no Qt timer left to fire them.
        QVERIFY(QAbstractEventDispatcher::instance()->registeredTimers(ui::Beat::Of(5)).isEmpty());
    }

    // Closing a window from a handler stops or deletes the timers of that window, maybe
    // another of the same beat still to fire: it fires no more, in this beat or later.
    void handlerMayStopOrDeleteATimerOfItsBeat_data()
    {
        QTest::addColumn<bool>("deletes");
        QTest::newRow("stops") << false;
        QTest::newRow("deletes") << true;
    }
    void handlerMayStopOrDeleteATimerOfItsBeat()
    {
        QFETCH(bool, deletes);
        ui::IntervalTimer first(nullptr);
        auto second = std::make_unique<ui::IntervalTimer>(nullptr);
        ui::IntervalTimer third(nullptr);
        int firstFirings = 0;
        int secondFirings = 0;
        int thirdFirings = 0;
        connect(&first, &ui::IntervalTimer::Timer, this, [&] {
            ++firstFirings;
            if (deletes)
                second.reset();
            else if (second)
                second->SetEnabled(false);
        });
        connect(second.get(), &ui::IntervalTimer::Timer, this, [&] { ++secondFirings; });
        connect(&third, &ui::IntervalTimer::Timer, this, [&] { ++thirdFirings; });
        for (ui::IntervalTimer* timer : {&first, second.get(), &third})
            timer->SetInterval(5);
        for (ui::IntervalTimer* timer : {&first, second.get(), &third})
            timer->SetEnabled(true);
        QTRY_VERIFY(thirdFirings >= 3);
        QCOMPARE(secondFirings, 0);
        QCOMPARE(thirdFirings, firstFirings);  // each fires once a beat
        // A stopped timer starts again, and joins the beat once.
        if (!deletes) {
            first.SetEnabled(false);
            second->SetEnabled(true);
            const int before = thirdFirings;
            QTRY_VERIFY(secondFirings >= 3);
            QVERIFY(std::abs(secondFirings - (thirdFirings - before)) <= 1);
        }
        third.SetEnabled(false);
    }

    void textBoxHasNoLengthLimit()
    {
        QWidget window;
        auto* box = new ui::TextBox(&window);
        const QString text(100'000, u'x');
        box->SetText(text);
        QCOMPARE(box->Text().size(), 100'000);
    }

    // SetText always replaces the text: the caret goes to the front, the undo history is
    // forgotten and the change is told. ShowText leaves a field that already holds the
    // text as the user left it, and tells of nothing.
    void textBoxWrites_data()
    {
        QTest::addColumn<bool>("show");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("untouched");
        QTest::newRow("SetText, the text it holds") << false << u"moko"_s << false;
        QTest::newRow("SetText, another text") << false << u"palette"_s << false;
        QTest::newRow("ShowText, the text it holds") << true << u"moko"_s << true;
        QTest::newRow("ShowText, another text") << true << u"palette"_s << false;
    }
    void textBoxWrites()
    {
        QFETCH(bool, show);
        QFETCH(QString, written);
        QFETCH(bool, untouched);
        QWidget window;
        auto* box = new ui::TextBox(&window);
        ui::LineEdit& editor = box->Editor();
        QTest::keyClicks(&editor, u"moko"_s);
        editor.setSelection(1, 2);
        QVERIFY(editor.isUndoAvailable());
        QSignalSpy edits(box, &ui::TextBox::Edited);

        if (show)
            box->ShowText(written);
        else
            box->SetText(written);
        QCOMPARE(box->Text(), written);
        QCOMPARE(edits.count(), 0);  // the program's write is no edit
        QCOMPARE(editor.selectedText(), untouched ? u"ok"_s : QString());
        QCOMPARE(editor.cursorPosition(), untouched ? 3 : 0);
        QCOMPARE(editor.isUndoAvailable(), untouched);
    }

    void everyEditOfTheUserIsAnEdit()
    {
        QWidget window;
        auto* box = new ui::TextBox(&window);
        QSignalSpy edits(box, &ui::TextBox::Edited);
        QTest::keyClick(&box->Editor(), Qt::Key_A);
        QTest::keyClick(&box->Editor(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edits.count(), 2);
        QCOMPARE(box->Text(), QString());
    }
};

QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
