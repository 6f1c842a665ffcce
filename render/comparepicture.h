#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "fieldpainter.h"

class QPainter;
class WaveRun;

// One pane of a comparison: a run of the field and the words under it.
struct ComparePane {
    const WaveRun* run = nullptr;
    QString words;
};

// Where a pane lies in a comparison's picture: its field and its words under it.
struct ComparePaneRects {
    QRect field;
    QRect words;
};

// Runs of one field side by side, for the Compare window and its slides: each pane's field in
// the readable look, the cells whose number differs from the first pane's hatched, the numbers
// of a wave from the end underlined, and the pane's words under it, wrapped to its width. The
// panes go in the grid of columns and rows that gives the largest cells, with as few empty
// places as can be, side by side where that is as good. The words' size follows the panes',
// so that a large picture reads from the back of a room.
class ComparePicture {
  public:
    ComparePicture();
    ~ComparePicture();
    ComparePicture(const ComparePicture&) = delete;
    ComparePicture& operator=(const ComparePicture&) = delete;

    // Paints the whole picture of `size`; the canvas's origin is its top-left corner.
    void paint(QPainter& canvas, QSize size, std::span<const ComparePane> panes) const;
    // Where each pane lies in a picture of `size`.
    std::vector<ComparePaneRects> layOut(QSize size, std::span<const ComparePane> panes) const;
    // How high the digits of the numbers stand in a picture of `size`; 0 where none show.
    int digitPixels(QSize size, std::span<const ComparePane> panes) const;
    // The painter of pane `index`, as the last paint left it (its layout, its number style).
    const FieldPainter& painter(std::size_t index) const;
    // The cells of `run` whose number differs from `first`'s, one per cell column by column:
    // where one holds a wave number and the other another value. None when the boards'
    // sizes differ.
    static std::vector<uint8_t> Differs(const WaveRun& first, const WaveRun& run);
    // The cells of `run` that its wave from the end numbered, one per cell column by column.
    static std::vector<uint8_t> FromEnd(const WaveRun& run);
    // The words' pixel size in panes `paneWidth` pixels wide.
    static int TextPixels(int paneWidth);

  private:
    FieldPainter& painterFor(std::size_t index) const;

    mutable std::vector<std::unique_ptr<FieldPainter>> painters_;
    // The lowest field height that keeps the cells as large as the most room gives, for the
    // room and the field's size it was found for.
    struct FieldHeightKey {
        QSize most;
        int32_t width = -1;
        int32_t height = -1;
        bool operator==(const FieldHeightKey&) const = default;
    };
    mutable FieldHeightKey fieldHeightKey_;
    mutable int fieldHeight_ = 0;
};
