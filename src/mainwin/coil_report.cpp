/*
 * Builds the report as plain lines from what the designer window's controls show, and sends such
 * lines to a printer. Nothing is recalculated, so the report agrees with the window, including any
 * text in it that is not a number. Keeping the two steps apart lets the lines be used without a
 * printer.
 */
#include "mainwin/coil_report.h"

#include "core/number_text.h"
#include "core/texts.h"
#include "mainwin/frm_main.h"

namespace tarvik {
namespace {

constexpr double kReportFontSize = 16;

constexpr const char* kRule = "---------------------------------------";

}  // namespace

std::vector<std::string> coil_report_lines(const frmMain& w) {
  // Most units are fixed words here, but the wire length, resistance, inductance and weight take
  // theirs from a label beside the value, so number and unit must be read from the same state of
  // the window.
  std::vector<std::string> lines = {
      kRule,
      "Coil calculations report",
      kRule,
      "",
      "------------Initial data---------------",
      "Number of turns: " + w.Text1.text(),
      "Bare copper wire diameter:" + w.Text2.text() + " mm",
      "Enamel thickness:" + w.Text3.text() + " um",
      "Support diameter:" + w.Text4.text() + " mm",
      "Winding lenght:" + w.Text5.text() + " cm",
      "Copper density:" + w.Text6.text() + " Kg/m^3",
      "Copper conductivity:" + w.Text7.text() + "x10^7 Siemens/m",
      kRule,
      "",
      "------Dimensional and packing data-----",
      "Turns per layer:" + w.Text8.text(),
      "Layers:" + w.Text9.text(),
      "Least layer percent:" + single_number_item(w.ProgressBar1.value()) + "%",
      "Coil external diameter:" + w.Text10.text() + " mm",
      "Wire lenght:" + w.Text11.text() + " " + w.Label20.caption(),
      "Average coil radius:" + w.Text12.text() + " cm",
      "Coil thickness:" + w.Text13.text() + " cm",
      kRule,
      "",
      "-------Mass and electrical data--------",
  };
  if (w.Label29.caption() != texts::kNotesOk) lines.push_back(w.Label29.caption());
  const std::vector<std::string> rest = {
      "Coil resistance:" + w.Text19.text() + " " + w.Label26.caption(),
      "Open Coil inductance:" + w.Text18.text() + " " + w.Label27.caption(),
      "Coil copper weight:" + w.Text17.text() + " " + w.Label28.caption(),
      kRule,
      "",
      "------------RCL Simulation------------",
      "Initial voltage:" + w.Text14.text() + " V",
      "Capacitor bank:" + w.Text15.text() + " uF",
      "Estimated peak current:" + w.Text16.text() + " A",
      "Estimated peak magnetic field:" + w.Text20.text() + " Tesla",
      "Estimated peak magnetic field energy:" + w.Text21.text() + " J",
      kRule,
  };
  lines.insert(lines.end(), rest.begin(), rest.end());
  return lines;
}

bool print_report(const std::vector<std::string>& lines, TextPrinter& printer) {
  // Kept because the printer belongs to the caller, who gets its size back before the document is
  // ended, whether or not that succeeds.
  const double font_size = printer.font_size();
  printer.set_font_size(kReportFontSize);
  for (const std::string& line : lines) printer.print_line(line);
  printer.set_font_size(font_size);
  return printer.end_document();
}

}  // namespace tarvik
