/*
 * Pushes known letters into the key buffer and checks that they come out in order, at the capacity
 * limit and over many rounds. Two tests set a writer thread against the reading test thread, one
 * of them with pauses mixed in, and compare what arrives with what was typed. The last test goes
 * through ReadKey and checks the text it hands back.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "runtime/key_buffer.h"
#include "runtime/runtime.h"
#include "support/test_runtime.h"

namespace {

using rt::KeyBuffer;
using rt::KeyString;

// Letters repeat only after 26 keys, more than the 15 the buffer holds, so two keys waiting at the
// same time never look alike.
KeyString Nth(int i) { return KeyString::Char(static_cast<char>('A' + i % 26)); }

TEST(KeyBufferTest, HoldsFifteenKeysInOrderAndDropsTheOneThatFindsItFull) {
  struct Case {
    int typed, kept;
  };
  // One below, at and above the capacity. With 16 typed, the push for i = 15 must return false and
  // leave the 15 keys before it untouched.
  for (Case c : {Case{14, 14}, Case{15, 15}, Case{16, 15}}) {
    KeyBuffer keys;
    for (int i = 0; i < c.typed; ++i)
      EXPECT_EQ(keys.Push(Nth(i)), i < rt::kKeyBufferCapacity) << c.typed << " key " << i;
    for (int i = 0; i < c.kept; ++i) {
      auto key = keys.Pop();
      ASSERT_TRUE(key.has_value()) << c.typed << " key " << i;
      EXPECT_EQ(*key, Nth(i)) << c.typed << " key " << i;
    }
    EXPECT_FALSE(keys.Pop().has_value()) << c.typed;
    EXPECT_TRUE(keys.Empty());
  }
}

TEST(KeyBufferTest, KeepsOrderAcrossTheEndOfTheRing) {
  KeyBuffer keys;
  int next = 0;
  for (int round = 0; round < 40; ++round) {
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(keys.Push(Nth(round * 7 + i)));
    for (int i = 0; i < 7; ++i) EXPECT_EQ(keys.Pop(), Nth(next++));
  }
  EXPECT_TRUE(keys.Empty());
}

TEST(KeyBufferTest, RoomFreedByAReadTakesTheNextKey) {
  KeyBuffer keys;
  for (int i = 0; i < rt::kKeyBufferCapacity; ++i) ASSERT_TRUE(keys.Push(Nth(i)));
  EXPECT_FALSE(keys.Push(Nth(99)));
  EXPECT_EQ(keys.Pop(), Nth(0));
  EXPECT_TRUE(keys.Push(Nth(15)));
  for (int i = 1; i <= 15; ++i) EXPECT_EQ(keys.Pop(), Nth(i));
}

// The window thread writes while the game thread reads: nothing is lost or
// reordered apart from keys refused while full (run under TSan in CI).
TEST(KeyBufferTest, OneWriterAndOneReaderOnTwoThreads) {
  KeyBuffer keys;
  constexpr int kKeys = 20000;
  std::thread writer([&] {
    for (int i = 0; i < kKeys; ++i) {
      while (!keys.Push(Nth(i))) std::this_thread::yield();
    }
  });
  int received = 0;
  while (received < kKeys) {
    if (auto key = keys.Pop()) {
      ASSERT_EQ(*key, Nth(received));
      ++received;
    }
  }
  writer.join();
  EXPECT_TRUE(keys.Empty());
}

// Keys and Pauses typed on the window thread while the game thread reads keys
// and holds its pauses: each pause swallows exactly the first key typed after
// it, and every other key arrives in order (run under TSan in CI).
TEST(KeyBufferTest, PausesAndKeysOnTwoThreads) {
  testing_support::TestRuntime t;
  struct YieldingHost : headless::ScriptedHost {
    void SleepMs(int) override { std::this_thread::yield(); }
  } host;
  t.rt().host = &host;
  rt::KeyBuffer& keys = t.rt().keys;
  constexpr int kActions = 20000;
  std::string expected;
  std::atomic<bool> typed{false};
  std::thread writer([&] {
    for (int i = 0; i < kActions; ++i) {
      // The two rules can hit neighbouring steps, as at i = 16 (16 % 11 = 5) and i = 17 (17 % 7 =
      // 3), so pauses also come with no key between them.
      if (i % 7 == 3 || i % 11 == 5) {
        rt::PressPause(t.rt());
        continue;
      }
      // Asked before the Push: differing counts mean a pause still waits for its key, so this one
      // is left out of the expected text.
      const bool forThePause = keys.PausesPushed() != keys.PauseKeys();
      while (!keys.Push(Nth(i))) std::this_thread::yield();
      if (!forThePause) expected += Nth(i).view();
    }
    if (keys.PausesPushed() != keys.PauseKeys()) keys.Push(Nth(0));  // ends the pause still waiting
    typed.store(true, std::memory_order_release);
  });
  std::string received;
  for (;;) {
    // Read before the Pop, not after it. Once the flag is seen set, the writer's pushes are all
    // visible, so an empty buffer means the end; read afterwards, a last key typed between the two
    // steps would be missed.
    const bool done = typed.load(std::memory_order_acquire);
    if (t.rt().events.Pending()) rt::CheckEvents(t.rt(), 0);
    if (auto key = keys.Pop()) {
      received += key->view();
    } else if (done && !t.rt().events.Pending()) {
      break;
    }
  }
  writer.join();
  EXPECT_EQ(received, expected);
}

TEST(ReadKeyTest, GivesNothingOneCharacterOrZeroAndTheScanCode) {
  struct Case {
    std::optional<KeyString> typed;
    std::string expected;
  };
  // Extended keys start with a zero character, which would end a plain literal at once, so their
  // expected strings give the length 2.
  const Case cases[] = {
      {std::nullopt, ""},
      {KeyString::Char('4'), "4"},
      {KeyString::Char('S'), "S"},
      {KeyString::Extended(rt::scan::kLeft), std::string("\0K", 2)},
      {KeyString::Extended(rt::scan::FunctionKey(1)), std::string("\0;", 2)},
      {KeyString::Extended(rt::scan::FunctionKey(12)), std::string("\0\x86", 2)},
  };
  for (const Case& c : cases) {
    testing_support::TestRuntime t;
    if (c.typed) t.rt().keys.Push(*c.typed);
    const KeyString key = rt::ReadKey(t.rt());
    EXPECT_EQ(key.view(), c.expected);
    EXPECT_EQ(t.host.yields, 1);
    EXPECT_TRUE(rt::ReadKey(t.rt()).empty());
  }
}

}  // namespace
