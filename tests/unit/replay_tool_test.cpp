/*
 * Tests the replay tool's command language, its JSON output and the screen command that saves a
 * picture. Scenario text goes in through RunReplay, and the checks read back the status, the error
 * text and the printed lines; the JSON helpers are also called directly. A bad line stops the run
 * with its line number, after the earlier lines have acted. The screen tests work in a temporary
 * folder and compare its listing, so a leftover file shows up as well as a wrong picture.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "headless/scenario.h"
#include "headless/state_json.h"
#include "support/replay_support.h"

namespace {

using testing_support::RunReplay;

struct MalformedCase {
  const char* scenario;
  int badLine;
  const char* mentions;
};

class MalformedScenarioTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedScenarioTest, StopsWithTheLineNumberAndPrintsNothingForIt) {
  const MalformedCase& c = GetParam();
  auto run = RunReplay(c.scenario);
  EXPECT_EQ(run.status, headless::kScenarioMalformed);
  EXPECT_NE(run.errors.find("line " + std::to_string(c.badLine) + ":"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find(c.mentions), std::string::npos) << run.errors;
  // Only the lines before the bad one acted.
  for (const auto& line : run.lines) EXPECT_LT(line.frame, c.badLine);
}

// The clock argument must be plain digits: a sign, a unit or a second word is refused, and so is
// 86400000, one more than the value accepted in the next test. The 20-digit frame count does not
// fit in 64 bits and must be refused, not wrapped around.
INSTANTIATE_TEST_SUITE_P(Lines, MalformedScenarioTest,
                         ::testing::Values(MalformedCase{"jump\n", 1, "unknown command \"jump\""},
                                           MalformedCase{"frame\n# note\n\nframex\n", 4, "unknown command \"framex\""},
                                           MalformedCase{" frame\n", 1, "unknown command"},
                                           MalformedCase{"clock\n", 1, "clock needs"},
                                           MalformedCase{"clock 12ms\n", 1, "clock needs"},
                                           MalformedCase{"clock -1\n", 1, "clock needs"},
                                           MalformedCase{"clock +5\n", 1, "clock needs"},
                                           MalformedCase{"clock 86400000\n", 1, "clock needs"},
                                           MalformedCase{"clock 1 2\n", 1, "clock needs"},
                                           MalformedCase{"frame\nframes\n", 2, "frames needs"},
                                           MalformedCase{"frames 0\n", 1, "frames needs"},
                                           MalformedCase{"frames 99999999999999999999\n", 1, "frames needs"},
                                           MalformedCase{"screen\n", 1, "screen needs a file path"},
                                           MalformedCase{"frame\nscreen \n", 2, "screen needs a file path"},
                                           MalformedCase{"screen  \t\n", 1, "screen needs a file path"}));

TEST(ReplayScenarioTest, SkipsBlankAndCommentLinesAndAcceptsCrlf) {
  // The commented-out frame does not count, so the numbers run 1, 2. A carriage return before the
  // newline belongs to neither the argument nor the command.
  auto run = RunReplay("# start\n\n   \nclock 86399999\r\nframe\r\n#frame\nframes 1\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.lines.size(), 2u);
  EXPECT_EQ(run.lines[0].frame, 1);
  EXPECT_EQ(run.lines[1].frame, 2);
}

TEST(ReplayScenarioTest, AnErrorQuotesAShortPrintableExcerptOfAHugeLine) {
  std::string junk;  // every byte but newline, space and NUL, 1 MB of them
  // A newline would split the line and a space would end the word early. A NUL in a screen path is
  // a case of its own, tested further down.
  for (int i = 0; junk.size() < 1000000; ++i) {
    const char c = static_cast<char>(i % 256);
    if (c != '\n' && c != ' ' && c != '\0') junk += c;
  }
  for (const std::string& line : {junk, "clock " + junk, "frames " + junk, "screen /missing/" + junk}) {
    auto run = RunReplay(line + "\n");
    const std::string shown = run.errors.substr(0, 300);
    EXPECT_NE(run.status, 0) << line.substr(0, 6);
    EXPECT_LT(run.errors.size(), 200u) << shown;
    EXPECT_NE(run.errors.find("\"..."), std::string::npos) << shown;
    // The last character is the newline that ends the message, so it is left out of the printable
    // check.
    EXPECT_TRUE(std::all_of(run.errors.begin(), run.errors.end() - 1, [](char c) { return c >= ' ' && c <= '~'; }))
        << shown;
  }
  auto run = RunReplay("clock \"\\\t\xe9\n");
  // Quote and backslash get a backslash in front, unprintable bytes become two hex digits: the tab
  // turns into \x09.
  EXPECT_NE(run.errors.find("got \"\\\"\\\\\\x09\\xe9\"\n"), std::string::npos) << run.errors;
}

TEST(ReplayScenarioTest, FramesPrintsOnlyItsLastFrameAndCountsOn) {
  // The second command plays frames 2 to 5 and prints just the last; the count then goes on to 6.
  auto run = RunReplay("frame\nframes 4\nframe\n");
  ASSERT_EQ(run.lines.size(), 3u);
  EXPECT_EQ(run.lines[0].frame, 1);
  EXPECT_EQ(run.lines[1].frame, 5);
  EXPECT_EQ(run.lines[2].frame, 6);
  EXPECT_EQ(run.output, run.lines[0].json + "\n" + run.lines[1].json + "\n" + run.lines[2].json + "\n");
}

TEST(ReplayScenarioTest, TheGameStartsRightBeforeTheFirstFrame) {
  auto none = RunReplay("clock 5000\n");
  EXPECT_EQ(none.lines.size(), 0u);
  EXPECT_EQ(none.finalState.player.hp, 0);  // no NewGame yet
  EXPECT_EQ(none.finalState.levelNumber, 0);

  auto first = RunReplay("frame\n");
  ASSERT_EQ(first.lines.size(), 1u);
  EXPECT_EQ(first.lines[0].end, "next");
  EXPECT_EQ(first.lines[0].state.levelNumber, 1);
  EXPECT_EQ(first.lines[0].state.player.hp, 9000);
}

TEST(ReplayScenarioTest, LineShowsFrameEndAndStateInThatOrder) {
  auto run = RunReplay("frame\n");
  ASSERT_EQ(run.lines.size(), 1u);
  const std::string& json = run.lines[0].json;
  EXPECT_EQ(json.rfind("{\"frame\": 1, \"end\": \"next\", \"state\": {\"player\": {\"x\": 200, ", 0), 0u) << json;
  EXPECT_EQ(json, "{\"frame\": 1, \"end\": \"next\", \"state\": " + headless::StateJson(run.lines[0].state) + "}");
}

// The keys of the state in document order, nesting flattened: every quoted
// name followed by ": ".
std::vector<std::string> KeysInOrder(const std::string& json) {
  std::vector<std::string> keys;
  // A quoted value such as that of keyString is followed by a comma, not a colon, so it is not
  // taken for a key.
  for (std::size_t close = json.find("\": "); close != std::string::npos; close = json.find("\": ", close + 1)) {
    // Searching from close - 1 skips the closing quote itself: in "hp": 9 close is 3 and open is
    // 0, which leaves the two letters between.
    const std::size_t open = json.rfind('"', close - 1);
    keys.push_back(json.substr(open + 1, close - open - 1));
  }
  return keys;
}

TEST(StateJsonTest, HasEveryFieldUnderItsNameInOrder) {
  // An object's own name comes before its fields, so names such as x and y repeat from object to
  // object. A field that is added, dropped, renamed or moved changes the list and fails the test.
  std::vector<std::string> expected = {
      "player", "x", "y", "hp", "bodyColour", "onGround", "slideDirection", "slideSteps", "heatTicks", "platforms"};
  for (int i = 0; i < game::kPlatformCount; ++i) {
    for (const char* k : {"y", "x1", "length", "x2", "kind"}) expected.push_back(k);
  }
  for (const char* enemy : {"pelletEnemy", "flameEnemy", "orbEnemy"}) {
    for (const char* k :
         {enemy, "state", "initialised", "health", "x", "y", "burning", "projectile", "x", "y", "inFlight"}) {
      expected.push_back(k);
    }
  }
  for (const char* k : {"shot", "active", "direction", "x", "y", "acid", "acidMode", "acidAvailable", "burnActive",
                        "burnTimer", "burnTick", "kills", "levelNumber"}) {
    expected.push_back(k);
  }
  for (const char* pickup : {"heartPickup", "shieldPickup", "flightPickup", "acidPickup"}) {
    for (const char* k : {pickup, "placed", "spawnRoll", "x", "y"}) expected.push_back(k);
  }
  for (const char* k : {"bootsPickup", "present", "placed", "x", "y", "shield", "shieldTimer", "flight", "flightTimer",
                        "heatProof", "flameDwell", "orbPressed", "orbDwell", "keyString", "idlePolls"}) {
    expected.push_back(k);
  }
  EXPECT_EQ(KeysInOrder(headless::StateJson(game::GameState{})), expected);
}

TEST(StateJsonTest, FieldsLandUnderTheirOwnNames) {
  game::GameState g;
  g.platforms[13].x2 = 710;
  g.orbEnemy.projectile.inFlight = 1;
  g.orbEnemy.health = 4.75f;
  g.bootsPickup.y = 14;
  g.idlePolls = -2;
  g.keyString = rt::KeyString::Extended(0x4B);
  const std::string json = headless::StateJson(g);
  // The closing bracket ties slot 13 to the end of the array, so the match cannot come from
  // another platform.
  EXPECT_NE(json.find("{\"y\": 0, \"x1\": 0, \"length\": 0, \"x2\": 710, \"kind\": 0}]"), std::string::npos);
  EXPECT_NE(json.find("\"orbEnemy\": {\"state\": 0, \"initialised\": 0, \"health\": 4.75, \"x\": 0, \"y\": 0, "
                      "\"burning\": 0, \"projectile\": {\"x\": 0, \"y\": 0, \"inFlight\": 1}}"),
            std::string::npos);
  EXPECT_NE(json.find("\"bootsPickup\": {\"present\": 0, \"placed\": 0, \"x\": 0, \"y\": 14}"), std::string::npos);
  // The extended key shows as two bytes, a NUL and the code; 0x4B is K in ASCII, so only the NUL
  // is escaped.
  EXPECT_NE(json.find("\"keyString\": \"\\u0000K\", \"idlePolls\": -2}"), std::string::npos) << json;
}

TEST(JsonNumberTest, ShortestFormThatReadsBackAsTheSameFloat) {
  // 16777217 is 2^24 + 1, which a float cannot hold, so it is stored as 16777216. One third needs
  // eight digits to read back as the same float, while 0.1 needs one.
  const struct {
    float value;
    const char* text;
  } cases[] = {{0, "0"},
               {9000, "9000"},
               {-3, "-3"},
               {0.25f, "0.25"},
               {0.1f, "0.1"},
               {4.75f, "4.75"},
               {1e7f, "1e+07"},
               {16777217.0f, "16777216"},
               {1.0f / 3, "0.33333334"}};
  for (const auto& c : cases) {
    EXPECT_EQ(headless::JsonNumber(c.value), c.text);
    EXPECT_EQ(std::strtof(headless::JsonNumber(c.value).c_str(), nullptr), c.value) << c.text;
  }
  // JSON has no NaN, and NaN never equals itself, so this case stays out of the round-trip table.
  EXPECT_EQ(headless::JsonNumber(NAN), "null");
}

TEST(JsonStringTest, EscapesQuotesBackslashesAndControlBytes) {
  // Strings holding a NUL are built with an explicit length, since a plain literal would end
  // there. The bytes 0x7f and 0xe9 are each escaped as a code point of their own, which keeps the
  // output ASCII.
  const struct {
    std::string raw;
    const char* json;
  } cases[] = {{"", "\"\""},
               {"4", "\"4\""},
               {std::string("\0", 1), "\"\\u0000\""},
               {std::string("\0\x48", 2), "\"\\u0000H\""},
               {"\"", "\"\\\"\""},
               {"\\", "\"\\\\\""},
               {"\n\x1f", "\"\\u000a\\u001f\""},
               {"\x7f\xe9", "\"\\u007f\\u00e9\""}};
  for (const auto& c : cases) EXPECT_EQ(headless::JsonString(c.raw), c.json);
}

class ScreenCommandTest : public ::testing::Test {
 protected:
  // A folder of its own: other builds may run these tests at the same time.
  void SetUp() override {
    std::string name = (std::filesystem::temp_directory_path() / "replay_screen_XXXXXX").string();
    // mkdtemp writes the unique name over the six X's in place, so it needs the string's own
    // buffer. The assertion keeps the test body from running without a folder.
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    dir = name;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Sorted because directory iteration has no fixed order, and the callers compare whole lists.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  static std::string Contents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path dir;
};

TEST_F(ScreenCommandTest, WritesABinaryPgmOfPaletteIndices) {
  const auto path = dir / "frame one.pgm";
  auto run = RunReplay("frame\nscreen " + path.string() + " \t\n");  // the blanks are no part of the path
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::string bytes = Contents(path);
  // The header takes 3 + 8 + 3 = 14 bytes. The maximum value 15 is below 256, so a pixel takes one
  // byte and the file has 14 + 224000.
  const std::string header = "P5\n640 350\n15\n";
  ASSERT_EQ(bytes.size(), header.size() + 640u * 350u);
  EXPECT_EQ(bytes.substr(0, header.size()), header);
  for (int y : {0, 9, 21, 349}) {
    for (int x : {0, 200, 639}) {
      // Pixels are stored row by row: (200, 9) is at 14 + 9 * 640 + 200 = 5974.
      EXPECT_EQ(static_cast<std::uint8_t>(bytes[header.size() + static_cast<std::size_t>(y * 640 + x)]),
                run.Pixel(x, y));
    }
  }
  EXPECT_EQ(Names(), std::vector<std::string>{"frame one.pgm"});
}

TEST_F(ScreenCommandTest, ALinkPlantedAtAFixedPartialNameIsNotFollowed) {
  const auto victim = dir / "victim";
  std::ofstream(victim) << "keep";
  std::filesystem::create_symlink(victim, dir / "s.pgm.partial");
  auto run = RunReplay("frame\nscreen " + (dir / "s.pgm").string() + "\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  // The target is unchanged and the planted link is still listed below, which shows that the
  // picture was not written through it.
  EXPECT_EQ(Contents(victim), "keep");
  EXPECT_EQ(std::filesystem::symlink_status(dir / "s.pgm").type(), std::filesystem::file_type::regular);
  EXPECT_EQ(std::filesystem::file_size(dir / "s.pgm"), 14u + 640u * 350u);
  EXPECT_EQ(Names(), (std::vector<std::string>{"s.pgm", "s.pgm.partial", "victim"}));
}

// A fifo stands in for a device node, which only root could make.
TEST_F(ScreenCommandTest, RefusesToReplaceWhatIsNotARegularFile) {
  const auto victim = dir / "victim";
  std::ofstream(victim) << "keep";
  std::filesystem::create_symlink(victim, dir / "link");
  std::filesystem::create_symlink(dir / "nowhere", dir / "dangling");
  // Opening a fifo for writing normally waits for a reader, so writing to it without a check
  // beforehand could hang the test rather than fail it.
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  std::filesystem::create_directory(dir / "folder");
  const std::vector<std::string> before = Names();
  const struct {
    const char* name;
    const char* kind;
  } targets[] = {
      {"link", "a symbolic link"}, {"dangling", "a symbolic link"}, {"fifo", "a fifo"}, {"folder", "a directory"}};
  for (const auto& t : targets) {
    auto run = RunReplay("frame\nscreen " + (dir / t.name).string() + "\nframe\n");
    EXPECT_EQ(run.status, headless::kScenarioFailed) << t.name;
    EXPECT_NE(run.errors.find("line 2: cannot write"), std::string::npos) << run.errors;
    // The dangling link is reported as a link too, so the kind is taken from the entry itself and
    // not from its target.
    EXPECT_NE(run.errors.find(std::string("it is ") + t.kind + ", not a regular file"), std::string::npos)
        << run.errors;
    EXPECT_EQ(run.lines.size(), 1u) << t.name;  // the run stopped there
  }
  EXPECT_EQ(Names(), before);
  EXPECT_EQ(Contents(victim), "keep");
  EXPECT_EQ(std::filesystem::read_symlink(dir / "link"), victim);
  EXPECT_EQ(std::filesystem::symlink_status(dir / "fifo").type(), std::filesystem::file_type::fifo);
  EXPECT_TRUE(std::filesystem::is_empty(dir / "folder"));
}

TEST_F(ScreenCommandTest, APathWithANulByteIsMalformed) {
  // Cut at the NUL, it would name another file.
  auto run = RunReplay("frame\nscreen " + (dir / "s.pgm").string() + std::string(1, '\0') + "x\n");
  // Malformed, not failed: the line is refused for its text, and no file is made.
  EXPECT_EQ(run.status, headless::kScenarioMalformed) << run.errors;
  EXPECT_TRUE(std::filesystem::is_empty(dir));
}

TEST_F(ScreenCommandTest, AnUnwritablePathFailsAndLeavesNothingBehind) {
  // The parent folder is absent and must not be created; the empty dir at the end covers that and
  // any partial picture.
  const auto path = dir / "missing" / "x.pgm";
  auto run = RunReplay("frame\nscreen " + path.string() + "\nframe\n");
  EXPECT_EQ(run.status, headless::kScenarioFailed);
  EXPECT_NE(run.errors.find("line 2:"), std::string::npos) << run.errors;
  EXPECT_EQ(run.lines.size(), 1u);  // the run stopped there
  EXPECT_TRUE(std::filesystem::is_empty(dir));
}

TEST_F(ScreenCommandTest, ReplacesAnOldPictureWhole) {
  const auto path = dir / "s.pgm";
  std::ofstream(path) << "old";
  auto run = RunReplay("frame\nscreen " + path.string() + "\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  // The exact size shows that nothing of the old content remains, and the single name below that
  // no helper file does.
  EXPECT_EQ(std::filesystem::file_size(path), 14u + 640u * 350u);
  EXPECT_EQ(Names(), std::vector<std::string>{"s.pgm"});
}

}  // namespace
