/*
 * Writes a design by walking the design table, so the table decides both the order and the keys.
 * Values go out as JSON strings, and a key without a value or an absent curve is left out, not
 * written as null.
 */
#include "design_json.h"

namespace tarvik::cli {

void write_design(JsonWriter& json, const Design& design) {
  json.begin_object();
  for (const DesignField& field : design_fields()) {
    if (field.kind == DesignKind::curve) {
      if (!design.bh_curve) continue;
      json.key(field.key);
      json.begin_array();
      for (const CurvePoint& point : *design.bh_curve) {
        json.begin_array();
        json.value(point.h);
        json.value(point.b);
        json.end_array();
      }
      json.end_array();
    } else if (const std::string* value = design.value(field.key)) {
      json.key(field.key);
      json.value(*value);
    }
  }
  json.end_object();
}

}  // namespace tarvik::cli
