/*
 * Runs new-game setup, one whole frame, the key poll loop and single key presses against a
 * scripted host that counts yields and sleeps. Each poll yields once, so the yield count measures
 * the loop's length without a clock. Hosts derived from the scripted one act inside a chosen
 * yield, which places a stop request or a key at an exact poll.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/game_state.h"
#include "game/new_game.h"
#include "game/run_game.h"
#include "headless/state_json.h"
#include "support/test_runtime.h"

namespace {

using game::GameState;

class FrameLoopTest : public ::testing::Test {
 protected:
  testing_support::TestRuntime runtime;
  GameState g;
};

// Comparing the JSON of the whole state, and not just three fields, also catches a write to any
// other field that the JSON holds.
TEST_F(FrameLoopTest, NewGameSetsExactlyHpXAndY) {
  game::NewGame(g);
  GameState expected;
  expected.player.hp = 9000;
  expected.player.x = 200;
  expected.player.y = 8;
  EXPECT_EQ(headless::StateJson(g), headless::StateJson(expected));
}

TEST_F(FrameLoopTest, AStopRequestEndsNewGameAtTheNextBoundary) {
  runtime.rt().events.RequestStop();
  EXPECT_THROW(game::NewGame(g), rt::GameThreadStop);
  EXPECT_EQ(g.player.hp, 0);  // the screen mode was set, nothing after it
}

TEST_F(FrameLoopTest, KeyPollLoopWithoutKeysMakesExactly10000Polls) {
  // A key left over from before must be replaced by the empty result of the polls, as the last
  // check shows.
  g.keyString = rt::KeyString::Char('4');
  game::KeyPollLoop(g);
  EXPECT_EQ(runtime.host.yields, 10000);  // one yield per poll
  EXPECT_EQ(g.idlePolls, 0);
  EXPECT_TRUE(g.keyString.empty());
}

// There is no frame clock: a Frame neither sleeps nor waits for anything, and
// lasts as long as its steps and its polls, each of which yields once.
TEST_F(FrameLoopTest, AFrameIsPacedOnlyByItsPolls) {
  game::NewGame(g);
  game::StartLevel(g);
  ASSERT_EQ(game::RunFrame(g), game::FrameEnd::Next);
  EXPECT_EQ(runtime.host.sleeps, 0);
  // The host has counted since the fixture was built, so this also requires NewGame and StartLevel
  // to make no yields of their own.
  EXPECT_EQ(runtime.host.yields, 10000);
}

// Asks for the stop from inside one poll, as the window thread might.
class StopAtYield : public headless::ScriptedHost {
 public:
  StopAtYield(rt::Events& events, std::int64_t at) : events_(events), at_(at) {}
  void Yield() override {
    // The base call comes first because it advances the count; the comparison then sees the number
    // of the current poll, starting at 1.
    ScriptedHost::Yield();
    if (yields == at_) events_.RequestStop();
  }

 private:
  rt::Events& events_;
  std::int64_t at_;
};

TEST_F(FrameLoopTest, AStopDuringPollingActsRightAfterThatPoll) {
  StopAtYield host(runtime.rt().events, 5000);
  // The runtime holds only a pointer, so the replacement host must outlive the loop. From here on
  // the yields are counted in it and not in the fixture's host.
  runtime.rt().host = &host;
  EXPECT_THROW(game::KeyPollLoop(g), rt::GameThreadStop);
  EXPECT_EQ(host.yields, 5000);
  EXPECT_EQ(g.idlePolls, 4999);  // the 5000th empty poll was not counted
}

// The waiting '4' is used up by ending the pause, so the player does not move. It also adds no
// poll: the count stays at 10000, where a key read by the loop would make it 10001.
TEST_F(FrameLoopTest, APauseAtTheFirstPollSwallowsTheKeyThatEndsIt) {
  rt::PressPause(runtime.rt());
  runtime.rt().keys.Push(rt::KeyString::Char('4'));
  g.player.x = 200;
  game::KeyPollLoop(g);
  EXPECT_EQ(g.player.x, 200);
  EXPECT_EQ(runtime.host.yields, 10000);
}

// Types a key during given polls, as the window thread does while the game polls.
class TypeAtYields : public headless::ScriptedHost {
 public:
  // The buffer is held by reference so that keys land where the loop reads them. The poll numbers
  // may come in any order, and a number listed twice types two keys in that poll.
  TypeAtYields(rt::KeyBuffer& keys, std::vector<std::int64_t> at) : keys_(keys), at_(std::move(at)) {}
  void Yield() override {
    ScriptedHost::Yield();
    for (std::int64_t n : at_) {
      if (n == yields) keys_.Push(rt::KeyString::Char('4'));
    }
  }

 private:
  rt::KeyBuffer& keys_;
  std::vector<std::int64_t> at_;
};

struct PollCase {
  std::vector<std::int64_t> keysAtPoll;
  // Expected total: 10000 empty polls plus one for each key.
  std::int64_t polls;
};

class KeyPollCountTest : public FrameLoopTest, public ::testing::WithParamInterface<PollCase> {};

// A key costs its own poll but does not restart the count of empty ones: one key at poll 5000
// gives 10001 polls, not 15000.
TEST_P(KeyPollCountTest, MakesTenThousandPollsPlusOnePerKeyWhereverTheyFall) {
  const PollCase& c = GetParam();
  TypeAtYields host(runtime.rt().keys, c.keysAtPoll);
  runtime.rt().host = &host;
  g.player.x = 200;
  game::KeyPollLoop(g);
  EXPECT_EQ(host.yields, c.polls);
  EXPECT_EQ(g.player.x, 200 - static_cast<float>(c.keysAtPoll.size()));  // every key applied
  EXPECT_EQ(g.idlePolls, 0);
  EXPECT_TRUE(g.keyString.empty());
}

// A key typed during a poll's yield is read by that same poll. With keys at 10000 and 10001, the
// first 9999 polls are empty, the next two read keys, and poll 10002 is the 10000th empty one,
// which ends the loop.
INSTANTIATE_TEST_SUITE_P(Keys, KeyPollCountTest,
                         ::testing::Values(PollCase{{}, 10000}, PollCase{{1}, 10001}, PollCase{{1, 2, 3}, 10003},
                                           PollCase{{5000}, 10001}, PollCase{{9999}, 10001}, PollCase{{10000}, 10001},
                                           PollCase{{10000, 10001}, 10002},
                                           PollCase{{1, 4000, 4001, 10000, 10003}, 10005}));

// Three steps left and one right take x from 200 to 198, and the last key, '6', leaves slide
// direction 2. The four keys add four polls.
TEST_F(FrameLoopTest, KeysWaitingBeforeTheLoopAreReadFirst) {
  for (char c : std::string("4446")) runtime.rt().keys.Push(rt::KeyString::Char(c));
  g.player.x = 200;
  game::KeyPollLoop(g);
  EXPECT_EQ(runtime.host.yields, 10004);
  EXPECT_EQ(g.player.x, 198);
  EXPECT_EQ(g.player.slideDirection, 2);
}

struct KeyCase {
  const char* name;
  rt::KeyString key;
  float flight;
  // dx and dy are added to the start position, while slideDirection is the final value; 7 there
  // means that the key must leave it alone.
  float dx, dy, slideDirection;  // expected change and resulting slide direction
};

class ApplyKeyTest : public FrameLoopTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ApplyKeyTest, MovesByOnePixelOrChangesNothing) {
  const KeyCase& c = GetParam();
  g.player.x = 611;  // keys go past the wrap limits unbounded
  g.player.y = -3;
  g.player.slideDirection = 7;  // no real value, so every write shows
  g.flight = c.flight;
  g.keyString = c.key;
  // Copied after all inputs are set, so the two states differ only by what ApplyKey is expected to
  // change.
  GameState expected = g;
  expected.player.x = 611 + c.dx;
  expected.player.y = -3 + c.dy;
  expected.player.slideDirection = c.slideDirection;
  game::ApplyKey(g);
  EXPECT_EQ(headless::StateJson(g), headless::StateJson(expected));
}

// '4' and '6' need no flight and set slide direction 1 and 2. '8' and '2' act only with flight at
// 1, and then they reset the direction to 0. The extended keys must not match by their second
// character: even scan code '4' does nothing.
INSTANTIATE_TEST_SUITE_P(Keys, ApplyKeyTest,
                         ::testing::Values(KeyCase{"Left", rt::KeyString::Char('4'), 0, -1, 0, 1},
                                           KeyCase{"Right", rt::KeyString::Char('6'), 0, 1, 0, 2},
                                           KeyCase{"LeftWhileFlying", rt::KeyString::Char('4'), 1, -1, 0, 1},
                                           KeyCase{"UpWithoutFlight", rt::KeyString::Char('8'), 0, 0, 0, 7},
                                           KeyCase{"DownWithoutFlight", rt::KeyString::Char('2'), 0, 0, 0, 7},
                                           KeyCase{"UpFlying", rt::KeyString::Char('8'), 1, 0, -1, 0},
                                           KeyCase{"DownFlying", rt::KeyString::Char('2'), 1, 0, 1, 0},
                                           KeyCase{"UpperS", rt::KeyString::Char('S'), 1, 0, 0, 7},
                                           KeyCase{"UpperA", rt::KeyString::Char('A'), 1, 0, 0, 7},
                                           KeyCase{"UpperD", rt::KeyString::Char('D'), 1, 0, 0, 7},
                                           KeyCase{"UpperW", rt::KeyString::Char('W'), 1, 0, 0, 7},
                                           KeyCase{"UpperX", rt::KeyString::Char('X'), 1, 0, 0, 7},
                                           KeyCase{"OtherDigit", rt::KeyString::Char('5'), 1, 0, 0, 7},
                                           KeyCase{"ZeroChar", rt::KeyString::Char('\0'), 1, 0, 0, 7},
                                           // Arrows arrive as a zero character and a scan code; the
                                           // left arrow's code is the character "K", up's is "H".
                                           KeyCase{"ArrowLeft", rt::KeyString::Extended(0x4B), 1, 0, 0, 7},
                                           KeyCase{"ArrowUp", rt::KeyString::Extended(0x48), 1, 0, 0, 7},
                                           KeyCase{"ExtendedFour", rt::KeyString::Extended('4'), 1, 0, 0, 7}),
                         [](const ::testing::TestParamInfo<KeyCase>& param) { return std::string(param.param.name); });

}  // namespace
