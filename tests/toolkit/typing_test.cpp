// Typing into a field whose change handler replaces texts it does not take: the replacement
// is what the program reads at once, while the screen keeps what the user typed until the
// edit ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "toolkit/controls.h"
#include "toolkit/qt_colour.h"

namespace tarvik::toolkit {
namespace {

// The text form of the limit. The handler compares with the number 0.001 and the expected tool tip
// spells it out, so all three must change together.
constexpr const char* kLeast = "0.001";

// A field with the lower-limit rule of a measured value, and what its handler saw.
struct LimitedField {
  explicit LimitedField(QWidget* parent, const char* text = "1") : field(parent, {}) {
    field.show_text(text);
    // The program takes each edit, shows it back and then applies its rule.
    field.on_edit([this](const std::string& edited) {
      field.show_text(edited);
      seen.push_back(field.text());
      if (leading_number(field.text()) < 0.001) field.set_text(kLeast);
    });
  }
  void select_all() { QTest::keyClick(field.widget(), Qt::Key_A, Qt::ControlModifier); }
  void type(const char* keys) { QTest::keyClicks(field.widget(), keys); }
  bool tinted() const {
    const QLineEdit* edit = field.widget();
    return edit->palette().color(QPalette::Base) !=
           QApplication::palette(edit).color(QPalette::Base);
  }
  std::string shown() const { return field.widget()->text().toStdString(); }
  std::string tip() const { return field.widget()->toolTip().toStdString(); }

  TextField field;
  std::vector<std::string> seen;
};

// What follows the typing: nothing, so the edit is still open; the Return key; or a write by the
// program.
enum class Ending { none, enter, code_write };

struct TypingCase {
  const char* name;
  const char* keys;  // typed over the selected text; "\b" clears it
  Ending ending;
  const char* shown;
  const char* used;
  bool tinted;
  const char* tip;
};

constexpr const char* kUsing = "Using 0.001 until a valid value is typed";
constexpr const char* kUsingAndComma =
    "Using 0.001 until a valid value is typed; use a point as the decimal mark";

class Typing : public ::testing::TestWithParam<TypingCase> {};

TEST_P(Typing, KeepsWhatIsTypedAndUsesTheRulesText) {
  const TypingCase& c = GetParam();
  QWidget parent;
  LimitedField f(&parent);
  f.select_all();
  if (std::string(c.keys) == "\b") {
    QTest::keyClick(f.field.widget(), Qt::Key_Backspace);
  } else {
    f.type(c.keys);
  }
  if (c.ending == Ending::enter) QTest::keyClick(f.field.widget(), Qt::Key_Return);
  if (c.ending == Ending::code_write) f.field.set_text("2");
  EXPECT_EQ(f.shown(), c.shown);
  EXPECT_EQ(f.field.text(), c.used);
  EXPECT_EQ(f.tinted(), c.tinted);
  EXPECT_EQ(f.tip(), c.tip);
}

INSTANTIATE_TEST_SUITE_P(
    LowerLimit, Typing,
    ::testing::Values(
        TypingCase{"Valid", "0.45", Ending::none, "0.45", "0.45", false, ""},
        TypingCase{"ValidThenEnter", "0.45", Ending::enter, "0.45", "0.45", false, ""},
        TypingCase{"FirstKey", "0", Ending::none, "0", "0.001", true, kUsing},
        TypingCase{"HalfANumber", "0.", Ending::none, "0.", "0.001", true, kUsing},
        TypingCase{"Cleared", "\b", Ending::none, "", "0.001", true, kUsing},
        TypingCase{"TheLimitItself", "0.001", Ending::none, "0.001", "0.001", false, ""},
        TypingCase{"InvalidThenEnter", "0", Ending::enter, "0.001", "0.001", false, ""},
        TypingCase{"ClearedThenEnter", "\b", Ending::enter, "0.001", "0.001", false, ""},
        TypingCase{"Comma", "0,5", Ending::none, "0,5", "0.001", true, kUsingAndComma},
        TypingCase{"CommaThenEnter", "0,5", Ending::enter, "0,5", "0.001", true, kUsingAndComma},
        TypingCase{"CommaTheRuleTakes", "2,5", Ending::enter, "2,5", "2,5", true,
                   "use a point as the decimal mark"},
        TypingCase{"CommaThenACodeWrite", "0,5", Ending::code_write, "2", "2", false, ""},
        TypingCase{"ThenACodeWrite", "0", Ending::code_write, "2", "2", false, ""}),
    [](const ::testing::TestParamInfo<TypingCase>& row) { return row.param.name; });

// Each key builds on the text shown, not on the replacement: after 0 the next key gives 0. and not
// 0.001 with a dot added. The first two texts read as 0 and are replaced; 0.4 is taken as it is.
TEST(Typing, TheRulesReplacementIsHandledNestedInsideTheKeystroke) {
  QWidget parent;
  LimitedField f(&parent);
  f.select_all();
  f.type("0.4");
  EXPECT_EQ(f.seen, (std::vector<std::string>{"0", "0.001", "0.", "0.001", "0.4"}));
}

TEST(Typing, EndingTheEditWritesTheTypedTextAsCodeWould) {
  QWidget parent;
  LimitedField f(&parent);
  f.select_all();
  f.type("0");
  // Drops the events of the keystroke, so that only those raised by ending the edit are left to
  // check.
  f.seen.clear();
  // Enter passes the typed 0 through the handler again, and this time the replacement reaches the
  // screen as well. That leaves nothing pending, so the second Enter raises no event.
  QTest::keyClick(f.field.widget(), Qt::Key_Return);
  EXPECT_EQ(f.seen, (std::vector<std::string>{"0", "0.001"}));
  QTest::keyClick(f.field.widget(), Qt::Key_Return);  // nothing left to take
  EXPECT_EQ(f.seen.size(), 2u);
}

// No edit is open here, so the replacement made inside the handler is shown immediately and there
// is no mismatch to mark with a tint.
TEST(Typing, CodeWritesAreShownAtOnceAsBefore) {
  QWidget parent;
  LimitedField f(&parent);
  f.field.set_text("0");
  EXPECT_EQ(f.shown(), "0.001");
  EXPECT_EQ(f.field.text(), "0.001");
  EXPECT_FALSE(f.tinted());
  EXPECT_EQ(f.seen, (std::vector<std::string>{"0", "0.001"}));
}

// The program showing its own text again (every window shows its state after each action)
// leaves a typed decimal comma on the screen; only a new text of the program replaces it.
TEST(Typing, ADecimalCommaStaysUntilTheProgramsTextChanges) {
  QWidget parent;
  LimitedField f(&parent);
  f.select_all();
  f.type("0,5");
  QTest::keyClick(f.field.widget(), Qt::Key_Return);
  f.field.show_text(kLeast);
  EXPECT_EQ(f.shown(), "0,5");
  EXPECT_EQ(f.field.widget()->palette().color(QPalette::Base), to_qcolor(colours::kCommaField));
  f.field.show_text("3");
  EXPECT_EQ(f.shown(), "3");
  EXPECT_FALSE(f.tinted());
  EXPECT_EQ(f.tip(), "");
}

// Focus moving on (Tab, or another window becoming active) ends the edit as Enter does.
class FocusLeaving : public ::testing::TestWithParam<bool> {};

TEST_P(FocusLeaving, AppliesTheRuleToTheTypedText) {
  const bool other_window = GetParam();
  QWidget window;
  LimitedField f(&window);
  TextField next(&window, {0, 600, 0, 0});
  QWidget other;
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  f.field.widget()->setFocus();
  f.select_all();
  f.type("0");
  ASSERT_EQ(f.shown(), "0");
  if (other_window) {
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  } else {
    QTest::keyClick(f.field.widget(), Qt::Key_Tab);
    ASSERT_TRUE(next.widget()->hasFocus());
  }
  EXPECT_EQ(f.shown(), "0.001");
  EXPECT_EQ(f.field.text(), "0.001");
  EXPECT_FALSE(f.tinted());
}

// False leaves with Tab, true by activating the other window.
INSTANTIATE_TEST_SUITE_P(TabOrWindow, FocusLeaving, ::testing::Bool());

}  // namespace
}  // namespace tarvik::toolkit
