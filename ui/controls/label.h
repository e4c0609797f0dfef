// SPDX-License-Identifier: MIT
#pragma once

#include <QtCore/QPointer>
#include <QtGui/QTextLayout>
#include <QtWidgets/QWidget>

#include <memory>

#include "ui/conversions/colors.h"
#include "ui/conversions/fonts.h"

namespace ui {

class TextBox;

// A caption drawn as plain text, always: markup and "&" show as typed. It wraps at word
// boundaries (anywhere in a word too long for a line) and clips to its rectangle, and it
// takes the pointer over its whole rectangle even when transparent and empty. For a screen
// reader it can name another control, as a Qt label names its buddy; and one that is a
// tab stop takes the focus from the keyboard, shows it, and is pressed by Space or Enter.
class Label final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Label)

public:
    enum class Alignment { Left, Center };

    explicit Label(QWidget* parent);
    ~Label() override;

    QString Caption() const;
    void SetCaption(const QString& caption);
    // Takes `field`'s text for the caption, and tells the label that it may have changed
    // since the last call. The label reads the text from the field whenever it lays it
    // out or is asked for it, and holds no handle of the characters, so that the field's
    // next edit changes them in place instead of copying them all.
    void SetCaption(const TextBox& field);
    ColorValue ForeColor() const { return foreColor_; }
    void SetForeColor(ColorValue color);
    void SetBackColor(ColorValue color);
    void SetTransparent(bool transparent);
    void SetAlignment(Alignment alignment);
    void SetFont(const FontSpec& spec);
    void SetFontSize(double points);
    // The control (or group of controls) this label names for a screen reader.
    QObject* Buddy() const { return buddy_; }
    void SetBuddy(QObject* buddy) { buddy_ = buddy; }
    // Tab stops take the focus from Tab and Shift+Tab only, so that the pointer still
    // acts on the label as on any other.
    bool TabStop() const { return focusPolicy() != Qt::NoFocus; }
    void SetTabStop(bool tabStop);

    // The lines laid out for painting; a long caption is laid out only as far as shows.
    const QTextLayout& Layout();
    // Whether the layout holds only the head of the caption (all that shows, and more).
    bool LaidOutHead() const { return layout_ && laidOutHead_; }

Q_SIGNALS:
    void DblClick();
    // Space or Enter on the focused label, or a screen reader's press.
    void Press();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Invalidate();
    void TellCaptionChanged();
    // Characters laid out at first: as many as fill the lines that show at the font's
    // narrowest, and two lines more.
    qsizetype FirstHead() const;

    QString caption_;
    // The field whose text is the caption, if any, and its revision when it was taken.
    QPointer<const TextBox> source_;
    quint64 sourceRevision_ = 0;
    bool laidOutHead_ = false;
    ColorValue foreColor_ = kButtonText;
    ColorValue backColor_ = kButtonFace;
    bool transparent_ = false;
    Alignment alignment_ = Alignment::Left;
    FontSpec font_ = kDefaultFont;
    QPointer<QObject> buddy_;
    std::unique_ptr<QTextLayout> layout_;
};

}  // namespace ui
