#include "mainwin/placement.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "core/trimmed.h"
#include "mainwin/program_title.h"
#include "toolkit/screen_fit.h"

namespace tarvik {
namespace {

constexpr const char* kLeft = "MainLeft";
constexpr const char* kTop = "MainTop";
constexpr const char* kWidth = "MainWidth";
constexpr const char* kHeight = "MainHeight";

constexpr double kDefaultPosition = 1000;
constexpr double kDefaultSize = 6500;
// Beyond this a stored value cannot be a placement on any screen; it is cut so that the pixel
// conversion stays in range.
constexpr double kFarthest = 1e6;

struct SavedValue {
  const char* key;
  const char* text;
};
constexpr SavedValue kClosingValues[] = {
    {kLeft, "105"}, {kTop, "105"}, {kWidth, "8595"}, {kHeight, "8970"}};

double setting(SettingsStore* settings, const char* key, double default_value) {
  if (!settings) return default_value;
  // The default goes in as text, as the store's contract has it, and is read back like any
  // stored value.
  const std::string text = settings->get(kProgramTitle, kSettingsSection, key,
                                         std::to_string(static_cast<long>(default_value)));
  double value = 0;
  return parse_setting(text, value) ? value : default_value;
}

}  // namespace

bool parse_setting(std::string_view text, double& value) {
  const std::string_view number = trimmed(text, " ");
  if (number.empty()) return false;
  const char* begin = number.data();
  const char* end = number.data() + number.size();
  const auto [stop, error] = std::from_chars(begin, end, value);
  return error == std::errc() && stop == end && std::isfinite(value);
}

Placement start_placement(SettingsStore* settings, double width, double height) {
  return {setting(settings, kLeft, kDefaultPosition), setting(settings, kTop, kDefaultPosition),
          width, height};
}

Placement stored_placement(SettingsStore* settings) {
  return {setting(settings, kLeft, kDefaultPosition), setting(settings, kTop, kDefaultPosition),
          setting(settings, kWidth, kDefaultSize), setting(settings, kHeight, kDefaultSize)};
}

void save_closing_placement(SettingsStore* settings) {
  if (!settings) return;
  for (const SavedValue& saved : kClosingValues) {
    settings->save(kProgramTitle, kSettingsSection, saved.key, saved.text);
  }
}

void place_window(toolkit::Window& window, const Placement& placement) {
  const auto near = [](double twips) { return std::clamp(twips, -kFarthest, kFarthest); };
  window.set_outer_geometry(near(placement.left), near(placement.top), near(placement.width),
                            near(placement.height));
  // A placement saved on a larger screen, or on one that is gone, comes back inside this one.
  toolkit::fit_on_screen(window, {});
}

}  // namespace tarvik
