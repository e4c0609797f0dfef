// SPDX-License-Identifier: MIT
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

// A text of `length` characters, Japanese with runs of ASCII words, as a page author
// would paste it.
inline QString SampleText(qsizetype length)
{
    return Repeated(QStringLiteral("もこ・ぱれっと、タグを作ります。moko palette writes tags. "),
                    length);
}

// The text length that a benchmark's first argument names. Google Benchmark's arguments
// are 64-bit and a text's length is 32-bit on a 32-bit machine; every length here fits.
template <class BenchmarkState>
qsizetype TextLength(const BenchmarkState& state)
{
    return static_cast<qsizetype>(state.range(0));
}
