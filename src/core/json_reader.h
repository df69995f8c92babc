#pragma once
// A strict reader of JSON texts (RFC 8259) for the program's own small documents.
//
// Strict on purpose, so that a damaged or foreign file is refused rather than half read: the
// text must be valid UTF-8 without a byte-order mark, hold exactly one value with nothing
// but white space after it, repeat no key within an object, and nest at most kMaxDepth
// levels. Objects keep their members in the order of the text. Numbers are read as doubles;
// one beyond the range of a double is refused.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarvik::json {

inline constexpr int kMaxDepth = 64;

struct Value;
using Array = std::vector<Value>;
// Members side by side rather than as pairs: a pair needs a complete Value, which the variant
// below cannot have yet.
struct Object {
  std::vector<std::string> keys;
  std::vector<Value> values;  // values[i] is the value of keys[i]
};

struct Value {
  std::variant<std::nullptr_t, bool, double, std::string, Array, Object> data;

  const std::string* as_string() const { return std::get_if<std::string>(&data); }
  const double* as_number() const { return std::get_if<double>(&data); }
  const Array* as_array() const { return std::get_if<Array>(&data); }
  const Object* as_object() const { return std::get_if<Object>(&data); }
  // The member named `key` of an object; none for a missing key or a value of another kind.
  const Value* member(std::string_view key) const;
};

struct ReadResult {
  std::optional<Value> value;
  std::string error;  // what is wrong with the text, when there is no value
};

ReadResult read(std::string_view text);

// The kind of a value as a reader would name it: "an object", "a text", "a number", ...
const char* kind_name(const Value& value);

}  // namespace tarvik::json
