#pragma once
// Every position of the designer window, in twips, and its texts but the captions and units
// of its fields (session/coil_captions.h). Each field row places its
// caption label 240 above the field and its unit label right of it, inside its frame.

#include <cstddef>

#include "mainwin/frm_main.h"
#include "mainwin/program_title.h"
#include "session/coil_captions.h"
#include "toolkit/controls.h"

namespace tarvik::main_layout {

inline constexpr const char* kCaption = kProgramTitle;
// The outer size the load sequence gives the window; the stored size is not used there. The
// wire chooser's row below the coil inputs adds 720 twips to the height.
inline constexpr double kStartWidth = 8565;
inline constexpr double kStartHeight = 9660;

inline constexpr double kFieldHeight = 285;
inline constexpr double kCaptionAbove = 240;
// A wrapped caption keeps its last line where a one-line caption sits and grows upward.
inline constexpr double kCaptionLine = 225;
inline constexpr double kUnitGap = 60;

struct FrameRow {
  const char* caption;
  toolkit::TwipsRect rect;
};

// Frame1 to Frame6, in that order.
inline constexpr FrameRow kFrames[] = {
    {"Initial Data", {360, 120, 7815, 2655}},
    {"Dimensional and packing result data", {360, 2880, 7815, 1575}},
    {"Mass and electrical calculated data", {360, 5040, 7815, 1095}},
    {"LCR simulation data", {360, 6240, 5235, 1095}},
    {" LCR preliminary results", {360, 7440, 7815, 1095}},
    {" LCR Simulation Graph", {5700, 6240, 2475, 1095}},
};

using Field = toolkit::TextField frmMain::*;
using Caption = toolkit::Label frmMain::*;

struct FieldRow {
  Field field;  // none: the progress bar
  int number;   // N of TextN; 0 for the progress bar
  Caption caption_label;
  Caption unit_label;  // none: no unit
  int frame;           // index into kFrames
  toolkit::TwipsRect rect;
  double caption_width;  // 0: one line of its natural width; else wrapped to this width
};

using F = frmMain;
// clang-format off
inline constexpr FieldRow kFields[] = {
    {&F::Text1, 1, &F::Label1, nullptr, 0, {240, 540, 975}, 0},
    {&F::Text2, 2, &F::Label3, &F::Label2, 0, {1800, 540, 975}, 0},
    {&F::Text3, 3, &F::Label5, &F::Label6, 0, {3960, 540, 975}, 0},
    {&F::Text4, 4, &F::Label7, &F::Label8, 0, {5760, 540, 975}, 0},
    {&F::Text5, 5, &F::Label9, &F::Label10, 0, {240, 1260, 975}, 0},
    {&F::Text6, 6, &F::Label11, &F::Label12, 0, {1800, 1260, 975}, 0},
    {&F::Text7, 7, &F::Label13, &F::Label14, 0, {3960, 1260, 975}, 0},
    {&F::Text8, 8, &F::Label15, nullptr, 1, {240, 540, 975}, 0},
    {&F::Text9, 9, &F::Label16, nullptr, 1, {1800, 540, 975}, 0},
    {nullptr, 0, &F::Label25, nullptr, 1, {3960, 540, 1575}, 0},
    {&F::Text10, 10, &F::Label17, &F::Label18, 1, {5640, 540, 975}, 0},
    {&F::Text11, 11, &F::Label19, &F::Label20, 1, {240, 1200, 975}, 0},
    {&F::Text12, 12, &F::Label21, &F::Label22, 1, {1800, 1200, 975}, 0},
    {&F::Text13, 13, &F::Label23, &F::Label24, 1, {3960, 1200, 975}, 0},
    {&F::Text19, 19, &F::Label36, &F::Label26, 2, {240, 600, 1200}, 0},
    {&F::Text18, 18, &F::Label35, &F::Label27, 2, {2400, 600, 1200}, 0},
    {&F::Text17, 17, &F::Label34, &F::Label28, 2, {5100, 600, 1200}, 0},
    {&F::Text14, 14, &F::Label33, &F::Label32, 3, {240, 750, 975}, 1380},
    {&F::Text15, 15, &F::Label37, &F::Label31, 3, {1680, 750, 975}, 1380},
    {&F::Text22, 22, &F::Label43, &F::Label44, 3, {3120, 750, 975}, 0},
    {&F::Text23, 23, &F::Label45, &F::Label46, 3, {4380, 750, 600}, 800},
    {&F::Text16, 16, &F::Label40, &F::Label39, 4, {240, 600, 1200}, 0},
    {&F::Text20, 20, &F::Label41, &F::Label38, 4, {2400, 600, 1200}, 0},
    {&F::Text21, 21, &F::Label42, &F::Label30, 4, {5100, 600, 1200}, 0},
};
// clang-format on

// The wire chooser: a row of Frame1 below the coil inputs, its captions 240 above it.
inline constexpr double kWireRowTop = 1980;
inline constexpr toolkit::TwipsRect kWireGaugeRect{240, kWireRowTop, 975, kFieldHeight};
inline constexpr toolkit::TwipsRect kWireSizeRect{1800, kWireRowTop, 1935, kFieldHeight};
inline constexpr toolkit::TwipsRect kEnamelGradeRect{3960, kWireRowTop, 1335, kFieldHeight};
inline constexpr const char* kWireGaugeCaption = "Wire gauge";
inline constexpr const char* kWireSizeCaption = "Wire size";
inline constexpr const char* kEnamelGradeCaption = "Enamel grade";
inline constexpr const char* kWireGauges[] = {"AWG", "SWG", "Metric"};
inline constexpr const char* kEnamelGrades[] = {"Grade 1", "Grade 2", "Grade 3"};

inline constexpr const char* kProgressTip = "Percentiale di completamento dello strato";

// The notes line and the check box below it share the room between the result frames: the
// longest note leaves no room beside it for the check box's caption.
inline constexpr toolkit::TwipsRect kNotesRect{240, 4500, 8055, 240};

inline constexpr const char* kCheck1Caption = "Use measured open-coil inductance and resistance";
inline constexpr toolkit::TwipsRect kCheck1Rect{240, 4740, 4800, 285};

// Inside Frame6, one under the other, so that the bank's frame has room for its rating.
inline constexpr const char* kOption1Caption = "Show";
inline constexpr const char* kOption2Caption = "Hidden";
inline constexpr toolkit::TwipsRect kOption1Rect{240, 360, 1080, 285};
inline constexpr toolkit::TwipsRect kOption2Rect{240, 690, 1080, 285};

inline constexpr const char* kFileMenu = "&File";
inline constexpr const char* kNewItem = "&New";
inline constexpr const char* kOpenItem = "&Open...";
inline constexpr const char* kSaveItem = "&Save";
inline constexpr const char* kSaveAsItem = "Save &As...";
inline constexpr const char* kRecentMenu = "Open &Recent";
inline constexpr const char* kClearRecentItem = "&Clear List";
inline constexpr const char* kPrintItem = "&Print";
inline constexpr const char* kReportPreviewItem = "Report Pre&view...";
inline constexpr const char* kQuitItem = "&Quit";
inline constexpr const char* kHelpMenu = "&?";
// Only where the program offers the sweep window (the desktop program).
inline constexpr const char* kToolsMenu = "&Tools";
inline constexpr const char* kSweepItem = "&Sweep and optimise...";
inline constexpr const char* kAboutItem = "&About";

inline constexpr const char* kStatusText = "Stato";

inline constexpr const char* kPrintFailed = "The coil calculations report was not printed.";

}  // namespace tarvik::main_layout
