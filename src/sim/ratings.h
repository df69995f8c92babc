#pragma once
// The ratings a builder gives the parts a run can overstress: the peak current the switch
// takes and the voltage the bank is built for. A run that passes one, in magnitude, says so
// in a warning line; a part without a rating is never warned about.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvik {

struct RunSummary;

struct Ratings {
  std::optional<double> switch_current;  // A
  std::optional<double> bank_voltage;    // V

  bool operator==(const Ratings&) const = default;
};

// The rating a field's text gives: none for a text of blanks only, else its leading number.
std::optional<double> rating_value(std::string_view text);

// "Peak current X A exceeds the switch rating R A" and "Bank voltage X V exceeds its rating
// R V", in that order, for the ratings the run passed. X is rounded up in magnitude to 0.1,
// so that the figure never shows at or below a rating it passed; R stands in full. The switch
// rating applies only where there is a switch; a diverged run has no figures to warn about.
std::vector<std::string> rating_warnings(const RunSummary& summary, const Ratings& ratings,
                                         bool has_switch);

}  // namespace tarvik
