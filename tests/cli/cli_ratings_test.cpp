// The ratings end to end: the warnings member, always there; the warning lines in the
// summary; a limit that names a rating; and a limit on an empty rating refused.

#include <gtest/gtest.h>

#include <QJsonArray>

#include "cli_fixture.h"

namespace tarvik::cli {
namespace {

// Drives the program through run and checks what comes back: the exit status, the JSON, the plain
// summary or the error text. warnings_of copies the JSON's warnings array into strings in its
// order, so a test can tell the warnings apart by position. A missing member or one that is not an
// array also gives an empty list, which is why the first test checks isArray before it counts on
// emptiness.
std::vector<std::string> warnings_of(const CliResult& result) {
  std::vector<std::string> texts;
  for (const QJsonValue& value : result.json().value("warnings").toArray()) {
    texts.push_back(value.toString().toStdString());
  }
  return texts;
}

TEST(CliRatings, WarningsAreAlwaysThereAndNameEachRatingPassed) {
  const CliResult plain = run({"--json"});
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_TRUE(plain.json().value("warnings").isArray());
  EXPECT_TRUE(warnings_of(plain).empty());

  // Both ratings are passed at once, 300 V over 250 V and the peak current over 10 A, so exactly
  // two warnings are due, the switch's first.
  const CliResult rated = run({"--voltage", "300", "--bank-rating-v", "250", "--topology", "2",
                               "--switch-rating-a", "10", "--json"});
  ASSERT_EQ(rated.status, 0) << rated.err;
  const std::vector<std::string> warnings = warnings_of(rated);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_TRUE(warnings[0].starts_with("Peak current ")) << warnings[0];
  EXPECT_TRUE(warnings[0].ends_with(" A exceeds the switch rating 10 A")) << warnings[0];
  EXPECT_EQ(warnings[1], "Bank voltage 300 V exceeds its rating 250 V");
  const QJsonObject design = rated.json().value("design").toObject();
  EXPECT_EQ(design.value("switch-rating-a").toString(), "10");
  EXPECT_EQ(design.value("bank-rating-v").toString(), "250");

  // No voltage is given here, so the 300 V in the expected line is the design's own starting
  // value.
  const CliResult summary = run({"--bank-rating-v", "250"});
  EXPECT_NE(summary.out.find("  Bank voltage 300 V exceeds its rating 250 V\n"), std::string::npos)
      << summary.out;
}

TEST(CliRatings, ALimitTakesTheRatingItNames) {
  const CliResult best = run({"--topology", "2", "--switch-rating-a", "150", "--optimise",
                              "exit-speed:max", "--projectile", "--vary", "voltage=100:300",
                              "--limit", "peak-current<=switch-rating-a", "--json"});
  ASSERT_EQ(best.status, 0) << best.err;
  const double peak = best.json().value("quantities").toObject().value("peak-current").toDouble();
  EXPECT_LE(std::fabs(peak), 150);
  // The peak must end between 100 and 150 A: the upper bound is the rating, the lower one rules
  // out a search that keeps the limit merely by staying at a weak current.
  EXPECT_GT(std::fabs(peak), 100);
}

TEST(CliRatings, ALimitOnAnEmptyRatingIsAnError) {
  const CliResult refused = run({"--optimise", "exit-speed:max", "--projectile", "--vary",
                                 "voltage=100:300", "--limit", "peak-current<=switch-rating-a"});
  EXPECT_EQ(refused.status, 2);
  EXPECT_TRUE(refused.out.empty());
  EXPECT_NE(refused.err.find("--limit"), std::string::npos) << refused.err;
  EXPECT_NE(refused.err.find("switch-rating-a"), std::string::npos) << refused.err;
}

}  // namespace
}  // namespace tarvik::cli
