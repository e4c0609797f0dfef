// SPDX-License-Identifier: MIT
#include <QtCore/QScopeGuard>
#include <QtGui/QAccessible>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <memory>

#include "ui/controls/commandbutton.h"
#include "ui/controls/label.h"
#include "ui/controls/optionbutton.h"
#include "ui/controls/textbox.h"
#include "ui/form/application.h"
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
    ui::FormSlot<windows::Form2> form2;
    ui::FormSlot<windows::Form3> form3;
    std::unique_ptr<windows::Form1> menu;

    QWidget* Window(const QString& which)
    {
        if (which == u"menu"_s)
            return menu.get();
        return which == u"font"_s ? static_cast<QWidget*>(&form2.Instance())
                                  : static_cast<QWidget*>(&form3.Instance());
    }
    static QString Read(QWidget* control, QAccessible::Text kind)
    {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        return face ? face->text(kind) : u"<none>"_s;
    }

private slots:
    void initTestCase()
    {
        ui::PrepareApplication(*qApp);
        menu = std::make_unique<windows::Form1>(form2, form3);
        menu->Show();
        form2.Show();
        form3.Show();
    }
    void cleanupTestCase() { menu.reset(); }

    void controlsHaveJapaneseNames_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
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
            {u"font", "Option1", u"大きさ 1"},
            {u"font", "Option5", u"大きさ 5"},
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
        auto* widget = Window(window)->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(Read(widget, QAccessible::Name), name);
    }

    void captionsOnScreenStayAsDesigned()
    {
        QCOMPARE(Find<ui::CommandButton>(menu.get(), "Command1")->text(), u"FONT"_s);
        QCOMPARE(Find<ui::OptionButton>(&form2.Instance(), "Option8")->text(), u"Option8"_s);
    }

    void labelsReadAsTheirCaptions()
    {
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
        const auto emptied = qScopeGuard([text] { text->clear(); });
        testing_support::Type(text, typed);
        auto* field = EditorOf(Window(window), qPrintable(tagField));
        QAccessibleTextInterface* face =
            QAccessible::queryAccessibleInterface(field)->textInterface();
        QVERIFY(face);
        QTRY_COMPARE(face->text(0, face->characterCount()), tag);
    }

    void previewValueIsTheTypedText()
    {
        testing_support::Type(EditorOf(&form3.Instance(), "txtmoji"), u"top"_s);
        auto* preview = Find<ui::Label>(&form3.Instance(), "Label5");
        QTRY_COMPARE(Read(preview, QAccessible::Value), u"top"_s);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
