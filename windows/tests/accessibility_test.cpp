// SPDX-License-Identifier: MIT
#include <QtCore/QScopeGuard>
#include <QtGui/QAccessible>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QColorDialog>

#include <memory>

#include "app/startup/application.h"
#include "ui/controls/commandbutton.h"
#include "ui/controls/label.h"
#include "ui/controls/optionbutton.h"
#include "ui/controls/picturebox.h"
#include "ui/controls/textbox.h"
#include "ui/form/formslot.h"
#include "windows/form1.h"
#include "windows/form2.h"
#include "windows/form3.h"
#include "windows/tests/support.h"

using namespace Qt::StringLiterals;
using testing_support::EditorOf;
using testing_support::Find;

// What a screen reader is told about each control a person operates, read through Qt's
// accessibility interfaces.
class AccessibilityTest : public QObject {
    Q_OBJECT

private:
    // Declared before the menu, which is built over both slots: members go in reverse order, so
    // the menu is destroyed first. The test functions share these windows, and what one types or
    // clicks is there for the next unless it is cleared or the window is opened anew.
    ui::FormSlot<windows::Form2> form2;
    ui::FormSlot<windows::Form3> form3;
    std::unique_ptr<windows::Form1> menu;

    // Maps the window column of the data rows to a live window. Anything but "menu" and "font"
    // gives the LINK window, so a misspelt row tests that one instead of failing here.
    QWidget* Window(const QString& which)
    {
        if (which == u"menu"_s)
            return menu.get();
        // The casts give both branches one pointer type; Form2* and Form3* have none in common
        // that the compiler would choose by itself.
        return which == u"font"_s ? static_cast<QWidget*>(&form2.Instance())
                                  : static_cast<QWidget*>(&form3.Instance());
    }
    static QString Read(QWidget* control, QAccessible::Text kind)
    {
        // Qt gives a null interface for a null object, so the marker text makes the comparison
        // fail readably instead of crashing. It also keeps "no interface" apart from an empty
        // text.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        return face ? face->text(kind) : u"<none>"_s;
    }

private slots:
    // Qt Test runs this once, before the first test. The application is prepared before the menu
    // is built, and all three windows are then shown and stay available to every test.
    void initTestCase()
    {
        app::PrepareApplication(*qApp);
        menu = std::make_unique<windows::Form1>(form2, form3);
        menu->Show();
        form2.Show();
        form3.Show();
    }
    // Qt Test runs this once, after the last test; the menu goes while both slots it was built
    // over still exist.
    void cleanupTestCase() { menu.reset(); }

    // Qt Test calls the function with the _data suffix first, then runs the test of the same name
    // once for each row it added.
    void controlsHaveJapaneseNames_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        // Covers both sources of a name. Option1 and Option5 have no accessible name in the design
        // and read their captions, "1" and "5"; Option7 to Option12 have one, which must win over
        // captions such as "Option7". A preview frame and the label inside it share one name.
        const struct {
            const char16_t* window;
            const char* control;
            const char16_t* name;
        } rows[] = {
            {u"menu", "Command1", u"フォントタグ (FONT)"},
            {u"menu", "Command2", u"リンクタグ (LINK)"},
            {u"menu", "Command3", u"終了 (END)"},
            {u"menu", "Picture1", u"作るタグを選んでください"},
            {u"font", "txtmoji", u"表示する文字"},
            {u"font", "Option1", u"1"},
            {u"font", "Option5", u"5"},
            {u"font", "Option7", u"青"},
            {u"font", "Option8", u"赤"},
            {u"font", "Option9", u"黄"},
            {u"font", "Option10", u"白"},
            {u"font", "Option11", u"黒"},
            {u"font", "Option12", u"その他"},
            {u"font", "Label9", u"その他の色"},
            {u"font", "Picture1", u"完成予想"},
            {u"font", "Label7", u"完成予想"},
            {u"font", "Text1", u"作成したタグ"},
            {u"font", "Command1", u"作成したタグを、クリップボードにコピー"},
            {u"link", "txtmoji", u"表示する文字"},
            {u"link", "Text1", u"リンク先"},
            {u"link", "Picture1", u"完成予想"},
            {u"link", "Label5", u"完成予想"},
            {u"link", "Text3", u"作成したタグ"},
            {u"link", "Command2", u"作成したタグを、クリップボードにコピー"},
        };
        for (const auto& row : rows) {
            const QString window = QString::fromUtf16(row.window);
            QTest::addRow("%s %s", qPrintable(window), row.control)
                << window << QString::fromLatin1(row.control) << QString::fromUtf16(row.name);
        }
    }
    void controlsHaveJapaneseNames()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        // Looked up as a plain QWidget because the rows mix control types. The search goes down
        // through children, so Label7 and Label5 are found inside their Picture1.
        auto* widget = Window(window)->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(Read(widget, QAccessible::Name), name);
    }

    // The spoken name stands beside the caption and must not replace it: Option8 is heard as 赤 but
    // its text is still "Option8", and the menu's Command1 still shows "FONT".
    void captionsOnScreenStayAsDesigned()
    {
        QCOMPARE(Find<ui::CommandButton>(menu.get(), "Command1")->text(), u"FONT"_s);
        QCOMPARE(Find<ui::OptionButton>(&form2.Instance(), "Option8")->text(), u"Option8"_s);
    }

    void labelsReadAsTheirCaptions()
    {
        // Label8 has no accessible name in its design row, so what is read here can only come from
        // its caption.
        auto* heading = Find<ui::Label>(&form2.Instance(), "Label8");
        QCOMPARE(QAccessible::queryAccessibleInterface(heading)->role(), QAccessible::StaticText);
        QCOMPARE(Read(heading, QAccessible::Name), u"完成予想"_s);
    }

    void fieldsReadAsEditableTextWithTheirValue()
    {
        auto* field = EditorOf(&form3.Instance(), "Text1");
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(field);
        QCOMPARE(face->role(), QAccessible::EditableText);
        QVERIFY(face->state().editable);
        QCOMPARE(face->text(QAccessible::Value), field->text());
    }

    void tagFieldsReadBackTheBuiltTag_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("tagField");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("tag");
        // Nothing is clicked first: of the option buttons the design marks only Option11, black,
        // and the tag is expected with size 2 though no size button is marked. The row therefore
        // needs a window in which no other size or colour has been chosen yet; tests run in the
        // order they are declared.
        QTest::newRow("font") << u"font"_s << u"Text1"_s << u"もこ"_s
                              << u"<FONT size=\"2\" color=\"black\">もこ</FONT>"_s;
        QTest::newRow("link") << u"link"_s << u"Text3"_s << u"moko"_s
                              << u"<A href=\"http://\">moko</A>"_s;
    }
    void tagFieldsReadBackTheBuiltTag()
    {
        QFETCH(QString, window);
        QFETCH(QString, tagField);
        QFETCH(QString, typed);
        QFETCH(QString, tag);
        auto* text = EditorOf(Window(window), "txtmoji");
        // A failing check returns from the function at once; the guard empties the field even
        // then. Later tests count on that: the FONT preview test first expects a description
        // without any text.
        const auto emptied = qScopeGuard([text] { text->clear(); });
        testing_support::Type(text, typed);
        auto* field = EditorOf(Window(window), qPrintable(tagField));
        QAccessibleTextInterface* face =
            QAccessible::queryAccessibleInterface(field)->textInterface();
        QVERIFY(face);
        // Typing does not write the tag, the next timer tick does, so the check keeps the event
        // loop running and evaluates both calls again until the tag matches or the wait times out.
        QTRY_COMPARE(face->text(0, face->characterCount()), tag);
    }

    // The picture frames are panels a screen reader enters and names; the frame role
    // (Qt 6.4's for a QFrame) it skips, and with it all that the frame holds.
    void framesArePanelsWithWhatTheyHold_data()
    {
        // No column for the control: the frame is called Picture1 in all three windows.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::newRow("menu") << u"menu"_s << u"作るタグを選んでください"_s;
        QTest::newRow("font") << u"font"_s << u"完成予想"_s;
        QTest::newRow("link") << u"link"_s << u"完成予想"_s;
    }
    void framesArePanelsWithWhatTheyHold()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        auto* frame = Window(window)->findChild<ui::PictureBox*>(u"Picture1"_s);
        QVERIFY(frame);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(frame);
        QCOMPARE(face->role(), QAccessible::Grouping);
        QCOMPARE(face->text(QAccessible::Name), name);
        QVERIFY(face->state().focusable);
        // In the FONT window the frame holds Label7, in the LINK window Label5; a frame without
        // children would hide the preview from a screen reader.
        QVERIFY(face->childCount() > 0);
    }

    // What the labels beside them name, as a QLabel names its buddy, both ways.
    void labelsNameTheControlsBesideThem_data()
    {
        // Label4 and Label5 of the FONT window are left out because they name groups of buttons,
        // not single controls; optionButtonsStandInNamedGroups checks them.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("control");
        QTest::newRow("font text") << u"font"_s << u"Label3"_s << u"txtmoji"_s;
        QTest::newRow("font tag") << u"font"_s << u"Label10"_s << u"Text1"_s;
        QTest::newRow("font preview") << u"font"_s << u"Label8"_s << u"Picture1"_s;
        QTest::newRow("link text") << u"link"_s << u"Label3"_s << u"txtmoji"_s;
        QTest::newRow("link address") << u"link"_s << u"Label4"_s << u"Text1"_s;
        QTest::newRow("link preview") << u"link"_s << u"Label8"_s << u"Picture1"_s;
        QTest::newRow("link tag") << u"link"_s << u"Label6"_s << u"Text3"_s;
    }
    void labelsNameTheControlsBesideThem()
    {
        QFETCH(QString, window);
        QFETCH(QString, label);
        QFETCH(QString, control);
        auto* caption = Window(window)->findChild<ui::Label*>(label);
        auto* named = Window(window)->findChild<QWidget*>(control);
        QVERIFY(caption && named);
        QAccessibleInterface* labelFace = QAccessible::queryAccessibleInterface(caption);
        QAccessibleInterface* namedFace = QAccessible::queryAccessibleInterface(named);
        // Each pair holds the other interface and what that one is to the one asked: the label is
        // Label to the control, the control is Labelled to the label. Comparing pointers works
        // because Qt keeps one interface for each object.
        QVERIFY(namedFace->relations(QAccessible::Label).contains({labelFace, QAccessible::Label}));
        QVERIFY(labelFace->relations(QAccessible::Labelled)
                    .contains({namedFace, QAccessible::Labelled}));
        // Exactly one label, so the control is not announced with two names.
        QCOMPARE(namedFace->relations(QAccessible::Label).size(), 1);
    }

    // The size and colour buttons stand, for a screen reader, in groups named by the labels
    // beside them, between the buttons and the window, each button at its place in its
    // group; the buttons themselves stay on the window, in its one exclusive group. So it
    // stays when the window opens anew.
    void optionButtonsStandInNamedGroups_data()
    {
        // The place is the index in the design's list of option names, not in its list of
        // controls. Option11 is fifth of Option7 to Option12, so its place is 4 of 6, although the
        // control rows run from Option12 down to Option8 and have Option7 much later.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("reopened");
        QTest::newRow("size 1") << u"Option1"_s << u"大きさ"_s << u"Label4"_s << 0 << 5 << false;
        QTest::newRow("size 3") << u"Option3"_s << u"大きさ"_s << u"Label4"_s << 2 << 5 << false;
        QTest::newRow("size 5") << u"Option5"_s << u"大きさ"_s << u"Label4"_s << 4 << 5 << false;
        QTest::newRow("blue") << u"Option7"_s << u"色"_s << u"Label5"_s << 0 << 6 << false;
        QTest::newRow("black") << u"Option11"_s << u"色"_s << u"Label5"_s << 4 << 6 << false;
        QTest::newRow("custom") << u"Option12"_s << u"色"_s << u"Label5"_s << 5 << 6 << false;
        QTest::newRow("size 3, reopened")
            << u"Option3"_s << u"大きさ"_s << u"Label4"_s << 2 << 5 << true;
        QTest::newRow("black, reopened")
            << u"Option11"_s << u"色"_s << u"Label5"_s << 4 << 6 << true;
    }
    void optionButtonsStandInNamedGroups()
    {
        QFETCH(QString, button);
        QFETCH(QString, group);
        QFETCH(QString, label);
        QFETCH(int, place);
        QFETCH(int, count);
        QFETCH(bool, reopened);
        windows::Form2& font = form2.Instance();
        // Closing and showing act on the same Form2 object, so the reference stays good; the
        // button and the label are looked up only afterwards, to get those of the window as it now
        // stands.
        if (reopened) {
            font.close();
            font.Show();
        }
        auto* option = font.findChild<ui::OptionButton*>(button);
        QVERIFY(option);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(option);
        QCOMPARE(face->role(), QAccessible::RadioButton);
        QVERIFY(face->state().checkable);
        QAccessibleInterface* inGroup = face->parent();
        QVERIFY(inGroup);
        QCOMPARE(inGroup->role(), QAccessible::Grouping);
        QCOMPARE(inGroup->text(QAccessible::Name), group);
        QCOMPARE(inGroup->childCount(), count);
        // Both directions must agree, since a screen reader walks from child to index and from
        // index to child.
        QCOMPARE(inGroup->indexOfChild(face), place);
        QCOMPARE(inGroup->child(place), face);
        QVERIFY(inGroup->rect().contains(face->rect()));
        QAccessibleInterface* caption =
            QAccessible::queryAccessibleInterface(font.findChild<ui::Label*>(label));
        QVERIFY(inGroup->relations(QAccessible::Label).contains({caption, QAccessible::Label}));
        // The window lists the group where the buttons stood, and not the buttons.
        QAccessibleInterface* client = inGroup->parent();
        QVERIFY(client);
        // The group exists only in the accessible tree: its parent there is the widget that is the
        // button's direct parent in the widget tree.
        QCOMPARE(client->object(), option->parent());
        QVERIFY(client->indexOfChild(inGroup) >= 0);
        QCOMPARE(client->child(client->indexOfChild(inGroup)), inGroup);
        // A button listed here too would be met twice, once in its group and once in the window.
        QCOMPARE(client->indexOfChild(face), -1);
        // Qt applies this among buttons with the same parent widget, so moving the buttons into a
        // widget for each group would split the one exclusive set in two.
        QVERIFY(option->autoExclusive());
    }

    // The swatch beside 「その他」 reads and presses as a push button; the chooser opens.
    void customSwatchPressesAsAButton()
    {
        // The swatch is a ui::Label, which would normally read as static text; its role, focus and
        // press action are what make it operable.
        auto* swatch = form2.Instance().findChild<ui::Label*>(u"Label9"_s);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(swatch);
        QCOMPARE(face->role(), QAccessible::PushButton);
        QVERIFY(face->state().focusable);
        QAccessibleActionInterface* actions = face->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        // Checked straight after the press, without waiting: the handler opens the chooser and
        // returns. If it blocked until the chooser closed, this line would not be reached.
        auto* chooser = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        QVERIFY(chooser);
        // Left open, the modal chooser would stand over the windows that the following tests type
        // and click in. Rejecting it picks no colour.
        chooser->reject();
    }

    // The FONT preview reads what the user would read in it to check the tag: its text,
    // and the size and colour it shows in, as their buttons are heard; a reopened window's
    // preview shows no size yet, and reads none.
    void fontPreviewReadsTextSizeAndColour()
    {
        windows::Form2& font = form2.Instance();
        auto* frame = font.findChild<ui::PictureBox*>(u"Picture1"_s);
        auto* text = EditorOf(&font, "txtmoji");
        // The first tick gives the preview the marked colour.
        QTRY_COMPARE(Read(frame, QAccessible::Description), u"黒"_s);
        testing_support::Type(text, u"moko"_s);
        const auto click = [&font](const char* name) {
            auto* option = Find<ui::OptionButton>(&font, name);
            QTest::mouseClick(option, Qt::LeftButton, {}, option->rect().center());
        };
        // Size and colour buttons exclude each other, so this click unmarks Option11, yet 黒 must
        // still be read: the preview keeps its colour when a size is picked. The click on Option8
        // below checks the reverse, that size 3 outlasts a change of colour.
        click("Option3");
        QTRY_COMPARE(Read(frame, QAccessible::Description), u"moko、大きさ 3、黒"_s);
        click("Option8");
        QTRY_COMPARE(Read(frame, QAccessible::Description), u"moko、大きさ 3、赤"_s);
        // Opening anew drops the typed text, the size and the red, so this test needs no guard to
        // empty the field. The frame is looked up again, and the editor found earlier is not used
        // past this point.
        font.close();
        font.Show();
        frame = font.findChild<ui::PictureBox*>(u"Picture1"_s);
        QTRY_COMPARE(Read(frame, QAccessible::Description), u"黒"_s);
    }

    void linkPreviewReadsItsText()
    {
        auto* text = EditorOf(&form3.Instance(), "txtmoji");
        const auto emptied = qScopeGuard([text] { text->clear(); });
        testing_support::Type(text, u"here"_s);
        auto* frame = form3.Instance().findChild<ui::PictureBox*>(u"Picture1"_s);
        // The LINK preview has no size or colour to report, so its description is the text alone,
        // set by the tick and therefore waited for.
        QTRY_COMPARE(Read(frame, QAccessible::Description), u"here"_s);
    }

    void previewValueIsTheTypedText()
    {
        // No guard here: "top" stays in the field, so a test added after this one would find it
        // there.
        testing_support::Type(EditorOf(&form3.Instance(), "txtmoji"), u"top"_s);
        auto* preview = Find<ui::Label>(&form3.Instance(), "Label5");
        // Label5 has a fixed accessible name, 完成予想, so the text it shows must be read as its
        // value.
        QTRY_COMPARE(Read(preview, QAccessible::Value), u"top"_s);
    }
};

// Creates the QApplication before the test object, and so before its window slots, and destroys it
// after them. The class with Q_OBJECT stands in a .cpp file, so the moc output has to be included
// after it.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
