#pragma once
// The command line of tarvik-rlc-cli, parsed: every option's text as given, checked only
// for what makes the command line itself wrong (values inside fields are never errors).

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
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
  std::optional<std::string> report_pdf;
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

// The pieces every option of the command line shares, whichever part reads it.

// Throws the UsageError that names `option` and its problem.
[[noreturn]] void fail(std::string_view option, std::string_view problem);

// An argument as the option's name and, for --name=value, the value after the first '='.
struct OptionArgument {
  std::string name;
  std::optional<std::string> value;
};
OptionArgument split_argument(const std::string& arg);

// The option's value: the one after '=', else the next argument, which `at` then moves onto.
// Throws UsageError when there is none.
std::string take_value(const std::vector<std::string>& args, std::size_t& at,
                       const OptionArgument& option);

// The option's line of the usage text, its help in a column of its own; `value` is empty
// for a flag.
std::string usage_line(std::string_view name, std::string_view value, std::string_view help);

}  // namespace tarvik::cli
