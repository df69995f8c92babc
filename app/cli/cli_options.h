#pragma once
// The command line of tarvik-rlc-cli, parsed: every option's text as given, checked only
// for what makes the command line itself wrong (values inside fields are never errors).

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvik::cli {

// A bad command line: the message names the option and what is wrong.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct CurveRow {
  std::string h;
  std::string b;
};

struct CliOptions {
  // Main window fields, in the order they are applied.
  std::optional<std::string> turns, wire_diameter_mm, enamel_um, support_diameter_mm,
      winding_length_cm, copper_density, conductivity, voltage, capacity_uf;
  std::optional<std::string> measured_inductance_uh, measured_resistance_ohm;
  // Simulation window and topology dialog.
  std::optional<std::string> timestep_us, timescale_us;
  std::optional<int> topology;
  std::optional<std::string> switch_value, diode_mv, esr_mohm, snubber_mohm;
  // Projectile window.
  bool projectile = false;
  std::optional<std::string> proj_diameter_mm, proj_length_mm, proj_mass_g, start_position_mm,
      start_speed, sat_magnetization, initial_susc, fzi_factor, cross_point_mm, max_force,
      max_speed, friction, norm_constant;
  std::optional<int> model;  // 1 polynomial, 2 tanh, 3 custom: the option button's number
  std::optional<std::string> bh_curve_file;
  std::vector<CurveRow> bh_curve;  // read from bh_curve_file
  std::optional<double> time_off_us, cursor_us;
  std::optional<std::string> print_circuit, print_projectile;
  bool black_and_white = false;
  // Outputs.
  bool json = false;
  std::optional<std::string> samples, plot_circuit, plot_projectile, report;
  bool help = false;
  bool version = false;
};

// Parses and checks the command line (argv without the program name); reads the B-H curve
// file. Throws UsageError.
CliOptions parse_options(const std::vector<std::string>& args);

// The files the options name for writing, each with its option.
struct OutputFile {
  const char* option;
  std::string path;
};
std::vector<OutputFile> output_files(const CliOptions& options);

std::string usage_text();

}  // namespace tarvik::cli
