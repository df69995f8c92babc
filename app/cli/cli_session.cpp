#include "cli_session.h"

#include <utility>

#include "mainwin/force.h"
#include "mainwin/frm_main.h"
#include "settings/bh.h"
#include "settings/ctrl.h"
#include "settings/dina.h"

namespace tarvik::cli {
namespace {

using Text = std::optional<std::string> CliOptions::*;

void type_into(toolkit::TextField& field, const std::optional<std::string>& text) {
  if (text) field.set_text(*text);
}

void tick(toolkit::CheckBox& box) {
  if (!box.value()) box.click();
}

void apply_main_window(App& app, const CliOptions& options) {
  frmMain& main = app.main_window();
  const std::pair<Text, toolkit::TextField*> fields[] = {
      {&CliOptions::turns, &main.Text1},
      {&CliOptions::wire_diameter_mm, &main.Text2},
      {&CliOptions::enamel_um, &main.Text3},
      {&CliOptions::support_diameter_mm, &main.Text4},
      {&CliOptions::winding_length_cm, &main.Text5},
      {&CliOptions::copper_density, &main.Text6},
      {&CliOptions::conductivity, &main.Text7},
      {&CliOptions::voltage, &main.Text14},
      {&CliOptions::capacity_uf, &main.Text15},
  };
  for (const auto& [option, field] : fields) type_into(*field, options.*option);

  if (options.measured_inductance_uh || options.measured_resistance_ohm) {
    tick(main.Check1);
    Force& force = app.forcing_dialog();
    type_into(force.Text1, options.measured_inductance_uh);
    type_into(force.Text2, options.measured_resistance_ohm);
    app.windows().activate(main);  // the user returns to the designer window
  }
}

void apply_circuit(SimulationWindows& windows, const CliOptions& options) {
  Grafici& graph = windows.grafici();
  type_into(graph.Text1, options.timestep_us);
  type_into(graph.Text2, options.timescale_us);
  if (options.topology) {
    if (*options.topology == 0) {
      graph.Option1.click();
    } else {
      graph.Option2.click();
      windows.topology_dialog().option(*options.topology).click();
    }
  }
  if (options.topology && *options.topology >= 1) {
    ctrl& dialog = windows.topology_dialog();
    type_into(dialog.Text1, options.switch_value);
    type_into(dialog.Text2, options.diode_mv);
    type_into(dialog.Text3, options.esr_mohm);
    type_into(dialog.Text4, options.snubber_mohm);
  }
}

void apply_projectile(SimulationWindows& windows, const CliOptions& options) {
  if (options.projectile) tick(windows.grafici().Check1);
  const std::pair<Text, int> fields[] = {
      {&CliOptions::proj_diameter_mm, 1}, {&CliOptions::proj_length_mm, 2},
      {&CliOptions::proj_mass_g, 3},      {&CliOptions::start_position_mm, 4},
      {&CliOptions::start_speed, 5},      {&CliOptions::sat_magnetization, 6},
      {&CliOptions::initial_susc, 7},     {&CliOptions::fzi_factor, 8},
      {&CliOptions::cross_point_mm, 9},   {&CliOptions::max_force, 10},
      {&CliOptions::max_speed, 12},       {&CliOptions::friction, 14},
      {&CliOptions::norm_constant, 15},
  };
  for (const auto& [option, number] : fields) {
    if (options.*option) windows.projectile_window().field(number).set_text(*(options.*option));
  }
  if (options.model) {
    dina& projectile = windows.projectile_window();
    toolkit::OptionButton* models[] = {&projectile.Option1, &projectile.Option2,
                                       &projectile.Option3};
    models[*options.model - 1]->click();
  }
  if (!options.bh_curve.empty()) {
    bh& editor = windows.curve_editor();
    for (int i = 0; i < kCurvePoints; ++i) {
      editor.Hfield[i].set_text(options.bh_curve[static_cast<size_t>(i)].h);
    }
    for (int i = 0; i < kCurvePoints; ++i) {
      editor.Bfield[i].set_text(options.bh_curve[static_cast<size_t>(i)].b);
    }
  }
}

void print(CliPrinting& printing, const char* option, const std::string& file,
           const std::function<void()>& print_command) {
  printing.set_page_file(file);
  print_command();
  if (const auto failure = printing.take_failure()) {
    throw UsageError(std::string(option) + ": cannot write '" + file + "': " + *failure);
  }
}

}  // namespace

SessionResult apply_options(App& app, CliPrinting& printing, const CliOptions& options) {
  SessionResult result;
  SimulationWindows& windows = app.simulation();
  apply_main_window(app, options);
  apply_circuit(windows, options);
  apply_projectile(windows, options);
  Grafici& graph = windows.grafici();
  if (options.time_off_us) graph.place_switch_off_at(*options.time_off_us);
  if (options.cursor_us) result.cursor = graph.cursor_readout_at(*options.cursor_us);
  const bool colour = !options.black_and_white;
  if (options.print_circuit) {
    print(printing, "--print-circuit", *options.print_circuit, [&] { graph.print_graph(colour); });
  }
  if (options.print_projectile) {
    print(printing, "--print-projectile", *options.print_projectile,
          [&] { graph.print_graph_dina(colour); });
  }
  return result;
}

}  // namespace tarvik::cli
