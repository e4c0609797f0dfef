// SPDX-License-Identifier: MIT
#pragma once

// QString and the core's UTF-16 strings hold the same code units, so text crosses
// between them by copy at most, never by re-encoding.

#include <QtCore/QString>
#include <QtCore/QStringView>

#include <string_view>

namespace ui {

inline std::u16string_view View(const QString& text)
{
    return {QStringView(text).utf16(), static_cast<std::size_t>(text.size())};
}

inline QString ToQString(std::u16string_view text)
{
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

// `opening`, `text` and `closing` joined, in one new buffer.
inline QString Joined(std::u16string_view opening, QStringView text, std::u16string_view closing)
{
    const auto view = [](std::u16string_view piece) {
        return QStringView(piece.data(), static_cast<qsizetype>(piece.size()));
    };
    QString joined;
    joined.reserve(view(opening).size() + text.size() + view(closing).size());
    joined.append(view(opening)).append(text).append(view(closing));
    return joined;
}

// Whether two handles hold the same buffer of characters: an edit through either since
// it was shared has copied it.
inline bool SameBuffer(const QString& one, const QString& other)
{
    return one.constData() == other.constData() && one.size() == other.size();
}

// Whether `kept` equals `now`. If it does, `kept` takes `now`'s handle: whoever compares with
// that handle again is then answered by the buffer alone, without reading a character.
// A handle of the same buffer is left as it is, so a look that finds nothing changed
// writes nothing, not even a reference count.
inline bool KeepIfSame(QString& kept, const QString& now)
{
    if (kept.size() != now.size())
        return false;
    if (kept.constData() == now.constData())
        return true;
    if (kept != now)
        return false;
    kept = now;
    return true;
}

// What a screen reader is given of a text that it reads aloud beside the control that
// shows it (a preview's reading): its first characters only, a copy of its own, so that a
// text of millions costs what one of thousands does and its buffer stays the field's.
inline QString SpokenHead(const QString& text)
{
    constexpr qsizetype kSpoken = 4096;
    return text.size() <= kSpoken ? QString(text.constData(), text.size()) : text.first(kSpoken);
}

}  // namespace ui
