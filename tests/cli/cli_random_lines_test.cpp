// Random command lines from the real option set: whatever they hold, the command line keeps
// its promises about exit status, standard output, standard error and the files it writes.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonParseError>
#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <random>

#include "cli_fixture.h"
#include "cli_options.h"

namespace tarvik::cli {
namespace {

struct OptionUse {
  std::string name;
  std::string value;  // what the value stands for, as the help shows it; empty for a flag
};

// The options as the help lists them, but those that only print the help or the version.
// Each help line starts with the option and what its value stands for, within 36 columns.
std::vector<OptionUse> real_options() {
  // Reading the help keeps this list in step with the program: a new option takes part in the
  // random lines as soon as the help shows it.
  std::vector<OptionUse> options;
  std::istringstream help(usage_text());
  for (std::string line; std::getline(help, line);) {
    // The cut keeps the first word of a flag's description from being taken for its value. Blank
    // lines and continued descriptions leave a name that does not start with "--" and are dropped
    // below.
    std::istringstream words(line.substr(0, 36));
    OptionUse option;
    words >> option.name >> option.value;
    if (option.name.starts_with("--") && option.name != "--help" && option.name != "--version") {
      options.push_back(option);
    }
  }
  return options;
}

// Builds random command lines and remembers which files each should leave behind. That record
// covers the last line only, so it must be read before line() is called again. The folder is held
// by reference and has to outlive the maker.
class LineMaker {
 public:
  // Writes the input files that the random lines can name. One is a curve of 39 points, from 0, 0
  // to 19000, 38; the other has a single point and then a byte that cannot occur in UTF-8.
  explicit LineMaker(const ScratchFolder& folder) : folder_(folder) {
    std::string curve;
    for (int i = 0; i < 39; ++i) curve += std::to_string(i * 500) + ", " + std::to_string(i) + "\n";
    write_text_file(folder.file("curve.csv"), curve);
    write_text_file(folder.file("junk.csv"), "1,2\n\xff\n");
  }

  std::vector<std::string> line(std::mt19937& random) {
    outputs_.clear();
    std::vector<std::string> args;
    // Between 0 and 8 options, so an empty line is possible. An option may be drawn more than
    // once.
    const auto count = pick(random, 9);
    for (size_t i = 0; i < count; ++i) {
      const OptionUse& option = options_[pick(random, options_.size())];
      args.push_back(option.name);
      if (!option.value.empty()) args.push_back(value_for(option, random));
    }
    return args;
  }

  // The files the outputs of the last line name in the folder, and whether any of them names
  // a place that cannot be written (the last of an option's values counts).
  std::set<std::string> fine_outputs() const {
    // A set, because two options can name the same file, for example p1.pdf, which then exists
    // once.
    std::set<std::string> names;
    for (const auto& [option, name] : outputs_) {
      if (name) names.insert(*name);
    }
    return names;
  }
  // The design is saved under a name of its own and is left out of the outputs checked here:
  // saving is the design file's business, with tests of its own.
  static constexpr const char* kDesignFile = "design.json";
  bool names_a_bad_output() const {
    return std::any_of(outputs_.begin(), outputs_.end(),
                       [](const auto& output) { return !output.second; });
  }

 private:
  // Returns an index from 0 to count - 1. count must be at least 1: with 0 the subtraction wraps
  // round to the largest size_t.
  static size_t pick(std::mt19937& random, size_t count) {
    return std::uniform_int_distribution<size_t>(0, count - 1)(random);
  }

  template <size_t N>
  static std::string one_of(std::mt19937& random, const std::string (&values)[N]) {
    return values[pick(random, N)];
  }

  std::string number(std::mt19937& random) const {
    const std::string values[] = {"0",     "1",      "-1",     "300",  "0.001",
                                  "1e308", "-1e308", "1e-300", "12.5", "5000",
                                  "2500",  ".5",     "7e3",    "40",   "-0"};
    return one_of(random, values);
  }

  // Half of the draws are plain numbers, so that many lines get past the first field. The rest
  // includes broken UTF-8, such as a three-byte character cut after two bytes, control characters,
  // and 1e999, which is too large for a double.
  std::string text(std::mt19937& random) const {
    const std::string values[] = {"",      "abc",  "0,7",  " 12 ",  "1e",       "--",
                                  "5\xff", "\xc3", "\n",   "a\tb",  "\x01\x1f", "\x7f",
                                  "nan",   "inf",  "-inf", "1e999", "\xe2\x82", "1\r\n2"};
    return pick(random, 2) == 0 ? number(random) : one_of(random, values);
  }

  std::string output_path(const OptionUse& option, std::mt19937& random) {
    const std::string names[] = {"a.png", "b.pdf", "c.csv", "d.txt", "e.PNG", "f.pdf"};
    // Options that want a PDF get one of three fitting names. The others draw from mixed endings,
    // so a name may not suit its option, and the program may then refuse the line.
    const std::string name = option.value == "FILE.pdf"
                                 ? "p" + std::to_string(pick(random, 3)) + ".pdf"
                                 : one_of(random, names);
    // /dev/full is a Linux device that can be opened but fails on writing, as a full disk would.
    const std::string place = pick(random, 4) == 0 ? "/dev/full" : folder_.file(kDesignFile);
    if (option.name == "--save") return place;
    // A quarter of the paths fail on writing, a quarter lie in a folder that does not exist, and
    // half are good. Each case overwrites the option's earlier entry, so the last value counts.
    switch (pick(random, 4)) {
      case 0:
        outputs_[option.name] = std::nullopt;
        return "/dev/full";
      case 1:
        outputs_[option.name] = std::nullopt;
        return folder_.file("missing/" + name);
      default:
        outputs_[option.name] = name;
        return folder_.file(name);
    }
  }

  std::string value_for(const OptionUse& option, std::mt19937& random) {
    // These options read a file and must be caught by name before the FILE branch, which would
    // record them as outputs.
    if (option.name == "--bh-curve" || option.name == "--design") {
      const std::string files[] = {folder_.file("curve.csv"), folder_.file("junk.csv"),
                                   folder_.file("none.csv")};
      return one_of(random, files);
    }
    // Steps are the timescale over the time step: both stay small enough to run quickly.
    if (option.name == "--timestep-us") {
      const std::string values[] = {"1", "2", "5", "0.5", "abc", "", "-1", "\xff", "1e308"};
      return one_of(random, values);
    }
    if (option.name == "--timescale-us") {
      const std::string values[] = {"100", "2000", "5000", "0", "-5", "x", "\n", "1e-300"};
      return one_of(random, values);
    }
    if (option.value.starts_with("FILE")) return output_path(option, random);
    if (option.value == "N")
      return pick(random, 3) == 0 ? text(random) : std::to_string(pick(random, 7));
    if (option.value == "MODEL") {
      const std::string models[] = {"polynomial", "tanh", "custom", "tanh\n", "", "\xff"};
      return one_of(random, models);
    }
    // T gets a number in three draws out of four, half directly and a quarter through text(); the
    // remaining kinds get one in two.
    return option.value == "T" ? (pick(random, 2) == 0 ? number(random) : text(random))
                               : text(random);
  }

  const ScratchFolder& folder_;
  const std::vector<OptionUse> options_ = real_options();
  std::map<std::string, std::optional<std::string>> outputs_;
};

// Compares whole runs of letters in lower case, so "NaN" and "-inf" are found but "information" is
// not. The blank added at the end closes a word that ends the line. The casts are needed because
// isalpha() and tolower() are undefined for negative char values.
bool shows_a_number_that_is_not(const std::string& line) {
  std::string word;
  for (const char c : line + " ") {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      continue;
    }
    if (word == "nan" || word == "inf" || word == "infinity") return true;
    word.clear();
  }
  return false;
}

// The texts the windows show, in the JSON: the coil results, the graphs' lines, the readout.
std::vector<std::string> shown_texts(const QJsonObject& json) {
  std::vector<std::string> texts;
  // A member that is not a string adds an empty text, which the word check passes over. Without a
  // cursor the object is empty and adds nothing.
  const QJsonObject coil = json.value("coil").toObject();
  for (const QString& key : coil.keys()) texts.push_back(coil.value(key).toString().toStdString());
  for (const char* member : {"circuit_texts", "projectile_texts"}) {
    for (const QJsonValue& line : json.value(member).toArray()) {
      texts.push_back(line.toObject().value("text").toString().toStdString());
    }
  }
  const QJsonObject cursor = json.value("cursor").toObject();
  for (const QString& key : cursor.keys()) {
    texts.push_back(cursor.value(key).toString().toStdString());
  }
  return texts;
}

std::string shown(const std::vector<std::string>& args) {
  std::string line;
  for (const std::string& arg : args) {
    line += " '";
    for (const char c : arg) {
      const auto byte = static_cast<unsigned char>(c);
      // Bytes outside printable ASCII are written as \x and two digits, so the trace stays on one
      // line and can be read: a newline appears as \x0a. That takes five bytes with the
      // terminator, within the eight reserved.
      if (byte < 0x20 || byte >= 0x7f) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\x%02x", byte);
        line += escape;
      } else {
        line += c;
      }
    }
    line += "'";
  }
  return line;
}

TEST(CliRandomLines, KeepTheirPromises) {
  ScratchFolder folder;
  LineMaker maker(folder);
  // Taken after the maker has written its files, so the inputs are known before the first run and
  // can be told from outputs.
  const std::set<std::string> inputs = folder.names();
  // A fixed seed, so a failing line comes back on the next run with the same library.
  std::mt19937 random(20261222);
  for (int i = 0; i < 200; ++i) {
    std::vector<std::string> args = maker.line(random);
    if (random() % 2 == 0) args.push_back("--json");
    SCOPED_TRACE(shown(args));
    const CliResult result = run(args);
    // Looks through the arguments because the maker may have drawn --json itself, whatever the
    // coin above showed.
    const bool json = std::find(args.begin(), args.end(), "--json") != args.end();

    ASSERT_TRUE(result.status == 0 || result.status == 2) << result.status;
    EXPECT_TRUE(is_utf8(result.out));
    // A refused line may leave nothing but the inputs, even if some of its outputs were good; only
    // a success adds files to this set.
    std::set<std::string> expected = inputs;
    if (result.status == 2) {
      EXPECT_TRUE(result.out.empty()) << result.out;
      // One newline in all, and at the end: the error is a single complete line.
      EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
      EXPECT_TRUE(result.err.ends_with("\n")) << result.err;
    } else {
      EXPECT_TRUE(result.err.empty()) << result.err;
      // Success means that everything was written, so a line with an unwritable output must not
      // end with status 0.
      EXPECT_FALSE(maker.names_a_bad_output());
      const std::set<std::string> outputs = maker.fine_outputs();
      expected.insert(outputs.begin(), outputs.end());
      std::vector<std::string> lines;
      if (json) {
        QJsonParseError error;
        const QJsonDocument document =
            QJsonDocument::fromJson(QByteArray::fromStdString(result.out), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        EXPECT_TRUE(document.isObject());
        lines = shown_texts(document.object());
      } else {
        std::istringstream out(result.out);
        for (std::string line; std::getline(out, line);) lines.push_back(line);
      }
      for (const std::string& line : lines) EXPECT_FALSE(shows_a_number_that_is_not(line)) << line;
    }
    std::set<std::string> found = folder.names();
    // Left in place after a failure, so that a design file from a refused line counts as an
    // unexpected file.
    if (result.status == 0) found.erase(LineMaker::kDesignFile);
    EXPECT_EQ(found, expected);
    // Clears the outputs so that the next line starts from the inputs alone; a file left over
    // would be reported against the wrong command line.
    for (const std::string& name : folder.names()) {
      if (!inputs.contains(name)) std::filesystem::remove(folder.file(name));
    }
  }
}

}  // namespace
}  // namespace tarvik::cli
