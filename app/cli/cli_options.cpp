/*
 * Turns the program's arguments into a CliOptions, or throws a UsageError that names the option at
 * fault. parse_options splits each argument, finds its row in a table built from the design fields
 * and the program's own options, and stores the value where the row's target points. Options for a
 * single stage are recognised by their form instead. The design file is loaded and the options are
 * checked against each other only after the whole line is read, because the file may supply the
 * topology, timescale or stage count that an option depends on. usage_text prints from the same
 * table.
 */
#include "cli_options.h"

#include <algorithm>
#include <sstream>
#include <string_view>
#include <variant>

#include "core/design_file.h"
#include "core/magnetization_model.h"
#include "core/number_text.h"
#include "core/stage_keys.h"
#include "core/switch_topology.h"
#include "curve_file.h"
#include "sim/gun.h"
#include "sim/stage_trigger.h"

namespace tarvik::cli {
namespace {

using Text = std::optional<std::string> CliOptions::*;
using Flag = bool CliOptions::*;
using Time = std::optional<double> CliOptions::*;
using Target = std::variant<const DesignField*, Text, Flag, Time>;

// One accepted option. The alternative held in target decides how parse_options treats it: a
// design field goes through set_design_value, a Text is stored as typed, a Flag takes no value and
// a Time must be a number. The name is an owned string because option_name builds it at run time.
struct OptionRow {
  std::string name;
  Target target;
  std::string_view value;  // what the value stands for; empty for a flag
  std::string_view help;
};

// Where the usage text's help column starts.
constexpr std::size_t kHelpColumn = 36;

// The options that are not design values: the design file before them, the others after.
constexpr std::string_view kDesignOption = "--design";
struct OwnOption {
  std::string_view name;
  Target target;
  std::string_view value;
  std::string_view help;
};
// The order here is the order in the usage text. A row whose target is a bool member needs an
// empty value column, since parse_options refuses a value for it and usage_line then prints no
// placeholder.
const OwnOption kOwnOptions[] = {
    {"--cursor-us", &CliOptions::cursor_us, "T", "read both graphs at this time, us"},
    {"--print-circuit", &CliOptions::print_circuit, "FILE.pdf", "print the circuit graph"},
    {"--print-projectile", &CliOptions::print_projectile, "FILE.pdf", "print the projectile graph"},
    {"--bw", &CliOptions::black_and_white, "", "print in black and white"},
    {"--json", &CliOptions::json, "", "write one JSON object instead of the summary"},
    {"--samples", &CliOptions::samples, "FILE", "the last run's samples as CSV"},
    {"--plot-circuit", &CliOptions::plot_circuit, "FILE", "the circuit graph as PNG, PDF or SVG"},
    {"--plot-projectile", &CliOptions::plot_projectile, "FILE",
     "the projectile graph as PNG, PDF or SVG"},
    {"--report", &CliOptions::report, "FILE", "the coil calculations report"},
    {"--report-pdf", &CliOptions::report_pdf, "FILE",
     "the full report, the results and both graphs, as PDF"},
    {"--save", &CliOptions::save, "FILE", "the design after all edits, as a design file"},
    {"--field-table", &CliOptions::field_table, "FILE.csv",
     "the field table in use, as CSV; needs --model field-solver"},
    {"--field-cache", &CliOptions::field_cache, "DIR",
     "the field tables' cache folder instead of the per-user one"},
    {"--help", &CliOptions::help, "", "this text"},
    {"--version", &CliOptions::version, "", "the program's version"},
};

// A field's key with two dashes in front is its option. parse_options builds the same form when it
// turns a stage 1 option into a plain one, so the two must stay alike.
std::string option_name(const DesignField& field) {
  return "--" + std::string(field.key);
}

// The design's options in the order they are applied, then the others.
const std::vector<OptionRow>& option_table() {
  // Built on the first call and kept until the program ends, so the row pointers that find_option
  // returns stay valid.
  static const std::vector<OptionRow> table = [] {
    std::vector<OptionRow> rows = {{std::string(kDesignOption), &CliOptions::design_file, "FILE",
                                    "a design file, applied before every other option"}};
    for (const DesignField& field : design_fields()) {
      // A field with no option form gets no row, so it is neither accepted as a plain option nor
      // listed in the usage text.
      if (field.option == OptionForm::none) continue;
      // The row keeps the field's address, not a copy, so the entries of design_fields must
      // outlive this table.
      rows.push_back({option_name(field), &field, field.placeholder, field.help});
    }
    for (const OwnOption& own : kOwnOptions) {
      rows.push_back({std::string(own.name), own.target, own.value, own.help});
    }
    return rows;
  }();
  return table;
}

// Matches the whole name only, so an abbreviated option is not found; null means there is no such
// option.
const OptionRow* find_option(std::string_view name) {
  for (const OptionRow& row : option_table()) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

// The whole text has to be a number. The dereference after the test relies on fail never
// returning.
double strict_number(std::string_view option, const std::string& text) {
  const std::optional<double> value = exact_number(text);
  if (!value) fail(option, "'" + text + "' is not a number");
  return *value;
}

// The key must belong to the design table, because the looked-up field is dereferenced without a
// test when the design holds no value.
std::string value_or_default(const Design& design, std::string_view key) {
  const std::string* value = design.value(key);
  return value ? *value : std::string(find_design_field(key)->default_text);
}

// The arrangement the file or the command line chooses; none when neither does.
const TopologyRow* chosen_topology(const Design& design) {
  const std::string* text = design.value(design_keys::kTopology);
  // A text that topology_code cannot read counts as no choice at all, the same as a missing one.
  const std::optional<int> code = text ? topology_code(*text) : std::nullopt;
  return code ? &topology_of(*code) : nullptr;
}

const std::string kLastTopology = std::to_string(kSwitchedTopologies);

// Both ends are allowed: with a timescale of 500, 0 and 500 pass and 500.1 is refused. The
// condition is written as a negated range so that a NaN, for which every comparison is false, is
// refused too.
void check_within_run(std::string_view option, double time_us, const Design& design) {
  const double timescale = leading_number(value_or_default(design, design_keys::kTimescale));
  if (!(time_us >= 0 && time_us <= timescale)) {
    std::ostringstream problem;
    problem << time_us << " us is outside the run (0 to " << timescale << " us)";
    fail(option, problem.str());
  }
}

// The design as it stands once the file and then the edits are applied.
Design edited_design(const CliOptions& options) {
  Design design = options.file_design;
  // The edits go on top of a copy of the file's values, so the command line wins where both give a
  // key and options.file_design keeps what was read.
  for (const auto& [key, value] : options.design.values) design.set(key, value);
  if (options.design.bh_curve) design.bh_curve = options.design.bh_curve;
  return design;
}

// Needs options.design_file to be set. Nothing is moved into options until the file has been read
// and its triggers checked.
void read_design_file_into(CliOptions& options) {
  const std::string& path = *options.design_file;
  DesignRead read = read_design_file(path);
  if (!read.design) fail(kDesignOption, "'" + path + "': " + read.error);
  // A trigger is checked as it is set: one that does not parse refuses the file.
  const std::vector<DesignValues>& later = read.design->later_stages;
  // Entry 0 of later_stages is stage 2, hence i + 2 in the message. An empty trigger text is let
  // through, as is a stage without a trigger.
  for (std::size_t i = 0; i < later.size(); ++i) {
    const auto trigger = later[i].find(stage_keys::kTrigger);
    if (trigger != later[i].end() && !trigger->second.empty() && !parse_trigger(trigger->second)) {
      fail(kDesignOption, "'" + path + "': stage " + std::to_string(i + 2) + "'s trigger '" +
                              trigger->second + "' is not a trigger");
    }
  }
  options.file_design = std::move(*read.design);
  options.ignored_keys = std::move(read.unknown_keys);
}

// The dialog's options need the topology the file or the command line chooses.
void check_dependencies(const CliOptions& options) {
  // Requirements are looked up in the merged design, while the options that have them are looked
  // up in the command line's edits alone. A file with --topology's value thus satisfies a switch
  // option typed by the user, and a switch value that only the file holds is not refused here.
  const Design design = edited_design(options);
  const TopologyRow* topology = chosen_topology(design);
  const bool has_switch = topology && topology->has_switch();
  for (const DesignField& field : design_fields()) {
    if (field.window == DesignWindow::topology && options.design.value(field.key) && !has_switch) {
      fail(option_name(field), "needs --topology 1 to " + kLastTopology);
    }
  }
  if (const std::string* time_off = options.design.value(design_keys::kTimeOff)) {
    // Switching off asks more of the topology than has_switch does: the messages give 1 as the
    // lowest topology for the other switch options, but 2 for this one.
    if (!topology || !topology->can_switch_off()) {
      fail("--time-off-us", "needs --topology 2 to " + kLastTopology);
    }
    // The merged design is passed so that the run's length may come from the file, the command
    // line or the field's default.
    check_within_run("--time-off-us", strict_number("--time-off-us", *time_off), design);
  }
  if (options.cursor_us) check_within_run("--cursor-us", *options.cursor_us, design);
  if (options.field_table && model_named(value_or_default(design, design_keys::kModel)) !=
                                 MagnetizationModel::field_solver) {
    fail("--field-table", "needs --model field-solver");
  }
}

// A design value given on the command line; the curve file is read once all is checked.
void set_design_value(DesignValues& values, const DesignField& field, std::string_view name,
                      const std::string& value, std::optional<std::string>& curve_file) {
  // Only topology, model and time values can be refused here. Text, on/off and graph values are
  // stored as typed.
  switch (field.kind) {
    case DesignKind::topology:
      if (!topology_code(value)) {
        fail(name, "'" + value + "' is not a topology from 0 to " + kLastTopology);
      }
      break;
    case DesignKind::model:
      if (!model_named(value)) fail(name, "unknown model '" + value + "'");
      break;
    case DesignKind::curve:
      // Only the path is noted, and the early return keeps it out of the design's values. A
      // repeated option replaces the path, so parse_options reads just the last one.
      curve_file = value;
      return;
    case DesignKind::time:
      strict_number(name, value);
      break;
    case DesignKind::text:
    case DesignKind::on_off:
    case DesignKind::graph:
      break;
  }
  values.insert_or_assign(std::string(field.key), value);
}

constexpr std::string_view kStagesOption = "--stages";
constexpr std::string_view kShowStageOption = "--show-stage";
constexpr std::string_view kStagePrefix = "--stage";

// A stage number from 1 to the most a gun has.
std::size_t stage_number(std::string_view option, const std::string& text) {
  const std::optional<double> number = exact_number(text);
  // The range is tested before the cast, so that a negative or huge number never reaches the
  // conversion to size_t. The last test refuses fractions: 2.5 casts to 2, which differs from 2.5.
  if (!number || *number < 1 || *number > static_cast<double>(kMaxStages) ||
      *number != static_cast<double>(static_cast<std::size_t>(*number))) {
    fail(option, "'" + text + "' is not a stage count from 1 to " + std::to_string(kMaxStages));
  }
  return static_cast<std::size_t>(*number);
}

// --stageK-KEY: the stage and the key; none for a name of another form.
struct StageOption {
  std::size_t stage;
  std::string key;
};
// For --stage12-KEY the rest is 12-KEY, so digits is 2, the dash stands at index 2 and the key
// starts at index 3. A name such as --stages has no digit after the prefix and yields none. An
// unknown key or a stage out of range also yields none, and parse_options then looks the name up
// as an ordinary option.
std::optional<StageOption> stage_option(std::string_view name) {
  if (!name.starts_with(kStagePrefix)) return std::nullopt;
  std::string_view rest = name.substr(kStagePrefix.size());
  std::size_t digits = 0;
  while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
  // At most two digits are accepted, which also keeps std::stoul below from overflowing.
  if (digits == 0 || digits > 2 || digits >= rest.size() || rest[digits] != '-') {
    return std::nullopt;
  }
  const std::string key(rest.substr(digits + 1));
  if (!is_stage_key(key)) return std::nullopt;
  const std::size_t stage = std::stoul(std::string(rest.substr(0, digits)));
  if (stage < 1 || stage > kMaxStages) return std::nullopt;
  return StageOption{stage, key};
}

// A stage's value for stage 2 or later, checked as its field's option checks it.
void set_stage_value(CliOptions& options, const StageOption& stage, std::string_view name,
                     const std::string& value) {
  std::vector<DesignValues>& later = options.design.later_stages;
  // Stage K lives at index K - 2, so stage 4 needs three entries and uses index 2. Stages skipped
  // on the way become empty entries, which check_stages passes over. The stage must be 2 or more,
  // or the subtraction would wrap around; parse_options handles stage 1 itself.
  if (later.size() < stage.stage - 1) later.resize(stage.stage - 1);
  DesignValues& values = later[stage.stage - 2];
  if (stage.key == stage_keys::kTrigger) {
    if (!parse_trigger(value)) fail(name, "'" + value + "' is not a trigger");
    values.insert_or_assign(stage.key, value);
  } else if (stage.key == stage_keys::kPosition) {
    // A position is kept as typed, with no check here.
    values.insert_or_assign(stage.key, value);
  } else {
    std::optional<std::string> no_curve;
    set_design_value(values, *find_design_field(stage.key), name, value, no_curve);
  }
}

// The stages the design has once the file and --stages are applied.
std::size_t stage_count(const CliOptions& options) {
  // A count on the command line replaces the file's; with neither, the gun has one stage.
  if (options.design.stages) return *options.design.stages;
  return options.file_design.stages.value_or(1);
}

// Runs after the design file is read, because the count may come from it. Only stages set on the
// command line are checked: with a count of 2, a --stage3-KEY option sits at index 1 and fails
// because 3 is above 2.
void check_stages(const CliOptions& options) {
  const std::size_t count = stage_count(options);
  const std::vector<DesignValues>& later = options.design.later_stages;
  for (std::size_t i = 0; i < later.size(); ++i) {
    if (i + 2 <= count || later[i].empty()) continue;
    fail(std::string(kStagePrefix) + std::to_string(i + 2) + "-" + later[i].begin()->first,
         "stage " + std::to_string(i + 2) + " is above the stage count " + std::to_string(count));
  }
  if (options.design.shown_stage && *options.design.shown_stage > count) {
    fail(kShowStageOption, "stage " + std::to_string(*options.design.shown_stage) +
                               " is above the stage count " + std::to_string(count));
  }
}

std::string stage_usage_text() {
  return usage_line(kStagesOption, "N",
                    "the gun's stage count, 1 to 16, applied first; --stageK-KEY TEXT then "
                    "sets stage K's KEY after --bh-curve") +
         usage_line(kShowStageOption, "K", "the stage the designer and the circuit graph show");
}

}  // namespace

// Where an option is repeated, the later value replaces the earlier one for the members set
// directly here. Checks that need one value alone run inside the loop; those that compare options
// wait until the file is loaded.
CliOptions parse_options(const std::vector<std::string>& args) {
  CliOptions options;
  std::optional<std::string> curve_file;
  for (size_t i = 0; i < args.size(); ++i) {
    OptionArgument argument = split_argument(args[i]);
    // These two are not rows of the option table, so they are taken before any lookup.
    if (argument.name == kStagesOption || argument.name == kShowStageOption) {
      const std::size_t stage = stage_number(argument.name, take_value(args, i, argument));
      (argument.name == kStagesOption ? options.design.stages : options.design.shown_stage) = stage;
      continue;
    }
    if (const std::optional<StageOption> stage = stage_option(argument.name)) {
      if (stage->stage == 1) {
        if (stage->key == stage_keys::kPosition || stage->key == stage_keys::kTrigger) {
          fail(argument.name, "stage 1 stands at 0 and closes at the start");
        }
        // A stage key without a plain option of its own is stored directly in the design, as
        // typed.
        if (find_option("--" + stage->key) == nullptr) {
          options.design.set(stage->key, take_value(args, i, argument));
          continue;
        }
        // Stage 1 is the design itself, so --stage1-KEY becomes --KEY and carries on below with
        // the same checks. Later messages therefore name the plain option.
        argument.name = "--" + stage->key;
      } else {
        set_stage_value(options, *stage, argument.name, take_value(args, i, argument));
        continue;
      }
    }
    const std::string& name = argument.name;
    const OptionRow* found = find_option(name);
    if (found == nullptr) fail(name, "unknown option");
    const auto* field = std::get_if<const DesignField*>(&found->target);
    const Flag* flag = std::get_if<Flag>(&found->target);
    if (flag || (field && (*field)->option == OptionForm::flag)) {
      // Catches forms such as --json=1, whose value would otherwise be dropped silently.
      if (argument.value) fail(name, "takes no value");
      if (flag) {
        options.*(*flag) = true;
      } else {
        options.design.set((*field)->key, design_words::kOn);
      }
      continue;
    }
    const std::string value = take_value(args, i, argument);
    if (field) {
      set_design_value(options.design.values, **field, name, value, curve_file);
    } else if (const Text* text = std::get_if<Text>(&found->target)) {
      options.*(*text) = value;
    } else {
      options.*std::get<Time>(found->target) = strict_number(name, value);
    }
  }
  // Help and version return before any file is opened, so a missing design file cannot stop them.
  // A bad argument anywhere on the line still fails first, in the loop above.
  if (options.help || options.version) return options;
  if (options.design_file) read_design_file_into(options);
  Design& design = options.design;
  // Giving either measured value on the command line also turns measured values on, so the user
  // need not add that option. Values found only in the file do not trigger this.
  if (design.value(design_keys::kMeasuredInductance) ||
      design.value(design_keys::kMeasuredResistance)) {
    design.set(design_keys::kMeasuredValues, design_words::kOn);
  }
  check_dependencies(options);
  check_stages(options);
  if (curve_file) design.bh_curve = read_curve_file(*curve_file);
  for (const auto* plot : {&options.plot_circuit, &options.plot_projectile}) {
    // The comparison is case-sensitive: graph.png passes and graph.PNG is refused.
    if (*plot && !plot->value().ends_with(".png") && !plot->value().ends_with(".pdf") &&
        !plot->value().ends_with(".svg")) {
      fail(plot == &options.plot_circuit ? "--plot-circuit" : "--plot-projectile",
           "'" + plot->value() + "' must end in .png, .pdf or .svg");
    }
  }
  return options;
}

// Lists the files to be written, so the design file, which is read, and the cache folder are left
// out. run_cli stages these paths before the run starts; an output missing here would not be
// staged with the others.
std::vector<OutputFile> output_files(const CliOptions& options) {
  const std::pair<const char*, const std::optional<std::string>*> outputs[] = {
      {"--print-circuit", &options.print_circuit},
      {"--print-projectile", &options.print_projectile},
      {"--samples", &options.samples},
      {"--plot-circuit", &options.plot_circuit},
      {"--plot-projectile", &options.plot_projectile},
      {"--report", &options.report},
      {"--report-pdf", &options.report_pdf},
      {"--save", &options.save},
      {"--field-table", &options.field_table}};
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
    text += usage_line(row.name, row.value, row.help);
    // The stage options have no table row, so their lines are inserted right after --design, which
    // matches their being applied first.
    if (row.name == kDesignOption) text += stage_usage_text();
  }
  return text;
}

// Callers go on to use a value they have just tested, so this must always throw. The message reads
// like "--samples: needs a value", and run_cli prints it as one line and returns 2.
[[noreturn]] void fail(std::string_view option, std::string_view problem) {
  throw UsageError(std::string(option) + ": " + std::string(problem));
}

// Splits at the first equals sign only: --save=a=b gives the name --save and the value a=b. An
// argument without leading dashes is kept whole, even with an equals sign in it.
OptionArgument split_argument(const std::string& arg) {
  const auto equals = arg.find('=');
  if (!arg.starts_with("--") || equals == std::string::npos) return {arg, std::nullopt};
  return {arg.substr(0, equals), arg.substr(equals + 1)};
}

// An empty value after the equals sign still counts as given. Otherwise the next argument is taken
// whatever it looks like, so --save --json names a file called --json. Moving the index on keeps
// the caller's loop from reading the value as an option.
std::string take_value(const std::vector<std::string>& args, std::size_t& at,
                       const OptionArgument& option) {
  if (option.value) return *option.value;
  if (at + 1 >= args.size()) fail(option.name, "needs a value");
  return args[++at];
}

std::string usage_line(std::string_view name, std::string_view value, std::string_view help) {
  std::string usage = "  " + std::string(name);
  if (!value.empty()) usage += " " + std::string(value);
  // Pads to the help column, but leaves at least one space when the name and value already reach
  // it. "  --json" is 8 characters and grows to 36; a 40-character start becomes 41.
  usage.resize(std::max(usage.size() + 1, kHelpColumn), ' ');
  return usage + std::string(help) + "\n";
}

}  // namespace tarvik::cli
