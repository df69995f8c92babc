/*
 * Checks the projectile window's automatic axes against a real run of the started windows. The
 * stored voltage is raised before the start-up, the projectile is switched on, and the peak force
 * of the last redraw is read before a box is clicked. A ticked force box must move both limits and
 * the axis field to a top above the peak; an unticked one leaves them, even if the trace is cut
 * off.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings_fixture.h"

namespace tarvik::testing {
namespace {

using AutoAxesTest = ShownWindowsTest;

// A charged bank whose projectile run peaks between 200 and 500 N, above the default axis.
constexpr double kChargedVoltage = 600;

void projectile_on(Grafici& grafici) {
  grafici.Check1.click();
}

struct AxisCase {
  bool force_box;
  bool speed_box;
  double force_top;
  const char* force_text;
  double speed_top;
  const char* speed_text;
  bool whole_force_trace;
  long redraws;  // each click redraws, and a refit adds exactly one redraw
};

class AutoAxes : public AutoAxesTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(AutoAxes, TheTickedAxisFollowsThePeakAndTheOtherKeepsItsField) {
  const AxisCase& c = GetParam();
  store_.CapVoltage = kChargedVoltage;
  started();
  projectile_on(grafici());
  dina& p = projectile();
  // The expected top of 500 holds only for a peak in this range, so a change in the simulation
  // stops the test here instead of failing the axis checks.
  const double peak_force = windows_->last_redraw().summary.peak_force;
  ASSERT_GT(peak_force, 200);
  ASSERT_LT(peak_force, 500);
  // Counted from here, so the start-up and the projectile switch stay out of the expected number.
  const long before = redraws();
  if (c.force_box) p.Check1.click();
  if (c.speed_box) p.Check2.click();
  EXPECT_DOUBLE_EQ(store_.ForceMax, c.force_top);
  EXPECT_DOUBLE_EQ(store_.ForceMin, -c.force_top);
  EXPECT_EQ(p.Text10.text(), c.force_text);
  EXPECT_DOUBLE_EQ(store_.SpeedMax, c.speed_top);
  EXPECT_DOUBLE_EQ(store_.SpeedMin, -c.speed_top);
  EXPECT_EQ(p.Text12.text(), c.speed_text);
  EXPECT_EQ(windows_->last_redraw().summary.peak_force <= store_.ForceMax, c.whole_force_trace);
  EXPECT_EQ(redraws() - before, c.redraws);
}

INSTANTIATE_TEST_SUITE_P(Boxes, AutoAxes,
                         ::testing::Values(AxisCase{false, false, 100, "100", 30, "30", false, 0},
                                           AxisCase{true, false, 500, "500", 30, "30", true, 2}));

}  // namespace
}  // namespace tarvik::testing
