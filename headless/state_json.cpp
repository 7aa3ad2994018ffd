/*
 * Turns a game state, or a frame's report together with a state, into JSON text by appending to a
 * single string. Objects are written by an ObjectWriter on the stack: its constructor opens the
 * brace, Key leaves the string ready for a value, and its destructor closes the brace, so C++
 * scopes decide the nesting. The Append functions pass the string that Key returns down to the
 * next level, while numbers and strings are formatted by JsonNumber and JsonString.
 */
#include "headless/state_json.h"

#include <charconv>
#include <cmath>

namespace headless {

namespace {

// Writes one JSON object, member by member, as {"a": 1, "b": 2}.
class ObjectWriter {
 public:
  explicit ObjectWriter(std::string& out) : out_(out) { out_ += '{'; }
  ~ObjectWriter() { out_ += '}'; }
  ObjectWriter(const ObjectWriter&) = delete;
  ObjectWriter& operator=(const ObjectWriter&) = delete;

  // Writes the comma, the name and the colon, and returns the string for the caller to append
  // exactly one value. The name is not escaped, so it must be free of quotes and backslashes.
  std::string& Key(std::string_view name) {
    if (!first_) out_ += ", ";
    first_ = false;
    out_ += '"';
    out_ += name;
    out_ += "\": ";
    return out_;
  }
  // An int or bool converts to float here, so true is written as 1, and whole numbers are sure to
  // stay exact only up to 16777216.
  void Number(std::string_view name, float value) { Key(name) += JsonNumber(value); }
  void String(std::string_view name, std::string_view value) { Key(name) += JsonString(value); }

 private:
  std::string& out_;
  bool first_ = true;
};

void AppendProjectile(std::string& out, const game::Projectile& p) {
  ObjectWriter o(out);
  o.Number("x", p.x);
  o.Number("y", p.y);
  o.Number("inFlight", p.inFlight);
}

void AppendEnemy(std::string& out, const game::Enemy& e) {
  ObjectWriter o(out);
  o.Number("state", e.state);
  o.Number("initialised", e.initialised);
  o.Number("health", e.health);
  o.Number("x", e.x);
  o.Number("y", e.y);
  o.Number("burning", e.burning);
  AppendProjectile(o.Key("projectile"), e.projectile);
}

void AppendPickup(std::string& out, const game::Pickup& p) {
  ObjectWriter o(out);
  o.Number("placed", p.placed);
  o.Number("spawnRoll", p.spawnRoll);
  o.Number("x", p.x);
  o.Number("y", p.y);
}

void AppendPlayer(std::string& out, const game::Player& p) {
  ObjectWriter o(out);
  o.Number("x", p.x);
  o.Number("y", p.y);
  o.Number("hp", p.hp);
  o.Number("bodyColour", p.bodyColour);
  o.Number("onGround", p.onGround);
  o.Number("slideDirection", p.slideDirection);
  o.Number("slideSteps", p.slideSteps);
  o.Number("heatTicks", p.heatTicks);
}

void AppendPlatforms(std::string& out, const game::Platform (&platforms)[game::kPlatformCount]) {
  out += '[';
  for (int i = 0; i < game::kPlatformCount; ++i) {
    if (i > 0) out += ", ";
    // Closed at the end of each pass, before the next comma or the final bracket is written.
    ObjectWriter o(out);
    o.Number("y", platforms[i].y);
    o.Number("x1", platforms[i].x1);
    o.Number("length", platforms[i].length);
    o.Number("x2", platforms[i].x2);
    o.Number("kind", platforms[i].kind);
  }
  out += ']';
}

void AppendState(std::string& out, const game::GameState& g) {
  ObjectWriter o(out);
  AppendPlayer(o.Key("player"), g.player);
  AppendPlatforms(o.Key("platforms"), g.platforms);
  AppendEnemy(o.Key("pelletEnemy"), g.pelletEnemy);
  AppendEnemy(o.Key("flameEnemy"), g.flameEnemy);
  AppendEnemy(o.Key("orbEnemy"), g.orbEnemy);
  {
    // The block ends the shot object before acid is written; without it the outer members would
    // land inside shot.
    ObjectWriter shot(o.Key("shot"));
    shot.Number("active", g.shot.active);
    shot.Number("direction", g.shot.direction);
    shot.Number("x", g.shot.x);
    shot.Number("y", g.shot.y);
  }
  o.Number("acid", g.acid);
  o.Number("acidMode", g.acidMode);
  o.Number("acidAvailable", g.acidAvailable);
  o.Number("burnActive", g.burnActive);
  o.Number("burnTimer", g.burnTimer);
  o.Number("burnTick", g.burnTick);
  o.Number("kills", g.kills);
  o.Number("levelNumber", g.levelNumber);
  AppendPickup(o.Key("heartPickup"), g.heartPickup);
  AppendPickup(o.Key("shieldPickup"), g.shieldPickup);
  AppendPickup(o.Key("flightPickup"), g.flightPickup);
  AppendPickup(o.Key("acidPickup"), g.acidPickup);
  {
    ObjectWriter boots(o.Key("bootsPickup"));
    boots.Number("present", g.bootsPickup.present);
    boots.Number("placed", g.bootsPickup.placed);
    boots.Number("x", g.bootsPickup.x);
    boots.Number("y", g.bootsPickup.y);
  }
  o.Number("shield", g.shield);
  o.Number("shieldTimer", g.shieldTimer);
  o.Number("flight", g.flight);
  o.Number("flightTimer", g.flightTimer);
  o.Number("heatProof", g.heatProof);
  o.Number("flameDwell", g.flameDwell);
  o.Number("orbPressed", g.orbPressed);
  o.Number("orbDwell", g.orbDwell);
  o.String("keyString", g.keyString.view());
  o.Number("idlePolls", g.idlePolls);
}

}  // namespace

std::string JsonNumber(float value) {
  // JSON has no infinities or NaN; the game never makes them.
  if (!std::isfinite(value)) return "null";
  // to_chars adds no terminating zero, so the string is built from the two pointers; 0.1f gives
  // 0.1 and 2.0f gives 2. No float's shortest form fills 32 characters.
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc{} ? std::string(buffer, end) : "null";
}

std::string JsonString(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte >= 0x7F) {
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

std::string StateJson(const game::GameState& g) {
  std::string out;
  AppendState(out, g);
  return out;
}

std::string_view OutcomeName(FrameOutcome outcome) {
  switch (outcome) {
    case FrameOutcome::Next:
      return "next";
    case FrameOutcome::Fall:
      return "fall";
    case FrameOutcome::GameOver:
      return "gameover";
    case FrameOutcome::Win:
      return "win";
  }
  // Reached only by a value that has no case above.
  return "next";
}

std::string FrameLineJson(const FrameReport& report, const game::GameState& g) {
  std::string out;
  {
    // This writer must be gone before the return, as its destructor adds the last brace.
    ObjectWriter o(out);
    // Bypasses Number, whose float would round large frame counts: 16777217 would print as
    // 16777216.
    o.Key("frame") += std::to_string(report.frame);
    o.String("end", OutcomeName(report.outcome));
    if (report.outcome == FrameOutcome::GameOver || report.outcome == FrameOutcome::Win) {
      o.String("text", report.text);
      o.String("tune", report.tune);
    }
    AppendState(o.Key("state"), g);
  }
  return out;
}

}  // namespace headless
