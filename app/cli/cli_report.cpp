#include "cli_report.h"

#include <utility>

#include "design_json.h"
#include "json_writer.h"
#include "run_quantities_json.h"
#include "session/design_application.h"
#include "store_json.h"

namespace tarvik::cli {
namespace {

// The coil results as the designer shows them, with their captions and units.
struct CoilText {
  const char* key;
  const char* caption;
  int field;
  const char* unit;                 // none: no unit
  std::string CoilForm::*set_unit;  // a unit the calculation chooses, under `unit_key`
  const char* unit_key;
};
constexpr int kLayersField = 9;
constexpr int kInductanceField = 18;

const std::vector<CoilText>& coil_texts() {
  static const std::vector<CoilText> texts = {
      {"TurnsPerLayer", "Turns per layer", 8, nullptr, nullptr, nullptr},
      {"Layers", "Layers", kLayersField, nullptr, nullptr, nullptr},
      {"ExternalDiameter", "External coil diameter", 10, "mm", nullptr, nullptr},
      {"WireLength", "Wire lenght", 11, nullptr, &CoilForm::wire_length_unit, "WireLengthUnit"},
      {"AverageRadius", "Average coil radius", 12, "cm", nullptr, nullptr},
      {"Thickness", "Coil thickness", 13, "cm", nullptr, nullptr},
      {"Resistance", "Coil resistance", 19, nullptr, &CoilForm::resistance_unit, "ResistanceUnit"},
      {"Inductance", "Open Coil inductance", kInductanceField, nullptr, &CoilForm::inductance_unit,
       "InductanceUnit"},
      {"CopperWeight", "Coil copper weight", 17, nullptr, &CoilForm::copper_weight_unit,
       "CopperWeightUnit"},
      {"PeakCurrent", "Estimated Peak Current", 16, "A", nullptr, nullptr},
      {"PeakField", "Estimated peak magnetic field", 20, "Tesla", nullptr, nullptr},
      {"FieldEnergy", "Energy stored in magnetic field", 21, "Joules", nullptr, nullptr},
      {"BankEnergy", "Bank energy", 22, "J", nullptr, nullptr},
  };
  return texts;
}

std::string unit_of(const CoilForm& coil, const CoilText& row) {
  return row.set_unit ? coil.*row.set_unit : row.unit ? row.unit : "";
}

void write_coil(JsonWriter& json, const CoilForm& coil) {
  json.begin_object();
  for (const CoilText& row : coil_texts()) {
    json.key(row.key);
    json.value(coil.texts(row.field));
    if (row.unit_key) {
      json.key(row.unit_key);
      json.value(coil.*row.set_unit);
    }
    if (row.field == kLayersField) {
      json.key("LayerCompletion");
      json.value(static_cast<double>(coil.layer_completion));
    }
    if (row.field == kInductanceField) {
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
  json.end_object();
}

// Each line with the box it was drawn in (a result that was never drawn has none).
void write_texts(JsonWriter& json, const std::vector<SummaryLine>& lines,
                 const TextLayout& layout) {
  json.begin_array();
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

void write_surface(JsonWriter& json, const TextLayout& layout) {
  json.begin_object();
  json.key("width");
  json.value(layout.surface_width);
  json.key("height");
  json.value(layout.surface_height);
  json.end_object();
}

void write_cursor(JsonWriter& json, const CursorReadout& cursor) {
  const std::pair<const char*, const std::string*> lines[] = {
      {"Time", &cursor.circuit.time},       {"Current", &cursor.circuit.first},
      {"Voltage", &cursor.circuit.second},  {"Force", &cursor.projectile.first},
      {"Speed", &cursor.projectile.second},
  };
  json.begin_object();
  for (const auto& [key, line] : lines) {
    json.key(key);
    json.value(*line);
  }
  json.end_object();
}

}  // namespace

std::string json_document(const DesignSession& session, const AnnotationLayout& layout,
                          const std::optional<CursorReadout>& cursor) {
  const RedrawRecord& last = session.last_redraw();
  JsonWriter json;
  json.begin_object();
  json.key("store");
  write_store(json, session.store());
  json.key("coil");
  write_coil(json, *session.coil());
  json.key("forcing");
  json.begin_object();
  json.key("Inductance");
  json.value(session.forcing()->texts(1));
  json.key("Resistance");
  json.value(session.forcing()->texts(2));
  json.end_object();
  json.key("design");
  write_design(json, read_design(session));
  json.key("run");
  write_run(json, last.summary);
  json.key("quantities");
  write_run_quantities(json, last.summary, session.store());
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
  json.value(static_cast<long long>(session.redraws()));
  json.end_object();
  return json.text() + "\n";
}

std::string readable_summary(const DesignSession& session,
                             const std::optional<CursorReadout>& cursor) {
  const CoilForm& coil = *session.coil();
  const RedrawRecord& last = session.last_redraw();
  std::string out = "Coil\n";
  for (const CoilText& row : coil_texts()) {
    out += std::string("  ") + row.caption + ":" + coil.texts(row.field);
    if (row.unit || row.set_unit) out += " " + unit_of(coil, row);
    out += "\n";
  }
  out += "  Layer completion: " + shortest_number(coil.layer_completion) + " %\n";
  out += coil.notes + "\n";
  const std::pair<const char*, const std::vector<SummaryLine>*> graphs[] = {
      {"Circuit graph", &last.texts.circuit}, {"Projectile graph", &last.texts.projectile}};
  for (const auto& [title, lines] : graphs) {
    out += std::string(title) + "\n";
    for (const SummaryLine& line : *lines) out += "  " + line.text + "\n";
  }
  if (cursor) {
    out += "Cursor\n";
    for (const std::string* line :
         {&cursor->circuit.time, &cursor->circuit.first, &cursor->circuit.second,
          &cursor->projectile.first, &cursor->projectile.second}) {
      out += "  " + *line + "\n";
    }
  }
  return out;
}

}  // namespace tarvik::cli
