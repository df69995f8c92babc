#pragma once
// The coil designer window: the coil and capacitor inputs, every result of the coil model,
// the switch to measured values, the simulation window's show/hide pair, the report print
// and the About box. It shows the session's designer; its closing is the program's end.

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <array>
#include <string>

#include "mainwin/status_bar.h"
#include "mainwin/wire_chooser.h"
#include "plot/page_header.h"
#include "plot/printing.h"
#include "settings/session_window.h"
#include "toolkit/controls.h"

namespace tarvik {

class App;

class frmMain : public SessionWindow {
 public:
  explicit frmMain(App& app);

  void show_form(const DesignSession& session) override;
  // The closing sequence: every other window closed, the placement kept, the program ended.
  void close_window() override;

  // The report of the current coil on `printer` (recalculating first); false when the
  // printer could not produce the document.
  bool print_coil_report(TextPrinter& printer);
  // The name printed at the top of the report's pages: the design file's name.
  std::string design_name() const;
  // The title names the design and marks its unsaved changes.
  void show_design_title();
  // The top of each printed page of the report: the design's name and today's date.
  PageHeader report_page_header() const;
  // The full report of what the windows show on `pages`, its graphs drawn once more from the
  // last redraw; false when the pages could not be produced.
  bool draw_full_report(ReportPages& pages);

 private:
  std::array<QGroupBox*, 6> frames_;

 public:
  QGroupBox* Frame1 = frames_[0];  // "Initial Data": the coil inputs
  QGroupBox* Frame2 = frames_[1];  // "Dimensional and packing result data"
  QGroupBox* Frame3 = frames_[2];  // "Mass and electrical calculated data"
  QGroupBox* Frame4 = frames_[3];  // "LCR simulation data": the capacitor bank
  QGroupBox* Frame5 = frames_[4];  // " LCR preliminary results"
  QGroupBox* Frame6 = frames_[5];  // " LCR Simulation Graph": the show/hide pair

  toolkit::TextField Text1 = field(&frmMain::Text1);    // number of turns, kept within 1 to 5000
  toolkit::TextField Text2 = field(&frmMain::Text2);    // bare copper diameter, mm; 0 becomes 1
  toolkit::TextField Text3 = field(&frmMain::Text3);    // enamel thickness, um
  toolkit::TextField Text4 = field(&frmMain::Text4);    // support diameter, mm
  toolkit::TextField Text5 = field(&frmMain::Text5);    // winding length, cm; 0 becomes 1
  toolkit::TextField Text6 = field(&frmMain::Text6);    // copper density, kg/m^3
  toolkit::TextField Text7 = field(&frmMain::Text7);    // conductivity, 10^7 S/m; 0.01 if not > 0
  toolkit::TextField Text8 = field(&frmMain::Text8);    // turns per layer
  toolkit::TextField Text9 = field(&frmMain::Text9);    // layers
  toolkit::TextField Text10 = field(&frmMain::Text10);  // external coil diameter, mm
  toolkit::TextField Text11 = field(&frmMain::Text11);  // wire length, m or km (Label20)
  toolkit::TextField Text12 = field(&frmMain::Text12);  // average coil radius, cm
  toolkit::TextField Text13 = field(&frmMain::Text13);  // coil thickness, cm
  toolkit::TextField Text14 = field(&frmMain::Text14);  // initial capacitor voltage, V
  toolkit::TextField Text15 = field(&frmMain::Text15);  // capacitor bank capacity, uF; 0 becomes 1
  toolkit::TextField Text16 = field(&frmMain::Text16);  // estimated peak current, A
  toolkit::TextField Text17 = field(&frmMain::Text17);  // coil copper weight, g or kg (Label28)
  toolkit::TextField Text18 = field(&frmMain::Text18);  // open-coil inductance, nH to H (Label27)
  toolkit::TextField Text19 = field(&frmMain::Text19);  // coil resistance, mOhm to KOhm (Label26)
  toolkit::TextField Text20 = field(&frmMain::Text20);  // estimated peak magnetic field, T
  toolkit::TextField Text21 = field(&frmMain::Text21);  // energy stored in the magnetic field, J
  toolkit::TextField Text22 = field(&frmMain::Text22);  // energy stored in the bank, J
  toolkit::TextField Text23 =
      field(&frmMain::Text23);  // the bank's voltage rating, V; empty for none
  toolkit::ProgressBar ProgressBar1 = progress_bar();  // layer completion, percent

  toolkit::Label Label1 = label(&frmMain::Label1);    // "Number of turns"
  toolkit::Label Label2 = label(&frmMain::Label2);    // "mm", unit of Text2
  toolkit::Label Label3 = label(&frmMain::Label3);    // "Bare copper diameter"
  toolkit::Label Label5 = label(&frmMain::Label5);    // "Enamel thickness"; a click recalculates
  toolkit::Label Label6 = label(&frmMain::Label6);    // "um", unit of Text3
  toolkit::Label Label7 = label(&frmMain::Label7);    // "Support diameter"; a click recalculates
  toolkit::Label Label8 = label(&frmMain::Label8);    // "mm", unit of Text4
  toolkit::Label Label9 = label(&frmMain::Label9);    // "Winding lenght"
  toolkit::Label Label10 = label(&frmMain::Label10);  // "cm", unit of Text5
  toolkit::Label Label11 = label(&frmMain::Label11);  // "Copper density"; a click recalculates
  toolkit::Label Label12 = label(&frmMain::Label12);  // "Kg/m^3", unit of Text6
  toolkit::Label Label13 = label(&frmMain::Label13);  // "Copper conductivity"; a click recalculates
  toolkit::Label Label14 = label(&frmMain::Label14);  // "x10^7 Siemens/m", unit of Text7
  toolkit::Label Label15 = label(&frmMain::Label15);  // "Turns per layer"
  toolkit::Label Label16 = label(&frmMain::Label16);  // "Layers"
  toolkit::Label Label17 = label(&frmMain::Label17);  // "External coil diameter"
  toolkit::Label Label18 = label(&frmMain::Label18);  // "mm", unit of Text10
  toolkit::Label Label19 = label(&frmMain::Label19);  // "Wire lenght"
  toolkit::Label Label20 = label(&frmMain::Label20);  // unit of Text11: "m" or "km"
  toolkit::Label Label21 = label(&frmMain::Label21);  // "Average coil radius"
  toolkit::Label Label22 = label(&frmMain::Label22);  // "cm", unit of Text12
  toolkit::Label Label23 = label(&frmMain::Label23);  // "Coil thickness"
  toolkit::Label Label24 = label(&frmMain::Label24);  // "cm", unit of Text13
  toolkit::Label Label25 = label(&frmMain::Label25);  // "Layer completion"
  toolkit::Label Label26 = label(&frmMain::Label26);  // unit of Text19: "Ohm", "mOhm" or "KOhm"
  toolkit::Label Label27 = label(&frmMain::Label27);  // unit of Text18: "uH", "nH", "mH" or "H"
  toolkit::Label Label28 = label(&frmMain::Label28);  // unit of Text17: "g" or "kg"
  toolkit::Label Label30 = label(&frmMain::Label30);  // "Joules", unit of Text21
  toolkit::Label Label31 = label(&frmMain::Label31);  // "uF", unit of Text15
  toolkit::Label Label32 = label(&frmMain::Label32);  // "V", unit of Text14
  toolkit::Label Label33 = label(&frmMain::Label33);  // "Initial capacitor voltage"
  toolkit::Label Label34 = label(&frmMain::Label34);  // "Coil copper weight"
  toolkit::Label Label35 = label(&frmMain::Label35);  // "Open Coil inductance"
  toolkit::Label Label36 = label(&frmMain::Label36);  // "Coil resistance"
  toolkit::Label Label37 = label(&frmMain::Label37);  // "Capacitor bank capacity"
  toolkit::Label Label38 = label(&frmMain::Label38);  // "Tesla", unit of Text20
  toolkit::Label Label39 = label(&frmMain::Label39);  // "A", unit of Text16
  toolkit::Label Label40 = label(&frmMain::Label40);  // "Estimated Peak Current"
  toolkit::Label Label41 = label(&frmMain::Label41);  // "Estimated peak magnetic field"
  toolkit::Label Label42 = label(&frmMain::Label42);  // "Energy stored in magnetic field"
  toolkit::Label Label43 = label(&frmMain::Label43);  // "Bank energy"
  toolkit::Label Label44 = label(&frmMain::Label44);  // "J", unit of Text22
  toolkit::Label Label45 = label(&frmMain::Label45);  // "Voltage rating"
  toolkit::Label Label46 = label(&frmMain::Label46);  // "V", unit of Text23
  toolkit::Label Label29;                             // the notes line, "Notes: Ok" or a warning

  toolkit::CheckBox Check1;  // use measured inductance and resistance (Force)
  toolkit::OptionGroup graph_options;
  toolkit::OptionButton Option1;  // "Show" the simulation window
  toolkit::OptionButton Option2;  // "Hidden": hide it; selected at start
  WireChooser wire_chooser;       // fills Text2 and Text3 with a gauge's size and enamel

  QMenu* mnuFile;          // "&File"
  QAction* mnuFileNew;     // "&New": the design after start-up
  QAction* mnuFileOpen;    // "&Open...": a design file
  QAction* mnuFileSave;    // "&Save": into the design's file, or as a new one
  QAction* mnuFileSaveAs;  // "Save &As...": into a file the user chooses
  QMenu* mnuFileRecent;    // "Open &Recent": the last eight design files
  QAction* printp;         // "&Print": the coil report
  QAction* mnuFileReport;  // "Report Pre&view...": the full report, in a print preview
  QAction* mnuFileExit;    // "&Quit"
  QMenu* mnuHelp;          // "&?"
  QAction* mnuHelpAbout;   // "&About": the About box, modal
  StatusBar* sbStatusBar;  // "Stato", the date and the time

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  toolkit::TextField field(toolkit::TextField frmMain::*member) const;
  toolkit::Label label(toolkit::Label frmMain::*member) const;
  toolkit::ProgressBar progress_bar() const;

  void show_results_read_only();
  void set_tab_order();
  void connect_events();
  void click(SessionControl control);
  void fill_wire(const WireTexts& texts);
  void restore_placement();
  void printp_click();
  void report_preview_click();
  void connect_design_menu();
  void fill_recent_menu();

  App& app_;
};

}  // namespace tarvik
