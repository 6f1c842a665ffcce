#include "followingrun.h"

#include <utility>

#include "runsession.h"
#include "silentview.h"
#include "waverecord.h"

namespace {

// The program's run's board as it was before its wave: the cells its wave numbered are free.
Board BoardBeforeWave() {
    Board board = ProgramRun.board;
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
    fresh_ = true;
    follow();
    emit moved();
}

void TFollowingRun::mainMoved(bool fresh) {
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
}

void TFollowingRun::follow() {
    const int32_t target = ProgramRun.currentRecordedStep();
    const bool seeded = run_.started || run_.done;
    if (fresh_ || (target < 0 && seeded) || run_.board.width != ProgramRun.board.width ||
        run_.board.height != ProgramRun.board.height) {
        restart();
    }
    if (target < 0) {
        return;
    }
    SilentView view;
    if (ProgramRun.done) {
        run_.complete(view);
    } else {
        while (run_.currentRecordedStep() > target) {
            if (!run_.stepBack(view).steppedBack) {
                restart();  // not reached: a seeded run steps back to its seeding
                break;
            }
        }
        while (run_.currentRecordedStep() < target && !run_.done) {
            if (run_.started) {
                run_.step(view);
            } else {
                run_.seed(view);
            }
        }
    }
    if (run_.done && !run_.pathShown) {
        run_.trace(view);
    }
}
