#include "cli_report.h"

#include <utility>

#include "design_json.h"
#include "json_writer.h"
#include "mainwin/design_controls.h"
#include "mainwin/force.h"
#include "mainwin/frm_main.h"
#include "run_quantities_json.h"
#include "store_json.h"

namespace tarvik::cli {
namespace {

struct CoilText {
  const char* key;
  const toolkit::Label* caption;
  const toolkit::TextField* field;
  const toolkit::Label* unit;
  const char* unit_key;
};

// The coil results as the designer window shows them, with their units.
std::vector<CoilText> coil_texts(const frmMain& main) {
  return {
      {"TurnsPerLayer", &main.Label15, &main.Text8, nullptr, nullptr},
      {"Layers", &main.Label16, &main.Text9, nullptr, nullptr},
      {"ExternalDiameter", &main.Label17, &main.Text10, &main.Label18, nullptr},
      {"WireLength", &main.Label19, &main.Text11, &main.Label20, "WireLengthUnit"},
      {"AverageRadius", &main.Label21, &main.Text12, &main.Label22, nullptr},
      {"Thickness", &main.Label23, &main.Text13, &main.Label24, nullptr},
      {"Resistance", &main.Label36, &main.Text19, &main.Label26, "ResistanceUnit"},
      {"Inductance", &main.Label35, &main.Text18, &main.Label27, "InductanceUnit"},
      {"CopperWeight", &main.Label34, &main.Text17, &main.Label28, "CopperWeightUnit"},
      {"PeakCurrent", &main.Label40, &main.Text16, &main.Label39, nullptr},
      {"PeakField", &main.Label41, &main.Text20, &main.Label38, nullptr},
      {"FieldEnergy", &main.Label42, &main.Text21, &main.Label30, nullptr},
      {"BankEnergy", &main.Label43, &main.Text22, &main.Label44, nullptr},
  };
}

void write_coil(JsonWriter& json, const frmMain& main) {
  json.begin_object();
  for (const CoilText& row : coil_texts(main)) {
    json.key(row.key);
    json.value(row.field->text());
    if (row.unit_key) {
      json.key(row.unit_key);
      json.value(row.unit->caption());
    }
    if (row.field == &main.Text9) {
      json.key("LayerCompletion");
      json.value(static_cast<double>(main.ProgressBar1.value()));
    }
    if (row.field == &main.Text18) {
      json.key("InductanceColour");
      json.value(colour_text(main.Text18.colour()));
    }
  }
  json.key("Notes");
  json.value(main.Label29.caption());
  json.key("NotesColour");
  json.value(colour_text(main.Label29.colour()));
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

std::string json_document(App& app, const std::optional<CursorReadout>& cursor) {
  const frmMain& main = app.main_window();
  Force& force = app.forcing_dialog();
  const SimulationWindows& windows = app.simulation();
  const RedrawResult& last = windows.last_redraw();

  JsonWriter json;
  json.begin_object();
  json.key("store");
  write_store(json, app.store());
  json.key("coil");
  write_coil(json, main);
  json.key("forcing");
  json.begin_object();
  json.key("Inductance");
  json.value(force.Text1.text());
  json.key("Resistance");
  json.value(force.Text2.text());
  json.end_object();
  json.key("design");
  write_design(json, read_design(app));
  json.key("run");
  write_run(json, last.summary);
  json.key("quantities");
  write_run_quantities(json, last.summary, app.store());
  json.key("circuit_texts");
  write_texts(json, last.texts.circuit, last.layout.circuit);
  json.key("projectile_texts");
  write_texts(json, last.texts.projectile, last.layout.projectile);
  json.key("circuit_surface");
  write_surface(json, last.layout.circuit);
  json.key("projectile_surface");
  write_surface(json, last.layout.projectile);
  if (cursor) {
    json.key("cursor");
    write_cursor(json, *cursor);
  }
  json.key("redraws");
  json.value(static_cast<long long>(windows.redraws()));
  json.end_object();
  return json.text() + "\n";
}

std::string readable_summary(App& app, const std::optional<CursorReadout>& cursor) {
  const frmMain& main = app.main_window();
  const RedrawResult& last = app.simulation().last_redraw();
  std::string out = "Coil\n";
  for (const CoilText& row : coil_texts(main)) {
    out += "  " + row.caption->caption() + ":" + row.field->text();
    if (row.unit) out += " " + row.unit->caption();
    out += "\n";
  }
  out += "  " + main.Label25.caption() + ": " + shortest_number(main.ProgressBar1.value()) + " %\n";
  out += main.Label29.caption() + "\n";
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
