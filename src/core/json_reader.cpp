/*
 * Turns a text into a tree of values, or into one message saying what is wrong. The entry point
 * refuses a byte-order mark, bytes that are not UTF-8 and blank text before a parser is built. The
 * parser's methods share one position: a value's method is entered at the value's first character
 * and, on success, leaves the position just past its last. An empty optional means failure and is
 * passed straight up, which ends the parse.
 */
#include "core/json_reader.h"

#include <charconv>
#include <cmath>
#include <set>

#include "core/utf8.h"

namespace tarvik::json {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A recursive-descent parser over the whole text; the first fault ends it with a message
// that says where (as a line number, which is what a person editing the file can use).
class Parser {
 public:
  // Keeps only a view, so the text must outlive the parser; the values it returns own their
  // strings.
  explicit Parser(std::string_view text) : text_(text) {}

  // For one call per parser, since the position and the error are not reset. A value that parsed
  // well is still dropped when more text follows: "1 2" gives only the error.
  ReadResult document() {
    ReadResult result;
    skip_space();
    std::optional<Value> value = parse_value(0);
    if (value) {
      skip_space();
      if (at_end()) {
        result.value = std::move(value);
        return result;
      }
      fail("text after the end of the document");
    }
    result.error = error_;
    return result;
  }

 private:
  bool at_end() const { return pos_ >= text_.size(); }
  // Does not check the bounds, so at_end() must have been ruled out first.
  char peek() const { return text_[pos_]; }

  std::nullopt_t fail(std::string_view problem) {
    if (error_.empty()) {
      int line = 1;
      for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i) line += text_[i] == '\n';
      error_ = std::string(problem) + " (line " + std::to_string(line) + ")";
    }
    return std::nullopt;
  }

  void skip_space() {
    while (!at_end() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) {
      ++pos_;
    }
  }

  // Moves the position only when the whole word matches. Near the end substr gives a shorter
  // piece, which simply does not match.
  bool take(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  // `depth` counts the objects and arrays around the value. A literal is matched without looking
  // at what follows: in "truex" the x is left for the caller, which refuses it.
  std::optional<Value> parse_value(int depth) {
    if (at_end()) return fail("the document ends where a value should stand");
    switch (peek()) {
      case '{':
        return parse_object(depth + 1);
      case '[':
        return parse_array(depth + 1);
      case '"': {
        std::optional<std::string> text = parse_string();
        if (!text) return std::nullopt;
        return Value{std::move(*text)};
      }
      case 't':
        if (take("true")) return Value{true};
        break;
      case 'f':
        if (take("false")) return Value{false};
        break;
      case 'n':
        if (take("null")) return Value{nullptr};
        break;
      default:
        if (peek() == '-' || (peek() >= '0' && peek() <= '9')) return parse_number();
    }
    return fail("not a JSON value");
  }

  std::optional<Value> parse_object(int depth) {
    // The outermost object or array has depth 1, so 64 levels pass and the 65th is refused. This
    // bounds the recursion, and with it the stack a text can use.
    if (depth > kMaxDepth) return fail("nested too deeply");
    ++pos_;  // {
    Object members;
    std::set<std::string> keys;
    skip_space();
    if (!at_end() && peek() == '}') {
      ++pos_;
      return Value{std::move(members)};
    }
    while (true) {
      skip_space();
      if (at_end() || peek() != '"') return fail("an object member does not start with a key");
      std::optional<std::string> key = parse_string();
      if (!key) return std::nullopt;
      if (!keys.insert(*key).second) return fail("the key \"" + *key + "\" is repeated");
      skip_space();
      if (at_end() || peek() != ':') return fail("a key is not followed by ':'");
      ++pos_;
      skip_space();
      std::optional<Value> value = parse_value(depth);
      if (!value) return std::nullopt;
      // Both lists grow together, and only once the value has parsed, so that an index means the
      // same member in each.
      members.keys.push_back(std::move(*key));
      members.values.push_back(std::move(*value));
      skip_space();
      if (at_end()) return fail("the document ends inside an object");
      if (peek() == '}') {
        ++pos_;
        return Value{std::move(members)};
      }
      if (peek() != ',') return fail("object members are not separated by ','");
      // The loop now demands another key, which is why {"a":1,} is refused.
      ++pos_;
    }
  }

  std::optional<Value> parse_array(int depth) {
    if (depth > kMaxDepth) return fail("nested too deeply");
    ++pos_;  // [
    Array items;
    skip_space();
    if (!at_end() && peek() == ']') {
      ++pos_;
      return Value{std::move(items)};
    }
    while (true) {
      skip_space();
      std::optional<Value> value = parse_value(depth);
      if (!value) return std::nullopt;
      items.push_back(std::move(*value));
      skip_space();
      if (at_end()) return fail("the document ends inside an array");
      if (peek() == ']') {
        ++pos_;
        return Value{std::move(items)};
      }
      if (peek() != ',') return fail("array items are not separated by ','");
      // Another value must follow, so the ] in [1,] fails as not being a JSON value.
      ++pos_;
    }
  }

  // Reads exactly four hexadecimal digits. from_chars stops early at a foreign character, hence
  // the check of `end`; the position moves only on success.
  std::optional<unsigned> hex4() {
    if (pos_ + 4 > text_.size()) return std::nullopt;
    unsigned value = 0;
    const char* first = text_.data() + pos_;
    const auto [end, error] = std::from_chars(first, first + 4, value, 16);
    if (error != std::errc() || end != first + 4) return std::nullopt;
    pos_ += 4;
    return value;
  }

  // After "\u": one code point, a surrogate pair counting as one.
  std::optional<char32_t> unicode_escape() {
    const std::optional<unsigned> first = hex4();
    if (!first) return std::nullopt;
    // A low surrogate cannot come first; a high one must be followed at once by an escaped low
    // one.
    if (*first >= 0xDC00 && *first <= 0xDFFF) return std::nullopt;
    if (*first < 0xD800 || *first > 0xDBFF) return static_cast<char32_t>(*first);
    if (!take("\\u")) return std::nullopt;
    const std::optional<unsigned> second = hex4();
    if (!second || *second < 0xDC00 || *second > 0xDFFF) return std::nullopt;
    // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
    return static_cast<char32_t>(0x10000 + ((*first - 0xD800) << 10) + (*second - 0xDC00));
  }

  std::optional<std::string> parse_string() {
    ++pos_;  // "
    std::string out;
    while (true) {
      if (at_end()) return fail("a text is not closed");
      const char c = text_[pos_++];
      if (c == '"') return out;
      // Without the cast, the bytes of a multi-byte character would be negative where char is
      // signed, and would be refused here as control characters.
      if (static_cast<unsigned char>(c) < 0x20) return fail("a text holds a control character");
      if (c != '\\') {
        out.push_back(c);
        continue;
      }
      if (at_end()) return fail("a text is not closed");
      const char escape = text_[pos_++];
      switch (escape) {
        case '"':
        case '\\':
        case '/':
          out.push_back(escape);
          break;
        case 'b':
          out.push_back('\b');
          break;
        case 'f':
          out.push_back('\f');
          break;
        case 'n':
          out.push_back('\n');
          break;
        case 'r':
          out.push_back('\r');
          break;
        case 't':
          out.push_back('\t');
          break;
        case 'u': {
          const std::optional<char32_t> code_point = unicode_escape();
          if (!code_point) return fail("a text holds a broken \\u escape");
          append_utf8(out, *code_point);
          break;
        }
        default:
          return fail("a text holds an unknown escape");
      }
    }
  }

  // The grammar first (from_chars alone would take "01" or "1."), then the value.
  std::optional<Value> parse_number() {
    const std::size_t start = pos_;
    const auto digits = [&] {
      const std::size_t first = pos_;
      while (!at_end() && peek() >= '0' && peek() <= '9') ++pos_;
      return pos_ > first;
    };
    take("-");
    // The whole part is a single 0 or a run of digits, so "0.5" passes while "-012" fails.
    if (take("0")) {
      if (!at_end() && peek() >= '0' && peek() <= '9') return fail("a number has a leading zero");
    } else if (!digits()) {
      return fail("not a JSON value");
    }
    if (take(".") && !digits()) return fail("a number has no digits after its point");
    if (!at_end() && (peek() == 'e' || peek() == 'E')) {
      ++pos_;
      if (!take("+")) take("-");
      if (!digits()) return fail("a number has no digits in its exponent");
    }
    double value = 0;
    const char* first = text_.data() + start;
    // The characters already fit the grammar, so what can still fail is the range, as with 1e999.
    const auto [end, error] = std::from_chars(first, text_.data() + pos_, value);
    if (error != std::errc() || end != text_.data() + pos_ || !std::isfinite(value)) {
      return fail("a number is out of range");
    }
    return Value{value};
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::string error_;
};

}  // namespace

// Searches in order and returns a pointer into this value, which holds only as long as the
// object's values are neither changed nor destroyed.
const Value* Value::member(std::string_view key) const {
  const Object* object = as_object();
  if (object == nullptr) return nullptr;
  for (std::size_t i = 0; i < object->keys.size(); ++i) {
    if (object->keys[i] == key) return &object->values[i];
  }
  return nullptr;
}

ReadResult read(std::string_view text) {
  // The mark is itself valid UTF-8, so the next check would let it through.
  if (text.starts_with(kByteOrderMark)) return {std::nullopt, "it starts with a byte-order mark"};
  if (!is_valid_utf8(text)) return {std::nullopt, "it is not valid UTF-8"};
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    return {std::nullopt, "it is empty"};
  }
  return Parser(text).document();
}

const char* kind_name(const Value& value) {
  // The cases follow the order of the types in the variant of Value; reordering those means
  // changing these.
  switch (value.data.index()) {
    case 0:
      return "null";
    case 1:
      return "true or false";
    case 2:
      return "a number";
    case 3:
      return "a text";
    case 4:
      return "an array";
    default:
      return "an object";
  }
}

}  // namespace tarvik::json
