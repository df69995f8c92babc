// A run as a function: it reads only its set-up, writes only its outcome, and hands its
// samples over in blocks that add up to the whole run.

#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <vector>

#include "default_store.h"
#include "recording_sink.h"
#include "sim/run_simulation.h"
#include "store_doubles.h"

namespace tarvik {
namespace {

using testing::RecordingSink;

// A sample that arrives through on_sample is kept but adds no entry to block_sizes, so the sizes
// sum to the sample count only if the whole run came through on_samples.
class BlockSink final : public RunSink {
 public:
  void on_sample(const RunSample& sample) override { samples.push_back(sample); }
  void on_samples(std::span<const RunSample> block) override {
    block_sizes.push_back(block.size());
    samples.insert(samples.end(), block.begin(), block.end());
  }
  std::vector<RunSample> samples;
  std::vector<std::size_t> block_sizes;
};

// Compares the bit patterns, which is stricter than ==: 0 and -0 differ, while two NaNs with the
// same bits match.
bool same_bits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The sizes are compared first, so the index k is valid in both vectors.
bool same_samples(const std::vector<RunSample>& a, const std::vector<RunSample>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (!same_bits(a[k].time, b[k].time) || !same_bits(a[k].current, b[k].current) ||
        !same_bits(a[k].voltage, b[k].voltage) || !same_bits(a[k].speed, b[k].speed) ||
        !same_bits(a[k].force, b[k].force) || !same_bits(a[k].position, b[k].position)) {
      return false;
    }
  }
  return true;
}

struct StepsCase {
  const char* timescale;
  std::size_t steps;
};

class SampleBlocks : public ::testing::TestWithParam<StepsCase> {};

TEST_P(SampleBlocks, AddUpToTheSamplesOneByOne) {
  Store store = testing::default_store();
  // With the projectile on, speed, force and position change during the run and are worth
  // comparing.
  store.NoProjectile = false;
  RunInputs in;
  in.timescale_text = GetParam().timescale;
  const RunSetup setup = run_setup(store, parse_inputs(in));
  BlockSink blocks;
  RecordingSink one_by_one;
  // Both runs read the same const set-up, so a difference in the samples can come only from how
  // they were handed over.
  simulate(setup, blocks);
  simulate(setup, one_by_one);
  EXPECT_EQ(blocks.samples.size(), GetParam().steps);
  EXPECT_TRUE(same_samples(blocks.samples, one_by_one.samples));
  std::size_t total = 0;
  for (const std::size_t size : blocks.block_sizes) {
    // An empty block is an error. A run of no steps must hand over no block, and then this loop
    // does not run and total stays 0.
    EXPECT_GT(size, 0u);
    total += size;
  }
  EXPECT_EQ(total, GetParam().steps);
}

// 255, 256 and 257 just miss, fill and just overrun a block of 256 samples; 0 covers the run
// without steps.
INSTANTIATE_TEST_SUITE_P(Lengths, SampleBlocks,
                         ::testing::Values(StepsCase{"1", 1}, StepsCase{"255", 255},
                                           StepsCase{"256", 256}, StepsCase{"257", 257},
                                           StepsCase{"5000", 5000}, StepsCase{"0", 0}));

TEST(Simulate, ReadsOnlyItsSetUp) {
  Store store = testing::default_store();
  store.NoProjectile = false;
  store.Topology = 2;
  store.CrossPoint = 0;
  const RunSetup setup = run_setup(store, parse_inputs(RunInputs{}));
  RecordingSink first;
  const RunResult a = simulate(setup, first);
  // A store changed after the set-up was taken changes nothing.
  store.CapVoltage = 1;
  store.Topology = 0;
  RecordingSink second;
  const RunResult b = simulate(setup, second);
  EXPECT_TRUE(same_samples(first.samples, second.samples));
  // Two empty optionals also compare equal, so the test first makes sure that a switch-off took
  // place.
  ASSERT_TRUE(a.outcome.time_off.has_value());
  EXPECT_EQ(a.outcome.time_off, b.outcome.time_off);
  EXPECT_EQ(a.outcome.proj_position, b.outcome.proj_position);
  EXPECT_EQ(a.summary.peak_current, b.summary.peak_current);
}

TEST(Simulate, OutcomeInTheStoreIsWhatRunSimulationLeaves) {
  Store store = testing::default_store();
  store.NoProjectile = false;
  store.Topology = 4;
  store.TimeOff = 300;
  store.CursorTime = 200;
  store.ManualOff = true;
  // The copy is taken before run_simulation writes to store, so both paths start from the same
  // values.
  Store through_outcome = store;
  RecordingSink sink;
  run_simulation(store, RunInputs{}, sink);
  const RunResult result = simulate(run_setup(through_outcome, parse_inputs(RunInputs{})), sink);
  apply_outcome(through_outcome, result.outcome);
  for (double Store::*field : testing::store_doubles()) {
    EXPECT_TRUE(same_bits(store.*field, through_outcome.*field));
  }
  EXPECT_EQ(store.ManualOff, through_outcome.ManualOff);
  // The cursor started at 200, so 300 shows that the outcome moved it to the switch-off time.
  EXPECT_EQ(through_outcome.CursorTime, 300);
  EXPECT_TRUE(through_outcome.ManualOff);
}

TEST(ApplyOutcome, LeavesWhatTheRunDidNotProduce) {
  Store store;
  store.TimeOff = 7;
  store.VoltageOff = 8;
  store.CurrentOff = 9;
  store.CursorTime = 10;
  store.CursorVoltage = 11;
  // Only two figures are set. The others keep their defaults, and apply_outcome must take those as
  // not produced instead of writing them over the store's values.
  RunOutcome outcome;
  outcome.proj_position = 1;
  outcome.peak_current = 2;
  apply_outcome(store, outcome);
  EXPECT_EQ(store.TimeOff, 7);
  EXPECT_EQ(store.VoltageOff, 8);
  EXPECT_EQ(store.CurrentOff, 9);
  EXPECT_EQ(store.CursorTime, 10);
  EXPECT_EQ(store.CursorVoltage, 11);
  EXPECT_EQ(store.ProjPosition, 1);
  EXPECT_EQ(store.PeakCurrent, 2);
}

}  // namespace
}  // namespace tarvik
