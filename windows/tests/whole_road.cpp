// SPDX-License-Identifier: MIT
// Walks the road of a typical use in one process, as the program runs it: the menu, the
// FONT window with a size, a colour and the colour chooser (a colour added to the
// chooser's custom colours and accepted), a copy, the LINK window with a copy, closing
// both, and END. The process then ends as the program does, when its last window has
// gone, so that whatever Qt saves at exit is saved. It exits non-zero when a step could
// not be taken, so that a check of what the run left behind never passes on a road that
// was not walked.

#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QInputMethodEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "app/startup/application.h"
#include "ui/controls/intervaltimer.h"
#include "ui/controls/textbox.h"
#include "ui/editor/lineedit.h"
#include "ui/form/formslot.h"
#include "windows/form1.h"
#include "windows/form2.h"
#include "windows/form3.h"
#include "windows/tests/support.h"

using namespace Qt::StringLiterals;

namespace {

int failures = 0;

void Expect(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "whole_road: %s\n", what);
        ++failures;
    }
}

// The window tests' ways to a control, each missing control a failure of the road.
template <class Control>
Control* Find(const QWidget* window, const char* name)
{
    auto* control = testing_support::Find<Control>(window, name);
    Expect(control != nullptr, name);
    return control;
}

ui::LineEdit* EditorOf(const QWidget* window, const char* name)
{
    ui::LineEdit* editor = testing_support::EditorOf(window, name);
    Expect(editor != nullptr, name);
    return editor;
}

void Click(QWidget* widget)
{
    if (widget)
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void Type(QWidget* field, const QString& ascii, const QString& composed)
{
    if (!field)
        return;
    Click(field);
    QTest::keyClicks(field, ascii);
    QInputMethodEvent commit;
    commit.setCommitString(composed);
    QApplication::sendEvent(field, &commit);
}

// Makes a change and waits for the window's next tick, the first that can see it.
template <typename Change>
void TickAfter(const QWidget* form, Change&& change)
{
    Expect(testing_support::TickAfter(form, std::forward<Change>(change)),
           "a tick follows the change");
}

QPushButton* ButtonWithText(const QWidget* dialog, const QString& text)
{
    for (auto* button : dialog->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// In the open chooser: choose a colour, add it to the custom colours, accept.
void ChooseAndKeepColour(const QColor& color)
{
    auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
    Expect(dialog != nullptr, "the chooser opens");
    if (!dialog)
        return;
    dialog->setCurrentColor(color);
    QPushButton* add = ButtonWithText(dialog, QColorDialog::tr("&Add to Custom Colors"));
    Expect(add != nullptr, "the chooser's add-to-custom-colours button");
    Click(add);
    auto* box = dialog->findChild<QDialogButtonBox*>();
    QPushButton* ok = box ? box->button(QDialogButtonBox::Ok) : nullptr;
    Expect(ok != nullptr, "the chooser's OK button");
    if (ok)
        Click(ok);
    else
        dialog->reject();
}

void FontWindow(windows::Form2& form)
{
    Expect(QTest::qWaitForWindowExposed(&form), "the FONT window shows");
    Type(EditorOf(&form, "txtmoji"), u"<b>moko</b> "_s, u"もこ・ぱれっと😀"_s);
    TickAfter(&form, [&] { Click(Find<QWidget>(&form, "Option3")); });
    TickAfter(&form, [&] { Click(Find<QWidget>(&form, "Option8")); });

    const QColor chosen(0x12, 0x34, 0x56);
    if (auto* swatch = Find<QWidget>(&form, "Label9"))
        QTest::mouseDClick(swatch, Qt::LeftButton, {}, swatch->rect().center());
    ChooseAndKeepColour(chosen);
    Expect(QColorDialog::customColor(0) == chosen, "the colour is among the custom colours");
    TickAfter(&form, [&] { Click(Find<QWidget>(&form, "Option12")); });

    const QString tag =
        u"<FONT size=\"5\" color=\"&H1200340056\"><b>moko</b> もこ・ぱれっと😀</FONT>"_s;
    auto* field = EditorOf(&form, "Text1");
    Expect(field && field->text() == tag, "the FONT tag");
    Click(Find<QWidget>(&form, "Command1"));
    Expect(QGuiApplication::clipboard()->text() == tag, "the FONT tag on the clipboard");
    form.close();
}

void LinkWindow(windows::Form3& form)
{
    Expect(QTest::qWaitForWindowExposed(&form), "the LINK window shows");
    Type(EditorOf(&form, "txtmoji"), u"home "_s, u"もこ"_s);
    if (auto* address = EditorOf(&form, "Text1")) {
        Click(address);
        QTest::keyClick(address, Qt::Key_End);
        TickAfter(&form, [&] { QTest::keyClicks(address, u"example.invalid/"_s); });
    }
    const QString tag = u"<A href=\"http://example.invalid/\">home もこ</A>"_s;
    auto* field = EditorOf(&form, "Text3");
    Expect(field && field->text() == tag, "the LINK tag");
    Click(Find<QWidget>(&form, "Command2"));
    Expect(QGuiApplication::clipboard()->text() == tag, "the LINK tag on the clipboard");
    form.close();
}

void Road(windows::Form1& menu, ui::FormSlot<windows::Form2>& form2,
          ui::FormSlot<windows::Form3>& form3)
{
    Expect(QTest::qWaitForWindowExposed(&menu), "the menu shows");
    auto* font = Find<QWidget>(&menu, "Command1");
    if (font)
        QTest::mouseMove(font, font->rect().center());
    Click(font);
    if (form2.IfMade())
        FontWindow(*form2.IfMade());
    else
        Expect(false, "FONT opens the FONT window");

    Click(Find<QWidget>(&menu, "Command2"));
    if (form3.IfMade())
        LinkWindow(*form3.IfMade());
    else
        Expect(false, "LINK opens the LINK window");

    Click(Find<QWidget>(&menu, "Command3"));
    const auto windows = QApplication::topLevelWidgets();
    Expect(std::none_of(windows.cbegin(), windows.cend(),
                        [](const QWidget* window) { return window->isVisible(); }),
           "no window is left after END");
    // Should a window stay, the process still ends, and reports it.
    QTimer::singleShot(1000, qApp, &QCoreApplication::quit);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app::PrepareApplication(app);

    ui::FormSlot<windows::Form2> form2;
    ui::FormSlot<windows::Form3> form3;
    windows::Form1 menu(form2, form3);
    menu.Show();
    QTimer::singleShot(0, &menu, [&] { Road(menu, form2, form3); });
    const int code = QApplication::exec();
    Expect(code == 0, "the program ends normally");
    return failures == 0 ? 0 : 1;
}
