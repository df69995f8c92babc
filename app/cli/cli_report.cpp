/*
 * Describes a session after its run, either as one JSON object or as lines of readable text. Both
 * forms walk the same table of coil results and take the run's figures and graph texts from the
 * session's last redraw, so they must be asked for before anything redraws the session again. The
 * write_ helpers each emit one complete JSON value, and json_document puts the matching key in
 * front of each.
 */
#include "cli_report.h"

#include <utility>

#include "design_json.h"
#include "json_writer.h"
#include "plot/full_report.h"
#include "run_quantities_json.h"
#include "session/coil_captions.h"
#include "session/design_application.h"
#include "session/session_figures.h"
#include "store_json.h"

namespace tarvik::cli {
namespace {

// The coil results as the designer shows them, under their JSON keys; a unit the calculation
// chooses under a key of its own.
struct CoilText {
  // The field number is used both to fetch the shown text from the coil form and to look up its
  // caption. set_unit and unit_key must be both null or both set: write_coil tests only unit_key
  // before it reads through set_unit.
  const char* key;
  int field;
  std::string CoilForm::*set_unit;
  const char* unit_key;
};

// The row order is the order of the results in both the JSON object and the readable summary.
constexpr CoilText kCoilTexts[] = {
    {"TurnsPerLayer", coil_field::kTurnsPerLayer, nullptr, nullptr},
    {"Layers", coil_field::kLayers, nullptr, nullptr},
    {"ExternalDiameter", coil_field::kExternalDiameter, nullptr, nullptr},
    {"WireLength", coil_field::kWireLength, &CoilForm::wire_length_unit, "WireLengthUnit"},
    {"AverageRadius", coil_field::kAverageRadius, nullptr, nullptr},
    {"Thickness", coil_field::kThickness, nullptr, nullptr},
    {"Resistance", coil_field::kResistance, &CoilForm::resistance_unit, "ResistanceUnit"},
    {"Inductance", coil_field::kInductance, &CoilForm::inductance_unit, "InductanceUnit"},
    {"CopperWeight", coil_field::kCopperWeight, &CoilForm::copper_weight_unit, "CopperWeightUnit"},
    {"PeakCurrent", coil_field::kPeakCurrent, nullptr, nullptr},
    {"PeakField", coil_field::kPeakField, nullptr, nullptr},
    {"FieldEnergy", coil_field::kFieldEnergy, nullptr, nullptr},
    {"BankEnergy", coil_field::kBankEnergy, nullptr, nullptr},
};

// Takes the unit the calculation chose where there is one, else the caption's fixed unit, which
// may be empty. Only the readable summary uses it; the JSON form writes chosen units alone.
std::string unit_of(const CoilForm& coil, const CoilText& row) {
  return row.set_unit ? coil.*row.set_unit : coil_caption(row.field).unit;
}

void write_coil(JsonWriter& json, const CoilForm& coil) {
  json.begin_object();
  for (const CoilText& row : kCoilTexts) {
    json.key(row.key);
    json.value(coil.texts(row.field));
    if (row.unit_key) {
      json.key(row.unit_key);
      json.value(coil.*row.set_unit);
    }
    // Layer completion and the inductance colour have no rows of their own, so they are written
    // right after the result they belong to. Completion goes out as a number, unlike the result
    // texts around it.
    if (row.field == coil_field::kLayers) {
      json.key("LayerCompletion");
      json.value(static_cast<double>(coil.layer_completion));
    }
    if (row.field == coil_field::kInductance) {
      json.key("InductanceColour");
      json.value(colour_text(coil.inductance_colour));
    }
  }
  json.key("Notes");
  json.value(coil.notes);
  json.key("NotesColour");
  json.value(colour_text(coil.notes_colour));
  json.end_object();
}

// These are the summary's own numbers, not the formatted texts the graphs show.
void write_run(JsonWriter& json, const RunSummary& run) {
  json.begin_object();
  json.key("steps");
  json.value(run.steps);
  const std::pair<const char*, double> values[] = {
      {"PeakCurrent", run.peak_current},
      {"PeakSwitchVoltage", run.peak_switch_voltage},
      {"LastDriveVoltage", run.last_drive_voltage},
      {"PeakForce", run.peak_force},
      {"PeakSpeed", run.peak_speed},
      {"PeakInductance", run.peak_inductance},
  };
  for (const auto& [key, value] : values) {
    json.key(key);
    json.value(value);
  }
  json.key("diverged");
  json.value(run.accuracy.diverged);
  json.key("energy-error");
  json.value(run.accuracy.energy_error);
  json.end_object();
}

// Each line with the box it was drawn in (a result that was never drawn has none).
void write_texts(JsonWriter& json, const std::vector<SummaryLine>& lines,
                 const TextLayout& layout) {
  json.begin_array();
  // Line i belongs to box i, so the lines and the layout must come from the same redraw. With
  // three lines and two boxes, the third object has only its group and text, with no made-up
  // coordinates.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    json.begin_object();
    json.key("group");
    json.value(group_name(group_of(lines[i].kind)));
    json.key("text");
    json.value(lines[i].text);
    if (i < layout.boxes.size()) {
      const TextBox& box = layout.boxes[i];
      const std::pair<const char*, double> values[] = {
          {"x", box.x}, {"y", box.y}, {"width", box.width}, {"height", box.height}};
      for (const auto& [key, value] : values) {
        json.key(key);
        json.value(value);
      }
    }
    json.end_object();
  }
  json.end_array();
}

// The circuit's warnings alone, as texts; an empty array when the run gave none.
void write_warnings(JsonWriter& json, const std::vector<SummaryLine>& lines) {
  json.begin_array();
  for (const SummaryLine& line : lines) {
    // json_document passes the same lines to write_texts, so a warning appears both here and among
    // the circuit texts.
    if (line.kind == SummaryLineKind::rating_warning) json.value(line.text);
  }
  json.end_array();
}

// Writes the size of the surface from the same layout whose boxes write_texts reports, so that a
// reader can relate the two.
void write_surface(JsonWriter& json, const TextLayout& layout) {
  json.begin_object();
  json.key("width");
  json.value(layout.surface_width);
  json.key("height");
  json.value(layout.surface_height);
  json.end_object();
}

void write_cursor(JsonWriter& json, const CursorReadout& cursor) {
  // The pairs point into the cursor's strings instead of copying them. The values are the
  // readout's texts, and readable_summary prints the same six in the same order. The time is taken
  // from the circuit's readout alone.
  const std::pair<const char*, const std::string*> lines[] = {
      {"Time", &cursor.circuit.time},       {"Current", &cursor.circuit.first},
      {"Voltage", &cursor.circuit.second},  {"Force", &cursor.projectile.first},
      {"Speed", &cursor.projectile.second}, {"Position", &cursor.projectile.third},
  };
  json.begin_object();
  for (const auto& [key, line] : lines) {
    json.key(key);
    json.value(*line);
  }
  json.end_object();
}

// Each stage's part in the gun's run, stage 1 first.
void write_stages(JsonWriter& json, const GunResult& gun) {
  json.begin_array();
  for (std::size_t i = 0; i < gun.stages.size(); ++i) {
    const StageResult& stage = gun.stages[i];
    json.begin_object();
    json.key("stage");
    json.value(static_cast<long long>(i + 1));
    json.key("fired-us");
    // A stage without a firing time gets an explicit null, so each stage object has the same keys.
    if (stage.fired_us) {
      json.value(*stage.fired_us);
    } else {
      json.null_value();
    }
    json.key("peak-current");
    json.value(stage.run.summary.peak_current);
    json.key("bank-energy-used");
    json.value(stage.bank_energy_used);
    json.key("energy-to-projectile");
    json.value(stage.energy_to_projectile);
    json.key("conduction-losses");
    json.value(stage.conduction_losses);
    json.key("peak-switch-voltage");
    json.value(stage.run.summary.peak_switch_voltage);
    json.end_object();
  }
  json.end_array();
}

}  // namespace

std::string json_document(const DesignSession& session, const AnnotationLayout& layout,
                          const std::optional<CursorReadout>& cursor) {
  const RedrawRecord& last = session.last_redraw();
  // The store, coil and forcing values come from the shown session, while the design, run,
  // quantities and stages come from the session passed in. The two must not be swapped when a key
  // is added. The shown session's coil and forcing are dereferenced without a test, so both have
  // to exist.
  const DesignSession& shown = session.shown_session();
  JsonWriter json;
  json.begin_object();
  json.key("store");
  write_store(json, shown.store());
  json.key("coil");
  write_coil(json, *shown.coil());
  json.key("forcing");
  json.begin_object();
  json.key("Inductance");
  json.value(shown.forcing()->texts(1));
  json.key("Resistance");
  json.value(shown.forcing()->texts(2));
  json.end_object();
  json.key("design");
  write_design(json, read_design(session));
  json.key("run");
  write_run(json, last.summary);
  json.key("quantities");
  write_run_quantities(json, session_figures(session));
  // A gun with a single stage has no "stages" key at all, so a reader must treat it as optional,
  // like "cursor" below.
  if (session.stage_count() > 1 && session.last_gun()) {
    json.key("stages");
    write_stages(json, *session.last_gun());
  }
  json.key("warnings");
  write_warnings(json, last.texts.circuit);
  json.key("circuit_texts");
  write_texts(json, last.texts.circuit, layout.circuit);
  json.key("projectile_texts");
  write_texts(json, last.texts.projectile, layout.projectile);
  json.key("circuit_surface");
  write_surface(json, layout.circuit);
  json.key("projectile_surface");
  write_surface(json, layout.projectile);
  if (cursor) {
    json.key("cursor");
    write_cursor(json, *cursor);
  }
  json.key("redraws");
  // The count is taken as the document is built, which run_program does before it exports plots or
  // recalculates for the report.
  json.value(static_cast<long long>(session.redraws()));
  json.end_object();
  return json.text() + "\n";
}

std::string readable_summary(const DesignSession& session,
                             const std::optional<CursorReadout>& cursor) {
  const CoilForm& coil = *session.shown_session().coil();
  const RedrawRecord& last = session.last_redraw();
  std::string out = "Coil\n";
  for (const CoilText& row : kCoilTexts) {
    out += std::string("  ") + coil_caption(row.field).caption + ":" + coil.texts(row.field);
    // The space is added only with a unit, so a result without one does not end in a blank.
    if (const std::string unit = unit_of(coil, row); !unit.empty()) out += " " + unit;
    out += "\n";
  }
  // Layer completion is not in the table of coil texts, so its caption is looked up separately and
  // its number is formatted here.
  out += std::string("  ") + coil_caption(kLayerCompletionBar).caption + ": " +
         shortest_number(coil.layer_completion) + " %\n";
  out += coil.notes + "\n";
  for (const std::string& line : graph_result_lines(last.texts)) out += line + "\n";
  if (cursor) {
    out += "Cursor\n";
    for (const std::string* line :
         {&cursor->circuit.time, &cursor->circuit.first, &cursor->circuit.second,
          &cursor->projectile.first, &cursor->projectile.second, &cursor->projectile.third}) {
      out += "  " + *line + "\n";
    }
  }
  return out;
}

}  // namespace tarvik::cli
