// SPDX-License-Identifier: MIT
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <memory>

#include "app/startup/application.h"
#include "ui/controls/intervaltimer.h"
#include "ui/controls/label.h"
#include "ui/controls/textbox.h"
#include "ui/conversions/twips.h"
#include "ui/form/formslot.h"
#include "windows/form1.h"
#include "windows/form1_design.h"
#include "windows/form2.h"
#include "windows/form3.h"
#include "windows/tests/support.h"

using namespace Qt::StringLiterals;
using testing_support::EditorOf;
using testing_support::Find;

namespace {

// What the description line must read over each button. The rows that expect no change reuse
// kFontText, since their pointer starts on Command1.
const QString kFontText = u"文字の大きさや、色を変更します"_s;
const QString kLinkText = u"他のページ等に、リンクを張ります"_s;
const QString kEndText = u"終了します"_s;

namespace design = windows::form1_design;

// Where the menu's design puts a control, in twips: where the pointer goes.
constexpr ui::TwipRect Placed(std::u16string_view name)
{
    // Read from the table that the design gives, so a control moved there moves the test's pointer
    // with it.
    return design::Row(name).rect;
}

// A point of the menu's client area in twips, and where it lies in pixels.
struct Twips {
    int x;
    int y;
};

// Each coordinate is converted by itself. At 15 twips to a pixel, {840, 840} becomes the pixel
// (56, 56).
QPoint At(Twips at)
{
    return {ui::TwipsToPixels(at.x), ui::TwipsToPixels(at.y)};
}

// The halving drops at most half a twip, far less than a pixel: a left of 120 and a width of 1215
// give 120 + 607 = 727.
int MiddleX(const ui::TwipRect& r)
{
    return r.left + r.width / 2;
}

int MiddleY(const ui::TwipRect& r)
{
    return r.top + r.height / 2;
}

// Stays in twips until the last step, so each coordinate is brought to whole pixels just once.
QPoint Middle(const ui::TwipRect& r)
{
    return At({MiddleX(r), MiddleY(r)});
}

// The first twip past the control, not its last one. The points below rely on this when they take
// the middle between two edges.
int Right(const ui::TwipRect& r)
{
    return r.left + r.width;
}

int Bottom(const ui::TwipRect& r)
{
    return r.top + r.height;
}

}  // namespace

// Each test, and each row of a test with data, gets a new menu from init and loses it in cleanup,
// so no pointer position, text or tag window carries over. Tests act on the menu as a user would
// and then read the description line, or ask the two slots whether a tag window was made.
class Form1Test : public QObject {
    Q_OBJECT

private:
    // The menu works on these two slots, and the tests look into the same ones to see what it
    // opened. They are made before it and must outlive it.
    std::unique_ptr<ui::FormSlot<windows::Form2>> form2;
    std::unique_ptr<ui::FormSlot<windows::Form3>> form3;
    std::unique_ptr<windows::Form1> menu;

    // Looked up at each call, so that it belongs to the menu of the running test.
    ui::LineEdit* line() const { return EditorOf(menu.get(), "Text1"); }
    QWidget* client() const { return Find<QWidget>(menu.get(), "client"); }
    void MoveTo(QPoint at)
    {
        // The pointer reaches the window as the window system reports it: to whatever
        // lies topmost under it.
        QTest::mouseMove(menu->windowHandle(), at);
    }
    // The click goes straight to the named widget, whatever lies in front of it, and does not
    // travel through the window as MoveTo does. It therefore brings no pointer movement that would
    // change the description line.
    void Press(const char* button)
    {
        auto* widget = Find<QWidget>(menu.get(), button);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

private slots:
    // Runs once, after QTEST_MAIN has made the application and before the first window exists.
    void initTestCase() { app::PrepareApplication(*qApp); }
    void init()
    {
        form2 = std::make_unique<ui::FormSlot<windows::Form2>>();
        form3 = std::make_unique<ui::FormSlot<windows::Form3>>();
        menu = std::make_unique<windows::Form1>(*form2, *form3);
        menu->Show();
        // Pointer and focus mean something only once the window is on the screen. If this fails,
        // Qt Test skips the test itself.
        QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
    }
    // The reverse of init: the menu goes first, while the slots that it was given still exist.
    void cleanup()
    {
        menu.reset();
        form3.reset();
        form2.reset();
    }

    void opensWithEmptyDisabledLine()
    {
        QCOMPARE(menu->windowTitle(), u"もこ・ぱれっと"_s);
        QCOMPARE(menu->size(), QSize(227, 111));
        QCOMPARE(line()->text(), QString());
        // Disabled, the line takes no focus, which is why the tab cycle further down goes without
        // it.
        QVERIFY(!line()->isEnabled());
        QCOMPARE(Find<ui::Label>(menu.get(), "Label1")->Caption(), u"作るタグを選んでください"_s);
    }

    // A few places, each from the design's twips at 15 to a pixel, among them one that
    // reaches past the window's edge and one in the preview frame.
    void controlsStandWhereDesigned_data()
    {
        testing_support::AddPlaceColumns();
        QTest::newRow("Command1") << u"Command1"_s << QString() << QRect(8, 56, 81, 25);
        QTest::newRow("Command2") << u"Command2"_s << QString() << QRect(88, 56, 81, 25);
        // Begins 8 pixels left of the window and ends at -8 + 249 = 241, past the window's width
        // of 227.
        QTest::newRow("Label2") << u"Label2"_s << QString() << QRect(-8, 8, 249, 17);
        // The second column names the container, and the rectangle is then counted from the
        // container's corner, not the window's.
        QTest::newRow("Label1") << u"Label1"_s << u"Picture1"_s << QRect(8, 0, 289, 17);
    }
    void controlsStandWhereDesigned() { testing_support::CheckPlace(menu.get()); }

    // What a few controls show when the window opens, as the design gives it.
    void controlsShowTheirDesignValues_data()
    {
        testing_support::AddDesignValueColumns();
        QTest::newRow("Command3") << u"Command3"_s << u"END"_s << 9.0 << false << false
                                  << u"終了 (END)"_s;
        QTest::newRow("Command1") << u"Command1"_s << u"FONT"_s << 9.0 << false << false
                                  << u"フォントタグ (FONT)"_s;
        QTest::newRow("Text1") << u"Text1"_s << QString() << 9.0 << false << false << u"説明"_s;
        QTest::newRow("Picture1") << u"Picture1"_s << QString() << 9.0 << false << false
                                  << u"作るタグを選んでください"_s;
        QTest::newRow("Label1") << u"Label1"_s << u"作るタグを選んでください"_s << 9.0 << false
                                << false << QString();
        QTest::newRow("Label3") << u"Label3"_s << u"もこ・ぱれっと"_s << 11.25 << true << false
                                << QString();
    }
    void controlsShowTheirDesignValues() { testing_support::CheckDesignValues(menu.get()); }

    // Takes in the controls that the few rows above leave out: the helper gets the whole window
    // and the whole design table.
    void everyControlHasADesignedPlace()
    {
        testing_support::CheckEveryControlIsARow(menu.get(), design::kControls);
    }

    void descriptionLineFollowsThePointer_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QString>("shown");
        // `from` puts a text on the line first, so that "unchanged" can be seen. The
        // places come from the menu's design.
        const ui::TwipRect font = Placed(u"Command1");
        const ui::TwipRect line = Placed(u"Text1");
        const ui::TwipRect frame = Placed(u"Picture1");
        // A quarter of the way in, to keep clear of the right edge, where Command2 lies in front.
        const QPoint overFont = At({font.left + font.width / 4, MiddleY(font)});
        // Halfway between the buttons' lower edge and the line's upper edge. This holds only while
        // the design leaves a gap there.
        const QPoint belowButtons = At({MiddleX(line), (Bottom(font) + line.top) / 2});
        QTest::newRow("FONT") << belowButtons << overFont << kFontText;
        QTest::newRow("LINK") << belowButtons << Middle(Placed(u"Command2")) << kLinkText;
        QTest::newRow("END") << belowButtons << Middle(Placed(u"Command3")) << kEndText;
        // In pixels Command1 covers the columns 8 to 88 and Command2 begins at 88, so they share
        // column 88 alone. The middle between the two edges falls in it.
        QTest::newRow("FONT and LINK overlap: LINK is in front")
            << overFont << At({(Placed(u"Command2").left + Right(font)) / 2, MiddleY(font)})
            << kLinkText;
        QTest::newRow("bare window below the buttons") << overFont << belowButtons << QString();
        QTest::newRow("bare window beside the frame")
            << overFont << At({(Right(frame) + design::kForm.width) / 2, MiddleY(frame)})
            << QString();
        // The line clears itself here, just as it does over bare window.
        QTest::newRow("description line itself") << overFont << Middle(line) << QString();
        // Label2 runs on to 241 pixels, beyond the window's 227, so this middle is inside the
        // window only while Label3 ends before pixel 213.
        QTest::newRow("title band")
            << overFont
            << At({(Right(Placed(u"Label3")) + Right(Placed(u"Label2"))) / 2,
                   MiddleY(Placed(u"Label2"))})
            << kFontText;
        QTest::newRow("title text") << overFont << Middle(Placed(u"Label3")) << kFontText;
        // The frame's inside left of its label, and the label within the frame.
        const int label = frame.left + Placed(u"Label1").left;
        // Label1 starts 8 pixels inside the frame, and this point lies in that narrow margin, on
        // the frame itself.
        QTest::newRow("instruction frame")
            << overFont << At({(frame.left + label) / 2, MiddleY(frame)}) << kFontText;
        QTest::newRow("instruction label")
            << overFont << At({(label + Right(frame)) / 2, MiddleY(frame)}) << kFontText;
    }

    // The text is compared without waiting: the line has to change while the move itself is
    // handled.
    void descriptionLineFollowsThePointer()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QString, shown);
        MoveTo(from);
        MoveTo(to);
        QCOMPARE(line()->text(), shown);
    }

    void lineKeepsItsTextWhenThePointerLeavesFast()
    {
        MoveTo(Middle(Placed(u"Command3")));
        QCOMPARE(line()->text(), kEndText);
        // Out past END in one jump: the window system reports only that it left.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(menu->windowHandle(), &leave);
        // Whatever the leave event has posted is handled first. Otherwise an unchanged text might
        // only mean that the change was still to come.
        QVERIFY(testing_support::DeliverPostedEvents(menu.get()));
        QCOMPARE(line()->text(), kEndText);
    }

    void lineFollowsThePointerWhileATagWindowIsActive()
    {
        Press("Command1");
        // Without this wait the move could come while the menu is still the active window, and the
        // test would prove nothing.
        QVERIFY(QTest::qWaitForWindowActive(&form2->Instance()));
        MoveTo(Middle(Placed(u"Command2")));
        QCOMPARE(line()->text(), kLinkText);
        // Moving over the menu must not make it active either.
        QVERIFY(form2->Instance().isActiveWindow());
    }

    void fontTwiceGivesOneWindowAndLinkOpensBesideIt()
    {
        Press("Command1");
        // IfMade only looks and makes nothing, so a null here means that the click opened no
        // window.
        windows::Form2* font = form2->IfMade();
        QVERIFY(font && font->isVisible());
        Press("Command1");
        QCOMPARE(form2->IfMade(), font);
        // A second load into the same window object would leave the pointer equal but could double
        // the controls, so these are counted too.
        QCOMPARE(font->findChildren<QWidget*>(u"txtmoji"_s).size(), 1);
        Press("Command2");
        QVERIFY(form3->IfMade() && form3->IfMade()->isVisible());
        QVERIFY(font->isVisible());
        QVERIFY(menu->isVisible());
        QCOMPARE(line()->text(), QString());  // clicks leave the line alone
    }

    void endClosesOnlyTheMenu_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("END") << false;
        QTest::newRow("close box") << true;
    }
    void endClosesOnlyTheMenu()
    {
        QFETCH(bool, closeBox);
        Press("Command2");
        windows::Form3* link = form3->IfMade();
        QVERIFY(link);

        // The program runs in its event loop until its last window has closed. After END
        // the loop turns once more before the LINK window is typed into, and the tag is
        // read on the tick that the typing wakes: had END ended the program, the loop
        // would have stopped before either.
        auto* linkTimer = Find<ui::IntervalTimer>(link, "Timer1");
        QVERIFY(linkTimer);
        // The nested lambdas fill this by reference. It outlives them because exec returns before
        // the function ends.
        QString tagAfterEnd;
        QTimer::singleShot(0, this, [&] {
            if (closeBox)
                menu->windowHandle()->close();
            else
                Press("Command3");
            QTimer::singleShot(0, this, [&] {
                // Connected before the typing that wakes the timer, so the tick cannot be missed,
                // and for one tick only, since that tick closes the window.
                connect(
                    linkTimer, &ui::IntervalTimer::Timer, this,
                    [&] {
                        tagAfterEnd = EditorOf(link, "Text3")->text();
                        link->windowHandle()->close();
                    },
                    Qt::SingleShotConnection);
                testing_support::Type(EditorOf(link, "txtmoji"), u"still"_s);
            });
        });
        // If the last window never closes, the loop ends after five seconds with 2, so the
        // comparison with 0 fails instead of hanging.
        QTimer giveUp;
        giveUp.setSingleShot(true);
        connect(&giveUp, &QTimer::timeout, this, [] { QApplication::exit(2); });
        giveUp.start(5000);
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(tagAfterEnd, u"<A href=\"http://\">still</A>"_s);
        QVERIFY(!menu->isVisible());
        QVERIFY(!menu->IsLoaded());
    }

    // With the focus on the frame, neither Return, Space nor the keypad's Enter may press a
    // button. Both slots being empty shows that none was pressed.
    void startsWithFocusOnTheFrameWhereKeysDoNothing()
    {
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(menu.get(), "Picture1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(form2->IfMade(), nullptr);
        QCOMPARE(form3->IfMade(), nullptr);
        QVERIFY(menu->isVisible());
    }

    void tabReachesTheButtonsWhichKeysPress()
    {
        // Starts after Picture1, which has the focus at opening, and comes back to it, so the next
        // Tab lands on Command1 again.
        const char* cycle[] = {"Command1", "Command2", "Command3", "Picture1"};
        for (const char* name : cycle) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(form2->IfMade() && form2->IfMade()->isVisible());
        // The window just opened has taken the activation, and the menu needs it back before focus
        // can move among its buttons.
        menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(menu.get()));
        QTest::keyClick(Find<QWidget>(menu.get(), "Command1"), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(form3->IfMade() && form3->IfMade()->isVisible());
    }

    void resizingMovesNothing()
    {
        const QSize designed = menu->size();
        menu->showMaximized();
        // The window system may resize later than the call returns, so the new size is waited for
        // before the places are read.
        QTRY_VERIFY(menu->size() != designed);
        QCOMPARE(Find<QWidget>(menu.get(), "Command3")->geometry(), QRect(176, 56, 49, 25));
        QCOMPARE(Find<QWidget>(menu.get(), "Label2")->geometry(), QRect(-8, 8, 249, 17));
    }
};

// Makes the application and a main that runs the private slots in the order of their declaration.
QTEST_MAIN(Form1Test)
#include "form1_test.moc"
