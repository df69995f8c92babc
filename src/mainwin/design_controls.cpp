/*
 * Carries a Design into the controls of the running windows and reads one back from them. Both
 * directions find their controls through the same small lookups, whose Use argument decides
 * whether a window that does not exist yet is created or comes back as null. Applying runs in a
 * fixed sequence because some values depend on earlier ones: the topology dialog's texts need the
 * controlled circuit chosen, and the switch-off time comes after the topology. Reading walks the
 * design table row by row and falls back to a row's default text where there is no control to ask.
 */
#include "mainwin/design_controls.h"

#include <tuple>

#include "core/magnetization_model.h"
#include "core/number_text.h"
#include "core/switch_topology.h"
#include "mainwin/force.h"
#include "mainwin/frm_main.h"
#include "mainwin/numbered_fields.h"
#include "settings/bh.h"
#include "settings/ctrl.h"
#include "settings/dina.h"
#include "settings/grafici.h"

namespace tarvik {
namespace {

namespace words = design_words;

// The window of a design value, created on first use when applying; when reading, only
// one that exists.
enum class Use { apply, read };

// With Use::read the result is null while the window does not exist, so callers that read must
// test it; with Use::apply it is the address of a reference and needs no test. The four lookups
// below follow the same rule.
frmMain* main_window(App& app, Use use) {
  return use == Use::apply ? &app.main_window() : app.existing_main_window();
}
Force* forcing_dialog(App& app, Use use) {
  return use == Use::apply ? &app.forcing_dialog() : app.existing_forcing_dialog();
}
Grafici* simulation_window(App& app, Use use) {
  SimulationWindows& windows = app.simulation();
  return use == Use::apply ? &windows.grafici() : windows.existing_grafici();
}
ctrl* topology_dialog(App& app, Use use) {
  SimulationWindows& windows = app.simulation();
  return use == Use::apply ? &windows.topology_dialog() : windows.existing_topology_dialog();
}
dina* projectile_window(App& app, Use use) {
  SimulationWindows& windows = app.simulation();
  return use == Use::apply ? &windows.projectile_window() : windows.existing_projectile_window();
}

// The field TextN of a text row, N the row's number.
toolkit::TextField* text_field(App& app, const DesignField& row, Use use) {
  // Stays null for the curve editor, whose cells are handled by apply_curve and read_curve, and
  // for a window that reading finds missing.
  toolkit::Window* window = nullptr;
  switch (row.window) {
    case DesignWindow::designer:
      window = main_window(app, use);
      break;
    case DesignWindow::forcing:
      window = forcing_dialog(app, use);
      break;
    case DesignWindow::simulation:
      window = simulation_window(app, use);
      break;
    case DesignWindow::topology:
      window = topology_dialog(app, use);
      break;
    case DesignWindow::projectile:
      window = projectile_window(app, use);
      break;
    case DesignWindow::curve_editor:
      break;
  }
  return numbered_field(window, row.window, row.number);
}

// `apply` on each row of `window` and `kind` the design holds a value for, in the table's
// order.
template <class Apply>
void for_held_rows(const Design& design, DesignWindow window, DesignKind kind, Apply apply) {
  // A key the design does not hold is skipped, so the callback always gets a non-null value and
  // the control of a missing key keeps what it shows.
  for (const DesignField& row : design_fields()) {
    if (row.window != window || row.kind != kind) continue;
    if (const std::string* value = design.value(row.key)) apply(row, value);
  }
}

// The texts of `window` the design holds, each an edit.
void write_texts(App& app, const Design& design, DesignWindow window) {
  for_held_rows(design, window, DesignKind::text,
                [&](const DesignField& row, const std::string* text) {
                  // The field is used without a test, so each text row in the table must have a
                  // number that numbered_field can find in its window.
                  text_field(app, row, Use::apply)->set_text(*text);
                });
}

// A user ticks or clears a box only when it is not as wanted.
void set_box(toolkit::CheckBox& box, const std::string* value) {
  // Null means that the design does not hold the value, and the box then stays as it is.
  if (!value) return;
  // Any text other than kOn counts as off.
  const bool on = *value == words::kOn;
  if (box.value() != on) box.click();
}

// The check box of an on/off row, by its window and control name.
toolkit::CheckBox* check_box(App& app, const DesignField& row, Use use) {
  // The designer and simulation cases return their Check1 without looking at row.control, so a
  // second on/off row for either window would need a test like the projectile's.
  switch (row.window) {
    case DesignWindow::designer: {
      frmMain* main = main_window(app, use);
      return main ? &main->Check1 : nullptr;
    }
    case DesignWindow::simulation: {
      Grafici* graph = simulation_window(app, use);
      return graph ? &graph->Check1 : nullptr;
    }
    case DesignWindow::projectile: {
      dina* projectile = projectile_window(app, use);
      if (!projectile) return nullptr;
      // Every projectile row not named Check1 ends up at Check2.
      return row.control == "Check1" ? &projectile->Check1 : &projectile->Check2;
    }
    case DesignWindow::forcing:
    case DesignWindow::topology:
    case DesignWindow::curve_editor:
      break;
  }
  return nullptr;
}

// The boxes of `window` the design holds.
void set_boxes(App& app, const Design& design, DesignWindow window) {
  for_held_rows(design, window, DesignKind::on_off,
                [&](const DesignField& row, const std::string* value) {
                  set_box(*check_box(app, row, Use::apply), value);
                });
}

// The measured values: the switch first, then the two texts; afterwards the user returns to
// the designer window.
// Opening a design file, the user returns to the designer window only after a change there.
void apply_measured_values(App& app, const Design& design, Choices choices) {
  const std::string* measured = design.value(design_keys::kMeasuredValues);
  const bool texts = design.value(design_keys::kMeasuredInductance) ||
                     design.value(design_keys::kMeasuredResistance);
  // Leaves before the two windows are asked for, so a design without measured values neither
  // creates the forcing dialog nor changes which window is active.
  if (!measured && !texts) return;
  frmMain& main = app.main_window();
  Force& force = app.forcing_dialog();
  // make_tuple copies the box's value and both texts, so `before` stays a true snapshot while the
  // controls change underneath it.
  const auto state = [&] {
    return std::make_tuple(main.Check1.value(), force.Text1.text(), force.Text2.text());
  };
  const auto before = state();
  set_box(main.Check1, measured);
  write_texts(app, design, DesignWindow::forcing);
  // With click_each the designer window is activated even if nothing changed; otherwise a box or
  // text must differ from the snapshot. Writing the same texts again therefore leaves the active
  // window alone.
  if (choices == Choices::click_each || state() != before) app.windows().activate(main);
}

// Outside click_each, an option that is already selected is not clicked again, so the events of a
// click do not run for an unchanged choice.
void click(toolkit::OptionButton& option, Choices choices) {
  if (choices == Choices::click_each || !option.value()) option.click();
}

void apply_graph(App& app, const Design& design, Choices choices) {
  const std::string* shown = design.value(design_keys::kGraph);
  if (!shown) return;
  frmMain& main = app.main_window();
  // Any held text other than kShown selects Option2.
  click(*shown == words::kShown ? main.Option1 : main.Option2, choices);
}

// The damped circuit, or the controlled one with the dialog's option; the dialog's values
// go in only while the controlled circuit is chosen, as only then a user can reach them.
void apply_topology(App& app, const Design& design, Choices choices) {
  SimulationWindows& windows = app.simulation();
  Grafici& graph = windows.grafici();
  if (const std::string* text = design.value(design_keys::kTopology)) {
    // A text that gives no code leaves the circuit and the dialog as they were.
    if (const std::optional<int> code = topology_code(*text)) {
      if (!topology_of(*code).has_switch()) {
        // A topology without a switch is the damped circuit, which needs only Option1; the
        // dialog's arrangement is left alone.
        click(graph.Option1, choices);
      } else if (choices == Choices::click_each || !graph.Option2.value() ||
                 !windows.topology_dialog().option(*code).value()) {
        // Both clicks are made even if only one choice differs. With Option2 already on and the
        // dialog at 1, a design holding code 3 clicks Option2 again and then option 3. The
        // conditions are tested left to right, so the dialog is not asked for its option while
        // Option2 is off.
        graph.Option2.click();
        windows.topology_dialog().option(*code).click();
      }
    }
  }
  // Tested after the clicks above, so it sees the new choice. If the design holds no topology, the
  // circuit already chosen decides whether the dialog's texts go in.
  if (graph.Option2.value()) write_texts(app, design, DesignWindow::topology);
}

toolkit::OptionButton& model_button(dina& projectile, MagnetizationModel model) {
  toolkit::OptionButton* buttons[] = {&projectile.Option1, &projectile.Option2, &projectile.Option3,
                                      &projectile.Option4};
  // The button is found by the position of the model's entry in kMagnetizationModels: the second
  // entry is at offset 1 and gives Option2. This needs magnetization_model to return a reference
  // into that array, not to a copy, and the array's order to match the buttons.
  return *buttons[&magnetization_model(model) - kMagnetizationModels.data()];
}

void apply_model(App& app, const Design& design, Choices choices) {
  const std::string* name = design.value(design_keys::kModel);
  if (!name) return;
  // An unknown name leaves the selected model unchanged.
  if (const std::optional<MagnetizationModel> model = model_named(*name)) {
    click(model_button(app.simulation().projectile_window(), *model), choices);
  }
}

void apply_curve(App& app, const Design& design) {
  // The curve is written as a whole or not at all; without one in the design the editor is not
  // even asked for.
  if (design.bh_curve) app.simulation().curve_editor().write_curve(*design.bh_curve);
}

void apply_switch_off(App& app, const Design& design) {
  const std::string* text = design.value(design_keys::kTimeOff);
  if (!text) return;
  // As a click on a graph: a switch-off only where the topology can switch off.
  if (const std::optional<double> time_us = exact_number(*text)) {
    app.simulation().grafici().place_switch_off_at(*time_us);
  }
}

std::string on_off(bool on) {
  return std::string(on ? words::kOn : words::kOff);
}

std::string read_topology(App& app, const DesignField& row) {
  const Grafici* graph = simulation_window(app, Use::read);
  if (!graph) return std::string(row.default_text);
  // The damped circuit reads as "0" whatever the dialog has selected, so the dialog's arrangement
  // is lost from the value until Option2 is chosen.
  if (graph->Option1.value()) return "0";
  int code = 1;  // what a new dialog selects
  if (const ctrl* dialog = topology_dialog(app, Use::read)) {
    // The option number is itself the code: option 3 selected gives "3". With no dialog, or no
    // option selected in it, the code stays 1.
    for (int n = 1; n <= ctrl::kTopologies; ++n) {
      if (dialog->option(n).value()) code = n;
    }
  }
  return std::to_string(code);
}

std::string read_model(App& app, const DesignField& row) {
  if (dina* projectile = projectile_window(app, Use::read)) {
    const MagnetizationModel model = projectile->selected_model();
    // With no model selected, the row's default text is given, just as when the window does not
    // exist.
    if (model != MagnetizationModel::none) return std::string(magnetization_model(model).name);
  }
  return std::string(row.default_text);
}

std::string read_value(App& app, const DesignField& row) {
  const std::string fallback(row.default_text);
  switch (row.kind) {
    case DesignKind::text: {
      const toolkit::TextField* field = text_field(app, row, Use::read);
      return field ? field->text() : fallback;
    }
    case DesignKind::on_off: {
      const toolkit::CheckBox* box = check_box(app, row, Use::read);
      return box ? on_off(box->value()) : fallback;
    }
    case DesignKind::graph: {
      const frmMain* main = main_window(app, Use::read);
      if (!main) return fallback;
      return std::string(main->Option1.value() ? words::kShown : words::kHidden);
    }
    case DesignKind::topology:
      return read_topology(app, row);
    case DesignKind::model:
      return read_model(app, row);
    case DesignKind::time: {
      // While no switch-off is placed there is no number to show, so the default text stands for
      // it.
      const std::optional<double> placed = app.simulation().placed_switch_off();
      return placed ? shortest_text(*placed) : fallback;
    }
    // read_design handles the curve row itself, since a curve is a table of texts and not one
    // string.
    case DesignKind::curve:
      break;
  }
  return fallback;
}

CurveTexts read_curve(App& app) {
  CurveTexts curve;
  const bh* editor = app.simulation().existing_curve_editor();
  const CurveTable& kept = app.simulation().kept_curve_table();
  for (int i = 0; i < kCurvePoints; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // The editor's cells win while it exists, as they may hold newer edits; otherwise the texts
    // come from the table the simulation windows keep. Both are read over the same kCurvePoints
    // indexes.
    curve[at] = editor ? CurvePoint{editor->Hfield[i].text(), editor->Bfield[i].text()}
                       : CurvePoint{kept.h[at], kept.b[at]};
  }
  return curve;
}

}  // namespace

void apply_design(App& app, const Design& design, Choices choices) {
  write_texts(app, design, DesignWindow::designer);
  apply_measured_values(app, design, choices);
  apply_graph(app, design, choices);
  write_texts(app, design, DesignWindow::simulation);
  apply_topology(app, design, choices);
  // This call and apply_topology ask for the simulation window unconditionally, so it is created
  // even for an empty design.
  set_box(app.simulation().grafici().Check1, design.value(design_keys::kProjectile));
  write_texts(app, design, DesignWindow::projectile);
  set_boxes(app, design, DesignWindow::projectile);
  apply_model(app, design, choices);
  apply_curve(app, design);
  // Must stay after apply_topology, because whether a switch-off can be placed depends on the
  // topology then chosen.
  apply_switch_off(app, design);
}

Design read_design(App& app) {
  Design design;
  // Each row other than the curve gets a value, with defaults filling in for missing windows, so
  // the result does not show which windows existed.
  for (const DesignField& row : design_fields()) {
    if (row.kind == DesignKind::curve) {
      design.bh_curve = read_curve(app);
    } else {
      design.values.emplace(row.key, read_value(app, row));
    }
  }
  return design;
}

}  // namespace tarvik
