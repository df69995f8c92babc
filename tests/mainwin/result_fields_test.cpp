/*
 * Checks what the designer window shows and how the keyboard moves through it, each test on a
 * freshly started program. Result fields must be locked and out of the focus order, while Tab
 * visits the inputs in a fixed sequence. The other tests set input texts and read the bank energy
 * or the notes label straight afterwards, so they rely on a text change recalculating at once.
 * Forced values are the exception: there the test asks the session for the calculation itself.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPalette>
#include <string>
#include <vector>

#include "core/texts.h"
#include "program.h"

namespace tarvik::testing {
namespace {

// Pointers into the window, so the list is valid only while the program that owns it lives.
std::vector<toolkit::TextField*> result_fields(frmMain& w) {
  return {&w.Text8,  &w.Text9,  &w.Text10, &w.Text11, &w.Text12, &w.Text13, &w.Text16,
          &w.Text17, &w.Text18, &w.Text19, &w.Text20, &w.Text21, &w.Text22};
}

TEST(ResultFields, AreReadOnlyOnTheWindowBackgroundAndTakeNoFocus) {
  Program p;
  frmMain& w = p.start();
  for (toolkit::TextField* field : result_fields(w)) {
    const QLineEdit* edit = field->widget();
    EXPECT_TRUE(field->locked()) << field->text();
    EXPECT_EQ(edit->focusPolicy(), Qt::NoFocus) << field->text();
    EXPECT_EQ(edit->palette().color(QPalette::Base), edit->palette().color(QPalette::Window))
        << field->text();
  }
  // rejected: the inputs keep the white box and the focus
  for (toolkit::TextField* input : {&w.Text1, &w.Text7, &w.Text14, &w.Text15}) {
    EXPECT_FALSE(input->locked());
    EXPECT_EQ(input->widget()->focusPolicy(), Qt::StrongFocus);
    EXPECT_NE(input->widget()->palette().color(QPalette::Base),
              input->widget()->palette().color(QPalette::Window));
  }
}

// The widgets Tab reaches from `first`, in order, once round the window.
std::vector<QWidget*> tab_stops(QWidget* first) {
  std::vector<QWidget*> stops;
  QWidget* widget = first;
  do {
    // Keeps widgets whose policy includes Tab, which Qt::StrongFocus does and Qt::NoFocus doesn't.
    // The window is not its own ancestor, so it is left out too.
    if ((widget->focusPolicy() & Qt::TabFocus) && first->window()->isAncestorOf(widget)) {
      stops.push_back(widget);
    }
    // The focus chain is a ring, so the walk ends on coming back to first; testing at the bottom
    // lets first itself be counted.
    widget = widget->nextInFocusChain();
  } while (widget != first);
  return stops;
}

TEST(ResultFields, TabFollowsTheReadingOrderOfTheInputs) {
  Program p;
  frmMain& w = p.start();
  const std::vector<QWidget*> expected = {
      w.Text1.widget(),    w.Text2.widget(),     w.Text3.widget(),   w.Text4.widget(),
      w.Text5.widget(),    w.Text6.widget(),     w.Text7.widget(),   w.wire_chooser.gauge,
      w.wire_chooser.size, w.wire_chooser.grade, w.Check1.widget(),  w.Text14.widget(),
      w.Text15.widget(),   w.Text23.widget(),    w.Option1.widget(), w.Option2.widget()};
  EXPECT_EQ(tab_stops(w.Text1.widget()), expected);
}

// The figures fit half the capacity times the voltage squared: 1000 uF at 300 V gives 45 J, at 400
// V 80 J, and 470 uF at 400 V 37.6 J. A text that is no number gives 0. The results carry a
// leading space.
TEST(BankEnergy, IsShownBesideTheCapacitorFieldsAtEveryCalculation) {
  Program p;
  frmMain& w = p.start();
  EXPECT_EQ(w.Label43.caption(), "Bank energy");
  EXPECT_EQ(w.Label44.caption(), "J");
  EXPECT_EQ(w.Text22.widget()->parentWidget(), w.Frame4);
  EXPECT_EQ(w.Text22.text(), " 45");
  w.Text14.set_text("400");
  EXPECT_EQ(w.Text22.text(), " 80");
  w.Text15.set_text("470");
  EXPECT_EQ(w.Text22.text(), " 37.6");
  w.Text14.set_text("abc");
  EXPECT_EQ(w.Text22.text(), " 0");
}

struct NotesCase {
  const char* field;
  const char* text;
  const char* notes;
  Colour colour;
};

class EstimateNotes : public ::testing::TestWithParam<NotesCase> {};

TEST_P(EstimateNotes, WarnWhenThePeakEstimatesAreNegative) {
  Program p;
  frmMain& w = p.start();
  // A std::string, because == on two const char pointers would compare addresses. Any name but
  // Text7 selects Text1.
  const std::string field = GetParam().field;
  (field == "Text7" ? w.Text7 : w.Text1).set_text(GetParam().text);
  EXPECT_EQ(w.Label29.caption(), GetParam().notes);
  EXPECT_EQ(w.Label29.colour(), GetParam().colour);
}

// Text7 at -5 or 0.01 makes the estimates meaningless and 5.8 is fine; 330 in Text1 leaves a layer
// incomplete. Only the fine case is green.
INSTANTIATE_TEST_SUITE_P(
    frmMain, EstimateNotes,
    ::testing::Values(NotesCase{"Text7", "-5", texts::kNotesMeaningless, colours::kDarkRed},
                      NotesCase{"Text7", "0.01", texts::kNotesMeaningless, colours::kDarkRed},
                      NotesCase{"Text7", "5.8", texts::kNotesOk, colours::kDarkGreen},
                      NotesCase{"Text1", "330", texts::kNotesLayerIncomplete, colours::kDarkRed}));

// The warning outranks the forced note and gives way again: 13.1 is about 20 times .657, so going
// back to .657 brings x down to about 1.
TEST(EstimateNotes, StayOverTheForcedValuesNote) {
  Program p;
  frmMain& w = p.start();
  w.Check1.click();
  EXPECT_EQ(w.Label29.caption(), texts::kNotesForced);
  p.force().Text2.set_text("13.1");  // x = R / Z0 about 20, past the estimate's zero
  p.app.simulation().act([](DesignSession& session) { session.Calculate(); });
  EXPECT_EQ(w.Label29.caption(), texts::kNotesMeaningless);
  p.force().Text2.set_text(".657");
  p.app.simulation().act([](DesignSession& session) { session.Calculate(); });
  EXPECT_EQ(w.Label29.caption(), texts::kNotesForced);
}

}  // namespace
}  // namespace tarvik::testing
