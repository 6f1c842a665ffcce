#pragma once

#include <QString>
#include <cstdint>

struct NamedRule;
struct RunFigures;

// The Compare window's sentences and those of its slides (--compare), under the window's
// context "Compare". The captions of its controls stay with the window.

// A rule as a choice lists it and a pane names it: its short name and what it does, in the
// one line the other windows name it by.
QString CompareRuleChoice(const NamedRule& rule);
// The words under a pane: its rule, then its figures so far of those at its end (once it
// has ended, those at the end alone): the steps, the cells numbered, the longest queue, the
// end's number and the path's length, or that it has none.
QString ComparePaneWords(const NamedRule& rule, const RunFigures& now, const RunFigures& end,
                         bool ended);
// What a screen reader hears of pane `pane`'s rule choice, counted from 1.
QString ComparePaneChoiceName(int pane);
// The first pane's rule, which is not a choice.
QString CompareFirstPane(const NamedRule& rule);
// What the window's picture shows besides the runs: the hatching and the figures.
QString CompareLegend();
// The keys the window answers to.
QString CompareKeys();
