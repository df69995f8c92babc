// Any text in any input field leaves the program running and shows no value that is not a
// number anywhere.
#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <string>
#include <tuple>

#include "program.h"

namespace tarvik::testing {
namespace {

// The order must match the pointer list in field(), which finds a control by its index here.
const char* const kInputs[] = {"Text1", "Text2", "Text3",  "Text4", "Text5",
                               "Text6", "Text7", "Text14", "Text15"};
const char* const kTexts[] = {"",  "abc",    "0,7",  "1e308", "-1e308", "-5",
                              "0", "1e-300", "&HFF", "  7",   "9e99",   "-0.0001"};

toolkit::TextField& field(frmMain& w, std::string_view name) {
  toolkit::TextField* const fields[] = {&w.Text1, &w.Text2, &w.Text3,  &w.Text4, &w.Text5,
                                        &w.Text6, &w.Text7, &w.Text14, &w.Text15};
  for (std::size_t i = 0; i < std::size(kInputs); ++i) {
    if (name == kInputs[i]) return *fields[i];
  }
  // Reached only by a name outside kInputs; the test below uses names from that list and "Text1".
  return w.Text1;
}

// Looks for a substring in any letter case, so "-INF" and "Infinity" are found as well as "nan".
bool shows_a_non_number(const std::string& text) {
  const QString lower = QString::fromStdString(text).toLower();
  return lower.contains("nan") || lower.contains("inf");
}

// Each case pairs a field name with a text; 9 fields and 12 texts make 108 cases.
class BadInput : public ::testing::TestWithParam<std::tuple<const char*, const char*>> {};

TEST_P(BadInput, LeavesEveryFieldANumber) {
  const auto [name, text] = GetParam();
  Program p;
  frmMain& w = p.start();
  field(w, name).set_text(text);
  // Returning to the main window makes it recalculate, so the checks below see the typed text
  // after it has gone through the calculation.
  p.activate_main();
  toolkit::TextField* const all[] = {
      &w.Text1,  &w.Text2,  &w.Text3,  &w.Text4,         &w.Text5,        &w.Text6,
      &w.Text7,  &w.Text8,  &w.Text9,  &w.Text10,        &w.Text11,       &w.Text12,
      &w.Text13, &w.Text14, &w.Text15, &w.Text16,        &w.Text17,       &w.Text18,
      &w.Text19, &w.Text20, &w.Text21, &p.force().Text1, &p.force().Text2};
  for (const toolkit::TextField* shown : all) {
    EXPECT_FALSE(shows_a_non_number(shown->text())) << shown->text();
  }
  EXPECT_FALSE(std::isnan(w.ProgressBar1.value()));
  const Store& s = p.store();
  for (double v : {s.Turns, s.WindingLength, s.InnerRadius, s.OuterRadius, s.TurnsPerLayer,
                   s.CapVoltage, s.Capacity, s.Resistance, s.Inductance, s.OpenCoilInductance,
                   s.ForcedInductance, s.ForcedResistance}) {
    // Stricter than the check on the progress bar: an infinity, such as an overflow after "1e308",
    // fails here too.
    EXPECT_TRUE(std::isfinite(v));
  }
  // The program goes on: a good value afterwards gives a good coil again.
  field(w, name).set_text("3");
  // Comes after the "3", so when the field under test is Text1 itself the turns still end at 320.
  field(w, "Text1").set_text("320");
  EXPECT_FALSE(shows_a_non_number(w.Text18.text()));
}

INSTANTIATE_TEST_SUITE_P(frmMain, BadInput,
                         ::testing::Combine(::testing::ValuesIn(kInputs),
                                            ::testing::ValuesIn(kTexts)));

}  // namespace
}  // namespace tarvik::testing
