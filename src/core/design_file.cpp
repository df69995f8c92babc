/*
 * Turns a design into JSON text and a JSON text back into a design. Reading runs from the bytes
 * through the size limit and the JSON parser to the check of the envelope, which also settles the
 * version, and then member by member into a local design that is handed over only after the last
 * value has passed. Faults travel as an error text, where empty means none, and the first one ends
 * the reading. Writing walks the design table in its fixed order and chooses version 1 or 2 by
 * whether there are later stages.
 */
#include "core/design_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/json_reader.h"
#include "core/json_string.h"
#include "core/magnetization_model.h"
#include "core/number_text.h"
#include "core/stage_keys.h"
#include "core/switch_topology.h"

namespace tarvik {
namespace {

using json::Value;

constexpr const char* kTooLarge = "it is larger than 1 MiB";
constexpr const char* kUnreadable = "it cannot be read";
constexpr const char* kNotRegular = "it is not a regular file";

std::string in_quotes(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

std::string wrong_kind(std::string_view key, const Value& value, std::string_view expected) {
  return "the value of " + in_quotes(key) + " is " + json::kind_name(value) + ", not " +
         std::string(expected);
}

// A whole text that is a finite number, as a time placed on a graph is written.
bool is_number_text(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars takes no leading space or plus sign. The test of the end refuses "12us", where only
  // "12" is read, and isfinite refuses "inf" and "nan", which from_chars reads as numbers.
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

template <std::size_t N>
std::string one_of(const std::array<std::string_view, N>& words) {
  std::string list;
  for (std::size_t i = 0; i < N; ++i) {
    // Only the last word gets " or " before it: three words a, b and c become "a", "b" or "c", and
    // two become "a" or "b".
    if (i > 0) list += i + 1 == N ? " or " : ", ";
    list += in_quotes(words[i]);
  }
  return list;
}

template <std::size_t N>
bool is_one_of(const std::array<std::string_view, N>& words, std::string_view text) {
  return std::find(words.begin(), words.end(), text) != words.end();
}

// The models' names, as a refusal lists them.
constexpr auto kModelNames = [] {
  std::array<std::string_view, kMagnetizationModels.size()> names{};
  std::ranges::transform(kMagnetizationModels, names.begin(), &MagnetizationModelRow::name);
  return names;
}();

// Why `text` is no value of the row's kind; empty when it is one.
std::string choice_problem(const DesignField& row, const std::string& text) {
  using namespace design_words;
  const auto refuse = [&](const std::string& expected) {
    return in_quotes(row.key) + " is " + in_quotes(text) + ", not " + expected;
  };
  switch (row.kind) {
    case DesignKind::on_off: {
      constexpr std::array<std::string_view, 2> words{kOn, kOff};
      return is_one_of(words, text) ? "" : refuse(one_of(words));
    }
    case DesignKind::graph: {
      constexpr std::array<std::string_view, 2> words{kShown, kHidden};
      return is_one_of(words, text) ? "" : refuse(one_of(words));
    }
    case DesignKind::topology: {
      return topology_code(text)
                 ? ""
                 : refuse("a topology from 0 to " + std::to_string(kSwitchedTopologies));
    }
    case DesignKind::model:
      return model_named(text) ? "" : refuse(one_of(kModelNames));
    case DesignKind::time:
      return text.empty() || is_number_text(text) ? "" : refuse("a time in us or \"\"");
    // A field's text passes as typed, whatever it says, and a curve is checked by curve_texts
    // instead, because its value is a list and not one text.
    case DesignKind::text:
    case DesignKind::curve:
      return "";
  }
  return "";
}

std::optional<CurveTexts> curve_texts(const Value& value) {
  const json::Array* rows = value.as_array();
  if (rows == nullptr || rows->size() != static_cast<std::size_t>(kCurvePoints)) {
    return std::nullopt;
  }
  CurveTexts curve;
  for (std::size_t i = 0; i < curve.size(); ++i) {
    const json::Array* pair = (*rows)[i].as_array();
    if (pair == nullptr || pair->size() != 2) return std::nullopt;
    const std::string* h = (*pair)[0].as_string();
    const std::string* b = (*pair)[1].as_string();
    // Both cells must be JSON texts: ["100", "0.5"] is a point, [100, 0.5] is refused. Whether the
    // texts are numbers is not checked here.
    if (h == nullptr || b == nullptr) return std::nullopt;
    curve[i] = {*h, *b};
  }
  return curve;
}

const RunValueKey* find_run_value_key(std::string_view key) {
  const auto found = std::ranges::find(kRunValueKeys, key, &RunValueKey::key);
  return found == kRunValueKeys.end() ? nullptr : &*found;
}

// A value the last run took, into `design`; false with `error` set when it is none.
bool read_run_value(const RunValueKey& run, const Value& value, Design& design,
                    std::string& error) {
  const std::string* text = value.as_string();
  if (text == nullptr) {
    error = wrong_kind(run.key, value, "a text");
    return false;
  }
  design.*run.value = exact_number(*text);
  if (!(design.*run.value))
    error = in_quotes(run.key) + " is " + in_quotes(*text) + ", not a number";
  // Relies on the error being empty on entry, which holds because read_values stops at the first
  // fault.
  return error.empty();
}

// One value of a stage key into `values`; false with `error` set when it is none.
bool read_stage_value(const std::string& key, const Value& value, DesignValues& values,
                      std::string& error) {
  const std::string* text = value.as_string();
  if (text == nullptr) {
    error = wrong_kind(key, value, "a text");
    return false;
  }
  // A stage key without a row in the design table has no kind to check against, so its text is
  // stored as it is.
  if (const DesignField* row = find_design_field(key)) {
    error = choice_problem(*row, *text);
    if (!error.empty()) return false;
  }
  values.insert_or_assign(key, *text);
  return true;
}

// Every stage's values, stage 1's into the design's own; false with `read.error` set at the
// first fault.
bool read_stages(const Value& value, Design& design, DesignRead& read) {
  const json::Array* stages = value.as_array();
  // One stage is a valid list: it leaves later_stages empty, so the design would be saved again as
  // version 1.
  if (stages == nullptr || stages->empty() || stages->size() > kMaxStageCount) {
    read.error = "the value of " + in_quotes(kStagesMember) + " is not a list of 1 to " +
                 std::to_string(kMaxStageCount) + " stages";
    return false;
  }
  for (std::size_t i = 0; i < stages->size(); ++i) {
    const json::Object* members = (*stages)[i].as_object();
    if (members == nullptr) {
      read.error = wrong_kind(kStagesMember, (*stages)[i], "a list of objects");
      return false;
    }
    DesignValues values;
    for (std::size_t k = 0; k < members->keys.size(); ++k) {
      const std::string& key = members->keys[k];
      if (!is_stage_key(key)) {
        read.unknown_keys.push_back(key);
        continue;
      }
      if (!read_stage_value(key, members->values[k], values, read.error)) return false;
    }
    if (i == 0) {
      // Stage 1 stands at 0 and closes at the start.
      values.erase(std::string(stage_keys::kPosition));
      // Both are dropped whatever they say, but only after the loop above has read them, so a
      // value that is no text still refuses the file.
      values.erase(std::string(stage_keys::kTrigger));
      for (auto& [key, text] : values) design.values.insert_or_assign(key, text);
    } else {
      design.later_stages.push_back(std::move(values));
    }
  }
  design.stages = stages->size();
  return true;
}

// The design member's values into `read`; false with `read.error` set at the first fault.
bool read_values(const json::Object& members, int version, DesignRead& read) {
  Design design;
  for (std::size_t i = 0; i < members.keys.size(); ++i) {
    const std::string& key = members.keys[i];
    const Value& value = members.values[i];
    // Must come before the table lookup: these keys have no row there and would otherwise end up
    // among the unknown ones.
    if (const RunValueKey* run = find_run_value_key(key)) {
      if (!read_run_value(*run, value, design, read.error)) return false;
      continue;
    }
    // In a version 1 file this member gets no special treatment and falls through to the table
    // lookup like other keys.
    if (version > kSingleStageVersion && key == kStagesMember) {
      if (!read_stages(value, design, read)) return false;
      continue;
    }
    const DesignField* row = find_design_field(key);
    if (row == nullptr) {
      read.unknown_keys.push_back(key);
      continue;
    }
    if (row->kind == DesignKind::curve) {
      design.bh_curve = curve_texts(value);
      if (!design.bh_curve) {
        read.error = "the value of " + in_quotes(key) + " is not " + std::to_string(kCurvePoints) +
                     " pairs of texts [H, B]";
        return false;
      }
      continue;
    }
    const std::string* text = value.as_string();
    if (text == nullptr) {
      read.error = wrong_kind(key, value, "a text");
      return false;
    }
    read.error = choice_problem(*row, *text);
    if (!read.error.empty()) return false;
    // emplace keeps a value that is already there, while read_stages overwrites. So where a key
    // stands both here and in stage 1, stage 1's value wins, whichever comes first in the file.
    design.values.emplace(key, *text);
  }
  // A file leaves these out only at their default, so their absence stands for it.
  for (const DesignField& row : design_fields()) {
    // emplace leaves alone what the file did say. Without this step, applying the design would let
    // the value already in the window stand, as happens for a key the design lacks.
    if (left_out_at_default(row)) design.values.emplace(row.key, row.default_text);
  }
  // The only place that sets the design, so each return before it leaves the result without one,
  // though unknown_keys may already hold entries.
  read.design = std::move(design);
  return true;
}

// The envelope: the format's name, a version this program reads, and the design object.
const json::Object* design_members(const Value& document, int& read_version, std::string& error) {
  if (document.as_object() == nullptr) {
    error = "it is " + std::string(json::kind_name(document)) + ", not a design file's object";
    return nullptr;
  }
  const Value* format = document.member("format");
  if (format == nullptr) {
    error = "it is not a design file: it has no \"format\"";
    return nullptr;
  }
  if (format->as_string() == nullptr || *format->as_string() != kDesignFormat) {
    error = "it is not a design file: its format is not " + in_quotes(kDesignFormat);
    return nullptr;
  }
  const Value* version = document.member("version");
  const double* number = version ? version->as_number() : nullptr;
  // A missing version and one that is no number both arrive as null; 1.5 fails the floor test and
  // 0 the lower bound.
  if (number == nullptr || *number != std::floor(*number) || *number < 1) {
    error = "its \"version\" is not a whole number from 1";
    return nullptr;
  }
  if (*number > kDesignVersion) {
    // The cap keeps the conversion within the range of long long, outside which it is undefined: a
    // version of 1e300 is reported as 1000000000000000.
    error = "its version " + std::to_string(static_cast<long long>(std::min(*number, 1e15))) +
            " is newer than this program's " + std::to_string(kDesignVersion);
    return nullptr;
  }
  read_version = static_cast<int>(*number);
  const Value* design = document.member("design");
  if (design == nullptr || design->as_object() == nullptr) {
    error = "its \"design\" is missing or not an object";
    return nullptr;
  }
  return design->as_object();
}

// One stage's keys, one a line, in the stage keys' order.
std::string stage_text(const DesignValues& values) {
  std::string out = "{";
  // The first key gets only a line break before it and the later ones a comma too, so no comma is
  // left at the end, which JSON forbids.
  const char* separator = "\n      ";
  for (std::string_view key : kStageKeys) {
    const auto value = values.find(key);
    if (value == values.end()) continue;
    out += separator + json_string(key) + ": " + json_string(value->second);
    separator = ",\n      ";
  }
  return out + "\n    }";
}

// Stage 1 from the design's own values, where it stands at 0 and closes at the start.
std::string stages_text(const Design& design) {
  DesignValues first;
  for (std::string_view key : kStageKeys) {
    if (const std::string* value = design.value(key)) first.emplace(key, *value);
  }
  first.insert_or_assign(std::string(stage_keys::kPosition), "0");
  first.insert_or_assign(std::string(stage_keys::kTrigger), "");
  std::string out = json_string(kStagesMember) + ": [" + stage_text(first);
  for (const DesignValues& stage : design.later_stages) out += ", " + stage_text(stage);
  return out + "]";
}

}  // namespace

DesignRead read_design_text(std::string_view text) {
  DesignRead read;
  if (text.size() > kMaxDesignFileBytes) {
    read.error = kTooLarge;
    return read;
  }
  json::ReadResult document = json::read(text);
  if (!document.value) {
    read.error = document.error;
    return read;
  }
  int version = kSingleStageVersion;
  const json::Object* members = design_members(*document.value, version, read.error);
  if (members != nullptr) read_values(*members, version, read);
  return read;
}

// A pipe, a device or a folder is refused before it is opened: opening a pipe without a
// writer, or reading a device, would never end.
DesignRead read_design_file(const std::string& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  // When the status cannot be had, the path is not refused here; opening it below then decides.
  if (!error && !std::filesystem::is_regular_file(status)) {
    DesignRead read;
    read.error = kNotRegular;
    return read;
  }
  std::ifstream file(path, std::ios::binary);
  std::string text;
  if (file) {
    // One byte more than allowed makes an oversized file visible: a file of 1048576 bytes passes,
    // while a longer one fills 1048577 and is refused by read_design_text.
    text.resize(kMaxDesignFileBytes + 1);
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
  }
  // A file shorter than the buffer ends in both the fail and the end-of-file state, which is the
  // normal case. Failure without end of file means it was not opened or a read broke off.
  if (!file && !file.eof()) {
    DesignRead read;
    read.error = kUnreadable;
    return read;
  }
  return read_design_text(text);
}

// One key a line, the curve one point a line, so that a person can read and compare files.
std::string design_file_text(const Design& design) {
  // Decided by the later stages themselves and not by the stage count, so a design with a count of
  // 1 is saved as version 1.
  const bool gun = !design.later_stages.empty();
  std::string out = "{\n  \"format\": " + json_string(kDesignFormat) + ",\n  \"version\": " +
                    std::to_string(gun ? kDesignVersion : kSingleStageVersion) +
                    ",\n  \"design\": {";
  const char* separator = "\n    ";
  for (const DesignField& row : design_fields()) {
    // A gun's stage keys go into the stages list below, stage 1's included, and not among the
    // shared keys.
    if (gun && is_stage_key(row.key)) continue;
    const std::string* text = design.value(row.key);
    const bool curve = row.kind == DesignKind::curve && design.bh_curve;
    if (text == nullptr && !curve) continue;
    // Pairs with the end of read_values, which puts the default back for a key that was left out
    // here.
    if (text != nullptr && left_out_at_default(row) && *text == row.default_text) continue;
    out += separator + json_string(row.key) + ": ";
    separator = ",\n    ";
    if (!curve) {
      out += json_string(*text);
      continue;
    }
    const char* point_separator = "[\n      ";
    for (const CurvePoint& point : *design.bh_curve) {
      out += point_separator;
      out += "[" + json_string(point.h) + ", " + json_string(point.b) + "]";
      point_separator = ",\n      ";
    }
    out += "\n    ]";
  }
  for (const RunValueKey& run : kRunValueKeys) {
    if (const std::optional<double>& value = design.*run.value) {
      // Written as a text and not as a JSON number, because read_run_value accepts only texts.
      out += separator + json_string(run.key) + ": " + json_string(shortest_text(*value));
      separator = ",\n    ";
    }
  }
  // Uses the separator the loops above left behind, so the comma is right even if nothing was
  // written before.
  if (gun) out += separator + stages_text(design);
  out += "\n  }\n}\n";
  return out;
}

}  // namespace tarvik
