// Runs their sink cancels: they stop after a full block of samples with the stop reason
// "cancelled by the user" and the results of the last step handed over, which are those of a
// run of exactly that many steps; a sink that never cancels changes nothing.

#include <gtest/gtest.h>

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

constexpr const char* kCancelled = "cancelled by the user";

// Keeps every sample and what it was told of the run's progress; answers the `cancel_at`-th
// question with a cancel (never when 0).
class CancellingSink final : public RecordingSink {
 public:
  explicit CancellingSink(std::size_t cancel_at) : cancel_at_(cancel_at) {}
  bool go_on(const RunProgress& progress) override {
    asked.push_back(progress);
    return asked.size() != cancel_at_;
  }

  std::vector<RunProgress> asked;

 private:
  std::size_t cancel_at_;
};

struct CancelRow {
  const char* name;
  Store (*store)();
  RunInputs inputs;
  std::size_t cancel_at;  // 0: never
  bool cancels;           // whether the run has that many full blocks
  bool switched_off;      // whether the cancelled run passed the cross-point
};

Store damped_circuit() {
  return testing::circuit_store(0, 300, 1000, 100, 0.1);
}

// The default coil with the projectile on behind a MOSFET: the projectile passes the coil's
// middle and switches the circuit off about 2500 us into the run.
Store projectile_circuit() {
  Store s = testing::default_store();
  s.NoProjectile = false;
  s.Topology = 2;
  s.CrossPoint = 0;
  return s;
}

RunInputs timescale(const char* text, RunVariant variant = RunVariant::screen) {
  RunInputs in;
  in.timescale_text = text;
  in.variant = variant;
  return in;
}

void expect_same_samples(const std::vector<RunSample>& a, const std::vector<RunSample>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].time, b[i].time) << i;
    EXPECT_EQ(a[i].current, b[i].current) << i;
    EXPECT_EQ(a[i].voltage, b[i].voltage) << i;
    EXPECT_EQ(a[i].speed, b[i].speed) << i;
    EXPECT_EQ(a[i].force, b[i].force) << i;
    EXPECT_EQ(a[i].position, b[i].position) << i;
  }
}

void expect_same_results(const RunSummary& a, const RunSummary& b) {
  EXPECT_EQ(a.steps, b.steps);
  EXPECT_EQ(a.peak_current, b.peak_current);
  EXPECT_EQ(a.peak_switch_voltage, b.peak_switch_voltage);
  EXPECT_EQ(a.last_drive_voltage, b.last_drive_voltage);
  EXPECT_EQ(a.peak_force, b.peak_force);
  EXPECT_EQ(a.peak_speed, b.peak_speed);
  EXPECT_EQ(a.peak_inductance, b.peak_inductance);
  EXPECT_EQ(a.conduction_loss, b.conduction_loss);
  EXPECT_EQ(a.coil_heat, b.coil_heat);
}

void expect_same_store(const Store& a, const Store& b) {
  for (double Store::*field : store_doubles()) EXPECT_EQ(a.*field, b.*field);
  EXPECT_EQ(a.ManualOff, b.ManualOff);
}

class CancelledRun : public ::testing::TestWithParam<CancelRow> {};

TEST_P(CancelledRun, EndsWithTheResultsOfARunOfThatManySteps) {
  const CancelRow& row = GetParam();
  Store cancelled_store = row.store();
  CancellingSink cancelling(row.cancel_at);
  const RunSummary cancelled = run_simulation(cancelled_store, row.inputs, cancelling);

  Store uncancellable_store = row.store();
  RecordingSink uncancellable;
  const RunSummary complete = run_simulation(uncancellable_store, row.inputs, uncancellable);
  ASSERT_GT(complete.steps, 0);

  if (!row.cancels) {
    // Asked after every full block, answered "go on": nothing differs from a run whose sink
    // cannot cancel.
    if (row.cancel_at > 0) {
      EXPECT_LT(cancelling.asked.size(), row.cancel_at);
    }
    EXPECT_TRUE(cancelled.stop_reason.empty());
    EXPECT_EQ(cancelled.steps, complete.steps);
    expect_same_samples(cancelling.samples, uncancellable.samples);
    expect_same_results(cancelled, complete);
    expect_same_store(cancelled_store, uncancellable_store);
    return;
  }

  ASSERT_EQ(cancelling.asked.size(), row.cancel_at);
  const long long block = cancelling.asked.front().done;
  ASSERT_GT(block, 0);
  for (std::size_t i = 0; i < cancelling.asked.size(); ++i) {
    EXPECT_EQ(cancelling.asked[i].done, block * static_cast<long long>(i + 1));
    EXPECT_EQ(cancelling.asked[i].steps, complete.steps);
  }
  EXPECT_EQ(cancelled.steps, cancelling.asked.back().done);
  EXPECT_LT(cancelled.steps, complete.steps);
  EXPECT_EQ(cancelled.stop_reason, kCancelled);
  EXPECT_EQ(cancelled_store.TimeOff != row.store().TimeOff, row.switched_off);

  // The same run over exactly as many steps, 1 us each.
  Store short_store = row.store();
  RunInputs short_inputs = row.inputs;
  short_inputs.timescale_text = std::to_string(cancelled.steps);
  RecordingSink short_run;
  const RunSummary finished = run_simulation(short_store, short_inputs, short_run);
  EXPECT_TRUE(finished.stop_reason.empty());
  expect_same_samples(cancelling.samples, short_run.samples);
  expect_same_results(cancelled, finished);
  expect_same_store(cancelled_store, short_store);

  // Shown in the losses group as every other stop reason.
  const SummaryTexts texts =
      summary_texts(cancelled, cancelled_store, row.inputs.variant != RunVariant::screen);
  ASSERT_FALSE(texts.circuit.empty());
  EXPECT_EQ(texts.circuit.back().kind, SummaryLineKind::run_stopped);
  EXPECT_EQ(group_of(texts.circuit.back().kind), TextGroup::losses);
  EXPECT_EQ(texts.circuit.back().text, std::string("Run stopped: ") + kCancelled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CancelledRun,
    ::testing::Values(
        CancelRow{"first_block", damped_circuit, timescale("5000"), 1, true, false},
        CancelRow{"third_block", damped_circuit, timescale("5000"), 3, true, false},
        CancelRow{"projectile_before_switch_off", projectile_circuit, timescale("5000"), 1, true,
                  false},
        CancelRow{"projectile_after_switch_off", projectile_circuit, timescale("5000"), 12, true,
                  true},
        CancelRow{"print_circuit_run", projectile_circuit,
                  timescale("5000", RunVariant::print_circuit), 11, true, true},
        CancelRow{"print_projectile_run", projectile_circuit,
                  timescale("5000", RunVariant::print_projectile), 2, true, false},
        // Rejected: the sink never cancels, or the run ends before the block it would cancel
        // after (19 full blocks of 256 steps in 5000).
        CancelRow{"never", damped_circuit, timescale("5000"), 0, false, false},
        CancelRow{"never_with_the_projectile", projectile_circuit, timescale("5000"), 0, false,
                  false},
        CancelRow{"after_the_last_block", damped_circuit, timescale("5000"), 20, false, false},
        CancelRow{"shorter_than_a_block", projectile_circuit, timescale("200"), 1, false, false}),
    [](const ::testing::TestParamInfo<CancelRow>& p) { return std::string(p.param.name); });

// A negative resistance feeds the circuit, which diverges a few blocks into the run: a cancel
// before that block stops it as cancelled, one asked for later never comes.
TEST(CancelledRun, ADivergingRunIsCancelledOnlyBeforeItDiverges) {
  const auto diverging = [] { return testing::circuit_store(0, 300, 1000, 100, -1000); };
  Store s = diverging();
  CancellingSink never(0);
  const RunSummary diverged = run_simulation(s, RunInputs{}, never);
  ASSERT_EQ(diverged.stop_reason, "the run diverged");
  ASSERT_FALSE(never.asked.empty());
  const std::size_t full_blocks = never.asked.size();

  Store early = diverging();
  CancellingSink cancel_early(full_blocks);
  EXPECT_EQ(run_simulation(early, RunInputs{}, cancel_early).stop_reason, kCancelled);

  Store late = diverging();
  CancellingSink cancel_late(full_blocks + 1);
  EXPECT_EQ(run_simulation(late, RunInputs{}, cancel_late).stop_reason, "the run diverged");
}

}  // namespace
}  // namespace tarvik
