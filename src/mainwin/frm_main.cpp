/*
 * Builds the coil designer window from the layout table and links its controls to the design
 * session and the design document. Typed texts and clicks go to the session through views_.act,
 * and show_form copies the session's coil form back into the controls. The table kFields drives
 * creation, tab order, edit handlers and refresh alike, so a row's number, frame and member
 * pointers must agree. File commands, dropped files and the question about unsaved changes go to
 * the document. Construction depends on member order: frames_ comes first because the fields and
 * labels are placed inside those frames while the window is being built.
 */
#include "mainwin/frm_main.h"

#include <QCloseEvent>
#include <QDate>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QKeySequence>
#include <QLocale>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>
#include <algorithm>
#include <tuple>
#include <vector>

#include "core/texts.h"
#include "mainwin/app.h"
#include "mainwin/design_document.h"
#include "mainwin/frm_about.h"
#include "mainwin/frm_main_layout.h"
#include "mainwin/placement.h"
#include "mainwin/user_guide.h"
#include "mainwin/wrapped_caption.h"
#include "session/coil_report.h"
#include "session/coil_rules.h"
#include "settings/grafici.h"
#include "settings/long_runs.h"
#include "toolkit/qt_text.h"

namespace tarvik {
namespace {

using namespace main_layout;

// The index is the frame number used by FieldRow::frame, so the order of kFrames must match Frame1
// to Frame6.
std::array<QGroupBox*, 6> make_frames(QWidget* client) {
  std::array<QGroupBox*, 6> frames{};
  for (std::size_t i = 0; i < frames.size(); ++i) {
    frames[i] = toolkit::make_frame(client, kFrames[i].caption, kFrames[i].rect);
  }
  return frames;
}

// Finds the row whose given column holds this member pointer. The member must occur in that column
// of kFields, because the search result is dereferenced without a test for the end.
template <class Member>
const FieldRow& row_with(Member FieldRow::*column, Member member) {
  return *std::find_if(std::begin(kFields), std::end(kFields),
                       [&](const FieldRow& row) { return row.*column == member; });
}

// The table gives no height for its fields; the shared kFieldHeight is filled in here.
toolkit::TwipsRect field_rect(const FieldRow& row) {
  return {row.rect.left, row.rect.top, row.rect.width, kFieldHeight};
}

// A one-line caption gets a position alone, 240 above its field. A wrapped one starts a line
// higher and reaches down to the field: for Text14, with its top at 750, the caption starts at 750
// - 240 - 225 = 285 and is 465 high.
toolkit::TwipsRect caption_rect(const FieldRow& row) {
  if (row.caption_width == 0) return {row.rect.left, row.rect.top - kCaptionAbove};
  const double top = row.rect.top - kCaptionAbove - kCaptionLine;
  return {row.rect.left, top, row.caption_width, row.rect.top - top};
}

// A control that Tab visits, with the designed place of its group and of itself: the
// reading order goes frame by frame, and within a frame row by row, left to right.
struct TabStop {
  toolkit::TwipsRect group;
  toolkit::TwipsRect own;
  QWidget* widget;
};

// Compares the group's top, then its left, and only then the control's own place, which is
// relative to its group. The bank frame at (6240, 360) therefore comes before the graph frame at
// (6240, 5700), wherever their controls sit inside them.
bool reads_before(const TabStop& a, const TabStop& b) {
  return std::tie(a.group.top, a.group.left, a.own.top, a.own.left) <
         std::tie(b.group.top, b.group.left, b.own.top, b.own.left);
}

// The client area holds the frames' bottom edge and the clearance below it; the outer
// size of the load sequence adds the menu and status bars.
constexpr double kClientWidth = 8445;
constexpr double kClientHeight = 8535;

// Only the fields that take no rule are results, which the calculation writes.
bool result_field(const FieldRow& row) {
  // The progress bar's row has no field, so it is not a result here; loops that want the inputs
  // must test row.field as well.
  return row.field && !coil_field_rule(row.number);
}

// The first local file among what is dragged over the window.
std::optional<std::string> dragged_file(const QMimeData* data) {
  if (!data) return std::nullopt;
  // Links that are not local files are passed over, and further local files after the first are
  // ignored.
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return url.toLocalFile().toStdString();
  }
  return std::nullopt;
}

// An entry of the recent designs: its number as the key, then the whole path shown as it is.
QString recent_caption(int number, const std::string& path) {
  // The number is put in before the path is appended, so a percent sign in the path is not taken
  // for a placeholder. Ampersands in the path are doubled, or the menu would read them as key
  // markers: number 2 with "a&b" gives "&2 a&&b".
  return QStringLiteral("&%1 ").arg(number) +
         toolkit::to_qstring(path).replace(QStringLiteral("&"), QStringLiteral("&&"));
}

}  // namespace

// Members are initialised in the order of their declaration in the class, not of this list. app_
// is declared last, so field, label and progress_bar, which run before it is set, must not use it.
frmMain::frmMain(App& app)
    : SessionWindow(app.simulation(), DesignWindow::designer, kCaption, kClientWidth,
                    kClientHeight),
      frames_(make_frames(client())),
      Label29(client(), texts::kNotesOk, kNotesRect),
      Check1(client(), kCheck1Caption, kCheck1Rect),
      Option1(Frame6, graph_options, kOption1Caption, kOption1Rect),
      Option2(Frame6, graph_options, kOption2Caption, kOption2Rect),
      wire_chooser(Frame1, [this](const WireTexts& texts) { fill_wire(texts); }),
      mnuFile(menuBar()->addMenu(toolkit::to_qstring(kFileMenu))),
      mnuFileNew(mnuFile->addAction(toolkit::to_qstring(kNewItem))),
      mnuFileOpen(mnuFile->addAction(toolkit::to_qstring(kOpenItem))),
      mnuFileSave(mnuFile->addAction(toolkit::to_qstring(kSaveItem))),
      mnuFileSaveAs(mnuFile->addAction(toolkit::to_qstring(kSaveAsItem))),
      mnuFileRecent(mnuFile->addMenu(toolkit::to_qstring(kRecentMenu))),
      printp(mnuFile->addAction(toolkit::to_qstring(kPrintItem))),
      mnuFileReport(mnuFile->addAction(toolkit::to_qstring(kReportPreviewItem))),
      mnuFileExit(mnuFile->addAction(toolkit::to_qstring(kQuitItem))),
      mnuHelp(menuBar()->addMenu(toolkit::to_qstring(kHelpMenu))),
      mnuHelpAbout(mnuHelp->addAction(toolkit::to_qstring(kAboutItem))),
      sbStatusBar(new StatusBar(this, kStatusText)),
      app_(app) {
  setStatusBar(sbStatusBar);
  // Without an opener no Tools menu is made. With one, the menu goes in front of Help, and the
  // handler keeps its own copy of the opener.
  if (const App::ToolOpener& open_sweep = app.sweep_window_opener()) {
    QMenu* tools = new QMenu(toolkit::to_qstring(kToolsMenu), this);
    menuBar()->insertMenu(mnuHelp->menuAction(), tools);
    connect(tools->addAction(toolkit::to_qstring(kSweepItem)), &QAction::triggered, this,
            [this, open_sweep] { open_sweep(app_); });
  }
  add_user_guide_item(*mnuHelp);
  wrap_caption(*Check1.widget(), kCheck1Rect);
  for (const FieldRow& row : kFields) {
    if (row.caption_width == 0) continue;
    QLabel* caption = (this->*row.caption_label).widget();
    caption->setWordWrap(true);
    // Bottom alignment keeps a caption that needs just one line directly above its field instead
    // of at the top of the taller label.
    caption->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  }
  show_results_read_only();
  set_tab_order();
  connect_events();
  connect_design_menu();
  setAcceptDrops(true);
  show_design_title();
  // A press on a control or a frame is theirs, never the background's.
  for (QWidget* child : client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // Marking the direct children is enough: a press inside a frame may climb as far as that
    // frame, but stops there before it reaches the client area. Controls must exist by now to be
    // marked.
    child->setAttribute(Qt::WA_NoMousePropagation);
  }
  // Lets eventFilter see presses on the bare background, which put the window back at its stored
  // placement.
  client()->installEventFilter(this);
}

// Runs while the member it names is still being constructed, so it uses the pointer merely as a
// key into kFields and never reads the member itself.
toolkit::TextField frmMain::field(toolkit::TextField frmMain::*member) const {
  const FieldRow& row = row_with(&FieldRow::field, member);
  return toolkit::TextField(frames_[static_cast<std::size_t>(row.frame)], field_rect(row));
}

// Serves captions and units alike: a label found in the unit column becomes a unit, otherwise it
// must be in the caption column. Label2, the unit of Text2, lands at left 1800 + 975 + 60 = 2835
// and top 540 + 30 = 570.
toolkit::Label frmMain::label(toolkit::Label frmMain::*member) const {
  const auto is_unit = [member](const FieldRow& row) { return row.unit_label == member; };
  const bool unit = std::any_of(std::begin(kFields), std::end(kFields), is_unit);
  const FieldRow& row = unit ? *std::find_if(std::begin(kFields), std::end(kFields), is_unit)
                             : row_with(&FieldRow::caption_label, member);
  QWidget* frame = frames_[static_cast<std::size_t>(row.frame)];
  if (unit) {
    return toolkit::Label(frame, coil_caption(row.number).unit,
                          {row.rect.left + row.rect.width + kUnitGap, row.rect.top + 30});
  }
  return toolkit::Label(frame, coil_caption(row.number).caption, caption_rect(row));
}

toolkit::ProgressBar frmMain::progress_bar() const {
  // The progress bar's row is the one with a null field, so searching for a null member pointer
  // finds it.
  const FieldRow& row = row_with(&FieldRow::field, static_cast<Field>(nullptr));
  return toolkit::ProgressBar(frames_[static_cast<std::size_t>(row.frame)], kProgressTip,
                              field_rect(row));
}

// Results are the calculation's to write: they take the window's background, as a classic
// locked field does, and neither the focus nor a place in the Tab order.
void frmMain::show_results_read_only() {
  for (const FieldRow& row : kFields) {
    if (!result_field(row)) continue;
    toolkit::TextField& result = this->*row.field;
    // Locking concerns the user's typing; show_form still writes the results through show_text.
    result.set_locked(true);
    QLineEdit* edit = result.widget();
    edit->setFocusPolicy(Qt::NoFocus);
    QPalette palette = edit->palette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      // Each colour group has its own Base colour, so all three are set; otherwise the field would
      // change its background when the window loses focus.
      palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Window));
    }
    edit->setPalette(palette);
  }
}

// Collects the inputs from the table and the controls outside it, sorts them by place and links
// neighbours. A control moved in the layout thus changes its place in the Tab order without a
// change here.
void frmMain::set_tab_order() {
  std::vector<TabStop> stops;
  for (const FieldRow& row : kFields) {
    if (row.field && !result_field(row)) {
      stops.push_back({kFrames[row.frame].rect, row.rect, (this->*row.field).widget()});
    }
  }
  const toolkit::TwipsRect wire_frame = kFrames[0].rect;
  // The chooser's row lies at 1980 inside the first frame, below the last inputs at 1260, so it is
  // visited after them.
  stops.push_back({wire_frame, kWireGaugeRect, wire_chooser.gauge});
  stops.push_back({wire_frame, kWireSizeRect, wire_chooser.size});
  stops.push_back({wire_frame, kEnamelGradeRect, wire_chooser.grade});
  // The check box stands outside the frames and acts as its own group; its top of 4740 puts it
  // between the initial data at 120 and the bank at 6240.
  stops.push_back({kCheck1Rect, kCheck1Rect, Check1.widget()});
  const toolkit::TwipsRect graph_frame = kFrames[5].rect;
  stops.push_back({graph_frame, kOption1Rect, Option1.widget()});
  stops.push_back({graph_frame, kOption2Rect, Option2.widget()});
  std::stable_sort(stops.begin(), stops.end(), reads_before);
  for (std::size_t i = 1; i < stops.size(); ++i) {
    // Each call links just two widgets, so the pairs are chained in sorted order, every widget
    // following the one placed before it.
    QWidget::setTabOrder(stops[i - 1].widget, stops[i].widget);
  }
}

void frmMain::connect_events() {
  for (const FieldRow& row : kFields) {
    // Results and the progress bar get no edit handler, so refreshing them cannot come back as an
    // edit through here.
    if (!row.field || result_field(row)) continue;
    (this->*row.field).on_edit([this, number = row.number](const std::string& text) {
      views_.act(
          [&](DesignSession& session) { session.edit(DesignWindow::designer, number, text); });
    });
  }
  for (toolkit::Label* caption : {&Label5, &Label7, &Label11, &Label13}) {
    caption->on_click([this] { click(SessionControl::coil_caption); });
  }
  Check1.on_click([this] { click(SessionControl::measured_values); });
  Option1.on_click([this] { click(SessionControl::show_graph); });
  Option2.on_click([this] { click(SessionControl::hide_graph); });
  QObject::connect(printp, &QAction::triggered, this, [this] { printp_click(); });
  QObject::connect(mnuFileReport, &QAction::triggered, this, [this] { report_preview_click(); });
  QObject::connect(mnuFileExit, &QAction::triggered, this, [this] {
    // The question about unsaved changes comes first, because close_window itself asks nothing and
    // goes straight on to end the program.
    if (app_.document().may_discard()) close_window();
  });
  QObject::connect(mnuHelpAbout, &QAction::triggered, this,
                   [this] { app_.about_box().show_modal(this); });
}

void frmMain::click(SessionControl control) {
  views_.act([control](DesignSession& session) { session.click(control); });
}

// Both fields in one action, as a user types one after the other; the windows show the
// result once.
void frmMain::fill_wire(const WireTexts& texts) {
  // The function borrows texts by reference and so relies on act running it before returning.
  views_.act([&texts](DesignSession& session) {
    session.edit(DesignWindow::designer, coil_field::kWireDiameter, texts.wire_diameter_mm);
    session.edit(DesignWindow::designer, coil_field::kEnamel, texts.enamel_um);
  });
}

void frmMain::show_form(const DesignSession& session) {
  // The session must have a coil form whenever the window is refreshed, since the result is
  // dereferenced directly.
  const CoilForm& form = *session.coil();
  for (const FieldRow& row : kFields) {
    if (row.field) (this->*row.field).show_text(form.texts(row.number));
  }
  // These four units come from the form along with the values, as their scale can change, for
  // example from m to km; the other units stay as built.
  Label20.set_caption(form.wire_length_unit);
  Label26.set_caption(form.resistance_unit);
  Label27.set_caption(form.inductance_unit);
  Label28.set_caption(form.copper_weight_unit);
  ProgressBar1.set_value(form.layer_completion);
  Label29.set_caption(form.notes);
  Label29.set_colour(form.notes_colour);
  Text18.set_colour(form.inductance_colour);
  Label27.set_colour(form.inductance_colour);
  Check1.show_value(form.measured_values);
  Option1.show_value(form.graph == GraphChoice::shown);
  Option2.show_value(form.graph == GraphChoice::hidden);
  // The chooser receives the same two fields that fill_wire writes, so it is also told of
  // diameters and enamels typed by hand.
  wire_chooser.show_fields(form.texts(coil_field::kWireDiameter), form.texts(coil_field::kEnamel));
}

// Closing a window may redraw (the simulation window's unload creates the projectile window
// again, whose load redraws), and nobody sees those redraws any more: each run ends after its
// first block, so that ending the program never waits for a long run. The windows outside
// the design (the About box) go first: they are the most recent.
void frmMain::close_window() {
  {
    // The guard lives to the end of this block, so it covers the closing of the other windows and
    // is gone before the placement is saved.
    const LongRuns::Closing closing(views_.long_runs());
    // A copy of the list is walked, so windows that close or appear meanwhile do not disturb the
    // loop.
    const std::vector<toolkit::Window*> now = system().windows();
    for (auto other = now.rbegin(); other != now.rend(); ++other) {
      // Session windows are left to the session's own call below. This window is one of them, so
      // the loop does not close it and call itself again.
      if (!dynamic_cast<SessionWindow*>(*other)) (*other)->close_window();
    }
    views_.act([](DesignSession& session) { session.close_every_other_window(); });
  }
  // A minimised window saves nothing, which leaves the earlier stored placement in force.
  if (!is_minimized()) save_closing_placement(app_.services().settings);
  if (app_.services().quit) app_.services().quit();
  // The designer is closed last, after the other windows are gone and the quit service, if there
  // is one, has been called.
  views_.act([](DesignSession& session) { session.close(DesignWindow::designer); });
}

void frmMain::restore_placement() {
  place_window(*this, stored_placement(app_.services().settings));
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  // The press is not consumed: after the placement is restored, the event still goes to the base
  // class.
  if (watched == client() && event->type() == QEvent::MouseButtonPress) restore_placement();
  return Window::eventFilter(watched, event);
}

void frmMain::printp_click() {
  Printing* printing = app_.services().printing;
  if (!printing) return;
  // If no printer is opened the pointer is null; the cast below then yields null too, the header
  // is skipped, and the last line reports the failure without trying to print.
  const std::unique_ptr<TextPrinter> printer = printing->open_text_printer();
  // Only a printer that makes pages takes the header; a text file gets the report alone.
  if (auto* pages = dynamic_cast<HeadedPages*>(printer.get())) {
    pages->set_page_header(report_page_header());
  }
  if (!printer || !print_coil_report(*printer)) printing->report_failure(kPrintFailed);
}

void frmMain::report_preview_click() {
  if (Printing* printing = app_.services().printing) {
    printing->preview_report([this](ReportPages& pages) { return draw_full_report(pages); });
  }
}

// The report shows the windows as they stand: no recalculation, unlike the coil report's
// print, so that its texts and graphs are the ones on the screen.
bool frmMain::draw_full_report(ReportPages& pages) {
  const PageHeader header = report_page_header();
  const DesignSession& session = views_.session();
  const FullReport report{header.name, header.date, coil_report_lines(*session.coil()),
                          session.last_redraw().texts};
  // The layout calls this to have the graphs drawn again into its own view; the redraw goes
  // through act, like the other session actions.
  const auto redraw_again = [this](RedrawView& view) {
    views_.act([&view](DesignSession& again) { again.redraw_again(view); });
  };
  return lay_out_full_report(pages, report, redraw_again,
                             static_cast<float>(views_.grafici().outer_width()));
}

std::string frmMain::design_name() const {
  return app_.document().name();
}

void frmMain::show_design_title() {
  setWindowTitle(toolkit::to_qstring(app_.document().title()));
}

void frmMain::connect_design_menu() {
  // Separates the design commands and the recent list above from the print items and Quit below.
  mnuFile->insertSeparator(printp);
  DesignDocument& document = app_.document();
  const auto command = [this](QAction* item, QKeySequence keys, auto run) {
    item->setShortcut(keys);
    QObject::connect(item, &QAction::triggered, this, run);
  };
  // The handlers hold a reference to the application's document, which must therefore outlive
  // these menu items.
  command(mnuFileNew, QKeySequence(Qt::CTRL | Qt::Key_N), [&document] { document.new_design(); });
  command(mnuFileOpen, QKeySequence(Qt::CTRL | Qt::Key_O), [&document] { document.open(); });
  command(mnuFileSave, QKeySequence(Qt::CTRL | Qt::Key_S), [&document] { document.save(); });
  command(mnuFileSaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
          [&document] { document.save_as(); });
  printp->setShortcut(QKeySequence::Print);
  mnuFileExit->setShortcut(QKeySequence::Quit);
  // The list is read afresh each time: another copy of the program may have changed it.
  QObject::connect(mnuFile, &QMenu::aboutToShow, this, [this] { fill_recent_menu(); });
  // Filled once now as well, so the submenu has its entries and its enabled state before the File
  // menu is first opened.
  fill_recent_menu();
}

// Rebuilds the whole submenu from the document's list: numbered entries from 1, then a separator
// and the clear command if there is anything to clear.
void frmMain::fill_recent_menu() {
  mnuFileRecent->clear();
  const std::vector<std::string> paths = app_.document().recent().paths();
  for (std::size_t i = 0; i < paths.size(); ++i) {
    QAction* item = mnuFileRecent->addAction(recent_caption(static_cast<int>(i + 1), paths[i]));
    // The path is captured by value because the local list is gone by the time an entry is chosen.
    QObject::connect(item, &QAction::triggered, this,
                     [this, path = paths[i]] { app_.document().open_path(path); });
  }
  if (!paths.empty()) {
    mnuFileRecent->addSeparator();
    QObject::connect(mnuFileRecent->addAction(toolkit::to_qstring(kClearRecentItem)),
                     &QAction::triggered, this, [this] {
                       app_.document().recent().clear();
                       fill_recent_menu();
                     });
  }
  // With no recent designs the submenu is greyed out rather than opening empty.
  mnuFileRecent->setEnabled(!paths.empty());
}

void frmMain::closeEvent(QCloseEvent* event) {
  // The question is asked only while the window is shown. A refusal ignores the event, so the
  // window stays open and the base class never sees the close.
  if (is_shown() && !app_.document().may_discard()) {
    event->ignore();
    return;
  }
  SessionWindow::closeEvent(event);
}

void frmMain::dragEnterEvent(QDragEnterEvent* event) {
  // A drag without a local file is not accepted.
  if (dragged_file(event->mimeData())) event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent* event) {
  const std::optional<std::string> file = dragged_file(event->mimeData());
  if (!file) return;
  event->acceptProposedAction();
  // A dropped file takes the same route as a recent entry; when several are dropped, just the
  // first local one is opened.
  app_.document().open_path(*file);
}

// The date is taken at the moment of the call and written in the short form of the default locale.
PageHeader frmMain::report_page_header() const {
  return {design_name(),
          QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString()};
}

bool frmMain::print_coil_report(TextPrinter& printer) {
  // The calculation must come before the lines are read, so that the printed report matches the
  // current inputs.
  views_.act([](DesignSession& session) { session.Calculate(); });
  return print_lines(coil_report_lines(*views_.session().coil()), kReportFontSize, printer);
}

}  // namespace tarvik
