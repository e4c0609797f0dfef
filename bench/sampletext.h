#pragma once

#include <QtCore/QString>

// `pattern` repeated to exactly `length` UTF-16 units, as a long paste would bring it.
inline QString Repeated(const QString& pattern, qsizetype length)
{
    QString text;
    text.reserve(length);
    while (text.size() < length)
        text += pattern;
    text.truncate(length);
    return text;
}
