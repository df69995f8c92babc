/*
 * Builds the small dialog for the two forced coil values and keeps it in step with the design
 * session. Text typed into either field goes to the session as an edit of the forcing window, and
 * show_form writes the session's texts back into the fields. The numbers 1 and 2 tie the two
 * directions together.
 */
#include "mainwin/force.h"

#include "settings/simulation_windows.h"

namespace tarvik {
namespace {

constexpr const char* kCaption = "Parameter Forcing";
constexpr const char* kInductanceCaption = "Inductance";
constexpr const char* kInductanceUnit = "uH";
constexpr const char* kResistanceCaption = "Resistance";
constexpr const char* kResistanceUnit = "Ohm";
constexpr const char* kCloseCaption = "Close";

// Leaves the frame's left margin of 120 on its right too: 120 + 3735 + 120 = 3975.
constexpr double kClientWidth = 3975;
constexpr double kClientHeight = 2130;
constexpr toolkit::TwipsRect kFrameRect{120, 120, 3735, 1335};
// Below the frame, at its right edge.
constexpr toolkit::TwipsRect kCloseRect{2655, 1575, 1200, 420};

}  // namespace

Force::Force(SimulationWindows& views)
    : SessionWindow(views, DesignWindow::forcing, kCaption, kClientWidth, kClientHeight),
      Frame1(toolkit::make_frame(client(), kCaption, kFrameRect)),
      Label1(Frame1, kInductanceCaption, {240, 390, 1080, 240}),
      Text1(Frame1, {1380, 360, 1575, 285}),
      Label3(Frame1, kInductanceUnit, {3015, 390, 600, 240}),
      Label2(Frame1, kResistanceCaption, {240, 870, 1080, 240}),
      Text2(Frame1, {1380, 840, 1575, 285}),
      Label4(Frame1, kResistanceUnit, {3015, 870, 600, 240}),
      Command1(client(), kCloseCaption, kCloseRect) {
  // Each number must match the one show_form passes to form.texts for the same field, or an edit
  // would land in the other value.
  for (auto [field, number] : {std::pair{&Text1, 1}, std::pair{&Text2, 2}}) {
    field->on_edit([this, number](const std::string& text) {
      views_.act(
          [&](DesignSession& session) { session.edit(DesignWindow::forcing, number, text); });
    });
  }
  // The dialog goes off the screen with its values; the measured values stay in use.
  Command1.on_click([this] { hide_window(); });
}

void Force::show_form(const DesignSession& session) {
  // The session must have a forcing form whenever this runs, since the result is dereferenced
  // directly.
  const ForcingForm& form = *session.forcing();
  Text1.show_text(form.texts(1));
  Text2.show_text(form.texts(2));
}

}  // namespace tarvik
