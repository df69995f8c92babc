/*
 * Reads a rating from a field's text and compares a finished run's peaks with the ratings,
 * collecting a sentence for each one passed.
 */
#include "sim/ratings.h"

#include <cmath>

#include "core/number_text.h"
#include "core/trimmed.h"
#include "sim/run_simulation.h"

namespace tarvik {
namespace {

// X in magnitude, rounded up to 0.1.
double shown_excess(double value) {
  // 100.01 becomes 1000.1, then 1001, then 100.1.
  return std::ceil(std::fabs(value) * 10) / 10;
}

// Adds "<subject>" X "<unit> exceeds <what>" R "<unit>" when |value| passes |rating|.
void warn_if_passed(std::vector<std::string>& warnings, const char* subject, double value,
                    const std::optional<double>& rating, const char* what, const char* unit) {
  // Reaching the rating exactly is no excess, and the negated test also drops a NaN peak.
  if (!rating || !(std::fabs(value) > std::fabs(*rating))) return;
  warnings.push_back(subject + number_item(shown_excess(value)) + unit + " exceeds " + what +
                     number_item(std::fabs(*rating)) + unit);
}

}  // namespace

std::optional<double> rating_value(std::string_view text) {
  // Blank gives no rating at all, which differs from a rating of 0 that a nonzero peak passes.
  if (trimmed(text, " \t").empty()) return std::nullopt;
  return leading_number(text);
}

std::vector<std::string> rating_warnings(const RunSummary& summary, const Ratings& ratings,
                                         bool has_switch) {
  std::vector<std::string> warnings;
  if (summary.accuracy.diverged) return warnings;
  if (has_switch) {
    warn_if_passed(warnings, "Peak current", summary.peak_current, ratings.switch_current,
                   "the switch rating", "A");
  }
  warn_if_passed(warnings, "Bank voltage", summary.peak_bank_voltage, ratings.bank_voltage,
                 "its rating", "V");
  return warnings;
}

}  // namespace tarvik
