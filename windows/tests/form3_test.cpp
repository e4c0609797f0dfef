// SPDX-License-Identifier: MIT
#include <QtGui/QClipboard>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <functional>
#include <memory>

#include "app/startup/application.h"
#include "ui/controls/label.h"
#include "ui/controls/textbox.h"
#include "ui/conversions/twips.h"
#include "ui/form/formslot.h"
#include "windows/form3.h"
#include "windows/form3_design.h"
#include "windows/tests/support.h"

using namespace Qt::StringLiterals;
using testing_support::EditorOf;
using testing_support::Find;
using testing_support::TickAfter;
using testing_support::Type;
using testing_support::WaitUntilResting;

namespace {

namespace design = windows::form3_design;

// The tag built from an untouched window: no text, and the address the window opens with. Tests
// expect it after opening, after reopening and after a hand edit of the tag field.
const QString kFirstTag = u"<A href=\"http://\"></A>"_s;

}  // namespace

// Declared ahead because Change names Form3Test&, while the class in turn uses Change as the type
// of a data column.
class Form3Test;
// A change that a user makes to the window.
using Change = std::function<void(Form3Test&)>;

// Drives one window through key presses and clicks, then reads back its fields and the copies
// recorded in clipboard.texts. The window builds its tag on a timer tick, so checks of the tag
// field either poll with QTRY_COMPARE or follow a helper that waits for the timer; a plain
// QCOMPARE right after typing could still see the old tag.
class Form3Test : public QObject, private testing_support::WindowFixture<windows::Form3> {
    Q_OBJECT

private:
    ui::LineEdit* txtmoji() const { return Editor("txtmoji"); }
    ui::LineEdit* address() const { return Editor("Text1"); }
    ui::LineEdit* tagField() const { return Editor("Text3"); }
    ui::Label* preview() const { return Get<ui::Label>("Label5"); }
    void Copy() { Click("Command2"); }

private slots:
    void initTestCase() { app::PrepareApplication(*qApp); }
    // Runs before each test and each data row. Several tests compare clipboard.texts with a
    // complete list, so they rely on the record being empty at this point.
    void init() { MakeWindow(); }
    void cleanup() { DropWindow(); }

    void opensWithAddressAndFirstTag()
    {
        QCOMPARE(form->windowTitle(), u"もこ・ぱれっと"_s);
        QCOMPARE(form->size(), QSize(312, 212));
        QCOMPARE(QApplication::focusWidget(), txtmoji());
        QCOMPARE(address()->text(), u"http://"_s);
        QCOMPARE(preview()->Caption(), QString());
        QTRY_COMPARE(tagField()->text(), kFirstTag);
        auto* quote = EditorOf(form.get(), "Text2");
        QCOMPARE(quote->text(), u"\""_s);
        // Text2 is never seen by the user: it holds the quote mark that the window puts around the
        // address in the tag.
        QVERIFY(quote->isHidden());
    }

    // A few places, each from the design's twips at 15 to a pixel, among them one that
    // reaches past the window's edge and one in the preview frame.
    void controlsStandWhereDesigned_data()
    {
        testing_support::AddPlaceColumns();
        // Runs from -144 to 377 in a window 312 wide, so it passes both side edges.
        QTest::newRow("Label1") << u"Label1"_s << QString() << QRect(-144, 8, 521, 17);
        QTest::newRow("Text2") << u"Text2"_s << QString() << QRect(8, 80, 10, 18);
        QTest::newRow("Command2") << u"Command2"_s << QString() << QRect(8, 192, 297, 17);
        QTest::newRow("Label5") << u"Label5"_s << u"Picture1"_s << QRect(0, 8, 297, 17);
    }
    void controlsStandWhereDesigned() { testing_support::CheckPlace(form.get()); }

    // What a few controls show when the window opens, as the design gives it.
    void controlsShowTheirDesignValues_data()
    {
        testing_support::AddDesignValueColumns();
        QTest::newRow("Command2") << u"Command2"_s << u"作成したタグを、クリップボードにコピー"_s
                                  << 9.0 << false << false << QString();
        QTest::newRow("Text1") << u"Text1"_s << u"http://"_s << 9.0 << false << false
                               << u"リンク先"_s;
        // The tag field is the window's to fill, at its first tick.
        QTest::newRow("Text3") << u"Text3"_s << kFirstTag << 9.0 << false << false
                               << u"作成したタグ"_s;
        QTest::newRow("Label2") << u"Label2"_s << u"LINK"_s << 11.25 << true << false << QString();
        QTest::newRow("Label4") << u"Label4"_s << u"リンク先"_s << 9.0 << false << false
                                << QString();
        QTest::newRow("Label5") << u"Label5"_s << QString() << 11.25 << false << true
                                << u"完成予想"_s;
        QTest::newRow("Label8") << u"Label8"_s << u"完成予想"_s << 9.75 << true << false
                                << QString();
    }
    void controlsShowTheirDesignValues()
    {
        // The Text3 row expects kFirstTag, which only the first tick writes; once the window
        // rests, that tick has run.
        QVERIFY(testing_support::WaitUntilResting(form.get()));
        testing_support::CheckDesignValues(form.get());
    }

    void everyControlHasADesignedPlace()
    {
        testing_support::CheckEveryControlIsARow(form.get(), design::kControls);
    }

    void previewLooksLikeALink()
    {
        QCOMPARE(preview()->ForeColor(), 0x00FF0000u);
        QVERIFY(preview()->font().underline());
        QCOMPARE(preview()->font().pointSizeF(), 11.25);
        QCOMPARE(preview()->geometry(), QRect(0, 8, 297, 17));
        // One more widget lies between the label and Picture1, hence two steps up. The geometry
        // checked just before is relative to that inner widget.
        QCOMPARE(preview()->parentWidget()->parentWidget(), Get<QWidget>("Picture1"));
    }

    void typedTextReachesPreviewAndTag_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("tag");
        QTest::newRow("plain") << u"top"_s << u"http://example.jp/"_s
                               << u"<A href=\"http://example.jp/\">top</A>"_s;
        // The text goes into the tag as it is, quotes and ampersand included, and a > in the
        // address is not rewritten either.
        QTest::newRow("markup and quote")
            << u"<b>&\"x\"</b>"_s << u"a>b"_s << u"<A href=\"a>b\"><b>&\"x\"</b></A>"_s;
        QTest::newRow("japanese") << u"日本語のページ"_s << u"http://例え.jp/"_s
                                  << u"<A href=\"http://例え.jp/\">日本語のページ</A>"_s;
        QTest::newRow("emptied address") << u"x"_s << QString() << u"<A href=\"\">x</A>"_s;
    }
    void typedTextReachesPreviewAndTag()
    {
        QFETCH(QString, text);
        QFETCH(QString, link);
        QFETCH(QString, tag);
        Type(txtmoji(), text);
        address()->selectAll();
        QTest::keyClick(address(), Qt::Key_Delete);
        Type(address(), link);
        QTRY_COMPARE(tagField()->text(), tag);
        QCOMPARE(preview()->Caption(), text);
        Copy();
        // Compares the whole list, so a press that copied twice would fail as well as one that
        // copied the wrong tag.
        QCOMPARE(clipboard.texts, QStringList{tag});
    }

    // Each field that the tick reads, and the tag field, changed while the window rests,
    // and the window reopened: the first tick after it shows it in the preview, the tag
    // field and strTag (what the copy button copies), and the one after that finds
    // nothing, the tick's own writes included, and rests again.
    void changeWhileRestingShowsInTheNextTick_data()
    {
        QTest::addColumn<QString>("typedBefore");  // while the window may tick
        // The row carries the action itself. Qt Test builds the rows before init() makes a window,
        // so each function gets the test object as an argument and looks up its fields only when
        // it runs.
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("caption");
        QTest::newRow("typed text")
            << QString()
            << Change([](Form3Test& test) { QTest::keyClick(test.txtmoji(), Qt::Key_A); })
            << u"<A href=\"http://\">a</A>"_s << u"a"_s;
        QTest::newRow("typed address")
            << QString()
            << Change([](Form3Test& test) { QTest::keyClick(test.address(), Qt::Key_X); })
            << u"<A href=\"xhttp://\"></A>"_s << QString();
        QTest::newRow("hand edit of the tag field") << QString() << Change([](Form3Test& test) {
            test.tagField()->setFocus();
            QTest::keyClick(test.tagField(), Qt::Key_J);
        }) << kFirstTag << QString();
        // Loaded anew, with its timer running and not yet fired.
        QTest::newRow("reopened") << u"gone"_s << Change([](Form3Test& test) {
            // close() unloads the window, so Show() loads it afresh: "gone" must be missing from
            // both the tag and the caption.
            test.form->close();
            test.form->Show();
        }) << kFirstTag << QString();
    }
    void changeWhileRestingShowsInTheNextTick()
    {
        QFETCH(QString, typedBefore);
        QFETCH(Change, change);
        QFETCH(QString, tag);
        QFETCH(QString, caption);
        // Only the "reopened" row types something beforehand, to give the reopened window a text
        // to forget.
        if (!typedBefore.isEmpty())
            QVERIFY(TickAfter(form.get(), [&] { Type(txtmoji(), typedBefore); }));
        // Without this wait, a tick still due from opening or from typedBefore could be taken for
        // the one that the change brings about.
        QVERIFY(WaitUntilResting(form.get()));

        QVERIFY(TickAfter(form.get(), [&] { change(*this); }));
        // Deliberately not polled: QTRY_COMPARE would also pass if the change took several ticks
        // to show.
        QCOMPARE(tagField()->text(), tag);
        QCOMPARE(preview()->Caption(), caption);
        Copy();
        QCOMPARE(clipboard.texts, QStringList{tag});

        // The tick's own writes are no change: the window rests again, showing the same.
        QVERIFY(WaitUntilResting(form.get()));
        QCOMPARE(tagField()->text(), tag);
        QCOMPARE(preview()->Caption(), caption);
    }

    void handEditOfTagIsReplacedAndNeverCopied()
    {
        // Lets the first fill happen before the edit; otherwise that fill could overwrite the junk
        // and pass for a replacement.
        QTRY_COMPARE(tagField()->text(), kFirstTag);
        tagField()->setFocus();
        Type(tagField(), u"junk"_s);
        QTRY_COMPARE(tagField()->text(), kFirstTag);
        Copy();
        QCOMPARE(clipboard.texts, QStringList{kFirstTag});
    }

    void copyingTwiceCopiesTheSameTagTwice()
    {
        Type(txtmoji(), u"twice"_s);
        QTRY_COMPARE(tagField()->text(), u"<A href=\"http://\">twice</A>"_s);
        Copy();
        Copy();
        // Two equal entries: the second press hands the tag over again although nothing has
        // changed since the first.
        QCOMPARE(clipboard.texts, QStringList(2, u"<A href=\"http://\">twice</A>"_s));
        QCOMPARE(tagField()->text(), u"<A href=\"http://\">twice</A>"_s);
    }

    void copyReachesTheSystemClipboard()
    {
        // Built without the recording clipboard that the other tests use, so its copy goes to the
        // real one. The field accessors look only inside the fixture's form, hence the lookups
        // through &real.
        windows::Form3 real;
        real.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&real));
        QTRY_COMPARE(EditorOf(&real, "Text3")->text(), kFirstTag);
        // Cleared so that a tag left there earlier cannot make the check pass.
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(Find<QWidget>(&real, "Command2"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), kFirstTag);
    }

    void selectionInTagFieldSurvivesTicks()
    {
        QTRY_COMPARE(tagField()->text(), kFirstTag);
        tagField()->setFocus();
        tagField()->setSelection(9, 7);
        // A tick that builds the tag the field already shows leaves the field alone.
        QVERIFY(TickAfter(form.get(), [&] {
            // The two keys cancel out, so the text is empty again and the tag comes out as
            // kFirstTag. Writing even an equal text into the line edit would drop the selection.
            QTest::keyClick(txtmoji(), Qt::Key_X);
            QTest::keyClick(txtmoji(), Qt::Key_Backspace);
        }));
        QCOMPARE(tagField()->text(), kFirstTag);
        QCOMPARE(tagField()->selectedText(), u"http://"_s);
    }

    void reopenedWindowForgetsWhatWasTyped()
    {
        Type(txtmoji(), u"gone"_s);
        QTest::keyClick(address(), Qt::Key_End);
        Type(address(), u"x"_s);
        QTRY_COMPARE(tagField()->text(), u"<A href=\"http://x\">gone</A>"_s);
        form->close();
        QVERIFY(!form->IsLoaded());
        Open();
        QCOMPARE(txtmoji()->text(), QString());
        QCOMPARE(address()->text(), u"http://"_s);
        QTRY_COMPARE(tagField()->text(), kFirstTag);
    }

    void showOfOpenWindowDoesNotLoadAgain()
    {
        // The slot makes its own window through this factory, apart from the fixture's form, but
        // with the same recording clipboard.
        ui::FormSlot<windows::Form3> slot(
            [this] { return std::make_unique<windows::Form3>(clipboard); });
        slot.Show();
        windows::Form3& window = slot.Instance();
        auto* quote = Find<ui::TextBox>(&window, "Text2");
        auto* text = EditorOf(&window, "txtmoji");
        Type(text, u"kept"_s);
        // Were Load to run again, the tag would take this quote mark.
        quote->SetText(u"'"_s);
        slot.Show();
        QCOMPARE(&slot.Instance(), &window);
        QCOMPARE(EditorOf(&window, "txtmoji"), text);
        QCOMPARE(text->text(), u"kept"_s);
        // The tag still has double quotes although Text2 now holds a single one: the mark is taken
        // at load, not at each tick.
        QTRY_COMPARE(EditorOf(&window, "Text3")->text(), u"<A href=\"http://\">kept</A>"_s);
    }

    void tabCyclesFieldsFrameTagAndButton()
    {
        // Starts after txtmoji, which has the focus when the window opens, and ends on it, so five
        // Tabs go full circle. The hidden Text2 is no stop.
        const char* cycle[] = {"Text1", "Picture1", "Text3", "Command2", "txtmoji"};
        for (const char* name : cycle) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), u"Command2"_s);
        // Return on the focused button must count as a press, which the single recorded copy
        // shows.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(clipboard.texts.size(), 1);
    }

    void resizingMovesNothing()
    {
        const QSize designed = form->size();
        form->showMaximized();
        // Maximizing may take effect later; without waiting for a new size, the places would be
        // checked in a window not yet resized and prove nothing.
        QTRY_VERIFY(form->size() != designed);
        QCOMPARE(Get<QWidget>("Command2")->geometry(), QRect(8, 192, 297, 17));
        QCOMPARE(Get<QWidget>("Label1")->geometry(), QRect(-144, 8, 521, 17));
    }
};

// Supplies main() with a QApplication and runs the slots. The .moc included after it is needed
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(Form3Test)
#include "form3_test.moc"
