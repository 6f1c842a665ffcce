#pragma once

#include <QFont>
#include <QRgb>
#include <QString>
#include <cstdint>

#include "fieldpainter.h"

// The readable look, for a projector and for print: numbers centred in their cells in the
// largest size that fits the field's widest number, fills from a colour-blind-safe set that
// stay apart in grey, text in black or white whichever reads better on its fill, column and
// row numbers along the top and left edges, square cells, the path as a line through the
// cells' centres and the tree as arrows towards each cell's parent. Free cells the wave has
// not reached show no number, and walls none either.
extern const FieldLook ReadableLook;

// Sets the readable look's font and colours on `painter`: a bold sans-serif face, white
// under free cells and black for the edge labels.
void StyleReadable(FieldPainter& painter);

// The WCAG contrast ratio of two colours, 1 to 21.
double ContrastRatio(QRgb a, QRgb b);
// Black or white, whichever stands out more on `fill`; never below 4.58 : 1.
QRgb TextColourOn(QRgb fill);

// The characters of the widest number the readable look draws on the current field: wave
// numbers and other values a field file gave, not 0 (a free cell) nor -1 (a wall). 0 when the
// field shows no number.
int32_t WidestNumberLength();

// How the look draws the numbers of one picture: the face and size that fit every number
// of `length` characters into the smallest cell of `layout`; none are shown where even the
// smallest size that can be read does not fit.
NumberStyle NumbersFor(const FieldPainter& painter, const FieldLayout& layout, int32_t length);
