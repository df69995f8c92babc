#include "json_writer.h"

#include <cmath>

#include "core/json_string.h"
#include "core/number_text.h"

namespace tarvik::cli {

std::string shortest_number(double value) {
  return shortest_text(value);
}

void JsonWriter::separate() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (!first_) out_ += ',';
  first_ = false;
}

void JsonWriter::begin_object() {
  separate();
  out_ += '{';
  first_ = true;
}

void JsonWriter::end_object() {
  out_ += '}';
  first_ = false;
}

void JsonWriter::begin_array() {
  separate();
  out_ += '[';
  first_ = true;
}

void JsonWriter::end_array() {
  out_ += ']';
  first_ = false;
}

void JsonWriter::key(std::string_view name) {
  value(name);
  out_ += ':';
  after_key_ = true;
}

void JsonWriter::value(double number) {
  if (!std::isfinite(number)) {
    value(std::string_view(shortest_number(number)));
    return;
  }
  separate();
  out_ += shortest_number(number);
}

void JsonWriter::value(long long number) {
  separate();
  out_ += std::to_string(number);
}

void JsonWriter::value(bool flag) {
  separate();
  out_ += flag ? "true" : "false";
}

void JsonWriter::null_value() {
  separate();
  out_ += "null";
}

// Any bytes may arrive (a field holds what was typed): each piece that is not UTF-8 becomes
// U+FFFD, so the document stays valid UTF-8.
void JsonWriter::value(std::string_view text) {
  separate();
  append_json_string(out_, text);
}

}  // namespace tarvik::cli
