#include "cli_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>
#include <variant>

#include "core/number_text.h"
#include "core/store.h"

namespace tarvik::cli {
namespace {

using Text = std::optional<std::string> CliOptions::*;
using Flag = bool CliOptions::*;
enum class Special { topology, model, bh_curve, time_off, cursor };
using Target = std::variant<Text, Flag, Special>;

struct OptionRow {
  std::string_view name;
  Target target;
  std::string_view value;  // what the value stands for; empty for a flag
  std::string_view help;
};

// In the order the options are applied.
const std::vector<OptionRow>& option_table() {
  static const std::vector<OptionRow> table = {
      {"--turns", &CliOptions::turns, "TEXT", "number of turns (designer)"},
      {"--wire-diameter-mm", &CliOptions::wire_diameter_mm, "TEXT", "bare copper diameter, mm"},
      {"--enamel-um", &CliOptions::enamel_um, "TEXT", "enamel thickness, um"},
      {"--support-diameter-mm", &CliOptions::support_diameter_mm, "TEXT", "support diameter, mm"},
      {"--winding-length-cm", &CliOptions::winding_length_cm, "TEXT", "winding length, cm"},
      {"--copper-density", &CliOptions::copper_density, "TEXT", "copper density, Kg/m^3"},
      {"--conductivity", &CliOptions::conductivity, "TEXT", "copper conductivity, x10^7 S/m"},
      {"--voltage", &CliOptions::voltage, "TEXT", "initial capacitor voltage, V"},
      {"--capacity-uf", &CliOptions::capacity_uf, "TEXT", "capacitor bank capacity, uF"},
      {"--measured-inductance-uh", &CliOptions::measured_inductance_uh, "TEXT",
       "measured open-coil inductance, uH (forcing on)"},
      {"--measured-resistance-ohm", &CliOptions::measured_resistance_ohm, "TEXT",
       "measured coil resistance, Ohm (forcing on)"},
      {"--timestep-us", &CliOptions::timestep_us, "TEXT", "simulation time step, us"},
      {"--timescale-us", &CliOptions::timescale_us, "TEXT", "simulated time span, us"},
      {"--topology", Special::topology, "N", "0 damped RCL, 1 to 5 a switch arrangement"},
      {"--switch", &CliOptions::switch_value, "TEXT", "switch drop, mV, or on-resistance, mOhm"},
      {"--diode-mv", &CliOptions::diode_mv, "TEXT", "diode forward drop, mV"},
      {"--esr-mohm", &CliOptions::esr_mohm, "TEXT", "external series resistance, mOhm"},
      {"--snubber-mohm", &CliOptions::snubber_mohm, "TEXT", "snubber resistor, mOhm"},
      {"--projectile", &CliOptions::projectile, "", "turn the projectile simulation on"},
      {"--proj-diameter-mm", &CliOptions::proj_diameter_mm, "TEXT", "projectile diameter, mm"},
      {"--proj-length-mm", &CliOptions::proj_length_mm, "TEXT", "projectile length, mm"},
      {"--proj-mass-g", &CliOptions::proj_mass_g, "TEXT", "projectile weight, g"},
      {"--start-position-mm", &CliOptions::start_position_mm, "TEXT", "starting position, mm"},
      {"--start-speed", &CliOptions::start_speed, "TEXT", "starting speed, m/s"},
      {"--sat-magnetization", &CliOptions::sat_magnetization, "TEXT",
       "saturation magnetization, T"},
      {"--initial-susc", &CliOptions::initial_susc, "TEXT", "initial susceptibility"},
      {"--fzi-factor", &CliOptions::fzi_factor, "TEXT", "FZI factor (printed graphs)"},
      {"--cross-point-mm", &CliOptions::cross_point_mm, "TEXT", "cross-point, mm"},
      {"--max-force", &CliOptions::max_force, "TEXT", "top of the force axis, N"},
      {"--max-speed", &CliOptions::max_speed, "TEXT", "top of the speed axis, m/s"},
      {"--friction", &CliOptions::friction, "TEXT", "static friction coefficient, m/s^2"},
      {"--norm-constant", &CliOptions::norm_constant, "TEXT", "normalisation constant"},
      {"--model", Special::model, "MODEL", "polynomial, tanh or custom"},
      {"--bh-curve", Special::bh_curve, "FILE", "39 rows \"H, B\" for the B-H curve editor"},
      {"--time-off-us", Special::time_off, "T", "place the switch-off time, us (topology 2 to 5)"},
      {"--cursor-us", Special::cursor, "T", "read both graphs at this time, us"},
      {"--print-circuit", &CliOptions::print_circuit, "FILE.pdf", "print the circuit graph"},
      {"--print-projectile", &CliOptions::print_projectile, "FILE.pdf",
       "print the projectile graph"},
      {"--bw", &CliOptions::black_and_white, "", "print in black and white"},
      {"--json", &CliOptions::json, "", "write one JSON object instead of the summary"},
      {"--samples", &CliOptions::samples, "FILE", "the last run's samples as CSV"},
      {"--plot-circuit", &CliOptions::plot_circuit, "FILE", "the circuit graph as PNG or PDF"},
      {"--plot-projectile", &CliOptions::plot_projectile, "FILE",
       "the projectile graph as PNG or PDF"},
      {"--report", &CliOptions::report, "FILE", "the coil calculations report"},
      {"--help", &CliOptions::help, "", "this text"},
      {"--version", &CliOptions::version, "", "the program's version"},
  };
  return table;
}

const OptionRow* find_option(std::string_view name) {
  for (const OptionRow& row : option_table()) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

[[noreturn]] void fail(std::string_view option, std::string_view problem) {
  throw UsageError(std::string(option) + ": " + std::string(problem));
}

double strict_number(std::string_view option, const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
    fail(option, "'" + text + "' is not a number");
  }
  return value;
}

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::vector<CurveRow> read_curve(const std::string& path) {
  constexpr std::string_view option = "--bh-curve";
  std::ifstream file(path);
  if (!file) fail(option, "cannot read '" + path + "'");
  std::vector<CurveRow> rows;
  std::string line;
  int line_number = 0;
  while (std::getline(file, line)) {
    ++line_number;
    const std::string_view row = trimmed(line);
    if (row.empty() || row.front() == '#') continue;
    const auto comma = row.find(',');
    if (comma == std::string_view::npos || row.find(',', comma + 1) != std::string_view::npos) {
      fail(option, "line " + std::to_string(line_number) +
                       " does not hold two texts separated by one comma");
    }
    rows.push_back(
        {std::string(trimmed(row.substr(0, comma))), std::string(trimmed(row.substr(comma + 1)))});
  }
  if (file.bad()) fail(option, "cannot read '" + path + "'");
  if (rows.size() != static_cast<size_t>(kCurvePoints)) {
    fail(option, "'" + path + "' holds " + std::to_string(rows.size()) + " rows, not " +
                     std::to_string(kCurvePoints));
  }
  return rows;
}

void check_within_run(std::string_view option, double time_us, const CliOptions& options) {
  const double timescale = leading_number(options.timescale_us.value_or("5000"));
  if (!(time_us >= 0 && time_us <= timescale)) {
    std::ostringstream problem;
    problem << time_us << " us is outside the run (0 to " << timescale << " us)";
    fail(option, problem.str());
  }
}

void check_dependencies(const CliOptions& options) {
  const bool dialog = options.topology && *options.topology >= 1;
  const std::pair<const char*, bool> dialog_options[] = {
      {"--switch", options.switch_value.has_value()},
      {"--diode-mv", options.diode_mv.has_value()},
      {"--esr-mohm", options.esr_mohm.has_value()},
      {"--snubber-mohm", options.snubber_mohm.has_value()}};
  for (const auto& [name, given] : dialog_options) {
    if (given && !dialog) fail(name, "needs --topology 1 to 5");
  }
  if (options.time_off_us) {
    if (!options.topology || *options.topology < 2)
      fail("--time-off-us", "needs --topology 2 to 5");
    check_within_run("--time-off-us", *options.time_off_us, options);
  }
  if (options.cursor_us) check_within_run("--cursor-us", *options.cursor_us, options);
}

void apply_special(CliOptions& options, Special special, std::string_view name,
                   const std::string& value) {
  switch (special) {
    case Special::topology:
      if (value.size() != 1 || value[0] < '0' || value[0] > '5') {
        fail(name, "'" + value + "' is not a topology from 0 to 5");
      }
      options.topology = value[0] - '0';
      return;
    case Special::model: {
      static const std::map<std::string_view, int> models = {
          {"polynomial", 1}, {"tanh", 2}, {"custom", 3}};
      const auto found = models.find(value);
      if (found == models.end()) fail(name, "unknown model '" + value + "'");
      options.model = found->second;
      return;
    }
    case Special::bh_curve:
      options.bh_curve_file = value;
      return;
    case Special::time_off:
      options.time_off_us = strict_number(name, value);
      return;
    case Special::cursor:
      options.cursor_us = strict_number(name, value);
      return;
  }
}

}  // namespace

CliOptions parse_options(const std::vector<std::string>& args) {
  CliOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inline_value;
    if (const auto equals = name.find('='); name.starts_with("--") && equals != std::string::npos) {
      inline_value = name.substr(equals + 1);
      name.resize(equals);
    }
    const OptionRow* found = find_option(name);
    if (found == nullptr) fail(name, "unknown option");
    if (const Flag* flag = std::get_if<Flag>(&found->target)) {
      if (inline_value) fail(name, "takes no value");
      options.*(*flag) = true;
      continue;
    }
    if (!inline_value) {
      if (i + 1 >= args.size()) fail(name, "needs a value");
      inline_value = args[++i];
    }
    if (const Text* text = std::get_if<Text>(&found->target)) {
      options.*(*text) = *inline_value;
    } else {
      apply_special(options, std::get<Special>(found->target), name, *inline_value);
    }
  }
  if (options.help || options.version) return options;
  check_dependencies(options);
  if (options.bh_curve_file) options.bh_curve = read_curve(*options.bh_curve_file);
  for (const auto* plot : {&options.plot_circuit, &options.plot_projectile}) {
    if (*plot && !plot->value().ends_with(".png") && !plot->value().ends_with(".pdf")) {
      fail(plot == &options.plot_circuit ? "--plot-circuit" : "--plot-projectile",
           "'" + plot->value() + "' must end in .png or .pdf");
    }
  }
  return options;
}

std::vector<OutputFile> output_files(const CliOptions& options) {
  const std::pair<const char*, const std::optional<std::string>*> outputs[] = {
      {"--print-circuit", &options.print_circuit},
      {"--print-projectile", &options.print_projectile},
      {"--samples", &options.samples},
      {"--plot-circuit", &options.plot_circuit},
      {"--plot-projectile", &options.plot_projectile},
      {"--report", &options.report}};
  std::vector<OutputFile> files;
  for (const auto& [option, file] : outputs) {
    if (*file) files.push_back({option, **file});
  }
  return files;
}

std::string usage_text() {
  std::string text =
      "Usage: tarvik-rlc-cli [OPTION...]\n"
      "Runs the coil designer and the simulation without windows on screen: each option is\n"
      "one edit or click, applied in the order below whatever the order given; the outputs\n"
      "show the state afterwards. A TEXT goes into its field as typed.\n\n";
  for (const OptionRow& row : option_table()) {
    std::string usage = "  " + std::string(row.name);
    if (!row.value.empty()) usage += " " + std::string(row.value);
    usage.resize(std::max<size_t>(usage.size() + 1, 36), ' ');
    text += usage + std::string(row.help) + "\n";
  }
  return text;
}

}  // namespace tarvik::cli
