#include "mainwin/force.h"

#include "core/number_text.h"

namespace tarvik {
namespace {

constexpr const char* kCaption = "Parameter Forcing";
constexpr const char* kInductanceCaption = "Inductance";
constexpr const char* kInductanceUnit = "uH";
constexpr const char* kResistanceCaption = "Resistance";
constexpr const char* kResistanceUnit = "Ohm";
constexpr const char* kDefaultText = "1";

constexpr double kClientWidth = 3975;
constexpr double kClientHeight = 1575;
constexpr toolkit::TwipsRect kFrameRect{120, 120, 3735, 1335};

// The smallest measured value, in uH or Ohm, and the text that replaces anything below it.
constexpr double kLowerLimit = 0.001;
constexpr const char* kLowerLimitText = "0.001";

// Keeps the field at the lower limit; the replacement is an edit of its own and runs the
// whole rule nested, so both the nested and the outer run store the limited value.
double limited_value(toolkit::TextField& field) {
  if (leading_number(field.text()) < kLowerLimit) field.set_text(kLowerLimitText);
  return leading_number(field.text());
}

}  // namespace

Force::Force(toolkit::WindowSystem& system, Store& store)
    : Window(system, kCaption, kClientWidth, kClientHeight),
      Frame1(toolkit::make_frame(client(), kCaption, kFrameRect)),
      Label1(Frame1, kInductanceCaption, {240, 390, 1080, 240}),
      Text1(Frame1, kDefaultText, {1380, 360, 1575, 285}),
      Label3(Frame1, kInductanceUnit, {3015, 390, 600, 240}),
      Label2(Frame1, kResistanceCaption, {240, 870, 1080, 240}),
      Text2(Frame1, kDefaultText, {1380, 840, 1575, 285}),
      Label4(Frame1, kResistanceUnit, {3015, 870, 600, 240}),
      store_(store) {
  Text1.on_change([this] { text1_change(); });
  Text2.on_change([this] { text2_change(); });
}

void Force::text1_change() {
  store_.Inductance = limited_value(Text1);
  store_.ForcedInductance = store_.Inductance;
}

void Force::text2_change() {
  store_.Resistance = limited_value(Text2);
  store_.ForcedResistance = store_.Resistance;
}

}  // namespace tarvik
