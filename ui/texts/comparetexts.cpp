#include "comparetexts.h"

#include <QCoreApplication>
#include <optional>

#include "rules.h"
#include "runfigures.h"
#include "steptext.h"

namespace {

QString NameOf(const NamedRule& rule) {
    return QString::fromUtf8(rule.name.data(), static_cast<qsizetype>(rule.name.size()));
}

// A figure so far of the one at the end, or the one at the end alone.
QString Figure(int32_t now, int32_t end, bool ended) {
    //: A figure so far of the same figure at the end of the run, e.g. "12 of 40".
    return ended ? QString::number(end)
                 : QCoreApplication::translate("Compare", "%1 of %2").arg(now).arg(end);
}

QString Figure(const std::optional<int32_t>& now, int32_t end, bool ended) {
    //: A figure the run has none of yet.
    return now || ended ? Figure(now.value_or(end), end, ended)
                        : QCoreApplication::translate("Compare", "%1 of %2")
                              .arg(QCoreApplication::translate("Compare", "–"))
                              .arg(end);
}

}  // namespace

QString ComparePaneWords(const NamedRule& rule, const RunFigures& now, const RunFigures& end,
                         bool ended) {
    const QString endNumber = end.endNumber ? Figure(now.endNumber, *end.endNumber, ended)
                                            : QCoreApplication::translate("Compare", "none");
    const QString path = end.pathLength ? QCoreApplication::translate("Compare", "path %1")
                                              .arg(Figure(now.pathLength, *end.pathLength, ended))
                                        : QCoreApplication::translate("Compare", "no path");
    //: Under a pane: %1 the rule, then the figures: steps, cells numbered, the longest queue,
    //: the end's number, and %6 the path ("path 12 of 15" or "no path").
    return QCoreApplication::translate(
               "Compare",
               "%1 · steps %2 · cells numbered %3 · longest queue %4 · end's number %5 · %6")
        .arg(CompareRuleChoice(rule), Figure(now.steps, end.steps, ended),
             Figure(now.numbered, end.numbered, ended),
             Figure(now.longestQueue, end.longestQueue, ended), endNumber, path);
}

QString CompareRuleChoice(const NamedRule& rule) {
    return RuleWords(rule);
}

QString ComparePaneChoiceName(int pane) {
    //: A screen reader's name of the rule choice of a pane, e.g. "Rule of pane 2".
    return QCoreApplication::translate("Compare", "Rule of pane %1").arg(pane);
}

QString CompareFirstPane(const NamedRule& rule) {
    //: The first pane's rule, which cannot be changed, e.g. "Pane 1: 8, the program's rule".
    return QCoreApplication::translate("Compare", "Pane 1: %1, the program's rule")
        .arg(NameOf(rule));
}

QString CompareLegend() {
    return QCoreApplication::translate("Compare",
                                       "Hatched corners: the number differs from the first pane's. "
                                       "Underlined: numbered by the wave from the end. "
                                       "“12 of 40”: 12 so far, 40 at the end of the run.");
}

QString CompareKeys() {
    return QCoreApplication::translate(
        "Compare",
        "Space: Next Step · Enter: Process Wave · Home: back to the seeding · "
        "End: to the end · + − or wheel: zoom · drag: move · F: fit · F11: full screen · "
        "Ctrl+C: copy · F6: close");
}
