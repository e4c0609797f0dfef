// SPDX-License-Identifier: MIT
#pragma once

// Every text of the program is set in "ＭＳ Ｐゴシック" (character set 128, Japanese).
// Where that face is missing, a metric-compatible Japanese proportional gothic stands in.

#include <QtGui/QFont>

namespace ui {

inline constexpr char16_t kDesignFace[] = u"ＭＳ Ｐゴシック";

struct FontSpec {
    double points;
    bool bold = false;
    bool underline = false;
};

inline constexpr FontSpec kDefaultFont{9.0};

// The stand-ins for the design face, best first; installs them as its substitutes.
void InstallJapaneseFace();

// The face to ask Qt for: the first of the design face and its stand-ins, in that order,
// that is among the installed families (compared as Qt compares names, ignoring case),
// spelt as installed; the design face where none is.
QString ChooseFace(const QStringList& installed);

// Installs the face and makes the design's default font the application's: what every
// window and every test of a widget is set in.
void UseDesignFont();

// Point size to ask Qt for so that text keeps its size against twips layout: Qt turns
// points into pixels by the screen's logical DPI, while the layout assumes 96.
double QtPointSize(double points, double logicalDpi);

QFont MakeFont(const FontSpec& spec);

}  // namespace ui
