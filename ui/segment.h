#pragma once

#include <QPoint>
#include <cstdlib>

// Visits every pixel of the straight segment from `a` to `b`, both ends included, each one
// 8-connected to the one before: a fast drag leaves no cell it crossed out.
template <typename Visit>
void WalkSegment(QPoint a, QPoint b, Visit visit) {
    const int dx = std::abs(b.x() - a.x());
    const int dy = -std::abs(b.y() - a.y());
    const int sx = a.x() < b.x() ? 1 : -1;
    const int sy = a.y() < b.y() ? 1 : -1;
    int error = dx + dy;
    QPoint p = a;
    for (;;) {
        visit(p);
        if (p == b) {
            return;
        }
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.rx() += sx;
        }
        if (twice <= dx) {
            error += dx;
            p.ry() += sy;
        }
    }
}
