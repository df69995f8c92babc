#pragma once
// A small JSON writer for the command line's output: objects and arrays in order, numbers in
// the shortest form that reads back to the same double, non-finite numbers as the strings
// "nan", "inf" and "-inf", and null for a member that has no value.

#include <string>
#include <string_view>

namespace tarvik::cli {

// The shortest decimal text that reads back to the same value; "nan", "inf", "-inf" aside.
std::string shortest_number(double value);

class JsonWriter {
 public:
  void begin_object();
  void end_object();
  void begin_array();
  void end_array();
  void key(std::string_view name);
  void value(double number);
  void value(long long number);
  void value(bool flag);
  void value(std::string_view text);
  void value(const char* text) { value(std::string_view(text)); }
  void null_value();

  const std::string& text() const { return out_; }

 private:
  void separate();

  std::string out_;
  bool first_ = true;
  bool after_key_ = false;
};

}  // namespace tarvik::cli
