#pragma once

// The controls the windows are made of, in the windows' own terms: captions, texts,
// &H00BBGGRR& colours, option values of -1 and 0, and one signal per event.

#include <QtGui/QTextLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QWidget>

#include <memory>

#include "ui/conversions/colors.h"
#include "ui/conversions/fonts.h"
#include "intervaltimer.h"
#include "ui/editor/lineedit.h"

namespace ui {

// A caption drawn as plain text, always: markup and "&" show as typed. It wraps at word
// boundaries (anywhere in a word too long for a line) and clips to its rectangle, and it
// takes the pointer over its whole rectangle even when transparent and empty.
class Label final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Label)

public:
    enum class Alignment { Left, Center };

    explicit Label(QWidget* parent);
    ~Label() override;

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    ColorValue ForeColor() const { return foreColor_; }
    void SetForeColor(ColorValue color);
    void SetBackColor(ColorValue color);
    void SetTransparent(bool transparent);
    void SetAlignment(Alignment alignment);
    void SetFont(const FontSpec& spec);
    void SetFontSize(double points);

    // The lines laid out for painting; a long caption is laid out only as far as shows.
    const QTextLayout& Layout();

Q_SIGNALS:
    void DblClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Invalidate();

    QString caption_;
    ColorValue foreColor_ = kButtonText;
    ColorValue backColor_ = kButtonFace;
    bool transparent_ = false;
    Alignment alignment_ = Alignment::Left;
    FontSpec font_ = kDefaultFont;
    std::unique_ptr<QTextLayout> layout_;
};

// A one-line text field with no length limit of its own.
class TextBox final : public LineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextBox)

public:
    explicit TextBox(QWidget* parent);

    // A shared handle of the field's text: no copy of the characters.
    QString Text() const { return text(); }
    // Leaves the field alone when it already shows the text, so a caret or a selection
    // the user made survives; a new text shows from its start.
    void SetText(const QString& text);
    void SetFont(const FontSpec& spec) { setFont(MakeFont(spec)); }
};

// A push button; a focused one is pressed by Space and by Enter or Return.
class CommandButton final : public QPushButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CommandButton)

public:
    explicit CommandButton(QWidget* parent);

    void SetCaption(const QString& caption) { setText(caption); }
    void SetFont(const FontSpec& spec) { setFont(MakeFont(spec)); }

Q_SIGNALS:
    void Click();
    void MouseMove();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

// An option button. Those on one container form one group, which is a single tab stop:
// only the marked button takes the focus from the keyboard, and the arrow keys move
// the mark within the group.
class OptionButton final : public QRadioButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OptionButton)

public:
    explicit OptionButton(QWidget* parent);

    // -1 when marked, 0 when not.
    qint16 Value() const { return isChecked() ? qint16{-1} : qint16{0}; }
    void SetValue(bool marked) { setChecked(marked); }
    void SetCaption(const QString& caption) { setText(caption); }
    void SetFont(const FontSpec& spec) { setFont(MakeFont(spec)); }

private:
    void FollowMark(bool marked);
};

// A picture frame: a thin sunken border round a client area that holds controls of its
// own and clips them. It takes the focus but shows no sign of it.
class PictureBox final : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PictureBox)

public:
    explicit PictureBox(QWidget* parent);

    QWidget* Client() const { return client_; }
    void SetBackColor(ColorValue color);
    void SetFont(const FontSpec& spec) { setFont(MakeFont(spec)); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* client_;
    ColorValue backColor_ = kButtonFace;
};

// A filled rectangle with a one-pixel outline. It only draws: the pointer passes through.
class Shape final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Shape)

public:
    explicit Shape(QWidget* parent);

    ColorValue FillColor() const { return fillColor_; }
    void SetFillColor(ColorValue color);

Q_SIGNALS:
    void FillColorChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorValue fillColor_ = 0;
    ColorValue borderColor_ = kWindowText;
};

// A one-pixel line; the pointer passes through it.
class Line final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Line)

public:
    explicit Line(QWidget* parent);

    // Places it from (x1, y1) to (x2, y2) in twips; horizontal or vertical.
    void SetEnds(int x1, int y1, int x2, int y2);
    void SetBorderColor(ColorValue color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorValue borderColor_ = kWindowText;
};

}  // namespace ui
