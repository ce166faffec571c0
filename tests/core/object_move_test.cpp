/*
 * Moves an object along a curve in each of the move types and compares its position halfway
 * through a cycle and at the end. A small component counts the callbacks for turning and
 * finishing. The second test checks what stopping puts back.
 */
#include "core/object_move.h"

#include "platform/render/sprite.h"
#include "platform/test_world.h"

namespace lark {
namespace {

struct Counter : Component {
  int finishes = 0, turns = 0;

  void finish() { ++finishes; }
  void turn() { ++turns; }
  // Makes the two methods known by name, which the scene needs to resolve "Counter.finish" and
  // "Counter.turn".
  void describe(Schema& s) override { METHODS(s, finish, turn); }
};

// Goes from x 0 to x 8 in a second, along a curve that is a quarter of the way there at half time.
TestWorld moverWith(const std::string& fields) {
  // `fields` lands inside the braces of ObjectMove, so it must be a comma-separated list of its
  // settings.
  return TestWorld(R"(
    Scene/start:
      children:
        mover:
          Counter: {}
          Sprite: {tint: [1, 1, 1, 0.75]}
          ObjectMove: {m_StartInEnable: true, m_EndPos: [8, 0], MoveCurveX: {0: 0, 0.5: 0.25, 1: 1, ease: linear},
                       m_MoveFinishCallBack: Counter.finish, m_MoveHalfFinishCallBack: Counter.turn, )" +
                       fields + "}",
                   [](ComponentRegistry& registry) {
                     registry.add<Counter>("Counter");
                     registry.add<ObjectMove>("ObjectMove");
                   });
}

// Frames of 1/16 s add up without rounding, so every cycle here ends on exactly 0.
constexpr int kFramesASecond = 16;

TEST(ObjectMove, EachTypeRunsItsCyclesAndEnds) {
  struct Case {
    const char* fields;
    float xAtOneAndAHalf, xAtEnd;
    int turns;
  };
  // At 1.5 s the way back is half done: PINGPANG runs the curve anew from the far end, 8 - 0.25 *
  // 8 = 6, while REVOLVE retraces it to 0.25 * 8 = 2. LOOP waits before each cycle, 0.25 + 1 +
  // 0.25 = 1.5, and is just about to leave 0. WaitOnceLoop waits once, so it is 0.25 s into its
  // second cycle, at 0.125 * 8 = 1.
  for (const Case& c : {
           Case{"m_MoveType: MOVE_TYPE_ONCE", 8, 8, 0},
           Case{"m_MoveType: MOVE_TYPE_PINGPANG, LoopTimes: 2", 6, 0, 2},
           Case{"m_MoveType: MOVE_TYPE_REVOLVE, LoopTimes: 1", 2, 0, 1},
           Case{"m_MoveType: MOVE_TYPE_SHAKE, LoopTimes: 2", 2, 0, 0},
           Case{"m_MoveType: MOVE_TYPE_LOOP, LoopTimes: 2, DelayTime: 0.25", 0, 0, 0},
           Case{"m_MoveType: MOVE_TYPE_WaitOnceLoop, LoopTimes: 2, DelayTime: 0.25", 1, 0, 0},
       }) {
    SCOPED_TRACE(c.fields);
    TestWorld world = moverWith(c.fields);
    Object& mover = world["mover"];
    world.frames(kFramesASecond * 3 / 2, 1.0f / kFramesASecond);
    EXPECT_FLOAT_EQ(mover.position().x, c.xAtOneAndAHalf);

    world.frames(kFramesASecond * 4, 1.0f / kFramesASecond);
    EXPECT_FALSE(mover.get<ObjectMove>().IsPlaying());
    EXPECT_FLOAT_EQ(mover.position().x, c.xAtEnd);
    EXPECT_EQ(mover.get<Counter>().finishes, 1);
    EXPECT_EQ(mover.get<Counter>().turns, c.turns);
  }
}

TEST(ObjectMove, StopRestoresWhatTheFirstRunFound) {
  TestWorld world = moverWith("UseInParent: true");
  Object& mover = world["mover"];
  world.run(0.5f);
  EXPECT_NEAR(mover.get<Sprite>().tint.a, 0.5f, 1e-3f);

  // Started again while the tint is already down to 0.5. Stop must still give back 0.75, so the
  // second start may not take the faded value for the original.
  mover.get<ObjectMove>().Init();
  world.run(0.2f);
  mover.get<ObjectMove>().Stop();
  EXPECT_EQ(mover.get<Sprite>().tint.a, 0.75f);
  EXPECT_EQ(mover.position().x, 0);
}

}  // namespace
}  // namespace lark
