#pragma once

#include <QObject>
#include <cstdint>
#include <optional>

#include "rules.h"
#include "run.h"
#include "runfigures.h"

class TRunSession;

// Moves `run` to where `leader` stands: to the leader's current step, or to its own end when
// it has fewer steps, or to its end once the leader is done; at its end it traces its path.
// `run` is unseeded or seeded over the board the leader started from; nothing happens while
// the leader has not been seeded.
void StepInLine(WaveRun& run, const WaveRun& leader);

// A run of the main window's field by another rule, kept in step with the program's run: it
// starts from the field as it was before the wave (the cells the program's run numbered free
// again; walls and the values a file gave stay), and after every step, step back, Reset,
// Open, edit and mode change it stands at the main run's current step, or at its own end when
// it has fewer steps. Once the main wave is done it runs to its own end. At its end the path
// is traced, when the end has a number. While a batch goes it waits and follows once, when
// the batch has settled.
class TFollowingRun : public QObject {
    Q_OBJECT
  public:
    TFollowingRun(TRunSession& session, const NamedRule& rule, QObject* parent = nullptr);

    const WaveRun& run() const { return run_; }
    const NamedRule& rule() const { return *rule_; }
    // Another rule: the run starts again over the same field and catches up at once.
    void setRule(const NamedRule& rule);
    // The run has found its queue empty.
    bool ended() const { return run_.done; }
    // Its figures so far, and those the whole run has at its end; these are worked out once
    // for each field and rule.
    RunFigures figures() const { return FiguresOf(run_); }
    RunFigures endFigures() const;

  signals:
    // The run moved, started again or took another rule.
    void moved();

  private:
    // The field changed, or the run went: start again from the main run's field.
    void restart();
    // Moves the run to where the main run stands now, starting again first when `fresh_`.
    void follow();
    // Whatever the main run did: follow now, or once the batch has settled.
    void mainMoved(bool fresh);

    TRunSession& session_;
    const NamedRule* rule_;
    WaveRun run_;
    // The field must be taken again from the main run before the next follow.
    bool fresh_ = true;
    // A change came while a batch went.
    bool pending_ = false;
    mutable std::optional<RunFigures> endFigures_;
};
