// The runtime gets its turn after every single action of the projectile, heat,
// orb and enemy steps: the probe below has every boundary call the failure
// dialog and counts the field changes and drawing calls since the one before.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "enemies_fixture.h"
#include "game/enemies.h"
#include "game/heat_and_orb.h"

namespace {

using enemies_testing::EnemiesFixture;

template <typename T>
void AppendNumbers(std::vector<float>& out, const T& record) {
  static_assert(sizeof(T) % sizeof(float) == 0, "a record of floats only");
  const std::size_t start = out.size();
  out.resize(start + sizeof(T) / sizeof(float));
  std::memcpy(out.data() + start, &record, sizeof(T));
}

// The numbers these steps read and write.
std::vector<float> Numbers(const game::GameState& g) {
  std::vector<float> out;
  AppendNumbers(out, g.player);
  for (const game::Platform& p : g.platforms) AppendNumbers(out, p);
  AppendNumbers(out, g.pelletEnemy);
  AppendNumbers(out, g.flameEnemy);
  AppendNumbers(out, g.orbEnemy);
  for (float value : {g.shield, g.flameDwell, g.orbPressed, g.orbDwell}) out.push_back(value);
  return out;
}

// Answers Yes and reports the next failure at once, so that every boundary
// comes here.
class BoundaryProbe : public rt::Dialog {
 public:
  BoundaryProbe(rt::Runtime& runtime, const game::GameState& g) : runtime_(runtime), g_(g) {
    Remember();
    runtime_.events.ReportError(1, "probe");
  }

  bool AskYesNo(const std::string&, const std::string& text) override {
    Look(text);
    runtime_.events.ReportError(1, "probe");
    return true;
  }
  void ShowCritical(const std::string&, const std::string&) override {}

  // Counts what happened since the last boundary; more than one action there
  // means a boundary is missing.
  void Look(const std::string& where) {
    const std::vector<float> now = Numbers(g_);
    std::uint64_t actions = runtime_.screen.ChangeCount() - drawsSeen_;
    for (std::size_t i = 0; i < now.size(); ++i) actions += now[i] != numbers_[i] ? 1 : 0;
    totalActions += actions;
    if (actions > 1) crowded.push_back(where);
    ++boundaries;
    Remember();
  }

  std::vector<std::string> crowded;
  std::uint64_t totalActions = 0;
  int boundaries = 0;

 private:
  void Remember() {
    numbers_ = Numbers(g_);
    drawsSeen_ = runtime_.screen.ChangeCount();
  }

  rt::Runtime& runtime_;
  const game::GameState& g_;
  std::vector<float> numbers_;
  std::uint64_t drawsSeen_ = 0;
};

class StepBoundariesTest : public EnemiesFixture {
 protected:
  StepBoundariesTest() {
    for (game::Platform& p : g.platforms) p = {340, 0, 0, 0, game::Plain};
  }

  void ExpectOneActionPerBoundary(BoundaryProbe& probe) {
    probe.Look("after the last boundary");
    EXPECT_TRUE(probe.crowded.empty()) << "several actions before: " << probe.crowded.front();
  }
};

// The player stands where all three projectiles lie; two slippery platforms
// share the row under them, with the flame count at its limit and the orb
// count one short of releasing.
TEST_F(StepBoundariesTest, DamageHeatAndSinkingYieldAfterEveryChange) {
  g.pelletEnemy.projectile = {300, 150, 0};
  g.flameEnemy.projectile = {300, 150, 0};
  g.orbEnemy.projectile = {300, 150, 0};
  g.platforms[9] = {162, 250, 100, 350, game::Slippery};
  g.platforms[4] = g.platforms[9];
  g.flameDwell = 200;
  g.orbPressed = 1;
  g.orbDwell = 49;

  BoundaryProbe probe(runtime.rt(), g);
  runtime.rt().dialog = &probe;
  game::ApplyProjectileDamage(g);
  game::ApplyFlameHeat(g);
  game::ApplyOrbSinking(g);
  ExpectOneActionPerBoundary(probe);

  EXPECT_EQ(g.player.hp, 9000 - 16);
  EXPECT_EQ(g.platforms[9].kind, game::Plain);
  EXPECT_EQ(g.platforms[4].y, 163);
  EXPECT_EQ(probe.totalActions, 3u + 4u + 6u);
}

// One enemy comes onto the field, one launches and its flame comes to rest at
// once, one launches and homes: every branch of a turn, with its drawing.
TEST_F(StepBoundariesTest, EnemyTurnsYieldAfterEveryChangeAndEveryDrawing) {
  Active(g.flameEnemy, 301, 150);
  Active(g.orbEnemy, 290, 50);
  g.flameEnemy.projectile = {7, 8, 0};
  g.orbEnemy.projectile = {7, 8, 0};
  ASSERT_TRUE(ForceNextDraw(200, 1));

  BoundaryProbe probe(runtime.rt(), g);
  runtime.rt().dialog = &probe;
  game::UpdateEnemies(g);
  ExpectOneActionPerBoundary(probe);

  EXPECT_EQ(g.pelletEnemy.initialised, 1);
  EXPECT_EQ(g.flameEnemy.projectile.inFlight, 0);
  EXPECT_EQ(g.orbEnemy.projectile.x, 291);
  EXPECT_GT(probe.boundaries, 0);
}

}  // namespace
