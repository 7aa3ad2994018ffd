#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/screen.h"

namespace {

struct NumberCase {
  float value;
  const char* text;
};

TEST(FormatNumberTest, Table) {
  const NumberCase cases[] = {
      // zero, sign and whole numbers
      {0.0f, " 0"},
      {-0.0f, " 0"},
      {9000, " 9000"},
      {8997, " 8997"},
      {12, " 12"},
      {-3, "-3"},
      {100, " 100"},
      {1000000, " 1000000"},
      // the largest fixed whole number and the first scientific one
      {9999999, " 9999999"},
      {-9999999, "-9999999"},
      {10000000, " 1E+07"},
      {-10000000, "-1E+07"},
      {12345678, " 1.234568E+07"},
      {16777217.0f, " 1.677722E+07"},  // held as 16777216
      {99999999.0f, " 1E+08"},         // held as 100000000
      {3.4e38f, " 3.4E+38"},
      {-std::numeric_limits<float>::max(), "-3.402823E+38"},
      // fractions: no 0 before the point, 7 significant digits, no trailing zeros
      {0.5f, " .5"},
      {-0.25f, "-.25"},
      {2.5f, " 2.5"},
      {0.3f, " .3"},
      {123.4567f, " 123.4567"},
      {1.0000001f, " 1"},
      {0.1234567f, " .1234567"},
      {0.001234f, " .001234"},
      // small magnitudes switch to scientific form once the fixed form would need an 8th place
      {1e-7f, " .0000001"},
      {1e-8f, " 1E-08"},
      {-1e-8f, "-1E-08"},
      {0.01234567f, " 1.234567E-02"},
      {0.0012345f, " .0012345"},
      {0.00012345f, " 1.2345E-04"},
      {0.0001f, " .0001"},
      {1.1e-7f, " 1.1E-07"},  // two digits: an 8th place after the point
      {1.5e-8f, " 1.5E-08"},
      {std::numeric_limits<float>::denorm_min(), " 1.401298E-45"},
      {1e-40f, " 9.999946E-41"},  // a denormal, from its exact value
      // at and around the switch to scientific form
      {999999.94f, " 999999.9"},
      {1.9999999f, " 2"},
      {9999999.5f, " 1E+07"},  // held as 10000000
      {1234567.5f, " 1234568"},
      {16777216.0f, " 1.677722E+07"},
      // an exact tie at the 8th digit rounds to even
      {12345685, " 1.234568E+07"},
      {12345675, " 1.234568E+07"},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(rt::FormatNumber(c.value), c.text) << c.value;
}

TEST(FormatNumberTest, NeverLongerThanThirteenCharacters) {
  for (float v = std::numeric_limits<float>::min(); std::isfinite(v); v *= 1.37f) {
    EXPECT_LE(rt::FormatNumber(v).size(), 13u) << v;
    EXPECT_LE(rt::FormatNumber(-v).size(), 13u) << v;
  }
}

TEST(FormatNumberTest, NonFiniteValuesGiveText) {
  EXPECT_EQ(rt::FormatNumber(std::numeric_limits<float>::infinity()), " INF");
  EXPECT_EQ(rt::FormatNumber(-std::numeric_limits<float>::infinity()), "-INF");
  EXPECT_EQ(rt::FormatNumber(std::numeric_limits<float>::quiet_NaN()), " NAN");
}

TEST(RoundToIntegerTest, NearestWithTiesToEven) {
  const float cases[][2] = {
      {0.5f, 0},  {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2},           {0.49f, 0},
      {0.51f, 1}, {14, 14},  {4.0f, 4}, {7.6f, 8},  {-7.6f, -8}, {8388607.5f, 8388608}, {1e30f, 1e30f}};
  for (const auto& c : cases) EXPECT_EQ(rt::RoundToInteger(c[0]), c[1]) << c[0];
}

}  // namespace
