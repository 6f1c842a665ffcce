#pragma once

#include <QRgb>

// The colours of the field view, by what they mark. Free cells have no colour of their own:
// the face colour of the frame shows through.
struct FieldColourTable {
    QRgb line;        // grid lines and the outline of every filled cell
    QRgb wall;        // value -1
    QRgb numbered;    // a wave number, 1 or more
    QRgb start;       // a dark green
    QRgb end;         // drawn over the start where both are one cell
    QRgb path;        // the traced path, over everything but the end cell
    QRgb cursorHalo;  // the keyboard cursor: a white ring around an orange one, seen on
    QRgb cursor;      // every fill
    QRgb queued;      // the cell of the queue entry under the pointer: a magenta ring
    QRgb tree;        // the lines from each numbered cell to the cell that numbered it
    // Practice marks, each inside a white ring. The graded three are told apart by shape too:
    // a ring, a dashed ring and a cross.
    QRgb guess;   // the learner's guess: a purple ring
    QRgb right;   // bluish green ring, bolder than a guess
    QRgb missed;  // sky blue dashed ring
    QRgb wrong;   // vermillion cross
};

inline constexpr FieldColourTable FieldColours{
    .line = qRgb(0, 0, 0),
    .wall = qRgb(0, 0, 0),
    .numbered = qRgb(0, 0, 255),
    .start = qRgb(0, 128, 0),
    .end = qRgb(255, 255, 0),
    .path = qRgb(255, 0, 0),
    .cursorHalo = qRgb(255, 255, 255),
    .cursor = qRgb(255, 128, 0),
    .queued = qRgb(255, 0, 255),
    .tree = qRgb(0, 255, 255),
    .guess = qRgb(136, 34, 170),
    .right = qRgb(0, 158, 115),
    .missed = qRgb(86, 180, 233),
    .wrong = qRgb(213, 94, 0),
};
