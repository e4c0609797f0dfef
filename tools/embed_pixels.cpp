// SPDX-License-Identifier: MIT
// Writes images into a C++ header as ARGB32 pixels, so that the program can show them
// without an image decoder: asked for a PNG, Qt's reader first loads every image format
// plugin to ask whether it reads PNG, which cost the program's start several
// milliseconds for three small icons.
//
//   embed_pixels OUTPUT.h NAME=IMAGE...

#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QTextStream>
#include <QtGui/QImage>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: embed_pixels OUTPUT.h NAME=IMAGE...\n");
        return 2;
    }
    QString header;
    QTextStream out(&header);
    out << "// SPDX-License-Identifier: MIT\n"
           "// Written by tools/embed-icon from the images named below; not to be edited.\n"
           "#pragma once\n\n#include <cstdint>\n\nnamespace embedded {\n\n"
           "struct Pixels {\n    int width;\n    int height;\n"
           "    const std::uint32_t* argb;  // unpremultiplied, row after row\n};\n";
    for (int i = 2; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const qsizetype equals = argument.indexOf(u'=');
        if (equals <= 0) {
            std::fprintf(stderr, "embed_pixels: not NAME=IMAGE: %s\n", argv[i]);
            return 2;
        }
        const QString name = argument.left(equals);
        const QString file = argument.mid(equals + 1);
        const QImage image = QImage(file).convertToFormat(QImage::Format_ARGB32);
        if (image.isNull()) {
            std::fprintf(stderr, "embed_pixels: cannot read %s\n", qPrintable(file));
            return 1;
        }
        out << "\n// " << file.section(u'/', -1) << "\ninline constexpr std::uint32_t " << name
            << "Data[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            out << "\n   ";
            for (int x = 0; x < image.width(); ++x)
                out << " 0x" << QString::number(row[x], 16).rightJustified(8, u'0') << ',';
        }
        out << "\n};\ninline constexpr Pixels " << name << "{" << image.width() << ", "
            << image.height() << ", " << name << "Data};\n";
    }
    out << "\n}  // namespace embedded\n";
    out.flush();

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(header.toUtf8()) < 0) {
        std::fprintf(stderr, "embed_pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
