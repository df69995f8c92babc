// Runs that cannot be computed or that diverge: they stop at their last finite step, say
// why, and leave nothing but finite values behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "circuit_store.h"
#include "default_store.h"
#include "recording_sink.h"
#include "sim/run_simulation.h"
#include "sim/summary.h"
#include "store_doubles.h"

namespace tarvik {
namespace {

using testing::RecordingSink;
using testing::store_doubles;

// Reaches the plain doubles through the member pointers of store_doubles, then the two curves
// point by point.
bool store_finite(const Store& s) {
  for (double Store::*field : store_doubles()) {
    if (!std::isfinite(s.*field)) return false;
  }
  // One index serves both curves, so CurveJ must hold at least as many points as CurveH.
  for (size_t i = 0; i < s.CurveH.size(); ++i) {
    if (!std::isfinite(s.CurveH[i]) || !std::isfinite(s.CurveJ[i])) return false;
  }
  return true;
}

bool summary_finite(const RunSummary& r) {
  for (double v : {r.peak_current, r.peak_switch_voltage, r.last_drive_voltage, r.peak_force,
                   r.peak_speed, r.peak_inductance, r.conduction_loss}) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// An empty list passes, so callers that expect samples have to check the count themselves.
bool samples_finite(const std::vector<RunSample>& samples) {
  for (const RunSample& x : samples) {
    for (double v : {x.time, x.current, x.voltage, x.speed, x.force}) {
      if (!std::isfinite(v)) return false;
    }
  }
  return true;
}

// Takes a copy because it lowers the case in place: "-INF A" becomes "-inf a" and matches. The
// search also hits inside words, so no summary text may contain "inf" or "nan" as part of a longer
// word.
bool names_a_non_number(std::string text) {
  // The unsigned char parameter matters, since std::tolower is undefined for negative char values.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

// The losses group, in drawing order.
std::vector<SummaryLine> losses_of(const SummaryTexts& texts) {
  std::vector<SummaryLine> lines;
  for (const SummaryLine& line : texts.circuit) {
    if (group_of(line.kind) == TextGroup::losses) lines.push_back(line);
  }
  return lines;
}

struct StopRow {
  const char* name;
  // A plain function pointer, so the lambdas in the table must not capture anything.
  void (*change)(Store&, RunInputs&);
  const char* reason;  // nullptr: the run is computable
};

class RunThatCannotBeComputed : public ::testing::TestWithParam<StopRow> {};

TEST_P(RunThatCannotBeComputed, StopsBeforeItsFirstStepAndSaysWhy) {
  const StopRow row = GetParam();
  Store s = testing::default_store();
  // With the projectile on and a controlled switch, the projectile's values matter to the run, so
  // a row can break any one of them.
  s.NoProjectile = false;
  s.Topology = 2;
  // A leftover that the run has to clear: the check for 0 below would prove nothing if the value
  // started at 0.
  s.PeakCurrent = 55;
  RunInputs in;
  in.timescale_text = "50";
  // Applied after the common settings so that a row can override them, as the one that turns the
  // projectile off again does.
  row.change(s, in);
  RecordingSink sink;
  const RunSummary summary = run_simulation(s, in, sink);
  const SummaryTexts texts = summary_texts(summary, s);
  const std::vector<SummaryLine> losses = losses_of(texts);
  // A computable row only has to make steps and show the two ordinary losses lines, with no stop
  // line behind them.
  if (row.reason == nullptr) {
    EXPECT_GT(summary.steps, 0);
    EXPECT_TRUE(summary.stop_reason.empty());
    ASSERT_EQ(losses.size(), 2u);
    return;
  }
  EXPECT_EQ(summary.steps, 0);
  EXPECT_TRUE(sink.samples.empty());
  EXPECT_EQ(summary.stop_reason, row.reason);
  // Must stop the test on failure, because the next lines index three entries.
  ASSERT_EQ(losses.size(), 3u);
  EXPECT_EQ(losses[0].kind, SummaryLineKind::conduction_losses);
  EXPECT_EQ(losses[1].kind, SummaryLineKind::element_losses);
  EXPECT_EQ(losses[2].kind, SummaryLineKind::run_stopped);
  EXPECT_EQ(losses[2].text, std::string("Run stopped: ") + row.reason);
  EXPECT_EQ(texts.circuit.back().kind, SummaryLineKind::run_stopped);
  // The closing updates still happen.
  EXPECT_EQ(s.Inductance, s.OpenCoilInductance);
  // The 55 set above is gone although no step was made.
  EXPECT_EQ(s.PeakCurrent, 0);
  EXPECT_EQ(s.CursorTime, s.TimeOff);
  EXPECT_TRUE(store_finite(s));
  EXPECT_TRUE(summary_finite(summary));
}

// Each row spoils one input. Some values matter only in certain settings, so they come in pairs: a
// zero mass stops the run only with the projectile on, a zero saturation only with the tanh model,
// and a zero susceptibility only with the model RunInputs starts with. A step of 1e-300 would cut
// a timescale of 50 into 5e301 steps, more than any integer counter holds.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunThatCannotBeComputed,
    ::testing::Values(
        StopRow{"zero_inductance", [](Store& s, RunInputs&) { s.OpenCoilInductance = 0; },
                "the inductance is not positive"},
        StopRow{"negative_inductance", [](Store& s, RunInputs&) { s.OpenCoilInductance = -3; },
                "the inductance is not positive"},
        StopRow{"zero_capacity", [](Store& s, RunInputs&) { s.Capacity = 0; },
                "the capacity is not positive"},
        StopRow{"negative_capacity", [](Store& s, RunInputs&) { s.Capacity = -1000; },
                "the capacity is not positive"},
        StopRow{"zero_mass", [](Store& s, RunInputs&) { s.ProjMass = 0; },
                "the projectile mass is zero"},
        StopRow{"zero_mass_projectile_off",
                [](Store& s, RunInputs&) {
                  s.ProjMass = 0;
                  s.NoProjectile = true;
                },
                nullptr},
        StopRow{"zero_winding_length", [](Store& s, RunInputs&) { s.WindingLength = 0; },
                "the winding length is zero"},
        StopRow{"equal_radii", [](Store& s, RunInputs&) { s.OuterRadius = s.InnerRadius; },
                "the inner and outer radii are equal"},
        StopRow{"zero_saturation_tanh",
                [](Store& s, RunInputs& in) {
                  s.SatMagnetization = 0;
                  in.model = MagnetizationModel::hyperbolic_tangent;
                },
                "the saturation magnetization is zero"},
        StopRow{"zero_saturation_polynomial", [](Store& s, RunInputs&) { s.SatMagnetization = 0; },
                nullptr},
        StopRow{"zero_susceptibility_polynomial", [](Store& s, RunInputs&) { s.InitialSusc = 0; },
                "the initial susceptibility is zero"},
        StopRow{"zero_susceptibility_tanh",
                [](Store& s, RunInputs& in) {
                  s.InitialSusc = 0;
                  in.model = MagnetizationModel::hyperbolic_tangent;
                },
                nullptr},
        StopRow{"zero_permeability", [](Store& s, RunInputs&) { s.Mu0 = 0; },
                "the vacuum permeability is zero"},
        StopRow{"zero_timestep", [](Store&, RunInputs& in) { in.timestep_text = "0"; },
                "the time step is zero"},
        StopRow{"countless_steps", [](Store&, RunInputs& in) { in.timestep_text = "1e-300"; },
                "the timescale holds too many time steps"}),
    [](const ::testing::TestParamInfo<StopRow>& p) { return std::string(p.param.name); });

TEST(DivergingRun, StopsAtItsLastFiniteStep) {
  // A negative resistance feeds the circuit: the current grows tenfold every step.
  Store s = testing::circuit_store(0, 300, 1000, 100, -1000);
  RunInputs in;
  RecordingSink sink;
  const RunSummary summary = run_simulation(s, in, sink);
  EXPECT_EQ(summary.stop_reason, "the run diverged");
  // Growing tenfold a step, a current of a few amperes passes the largest double, about 1.8e308,
  // after some 308 steps. The bounds leave room on both sides.
  EXPECT_GT(summary.steps, 100);
  EXPECT_LT(summary.steps, 5000);
  // One sample per counted step: the step that overflowed is neither counted nor recorded.
  EXPECT_EQ(static_cast<long long>(sink.samples.size()), summary.steps);
  EXPECT_TRUE(samples_finite(sink.samples));
  EXPECT_TRUE(summary_finite(summary));
  EXPECT_TRUE(store_finite(s));
  // Shows that the run went on to the edge of the number range and did not give up early at some
  // smaller limit.
  EXPECT_GT(std::fabs(sink.samples.back().current), 1e300);
  const SummaryTexts texts = summary_texts(summary, s);
  EXPECT_EQ(texts.circuit.back().text, "Run stopped: the run diverged");
  for (const SummaryLine& line : texts.circuit) EXPECT_FALSE(names_a_non_number(line.text));
}

// A few thousand short runs over random and extreme store values.
TEST(RunFuzz, ExtremeValuesNeverLeaveANonFiniteValueOrText) {
  // A fixed seed lets a reported trial number be reproduced with the same standard library. All
  // draws share this generator, so adding or moving one changes every later trial.
  std::mt19937_64 random(20240611);
  // The tiny and huge values overflow or vanish once squared or divided by, while 0 and the
  // negatives hit the checks made before the first step.
  const double extremes[] = {0, -1, 1, 1e-300, -1e-300, 1e300, -1e300, 0.5, 1000, -7.25};
  // The distribution includes its upper bound, hence the size less one.
  std::uniform_int_distribution<size_t> pick_extreme(0, std::size(extremes) - 1);
  std::uniform_int_distribution<int> percent(0, 99);
  std::uniform_real_distribution<double> moderate(-2000, 2000);
  const char* timesteps[] = {"1", "0.5", "0", "-1", "abc", "3", "1e-300"};
  const char* timescales[] = {"20", "7", "0", "-5", "1e-3", "30"};
  const char* frictions[] = {"5.6", "0", "-3", "1e300", "x"};
  const Store start = testing::default_store();

  for (int trial = 0; trial < 3000; ++trial) {
    Store s = start;
    // Of 100 draws, 0 to 39 keep the store's value, 40 to 79 take an extreme and 80 to 99 a
    // moderate number. Keeping many values lets some trials get past the first checks and really
    // compute steps.
    auto value = [&](double current) {
      const int p = percent(random);
      if (p < 40) return current;
      if (p < 80) return extremes[pick_extreme(random)];
      return moderate(random);
    };
    for (double Store::*field : store_doubles()) s.*field = value(s.*field);
    // The curves are changed in about one trial in ten; otherwise they keep the default points.
    if (percent(random) < 10) {
      for (double& h : s.CurveH) h = value(h);
      for (double& j : s.CurveJ) j = value(j);
    }
    // Goes one below and one above the codes 0 to 5, so unknown codes are tried too.
    s.Topology = std::uniform_int_distribution<int>(-1, 6)(random);
    s.NoProjectile = percent(random) < 30;
    s.ManualOff = percent(random) < 20;
    RunInputs in;
    // The upper bounds here and in the next two lines are the last indices of the text arrays,
    // written out by hand. Adding a text needs its bound raised, and removing one without lowering
    // it would read past the end.
    in.timestep_text = timesteps[std::uniform_int_distribution<size_t>(0, 6)(random)];
    in.timescale_text = timescales[std::uniform_int_distribution<size_t>(0, 5)(random)];
    in.static_friction_text = frictions[std::uniform_int_distribution<size_t>(0, 4)(random)];
    in.model = static_cast<MagnetizationModel>(std::uniform_int_distribution<int>(0, 3)(random));
    in.variant = static_cast<RunVariant>(std::uniform_int_distribution<int>(0, 2)(random));

    RecordingSink sink;
    const RunSummary summary = run_simulation(s, in, sink);
    // The assertions end the whole test at the first bad trial and print its number.
    ASSERT_TRUE(samples_finite(sink.samples)) << trial;
    ASSERT_TRUE(summary_finite(summary)) << trial;
    ASSERT_TRUE(store_finite(s)) << trial;
    ASSERT_EQ(static_cast<long long>(sink.samples.size()), summary.steps) << trial;
    const SummaryTexts texts = summary_texts(summary, s, in.variant != RunVariant::screen);
    ASSERT_FALSE(names_a_non_number(texts.header_for_centring)) << trial;
    for (const auto* lines : {&texts.circuit, &texts.projectile}) {
      for (const SummaryLine& line : *lines) {
        ASSERT_FALSE(names_a_non_number(line.text)) << trial << ": " << line.text;
      }
    }
    // The stop line must be there exactly when a reason is given, and then as the last circuit
    // line.
    const bool stopped_line = texts.circuit.back().kind == SummaryLineKind::run_stopped;
    ASSERT_EQ(stopped_line, !summary.stop_reason.empty()) << trial;
  }
}

}  // namespace
}  // namespace tarvik
