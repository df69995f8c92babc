/*
 * Draws the cursor readouts on recording surfaces and compares the returned strings, the recorded
 * texts, the cursor line and the rings with figures worked out by hand. A click's x becomes a
 * fraction of the time axis, and that fraction times the timescale is the time shown. The values
 * come from the store's Cursor fields, and the height of their rings from the store's full scales.
 */
#include "plot/readout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "plot/plot_area.h"
#include "recording_surface.h"

namespace tarvik {
namespace {

struct FractionCase {
  double x, width;
  std::optional<double> fraction;
};

class TimeAxisFraction : public ::testing::TestWithParam<FractionCase> {};

TEST_P(TimeAxisFraction, OnlyInsideTheTimeAxis) {
  const auto& c = GetParam();
  const auto f = time_axis_fraction(c.x, c.width);
  // An ASSERT, since *c.fraction may be read below only when both sides agree that there is a
  // value.
  ASSERT_EQ(f.has_value(), c.fraction.has_value());
  if (f) {
    EXPECT_DOUBLE_EQ(*f, *c.fraction);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, TimeAxisFraction,
    ::testing::Values(FractionCase{3547.5, 7095, 0.5}, FractionCase{700, 7095, std::nullopt},
                      FractionCase{0.1 * 7095, 7095, 0.0}, FractionCase{0.9 * 7095, 7095, 1.0},
                      FractionCase{0.9 * 1234.5, 1234.5, 1.0},
                      FractionCase{0.1 * 333.3, 333.3, 0.0}, FractionCase{6400, 7095, std::nullopt},
                      FractionCase{10, 0, std::nullopt}));

Store cursor_store() {
  Store s;
  s.PeakCurrent = 200;
  s.CapVoltage = 400;
  s.ForceMax = 100;
  s.ForceMin = -100;
  s.SpeedMax = 30;
  s.SpeedMin = -30;
  s.CursorCurrent = -3.456;
  s.CursorVoltage = 123.456;
  s.CursorForce = 12.345;
  s.CursorSpeed = -0.5;
  return s;
}

TEST(CircuitReadout, LinesRoundedDown) {
  RecordingSurface s;
  const auto lines = draw_circuit_readout(s, cursor_store(), 3547.5, 0.5, 5000, 8000);
  EXPECT_EQ(lines.time, "Time= 2500 us");
  EXPECT_EQ(lines.first, "Current=-3.46 A");
  EXPECT_EQ(lines.second, "Voltage= 123.45 V");
  ASSERT_EQ(s.texts().size(), 3u);
  const Colour colours_of[] = {colours::kAmber, colours::kRed, colours::kBlue};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(s.texts()[i].x, static_cast<float>(0.55 * 7095));
    EXPECT_FLOAT_EQ(s.texts()[i].y,
                    static_cast<float>(0.5 * 6015) + 240.0f * static_cast<float>(i));
    EXPECT_EQ(s.texts()[i].colour, colours_of[i]);
  }
  EXPECT_EQ(s.texts()[1].text, "Current=-3.46 A");
}

TEST(CircuitReadout, CursorLineAndDoubleRings) {
  RecordingSurface s;
  draw_circuit_readout(s, cursor_store(), 3547.5, 0.5, 5000, 8000);
  ASSERT_EQ(s.lines().size(), 1u);
  EXPECT_EQ(s.lines()[0].colour, colours::kAmber);
  EXPECT_FLOAT_EQ(s.lines()[0].x1, 3547.5f);
  // over the plot area's height, the circles on the traces' mappings
  const PlotArea area = plot_area(s, GraphKind::circuit);
  EXPECT_FLOAT_EQ(s.lines()[0].y1, static_cast<float>(area.bottom));
  EXPECT_FLOAT_EQ(s.lines()[0].y2, static_cast<float>(area.top));
  ASSERT_EQ(s.circles().size(), 4u);
  const double h = 6015;
  const double span = area.bottom - area.top;
  // y grows downwards, so the negative current puts its rings below the time axis, by 3.456 / 200
  // or about 1.7 % of the plot area's height. They are not cut there as the traces are.
  const float yi = static_cast<float>(0.9 * h - span * -3.456 / 200);
  const float yv = static_cast<float>(0.9 * h - span * 123.456 / 400);
  // The rings come in two rounds: the outer ones of current and voltage, then the inner ones at
  // the same heights.
  const float ys[] = {yi, yv, yi, yv};
  const float radii[] = {80, 80, 40, 40};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(s.circles()[i].cy, ys[i]);
    EXPECT_FLOAT_EQ(s.circles()[i].radius, radii[i]);
    EXPECT_EQ(s.circles()[i].colour, colours::kAmber);
  }
}

TEST(ProjectileReadout, ForceSpeedAndPosition) {
  RecordingSurface s(6000, 5000);
  Store store = cursor_store();
  store.CursorPosition = 0.015625;
  const auto lines = draw_projectile_readout(s, store, 3000, 0.123456, 1234, 8000);
  // 0.123456 * 1234 us is 152.34 us, shown with one decimal. The speed below drops the zero before
  // its decimal point.
  EXPECT_EQ(lines.time, "Time= 152.3 us");
  EXPECT_EQ(lines.first, "Force= 12.34 N");
  EXPECT_EQ(lines.second, "Speed=-.5 m/s");
  EXPECT_EQ(lines.third, "Position= 15.62 mm");
  EXPECT_EQ(s.texts()[1].colour, colours::kCyan);
  EXPECT_EQ(s.texts()[2].colour, colours::kGreen);
  EXPECT_EQ(s.texts()[3].colour, colours::kViolet);
  // The position stands above the time line.
  EXPECT_LT(s.texts()[3].y, s.texts()[0].y);
  // Force, speed and position each get both rings.
  ASSERT_EQ(s.circles().size(), 6u);
  // the zero line half way down the plot area
  const PlotArea area = plot_area(s, GraphKind::projectile);
  const double span = area.bottom - area.top;
  // The force axis spans 200 N, from -100 to 100, so 12.345 N lies about 6.2 % of the height above
  // the middle.
  EXPECT_FLOAT_EQ(s.circles()[0].cy, static_cast<float>(area.top + span / 2 - span * 12.345 / 200));
}

TEST(Readout, ZeroFullScalesLeaveTheirCirclesOut) {
  Store store = cursor_store();
  store.PeakCurrent = 0;
  // Equal limits leave a range of 0 to divide by, just as a peak current of 0 does. The reading
  // concerned loses its pair of rings, and the two that remain on each graph belong to the voltage
  // and the force.
  store.SpeedMax = store.SpeedMin = 0;
  RecordingSurface circuit, projectile;
  draw_circuit_readout(circuit, store, 1000, 0.1, 0, 8000);
  draw_projectile_readout(projectile, store, 1000, 0.1, 0, 8000);
  EXPECT_EQ(circuit.circles().size(), 2u);
  EXPECT_EQ(projectile.circles().size(), 2u);
  EXPECT_EQ(circuit.texts()[0].text, "Time= 0 us");
  for (const auto* s : {&circuit, &projectile}) {
    for (const auto& c : s->circles()) EXPECT_TRUE(std::isfinite(c.cy));
  }
}

// A value that is not finite, or that overflows in the display rounding, keeps its label and
// unit and shows " n/a" instead of an infinity; finite values in the same table read as usual.
struct ShownValueCase {
  double timescale_us;
  double current, voltage, force, speed;
  const char* time;
  const char* current_line;
  const char* voltage_line;
  const char* force_line;
  const char* speed_line;
};

class ReadoutValues : public ::testing::TestWithParam<ShownValueCase> {};

TEST_P(ReadoutValues, NeverShowAnInfinity) {
  const ShownValueCase& c = GetParam();
  Store store = cursor_store();
  store.CursorCurrent = c.current;
  store.CursorVoltage = c.voltage;
  store.CursorForce = c.force;
  store.CursorSpeed = c.speed;
  RecordingSurface circuit, projectile;
  // 6385.5 is the right end of the time axis on 7095 twips, so the fraction is 1 and the time
  // shown is the timescale itself.
  const auto circuit_lines = draw_circuit_readout(circuit, store, 6385.5, 1, c.timescale_us, 8000);
  const auto projectile_lines =
      draw_projectile_readout(projectile, store, 6385.5, 1, c.timescale_us, 8000);
  EXPECT_EQ(circuit_lines.time, c.time);
  EXPECT_EQ(projectile_lines.time, c.time);
  EXPECT_EQ(circuit_lines.first, c.current_line);
  EXPECT_EQ(circuit_lines.second, c.voltage_line);
  EXPECT_EQ(projectile_lines.first, c.force_line);
  EXPECT_EQ(projectile_lines.second, c.speed_line);
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Rounding scales a value up first, the time by 10 for its one decimal and the others by 100 for
// their two, and a double ends near 1.8e308. So 1e307 still passes as a time but 1e308 does not,
// and 1e306 passes as a reading but 1e307 does not. The last two rows start from values that are
// not finite, with both signs of infinity for the time, current, voltage and speed.
INSTANTIATE_TEST_SUITE_P(
    Readout, ReadoutValues,
    ::testing::Values(
        ShownValueCase{5000, -3.456, 123.456, 12.345, -0.5, "Time= 5000 us", "Current=-3.46 A",
                       "Voltage= 123.45 V", "Force= 12.34 N", "Speed=-.5 m/s"},
        ShownValueCase{1e308, 1e306, -1e306, 1e306, -1e306, "Time= n/a us", "Current= 1E+306 A",
                       "Voltage=-1E+306 V", "Force= 1E+306 N", "Speed=-1E+306 m/s"},
        ShownValueCase{1e307, 1e307, -1e307, 1.5e307, -1.5e307, "Time= 1E+307 us", "Current= n/a A",
                       "Voltage= n/a V", "Force= n/a N", "Speed= n/a m/s"},
        ShownValueCase{kInf, kInf, -kInf, kNaN, -kInf, "Time= n/a us", "Current= n/a A",
                       "Voltage= n/a V", "Force= n/a N", "Speed= n/a m/s"},
        ShownValueCase{-kInf, kNaN, kInf, -kInf, kInf, "Time= n/a us", "Current= n/a A",
                       "Voltage= n/a V", "Force= n/a N", "Speed= n/a m/s"}));

}  // namespace
}  // namespace tarvik
