/*
 * Builds the simulation window and connects its controls to the shared design session. Clicks,
 * edits, redraws and cursor times each reach the session through views_.act, while printing goes
 * to views_.print. Values come back through show_form, which copies the session's simulation form
 * into the controls. A resize first lays out the graph and the settings frame and then reports the
 * change to views_.
 */
#include "settings/grafici.h"

#include "settings/dina.h"
#include "settings/graph_cursor.h"
#include "settings/graph_layout.h"
#include "settings/menus.h"
#include "settings/simulation_windows.h"
#include "sim/topology.h"

namespace tarvik {
namespace {

using toolkit::TwipsRect;

constexpr const char* kCaption = "LCR simulation";
constexpr double kClientWidth = 7320;
constexpr double kClientHeight = 7605;

constexpr const char* kBlackWhiteItem = "Black & White Printer";

constexpr TwipsRect kPictureRect{120, 120, 7095, 6015};
constexpr const char* kFrameCaption = "RCL simulation settings";

// Only the width outlasts a resize: on_resize passes it to apply_graph_layout, which works out a
// new position and leaves the height alone.
constexpr TwipsRect kFrameRect{120, 6240, 7095, 1215};
// The frame's top without an absolute value: a very low window moves it above the top.
constexpr GraphLayout kCircuitLayout{2200, 2070, false};
constexpr const char* kTimestepLabel = "Timestep";
constexpr TwipsRect kTimestepLabelRect{120, 360};
constexpr TwipsRect kTimestepRect{120, 600, 855, 285};
constexpr TwipsRect kTimestepUnitRect{1080, 600};
constexpr const char* kTimescaleLabel = "Timescale";
constexpr TwipsRect kTimescaleLabelRect{1800, 360};
constexpr TwipsRect kTimescaleRect{1800, 600, 975, 285};
constexpr TwipsRect kTimescaleUnitRect{2880, 600};
constexpr const char* kMicroseconds = "us";
constexpr TwipsRect kDampedRect{3240, 360};
constexpr const char* kControlledCaption = "Controlled RCL";
constexpr TwipsRect kControlledRect{3240, 720};
constexpr const char* kProjectileCaption = "Projectile simulation";
constexpr TwipsRect kProjectileRect{4980, 480};

}  // namespace

// Members are built in the order the header declares them, and this list relies on it: each menu
// exists before its items, Frame1 before the controls inside it, and group_ before the two options
// that join it.
Grafici::Grafici(SimulationWindows& windows)
    : SessionWindow(windows, DesignWindow::simulation, kCaption, kClientWidth, kClientHeight),
      file(add_menu(*this, kFileMenu)),
      exports(add_graph_file_items(file, windows, CursorGraph::circuit)),
      exit(add_menu_item(file, kQuitItem, [this] { click(SessionControl::quit_simulation); })),
      print(add_menu(*this, kPrintMenu)),
      printg(add_menu_item(print, kColourItem, [this] { print_graph(true); })),
      printbw(add_menu_item(print, kBlackWhiteItem, [this] { print_graph(false); })),
      view(add_menu(*this, kViewMenu)),
      previous_run(add_menu_item(view, kPreviousRunItem,
                                 [this] { views_.show_previous_run(previous_run->isChecked()); })),
      Picture1(new DrawingArea(client())),
      Frame1(toolkit::make_frame(client(), kFrameCaption, kFrameRect)),
      Label1(Frame1, kTimestepLabel, kTimestepLabelRect),
      Text1(Frame1, kTimestepRect),
      Label2(Frame1, kMicroseconds, kTimestepUnitRect),
      Label3(Frame1, kTimescaleLabel, kTimescaleLabelRect),
      Text2(Frame1, kTimescaleRect),
      Label4(Frame1, kMicroseconds, kTimescaleUnitRect),
      Option1(Frame1, group_, kTopologyTable[0].caption, kDampedRect),
      Option2(Frame1, group_, kControlledCaption, kControlledRect),
      Check1(Frame1, kProjectileCaption, kProjectileRect) {
  previous_run->setCheckable(true);
  // The item starts from the state the windows already hold, so it agrees with the graphs from the
  // beginning.
  previous_run->setChecked(windows.previous_run_shown());
  make_room_for_menu_bar(*this);
  toolkit::place(Picture1, kPictureRect);
  // Only the button and x are passed on, because a place on the graph stands for a time and its
  // height does not matter.
  Picture1->set_mouse_handler([this](int button, int, double x, double) {
    press_on_graph(views_, CursorGraph::circuit, button, x);
  });
  // The numbers identify the fields to the session and must match the ones show_form reads back: 1
  // for Text1, 2 for Text2.
  for (auto [field, number] : {std::pair{&Text1, 1}, std::pair{&Text2, 2}}) {
    field->on_edit([this, number](const std::string& text) {
      views_.act(
          [&](DesignSession& session) { session.edit(DesignWindow::simulation, number, text); });
    });
  }
  Option1.on_click([this] { click(SessionControl::damped_circuit); });
  Option2.on_click([this] { click(SessionControl::controlled_circuit); });
  Check1.on_click([this] { click(SessionControl::projectile); });
}

// The session must hold a simulation form when this is called, as the result of simulation() is
// dereferenced untested.
void Grafici::show_form(const DesignSession& session) {
  const SimulationForm& form = *session.simulation();
  Text1.show_text(form.texts(1));
  Text2.show_text(form.texts(2));
  Option1.show_value(form.circuit == CircuitChoice::damped);
  Option2.show_value(form.circuit == CircuitChoice::controlled);
  Check1.show_value(form.projectile);
}

void Grafici::click(SessionControl control) {
  views_.act([control](DesignSession& session) { session.click(control); });
}

void Grafici::draw_graph() {
  views_.act([](DesignSession& session) { session.draw_graph(); });
}

void Grafici::print_graph(bool colour) {
  views_.print(PrintedGraph::circuit, colour);
}

void Grafici::print_graph_dina(bool colour) {
  views_.print(PrintedGraph::projectile, colour);
}

// The redraw has to come first, since the readouts are drawn over it. Both graph windows must
// exist by then. With a timescale of 200 and a time of 50, each readout lands at 0.1 + 0.8 * 50 /
// 200 = 0.3 of its graph's width.
CursorReadout Grafici::cursor_readout_at(double time_us) {
  views_.act([time_us](DesignSession& session) { session.cursor_at(time_us); });
  const double timescale = views_.session().timescale_us();
  return {draw_readout_at_time(views_, CursorGraph::circuit, time_us, timescale),
          draw_readout_at_time(views_, CursorGraph::projectile, time_us, timescale)};
}

// Takes the time as given, where press_on_graph first derives it from the x of the press.
void Grafici::place_switch_off_at(double time_us) {
  views_.act([time_us](DesignSession& session) { session.place_switch_off_at(time_us); });
}

void Grafici::on_resize() {
  // The layout comes before the report, so that whatever resized does finds the drawing area at
  // its new size. At an outer height of 8000 twips the graph is 5800 high and ends at 5920, just
  // above the frame's top at 5930.
  apply_graph_layout(*this, *Picture1, *Frame1, kFrameRect.width, kCircuitLayout);
  views_.resized(kind());
}

}  // namespace tarvik
