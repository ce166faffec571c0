/*
 * Plays the tiger head's rounds and moves it meanwhile. A round may raise a mover flag for
 * tigerHeadMovers while its action runs, and then leaves one of four flags to say how it ended,
 * which the next round reads along with its draw.
 */
#include "bosses/brain/tiger_head.h"

namespace lark {
namespace {

using enum BossAction;

void remember(Boss& b, bool& lastMove) {
  b.atk01To = b.atk02To = b.Ski01To = b.Ski02To = false;
  lastMove = true;
}

Sequence moveWhile(Boss& b, bool& mover, BossAction action, double seconds) {
  mover = true;
  co_await b.act(action, seconds);
  mover = false;
}

}  // namespace

Sequence tigerHeadRound(Boss& b, int r) {
  const bool away = b.atk01To || b.atk02To;
  if (r <= 1) {
    co_await moveWhile(b, b.atk02Move, Attack02, 1);
    co_await Wait{1};
    remember(b, b.atk02To);
  } else if (r >= 6) {
    if (away) co_await moveWhile(b, b.Ski01Move, Fly, 2);
    co_await b.act(r <= 7 ? Skill01 : Skill02, 3);
    remember(b, r <= 7 ? b.Ski01To : b.Ski02To);
  } else if (b.atk02To) {
    // After a draw of 0, a draw of 3 leads here; a second 3 then brings Attack01 instead.
    co_await moveWhile(b, b.FlyMove, Fly, 3);
    remember(b, b.atk01To);
  } else if (b.atk01To || b.Ski01To || b.Ski02To) {
    co_await b.act(Attack01, 2);
    remember(b, b.atk01To);
  }
}

void tigerHeadMovers(Boss& b) {
  if (b.atk02Move) b.chase(2.5f);
  if (b.Ski01Move) b.glideTo({0, 0}, 2.2f);
  if (b.FlyMove) b.chase(1.4f);
  b.To000Move();
}

}  // namespace lark
