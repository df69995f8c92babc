/*
 * Puts a design's values into a session as user actions, and builds a design from what a session
 * holds. The order in apply_design matters: a topology has to be chosen before its dialog's texts
 * and a switch-off can go in. The helpers call session.use before they look at a form, because the
 * session's accessors give an empty optional until the window exists. Reading back works on a
 * const session and so creates no window; where a form is absent, the row's default text stands
 * in.
 */
#include "session/design_application.h"

#include <tuple>

#include "core/magnetization_model.h"
#include "core/number_text.h"
#include "core/stage_keys.h"
#include "core/switch_topology.h"

namespace tarvik {
namespace {

namespace words = design_words;

// `apply` on each row of `window` and `kind` the design holds a value for, in the table's
// order.
template <class Apply>
void for_held_rows(const Design& design, DesignWindow window, DesignKind kind, Apply apply) {
  for (const DesignField& row : design_fields()) {
    if (row.window != window || row.kind != kind) continue;
    if (const std::string* value = design.value(row.key)) apply(row, value);
  }
}

// The texts of `window` the design holds, each an edit.
void write_texts(DesignSession& session, const Design& design, DesignWindow window) {
  for_held_rows(design, window, DesignKind::text,
                [&](const DesignField& row, const std::string* text) {
                  // The edit creates its window if need be, so a window the design holds no text
                  // for is not created here.
                  session.edit(row.window, row.number, *text);
                });
}

// The state of the box of an on/off row; none while its window does not exist.
std::optional<bool> box_value(const DesignSession& session, std::string_view key) {
  if (key == design_keys::kMeasuredValues) {
    if (!session.coil()) return std::nullopt;
    return session.coil()->measured_values;
  }
  if (key == design_keys::kProjectile) {
    if (!session.simulation()) return std::nullopt;
    return session.simulation()->projectile;
  }
  if (!session.projectile()) return std::nullopt;
  return key == design_keys::kAutoForce ? session.projectile()->auto_force
                                        : session.projectile()->auto_speed;
}

// Pairs with box_value: both must tie a key to the same box, and both take auto_speed for a key
// they do not name, so a new on/off row needs a case in each.
SessionControl box_control(std::string_view key) {
  if (key == design_keys::kMeasuredValues) return SessionControl::measured_values;
  if (key == design_keys::kProjectile) return SessionControl::projectile;
  return key == design_keys::kAutoForce ? SessionControl::auto_force : SessionControl::auto_speed;
}

// A user ticks or clears a box only when it is not as wanted; reaching the box creates its
// window first.
void set_box(DesignSession& session, const DesignField& row, const std::string* value) {
  if (!value) return;
  // The dereference below relies on this: row.window must be the window whose form box_value reads
  // for the key.
  session.use(row.window);
  // The click toggles, so it is made only on a difference. With the box ticked and the value kOn,
  // true != true is false and nothing happens; with another text, true != false clicks and clears
  // it.
  if (*box_value(session, row.key) != (*value == words::kOn)) session.click(box_control(row.key));
}

void set_box(DesignSession& session, const Design& design, std::string_view key) {
  set_box(session, *find_design_field(key), design.value(key));
}

// The boxes of `window` the design holds.
void set_boxes(DesignSession& session, const Design& design, DesignWindow window) {
  for_held_rows(
      design, window, DesignKind::on_off,
      [&](const DesignField& row, const std::string* value) { set_box(session, row, value); });
}

// The measured values: the switch first, then the two texts; afterwards the user returns to
// the designer window. Opening a design file, the user returns to the designer window only
// after a change there.
void apply_measured_values(DesignSession& session, const Design& design, Choices choices) {
  const std::string* measured = design.value(design_keys::kMeasuredValues);
  const bool texts = design.value(design_keys::kMeasuredInductance) ||
                     design.value(design_keys::kMeasuredResistance);
  if (!measured && !texts) return;
  // `state` dereferences both forms, so both windows must exist before it first runs.
  session.use(DesignWindow::designer);
  session.use(DesignWindow::forcing);
  const auto state = [&] {
    // make_tuple copies the texts, so `before` is a snapshot; references would follow the edits
    // and always compare equal.
    return std::make_tuple(session.coil()->measured_values,
                           session.forcing()->texts(forcing_field::kInductance),
                           session.forcing()->texts(forcing_field::kResistance));
  };
  const auto before = state();
  set_box(session, design, design_keys::kMeasuredValues);
  write_texts(session, design, DesignWindow::forcing);
  // With change_only, a design whose box and texts match what already stands leaves the three
  // values equal, and the designer is not activated.
  if (choices == Choices::click_each || state() != before) {
    session.activate(DesignWindow::designer);
  }
}

void apply_graph(DesignSession& session, const Design& design, Choices choices) {
  const std::string* shown = design.value(design_keys::kGraph);
  if (!shown) return;
  session.use(DesignWindow::designer);
  const bool show = *shown == words::kShown;
  const GraphChoice wanted = show ? GraphChoice::shown : GraphChoice::hidden;
  if (choices == Choices::click_each || session.coil()->graph != wanted) {
    session.click(show ? SessionControl::show_graph : SessionControl::hide_graph);
  }
}

// The damped circuit, or the controlled one with the dialog's option; the dialog's values go
// in only while the controlled circuit is chosen, as only then a user can reach them.
void apply_topology(DesignSession& session, const Design& design, Choices choices) {
  // Needed even when the design holds no topology, as the check at the end dereferences the
  // simulation form.
  session.use(DesignWindow::simulation);
  if (const std::string* text = design.value(design_keys::kTopology)) {
    if (const std::optional<int> code = topology_code(*text)) {
      const CircuitChoice circuit = session.simulation()->circuit;
      if (!topology_of(*code).has_switch()) {
        if (choices == Choices::click_each || circuit != CircuitChoice::damped) {
          session.click(SessionControl::damped_circuit);
        }
      } else {
        // A lambda because it creates the topology window: the condition below reaches it only
        // with change_only and the controlled circuit already chosen.
        const auto selected = [&] {
          session.use(DesignWindow::topology);
          return session.switch_arrangement()->selected == *code;
        };
        if (choices == Choices::click_each || circuit != CircuitChoice::controlled || !selected()) {
          // Both clicks are made even when only the arrangement differs, say 2 selected and 3
          // wanted with the circuit already controlled.
          session.click(SessionControl::controlled_circuit);
          session.click_arrangement(*code);
        }
      }
    }
  }
  // Read afresh, since the clicks above may have changed it; after a damped topology the design's
  // dialog texts are skipped.
  if (session.simulation()->circuit == CircuitChoice::controlled) {
    write_texts(session, design, DesignWindow::topology);
  }
}

void apply_model(DesignSession& session, const Design& design, Choices choices) {
  const std::string* name = design.value(design_keys::kModel);
  if (!name) return;
  // A name that matches no model changes nothing and does not create the projectile window.
  if (const std::optional<MagnetizationModel> model = model_named(*name)) {
    session.use(DesignWindow::projectile);
    if (choices == Choices::click_each || session.projectile()->selected != *model) {
      session.click_model(*model);
    }
  }
}

void apply_curve(DesignSession& session, const Design& design) {
  if (!design.bh_curve) return;
  // In the order the program's start fills the table: every H cell, then every B cell.
  const CurveTexts& curve = *design.bh_curve;
  for (int i = 0; i < kCurvePoints; ++i) {
    session.edit_curve_cell(i, CurveColumn::h, curve[static_cast<std::size_t>(i)].h);
  }
  for (int i = 0; i < kCurvePoints; ++i) {
    session.edit_curve_cell(i, CurveColumn::b, curve[static_cast<std::size_t>(i)].b);
  }
}

// A text that does not convert to a number is ignored. This has to run after apply_topology: the
// topology decides whether a switch-off can be placed, and a new choice of topology forgets the
// one placed before.
void apply_switch_off(DesignSession& session, const Design& design) {
  const std::string* text = design.value(design_keys::kTimeOff);
  if (!text) return;
  // As a click on a graph: a switch-off only where the topology can switch off.
  if (const std::optional<double> time_us = exact_number(*text)) {
    session.use(DesignWindow::simulation);
    session.place_switch_off_at(*time_us);
  }
}

std::string on_off(bool on) {
  return std::string(on ? words::kOn : words::kOff);
}

std::string read_topology(const DesignSession& session, const DesignField& row) {
  if (!session.simulation()) return std::string(row.default_text);
  if (session.simulation()->circuit == CircuitChoice::damped) return "0";
  // What a new dialog selects, and what no selection reads as.
  int code = 1;
  // With the controlled circuit, a missing dialog and a dialog with selected 0 both read as "1";
  // selected 3 reads as "3".
  if (session.switch_arrangement() && session.switch_arrangement()->selected != 0) {
    code = session.switch_arrangement()->selected;
  }
  return std::to_string(code);
}

std::string read_model(const DesignSession& session, const DesignField& row) {
  if (session.projectile() && session.projectile()->selected != MagnetizationModel::none) {
    return std::string(magnetization_model(session.projectile()->selected).name);
  }
  return std::string(row.default_text);
}

std::string read_value(const DesignSession& session, const DesignField& row) {
  const std::string fallback(row.default_text);
  switch (row.kind) {
    case DesignKind::text: {
      // Null when the window does not exist or the number is outside its fields.
      const std::string* text = session.text(row.window, row.number);
      return text ? *text : fallback;
    }
    case DesignKind::on_off: {
      const std::optional<bool> on = box_value(session, row.key);
      return on ? on_off(*on) : fallback;
    }
    case DesignKind::graph:
      if (!session.coil()) return fallback;
      return std::string(session.coil()->graph == GraphChoice::shown ? words::kShown
                                                                     : words::kHidden);
    case DesignKind::topology:
      return read_topology(session, row);
    case DesignKind::model:
      return read_model(session, row);
    case DesignKind::time: {
      const std::optional<double> placed = session.placed_switch_off();
      return placed ? shortest_text(*placed) : fallback;
    }
    // A curve is no single text; read_design takes it from read_curve instead of calling here.
    case DesignKind::curve:
      break;
  }
  return fallback;
}

CurveTexts read_curve(const DesignSession& session) {
  // An open editor may hold edits that kept_curve lacks, as that is filled on closing.
  return session.curve() ? session.curve()->cells : session.kept_curve();
}

// Each later stage's values in the order of the stage keys, stages in order.
void apply_stages(DesignSession& session, const Design& design) {
  for (std::size_t i = 0; i < design.later_stages.size(); ++i) {
    const std::size_t stage = i + 2;
    // Index 0 holds stage 2. A design may list more stages than the session has: with stage_count
    // 2 and two entries, i = 1 gives stage 3 and the loop ends.
    if (stage > session.stage_count()) break;
    for (std::string_view key : kStageKeys) {
      const auto value = design.later_stages[i].find(key);
      if (value != design.later_stages[i].end()) session.edit_stage(stage, key, value->second);
    }
  }
  if (design.shown_stage) session.show_stage(*design.shown_stage);
}

}  // namespace

// Position and trigger live outside the forms, in LaterStage. Stage 1 has none, and later_stage
// indexes with stage - 2, so stage 1 gets fixed texts instead.
Design read_stage(const DesignSession& session, std::size_t stage) {
  const DesignSession& own = session.stage_session(stage);
  Design values;
  for (std::string_view key : kStageKeys) {
    if (key == stage_keys::kPosition) {
      values.set(key, stage == 1 ? "0" : session.later_stage(stage).position_mm);
    } else if (key == stage_keys::kTrigger) {
      values.set(key, stage == 1 ? "" : session.later_stage(stage).trigger);
    } else {
      values.set(key, read_value(own, *find_design_field(key)));
    }
  }
  return values;
}

// The stage count goes first: new stages start as copies of stage 1 as it then stands, and
// apply_stages later writes the design's own values over them. The switch-off follows once every
// topology is settled.
void apply_design(DesignSession& session, const Design& design, Choices choices) {
  if (design.stages) session.set_stage_count(*design.stages);
  write_texts(session, design, DesignWindow::designer);
  apply_measured_values(session, design, choices);
  apply_graph(session, design, choices);
  write_texts(session, design, DesignWindow::simulation);
  apply_topology(session, design, choices);
  set_box(session, design, design_keys::kProjectile);
  write_texts(session, design, DesignWindow::projectile);
  set_boxes(session, design, DesignWindow::projectile);
  apply_model(session, design, choices);
  apply_curve(session, design);
  apply_stages(session, design);
  apply_switch_off(session, design);
  session.restore_run_values(design.run_resistance_ohm, design.run_inductance_uh);
}

Design read_design(const DesignSession& session) {
  Design design;
  for (const DesignField& row : design_fields()) {
    if (row.kind == DesignKind::curve) {
      design.bh_curve = read_curve(session);
    } else {
      design.values.emplace(row.key, read_value(session, row));
    }
  }
  // A single stage leaves `stages` unset, and apply_design then does not touch the session's stage
  // count.
  if (session.stage_count() > 1) {
    design.stages = session.stage_count();
    for (std::size_t stage = 2; stage <= session.stage_count(); ++stage) {
      // Pushed in the order apply_stages expects: 3 stages give entries 0 and 1, for stages 2 and
      // 3.
      design.later_stages.push_back(read_stage(session, stage).values);
    }
  }
  return design;
}

}  // namespace tarvik
