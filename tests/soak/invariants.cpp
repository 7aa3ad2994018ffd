/*
 * Tests one snapshot of the game state against value ranges and rules between fields, and returns
 * a line of text for each rule that fails. The Checker and its prefixed copies append to one
 * vector owned by CheckInvariants, so checking goes on after a failure and the lines come out in
 * checking order. Only history.kills carries over between calls, so each game needs its own
 * History.
 */
#include "invariants.h"

#include <cmath>
#include <sstream>

namespace soak {
namespace {

// Keeps a reference to the caller's vector, so copies share one list and must not outlive it.
class Checker {
 public:
  explicit Checker(std::vector<std::string>& out, const char* prefix = nullptr) : out_(out), prefix_(prefix) {}

  // Names the fields of one part of the state; the full name is only made for a failure.
  Checker Within(const char* prefix) { return Checker(out_, prefix); }

  // Both bounds are allowed. The range test is negated as a whole so that NaN, for which each
  // comparison is false, fails too; 2.5 fails because its floor is 2.
  void Range(const char* name, float v, float lo, float hi) {
    if (!(v >= lo && v <= hi) || v != std::floor(v)) Fail(name, v, "a whole number in range");
  }
  void Flag(const char* name, float v) {
    if (v != 0 && v != 1) Fail(name, v, "0 or 1");
  }
  void That(bool ok, const char* what) {
    if (!ok) out_.push_back(what);
  }

 private:
  void Fail(const char* name, float v, const char* expected) {
    std::ostringstream s;
    if (prefix_) s << prefix_ << '.';
    s << name << " = " << v << ", expected " << expected;
    out_.push_back(s.str());
  }
  std::vector<std::string>& out_;
  const char* prefix_;
};

void CheckEnemy(Checker c, const game::Enemy& e) {
  c.Flag("initialised", e.initialised);
  c.Flag("burning", e.burning);
  c.Flag("projectile.inFlight", e.projectile.inFlight);
  c.That(e.initialised == 0 || e.state == 1, "an enemy is initialised only while its state is 1");
  // Quarters are exact in a float: 2.75 * 4 = 11 passes, while 2.8 * 4 is about 11.2 and fails.
  c.That(e.health * 4 == std::floor(e.health * 4), "enemy health is a multiple of 0.25");
}

void CheckPickup(Checker c, const game::Pickup& p) {
  c.Flag("placed", p.placed);
  // The position counts only while the pickup is placed; otherwise x and y may hold anything.
  if (p.placed == 1) {
    c.Range("x", p.x, 0, 499);
    c.Range("y", p.y, 200, 299);
  }
}

}  // namespace

std::vector<std::string> CheckInvariants(const game::GameState& g, bool afterKeyPoll, History& history) {
  std::vector<std::string> out;
  Checker c(out);
  const game::Player& p = g.player;
  c.Range("player.slideSteps", p.slideSteps, 0, 9);
  c.Range("player.heatTicks", p.heatTicks, 0, 5);
  c.Range("player.slideDirection", p.slideDirection, 0, 2);
  c.Flag("player.onGround", p.onGround);
  c.Range("burnTimer", g.burnTimer, 0, 149);
  // Holds one way only: burnActive 1 with burnTimer 0 is fine.
  c.That(g.burnActive == 1 || g.burnTimer == 0, "burnTimer is 0 whenever burnActive is 0");
  c.That(g.burnTick == 0, "burnTick is 0 between Frames");
  c.Range("flameDwell", g.flameDwell, 0, 200);
  c.Range("orbDwell", g.orbDwell, 0, 49);
  c.Flag("orbPressed", g.orbPressed);
  // Holds both ways: pressed with dwell 0 fails, and so does not pressed with dwell 12.
  c.That((g.orbPressed == 0) == (g.orbDwell == 0), "orbPressed is 0 exactly when orbDwell is 0");
  c.Flag("shield", g.shield);
  c.Flag("flight", g.flight);
  // The range starts at 1, so a shield that is on with its timer at 0 counts as broken.
  if (g.shield == 1)
    c.Range("shieldTimer", g.shieldTimer, 1, 2499);
  else
    c.That(g.shieldTimer == 0, "shieldTimer is 0 without shield");
  if (g.flight == 1)
    c.Range("flightTimer", g.flightTimer, 1, 4499);
  else
    c.That(g.flightTimer == 0, "flightTimer is 0 without flight");
  c.Flag("heatProof", g.heatProof);
  c.Flag("acidMode", g.acidMode);
  c.Flag("acidAvailable", g.acidAvailable);
  c.Flag("shot.active", g.shot.active);
  c.Range("shot.direction", g.shot.direction, 0, 4);
  // Must come before the store below, or kills would be compared with itself.
  c.That(g.kills >= history.kills, "kills never fall");
  history.kills = g.kills;
  CheckEnemy(c.Within("pelletEnemy"), g.pelletEnemy);
  CheckEnemy(c.Within("flameEnemy"), g.flameEnemy);
  CheckEnemy(c.Within("orbEnemy"), g.orbEnemy);
  CheckPickup(c.Within("heartPickup"), g.heartPickup);
  CheckPickup(c.Within("shieldPickup"), g.shieldPickup);
  CheckPickup(c.Within("flightPickup"), g.flightPickup);
  CheckPickup(c.Within("acidPickup"), g.acidPickup);
  if (afterKeyPoll) {
    c.Range("levelNumber", g.levelNumber, 1, 40);
    c.That(g.keyString.empty(), "keyString is empty after a key poll loop");
  } else {
    // A Frame that ended at the fall may show 41, one more than after a key poll, and its
    // keyString is not checked.
    c.Range("levelNumber", g.levelNumber, 1, 41);
  }
  c.That(g.idlePolls == 0, "idlePolls is 0 outside a key poll loop");
  for (int i = 0; i < game::kPlatformCount; ++i) {
    const game::Platform& pl = g.platforms[i];
    c.Range("platform.kind", pl.kind, 0, 2);
    // Platform 0 is held only to the kind range.
    if (i > 0) {
      c.Range("platform.x1", pl.x1, 0, 499);
      c.That(pl.x2 == pl.x1 + pl.length, "platform x2 is x1 + length");
    }
  }
  return out;
}

}  // namespace soak
