/*
 * Keeps a second run, by another rule, level with the program's run, which it reads through the
 * global ProgramRun. The session's signals lead to mainMoved, which follows at once or, during a
 * batch, leaves that to the settled signal. Following first starts again from the board before the
 * wave if the old run no longer fits, then StepInLine moves the run forward or back.
 */
#include "followingrun.h"

#include <utility>

#include "runsession.h"
#include "silentview.h"
#include "waverecord.h"

namespace {

// The program's run's board as it was before its wave: the cells its wave numbered are free.
Board BoardBeforeWave() {
    Board board = ProgramRun.board;
    // When the record does not fit, no cell is asked for its step and the board is returned as it
    // stands.
    if (ProgramRun.recordFits()) {
        for (int32_t x = 0; x < board.width; ++x) {
            for (int32_t y = 0; y < board.height; ++y) {
                if (ProgramRun.numberingStep(x, y) != NotNumbered) {
                    board.cells[x][y] = 0;
                }
            }
        }
    }
    return board;
}

}  // namespace

TFollowingRun::TFollowingRun(TRunSession& session, const NamedRule& rule, QObject* parent)
    : QObject(parent), session_(session), rule_(&rule) {
    const auto stepped = [this] { mainMoved(false); };
    const auto replaced = [this] { mainMoved(true); };
    connect(&session, &TRunSession::stepped, this, [this](const WaveStepFacts& step) {
        // A seeding starts from the field as it is now, whatever came before it.
        mainMoved(step.kind == WaveStepFacts::Kind::Seeding);
    });
    connect(&session, &TRunSession::steppedBack, this, stepped);
    connect(&session, &TRunSession::runDiscarded, this, replaced);
    connect(&session, &TRunSession::fieldReplaced, this, replaced);
    connect(&session, &TRunSession::modeChanged, this, replaced);
    connect(&session, &TRunSession::settled, this, [this] {
        if (std::exchange(pending_, false)) {
            follow();
            emit moved();
        }
    });
    follow();
}

void TFollowingRun::setRule(const NamedRule& rule) {
    rule_ = &rule;
    // Forces a restart, which builds the run with the new rule and drops the old rule's end
    // figures.
    fresh_ = true;
    follow();
    emit moved();
}

void TFollowingRun::mainMoved(bool fresh) {
    // A request to start again outlasts later plain steps: an edit and then a step in one batch
    // still restart.
    fresh_ = fresh_ || fresh;
    if (session_.batching()) {
        pending_ = true;
        return;
    }
    follow();
    emit moved();
}

void TFollowingRun::restart() {
    run_ = WaveRun(BoardBeforeWave(), *rule_->rule);
    fresh_ = false;
    endFigures_.reset();
}

RunFigures TFollowingRun::endFigures() const {
    if (!endFigures_) {
        WaveRun whole(run_.board, run_.rule);
        // From the field as it was before the wave: the one this run started from.
        if (run_.started || run_.done) {
            // A run under way is copied and finished from where it stands, so run_ itself does not
            // move.
            whole = run_;
        }
        SilentView view;
        if (whole.board.pointsInside()) {
            whole.complete(view);
            whole.trace(view);
        }
        endFigures_ = FiguresOf(whole);
    }
    return *endFigures_;
}

void TFollowingRun::follow() {
    // Stepping back stops at the seeding, so a main run without a recorded step can only be
    // matched by starting again.
    if (fresh_ || (ProgramRun.currentRecordedStep() < 0 && (run_.started || run_.done)) ||
        run_.board.width != ProgramRun.board.width ||
        run_.board.height != ProgramRun.board.height) {
        restart();
    }
    StepInLine(run_, ProgramRun);
}

void StepInLine(WaveRun& run, const WaveRun& leader) {
    const int32_t target = leader.currentRecordedStep();
    if (target < 0) {
        return;
    }
    SilentView view;
    if (leader.done) {
        run.complete(view);
    } else {
        // Never past the seeding, which a seeded run always has to stand on.
        while (run.currentRecordedStep() > target && run.stepBack(view).steppedBack) {
        }
        // With the leader at step 6, a run at 4 takes two steps, unless it ends first; a run at 8
        // has already been taken back to 6 and skips this loop.
        while (run.currentRecordedStep() < target && !run.done) {
            if (run.started) {
                run.step(view);
            } else {
                run.seed(view);
            }
        }
    }
    if (run.done && !run.pathShown) {
        run.trace(view);
    }
}
