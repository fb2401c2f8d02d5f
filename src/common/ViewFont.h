#pragma once

#include <QFont>
#include <QString>

// The font the views draw their own text with (axis labels, rulers, the
// status lamp, titles). It is loaded from the font files the package
// depends on rather than asked for by a family name, which each machine
// maps to whatever it has installed, each with other widths.
namespace ViewFont {

// The family the views draw with: DejaVu Sans, loaded from its files on the
// first call.
QString family();

// That family at the given point size and weight, unhinted.
QFont font(int pointSize, int weight = QFont::Normal);

} // namespace ViewFont
