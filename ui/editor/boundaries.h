// SPDX-License-Identifier: MIT
#pragma once

// Where the caret may stand in a text and where its words begin, found in a stretch of
// the text around the position asked about and never in the whole, so that a million
// characters cost what ten do.
//
// The caret stands between grapheme clusters: a letter with its combining marks, a
// surrogate pair or an emoji sequence is one character to it. Words are taken as Qt's
// line edit takes them: runs between white space, with the ASCII punctuation other
// than "_" making runs of its own. Japanese text, which has no spaces, is cut finer: its
// punctuation (、。・「」 and the full-width signs) makes runs of its own too, and a run
// ends where the script changes between kanji, hiragana, katakana and the rest.

#include <QtCore/QString>
#include <QtCore/QStringView>

namespace ui {

// The text as it is drawn: control characters, which would draw as boxes, show as
// blanks, as in Qt's line edit. The caret goes by what is drawn: a line feed is a
// blank, and a joiner after it joins the blank.
QString Displayed(QStringView text);

}  // namespace ui

namespace ui::boundaries {

// The next and the previous place of the caret; the text's ends at most.
int NextCharacter(QStringView text, int position);
int PreviousCharacter(QStringView text, int position);

// Ctrl+Right: past the word or punctuation at `position` and the white space after it.
int NextWord(QStringView text, int position);
// Ctrl+Left: back over white space and then over the word or punctuation before it.
int PreviousWord(QStringView text, int position);

}  // namespace ui::boundaries
