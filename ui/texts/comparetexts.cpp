#include "comparetexts.h"

#include <QCoreApplication>

#include "rules.h"

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("Compare", text);
}

QString NameOf(const NamedRule& rule) {
    return QString::fromUtf8(rule.name.data(), static_cast<qsizetype>(rule.name.size()));
}

}  // namespace

QString CompareRuleChoice(const NamedRule& rule) {
    return NameOf(rule);
}

QString ComparePaneChoiceName(int pane) {
    //: A screen reader's name of the rule choice of a pane, e.g. "Rule of pane 2".
    return Tr("Rule of pane %1").arg(pane);
}

QString CompareFirstPane(const NamedRule& rule) {
    //: The first pane's rule, which cannot be changed, e.g. "Pane 1: 8, the program's rule".
    return Tr("Pane 1: %1, the program's rule").arg(NameOf(rule));
}

QString CompareLegend() {
    return Tr(
        "Hatched corners: the number differs from the first pane's. "
        "Figures: so far of the whole run.");
}

QString CompareKeys() {
    return Tr(
        "Space: Next Step · Enter: Process Wave · Home: back to the seeding · "
        "End: to the end · F11: full screen · Ctrl+C: copy · F6: close");
}
