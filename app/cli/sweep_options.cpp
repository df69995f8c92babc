/*
 * Takes the sweep and optimiser options out of the command line and leaves the other arguments, in
 * their order, for the general parser. One table holds each option's name, help and reader, and
 * serves both the parsing and the usage text. Readers check a single value as it is met; the rules
 * between options wait until all arguments are read, so the options may come in any order.
 * Whole-number keys are then applied to the ranges they name, and the default quantity is filled
 * in last.
 */
#include "sweep_options.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <string_view>

#include "cli_options.h"
#include "core/number_text.h"

namespace tarvik::cli {
namespace {

using Reader = std::function<void(SweepOptions&, const std::string&)>;

// A reader stores one value into the options and throws RangeError for a bad one, without naming
// the option; split_sweep_options adds the name.
struct SweepOptionRow {
  std::string_view name;
  std::string_view value;
  std::string_view help;
  Reader read;
};

// The most threads a count holds; a larger number would not even convert to one.
constexpr int kMostJobs = std::numeric_limits<int>::max();

int job_count(const std::string& text) {
  const std::optional<double> count = exact_number(text);
  // This comes before the cast below, because converting a double beyond the range of int is
  // undefined.
  if (count && *count > kMostJobs) {
    throw RangeError("'" + text + "' is more than " + std::to_string(kMostJobs) + " threads");
  }
  // The cast drops the fraction, so 2.5 becomes 2, differs from the text's number and is refused,
  // while 4 passes. Numbers below 1 are turned away before the cast is reached.
  if (!count || *count < 1 || *count != static_cast<int>(*count)) {
    throw RangeError("'" + text + "' is not a whole number of at least 1");
  }
  return static_cast<int>(*count);
}

std::string number_key(const std::string& key) {
  if (!is_number_key(key)) throw RangeError("'" + key + "' is not a number field of the design");
  return key;
}

const std::vector<SweepOptionRow>& sweep_option_table() {
  // Built on the first call and shared from then on. Readers that push back gather repeated
  // options; those that assign keep the last one given, as with --jobs.
  static const std::vector<SweepOptionRow> rows = {
      {"--sweep", "KEY=FROM:TO:N[:log]", "run the design for N values of KEY (once or twice)",
       [](SweepOptions& o, const std::string& v) { o.axes.push_back(parse_sweep_axis(v)); }},
      {"--quantity", "NAME", "what each point reports (repeatable; default exit-speed)",
       [](SweepOptions& o, const std::string& v) { o.quantities.push_back(quantity_named(v)); }},
      {"--jobs", "N", "threads (default: the machine's cores)",
       [](SweepOptions& o, const std::string& v) { o.jobs = job_count(v); }},
      {"--sweep-out", "FILE.csv", "the sweep's table into FILE instead of standard output",
       [](SweepOptions& o, const std::string& v) { o.sweep_out = v; }},
      {"--optimise", "NAME:max|min", "search the design that makes NAME largest or smallest",
       [](SweepOptions& o, const std::string& v) { o.objective = parse_objective(v); }},
      {"--vary", "KEY=LOW:HIGH", "a key the optimiser varies (repeatable, up to six)",
       [](SweepOptions& o, const std::string& v) { o.vary.push_back(parse_vary_range(v)); }},
      {"--limit", "NAME<=VALUE|NAME>=VALUE", "a limit the optimiser keeps (repeatable)",
       [](SweepOptions& o, const std::string& v) { o.limits.push_back(parse_limit(v)); }},
      {"--integer", "KEY", "the optimiser varies KEY over whole numbers only (repeatable)",
       [](SweepOptions& o, const std::string& v) { o.whole_numbers.push_back(number_key(v)); }},
  };
  return rows;
}

// A key given twice holds only one value at each point: one of its ranges would be lost.
template <class Range>
void check_keys_differ(std::string_view option, const std::vector<Range>& ranges) {
  for (auto range = ranges.begin(); range != ranges.end(); ++range) {
    // Only the part before this range is searched, and find_if gives back its end, the range
    // itself, when no earlier key is equal. A range is thus never compared with itself.
    if (std::find_if(ranges.begin(), range,
                     [&](const Range& earlier) { return earlier.key == range->key; }) != range) {
      fail(option, "'" + range->key + "' given twice");
    }
  }
}

// The first broken rule is the one reported, so their order picks the message: --sweep with
// --optimise but no --vary is told that --vary is needed.
void check_combination(const SweepOptions& options) {
  if (options.axes.size() > 2) fail("--sweep", "at most two");
  if (options.vary.size() > kMostVaried) fail("--vary", "at most six");
  check_keys_differ("--sweep", options.axes);
  check_keys_differ("--vary", options.vary);
  if (options.optimising() && options.vary.empty()) fail("--optimise", "needs --vary");
  if (options.sweeping() && options.optimising()) fail("--optimise", "not with --sweep");
  if (!options.optimising() && !options.vary.empty()) fail("--vary", "needs --optimise");
  if (!options.optimising() && !options.limits.empty()) fail("--limit", "needs --optimise");
  if (!options.optimising() && !options.whole_numbers.empty())
    fail("--integer", "needs --optimise");
  if (!options.sweeping() && options.sweep_out) fail("--sweep-out", "needs --sweep");
  if (!options.sweeping() && !options.optimising() && !options.quantities.empty()) {
    fail("--quantity", "needs --sweep or --optimise");
  }
}

// Each whole-number key steps its range by 1.
void take_whole_numbers(SweepOptions& options) {
  for (const std::string& key : options.whole_numbers) {
    // A key can only be made whole if --vary names it; the search gives an iterator into
    // options.vary, so the step is set on the range itself.
    const auto range = std::ranges::find(options.vary, key, &VaryRange::key);
    if (range == options.vary.end()) fail("--integer", "'" + key + "' is not varied (--vary)");
    range->step = 1;
    const VaryRange bounds = stepped_bounds(*range);
    // No step fits when the bounds cross: 2.2 to 2.8 holds no whole number. The message quotes the
    // range as it was given, not the stepped bounds.
    if (bounds.low > bounds.high) {
      fail("--integer", "no whole number of '" + key + "' between " + shortest_text(range->low) +
                            " and " + shortest_text(range->high));
    }
  }
}

}  // namespace

SplitCommandLine split_sweep_options(const std::vector<std::string>& args) {
  SplitCommandLine split;
  SweepOptions& options = split.sweep;
  const std::vector<SweepOptionRow>& rows = sweep_option_table();
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const OptionArgument argument = split_argument(arg);
    const auto found = std::ranges::find(rows, argument.name, &SweepOptionRow::name);
    if (found == rows.end()) {
      split.rest.push_back(arg);
      continue;
    }
    const std::string value = take_value(args, i, argument);
    try {
      found->read(options, value);
    } catch (const RangeError& error) {
      fail(found->name, error.what());
    }
  }
  // The combination is checked first: --integer without --optimise then gets that message, not the
  // one about a key that is not varied.
  check_combination(options);
  take_whole_numbers(options);
  // Filled in only after the check, which would otherwise refuse the default as a --quantity
  // without a sweep on every plain run.
  if (options.quantities.empty()) options.quantities.push_back(Quantity::exit_speed);
  return split;
}

std::string sweep_usage_text() {
  std::string text =
      "\nSweeps and optimisation: KEY is a design key holding a number, NAME a quantity:\n ";
  std::size_t line = 1;
  for (const QuantityRow& row : quantity_table()) {
    // The count starts at 1 for the space that opens each line, and each name adds its own space.
    // At 80, a name of 7 letters makes 88 and stays; one of 8 goes to the next line.
    if (line + row.name.size() + 1 > 88) {
      text += "\n ";
      line = 1;
    }
    text += " " + std::string(row.name);
    line += row.name.size() + 1;
  }
  text += "\n";
  for (const SweepOptionRow& row : sweep_option_table()) {
    text += usage_line(row.name, row.value, row.help);
  }
  return text;
}

}  // namespace tarvik::cli
