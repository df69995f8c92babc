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

#include "core/bank_energy.h"
#include "core/coil_model.h"
#include "core/number_text.h"
#include "core/texts.h"
#include "mainwin/app.h"
#include "mainwin/coil_report.h"
#include "mainwin/default_bh_curve.h"
#include "mainwin/design_document.h"
#include "mainwin/force.h"
#include "mainwin/frm_about.h"
#include "mainwin/frm_main_layout.h"
#include "mainwin/placement.h"
#include "mainwin/user_guide.h"
#include "mainwin/wrapped_caption.h"
#include "settings/bh.h"
#include "settings/grafici.h"
#include "settings/long_runs.h"
#include "toolkit/qt_text.h"

namespace tarvik {
namespace {

using namespace main_layout;

std::array<QGroupBox*, 6> make_frames(QWidget* client) {
  std::array<QGroupBox*, 6> frames{};
  for (std::size_t i = 0; i < frames.size(); ++i) {
    frames[i] = toolkit::make_frame(client, kFrames[i].caption, kFrames[i].rect);
  }
  return frames;
}

template <class Member>
const FieldRow& row_with(Member FieldRow::*column, Member member) {
  return *std::find_if(std::begin(kFields), std::end(kFields),
                       [&](const FieldRow& row) { return row.*column == member; });
}

toolkit::TwipsRect field_rect(const FieldRow& row) {
  return {row.rect.left, row.rect.top, row.rect.width, kFieldHeight};
}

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

bool reads_before(const TabStop& a, const TabStop& b) {
  return std::tie(a.group.top, a.group.left, a.own.top, a.own.left) <
         std::tie(b.group.top, b.group.left, b.own.top, b.own.left);
}

// The client area holds the frames' bottom edge and the clearance below it; the outer
// size of the load sequence adds the menu and status bars.
constexpr double kClientWidth = 8445;
constexpr double kClientHeight = 7815;

// The store's start-up values; the axis values are placeholders until the projectile
// window first reads its fields.
constexpr double kStartPi = 3.14159265;
constexpr double kStartSpeedMin = 1;
constexpr double kStartSpeedMax = 2;
constexpr double kStartForceMax = 2;
constexpr double kStartForceMin = 1;
// Later than any default run of 5000 us, so that no switch-off happens.
constexpr double kStartTimeOff = 10000;

constexpr int kMostClosings = 64;

// The first local file among what is dragged over the window.
std::optional<std::string> dragged_file(const QMimeData* data) {
  if (!data) return std::nullopt;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return url.toLocalFile().toStdString();
  }
  return std::nullopt;
}

// An entry of the recent designs: its number as the key, then the whole path shown as it is.
QString recent_caption(int number, const std::string& path) {
  return QStringLiteral("&%1 ").arg(number) +
         toolkit::to_qstring(path).replace(QStringLiteral("&"), QStringLiteral("&&"));
}

}  // namespace

frmMain::frmMain(App& app)
    : Window(app.windows(), kCaption, kClientWidth, kClientHeight),
      frames_(make_frames(client())),
      Label29(client(), texts::kNotesOk, kNotesRect),
      Check1(client(), kCheck1Caption, kCheck1Rect),
      Option1(Frame6, graph_options, kOption1Caption, kOption1Rect),
      Option2(Frame6, graph_options, kOption2Caption, kOption2Rect),
      mnuFile(menuBar()->addMenu(toolkit::to_qstring(kFileMenu))),
      mnuFileNew(mnuFile->addAction(toolkit::to_qstring(kNewItem))),
      mnuFileOpen(mnuFile->addAction(toolkit::to_qstring(kOpenItem))),
      mnuFileSave(mnuFile->addAction(toolkit::to_qstring(kSaveItem))),
      mnuFileSaveAs(mnuFile->addAction(toolkit::to_qstring(kSaveAsItem))),
      mnuFileRecent(mnuFile->addMenu(toolkit::to_qstring(kRecentMenu))),
      printp(mnuFile->addAction(toolkit::to_qstring(kPrintItem))),
      mnuFileExit(mnuFile->addAction(toolkit::to_qstring(kQuitItem))),
      mnuHelp(menuBar()->addMenu(toolkit::to_qstring(kHelpMenu))),
      mnuHelpAbout(mnuHelp->addAction(toolkit::to_qstring(kAboutItem))),
      sbStatusBar(new StatusBar(this, kStatusText)),
      app_(app) {
  setStatusBar(sbStatusBar);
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
    caption->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  }
  show_results_read_only();
  set_tab_order();
  Option2.set_value(true);
  connect_events();
  connect_design_menu();
  setAcceptDrops(true);
  show_design_title();
  // A press on a control or a frame is theirs, never the background's.
  for (QWidget* child : client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    child->setAttribute(Qt::WA_NoMousePropagation);
  }
  client()->installEventFilter(this);
}

toolkit::TextField frmMain::field(toolkit::TextField frmMain::*member) const {
  const FieldRow& row = row_with(&FieldRow::field, member);
  return toolkit::TextField(frames_[static_cast<std::size_t>(row.frame)], row.default_text,
                            field_rect(row));
}

toolkit::Label frmMain::label(toolkit::Label frmMain::*member) const {
  const auto is_unit = [member](const FieldRow& row) { return row.unit_label == member; };
  const bool unit = std::any_of(std::begin(kFields), std::end(kFields), is_unit);
  const FieldRow& row = unit ? *std::find_if(std::begin(kFields), std::end(kFields), is_unit)
                             : row_with(&FieldRow::caption_label, member);
  QWidget* frame = frames_[static_cast<std::size_t>(row.frame)];
  if (unit) {
    return toolkit::Label(frame, row.unit,
                          {row.rect.left + row.rect.width + kUnitGap, row.rect.top + 30});
  }
  return toolkit::Label(frame, row.caption, caption_rect(row));
}

toolkit::ProgressBar frmMain::progress_bar() const {
  const FieldRow& row = row_with(&FieldRow::field, static_cast<Field>(nullptr));
  return toolkit::ProgressBar(frames_[static_cast<std::size_t>(row.frame)], kProgressTip,
                              field_rect(row));
}

// Results are the calculation's to write: they take the window's background, as a classic
// locked field does, and neither the focus nor a place in the Tab order.
void frmMain::show_results_read_only() {
  for (const FieldRow& row : kFields) {
    if (!row.field || row.rule != FieldRule::result) continue;
    toolkit::TextField& result = this->*row.field;
    result.set_locked(true);
    QLineEdit* edit = result.widget();
    edit->setFocusPolicy(Qt::NoFocus);
    QPalette palette = edit->palette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Window));
    }
    edit->setPalette(palette);
  }
}

void frmMain::set_tab_order() {
  std::vector<TabStop> stops;
  for (const FieldRow& row : kFields) {
    if (row.field && row.rule != FieldRule::result) {
      stops.push_back({kFrames[row.frame].rect, row.rect, (this->*row.field).widget()});
    }
  }
  stops.push_back({kCheck1Rect, kCheck1Rect, Check1.widget()});
  const toolkit::TwipsRect graph_frame = kFrames[5].rect;
  stops.push_back({graph_frame, kOption1Rect, Option1.widget()});
  stops.push_back({graph_frame, kOption2Rect, Option2.widget()});
  std::stable_sort(stops.begin(), stops.end(), reads_before);
  for (std::size_t i = 1; i < stops.size(); ++i) {
    QWidget::setTabOrder(stops[i - 1].widget, stops[i].widget);
  }
}

void frmMain::connect_events() {
  for (std::size_t i = 0; i < std::size(kFields); ++i) {
    const FieldRow& row = kFields[i];
    if (row.field && row.rule != FieldRule::result) {
      (this->*row.field).on_change([this, i] { apply_rule(i); });
    }
  }
  for (toolkit::Label* caption : {&Label5, &Label7, &Label11, &Label13}) {
    caption->on_click([this] { Calculate(); });
  }
  // Setting the box and hiding the graph redraw nothing: the design is compared here.
  Check1.on_click([this] {
    check1_click();
    app_.document().check_changes();
  });
  Option1.on_click([this] {
    app_.simulation().grafici().show_window();
    app_.store().GraphClosed = false;
  });
  Option2.on_click([this] {
    app_.simulation().grafici().hide_window();
    app_.store().GraphClosed = false;
    app_.document().check_changes();
  });
  QObject::connect(printp, &QAction::triggered, this, [this] { printp_click(); });
  QObject::connect(mnuFileExit, &QAction::triggered, this, [this] {
    if (app_.document().may_discard()) close_window();
  });
  QObject::connect(mnuHelpAbout, &QAction::triggered, this,
                   [this] { app_.about_box().show_modal(this); });
}

// A replacement text is an edit of its own: its change event runs the rule and a whole
// calculation nested, before this one goes on to calculate once more.
void frmMain::apply_rule(std::size_t row) {
  toolkit::TextField& field = this->*kFields[row].field;
  const auto value = [&field] { return leading_number(field.text()); };
  switch (kFields[row].rule) {
    case FieldRule::turns:
      if (!(value() > 0)) field.set_text(kLeastTurns);
      if (value() > kMostTurns) field.set_text(kMostTurnsText);
      break;
    case FieldRule::non_zero:
      if (value() == 0) field.set_text(kNonZeroText);
      break;
    case FieldRule::positive:
      if (!(value() > 0)) field.set_text(kPositiveText);
      break;
    case FieldRule::none:
    case FieldRule::result:
      break;
  }
  Calculate();
}

void frmMain::Calculate() {
  ++calculations_;
  Store& store = app_.store();
  store.Pi = kCalculationPi;
  const auto number = [](const toolkit::TextField& field) { return leading_number(field.text()); };
  if (const auto energy = bank_energy_text(number(Text14), number(Text15))) {
    Text22.set_text(*energy);
  }
  const CoilResult result =
      compute_coil({number(Text1), number(Text2), number(Text3), number(Text4), number(Text5),
                    number(Text6), number(Text7), number(Text14), number(Text15), Check1.value(),
                    store.ForcedInductance, store.ForcedResistance});
  if (result.valid) {
    const CoilStoreValues& v = result.store;
    store.Turns = v.Turns;
    store.WindingLength = v.WindingLength;
    store.CapVoltage = v.CapVoltage;
    store.Capacity = v.Capacity;
    store.TurnsPerLayer = v.TurnsPerLayer;
    store.OuterRadius = v.OuterRadius;
    store.InnerRadius = v.InnerRadius;
    store.Resistance = v.Resistance;
    store.Inductance = v.Inductance;
    store.OpenCoilInductance = v.OpenCoilInductance;
    store.PeakCurrent = v.PeakCurrent;
    store.CopperWeight = v.CopperWeight;

    const CoilDisplay& shown = result.display;
    Text16.set_text(shown.peak_current);
    Text20.set_text(shown.peak_field);
    Text21.set_text(shown.field_energy);
    Text8.set_text(shown.turns_per_layer);
    Text9.set_text(shown.layers);
    Text10.set_text(shown.external_diameter);
    Text11.set_text(shown.wire_length);
    Label20.set_caption(shown.wire_length_unit);
    Text12.set_text(shown.average_radius);
    Text13.set_text(shown.thickness);
    Text18.set_text(shown.inductance);
    Label27.set_caption(shown.inductance_unit);
    Text19.set_text(shown.resistance);
    Label26.set_caption(shown.resistance_unit);
    Text17.set_text(shown.copper_weight);
    Label28.set_caption(shown.copper_weight_unit);
    ProgressBar1.set_value(shown.layer_completion);
  }
  if (result.notes) {
    Label29.set_caption(result.notes->text);
    Label29.set_colour(result.notes->colour);
    Text18.set_colour(result.notes->inductance_colour);
    Label27.set_colour(result.notes->inductance_colour);
  }
  if (result.valid) {
    // The dialog's change rule runs nested on each real change and leaves the truncated
    // values in the store.
    Force& force = app_.forcing_dialog();
    force.Text1.set_text(number_text(result.mirrored_inductance));
    force.Text2.set_text(number_text(result.mirrored_resistance));
  }
  app_.simulation().grafici().draw_graph();
  // An invalid coil and meaningless estimates keep their warning visible, forced values or not.
  if (result.valid && !result.meaningless && Check1.value()) show_forced_notes();
}

void frmMain::show_forced_notes() {
  const CoilNotes notes = forced_values_notes();
  Label29.set_caption(notes.text);
  Label29.set_colour(notes.colour);
  Text18.set_colour(notes.inductance_colour);
  Label27.set_colour(notes.inductance_colour);
}

void frmMain::check1_click() {
  if (Check1.value()) {
    show_forced_notes();
    app_.forcing_dialog().show_window();
  } else {
    app_.forcing_dialog().hide_window();
    Calculate();
  }
}

void frmMain::on_load() {
  Store& store = app_.store();
  store.NoProjectile = true;
  store.Pi = kStartPi;
  store.Mu0 = 4 * store.Pi * 1e-7;
  store.SpeedMin = kStartSpeedMin;
  store.SpeedMax = kStartSpeedMax;
  store.ForceMax = kStartForceMax;
  store.ForceMin = kStartForceMin;
  place_window(*this, start_placement(app_.services().settings, kStartWidth, kStartHeight));
  // Each cell write is an edit in the editor, which converts its whole table every time.
  bh& editor = app_.simulation().curve_editor();
  for (int i = 0; i < kCurvePoints; ++i) {
    editor.Hfield[i].set_text(number_text(kDefaultBhCurve[static_cast<std::size_t>(i)].h));
  }
  for (int i = 0; i < kCurvePoints; ++i) {
    editor.Bfield[i].set_text(number_text(kDefaultBhCurve[static_cast<std::size_t>(i)].b));
  }
  store.TimeOff = kStartTimeOff;
  Calculate();
}

void frmMain::on_activate() {
  Calculate();
  if (app_.store().GraphClosed) {
    Option1.set_value(false);
    Option2.set_value(true);
  }
}

void frmMain::on_unload() {
  {
    // Closing a window may redraw (the simulation window's unload creates the projectile
    // window again, whose load redraws), and nobody sees those redraws any more: each run
    // ends after its first block, so that ending the program never waits for a long run.
    const LongRuns::Closing closing(app_.simulation().long_runs());
    close_other_windows();
  }
  if (!is_minimized()) save_closing_placement(app_.services().settings);
  if (app_.services().quit) app_.services().quit();
}

// A window's unload may close others or create new ones, so the most recent of those still
// there is looked up anew each time; the bound stops windows that keep recreating each other.
void frmMain::close_other_windows() {
  for (int closed = 0; closed < kMostClosings; ++closed) {
    const std::vector<toolkit::Window*>& now = system().windows();
    const auto last = std::find_if(now.rbegin(), now.rend(),
                                   [this](const toolkit::Window* w) { return w != this; });
    if (last == now.rend()) return;
    (*last)->close_window();
  }
}

void frmMain::restore_placement() {
  place_window(*this, stored_placement(app_.services().settings));
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client() && event->type() == QEvent::MouseButtonPress) restore_placement();
  return Window::eventFilter(watched, event);
}

void frmMain::printp_click() {
  Printing* printing = app_.services().printing;
  if (!printing) return;
  const std::unique_ptr<TextPrinter> printer = printing->open_text_printer();
  // Only a printer that makes pages takes the header; a text file gets the report alone.
  if (auto* pages = dynamic_cast<HeadedPages*>(printer.get())) {
    pages->set_page_header(report_page_header());
  }
  if (!printer || !print_coil_report(*printer)) printing->report_failure(kPrintFailed);
}

std::string frmMain::design_name() const {
  return app_.document().name();
}

void frmMain::show_design_title() {
  setWindowTitle(toolkit::to_qstring(app_.document().title()));
}

void frmMain::connect_design_menu() {
  mnuFile->insertSeparator(printp);
  DesignDocument& document = app_.document();
  const auto command = [this](QAction* item, QKeySequence keys, auto run) {
    item->setShortcut(keys);
    QObject::connect(item, &QAction::triggered, this, run);
  };
  command(mnuFileNew, QKeySequence(Qt::CTRL | Qt::Key_N), [&document] { document.new_design(); });
  command(mnuFileOpen, QKeySequence(Qt::CTRL | Qt::Key_O), [&document] { document.open(); });
  command(mnuFileSave, QKeySequence(Qt::CTRL | Qt::Key_S), [&document] { document.save(); });
  command(mnuFileSaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
          [&document] { document.save_as(); });
  // The list is read afresh each time: another copy of the program may have changed it.
  QObject::connect(mnuFile, &QMenu::aboutToShow, this, [this] { fill_recent_menu(); });
  fill_recent_menu();
}

void frmMain::fill_recent_menu() {
  mnuFileRecent->clear();
  const std::vector<std::string> paths = app_.document().recent().paths();
  for (std::size_t i = 0; i < paths.size(); ++i) {
    QAction* item = mnuFileRecent->addAction(recent_caption(static_cast<int>(i + 1), paths[i]));
    QObject::connect(item, &QAction::triggered, this,
                     [this, path = paths[i]] { app_.document().open_path(path); });
  }
  mnuFileRecent->setEnabled(!paths.empty());
}

void frmMain::closeEvent(QCloseEvent* event) {
  if (is_shown() && !app_.document().may_discard()) {
    event->ignore();
    return;
  }
  Window::closeEvent(event);
}

void frmMain::dragEnterEvent(QDragEnterEvent* event) {
  if (dragged_file(event->mimeData())) event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent* event) {
  const std::optional<std::string> file = dragged_file(event->mimeData());
  if (!file) return;
  event->acceptProposedAction();
  app_.document().open_path(*file);
}

PageHeader frmMain::report_page_header() const {
  return {design_name(),
          QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString()};
}

bool frmMain::print_coil_report(TextPrinter& printer) {
  Calculate();
  return print_report(coil_report_lines(*this), printer);
}

}  // namespace tarvik
