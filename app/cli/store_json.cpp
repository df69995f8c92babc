/*
 * Writes the store by walking its field table; each entry's member pointer selects the write_value
 * overload for its type. A field of a new type therefore needs an overload here.
 */
#include "store_json.h"

#include <variant>

#include "core/store_fields.h"

namespace tarvik::cli {
namespace {

void write_value(JsonWriter& json, double number) {
  json.value(number);
}
// The cast is needed: an int converts equally well to double, long long and bool, so the call
// would be ambiguous.
void write_value(JsonWriter& json, int number) {
  json.value(static_cast<long long>(number));
}
void write_value(JsonWriter& json, bool flag) {
  json.value(flag);
}
void write_value(JsonWriter& json, const CurveArray& curve) {
  json.begin_array();
  for (double point : curve) json.value(point);
  json.end_array();
}

}  // namespace

void write_store(JsonWriter& json, const Store& store) {
  json.begin_object();
  for (const StoreField& field : store_fields()) {
    json.key(field.name);
    std::visit([&](auto member) { write_value(json, store.*member); }, field.member);
  }
  json.end_object();
}

}  // namespace tarvik::cli
