/*
 * Compares the pixels around a shot with the look expected for the current acid mode. UpdateShot
 * moves the shot first and then draws it, so the expected pixels are counted from the position
 * after the move. Colour 15 belongs to the normal look and 2 to the acid one.
 */
#include "shot_fixture.h"

namespace {

using shot_testing::ShotFixture;

class ShotDrawingTest : public ShotFixture {
 protected:
  int PixelAt(int x, int y) { return runtime.screen().Pixel(x, y); }
};

// The colour each look gives the pixel (dx, dy) away from the shot, or 0.
int NormalLook(int dx, int dy) {
  const bool dash = (dy == 0 && dx >= 0 && dx <= 5) || (dy == 1 && dx >= 6 && dx <= 10);
  return dash ? 15 : 0;
}
int AcidLook(int dx, int dy) { return dx >= -1 && dx <= 1 && dy >= 0 && dy <= 3 ? 2 : 0; }

TEST_F(ShotDrawingTest, EachLookAtThePositionAfterTheMove) {
  struct Case {
    const char* name;
    float acidMode;
    game::ShotDirection direction;
    int (*look)(int, int);
  };
  const Case cases[] = {
      {"normal left", 0, game::Left, NormalLook},
      {"normal up", 0, game::Up, NormalLook},
      {"acid right", 1, game::Right, AcidLook},
      {"acid down", 1, game::Down, AcidLook},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Shots of different cases overlap, so pixels left from the case before would fail the next
    // one.
    runtime.screen().Clear();
    g.acidMode = c.acidMode;
    g.acidAvailable = c.acidMode;
    g.acid = 5;
    Fire(c.direction, 300, 95);  // starts at (300, 100)
    game::UpdateShot(g);
    const int sx = static_cast<int>(g.shot.x);
    const int sy = static_cast<int>(g.shot.y);
    // The window reaches beyond both looks on every side, so a stray pixel next to the shot fails
    // as well.
    for (int dy = -3; dy <= 6; ++dy) {
      for (int dx = -4; dx <= 14; ++dx) {
        ASSERT_EQ(PixelAt(sx + dx, sy + dy), c.look(dx, dy)) << "at " << dx << "," << dy << " from the shot";
      }
    }
  }
}

TEST_F(ShotDrawingTest, LookFollowsTheModeAtTheDrawNotAtTheFiring) {
  g.acidAvailable = 1;
  g.acid = 5;
  Fire(game::Right, 300, 95);
  g.acidMode = 1;
  game::UpdateShot(g);
  EXPECT_EQ(PixelAt(301, 100), 2);
  EXPECT_EQ(g.acid, 5.0f) << "fired normal, so nothing was paid";
}

TEST_F(ShotDrawingTest, ShotOffTheEdgeIsClipped) {
  Fire(game::Right, 633, 95);
  game::UpdateShot(g);
  // The shot moves to 634, so the six upper pixels fill columns 634 to 639 and the lower five fall
  // off the screen.
  for (int x = 634; x < 640; ++x) EXPECT_EQ(PixelAt(x, 100), 15) << x;
  Fire(game::Up, 300, -20);
  game::UpdateShot(g);  // wholly above the screen
  EXPECT_EQ(g.shot.y, -16.0f);
}

}  // namespace
