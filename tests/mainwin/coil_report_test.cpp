/*
 * Checks the printed coil report by starting the whole program, typing into the main window's
 * controls and printing to a recorder that keeps the lines and font sizes. The report has 37 lines
 * for a coil of whole layers and 38 when a warning applies. The notes line sits at index 25 and
 * pushes what follows down by one, so the fixed indices in these tests depend on whether it is
 * there. The last test goes through the menu command and the program's printing service instead of
 * a recorder.
 */
#include "session/coil_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "default_report.h"
#include "program.h"

namespace tarvik::testing {
namespace {

TEST(CoilReport, PrintsTheDefaultCoilLineByLineAtSixteenPoints) {
  Program p;
  frmMain& w = p.start();
  RecordingTextPrinter printer;
  // Taken after the start, which may calculate by itself, so the difference counts the printing
  // alone: exactly one calculation.
  const long before = p.app.session().calculations();
  EXPECT_TRUE(w.print_coil_report(printer));
  EXPECT_EQ(p.app.session().calculations(), before + 1);
  EXPECT_EQ(printer.lines, fixtures::default_report());
  // The size is set to 16 for the report and to 10 afterwards, so the printer isn't left at the
  // report's size.
  EXPECT_EQ(printer.sizes, (std::vector<double>{16, 10}));
  for (double size : printer.line_sizes) EXPECT_EQ(size, 16);
  EXPECT_EQ(printer.size, 10);
  EXPECT_EQ(printer.ended, 1);
  EXPECT_EQ(printer.lines[4].size(), 39u);
  EXPECT_EQ(printer.lines[30].size(), 38u);
}

TEST(CoilReport, PrintsTheNotesLineWhenItIsAWarning) {
  Program p;
  frmMain& w = p.start();
  w.Text1.set_text("330");
  RecordingTextPrinter printer;
  w.print_coil_report(printer);
  ASSERT_EQ(printer.lines.size(), 38u);
  // The outermost layer is a quarter full, which is what brings up the warning below.
  EXPECT_EQ(printer.lines[17], "Least layer percent: 25 %");
  EXPECT_EQ(printer.lines[25],
            "Notes: Warning!! The layer isn't complete, inductance value may be incorrect");
  EXPECT_EQ(printer.lines[26], "Coil resistance: 685.4 mOhm");
}

TEST(CoilReport, PrintsTheForcedValuesNote) {
  Program p;
  frmMain& w = p.start();
  w.Check1.click();
  RecordingTextPrinter printer;
  w.print_coil_report(printer);
  ASSERT_EQ(printer.lines.size(), 38u);
  EXPECT_EQ(printer.lines[25],
            "Notes: Warning!! Resistance and inductance values are forced by user");
}

TEST(CoilReport, PrintsKilometresAndTypedTextAsItStands) {
  Program p;
  frmMain& w = p.start();
  w.Text4.set_text("100");
  w.Text1.set_text("5000");
  // Text that is no number is printed as typed, while the weight calculated from it comes out as 0
  // g.
  w.Text6.set_text("abc");
  RecordingTextPrinter printer;
  w.print_coil_report(printer);
  EXPECT_EQ(printer.lines[19], "Wire lenght: 2.86 km");
  EXPECT_EQ(printer.lines[10], "Copper density:abc Kg/m^3");
  EXPECT_EQ(printer.lines.size(), 37u);  // whole layers: no notes line
  EXPECT_EQ(printer.lines[27], "Coil copper weight: 0 g");
}

TEST(CoilReport, TheMenuCommandPrintsThroughThePrintingService) {
  Program p;
  frmMain& w = p.start();
  w.printp->trigger();
  EXPECT_TRUE(p.printing.failures.empty());
  // Applies to the second trigger only. The list is empty after the first one, so the single
  // message expected below belongs to the refused printer.
  p.printing.give_printer = false;
  w.printp->trigger();
  EXPECT_EQ(p.printing.failures,
            std::vector<std::string>{"The coil calculations report was not printed."});
}

}  // namespace
}  // namespace tarvik::testing
