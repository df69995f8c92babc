#pragma once
// The help text of every input and result field: what it is, its unit, the range a
// hand-built coil gun usually has, and how the model uses the value. Inputs are keyed by
// the design table's keys, results by a name of their own; the windows show the texts as
// tooltips and the user guide quotes them, so they are written once, here.

#include <span>
#include <string>
#include <string_view>

#include "core/design.h"

namespace tarvik {

struct FieldHelp {
  std::string_view name;  // a design key, or a result's name
  std::string_view meaning;
  // "" for a plain number, a choice, or an input shown in the unit the design table gives it
  std::string_view unit;
  std::string_view typical;
  std::string_view use;  // how the model uses the value, in one line
};

// A result the windows show, and the control that shows it.
struct ResultField {
  std::string_view name;
  DesignWindow window;
  std::string_view control;
  int number;  // N of the control TextN; 0 for other controls
};

std::span<const FieldHelp> field_help_table();
std::span<const ResultField> result_fields();
// The help of a design key or a result's name; none for another name.
const FieldHelp* find_field_help(std::string_view name);
// The unit the help names: its own, or else the design table's for an input.
std::string_view unit_of(const FieldHelp& help);
// The tooltip: the meaning with its unit, the typical range and the model's use, a line each.
std::string tooltip_text(const FieldHelp& help);

}  // namespace tarvik
