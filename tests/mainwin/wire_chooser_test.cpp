// The designer's wire chooser fills the wire fields of the session, and the fields stay the
// user's: typing in them leaves the chooser at no choice.

#include "mainwin/wire_chooser.h"

#include <gtest/gtest.h>

#include <QTest>

#include "program.h"
#include "session/forms.h"

namespace tarvik::testing {
namespace {

struct Choice {
  WireGauge gauge;
  // Counts from 0 in the table of sizes, one less than the row in the chooser.
  int size;  // index into the gauge's sizes
  EnamelGrade grade;
};

// Starts a program for each case and holds the steps both tests share.
class WireChoice : public ::testing::TestWithParam<Choice> {
 protected:
  WireChoice() : main_(p_.start()) {}

  const CoilForm& coil() { return *p_.app.simulation().session().coil(); }
  // The size goes last, so that it is chosen from the list of the right gauge and with the grade
  // already set. The casts rely on the enumerators being in the order of the rows.
  void choose(const Choice& c) {
    main_.wire_chooser.gauge->setCurrentIndex(static_cast<int>(c.gauge));
    main_.wire_chooser.grade->setCurrentIndex(static_cast<int>(c.grade));
    // Row 0 stands for no choice, so size 7 of the table is row 8.
    main_.wire_chooser.size->setCurrentIndex(c.size + 1);
  }

  // Must stay declared before main_, which is bound to the window that p_.start() returns; members
  // are initialised in order of declaration.
  Program p_;
  frmMain& main_;
};

TEST_P(WireChoice, FillsBothWireFieldsOfTheSession) {
  const Choice& c = GetParam();
  // The expected texts come from the same table and function, so the test checks their way into
  // the session and the window, not the figures themselves.
  const WireTexts expected =
      wire_texts(wire_sizes(c.gauge)[static_cast<std::size_t>(c.size)], c.grade);
  const long redraws = p_.app.simulation().redraws();
  choose(c);
  EXPECT_EQ(coil().texts(coil_field::kWireDiameter), expected.wire_diameter_mm);
  EXPECT_EQ(coil().texts(coil_field::kEnamel), expected.enamel_um);
  EXPECT_EQ(main_.Text2.text(), expected.wire_diameter_mm);
  EXPECT_EQ(main_.Text3.text(), expected.enamel_um);
  // Filling the fields must also reach the simulation, which shows as at least one more redraw.
  EXPECT_GT(p_.app.simulation().redraws(), redraws);
  ASSERT_TRUE(main_.wire_chooser.chosen_size());
  EXPECT_EQ(main_.wire_chooser.chosen_size()->label,
            wire_sizes(c.gauge)[static_cast<std::size_t>(c.size)].label);
}

TEST_P(WireChoice, TypingInAWireFieldLeavesNoChoice) {
  choose(GetParam());
  for (toolkit::TextField* field : {&main_.Text2, &main_.Text3}) {
    // Chosen anew for each field, since typing in Text2 has just dropped the choice that the Text3
    // round starts from.
    choose(GetParam());
    ASSERT_TRUE(main_.wire_chooser.chosen_size());
    field->widget()->setFocus();
    // End puts the cursor behind the last character, so the 1 is appended and the chosen text is
    // not replaced.
    QTest::keyClick(field->widget(), Qt::Key_End);
    QTest::keyClicks(field->widget(), "1");
    EXPECT_FALSE(main_.wire_chooser.chosen_size());
    EXPECT_EQ(main_.wire_chooser.size->currentIndex(), 0);
  }
  // What was typed stays; the chooser wrote nothing over it.
  EXPECT_EQ(main_.Text3.text(), coil().texts(coil_field::kEnamel));
  // Together with the comparison above, this shows that the typed 1 reached the session and was
  // not overwritten when the chooser went back to row 0.
  EXPECT_TRUE(main_.Text3.text().ends_with("1"));
}

INSTANTIATE_TEST_SUITE_P(Gauges, WireChoice,
                         ::testing::Values(Choice{WireGauge::awg, 7, EnamelGrade::grade1},
                                           Choice{WireGauge::swg, 7, EnamelGrade::grade2},
                                           Choice{WireGauge::metric, 20, EnamelGrade::grade3}));

// The grade affects the enamel only: row 2 is grade3, and the bare diameter must stay the same
// while the enamel text changes.
TEST(WireChooser, AnotherGradeRefillsTheEnamelOfTheChosenSize) {
  Program p;
  frmMain& main = p.start();
  main.wire_chooser.size->setCurrentIndex(8);  // AWG 18
  const std::string bare = main.Text2.text();
  const std::string grade1 = main.Text3.text();
  main.wire_chooser.grade->setCurrentIndex(2);
  EXPECT_EQ(main.Text2.text(), bare);
  EXPECT_NE(main.Text3.text(), grade1);
  EXPECT_EQ(main.Text3.text(),
            wire_texts(*main.wire_chooser.chosen_size(), EnamelGrade::grade3).enamel_um);
}

// Without a size chosen neither a grade nor a gauge writes anything.
TEST(WireChooser, WithoutASizeTheFieldsStayAsTheyAre) {
  Program p;
  frmMain& main = p.start();
  // An unchanged count shows that the two selections below didn't even write the same texts again.
  const long redraws = p.app.simulation().redraws();
  main.wire_chooser.grade->setCurrentIndex(1);
  main.wire_chooser.gauge->setCurrentIndex(2);
  EXPECT_EQ(main.Text2.text(), "0.7");
  EXPECT_EQ(main.Text3.text(), "25");
  EXPECT_EQ(p.app.simulation().redraws(), redraws);
  // From here a size is chosen, and changing the gauge must drop it: the list is refilled with the
  // sizes of the new gauge plus the row for no choice.
  main.wire_chooser.size->setCurrentIndex(3);
  main.wire_chooser.gauge->setCurrentIndex(0);
  EXPECT_FALSE(main.wire_chooser.chosen_size());
  EXPECT_EQ(main.wire_chooser.size->count(),
            static_cast<int>(wire_sizes(WireGauge::awg).size()) + 1);
}

}  // namespace
}  // namespace tarvik::testing
