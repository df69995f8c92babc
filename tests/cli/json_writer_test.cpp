/*
 * Turns doubles and nested members into JSON text and compares the result with fixed strings. The
 * writer is driven by a sequence of begin, key, value and end calls, and it puts the commas and
 * colons in by itself.
 */
#include "json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tarvik::cli {
namespace {

TEST(ShortestNumber, ReadsBackToTheSameDouble) {
  for (double value : {0.1, 1.0 / 3, 424.82381818181816, 1e-300, 1.7976931348623157e308, -2.5e-7,
                       5000.0, 0.65737}) {
    // Exact equality is meant: a text with too few digits would read back as a neighbouring
    // double.
    EXPECT_EQ(std::stod(shortest_number(value)), value);
  }
  EXPECT_EQ(shortest_number(0.1), "0.1");
  EXPECT_EQ(shortest_number(5000), "5000");
  EXPECT_EQ(shortest_number(std::nan("")), "nan");
  EXPECT_EQ(shortest_number(-std::numeric_limits<double>::infinity()), "-inf");
}

TEST(JsonWriter, WritesNestedMembersInOrder) {
  JsonWriter json;
  json.begin_object();
  json.key("a");
  json.value(1.5);
  json.key("list");
  json.begin_array();
  json.value(true);
  json.value("x\"y");
  json.begin_object();
  json.end_object();
  json.end_array();
  json.key("bad");
  // JSON has no number for infinity, so the writer gives the string "inf" in its place.
  json.value(std::numeric_limits<double>::infinity());
  json.key("none");
  json.null_value();
  json.end_object();
  EXPECT_EQ(json.text(), R"({"a":1.5,"list":[true,"x\"y",{}],"bad":"inf","none":null})");
}

}  // namespace
}  // namespace tarvik::cli
