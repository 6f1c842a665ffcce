#include <gtest/gtest.h>

#include <QSet>
#include <QString>

#include "companiontexts.h"
#include "rules.h"
#include "steptext.h"

namespace {

// The pseudo-code under a rule changes only the lines that rule words differently; under 8 it
// is the window's own, line for line.
TEST(RuleWords, ThePseudoCodeShowsTheRulesNeighboursAndTake) {
    const NamedRule& eight = RuleById(RuleId::Eight);
    for (int i = 0; i < StepsCodeLineCount; ++i) {
        EXPECT_EQ(RuleCodeLine(i, eight), StepsCodeLine(i)) << i;
    }
    // The lines a rule may change are the ones they name.
    EXPECT_EQ(StepsCodeLine(CodeNeighboursLine), "  for each of its 8 neighbours, in order:");
    EXPECT_EQ(StepsCodeLine(CodeTakeLine), "  take the oldest cell from the queue");
    EXPECT_EQ(NeighboursCodeLine(eight), StepsCodeLine(CodeNeighboursLine));
    struct Case {
        RuleId rule;
        int line;
        const char* text;
    };
    const Case cases[] = {
        {RuleId::Four, CodeNeighboursLine, "  for each of its 4 neighbours, in order:"},
        {RuleId::EightNoSqueeze, CodeNeighboursLine, "  for each neighbour not between two walls:"},
        {RuleId::EightClockwise, CodeNeighboursLine, "  for each of its 8 neighbours, clockwise:"},
        {RuleId::Stack, CodeTakeLine, "  take the newest cell from the queue"},
    };
    for (const Case& c : cases) {
        const NamedRule& rule = RuleById(c.rule);
        SCOPED_TRACE(std::string(rule.name));
        for (int i = 0; i < StepsCodeLineCount; ++i) {
            EXPECT_EQ(RuleCodeLine(i, rule),
                      i == c.line ? QString::fromLatin1(c.text) : StepsCodeLine(i))
                << i;
        }
    }
}

// Every rule has a line of its own that names it first, 8 too, for the panes that show it.
TEST(RuleWords, EachRuleIsNamedInOneLine) {
    QSet<QString> lines;
    for (const NamedRule& rule : AllRules()) {
        const QString line = RuleWords(rule);
        SCOPED_TRACE(line.toStdString());
        EXPECT_TRUE(
            line.startsWith(QStringLiteral("Rule %1: ")
                                .arg(QString::fromLatin1(
                                    rule.name.data(), static_cast<qsizetype>(rule.name.size())))));
        EXPECT_FALSE(line.contains(QLatin1Char('\n')));
        lines.insert(line);
    }
    EXPECT_EQ(lines.size(), static_cast<qsizetype>(AllRules().size()));
    EXPECT_EQ(RuleWords(RuleById(RuleId::Four)),
              "Rule 4: the four side neighbours: left, up, down, right");
    EXPECT_TRUE(RuleWords(RuleById(RuleId::Stack)).contains("not distances"));
}

}  // namespace
