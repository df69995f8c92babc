#pragma once
// The coil designer window: the coil and capacitor inputs, every result of the coil model,
// the switch to measured values, the simulation window's show/hide pair, the report print
// and the About box. Its load is the program's start and its unload the program's end.

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <array>
#include <string>

#include "mainwin/status_bar.h"
#include "plot/printing.h"
#include "toolkit/controls.h"
#include "toolkit/window.h"

namespace tarvik {

class App;

class frmMain : public toolkit::Window {
 public:
  explicit frmMain(App& app);

  // The one recalculation: the coil model into the store and the displays, the mirror into
  // the forcing dialog, then a redraw of the simulation window.
  void Calculate();
  // The report of the current coil on `printer` (recalculating first); false when the
  // printer could not produce the document.
  bool print_coil_report(TextPrinter& printer);

  long calculations() const { return calculations_; }

 private:
  std::array<QGroupBox*, 6> frames_;

 public:
  QGroupBox* Frame1 = frames_[0];
  QGroupBox* Frame2 = frames_[1];
  QGroupBox* Frame3 = frames_[2];
  QGroupBox* Frame4 = frames_[3];
  QGroupBox* Frame5 = frames_[4];
  QGroupBox* Frame6 = frames_[5];

  toolkit::TextField Text1 = field(&frmMain::Text1);
  toolkit::TextField Text2 = field(&frmMain::Text2);
  toolkit::TextField Text3 = field(&frmMain::Text3);
  toolkit::TextField Text4 = field(&frmMain::Text4);
  toolkit::TextField Text5 = field(&frmMain::Text5);
  toolkit::TextField Text6 = field(&frmMain::Text6);
  toolkit::TextField Text7 = field(&frmMain::Text7);
  toolkit::TextField Text8 = field(&frmMain::Text8);
  toolkit::TextField Text9 = field(&frmMain::Text9);
  toolkit::TextField Text10 = field(&frmMain::Text10);
  toolkit::TextField Text11 = field(&frmMain::Text11);
  toolkit::TextField Text12 = field(&frmMain::Text12);
  toolkit::TextField Text13 = field(&frmMain::Text13);
  toolkit::TextField Text14 = field(&frmMain::Text14);
  toolkit::TextField Text15 = field(&frmMain::Text15);
  toolkit::TextField Text16 = field(&frmMain::Text16);
  toolkit::TextField Text17 = field(&frmMain::Text17);
  toolkit::TextField Text18 = field(&frmMain::Text18);
  toolkit::TextField Text19 = field(&frmMain::Text19);
  toolkit::TextField Text20 = field(&frmMain::Text20);
  toolkit::TextField Text21 = field(&frmMain::Text21);
  toolkit::ProgressBar ProgressBar1 = progress_bar();

  toolkit::Label Label1 = label(&frmMain::Label1);
  toolkit::Label Label2 = label(&frmMain::Label2);
  toolkit::Label Label3 = label(&frmMain::Label3);
  toolkit::Label Label5 = label(&frmMain::Label5);
  toolkit::Label Label6 = label(&frmMain::Label6);
  toolkit::Label Label7 = label(&frmMain::Label7);
  toolkit::Label Label8 = label(&frmMain::Label8);
  toolkit::Label Label9 = label(&frmMain::Label9);
  toolkit::Label Label10 = label(&frmMain::Label10);
  toolkit::Label Label11 = label(&frmMain::Label11);
  toolkit::Label Label12 = label(&frmMain::Label12);
  toolkit::Label Label13 = label(&frmMain::Label13);
  toolkit::Label Label14 = label(&frmMain::Label14);
  toolkit::Label Label15 = label(&frmMain::Label15);
  toolkit::Label Label16 = label(&frmMain::Label16);
  toolkit::Label Label17 = label(&frmMain::Label17);
  toolkit::Label Label18 = label(&frmMain::Label18);
  toolkit::Label Label19 = label(&frmMain::Label19);
  toolkit::Label Label20 = label(&frmMain::Label20);
  toolkit::Label Label21 = label(&frmMain::Label21);
  toolkit::Label Label22 = label(&frmMain::Label22);
  toolkit::Label Label23 = label(&frmMain::Label23);
  toolkit::Label Label24 = label(&frmMain::Label24);
  toolkit::Label Label25 = label(&frmMain::Label25);
  toolkit::Label Label26 = label(&frmMain::Label26);
  toolkit::Label Label27 = label(&frmMain::Label27);
  toolkit::Label Label28 = label(&frmMain::Label28);
  toolkit::Label Label30 = label(&frmMain::Label30);
  toolkit::Label Label31 = label(&frmMain::Label31);
  toolkit::Label Label32 = label(&frmMain::Label32);
  toolkit::Label Label33 = label(&frmMain::Label33);
  toolkit::Label Label34 = label(&frmMain::Label34);
  toolkit::Label Label35 = label(&frmMain::Label35);
  toolkit::Label Label36 = label(&frmMain::Label36);
  toolkit::Label Label37 = label(&frmMain::Label37);
  toolkit::Label Label38 = label(&frmMain::Label38);
  toolkit::Label Label39 = label(&frmMain::Label39);
  toolkit::Label Label40 = label(&frmMain::Label40);
  toolkit::Label Label41 = label(&frmMain::Label41);
  toolkit::Label Label42 = label(&frmMain::Label42);
  toolkit::Label Label29;  // the notes line

  toolkit::CheckBox Check1;
  toolkit::OptionGroup graph_options;
  toolkit::OptionButton Option1;
  toolkit::OptionButton Option2;

  QMenu* mnuFile;
  QAction* printp;
  QAction* mnuFileExit;
  QMenu* mnuHelp;
  QAction* mnuHelpAbout;
  StatusBar* sbStatusBar;

 protected:
  void on_load() override;
  void on_activate() override;
  void on_unload() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  toolkit::TextField field(toolkit::TextField frmMain::*member) const;
  toolkit::Label label(toolkit::Label frmMain::*member) const;
  toolkit::ProgressBar progress_bar() const;

  void connect_events();
  void apply_rule(std::size_t row);
  void check1_click();
  void show_forced_notes();
  void restore_placement();
  void printp_click();
  void close_other_windows();

  App& app_;
  long calculations_ = 0;
};

}  // namespace tarvik
