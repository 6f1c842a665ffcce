#include "worksheet.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHashSeed>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <array>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "exercise.h"
#include "field.h"
#include "fieldfile.h"
#include "fieldformat.h"
#include "fieldpainter.h"
#include "path.h"
#include "readablelook.h"
#include "steptext.h"
#include "waverecord.h"
#include "windowtexts.h"
#include "worksheettexts.h"

namespace {

// The drawing's unit is the point, a 72nd of an inch, so that the field's one-unit grid lines
// print clearly and the edge labels come out at a size that reads.
constexpr int PointsPerInch = 72;
// The blank border of every page, about 18 mm.
constexpr int PageMargin = 51;
// Lines of the area where the ten cells are written, in two columns.
constexpr int WritingRows = TakenCellsAsked / 2;
constexpr int WritingRowHeight = 26;

QFont TextFont(int points, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(points);
    font.setBold(bold);
    // Ligatures would turn "fi" into one glyph that text extraction and search do not read
    // as two letters.
    font.setStyleStrategy(QFont::PreferNoShaping);
    // The face that stands in, by name, so that the PDF names the one it was measured in.
    font.setFamilies({QFontInfo(font).family()});
    return font;
}

// The task page's field: the readable look with the start and the end in pale fills, so that
// a pencil's numbers read on them too (letters in their corners say which is which), and walls
// in a dark grey that spares a class set of prints its toner.
const FieldLook& TaskLook() {
    static const ReadableFieldLook look = [] {
        ReadableFieldLook l;
        l.colours.wall = qRgb(0x60, 0x60, 0x60);
        l.colours.start = qRgb(0xd4, 0xea, 0xf7);
        l.colours.end = qRgb(0xfa, 0xf4, 0xb8);
        return l;
    }();
    return look;
}

// The field of `field` in the engine, read through the reader that Open uses, so that it is
// exactly the file --generate writes; no wave.
void LoadExercise(const GeneratedField& field) {
    ReadFieldText(FormatFieldFile(ExerciseFieldContent(field)));
    ResetWave();
}

// Lays out one page from the top down within its margins.
class PageWriter {
  public:
    PageWriter(QPainter& canvas, const QRect& content)
        : canvas_(canvas), content_(content), y_(content.top()) {}

    int top() const { return y_; }
    int left() const { return content_.left(); }
    int width() const { return content_.width(); }
    // What is left below the current line.
    int room() const { return content_.bottom() + 1 - y_; }
    void skip(int points) { y_ += points; }

    // The height `text` takes, wrapped at words over the page's width.
    int measure(const QFont& font, const QString& text) const {
        canvas_.setFont(font);
        return canvas_
            .boundingRect(QRect(content_.left(), 0, content_.width(), 100000),
                          Qt::TextWordWrap | Qt::AlignLeft, text)
            .height();
    }

    // `text` wrapped at words over the page's width; the next line starts `after` below it.
    void text(const QFont& font, const QString& text, int after = 0) {
        canvas_.setFont(font);
        canvas_.setPen(Qt::black);
        QRect used;
        canvas_.drawText(QRect(content_.left(), y_, content_.width(), std::max(room(), 1)),
                         Qt::TextWordWrap | Qt::AlignLeft, text, &used);
        y_ += used.height() + after;
    }

    // A thin line across the page.
    void rule(int after) {
        canvas_.fillRect(QRectF(content_.left(), y_, content_.width(), 0.75), QColor(Qt::black));
        y_ += after;
    }

    QPainter& canvas() { return canvas_; }

  private:
    QPainter& canvas_;
    QRect content_;
    int y_;
};

// The title's room: two lines, at 17 points when it fits, else at a smaller size down to 14,
// else cut with an ellipsis; so that a long title leaves each page its field and tasks.
constexpr int TitleLines = 2;
constexpr int TitlePoints = 17;
constexpr int SmallestTitlePoints = 14;

struct FittedTitle {
    QFont font;
    QString text;  // its lines, broken by '\n'
};

// The lines that `text` breaks into over `width` in `font`: at blanks, within a word only
// where one word is wider than the page.
QStringList TitleLinesOf(const QString& text, const QFont& font, int width, QPaintDevice* device) {
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

FittedTitle FitTitle(PageWriter& page, const QString& title) {
    // Line breaks and tabs typed into a title are blanks like any other.
    const QString text = title.simplified();
    QPaintDevice* const device = page.canvas().device();
    for (int points = TitlePoints; points >= SmallestTitlePoints; --points) {
        const QFont font = TextFont(points, true);
        const QStringList lines = TitleLinesOf(text, font, page.width(), device);
        if (lines.size() <= TitleLines) {
            return {font, lines.join(QLatin1Char('\n'))};
        }
    }
    const QFont font = TextFont(SmallestTitlePoints, true);
    QStringList lines = TitleLinesOf(text, font, page.width(), device);
    // The last line takes the rest of the title, as much of it as fits before an ellipsis.
    QStringList rest = lines.mid(TitleLines - 1);
    lines.erase(lines.begin() + (TitleLines - 1), lines.end());
    QString last = QFontMetrics(font, device)
                       .elidedText(rest.join(QLatin1Char(' ')), Qt::ElideRight, page.width());
    // Cut between words where the line has a blank, not inside the last one.
    const qsizetype blank = last.lastIndexOf(QLatin1Char(' '));
    if (blank > 0 && last.endsWith(QChar(0x2026))) {
        last = last.left(blank) + QChar(0x2026);
    }
    lines << last;
    return {font, lines.join(QLatin1Char('\n'))};
}

// The heading both pages of an exercise share: the title, what the page is, and the
// difficulty and the seed that give the field again.
void DrawHeading(PageWriter& page, const WorksheetSetup& setup, const WorksheetExercise& exercise,
                 const QString& heading) {
    const FittedTitle title = FitTitle(page, setup.title);
    page.text(title.font, title.text, 6);
    page.text(TextFont(14, true), heading, 3);
    page.text(TextFont(10),
              WorksheetDifficultyLine(setup.difficulty, exercise.seed, RuleById(setup.rule)), 8);
}

// The field drawn at the current line in `painter`'s look, as wide as the page allows and
// at most `most` high, centred; the next line starts below it. Returns the cells' layout in
// page coordinates.
FieldLayout DrawField(PageWriter& page, const FieldPainter& painter, int most) {
    const int width = page.width();
    const int high = std::max(most, 40);
    // The look centres the cells in what it is given; the smallest height that keeps their
    // size leaves no gap above or below.
    const auto side = [&painter, width](int height) {
        const FieldLayout& l = painter.layout(QSize(width, height));
        return l.columns.size() > 1 ? l.columns[1] - l.columns[0] : 0;
    };
    const int cell = side(high);
    int low = 1;
    int fits = high;
    while (low < fits) {
        const int middle = (low + fits) / 2;
        if (side(middle) >= cell) {
            fits = middle;
        } else {
            low = middle + 1;
        }
    }
    const QSize size(width, fits);
    QPainter& canvas = page.canvas();
    canvas.save();
    canvas.translate(page.left(), page.top());
    painter.paint(canvas, size, {}, QRegion(QRect(QPoint(0, 0), size)));
    canvas.restore();
    FieldLayout placed = painter.layout(size);
    for (int32_t& x : placed.columns) {
        x += page.left();
    }
    for (int32_t& y : placed.rows) {
        y += page.top();
    }
    page.skip(fits);
    return placed;
}

// A letter in the top-left corner of a cell, small enough to leave room for a number.
void MarkCell(QPainter& canvas, const FieldLayout& layout, CellCoord cell, const QString& letter) {
    const QRect r = layout.cellRect(cell.x, cell.y);
    const int side = std::min(r.width(), r.height());
    canvas.setFont(TextFont(std::max(6, side * 3 / 10), true));
    canvas.setPen(Qt::black);
    const int inset = std::max(1, side / 12);
    canvas.drawText(r.adjusted(inset + 1, inset, 0, 0), Qt::AlignLeft | Qt::AlignTop, letter);
}

// Five numbered lines in each of two columns, for the cells taken from the queue.
void DrawWritingArea(PageWriter& page) {
    QPainter& canvas = page.canvas();
    const QFont font = TextFont(11);
    canvas.setFont(font);
    canvas.setPen(Qt::black);
    const int column = page.width() / 2;
    const int label = page.measure(font, QStringLiteral("10.")) * 2;
    for (int i = 0; i < TakenCellsAsked; ++i) {
        const int x = page.left() + (i / WritingRows) * column;
        const int bottom = page.top() + (i % WritingRows + 1) * WritingRowHeight;
        canvas.drawText(QRect(x, bottom - WritingRowHeight, label, WritingRowHeight - 3),
                        Qt::AlignLeft | Qt::AlignBottom, WorksheetLineNumber(i + 1));
        canvas.fillRect(QRectF(x + label, bottom - 1, column - label - 24, 0.6), QColor(Qt::black));
    }
    page.skip(WritingRows * WritingRowHeight + 12);
}

void DrawTaskPage(QPainter& canvas, const QRect& content, const WorksheetSetup& setup,
                  const WorksheetExercise& exercise, const FieldPainter& painter) {
    ProgramRun = exercise.loaded;
    PageWriter page(canvas, content);
    DrawHeading(page, setup, exercise, WorksheetTaskHeading(exercise.number));
    const QString name = WorksheetNameLabel();
    const QFont nameFont = TextFont(11);
    canvas.setFont(nameFont);
    const int advance = canvas.fontMetrics().horizontalAdvance(name);
    page.text(nameFont, name, 0);
    // A line to write on, from the word to the middle of the page.
    canvas.fillRect(QRectF(page.left() + advance + 6, page.top() - 3, page.width() / 2.0, 0.6),
                    QColor(Qt::black));
    page.skip(10);
    page.rule(14);

    const QString startMark = WorksheetStartMark();
    const QString endMark = WorksheetEndMark();
    const WorksheetTaskTexts words =
        WorksheetTaskWords(startMark, StartPoint, endMark, EndPoint, RuleById(setup.rule));
    const QFont body = TextFont(11);
    const QFont bold = TextFont(12, true);
    int below = page.measure(body, words.legend) + 16 + page.measure(bold, words.heading) + 6 +
                page.measure(body, words.numbers) + 8 + page.measure(body, words.queue) + 4 +
                WritingRows * WritingRowHeight + 12 + page.measure(body, words.path);
    if (!words.rule.isEmpty()) {
        below += page.measure(body, words.rule) + 16;
    }
    const FieldLayout layout = DrawField(page, painter, page.room() - below - 8);
    MarkCell(canvas, layout, StartPoint, startMark);
    MarkCell(canvas, layout, EndPoint, endMark);
    page.skip(8);
    page.text(body, words.legend, 16);
    if (!words.rule.isEmpty()) {
        page.text(body, words.rule, 16);
    }
    page.text(bold, words.heading, 6);
    page.text(body, words.numbers, 8);
    page.text(body, words.queue, 4);
    DrawWritingArea(page);
    page.text(body, words.path);
}

// The cells as a numbered list: "1. (4, 2)   2. (5, 3)   …".
QString NumberedCells(const std::vector<CellCoord>& cells) {
    QStringList parts;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        parts << WorksheetNumberedCell(static_cast<int>(i) + 1, cells[i]);
    }
    return parts.join(QStringLiteral("   "));
}

QString CellList(const std::vector<CellCoord>& cells) {
    QStringList parts;
    for (const CellCoord c : cells) {
        parts << CellWords(c, CellBreak::Never);
    }
    return parts.join(QLatin1Char(' '));
}

void DrawAnswerPage(QPainter& canvas, const QRect& content, const WorksheetSetup& setup,
                    const WorksheetExercise& exercise, const FieldPainter& painter) {
    ProgramRun = exercise.solved;
    PageWriter page(canvas, content);
    DrawHeading(page, setup, exercise, WorksheetAnswerHeading(exercise.number));
    page.rule(14);

    const QFont body = TextFont(11);
    const QFont bold = TextFont(11, true);
    const QString takenHeading = WorksheetTakenHeading();
    const QString taken = NumberedCells(exercise.firstTaken);
    QString pathHeading;
    QString path;
    QString length;
    if (exercise.path.empty()) {
        pathHeading = NoticeWords(Notice::NoValidPath);
    } else {
        pathHeading = WorksheetPathHeading();
        path = CellList(exercise.path);
        length = WorksheetPathLength(static_cast<int64_t>(exercise.path.size()) - 1);
    }
    const QString legend = WorksheetAnswerLegend();
    const int below = page.measure(TextFont(9), legend) + 14 + page.measure(bold, takenHeading) +
                      4 + page.measure(body, taken) + 12 + page.measure(bold, pathHeading) + 4 +
                      page.measure(body, path) + 6 + page.measure(bold, length);
    // The look frames the path's cells and draws its line over their numbers.
    DrawField(page, painter, page.room() - below - 8);
    page.skip(8);
    page.text(TextFont(9), legend, 14);
    page.text(bold, takenHeading, 4);
    page.text(body, taken, 12);
    page.text(bold, pathHeading, 4);
    if (!exercise.path.empty()) {
        page.text(body, path, 6);
        page.text(bold, length);
    }
}

QPageSize PaperSize(WorksheetPaper paper) {
    return QPageSize(paper == WorksheetPaper::Letter ? QPageSize::Letter : QPageSize::A4);
}

// A page's content: the page in points less its margins.
QRect PageContent(WorksheetPaper paper) {
    const QRect page(QPoint(0, 0), PaperSize(paper).sizePoints());
    return page.marginsRemoved(QMargins(PageMargin, PageMargin, PageMargin, PageMargin));
}

// The painters of the task pages and of the answer pages.
struct WorksheetPainters {
    FieldPainter task{TaskLook()};
    FieldPainter answer{ReadableLook};
    WorksheetPainters() {
        StyleReadable(task);
        StyleReadable(answer);
    }
};

// The PDF writer lists its fonts in the order of a hash, which a random seed would shuffle
// from one run of the program to the next; with a fixed seed the same worksheet is the same
// file. Only the hashes made while it lives take the fixed seed.
class FixedHashSeed {
  public:
    FixedHashSeed() { QHashSeed::setDeterministicGlobalSeed(); }
    ~FixedHashSeed() { QHashSeed::resetRandomGlobalSeed(); }
    FixedHashSeed(const FixedHashSeed&) = delete;
    FixedHashSeed& operator=(const FixedHashSeed&) = delete;
};

}  // namespace

WorksheetExercise SolveExercise(uint64_t seed, Difficulty difficulty, int32_t number, RuleId rule) {
    const WaveRule& wave = *RuleById(rule).rule;
    WorksheetExercise exercise;
    exercise.number = number;
    exercise.seed = ExerciseSeed(seed, number);
    exercise.field = GenerateField(exercise.seed, difficulty, wave);
    LoadExercise(exercise.field);
    ProgramRun.rule = wave;
    exercise.loaded = ProgramRun;
    SilentView view;
    RunWave(view);
    TracePath(view);
    exercise.solved = ProgramRun;
    const int32_t taken = std::min(WaveStepsTaken(), TakenCellsAsked);
    for (int32_t step = 1; step <= taken; ++step) {
        exercise.firstTaken.push_back(WaveStepCell(step));
    }
    if (PathShown) {
        exercise.path.assign(Path.rbegin(), Path.rend());
    }
    return exercise;
}

QString DefaultWorksheetTitle() {
    return WorksheetTitle();
}

QByteArray DrawWorksheet(const WorksheetSetup& setup, const WorksheetProgress& progress) {
    const int64_t total = int64_t{setup.count} * 3;
    int64_t done = 0;
    const auto goOn = [&] { return !progress || progress(++done, total); };
    std::vector<WorksheetExercise> exercises;
    exercises.reserve(static_cast<std::size_t>(setup.count));
    for (int32_t k = 1; k <= setup.count; ++k) {
        exercises.push_back(SolveExercise(setup.seed, setup.difficulty, k, setup.rule));
        if (!goOn()) {
            return {};
        }
    }
    const FixedHashSeed fixedSeed;
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&out);
    pdf.setTitle(setup.title);
    pdf.setCreator(QStringLiteral("Ripplewalk"));
    pdf.setResolution(PointsPerInch);
    pdf.setPageSize(PaperSize(setup.paper));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    const QRect content = PageContent(setup.paper);
    const WorksheetPainters painters;
    QPainter canvas(&pdf);
    bool first = true;
    const auto next = [&] {
        if (!first) {
            pdf.newPage();
        }
        first = false;
    };
    for (const WorksheetExercise& exercise : exercises) {
        next();
        DrawTaskPage(canvas, content, setup, exercise, painters.task);
        if (!goOn()) {
            return {};
        }
    }
    for (const WorksheetExercise& exercise : exercises) {
        next();
        DrawAnswerPage(canvas, content, setup, exercise, painters.answer);
        if (!goOn()) {
            return {};
        }
    }
    canvas.end();
    return bytes;
}

WorksheetPreview DrawWorksheetPreview(const WorksheetSetup& setup, int width, qreal ratio) {
    const WorksheetExercise exercise = SolveExercise(setup.seed, setup.difficulty, 1, setup.rule);
    const QSize points = PaperSize(setup.paper).sizePoints();
    const QRect content = PageContent(setup.paper);
    const WorksheetPainters painters;
    // Drawn a pixel to a point, as the lines and letters are laid out for, and only then made
    // smaller: drawn small, the field's thin lines would come and go with the rounding.
    const auto page = [&](const auto& draw) {
        QImage image(points, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter canvas(&image);
        canvas.setRenderHint(QPainter::Antialiasing);
        draw(canvas);
        canvas.end();
        QImage shown = image.scaledToWidth(width, Qt::SmoothTransformation);
        shown.setDevicePixelRatio(ratio);
        return shown;
    };
    WorksheetPreview preview;
    preview.task = page(
        [&](QPainter& canvas) { DrawTaskPage(canvas, content, setup, exercise, painters.task); });
    preview.answer = page([&](QPainter& canvas) {
        DrawAnswerPage(canvas, content, setup, exercise, painters.answer);
    });
    return preview;
}
