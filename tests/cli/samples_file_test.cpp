/*
 * Feeds samples to a SamplesFile and compares the CSV that finish() leaves with the expected rows.
 * The redraw count decides what is kept: the file asks for it through a callback, so the test
 * moves a local count forward between samples and once more before finishing. Samples of the last
 * completed redraw stay and earlier ones are dropped. A second callback tells whether the position
 * column is filled. Failing targets are checked through the result of finish().
 */
#include "samples_file.h"

#include <gtest/gtest.h>

#include "cli_fixture.h"

namespace tarvik::cli {
namespace {

constexpr const char* kHeader = "t_s,current_A,voltage_V,speed_m_s,force_N,position_m\n";

// The redraw count as each sample arrives: a redraw's samples arrive while the count still
// stands one below the number it completes as.
struct Arrival {
  // Samples of the redraw that completes as number 3 arrive with 2 here.
  long redraws;
  RunSample sample;
};

struct SamplesCase {
  const char* name;
  std::vector<Arrival> arrivals;
  // The count when finish() is called; rows are expected from arrivals that stand one below it.
  long completed_redraws;
  // The expected text after the header, empty when no sample may remain.
  std::string rows;
  bool projectile_on = false;  // else the position column stays empty
};

class SamplesFileRuns : public testing::TestWithParam<SamplesCase> {};

TEST_P(SamplesFileRuns, HoldTheLastCompleteRedraw) {
  ScratchFolder folder;
  const std::string path = folder.file("s.csv");
  // The old contents must be gone at the end, even in the row NoRun, where the header alone is
  // expected.
  write_text_file(path, "older contents");
  long redraws = 0;
  // The count is captured by reference, so the assignments below reach the callback; a captured
  // copy would stay at 0.
  SamplesFile samples(
      path, [&redraws] { return redraws; }, [] { return GetParam().projectile_on; });
  for (const Arrival& arrival : GetParam().arrivals) {
    // The count has to be set before the sample is handed over, since that is the moment it
    // belongs to.
    redraws = arrival.redraws;
    samples.on_sample(arrival.sample);
  }
  redraws = GetParam().completed_redraws;
  ASSERT_TRUE(samples.finish());
  EXPECT_EQ(file_contents(path), kHeader + GetParam().rows);
}

// In LaterRunReplacesEarlier the arrivals at 1 give way to the one at 4, which completes as 5. In
// ARedrawWithoutStepsLeavesNone the sample at 1 belongs to redraw 2, but redraw 3 was the last, so
// no row is left.
INSTANTIATE_TEST_SUITE_P(
    Runs, SamplesFileRuns,
    testing::Values(SamplesCase{"NoRun", {}, 3, ""},
                    SamplesCase{
                        "OneRun",
                        {{2, {1e-6, 0.5, 299.5, 0, 0}}, {2, {2e-6, 1.0 / 3, -2.5e-7, 1.25, 1e300}}},
                        3,
                        "1e-06,0.5,299.5,0,0,\n2e-06,0.3333333333333333,-2.5e-07,1.25,1e+300,\n"},
                    SamplesCase{"WithTheProjectile",
                                {{2, {1e-6, 0.5, 299.5, 0.25, 3, -0.03}}},
                                3,
                                "1e-06,0.5,299.5,0.25,3,-0.03\n",
                                true},
                    SamplesCase{"LaterRunReplacesEarlier",
                                {{1, {1, 1, 1, 1, 1}}, {1, {2, 2, 2, 2, 2}}, {4, {3, 3, 3, 3, 3}}},
                                5,
                                "3,3,3,3,3,\n"},
                    SamplesCase{"ARedrawWithoutStepsLeavesNone", {{1, {1, 1, 1, 1, 1}}}, 3, ""},
                    SamplesCase{"ShortestNumbers",
                                {{0, {0.1, -0.0, 5000, 0.65737, 424.82381818181816}}},
                                1,
                                "0.1,-0,5000,0.65737,424.8238181818182,\n"}),
    [](const testing::TestParamInfo<SamplesCase>& row) { return row.param.name; });

TEST(SamplesFile, AFileThatCannotBeWrittenFails) {
  // On Linux /dev/full can be opened, but writing to it fails for lack of space, so the error has
  // to be noticed after the opening.
  SamplesFile samples(
      "/dev/full", [] { return 1L; }, [] { return false; });
  samples.on_sample({1, 1, 1, 1, 1});
  EXPECT_FALSE(samples.finish());
  // Here the folder does not exist, so the file cannot even be opened; no sample is needed for
  // finish() to fail.
  SamplesFile missing(
      "/nonexistent/folder/s.csv", [] { return 1L; }, [] { return false; });
  EXPECT_FALSE(missing.finish());
}

}  // namespace
}  // namespace tarvik::cli
