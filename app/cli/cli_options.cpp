#include "cli_options.h"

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

const std::map<std::string_view, Target>& option_table() {
  static const std::map<std::string_view, Target> table = {
      {"--turns", &CliOptions::turns},
      {"--wire-diameter-mm", &CliOptions::wire_diameter_mm},
      {"--enamel-um", &CliOptions::enamel_um},
      {"--support-diameter-mm", &CliOptions::support_diameter_mm},
      {"--winding-length-cm", &CliOptions::winding_length_cm},
      {"--copper-density", &CliOptions::copper_density},
      {"--conductivity", &CliOptions::conductivity},
      {"--voltage", &CliOptions::voltage},
      {"--capacity-uf", &CliOptions::capacity_uf},
      {"--measured-inductance-uh", &CliOptions::measured_inductance_uh},
      {"--measured-resistance-ohm", &CliOptions::measured_resistance_ohm},
      {"--timestep-us", &CliOptions::timestep_us},
      {"--timescale-us", &CliOptions::timescale_us},
      {"--topology", Special::topology},
      {"--switch", &CliOptions::switch_value},
      {"--diode-mv", &CliOptions::diode_mv},
      {"--esr-mohm", &CliOptions::esr_mohm},
      {"--snubber-mohm", &CliOptions::snubber_mohm},
      {"--projectile", &CliOptions::projectile},
      {"--proj-diameter-mm", &CliOptions::proj_diameter_mm},
      {"--proj-length-mm", &CliOptions::proj_length_mm},
      {"--proj-mass-g", &CliOptions::proj_mass_g},
      {"--start-position-mm", &CliOptions::start_position_mm},
      {"--start-speed", &CliOptions::start_speed},
      {"--sat-magnetization", &CliOptions::sat_magnetization},
      {"--initial-susc", &CliOptions::initial_susc},
      {"--fzi-factor", &CliOptions::fzi_factor},
      {"--cross-point-mm", &CliOptions::cross_point_mm},
      {"--max-force", &CliOptions::max_force},
      {"--max-speed", &CliOptions::max_speed},
      {"--friction", &CliOptions::friction},
      {"--norm-constant", &CliOptions::norm_constant},
      {"--model", Special::model},
      {"--bh-curve", Special::bh_curve},
      {"--time-off-us", Special::time_off},
      {"--cursor-us", Special::cursor},
      {"--print-circuit", &CliOptions::print_circuit},
      {"--print-projectile", &CliOptions::print_projectile},
      {"--bw", &CliOptions::black_and_white},
      {"--json", &CliOptions::json},
      {"--samples", &CliOptions::samples},
      {"--plot-circuit", &CliOptions::plot_circuit},
      {"--plot-projectile", &CliOptions::plot_projectile},
      {"--report", &CliOptions::report},
      {"--help", &CliOptions::help},
      {"--version", &CliOptions::version},
  };
  return table;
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
    const auto found = option_table().find(name);
    if (found == option_table().end()) fail(name, "unknown option");
    if (const Flag* flag = std::get_if<Flag>(&found->second)) {
      if (inline_value) fail(name, "takes no value");
      options.*(*flag) = true;
      continue;
    }
    if (!inline_value) {
      if (i + 1 >= args.size()) fail(name, "needs a value");
      inline_value = args[++i];
    }
    if (const Text* text = std::get_if<Text>(&found->second)) {
      options.*(*text) = *inline_value;
    } else {
      apply_special(options, std::get<Special>(found->second), name, *inline_value);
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
      "one edit or click, applied in a fixed order; the outputs show the state afterwards.\n\n"
      "Options:\n";
  for (const auto& [name, target] : option_table()) {
    text += "  ";
    text += name;
    if (!std::holds_alternative<Flag>(target)) text += " VALUE";
    text += "\n";
  }
  return text;
}

}  // namespace tarvik::cli
