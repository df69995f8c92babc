#pragma once
// The command line of tarvik-rlc-cli, parsed: every option's text as given, checked only
// for what makes the command line itself wrong (values inside fields are never errors).

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/design.h"

namespace tarvik::cli {

// A bad command line: the message names the option and what is wrong.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct CliOptions {
  // A design file's values, applied before the edits; the keys it held that no design has.
  std::optional<std::string> design_file;
  Design file_design;
  std::vector<std::string> ignored_keys;
  // The edits, applied in the design table's order.
  Design design;
  std::optional<double> cursor_us;
  std::optional<std::string> print_circuit, print_projectile;
  bool black_and_white = false;
  // Outputs.
  bool json = false;
  std::optional<std::string> samples, plot_circuit, plot_projectile, report, save;
  // The field solver: the table in use written as CSV, and the cache folder to use.
  std::optional<std::string> field_table, field_cache;
  bool help = false;
  bool version = false;
};

// Parses and checks the command line (argv without the program name); reads the design file
// and the B-H curve file. Throws UsageError.
CliOptions parse_options(const std::vector<std::string>& args);

// The files the options name for writing, each with its option.
struct OutputFile {
  const char* option;
  std::string path;
};
std::vector<OutputFile> output_files(const CliOptions& options);

std::string usage_text();

}  // namespace tarvik::cli
