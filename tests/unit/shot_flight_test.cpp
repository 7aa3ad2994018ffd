/*
 * Checks where a shot starts, how it moves and when it ends. A shot starts at the player's x and 5
 * below the player's y, and there is only one, so firing again overwrites it. Each step moves it
 * one pixel and then compares its position with the end values -11 and 611 for x, -11 and 311 for
 * y. The comparison is for equality, so a shot already beyond a value keeps flying.
 */
#include "shot_fixture.h"

namespace {

using game::ShotDirection;
using shot_testing::ShotFixture;

class ShotFlightTest : public ShotFixture {};

TEST_F(ShotFlightTest, FireStartsFromTheFigureAndReplacesTheShotInFlight) {
  Fire(game::Left, 100, 50);
  RunShotSteps(3);
  Fire(game::Up, 300, 120);

  EXPECT_EQ(g.shot.x, 300.0f);
  EXPECT_EQ(g.shot.y, 125.0f);
  EXPECT_EQ(g.shot.direction, static_cast<float>(game::Up));
  EXPECT_EQ(g.shot.active, 1.0f);
  EXPECT_EQ(g.acid, 0.0f) << "a normal shot costs no acid";
}

TEST_F(ShotFlightTest, TwoFireKeysInOnePollLoopLeaveTheLastOne) {
  g.player.x = 100;
  g.player.y = 50;
  Press('d');
  // The figure moves between the presses, which shows that each press reads the position of its
  // own moment.
  g.player.x = 101;
  Press('x');

  EXPECT_EQ(g.shot.x, 101.0f);
  EXPECT_EQ(g.shot.y, 55.0f);
  EXPECT_EQ(g.shot.direction, static_cast<float>(game::Down));
}

TEST_F(ShotFlightTest, EachKeyFliesItsOwnWayOnePixelPerFrame) {
  struct Case {
    char key;
    float dx, dy;
  };
  const Case cases[] = {{'a', -1, 0}, {'d', 1, 0}, {'w', 0, -1}, {'x', 0, 1}};
  for (const Case& c : cases) {
    g.player.x = 200;
    g.player.y = 100;
    Press(c.key);
    RunShotSteps(7);
    EXPECT_EQ(g.shot.x, 200 + 7 * c.dx) << "key " << c.key;
    EXPECT_EQ(g.shot.y, 105 + 7 * c.dy) << "key " << c.key;
    EXPECT_EQ(g.shot.active, 1.0f) << "key " << c.key;
  }
}

// Every end value is tested whatever the direction, and an end value stepped
// over is never met.
TEST_F(ShotFlightTest, EndValues) {
  struct Case {
    const char* what;
    ShotDirection direction;
    float playerX, playerY;
    float x, y;  // after the first Frame
    bool endsAtOnce;
  };
  // The move comes before the test, so a shot that starts on an end value can leave it unharmed:
  // from player row 306 it starts on 311 and is first tested on 312. The last four cases end on
  // the coordinate the shot does not move along.
  const Case cases[] = {
      {"right from 610 meets 611", game::Right, 610, 100, 611, 105, true},
      {"right from 611 passes it", game::Right, 611, 100, 612, 105, false},
      {"left from -10 meets -11", game::Left, -10, 100, -11, 105, true},
      {"left from -11 passes it", game::Left, -11, 100, -12, 105, false},
      {"down from 305 meets 311", game::Down, 200, 305, 200, 311, true},
      {"down from 306 passes it", game::Down, 200, 306, 200, 312, false},
      {"up from -15 meets -11", game::Up, 200, -15, 200, -11, true},
      {"up from -16 passes it", game::Up, 200, -16, 200, -12, false},
      {"up on column 611", game::Up, 611, 100, 611, 104, true},
      {"down on column -11", game::Down, -11, 100, -11, 106, true},
      {"left on row 311", game::Left, 300, 306, 299, 311, true},
      {"right on row -11", game::Right, 300, -16, 301, -11, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fire(c.direction, c.playerX, c.playerY);
    RunShotSteps();
    EXPECT_EQ(g.shot.x, c.x);
    EXPECT_EQ(g.shot.y, c.y);
    EXPECT_EQ(g.shot.active, c.endsAtOnce ? 0.0f : 1.0f);
    // Ending a shot clears its direction together with the active flag.
    EXPECT_EQ(g.shot.direction, c.endsAtOnce ? 0.0f : static_cast<float>(c.direction));

    RunShotSteps();
    if (c.endsAtOnce) {
      EXPECT_EQ(g.shot.x, c.x) << "an ended shot stays where it ended";
      EXPECT_EQ(g.shot.y, c.y) << "an ended shot stays where it ended";
    } else {
      EXPECT_EQ(g.shot.active, 1.0f) << "a passed end value never ends it";
    }
  }
}

TEST_F(ShotFlightTest, ShotPastTheEdgeFliesOnUntilReplaced) {
  Fire(game::Right, 611, 100);
  RunShotSteps(1000);
  EXPECT_EQ(g.shot.x, 1611.0f);
  EXPECT_EQ(g.shot.active, 1.0f);
}

TEST_F(ShotFlightTest, EndedShotIsStillHitTestedAtItsEndPosition) {
  Place(g.pelletEnemy, 611, 100, 3);
  // The step moves the shot to 611, ends it there and still tests it for a hit, so the enemy drops
  // from 3 to 2.
  Fire(game::Right, 610, 100);
  RunShotSteps();
  EXPECT_EQ(g.shot.active, 0.0f);
  EXPECT_EQ(g.pelletEnemy.health, 2.0f);

  RunShotSteps();
  EXPECT_EQ(g.pelletEnemy.health, 2.0f) << "gone from the next Frame";
}

TEST_F(ShotFlightTest, IdleShotNeitherMovesNorHits) {
  // Enemies that never appeared are stored at (0, 0), where the idle shot lies.
  for (game::Enemy* e : {&g.pelletEnemy, &g.flameEnemy, &g.orbEnemy}) *e = game::Enemy{};
  // With health 0 a single hit test at this place would count kills at once, so kills staying 0
  // proves that none ran.
  RunShotSteps(5);
  EXPECT_EQ(g.shot.x, 0.0f);
  EXPECT_EQ(g.shot.y, 0.0f);
  EXPECT_EQ(g.kills, 0.0f);
}

}  // namespace
