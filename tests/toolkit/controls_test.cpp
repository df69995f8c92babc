/*
 * Checks when the toolkit's controls call their handlers, for writes by code as well as for keys
 * and mouse clicks, and that they keep their values once the process stops showing. Each test puts
 * its controls on a parent widget of its own, registers a handler that counts or records, and then
 * drives the control. A text field's handler has to pass the edit back through show_text, which
 * stores the text without calling the handler again, whereas set_text with a different text does
 * call it.
 */
#include "toolkit/controls.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <string>
#include <vector>

#include "toolkit/showing.h"

namespace tarvik::toolkit {
namespace {

TEST(TextField, RaisesChangeOnlyForARealChange) {
  // Declared before the controls, here and in the other tests, so that it is destroyed after them.
  QWidget parent;
  TextField field(&parent, {});
  field.show_text("320");
  int changes = 0;
  field.on_edit([&](const std::string& text) {
    field.show_text(text);
    ++changes;
  });
  // The field already holds this text, so the handler isn't called.
  field.set_text("320");
  EXPECT_EQ(changes, 0);
  field.set_text("330");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(field.widget()->text().toStdString(), "330");
}

// Too long for its field, a text shows its start while nobody edits the field.
TEST(TextField, ALongTextShowsItsStart) {
  QWidget parent;
  TextField field(&parent, {0, 0, 600, 285});
  field.show_text("1026.69133192389");
  // QLineEdit scrolls to keep its cursor in view, and setting a text leaves the cursor at the end;
  // only with the cursor back at 0 does the start show.
  EXPECT_EQ(field.widget()->cursorPosition(), 0);
}

// The inner set_text runs the whole handler for "1" before it returns, so "enter 1" and "leave 1"
// come between the outer call's two entries. The outer call then reads the replaced text and also
// records "leave 1", not "leave 0".
TEST(TextField, AReplacementInsideTheHandlerIsHandledNestedFirst) {
  QWidget parent;
  TextField field(&parent, {});
  field.show_text("320");
  std::vector<std::string> seen;
  field.on_edit([&](const std::string& text) {
    field.show_text(text);
    seen.push_back("enter " + field.text());
    if (field.text() == "0") field.set_text("1");
    seen.push_back("leave " + field.text());
  });
  field.set_text("0");
  EXPECT_EQ(seen, (std::vector<std::string>{"enter 0", "enter 1", "leave 1", "leave 1"}));
}

TEST(TextField, EachKeystrokeIsAChange) {
  QWidget parent;
  TextField field(&parent, {});
  std::vector<std::string> seen;
  field.on_edit([&](const std::string& text) {
    field.show_text(text);
    seen.push_back(field.text());
  });
  // Keys go to the widget one at a time, so the handler sees the text grow instead of one final
  // "12".
  QTest::keyClicks(field.widget(), "12");
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "12"}));
}

// Once the process stops showing, the program reads and changes its controls exactly as
// before, with the same change events, while the widgets keep what they showed.
bool reads_alike_and_leaves_the_widgets() {
  // The result is returned instead of checked with EXPECT macros, because this runs in a child
  // process whose exit code is all that the test sees.
  QWidget parent;
  TextField field(&parent, {});
  field.show_text("320");
  Label label(&parent, "Turns", {});
  ProgressBar bar(&parent, "", {});
  bar.set_value(40);
  std::vector<std::string> seen;
  field.on_edit([&](const std::string& text) {
    field.show_text(text);
    seen.push_back(field.text());
    if (field.text() == "0") field.set_text("1");
  });
  // What was set above is what the widgets must go on showing: "320", "Turns" and 40. All that
  // follows may change only what the program reads.
  stop_showing();
  field.set_text("0");
  field.set_colour(colours::kRed);
  label.set_caption("Layers");
  bar.set_value(100);
  // The handler ran for "0" and, nested in it, for the replacement "1", just as it would while
  // showing.
  return seen == std::vector<std::string>{"0", "1"} && field.text() == "1" &&
         field.colour() == colours::kRed && label.caption() == "Layers" && bar.value() == 100 &&
         field.widget()->text() == "320" && label.widget()->text() == "Turns" &&
         parent.findChild<QProgressBar*>()->value() == 40;
}

TEST(StoppedShowing, TheProgramReadsItsControlsAsBeforeAndTheWidgetsStay) {
  // EXPECT_EXIT runs its statement in a child process, so stopping the showing there doesn't reach
  // the other tests. The empty pattern accepts any error output.
  EXPECT_EXIT(std::exit(reads_alike_and_leaves_the_widgets() ? 0 : 1), testing::ExitedWithCode(0),
              "");
}

TEST(OptionButton, CodeSelectionClicksAndClearsTheOthers) {
  QWidget parent;
  // The buttons share this group, through which selecting one clears the other; it is declared
  // first so that it outlives them.
  OptionGroup group;
  OptionButton first(&parent, group, "Damped RCL", {});
  OptionButton second(&parent, group, "Controlled RCL", {});
  std::vector<std::string> clicks;
  first.on_click([&] { clicks.push_back("first"); });
  second.on_click([&] { clicks.push_back("second"); });
  first.set_value(true);
  // Selecting the second clears the first without a click for the first: the list below has no
  // entry for it.
  second.set_value(true);
  EXPECT_FALSE(first.value());
  EXPECT_TRUE(second.value());
  second.set_value(true);  // already selected: no change, no click
  first.click();           // a user's click
  first.click();           // a user's click on the selected button still clicks
  EXPECT_EQ(clicks, (std::vector<std::string>{"first", "second", "first", "first"}));
  EXPECT_TRUE(first.widget()->isChecked());
  EXPECT_FALSE(second.widget()->isChecked());
}

TEST(OptionButton, AUserClickOnTheWidgetSelectsIt) {
  QWidget parent;
  OptionGroup group;
  OptionButton first(&parent, group, "a", {});
  OptionButton second(&parent, group, "b", {});
  first.set_value(true);
  int clicks = 0;
  // Registered after the selection by code, so the count starts with the mouse.
  first.on_click([&] { ++clicks; });
  QTest::mouseClick(first.widget(), Qt::LeftButton);  // on the selected one: stays selected
  EXPECT_TRUE(first.value());
  EXPECT_TRUE(first.widget()->isChecked());
  EXPECT_EQ(clicks, 1);
  QTest::mouseClick(second.widget(), Qt::LeftButton);
  EXPECT_TRUE(second.value());
  EXPECT_FALSE(first.widget()->isChecked());
}

// A click toggles the box, so the value goes from false to true by code, back to false by click()
// and to true by the mouse, one call of the handler each. Writing the value it already has calls
// nothing.
TEST(CheckBox, ClicksOnEveryChangeOfItsValue) {
  QWidget parent;
  CheckBox box(&parent, "Projectile simulation", {});
  int clicks = 0;
  box.on_click([&] { ++clicks; });
  box.set_value(false);
  EXPECT_EQ(clicks, 0);
  box.set_value(true);
  box.click();
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(box.value());
  QTest::mouseClick(box.widget(), Qt::LeftButton);
  EXPECT_TRUE(box.value());
  EXPECT_EQ(clicks, 3);
}

}  // namespace
}  // namespace tarvik::toolkit
