#include "settings/grafici.h"

#include "core/number_text.h"
#include "plot/qt/picture_export.h"
#include "settings/ctrl.h"
#include "settings/dina.h"
#include "settings/graph_cursor.h"
#include "settings/graph_layout.h"
#include "settings/menus.h"
#include "settings/simulation_windows.h"
#include "sim/topology.h"
#include "toolkit/twips.h"

namespace tarvik {
namespace {

using toolkit::TwipsRect;

constexpr const char* kCaption = "LCR simulation";
constexpr double kClientWidth = 7320;
constexpr double kClientHeight = 7605;

constexpr const char* kBlackWhiteItem = "Black & White Printer";
constexpr const char* kCircuitPrintFailed = "The circuit graph could not be printed.";
constexpr const char* kProjectilePrintFailed = "The projectile graph could not be printed.";

constexpr TwipsRect kPictureRect{120, 120, 7095, 6015};
constexpr const char* kFrameCaption = "RCL simulation settings";

constexpr TwipsRect kFrameRect{120, 6240, 7095, 1215};
// The frame's top without an absolute value: a very low window moves it above the top.
constexpr GraphLayout kCircuitLayout{2200, 2070, false};
constexpr const char* kTimestepLabel = "Timestep";
constexpr TwipsRect kTimestepLabelRect{120, 360};
constexpr const char* kTimestepDefault = "1";
constexpr TwipsRect kTimestepRect{120, 600, 855, 285};
constexpr TwipsRect kTimestepUnitRect{1080, 600};
constexpr const char* kTimescaleLabel = "Timescale";
constexpr TwipsRect kTimescaleLabelRect{1800, 360};
constexpr const char* kTimescaleDefault = "5000";
constexpr TwipsRect kTimescaleRect{1800, 600, 975, 285};
constexpr TwipsRect kTimescaleUnitRect{2880, 600};
constexpr const char* kMicroseconds = "us";
constexpr TwipsRect kDampedRect{3240, 360};
constexpr const char* kControlledCaption = "Controlled RCL";
constexpr TwipsRect kControlledRect{3240, 720};
constexpr const char* kProjectileCaption = "Projectile simulation";
constexpr TwipsRect kProjectileRect{4980, 480};

// A time step that reads 0 (empty, not a number, or zero) is replaced by this text.
constexpr const char* kSmallestTimestep = "0.1";

}  // namespace

Grafici::Grafici(SimulationWindows& windows)
    : Window(windows.system(), kCaption, kClientWidth, kClientHeight),
      windows_(windows),
      file(add_menu(*this, kFileMenu)),
      exports(add_graph_file_items(file, windows, CursorGraph::circuit)),
      exit(add_menu_item(file, kQuitItem, [this] { quit(); })),
      print(add_menu(*this, kPrintMenu)),
      printg(add_menu_item(print, kColourItem, [this] { print_graph(true); })),
      printbw(add_menu_item(print, kBlackWhiteItem, [this] { print_graph(false); })),
      Picture1(new DrawingArea(client())),
      Frame1(toolkit::make_frame(client(), kFrameCaption, kFrameRect)),
      Label1(Frame1, kTimestepLabel, kTimestepLabelRect),
      Text1(Frame1, kTimestepDefault, kTimestepRect),
      Label2(Frame1, kMicroseconds, kTimestepUnitRect),
      Label3(Frame1, kTimescaleLabel, kTimescaleLabelRect),
      Text2(Frame1, kTimescaleDefault, kTimescaleRect),
      Label4(Frame1, kMicroseconds, kTimescaleUnitRect),
      Option1(Frame1, group_, kTopologyTable[0].caption, kDampedRect),
      Option2(Frame1, group_, kControlledCaption, kControlledRect),
      Check1(Frame1, kProjectileCaption, kProjectileRect) {
  make_room_for_menu_bar(*this);
  toolkit::place(Picture1, kPictureRect);
  Picture1->set_mouse_handler([this](int button, int, double x, double) {
    press_on_graph(windows_, CursorGraph::circuit, button, x);
  });
  Option1.set_value(true);  // before the handlers: the design state raises no click
  Text1.on_change([this] { timestep_changed(); });
  Text2.on_change([this] { draw_graph(); });
  Option1.on_click([this] {
    windows_.forget_switch_off_placed();
    windows_.topology_dialog().hide_window();
    windows_.store().Topology = 0;
    draw_graph();
  });
  Option2.on_click([this] {
    windows_.forget_switch_off_placed();
    windows_.topology_dialog().show_window();
    draw_graph();
  });
  Check1.on_click([this] { projectile_clicked(); });
}

RunInputs Grafici::run_inputs() {
  // Creating the projectile window first runs a complete redraw of its own, nested.
  const dina& projectile = windows_.projectile_window();
  RunInputs inputs;
  inputs.timestep_text = Text1.text();
  inputs.timescale_text = Text2.text();
  inputs.static_friction_text = projectile.Text14.text();
  inputs.model = projectile.selected_model();
  if (inputs.model == MagnetizationModel::field_solver) {
    // Without a table that fits the design the graphs show the analytic model, and say so.
    inputs.field_force =
        windows_.field_table().current(windows_.store(), projectile.analytic_model());
    if (inputs.field_force == nullptr) {
      inputs.model = projectile.analytic_model();
      inputs.field_table_missing = true;
    }
  }
  windows_.projectile_window().show_field_table(inputs.field_force != nullptr);
  return inputs;
}

double Grafici::timescale_us() const {
  return parse_inputs(RunInputs{.timescale_text = Text2.text()}).timescale_us;
}

void Grafici::draw_graph() {
  if (redraw_put_off()) return;
  draw_graph(parsed_inputs());
}

void Grafici::draw_graph(const ParsedInputs& inputs) {
  if (redraw_put_off()) return;
  dina& projectile = windows_.projectile_window();
  // Only the screen's own redraw says how to place a switch-off: no picture, page or
  // window that nobody sees (the command line's) carries the hint.
  ParsedInputs screen = inputs;
  screen.switch_off_hint = !windows_.system().headless() && !windows_.placed_switch_off();
  windows_.keep_store_before_redraw();
  RunSummary summary;
  {
    LongRun run(windows_.long_runs(), windows_.sample_observer());
    RedrawResult result = ::tarvik::draw_graph(windows_.store(), screen, Picture1->surface(),
                                               projectile.Picture1->surface(),
                                               static_cast<float>(outer_width()), &run);
    summary = result.summary;
    windows_.record_redraw(std::move(result));
  }
  // Once the run is over, so that a refitting redraw is not put off as one asked for inside it.
  projectile.fit_auto_axes(summary);
}

// A redraw asked for while another is under way comes from an event its run took (a graph
// window's resize): it is done once control is back in the event loop, where that event
// would have been handled had the run not taken events, and never inside the run.
bool Grafici::redraw_put_off() {
  if (!windows_.long_runs().run_in_progress()) return false;
  if (!redraw_owed_) {
    redraw_owed_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          redraw_owed_ = false;
          draw_graph();
        },
        Qt::QueuedConnection);
  }
  return true;
}

void Grafici::draw_again_on(CursorGraph graph, DrawingSurface& target, RunSink* samples) {
  const ParsedInputs inputs = parsed_inputs();
  DrawingArea& other =
      *(graph == CursorGraph::circuit ? windows_.projectile_window().Picture1 : Picture1);
  // The other graph is drawn as well, where nobody sees it.
  PictureFile unseen(PictureFormat::png, other.size(), other.logicalDpiX());
  const bool circuit = graph == CursorGraph::circuit;
  Store store = windows_.store_before_redraw();
  ::tarvik::draw_graph(store, inputs, circuit ? target : unseen, circuit ? unseen : target,
                       static_cast<float>(outer_width()), samples);
}

void Grafici::print_graph(bool colour) {
  print_page(::tarvik::print_graph, windows_.projectile_window().Picture1->surface(), colour,
             kCircuitPrintFailed);
}

void Grafici::print_graph_dina(bool colour) {
  print_page(::tarvik::print_graph_dina, Picture1->surface(), colour, kProjectilePrintFailed);
}

// A print is a complete run of its own, drawing the other graph on the screen as it goes.
void Grafici::print_page(PrintCommand print_command, DrawingSurface& screen, bool colour,
                         const char* failure) {
  Printing* printing = windows_.printing();
  if (!printing) return;
  const RunInputs inputs = run_inputs();
  const auto page = printing->open_graph_page();
  if (!page) return;  // cancelled
  LongRun run(windows_.long_runs(), windows_.sample_observer());
  RedrawResult result = print_command(windows_.store(), inputs, *page, screen, colour,
                                      static_cast<float>(outer_width()), &run);
  const bool printed = result.page_ok;
  windows_.record_redraw(std::move(result));
  if (!printed) printing->report_failure(failure);
}

CursorReadout Grafici::cursor_readout_at(double time_us) {
  windows_.store().CursorTime = time_us;
  const ParsedInputs inputs = parsed_inputs();
  draw_graph(inputs);
  return {draw_readout_at_time(windows_, CursorGraph::circuit, time_us, inputs.timescale_us),
          draw_readout_at_time(windows_, CursorGraph::projectile, time_us, inputs.timescale_us)};
}

void Grafici::place_switch_off_at(double time_us) {
  Store& store = windows_.store();
  // The switch-off time means something only where the switch can be turned off.
  if (!topology_of(store.Topology).can_switch_off()) return;
  store.CursorTime = time_us;
  store.TimeOff = time_us;
  // For this one redraw the run takes the switch-off values from the cursor samples.
  store.ManualOff = true;
  // Noted first, so that the redraw already shows the switch-off placed, without the hint.
  windows_.note_switch_off_placed(time_us);
  draw_graph();
  store.ManualOff = false;
}

// The replacement is a change of its own: its redraw runs nested, before this one's.
void Grafici::timestep_changed() {
  if (leading_number(Text1.text()) == 0) Text1.set_text(kSmallestTimestep);
  draw_graph();
}

void Grafici::projectile_clicked() {
  Store& store = windows_.store();
  if (Check1.value()) {
    store.NoProjectile = false;
    windows_.projectile_window().show_window();
  } else {
    store.NoProjectile = true;
    windows_.projectile_window().hide_window();
  }
}

// Quit keeps the window and its entries; only the circuit goes back to the damped one.
void Grafici::quit() {
  windows_.store().GraphClosed = true;
  Option1.set_value(true);
  Option2.set_value(false);
  windows_.topology_dialog().hide_window();
  hide_window();
}

void Grafici::on_activate() {
  draw_graph();
}

void Grafici::on_resize() {
  apply_graph_layout(*this, *Picture1, *Frame1, kFrameRect.width, kCircuitLayout);
  draw_graph();
}

// The window created afterwards shows the projectile simulation cleared, so it is turned off
// here as well, as clearing the box does.
void Grafici::on_unload() {
  Option1.set_value(true);
  Option2.set_value(false);
  Store& store = windows_.store();
  store.GraphClosed = true;
  windows_.topology_dialog().hide_window();
  windows_.projectile_window().hide_window();
  store.NoProjectile = true;
}

}  // namespace tarvik
