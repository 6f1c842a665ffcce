#pragma once

#include <QRgb>

// A practice mark's two colours: a dark one for light fills and a light one for dark fills.
// No one colour keeps a contrast of 3 : 1 both on the window's face and on its blue, so the
// painter takes whichever stands out more on the fill of the mark's cell.
struct MarkColours {
    QRgb onLight;
    QRgb onDark;
};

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
    MarkColours guess;   // the learner's guess: a purple ring
    MarkColours right;   // bluish green ring, bolder than a guess
    MarkColours missed;  // sky blue dashed ring
    MarkColours wrong;   // vermillion cross
};

// The marks' colours, the same in every look: hues from a colour-blind-safe set, dark enough
// for the light fills and pale enough for the dark ones (the window's blue, green and red, the
// readable look's blue), 3 : 1 at least on each.
inline constexpr MarkColours GuessColours{qRgb(136, 34, 170), qRgb(245, 220, 255)};
inline constexpr MarkColours RightColours{qRgb(0, 100, 70), qRgb(150, 255, 200)};
inline constexpr MarkColours MissedColours{qRgb(0, 80, 150), qRgb(180, 235, 255)};
inline constexpr MarkColours WrongColours{qRgb(160, 45, 0), qRgb(255, 224, 176)};

// The rings that pick out a step's cells in a lesson, the same in every look: the cell just
// taken and, dashed, the cells just numbered.
inline constexpr QRgb TakenRingColour = qRgb(0xcc, 0x79, 0xa7);     // reddish purple
inline constexpr QRgb NumberedRingColour = qRgb(0x00, 0x9e, 0x73);  // bluish green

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
    .guess = GuessColours,
    .right = RightColours,
    .missed = MissedColours,
    .wrong = WrongColours,
};
