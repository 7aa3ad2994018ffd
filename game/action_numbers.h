/*
 * Gives each action of the game a fixed number and proves at compile time that no number is reused
 * by accident. The numbers are default member initialisers, so the empty-braced constants further
 * down carry them all, and code names an action by table and member instead of by a literal. Small
 * structs without defaults serve as sub-tables, which the step tables fill in once per enemy,
 * direction or pickup. The helpers in detail flatten the tables into one list of ints, sort it and
 * look for repeats, and the static_assert at the end stops the build when one turns up.
 */
#pragma once
// The number of every action of the game, as the failure dialog names it: 100 x
// Frame step plus a number within the step, the new game and the level start
// below 100. One table per step; a family whose members act alike has one
// sub-table per member. The check at the end keeps every number to one action,
// but for the few that two places show as they always have.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <span>
#include <type_traits>

namespace game {

// Used by the kill of both the shot (step 16) and the burn (step 14).
struct KillActions {
  // The tables below fill this struct by position, as in {1423, 1424, 1425}, so the order of the
  // members is part of the numbering. Swapping two of them would swap their numbers, and the check
  // at the end would still pass, because it compares values and knows nothing of names.
  int stateCleared;
  int initialisedCleared;
  int counted;
};

// Numbering starts at 2, and 1 is in no table. Gaps are allowed everywhere: the check asks for
// positive numbers without unplanned repeats, not for an unbroken run.
struct NewGameActions {
  int screenModeSet = 2;
  int fullScreenAsked = 3;
  int hpSet = 4;
  int xSet = 5;
  int ySet = 6;
};

// Two runs, 10 to 16 and 21 to 25, with the numbers between them unused.
struct LevelStartActions {
  int begins = 10;
  int cleared = 11;
  int counted = 12;
  int startYSet = 13;
  int startX1Set = 14;
  int startX2Set = 15;
  int startKindSet = 16;
  int yDrawn = 21;
  int x1Drawn = 22;
  int lengthDrawn = 23;
  int kindDrawn = 24;
  int x2Set = 25;
};

// The Frame's beginning and the end of each of its steps.
struct FrameActions {
  // Numeric order is not the order in time. A step's closing number is the round hundred, so
  // damageDone, 500, is reached after the 501 to 532 of the same step. Steps 2 to 4 have no
  // closing number: 200, 300 and 400 are in no table.
  int begins = 100;
  int damageDone = 500;
  int gravityDone = 600;
  int groundDone = 700;
  int standingDone = 800;
  int flameHeatDone = 900;
  int orbSinkingDone = 1000;
  int wrapDone = 1100;
  int fallTested = 1200;
  int endsAtFall = 1201;  // shared with FallActions::fell
  int enemiesDone = 1300;
  int burnDone = 1400;
  int acidTested = 1500;
  int shotDone = 1600;     // shared with ShotActions::flying
  int pickupsDone = 1700;  // shared with the heart's rolling
  int powerUpsDone = 1800;
  int bootsDone = 1900;
  int acidModeDone = 2000;
  int gameEndTested = 2100;
  int pollLoopDone = 2200;
};

// Steps 1 to 4.
struct DrawActions {
  // Four steps share this table, and the hundreds digit tells them apart: 101 belongs to step 1,
  // 202 to step 2, 302 to step 3 and 404 to step 4.
  int cleared = 101;
  int platformKindMatched = 201;
  int platformDrawn = 202;
  int statusFormatted = 301;
  int statusPrinted = 302;
  int bodyColourSet = 401;
  int bodyColourTestHeld = 402;
  int bodyColourRounded = 403;
  int figureLineDrawn = 404;
};

// Step 5.
struct ProjectileDamageActions {
  // Sub-tables like this one have no defaults, so whoever uses one must give every member. A
  // member left out of a designated initialiser becomes 0, which the check at the end reports as
  // -1.
  int looked;
  int hit;
  int hpLost;
};

// The tens digit names the attacker and the last digit the action: 521 is the flame's hit, 531 the
// orb's.
struct DamageActions {
  int shielded = 501;
  ProjectileDamageActions pellet{.looked = 510, .hit = 511, .hpLost = 512};
  ProjectileDamageActions flame{.looked = 520, .hit = 521, .hpLost = 522};
  ProjectileDamageActions orb{.looked = 530, .hit = 531, .hpLost = 532};
};

// Step 6.
struct GravityActions {
  int flying = 601;
  int falling = 602;
  int movedDown = 603;
};

// Step 7.
struct SpanTestActions {
  int looked;
  int outside;
  int groundCleared;
};

// The two sides differ by 10, so 702 and 712 are the same test result on the left and on the
// right.
struct GroundActions {
  SpanTestActions leftOfSpan{.looked = 701, .outside = 702, .groundCleared = 703};
  SpanTestActions rightOfSpan{.looked = 711, .outside = 712, .groundCleared = 713};
};

// Step 8.
struct SlideStepActions {
  int testHeld;
  int moved;
  int counted;
};

// The tens digit separates the parts of the step: 801 to 803 for standing, 820 to 829 for the
// slide, 830 to 834 for the heat. Within the slide the two directions follow each other directly,
// so slideRight is slideLeft plus 3.
struct StandingActions {
  int looked = 801;
  int onPlatform = 802;
  int groundSet = 803;
  int sliding = 820;
  SlideStepActions slideLeft{.testHeld = 821, .moved = 822, .counted = 823};
  SlideStepActions slideRight{.testHeld = 824, .moved = 825, .counted = 826};
  int slideEnds = 827;
  int slideDirectionCleared = 828;
  int slideStepsCleared = 829;
  int heating = 830;
  int heatCounted = 831;
  int heatPeriodReached = 832;
  int hpLost = 833;
  int heatCleared = 834;
};

// Step 9.
struct KindStepActions {
  int testHeld;
  int kindSet;
  int dwellCleared;
};

// The two kind changes run straight on, 910 to 912 and 913 to 915, so here equal last digits do
// not mean equal actions. The start platform has its own group from 920.
struct FlameHeatActions {
  int looked = 901;
  int flameOnPlatform = 902;
  int dwellCounted = 903;
  KindStepActions slipperyToPlain{.testHeld = 910, .kindSet = 911, .dwellCleared = 912};
  KindStepActions plainToHot{.testHeld = 913, .kindSet = 914, .dwellCleared = 915};
  int dwellOverLimit = 916;
  int dwellCleared = 917;
  int startPlatformHeats = 920;
  int startKindSet = 921;
  int startDwellCleared = 922;
};

// Step 10.
struct OrbSinkingActions {
  int looked = 1001;
  int orbOnPlatform = 1002;
  int notPressed = 1003;
  int pressedSet = 1004;
  int platformSunk = 1005;
  int dwellCounted = 1006;
  int dwellLimitReached = 1007;
  int pressedCleared = 1008;
  int dwellCleared = 1009;
};

// Step 11.
struct WrapActions {
  int pastRight = 1101;
  int landedLeft = 1102;
  int pastLeft = 1103;
  int landedRight = 1104;
};

// Step 12.
struct ReentryActions {
  int active;
  int rowSet;
};

// The array index picks the enemy, and each entry takes two numbers: index i holds 1203 + 2i and
// 1204 + 2i, so the orb at index 2 has 1207 and 1208. `fell` has to change together with
// endsAtFall. If it alone became 1209, 1201 would be left with one use while still listed as
// shared, and the build would stop with 1201.
struct FallActions {
  int fell = 1201;  // shared with FrameActions::endsAtFall
  int rowSet = 1202;
  // Pellet, flame, orb.
  ReentryActions reentry[3] = {
      {.active = 1203, .rowSet = 1204}, {.active = 1205, .rowSet = 1206}, {.active = 1207, .rowSet = 1208}};
};

// Step 13: one member's turn. A one-pixel move (and the projectile coming to
// rest) shows one number at its test and at its change.
struct EnemyTurnActions {
  // Each enemy takes 26 numbers: 18 single ones up to comeToRest, five for the projectile, two for
  // the cross and one for turnDone.
  int rolling;
  int rolled;
  int settingUp;
  int healthSet;
  int columnSet;
  int initialisedSet;
  int trackDown;
  int trackUp;
  int atTarget;
  int launching;
  int launchedX;
  int launchedY;
  int launched;
  int flyUp;
  int flyDown;
  int flyLeft;
  int flyRight;
  int comeToRest;
  // All five entries need a number of their own for each enemy, even where only the first is
  // shown, because the check counts every int of the array and rejects a zero or a repeat.
  int projectileDrawn[5];  // one per line of the flame; the pixel and the circle take the first
  int crossDrawn[2];
  int turnDone;
};

// The three blocks are laid out alike, 30 apart, so a number can be read back by subtraction: 1343
// less 30 is 1313, the pellet's `launched`, which makes it the flame's. Each block ends with four
// unused numbers (1327 to 1330 after the pellet's), and a new member has to fit there in all three
// to keep the distance.
struct EnemyActions {
  EnemyTurnActions pellet{.rolling = 1301,
                          .rolled = 1302,
                          .settingUp = 1303,
                          .healthSet = 1304,
                          .columnSet = 1305,
                          .initialisedSet = 1306,
                          .trackDown = 1307,
                          .trackUp = 1308,
                          .atTarget = 1309,
                          .launching = 1310,
                          .launchedX = 1311,
                          .launchedY = 1312,
                          .launched = 1313,
                          .flyUp = 1314,
                          .flyDown = 1315,
                          .flyLeft = 1316,
                          .flyRight = 1317,
                          .comeToRest = 1318,
                          .projectileDrawn = {1319, 1320, 1321, 1322, 1323},
                          .crossDrawn = {1324, 1325},
                          .turnDone = 1326};
  EnemyTurnActions flame{.rolling = 1331,
                         .rolled = 1332,
                         .settingUp = 1333,
                         .healthSet = 1334,
                         .columnSet = 1335,
                         .initialisedSet = 1336,
                         .trackDown = 1337,
                         .trackUp = 1338,
                         .atTarget = 1339,
                         .launching = 1340,
                         .launchedX = 1341,
                         .launchedY = 1342,
                         .launched = 1343,
                         .flyUp = 1344,
                         .flyDown = 1345,
                         .flyLeft = 1346,
                         .flyRight = 1347,
                         .comeToRest = 1348,
                         .projectileDrawn = {1349, 1350, 1351, 1352, 1353},
                         .crossDrawn = {1354, 1355},
                         .turnDone = 1356};
  EnemyTurnActions orb{.rolling = 1361,
                       .rolled = 1362,
                       .settingUp = 1363,
                       .healthSet = 1364,
                       .columnSet = 1365,
                       .initialisedSet = 1366,
                       .trackDown = 1367,
                       .trackUp = 1368,
                       .atTarget = 1369,
                       .launching = 1370,
                       .launchedX = 1371,
                       .launchedY = 1372,
                       .launched = 1373,
                       .flyUp = 1374,
                       .flyDown = 1375,
                       .flyLeft = 1376,
                       .flyRight = 1377,
                       .comeToRest = 1378,
                       .projectileDrawn = {1379, 1380, 1381, 1382, 1383},
                       .crossDrawn = {1384, 1385},
                       .turnDone = 1386};
};

// Step 14.
struct BurnDamageActions {
  // Two numbers per enemy, packed without gaps: 1410 + 2i for `burning` and 1411 + 2i for
  // `healthLost`, with i the index into BurnActions::damage.
  int burning;
  int healthLost;
};

// An enemy's death by burning takes six numbers: three of its own, then the three of the nested
// KillActions.
struct BurnDeathActions {
  int dying;
  int burningCleared;
  int burnStopped;
  KillActions kill;
};

struct BurnActions {
  int burnActive = 1401;
  int timerCounted = 1402;
  int periodReached = 1403;
  int timerCleared = 1404;
  int tickSet = 1405;
  int ticking = 1406;
  int tickCleared = 1407;
  // Pellet, flame, orb.
  BurnDamageActions damage[3] = {{.burning = 1410, .healthLost = 1411},
                                 {.burning = 1412, .healthLost = 1413},
                                 {.burning = 1414, .healthLost = 1415}};
  // The entries are 10 apart and in the order of `damage`, so one index serves both arrays. Index
  // 1, the flame, starts at 1430, and its kill is 1433 to 1435.
  BurnDeathActions deaths[3] = {
      {.dying = 1420, .burningCleared = 1421, .burnStopped = 1422, .kill = {1423, 1424, 1425}},
      {.dying = 1430, .burningCleared = 1431, .burnStopped = 1432, .kill = {1433, 1434, 1435}},
      {.dying = 1440, .burningCleared = 1441, .burnStopped = 1442, .kill = {1443, 1444, 1445}}};
};

// Step 15.
struct AcidCheckActions {
  // The name `unavailable` is used again in step 20. The numbers, 1502 here and 2001 there, tell
  // which step cleared or tested the acid.
  int noAcid = 1501;
  int unavailable = 1502;
};

// Step 16.
struct ShotEndActions {
  int reached;
  int inactive;
  int directionCleared;
};

// Holds both outcomes of a hit, the plain shot's loss of health and the acid shot's burning, so
// one hit is not expected to show every number of its block.
struct ShotHitActions {
  int hit;
  int plainShot;
  int healthLost;
  int dying;
  int acidShot;
  int burningSet;
  int burnStarted;
  KillActions kill;
};

// The directions are not in one order throughout: the moves go left, right, up, down, but the ends
// go left, top, right, bottom. The number of an end therefore cannot be worked out from the number
// of its move: moving right is 1603, while the right end is 1616.
struct ShotActions {
  int flying = 1600;  // shared with FrameActions::shotDone
  int movingLeft = 1601;
  int movedLeft = 1602;
  int movingRight = 1603;
  int movedRight = 1604;
  int movingUp = 1605;
  int movedUp = 1606;
  int movingDown = 1607;
  int movedDown = 1608;
  ShotEndActions leftEnd{.reached = 1610, .inactive = 1611, .directionCleared = 1612};
  ShotEndActions topEnd{.reached = 1613, .inactive = 1614, .directionCleared = 1615};
  ShotEndActions rightEnd{.reached = 1616, .inactive = 1617, .directionCleared = 1618};
  ShotEndActions bottomEnd{.reached = 1619, .inactive = 1620, .directionCleared = 1621};
  // Seven numbers and the three of the kill fill the ten from 1630 to 1639 completely, and the
  // flame and the orb fill the next two tens the same way. With 1660 taken by the drawing, another
  // member in ShotHitActions would need numbers from outside these blocks.
  ShotHitActions pelletHit{.hit = 1630,
                           .plainShot = 1631,
                           .healthLost = 1632,
                           .dying = 1633,
                           .acidShot = 1634,
                           .burningSet = 1635,
                           .burnStarted = 1636,
                           .kill = {1637, 1638, 1639}};
  ShotHitActions flameHit{.hit = 1640,
                          .plainShot = 1641,
                          .healthLost = 1642,
                          .dying = 1643,
                          .acidShot = 1644,
                          .burningSet = 1645,
                          .burnStarted = 1646,
                          .kill = {1647, 1648, 1649}};
  ShotHitActions orbHit{.hit = 1650,
                        .plainShot = 1651,
                        .healthLost = 1652,
                        .dying = 1653,
                        .acidShot = 1654,
                        .burningSet = 1655,
                        .burnStarted = 1656,
                        .kill = {1657, 1658, 1659}};
  int plainDrawing = 1660;
  // The plain shot is drawn with two lines and the acid shot with three, each line having its own
  // number, so the index is the line within the shot.
  int plainLineDrawn[2] = {1661, 1662};
  int acidDrawing = 1663;
  int acidLineDrawn[3] = {1664, 1665, 1666};
};

// Step 17: one pickup.
struct PickupActions {
  // Fourteen numbers per pickup, since `taken` counts twice.
  int rolling;
  int rolled;
  int noSpawn;
  int placing;
  int xDrawn;
  int yDrawn;
  int yDrawnAgain;
  int placed;
  int taking;
  // Both entries are numbered for every pickup, also for those whose effect is a single change, as
  // a zero in the spare entry would fail the check.
  int taken[2];  // the effect: one change, the acid's two
  int rollCleared;
  int lifted;
  int lineDrawn;
};

// The heart's rolling shares its number with FrameActions::pickupsDone.
struct PickupStepActions {
  // The blocks start 20 apart, so `taking` is 1708, 1728, 1748 and 1768 in turn. The heart's block
  // starts on the round hundred itself, which is why its first number meets the one for the end of
  // the step. The other three start on numbers nothing else uses.
  PickupActions heart{.rolling = 1700,
                      .rolled = 1701,
                      .noSpawn = 1702,
                      .placing = 1703,
                      .xDrawn = 1704,
                      .yDrawn = 1705,
                      .yDrawnAgain = 1706,
                      .placed = 1707,
                      .taking = 1708,
                      .taken = {1709, 1710},
                      .rollCleared = 1711,
                      .lifted = 1712,
                      .lineDrawn = 1713};
  PickupActions shield{.rolling = 1720,
                       .rolled = 1721,
                       .noSpawn = 1722,
                       .placing = 1723,
                       .xDrawn = 1724,
                       .yDrawn = 1725,
                       .yDrawnAgain = 1726,
                       .placed = 1727,
                       .taking = 1728,
                       .taken = {1729, 1730},
                       .rollCleared = 1731,
                       .lifted = 1732,
                       .lineDrawn = 1733};
  PickupActions flight{.rolling = 1740,
                       .rolled = 1741,
                       .noSpawn = 1742,
                       .placing = 1743,
                       .xDrawn = 1744,
                       .yDrawn = 1745,
                       .yDrawnAgain = 1746,
                       .placed = 1747,
                       .taking = 1748,
                       .taken = {1749, 1750},
                       .rollCleared = 1751,
                       .lifted = 1752,
                       .lineDrawn = 1753};
  PickupActions acid{.rolling = 1760,
                     .rolled = 1761,
                     .noSpawn = 1762,
                     .placing = 1763,
                     .xDrawn = 1764,
                     .yDrawn = 1765,
                     .yDrawnAgain = 1766,
                     .placed = 1767,
                     .taking = 1768,
                     .taken = {1769, 1770},
                     .rollCleared = 1771,
                     .lifted = 1772,
                     .lineDrawn = 1773};
};

// Step 18: one power-up.
struct PowerUpActions {
  int counting;
  int counted;
  int ranOut;
  int timerCleared;
  int flagCleared;
};

// Flight is shield plus 10: 1804 and 1814 both clear a timer. Neither block uses 1800, which
// closes the step in FrameActions.
struct PowerUpStepActions {
  PowerUpActions shield{.counting = 1801, .counted = 1802, .ranOut = 1803, .timerCleared = 1804, .flagCleared = 1805};
  PowerUpActions flight{.counting = 1811, .counted = 1812, .ranOut = 1813, .timerCleared = 1814, .flagCleared = 1815};
};

// Step 19.
struct BootsActions {
  // The tens digit groups the stages: 1901 and 1902 for the boots' level, 1911 to 1914 for the
  // level after it, 1920 to 1924 for placing, 1931 to 1934 for taking, 1941 for drawing. The same
  // flag is cleared at two places under two numbers, 1912 and 1933 for `present`, so the number
  // tells which of them ran.
  int bootsLevel = 1901;
  int presentSet = 1902;
  int levelAfterLast = 1911;
  int presentCleared = 1912;
  int firstLevelSet = 1913;
  int placedCleared = 1914;
  int present = 1920;
  int placing = 1921;
  int xSet = 1922;
  int ySet = 1923;
  int placed = 1924;
  int taking = 1931;
  int heatProofSet = 1932;
  int takenPresentCleared = 1933;
  int takenPlacedCleared = 1934;
  int lineDrawn = 1941;
};

// Step 20.
struct AcidModeActions {
  int unavailable = 2001;
  int modeCleared = 2002;
};

// Step 21.
struct EndScreenActions {
  int cleared;
  int printed;
  int played;
};

// The tens digit tells the two end screens apart: 2112 prints for the lost game, 2122 for the won
// one.
struct GameEndActions {
  int lost = 2101;
  int won = 2102;
  EndScreenActions gameOver{.cleared = 2111, .printed = 2112, .played = 2113};
  EndScreenActions win{.cleared = 2121, .printed = 2122, .played = 2123};
};

// Step 22: the key polls and the keys.
struct KeyPollActions {
  // Four groups: 2201 to 2207 for the poll loop itself, 2210 to 2214 for a matched key and the
  // moves, 2221 to 2227 for switching the acid mode, and 2231 to 2236 for firing. The loop's end
  // as a whole is 2200, in FrameActions.
  int polling = 2201;
  int polled = 2202;
  int pollWasEmpty = 2203;
  int idleCounted = 2204;
  int keyApplied = 2205;
  int loopEnds = 2206;
  int idleReset = 2207;
  int keyMatched = 2210;
  int inFlight = 2211;
  int movedX = 2212;
  int movedY = 2213;
  int slideSet = 2214;
  int acidHeld = 2221;
  int switchingOn = 2222;
  int switchedOn = 2223;
  int switchingOff = 2224;
  int switchedOff = 2225;
  int acidNotHeld = 2226;
  int acidModeCleared = 2227;
  int shotXSet = 2231;
  int shotYSet = 2232;
  int shotDirectionSet = 2233;
  int shotActiveSet = 2234;
  int acidShot = 2235;
  int acidSpent = 2236;
};

// Empty braces take over the default initialisers above. Being constexpr, the tables can be read
// by the static_assert below; being inline, each is one object however many sources include this
// header.
inline constexpr NewGameActions kNewGameActions{};
inline constexpr LevelStartActions kLevelStartActions{};
inline constexpr FrameActions kFrameActions{};
inline constexpr DrawActions kDrawActions{};
inline constexpr DamageActions kDamageActions{};
inline constexpr GravityActions kGravityActions{};
inline constexpr GroundActions kGroundActions{};
inline constexpr StandingActions kStandingActions{};
inline constexpr FlameHeatActions kFlameHeatActions{};
inline constexpr OrbSinkingActions kOrbSinkingActions{};
inline constexpr WrapActions kWrapActions{};
inline constexpr FallActions kFallActions{};
inline constexpr EnemyActions kEnemyActions{};
inline constexpr BurnActions kBurnActions{};
inline constexpr AcidCheckActions kAcidCheckActions{};
inline constexpr ShotActions kShotActions{};
inline constexpr PickupStepActions kPickupActions{};
inline constexpr PowerUpStepActions kPowerUpActions{};
inline constexpr BootsActions kBootsActions{};
inline constexpr AcidModeActions kAcidModeActions{};
inline constexpr GameEndActions kGameEndActions{};
inline constexpr KeyPollActions kKeyPollActions{};

namespace detail {

// A table is a record of ints only, so it can be read as one array.
template <typename Table>
constexpr auto NumbersOf(const Table& table) {
  // The trait rules out padding, whose bytes have no value that bit_cast could read in a constant
  // expression, and the size test makes the division below exact. Nested structs and arrays
  // flatten in member order: DamageActions becomes ten ints, `shielded` first and then three for
  // each projectile.
  static_assert(std::has_unique_object_representations_v<Table> && sizeof(Table) % sizeof(int) == 0);
  return std::bit_cast<std::array<int, sizeof(Table) / sizeof(int)>>(table);
}

// 0 when every number is given and names one action, the ones in `shared`
// exactly two; else the first number that breaks this (-1 for one left out).
template <typename... Tables>
constexpr int FirstMisusedNumber(std::span<const int> shared, const Tables&... tables) {
  // The fold adds up the ints of all the tables, so the array has exactly one place for each
  // number and `append` fills it to the end.
  std::array<int, (0 + ... + (sizeof(Tables) / sizeof(int)))> all{};
  std::size_t n = 0;
  auto append = [&](const auto& table) {
    for (int number : NumbersOf(table)) all[n++] = number;
  };
  (append(tables), ...);
  // Sorting puts equal numbers next to each other, so one pass finds every repeat, and it brings
  // zeros and negatives to the front, so a number left out is reported before any repeat.
  std::sort(all.begin(), all.end());
  for (std::size_t i = 0; i < all.size();) {
    if (all[i] <= 0) return -1;
    // From here to `end` lies the run of equal numbers: i stays on the first, and `end` stops one
    // past the last.
    std::size_t end = i;
    while (end < all.size() && all[end] == all[i]) ++end;
    // For 1201, used by FrameActions and FallActions and listed as shared, the run is 2 long and
    // passes. If 1202 were given to a second action, its run would also be 2, but 1 is wanted, and
    // 1202 would be returned. A shared number that only one table uses fails as well.
    const bool isShared = std::find(shared.begin(), shared.end(), all[i]) != shared.end();
    if (end - i != (isShared ? 2u : 1u)) return all[i];
    i = end;
  }
  return 0;
}

// Takes the number as a template argument, so that a failed check shows it.
template <int firstMisusedNumber>
inline constexpr bool kNoMisusedNumber = firstMisusedNumber == 0;

}  // namespace detail

// The numbers two places show: the fall's first action and the Frame's end at
// the fall; the shot's first action and the end of step 16; the heart's roll
// and the end of step 17.
inline constexpr int kSharedActionNumbers[] = {kFrameActions.endsAtFall, kFrameActions.shotDone,
                                               kFrameActions.pickupsDone};

// Only the tables listed here are checked, so a new one has to be added to this call. A number
// that is meant to appear twice also needs an entry in kSharedActionNumbers. The entries there are
// read from kFrameActions, so each occurs at least once in the list, and the check then insists on
// the second use.
static_assert(
    detail::kNoMisusedNumber<detail::FirstMisusedNumber(
        kSharedActionNumbers, kNewGameActions, kLevelStartActions, kFrameActions, kDrawActions, kDamageActions,
        kGravityActions, kGroundActions, kStandingActions, kFlameHeatActions, kOrbSinkingActions, kWrapActions,
        kFallActions, kEnemyActions, kBurnActions, kAcidCheckActions, kShotActions, kPickupActions, kPowerUpActions,
        kBootsActions, kAcidModeActions, kGameEndActions, kKeyPollActions)>,
    "an action number is shared, or left out");

}  // namespace game
