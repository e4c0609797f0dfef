// SPDX-License-Identifier: MIT
// A window that unloads itself from one of its controls' handlers, as the menu's END
// does: the controls leave the window at once, and are deleted only once the handler
// has returned.

#include <QtCore/QPointer>
#include <QtGui/QAccessible>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <memory>

#include "ui/controls/accessibility.h"
#include "ui/controls/commandbutton.h"
#include "ui/controls/textbox.h"
#include "ui/conversions/fonts.h"
#include "ui/editor/lineedit.h"
#include "ui/form/form.h"

using namespace Qt::StringLiterals;

namespace {

// The rows stand as the design lists each control, not as the formatter would wrap them.
// clang-format off
inline constexpr ui::ControlDesign kControls[] = {
    {.kind = ui::ControlKind::TextBox, .name = u"Text1", .rect = {120, 120, 2000, 270},
     .tabIndex = 0},
    {.kind = ui::ControlKind::CommandButton, .name = u"Command1", .rect = {120, 600, 1200, 375},
     .tabIndex = 1, .caption = u"END"},
};
// clang-format on

class SelfClosingForm final : public ui::Form {
public:
    SelfClosingForm() : ui::Form({u"form", 3000, 1500}) {}

    ui::CommandButton* Command1 = nullptr;
    ui::TextBox* Text1 = nullptr;
    // Whether Command1 was still there when its own handler had unloaded the window.
    bool buttonOutlivedUnload = false;

private:
    void BuildControls() override
    {
        for (const ui::ControlDesign& row : kControls)
            Make(row);
        Take(Text1, u"Text1");
        Take(Command1, u"Command1");
        connect(Command1, &ui::CommandButton::Click, this, &SelfClosingForm::Command1Click);
    }

    void Command1Click()
    {
        QPointer<ui::CommandButton> button = Command1;
        Unload();
        buttonOutlivedUnload = !button.isNull();
    }
};

}  // namespace

class FormTest final : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SelfClosingForm> form;

    void Open()
    {
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

private slots:
    void initTestCase()
    {
        ui::UseDesignFont();
        ui::InstallAccessibility();
    }
    void init()
    {
        form = std::make_unique<SelfClosingForm>();
        Open();
    }
    void cleanup() { form.reset(); }

    void controlsLeaveAtOnceAndGoOnceTheHandlerReturns()
    {
        const QPointer<QWidget> client = form->findChild<QWidget*>(u"client"_s);
        QVERIFY(client);
        QCOMPARE(QApplication::focusWidget(), &form->Text1->Editor());
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
        QVERIFY(window && window->childCount() > 0);

        QTest::mouseClick(form->Command1, Qt::LeftButton);

        QVERIFY(form->buttonOutlivedUnload);
        QVERIFY(!form->IsLoaded());
        QVERIFY(!form->isVisible());
        QCOMPARE(form->findChildren<QWidget*>(), QList<QWidget*>());
        QCOMPARE(window->childCount(), 0);
        QVERIFY(client);
        QVERIFY(!client->isVisible());
        // Never a window of its own, not for a moment.
        QVERIFY(!client->isWindow());
        QVERIFY(!QApplication::topLevelWidgets().contains(client.data()));
        const QWidget* focus = QApplication::focusWidget();
        QVERIFY(!focus || !client->isAncestorOf(focus));
        for (QWidget* next = form->nextInFocusChain(); next != form.get();
             next = next->nextInFocusChain())
            QVERIFY2(next != client && !client->isAncestorOf(next), qPrintable(next->objectName()));

        QTRY_VERIFY(client.isNull());
    }

    void reopenedWindowHasControlsOfItsOwn()
    {
        const QPointer<ui::TextBox> before = form->Text1;
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        Open();
        QVERIFY(form->Text1 && form->Text1 != before);
        QCOMPARE(form->findChildren<ui::TextBox*>(u"Text1"_s).size(), 1);
        QCOMPARE(QApplication::focusWidget(), &form->Text1->Editor());
        QTRY_VERIFY(before.isNull());
    }
};

QTEST_MAIN(FormTest)
#include "form_test.moc"
