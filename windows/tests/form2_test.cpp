// SPDX-License-Identifier: MIT
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QAccessible>
#include <QtGui/QClipboard>
#include <QtGui/QFontInfo>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <functional>
#include <memory>

#include "app/startup/application.h"
#include "core/tagtext.h"
#include "ui/controls/commandbutton.h"
#include "ui/controls/intervaltimer.h"
#include "ui/controls/label.h"
#include "ui/controls/notice.h"
#include "ui/controls/optionbutton.h"
#include "ui/controls/shape.h"
#include "ui/controls/textbox.h"
#include "ui/conversions/twips.h"
#include "windows/form2.h"
#include "windows/form2_design.h"
#include "windows/form3.h"
#include "windows/tests/support.h"

using namespace Qt::StringLiterals;
using testing_support::EditorOf;
using testing_support::Find;
using testing_support::TickAfter;
using testing_support::TimerOf;
using testing_support::WaitUntilResting;

namespace {

namespace design = windows::form2_design;

// The tag of a window left as it opened: no text, black, and the size 2 that stands until a size
// button is clicked.
const QString kEmptyBlackTag = u"<FONT size=\"2\" color=\"black\"></FONT>"_s;

}  // namespace

// Declared ahead because Change takes the class as its argument, while the class in turn uses
// Change in its data rows.
class Form2Test;
// A change that a user makes to the window.
using Change = std::function<void(Form2Test&)>;

class Form2Test : public QObject, private testing_support::WindowFixture<windows::Form2> {
    Q_OBJECT

private:
    // These look their control up at each call, since closing the window destroys its controls and
    // opening it makes others.
    ui::LineEdit* txtmoji() const { return Editor("txtmoji"); }
    ui::LineEdit* tagField() const { return Editor("Text1"); }
    ui::Label* preview() const { return Get<ui::Label>("Label7"); }
    // Numbers run from 1 to 5 for the sizes and from 7 to 12 for the colours; there is no 6. The
    // temporary name lasts just until Get returns.
    ui::OptionButton* option(int n) const
    {
        return Get<ui::OptionButton>(qPrintable(u"Option%1"_s.arg(n)));
    }
    // The first tick takes the marked colour into the window's state.
    void WaitForFirstTick() { QTRY_VERIFY(!tagField()->text().isEmpty()); }
    // The label in front of the custom swatch takes the pointer there.
    QWidget* customSwatch() const { return Get<QWidget>("Label9"); }

private slots:
    // Fonts and settings of the application must be in place before the first window is built.
    void initTestCase() { app::PrepareApplication(*qApp); }
    void init() { MakeWindow(); }
    void cleanup() { DropWindow(); }

    void opensWithBlackMarkedAndTagForNothing()
    {
        QCOMPARE(form->windowTitle(), u"もこ・ぱれっと　-FONT-"_s);
        QCOMPARE(form->size(), QSize(312, 281));
        // Each button except 11. The message names the one that fails, which a bare check in a
        // loop would not.
        for (int n : {1, 2, 3, 4, 5, 7, 8, 9, 10, 12})
            QVERIFY2(!option(n)->isChecked(), qPrintable(u"Option%1"_s.arg(n)));
        QVERIFY(option(11)->isChecked());
        QCOMPARE(QApplication::focusWidget(), txtmoji());
        // The field is filled by the first tick, not by the load, so this has to wait.
        QTRY_COMPARE(tagField()->text(), kEmptyBlackTag);
        QCOMPARE(preview()->Caption(), QString());
        // The design's own size, which none of the size buttons gives (9, 12, 14, 19 and 33
        // points).
        QCOMPARE(preview()->font().pointSizeF(), 9.75);
        QCOMPARE(Get<ui::Shape>("Shape6")->FillColor(), 0x00FFFFFFu);
    }

    // A few places, each from the design's twips at 15 to a pixel, among them one that
    // reaches past the window's edge and one in the preview frame.
    void controlsStandWhereDesigned_data()
    {
        testing_support::AddPlaceColumns();
        QTest::newRow("txtmoji") << u"txtmoji"_s << QString() << QRect(88, 32, 217, 18);
        QTest::newRow("Option5") << u"Option5"_s << QString() << QRect(216, 56, 41, 17);
        QTest::newRow("Shape6") << u"Shape6"_s << QString() << QRect(232, 104, 25, 17);
        QTest::newRow("Line1") << u"Line1"_s << QString() << QRect(56, 151, 200, 1);
        // Placed within Picture1, so the 0 and 8 count from the frame's corner.
        QTest::newRow("Label7") << u"Label7"_s << u"Picture1"_s << QRect(0, 8, 281, 49);
    }
    void controlsStandWhereDesigned() { testing_support::CheckPlace(form.get()); }

    // What a few controls show when the window opens, as the design gives it.
    void controlsShowTheirDesignValues_data()
    {
        testing_support::AddDesignValueColumns();
        QTest::newRow("Command1") << u"Command1"_s << u"作成したタグを、クリップボードにコピー"_s
                                  << 9.0 << false << false << QString();
        QTest::newRow("Text2") << u"Text2"_s << u"\""_s << 9.0 << false << false << QString();
        QTest::newRow("txtmoji") << u"txtmoji"_s << QString() << 9.0 << false << false
                                 << u"表示する文字"_s;
        QTest::newRow("Option3") << u"Option3"_s << u"3"_s << 9.0 << false << false << QString();
        // This button's caption says nothing of its colour, so the last column expects the word
        // for red.
        QTest::newRow("Option8") << u"Option8"_s << u"Option8"_s << 9.0 << false << false
                                 << u"赤"_s;
        QTest::newRow("Label9") << u"Label9"_s << QString() << 36.0 << false << false
                                << u"その他の色"_s;
        QTest::newRow("Label8") << u"Label8"_s << u"完成予想"_s << 9.75 << true << false
                                << QString();
        QTest::newRow("Label6") << u"Label6"_s << u"その他"_s << 9.0 << true << false << QString();
        QTest::newRow("Label1") << u"Label1"_s << u"FONT"_s << 12.0 << true << false << QString();
        QTest::newRow("Label7") << u"Label7"_s << QString() << 9.75 << false << false
                                << u"完成予想"_s;
    }
    void controlsShowTheirDesignValues() { testing_support::CheckDesignValues(form.get()); }

    // Catches a control that the window has but the design table lacks, which the selected rows
    // above would not show.
    void everyControlHasADesignedPlace()
    {
        testing_support::CheckEveryControlIsARow(form.get(), design::kControls);
    }

    void captionsUseTheJapaneseFace()
    {
        // QFontInfo tells which font is really in use, not the one asked for, so a substitute for
        // a missing face is noticed. Systems report the family in Latin or Japanese letters, and
        // either will do.
        const QFontInfo info(Get<ui::Label>("Label10")->font());
        QVERIFY2(info.family().contains(u"Gothic"_s) || info.family().contains(u"ゴシック"_s),
                 qPrintable(info.family()));
        // Nine points at 96 pixels to the inch: 9 * 96 / 72 = 12.
        QCOMPARE(info.pixelSize(), 12);
        // Measured with whole-pixel advances, the caption fits its label on one line.
        QCOMPARE(Get<ui::Label>("Label10")->Layout().lineCount(), 1);
    }

    void typedTextShowsInPreviewAndTag()
    {
        testing_support::Type(txtmoji(), u"Hello もこ"_s);
        QTRY_COMPARE(tagField()->text(), u"<FONT size=\"2\" color=\"black\">Hello もこ</FONT>"_s);
        // The preview reads the text from the field; the tick has it draw what it reads.
        QCOMPARE(preview()->Caption(), u"Hello もこ"_s);
        QCOMPARE(preview()->Layout().text(), u"Hello もこ"_s);
        // Emptied as a user does: all of it selected, then deleted.
        txtmoji()->selectAll();
        QTest::keyClick(txtmoji(), Qt::Key_Delete);
        QTRY_COMPARE(tagField()->text(), kEmptyBlackTag);
        QCOMPARE(preview()->Caption(), QString());
    }

    // Sizes and colours form one group with a single mark, so the last click alone stays marked,
    // while the tag must keep what both clicks chose.
    void sizeAndColourCombine_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("marked");
        QTest::newRow("size 3 then red") << QStringList{u"Option3"_s, u"Option8"_s} << u"Option8"_s;
        QTest::newRow("red then size 3") << QStringList{u"Option8"_s, u"Option3"_s} << u"Option3"_s;
    }
    void sizeAndColourCombine()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, marked);
        testing_support::Type(txtmoji(), u"abc"_s);
        // Each click gets a tick of its own. The tick reads which button is marked, so a second
        // click before it would take the mark away and the first choice would be lost.
        for (const QString& name : clicks)
            QVERIFY(TickAfter(form.get(), [&] { Click(qPrintable(name)); }));
        const auto buttons = form->findChildren<ui::OptionButton*>();
        // Guards the loop below, which would pass over missing buttons without a word.
        QCOMPARE(buttons.size(), 11);
        for (auto* button : buttons)
            QCOMPARE(button->isChecked(), button->objectName() == marked);
        // Button 3 stands for size 5 in the tag and 14 points in the preview. Both orders of
        // clicking must end here.
        QTRY_COMPARE(tagField()->text(), u"<FONT size=\"5\" color=\"red\">abc</FONT>"_s);
        QCOMPARE(preview()->font().pointSizeF(), 14.0);
        QCOMPARE(preview()->ForeColor(), 0x000000FFu);
    }

    // The number in the tag is the button's number plus 2, so button 1 gives 3 and button 5 gives
    // 7. The points follow no such rule and are listed one by one.
    void everySizeButtonSetsPreviewSizeAndTag_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("attribute");
        QTest::newRow("1") << 1 << 9.0 << u"3"_s;
        QTest::newRow("2") << 2 << 12.0 << u"4"_s;
        QTest::newRow("3") << 3 << 14.0 << u"5"_s;
        QTest::newRow("4") << 4 << 19.0 << u"6"_s;
        QTest::newRow("5") << 5 << 33.0 << u"7"_s;
    }
    void everySizeButtonSetsPreviewSizeAndTag()
    {
        QFETCH(int, button);
        QFETCH(double, points);
        QFETCH(QString, attribute);
        // Black has to be read while its button is still marked. The click on a size button takes
        // that mark away.
        WaitForFirstTick();
        Click(qPrintable(u"Option%1"_s.arg(button)));
        QTRY_COMPARE(tagField()->text(),
                     u"<FONT size=\"%1\" color=\"black\"></FONT>"_s.arg(attribute));
        QCOMPARE(preview()->font().pointSizeF(), points);
    }

    void customColourFromTheChooser()
    {
        Click("Option12");
        // Unused, the custom swatch is white.
        QTRY_COMPARE(tagField()->text(), u"<FONT size=\"2\" color=\"&HFF00FF00FF\"></FONT>"_s);
        QVERIFY(testing_support::ChooseColor(customSwatch(), QColor(0x12, 0x34, 0x56)));
        // Colours are held with blue in the highest byte and red in the lowest, so red 12, green
        // 34 and blue 56 become 0x00563412.
        QCOMPARE(Get<ui::Shape>("Shape6")->FillColor(), 0x00563412u);
        // The custom colour is written as red, green and blue in hexadecimal with 00 between them:
        // 12 00 34 00 56. White therefore reads FF 00 FF 00 FF.
        QTRY_COMPARE(tagField()->text(), u"<FONT size=\"2\" color=\"&H1200340056\"></FONT>"_s);
        QCOMPARE(preview()->ForeColor(), 0x00563412u);
    }

    // A confirmed colour fills the swatch at once but enters the tag only when Option12 is marked.
    void confirmedColourWaitsForTheCustomButton()
    {
        QVERIFY(TickAfter(form.get(), [&] { Click("Option8"); }));
        bool chosen = false;
        // The comparison below expects an unchanged tag, so a tick must pass first; without it the
        // old text would prove nothing.
        QVERIFY(TickAfter(form.get(), [&] {
            chosen = testing_support::ChooseColor(customSwatch(), QColor(0, 255, 0));
        }));
        QVERIFY(chosen);
        QCOMPARE(Get<ui::Shape>("Shape6")->FillColor(), 0x0000FF00u);
        QCOMPARE(tagField()->text(), u"<FONT size=\"2\" color=\"red\"></FONT>"_s);
        Click("Option12");
        QTRY_COMPARE(tagField()->text(), u"<FONT size=\"2\" color=\"&H0000FF0000\"></FONT>"_s);
    }

    // A cancel does not leave the swatch as it was: it fills it with the colour last confirmed in
    // this chooser. With none confirmed that is black, so even the white of the design is lost.
    void cancelledChooserGivesLastConfirmedColour()
    {
        auto* swatch = Get<ui::Shape>("Shape6");
        QVERIFY(testing_support::CancelChooser(customSwatch()));
        QCOMPARE(swatch->FillColor(), 0x00000000u);  // nothing confirmed yet: black

        QVERIFY(testing_support::ChooseColor(customSwatch(), QColor(255, 0, 0)));
        QCOMPARE(swatch->FillColor(), 0x000000FFu);
        // After a confirmed red the cancel gives red again, so the swatch looks untouched.
        QVERIFY(testing_support::CancelChooser(customSwatch()));
        QCOMPARE(swatch->FillColor(), 0x000000FFu);

        // A reloaded window has a new chooser, black until a colour is confirmed.
        form->close();
        // Opening after a close builds the controls anew, which brings back the white swatch, as
        // well as the chooser.
        Open();
        QCOMPARE(Get<ui::Shape>("Shape6")->FillColor(), 0x00FFFFFFu);
        QVERIFY(testing_support::CancelChooser(customSwatch()));
        QCOMPARE(Get<ui::Shape>("Shape6")->FillColor(), 0x00000000u);
    }

    // The window unloaded while its chooser is open (as Unload does; Qt ignores the close
    // box of a window that the chooser blocks): the chooser closes with it, nothing of
    // the window is touched after, and the window opens again as new.
    void unloadWhileChooserIsOpenTouchesNothing()
    {
        Click("Option12");
        // QPointer turns null when its object is destroyed, so the old swatch and the chooser can
        // be watched past their end without touching freed memory.
        const QPointer<QWidget> oldSwatch = Get<QWidget>("Shape6");
        QPointer<QColorDialog> chooser;
        bool looked = false;
        bool chooserClosedWithWindow = false;
        // A chooser left open would have its colour confirmed by the user a moment later.
        auto confirmLater = [&] {
            // A chooser already destroyed counts as closed, and testing for null first keeps the
            // second half from using it.
            chooserClosedWithWindow = !chooser || !chooser->isVisible();
            if (!chooserClosedWithWindow) {
                chooser->setCurrentColor(QColor(255, 0, 0));
                chooser->accept();
            }
            looked = true;
        };
        // Queued ahead of the double-click and run from the event loop, once the chooser is up. It
        // closes the window under the chooser and leaves the look at the result to a later turn of
        // the loop.
        QTimer::singleShot(0, this, [&] {
            chooser = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            // With no chooser, `looked` stays false and the wait below fails.
            if (!chooser)
                return;
            form->close();
            QTimer::singleShot(0, this, confirmLater);
        });
        QTest::mouseDClick(customSwatch(), Qt::LeftButton, {}, customSwatch()->rect().center());
        // Keeps the event loop running until the second step is done. The locals that the lambdas
        // refer to must not go away before that.
        QTRY_VERIFY(looked);
        QVERIFY(chooserClosedWithWindow);
        QVERIFY(!form->IsLoaded());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // Destruction may wait for the event loop, so this is allowed some time, unlike the checks
        // before it.
        QTRY_VERIFY(oldSwatch.isNull() && chooser.isNull());

        // White at opening and black after a cancel show that neither the old swatch nor the old
        // chooser's colour came back.
        Open();
        auto* swatch = Get<ui::Shape>("Shape6");
        QCOMPARE(swatch->FillColor(), 0x00FFFFFFu);
        QVERIFY(testing_support::CancelChooser(customSwatch()));
        QCOMPARE(swatch->FillColor(), 0x00000000u);
        QVERIFY(testing_support::ChooseColor(customSwatch(), QColor(0, 0, 255)));
        QCOMPARE(swatch->FillColor(), 0x00FF0000u);
        Click("Option12");
        // Blue fills only the last pair of digits in the tag, though it sits in the highest byte
        // of the fill colour just compared.
        QTRY_COMPARE(tagField()->text(), u"<FONT size=\"2\" color=\"&H00000000FF\"></FONT>"_s);
    }

    // Beyond the design, the keyboard reaches the chooser: Space or Enter on the focused
    // swatch opens it, as the double-click does, and the cancel turns the swatch black as
    // it does there. A click still gives the swatch no focus.
    void focusedSwatchOpensTheChooserBySpaceAndEnter_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
        QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
        QTest::newRow("Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }
    void focusedSwatchOpensTheChooserBySpaceAndEnter()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        auto* swatch = customSwatch();
        // Done before the swatch has had the focus, so the check after it can tell whether a click
        // gives it.
        QTest::mouseClick(swatch, Qt::LeftButton, {}, swatch->rect().center());
        QVERIFY(!swatch->hasFocus());
        swatch->setFocus(Qt::TabFocusReason);
        QVERIFY(swatch->hasFocus());
        QTest::keyClick(swatch, Qt::Key(key), modifiers);
        // The key press returns with the chooser still open, so it can be fetched and cancelled
        // directly, with no timer.
        auto* chooser = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        QVERIFY(chooser);
        chooser->reject();
        QCOMPARE(Get<ui::Shape>("Shape6")->FillColor(), 0x00000000u);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // Other keys do nothing.
        QTest::keyClick(swatch, Qt::Key_A);
        // Space opens the chooser only without a modifier.
        QTest::keyClick(swatch, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // Only a copy that reached the clipboard is told to a screen reader, and nothing of
    // it shows on the screen.
    void copyThatReachedTheClipboardIsToldAndShowsNothing()
    {
        // The first tick has to be over before the picture is taken, or the tag appearing would
        // count as a difference.
        QTRY_COMPARE(tagField()->text(), kEmptyBlackTag);
        auto* notice = form->findChild<ui::Notice*>();
        QVERIFY(notice);
        QVERIFY(notice->accessibleName().isEmpty());
        auto* copy = Get<ui::CommandButton>("Command1");
        // Focus is set before the first picture, so that its mark on the button is the same in
        // both.
        copy->setFocus();
        const QImage before = form->grab().toImage();
        QTest::keyClick(copy, Qt::Key_Space);
        QCOMPARE(notice->accessibleName(), u"タグをコピーしました"_s);
        // The notice stays visible to Qt, since a hidden widget would be left out for a screen
        // reader. Its size of nothing is what keeps it off the screen.
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->size(), QSize(0, 0));
        QCOMPARE(QAccessible::queryAccessibleInterface(notice)->role(), QAccessible::Notification);
        QCOMPARE(form->grab().toImage(), before);
    }

    void otherSwatchesAndSingleClicksDoNothing()
    {
        // Shapes let the pointer through to the window, which has no handler.
        for (const char* name : {"Shape1", "Shape2", "Shape3", "Shape4", "Shape5"}) {
            auto* swatch = Get<QWidget>(name);
            QVERIFY(swatch->testAttribute(Qt::WA_TransparentForMouseEvents));
            // The place is counted in the parent's coordinates because the parent gets the
            // double-click: the window system would pass it on in the same way, past a shape that
            // lets the pointer through.
            const QPoint at = swatch->geometry().center();
            QTest::mouseDClick(swatch->parentWidget(), Qt::LeftButton, {}, at);
            QCOMPARE(QApplication::activeModalWidget(), nullptr);
        }
        auto* label = Get<QWidget>("Label9");
        QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // Still the design's white. A chooser that had opened and been cancelled would have left
        // black.
        QCOMPARE(Get<ui::Shape>("Shape6")->FillColor(), 0x00FFFFFFu);
        QVERIFY(option(11)->isChecked());
    }

    // Each kind of change that the tick reads, made while the window rests: the first
    // tick after it shows it in the preview, the tag field and strTag (what the copy
    // button copies), and the one after that finds nothing, the tick's own writes
    // included, and rests again.
    void changeWhileRestingShowsInTheNextTick_data()
    {
        QTest::addColumn<QStringList>("before");  // clicks while the window may tick
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<uint>("color");  // of the preview's text

        // Captures only the pointer to the name, which suits the string literals passed here
        // because they last for the whole run. The rows are built before init has made a window,
        // so a change gets the test object and looks up its controls when it runs.
        const auto click = [](const char* name) {
            return Change([name](Form2Test& test) { test.Click(name); });
        };
        // A single key press, so that one tick must be enough to show it.
        QTest::newRow("typed text")
            << QStringList()
            << Change([](Form2Test& test) { QTest::keyClick(test.txtmoji(), Qt::Key_A); })
            << u"<FONT size=\"2\" color=\"black\">a</FONT>"_s << u"a"_s << 0x00000000u;
        QTest::newRow("size button Option1")
            << QStringList() << click("Option1") << u"<FONT size=\"3\" color=\"black\"></FONT>"_s
            << QString() << 0x00000000u;
        QTest::newRow("size button Option2")
            << QStringList() << click("Option2") << u"<FONT size=\"4\" color=\"black\"></FONT>"_s
            << QString() << 0x00000000u;
        QTest::newRow("size button Option3")
            << QStringList() << click("Option3") << u"<FONT size=\"5\" color=\"black\"></FONT>"_s
            << QString() << 0x00000000u;
        QTest::newRow("size button Option4")
            << QStringList() << click("Option4") << u"<FONT size=\"6\" color=\"black\"></FONT>"_s
            << QString() << 0x00000000u;
        QTest::newRow("size button Option5")
            << QStringList() << click("Option5") << u"<FONT size=\"7\" color=\"black\"></FONT>"_s
            << QString() << 0x00000000u;
        // From here on the size stays 2 and the preview's colour follows: blue is 0x00FF0000, with
        // its byte on top.
        QTest::newRow("colour button Option7")
            << QStringList() << click("Option7") << u"<FONT size=\"2\" color=\"blue\"></FONT>"_s
            << QString() << 0x00FF0000u;
        QTest::newRow("colour button Option8")
            << QStringList() << click("Option8") << u"<FONT size=\"2\" color=\"red\"></FONT>"_s
            << QString() << 0x000000FFu;
        QTest::newRow("colour button Option9")
            << QStringList() << click("Option9") << u"<FONT size=\"2\" color=\"yellow\"></FONT>"_s
            << QString() << 0x0000FFFFu;
        QTest::newRow("colour button Option10")
            << QStringList() << click("Option10") << u"<FONT size=\"2\" color=\"white\"></FONT>"_s
            << QString() << 0x00FFFFFFu;
        // The black button is marked at load: another is marked first.
        QTest::newRow("colour button Option11")
            << QStringList{u"Option8"_s} << click("Option11")
            << u"<FONT size=\"2\" color=\"black\"></FONT>"_s << QString() << 0x00000000u;
        // The custom swatch is white at load.
        QTest::newRow("colour button Option12")
            << QStringList() << click("Option12")
            << u"<FONT size=\"2\" color=\"&HFF00FF00FF\"></FONT>"_s << QString() << 0x00FFFFFFu;
        QTest::newRow("colour confirmed in the chooser")
            << QStringList{u"Option12"_s} << Change([](Form2Test& test) {
                   // A failed check inside the lambda leaves the lambda alone, but Qt Test still
                   // records the failure for the row.
                   QVERIFY(
                       testing_support::ChooseColor(test.customSwatch(), QColor(0x12, 0x34, 0x56)));
               })
            << u"<FONT size=\"2\" color=\"&H1200340056\"></FONT>"_s << QString() << 0x00563412u;
        // The cancel makes the swatch black, yet the tag spells it in digits: the word black comes
        // from Option11, not from the colour's value.
        QTest::newRow("chooser cancelled")
            << QStringList{u"Option12"_s} << Change([](Form2Test& test) {
                   QVERIFY(testing_support::CancelChooser(test.customSwatch()));
               })
            << u"<FONT size=\"2\" color=\"&H0000000000\"></FONT>"_s << QString() << 0x00000000u;
        // The typed letter must be gone after the tick and must not reach the preview, so the row
        // expects the tag of an empty window.
        QTest::newRow("hand edit of the tag field") << QStringList() << Change([](Form2Test& test) {
            test.tagField()->setFocus();
            QTest::keyClick(test.tagField(), Qt::Key_J);
        }) << kEmptyBlackTag << QString() << 0x00000000u;
        // Loaded anew, with its timer running and not yet fired.
        QTest::newRow("reopened") << QStringList{u"Option3"_s} << Change([](Form2Test& test) {
            // The size outlives the close, so the tag shows 5, while the load marks black again
            // and no size button.
            test.form->close();
            test.form->Show();
        }) << u"<FONT size=\"5\" color=\"black\"></FONT>"_s
                                  << QString() << 0x00000000u;
    }
    void changeWhileRestingShowsInTheNextTick()
    {
        QFETCH(QStringList, before);
        QFETCH(Change, change);
        QFETCH(QString, tag);
        QFETCH(QString, caption);
        QFETCH(uint, color);
        // Each of these clicks is read by a tick of its own, because a later click would unmark
        // the earlier button.
        for (const QString& name : before)
            QVERIFY(TickAfter(form.get(), [&] { Click(qPrintable(name)); }));
        // From rest, a tick can come only from the change that follows. A timer still running
        // might tick by itself and hide a change that fails to wake it.
        QVERIFY(WaitUntilResting(form.get()));

        // Compared after this one tick with no further waiting, so a change that needs two ticks
        // fails.
        QVERIFY(TickAfter(form.get(), [&] { change(*this); }));
        QCOMPARE(tagField()->text(), tag);
        QCOMPARE(preview()->Caption(), caption);
        // The braces turn the colour into the column's type, as QCOMPARE wants both sides alike,
        // and refuse to compile if that could lose bits.
        QCOMPARE(uint{preview()->ForeColor()}, color);
        Click("Command1");
        // Compares the whole list, so a second or missing copy fails as well as a wrong text.
        QCOMPARE(clipboard.texts, QStringList{tag});

        // The tick's own writes are no change: the window rests again, showing the same.
        QVERIFY(WaitUntilResting(form.get()));
        QCOMPARE(tagField()->text(), tag);
        QCOMPARE(preview()->Caption(), caption);
    }

    // Each window hears only of its own controls.
    void typingInOneWindowLeavesTheOtherResting()
    {
        // A second window of another kind beside the fixture's, on the same recording clipboard.
        // It is destroyed when the test returns, before the fixture's window.
        windows::Form3 link(clipboard);
        link.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&link));
        QVERIFY(WaitUntilResting(form.get()));
        QVERIFY(WaitUntilResting(&link));
        // Counting starts after both windows have come to rest, so the ticks of their opening are
        // not included.
        testing_support::TickCount fontTicks(form.get());

        auto* linkText = EditorOf(&link, "txtmoji");
        QVERIFY(TickAfter(&link, [&] { QTest::keyClick(linkText, Qt::Key_A); }));
        QCOMPARE(EditorOf(&link, "Text3")->text(), u"<A href=\"http://\">a</A>"_s);
        // Gives the other window's timer time to tick wrongly before its count is read.
        QVERIFY(WaitUntilResting(&link));
        QCOMPARE(fontTicks.Count(), 0);
        QVERIFY(TimerOf(form.get())->Resting());
    }

    // What the copy button takes is the tag built by the tick, not the text standing in the field.
    void handEditOfTagIsReplacedAndNeverCopied()
    {
        testing_support::Type(txtmoji(), u"x"_s);
        QTRY_COMPARE(tagField()->text(), u"<FONT size=\"2\" color=\"black\">x</FONT>"_s);
        tagField()->setFocus();
        testing_support::Type(tagField(), u"junk"_s);
        QTRY_COMPARE(tagField()->text(), u"<FONT size=\"2\" color=\"black\">x</FONT>"_s);
        Click("Command1");
        QCOMPARE(clipboard.texts, QStringList{u"<FONT size=\"2\" color=\"black\">x</FONT>"_s});
    }

    void selectionInTagFieldSurvivesTicks()
    {
        QTRY_COMPARE(tagField()->text(), kEmptyBlackTag);
        tagField()->setFocus();
        // Four characters from position 1 skip the opening bracket and select FONT.
        tagField()->setSelection(1, 4);
        // A tick that builds the tag the field already shows leaves the field alone.
        QVERIFY(TickAfter(form.get(), [&] {
            // Both keys are pressed before the tick, so the timer wakes but finds the text empty
            // as before and builds the same tag. Writing it again would clear the selection, since
            // setting a line edit's text deselects.
            QTest::keyClick(txtmoji(), Qt::Key_X);
            QTest::keyClick(txtmoji(), Qt::Key_Backspace);
        }));
        QCOMPARE(tagField()->text(), kEmptyBlackTag);
        QCOMPARE(tagField()->selectedText(), u"FONT"_s);
    }

    void copyButtonPutsTagOnTheSystemClipboard()
    {
        // Made without a clipboard of the test's own, so its copies go to the system's.
        windows::Form2 real;
        real.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&real));
        testing_support::Type(EditorOf(&real, "txtmoji"), u"コピー"_s);
        auto* copy = Find<ui::CommandButton>(&real, "Command1");
        QTRY_COMPARE(EditorOf(&real, "Text1")->text(),
                     u"<FONT size=\"2\" color=\"black\">コピー</FONT>"_s);
        // Emptied first, so that a text left over from another test cannot pass for the copy.
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(copy, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 u"<FONT size=\"2\" color=\"black\">コピー</FONT>"_s);
    }

    void focusedCopyButtonIsPressedBySpaceEnterAndReturn()
    {
        QTRY_COMPARE(tagField()->text(), kEmptyBlackTag);
        auto* copy = Get<ui::CommandButton>("Command1");
        copy->setFocus();
        QTest::keyClick(copy, Qt::Key_Space);
        QTest::keyClick(copy, Qt::Key_Return);
        QTest::keyClick(copy, Qt::Key_Enter, Qt::KeypadModifier);
        // One copy for each of the three keys, all of the same tag.
        QCOMPARE(clipboard.texts, QStringList(3, kEmptyBlackTag));
    }

    // Beyond the design, the custom swatch takes the focus in its tab place, after the
    // preview frame, so that the chooser can be opened from the keyboard.
    void tabWalksFieldsGroupFrameSwatchTagAndButton()
    {
        QCOMPARE(QApplication::focusWidget(), txtmoji());
        // The walk returns to txtmoji, where it began, so the Backtab after it must step back to
        // Command1.
        const char* cycle[] = {"Option11", "Picture1", "Label9", "Text1", "Command1", "txtmoji"};
        for (const char* name : cycle) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), u"Command1"_s);
        // The marked button is the group's one stop.
        Click("Option3");
        // Puts the focus back in front of the group, so the Tab enters the group afresh wherever
        // the click had left it.
        txtmoji()->setFocus();
        QTest::keyClick(txtmoji(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), u"Option3"_s);
    }

    void reopenedWindowKeepsSizeButShowsDesign()
    {
        // Lets the window read black first. Otherwise the click on Option3 would unmark it unread,
        // and the tag below expects black.
        WaitForFirstTick();
        Click("Option3");
        testing_support::Type(txtmoji(), u"gone"_s);
        QTRY_COMPARE(tagField()->text(), u"<FONT size=\"5\" color=\"black\">gone</FONT>"_s);
        form->close();
        QVERIFY(!form->IsLoaded());
        // The form object lives on after the close, but its controls are already gone from it.
        QCOMPARE(form->findChild<ui::TextBox*>(u"txtmoji"_s), nullptr);

        Open();
        QVERIFY(option(11)->isChecked());
        for (int n : {1, 2, 3, 4, 5})
            QVERIFY(!option(n)->isChecked());
        QCOMPARE(txtmoji()->text(), QString());
        QCOMPARE(preview()->font().pointSizeF(), 9.75);
        // The chosen size survives in the tag while the buttons and the preview show the design
        // again: no size button is marked, the preview stands at 9.75 points, and the tag says 5.
        QTRY_COMPARE(tagField()->text(), u"<FONT size=\"5\" color=\"black\"></FONT>"_s);
    }

    // Showing a loaded window must not load it again. A second load would empty the field or leave
    // two of them, and both are checked.
    void showOfOpenWindowKeepsWhatWasTyped()
    {
        testing_support::Type(txtmoji(), u"kept"_s);
        form->Show();
        QCOMPARE(txtmoji()->text(), u"kept"_s);
        QCOMPARE(form->findChildren<ui::TextBox*>(u"txtmoji"_s).size(), 1);
    }

    void closedWindowStopsTicking()
    {
        auto* timer = form->findChild<ui::IntervalTimer*>(u"Timer1"_s);
        QVERIFY(timer && timer->Enabled());
        // Watched through a QPointer, as the close may destroy the timer at once or leave that to
        // the event loop. Until it is destroyed it must at least be disabled.
        QPointer<ui::IntervalTimer> watch(timer);
        form->close();
        QVERIFY(!watch || !watch->Enabled());
        QTRY_VERIFY(!watch);
    }

    void markupShowsLiterally()
    {
        testing_support::Type(txtmoji(), u"<b>x</b>&amp;<img src=\"/etc/passwd\">"_s);
        QTRY_COMPARE(preview()->Caption(), u"<b>x</b>&amp;<img src=\"/etc/passwd\">"_s);
        // The layout holds what is drawn. If the label read the text as rich text, the tags would
        // be missing from it and the two would differ.
        QCOMPARE(preview()->Layout().text(), preview()->Caption());
    }

    void longTextReachesTagUnchanged()
    {
        QString text;
        // More than the 32767 characters that a Qt line edit takes by default, so a field left at
        // that limit would cut the text. The running alphabet shows a loss in the middle too.
        for (int i = 0; i < 40'000; ++i)
            text += QChar(u'a' + i % 26);
        txtmoji()->setFocus();
        QGuiApplication::clipboard()->setText(text);
        // Enters the whole text in one step, through the system's clipboard and the field's own
        // paste.
        QTest::keySequence(txtmoji(), QKeySequence::Paste);
        QCOMPARE(txtmoji()->text().size(), 40'000);
        QTRY_COMPARE(tagField()->text(),
                     u"<FONT size=\"2\" color=\"black\">"_s + text + u"</FONT>"_s);
        QCOMPARE(tagField()->cursorPosition(), 0);  // the tag shows from its start
    }

    void resizingMovesNothing()
    {
        const QRect before = txtmoji()->geometry();
        form->resize(800, 600);
        // Read after the first resize, so the wait below sees the maximizing and not the earlier
        // change.
        const QSize resized = form->size();
        form->showMaximized();
        QTRY_VERIFY(form->size() != resized);
        QCOMPARE(txtmoji()->geometry(), before);
        // The button sits near the window's lower edge, ending at 264 + 15 = 279 of 281 pixels,
        // where a layout that followed the window's size would show.
        QCOMPARE(Get<QWidget>("Command1")->geometry(), QRect(16, 264, 281, 15));
    }
};

// Qt Test calls init and cleanup around each data row, so each row starts with a window of its
// own.
QTEST_MAIN(Form2Test)
#include "form2_test.moc"
