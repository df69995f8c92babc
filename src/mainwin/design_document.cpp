#include "mainwin/design_document.h"

#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <vector>

#include "core/design_file.h"
#include "mainwin/app.h"
#include "mainwin/frm_main.h"
#include "mainwin/program_title.h"
#include "session/default_bh_curve.h"
#include "toolkit/qt_text.h"
#include "toolkit/user_dialogs.h"

namespace tarvik {
namespace {

constexpr const char* kUnsavedMark = "*";
constexpr const char* kTitleSeparator = " - ";

constexpr const char* kFileEnding = "tarvik";
constexpr const char* kFilters = "Tarvik RLC designs (*.tarvik);;All files (*)";
constexpr const char* kOpenCaption = "Open Design";
constexpr const char* kSaveCaption = "Save Design As";

std::string quoted(const std::string& path) {
  return "\"" + path + "\"";
}

std::string unsaved_question(const std::string& name) {
  return "The design " + quoted(name) + " has changes that are not saved. Save them?";
}
std::string refused_message(const std::string& path, const std::string& reason) {
  return "The design file " + quoted(path) + " cannot be opened: " + reason + ".";
}
std::string missing_message(const std::string& path, bool was_recent) {
  return "The design file " + quoted(path) + " does not exist" +
         (was_recent ? "; it was taken off the recent designs." : ".");
}
std::string unknown_keys_message(const std::string& path, const std::vector<std::string>& keys) {
  std::string list;
  // The separator goes before each key but the first: keys a and b become "a", "b".
  for (const std::string& key : keys) list += (list.empty() ? "" : ", ") + quoted(key);
  return "The design file " + quoted(path) +
         " holds keys this program does not know, which were ignored: " + list + ".";
}
std::string save_failed_message(const std::string& path, const QString& reason) {
  return "The design could not be saved to " + quoted(path) + ": " + reason.toStdString() +
         ". Its changes are not saved.";
}

// Gives a file named relative to the working directory one full spelling, so that the recent list
// can be searched by plain comparison. The file need not exist, and symbolic links are not
// resolved.
std::string absolute_path(const std::string& path) {
  return QFileInfo(toolkit::to_qstring(path)).absoluteFilePath().toStdString();
}

// The windows a design passes through on its way in (a choice of arrangement shows the topology
// dialog, the custom curve its editor, the measured values theirs) but which a user opening it
// has not asked to see.
constexpr std::array kDialogs{DesignWindow::forcing, DesignWindow::topology,
                              DesignWindow::curve_editor};

// The code a new topology dialog selects.
constexpr const char* kNewDialogTopology = "1";

// What the start-up sequence leaves in the windows, the B-H editor's table included, as the
// designs to apply one after the other. The topology dialog takes its texts only while the
// controlled circuit is chosen, as only then a user can reach them, so its defaults go in
// through the controlled circuit first.
std::vector<Design> start_up_designs() {
  Design dialog;
  // The order of these set calls does not matter, as apply_topology clicks the circuit before it
  // writes the topology texts.
  dialog.set(design_keys::kTopology, kNewDialogTopology);
  for (const DesignField& row : design_fields()) {
    if (row.window == DesignWindow::topology) dialog.set(row.key, row.default_text);
  }
  Design design = default_design();
  design.bh_curve = default_curve_texts();
  return {dialog, design};
}

}  // namespace

DesignDocument::DesignDocument(App& app) : app_(app), recent_(app.services().settings) {
  // The listener keeps this object's address, so it must not be called once the document is gone.
  // Edits raised during start-up already arrive here and are ignored until start().
  app_.simulation().set_edit_listener([this] { check_changes(); });
}

void DesignDocument::start() {
  started_ = true;
  keep_saved("", app_.design());
}

void DesignDocument::new_design() {
  if (!may_discard()) return;
  show_design(start_up_designs(), "");
}

void DesignDocument::open() {
  UserDialogs* dialogs = app_.services().dialogs;
  // The question comes before the file dialog, and answering it with a save may change path_.
  // start_file() is therefore evaluated afterwards and names the file just saved.
  if (!dialogs || !may_discard()) return;
  if (const auto path = dialogs->open_file({kOpenCaption, kFilters, kFileEnding, start_file()})) {
    open_file(*path);
  }
}

void DesignDocument::open_path(const std::string& path) {
  const std::string absolute = absolute_path(path);
  // Checked before may_discard, so nobody is asked to give up a design for a file that is not
  // there.
  if (!QFileInfo::exists(toolkit::to_qstring(absolute))) {
    const std::vector<std::string> recent = recent_.paths();
    // Looked up before remove(), which would otherwise erase the answer the message needs.
    const bool was_recent = std::find(recent.begin(), recent.end(), absolute) != recent.end();
    recent_.remove(absolute);
    tell(missing_message(absolute, was_recent));
    return;
  }
  if (may_discard()) open_file(absolute);
}

bool DesignDocument::open_file(const std::string& path) {
  const std::string absolute = absolute_path(path);
  const DesignRead read = read_design_file(absolute);
  // The file is read and judged in full before the windows are touched, so a refusal leaves the
  // design, path and recent list unchanged.
  if (!read.design) {
    tell(refused_message(absolute, read.error));
    return false;
  }
  show_design({*read.design}, absolute);
  recent_.add(absolute);
  if (!read.unknown_keys.empty()) tell(unknown_keys_message(absolute, read.unknown_keys));
  return true;
}

bool DesignDocument::save() {
  return path_.empty() ? save_as() : write_file(path_);
}

bool DesignDocument::save_as() {
  UserDialogs* dialogs = app_.services().dialogs;
  if (!dialogs) return false;
  const auto path = dialogs->save_file({kSaveCaption, kFilters, kFileEnding, start_file()});
  // A cancelled dialog gives false just as a failed write does, and may_discard passes that on, so
  // New or Open then stops.
  return path && write_file(*path);
}

bool DesignDocument::may_discard() {
  check_changes();
  UserDialogs* dialogs = app_.services().dialogs;
  // Without dialogs nobody can be asked, and the design counts as free to give up even with
  // changes.
  if (!unsaved_ || !dialogs) return true;
  switch (dialogs->ask_unsaved(unsaved_question(name()))) {
    case UnsavedAnswer::save:
      // Choosing to save is not enough: the design may go only if the save succeeded.
      return save();
    case UnsavedAnswer::discard:
      return true;
    case UnsavedAnswer::cancel:
      break;
  }
  return false;
}

void DesignDocument::check_changes() {
  if (!started_ || applying_) return;
  set_unsaved(app_.design() != saved_);
}

// The dialogs start on the design's file, or else on the one last used.
std::string DesignDocument::start_file() const {
  if (!path_.empty()) return path_;
  const std::vector<std::string> recent = recent_.paths();
  return recent.empty() ? std::string() : recent.front();
}

std::string DesignDocument::name() const {
  if (path_.empty()) return kUntitledDesign;
  return QFileInfo(toolkit::to_qstring(path_)).fileName().toStdString();
}

std::string DesignDocument::title() const {
  // For a changed coil.tarvik the title starts "coil.tarvik* - " and ends with the program's
  // title.
  return name() + (unsaved_ ? kUnsavedMark : "") + kTitleSeparator + kProgramTitle;
}

// The whole design goes into a temporary file beside the target, which replaces the target
// only once every byte is written.
bool DesignDocument::write_file(const std::string& path) {
  const std::string absolute = absolute_path(path);
  const Design design = app_.design();
  const std::string text = design_file_text(app_.design_to_save());
  QSaveFile file(toolkit::to_qstring(absolute));
  const bool written = file.open(QIODevice::WriteOnly) &&
                       file.write(text.data(), static_cast<qint64>(text.size())) ==
                           static_cast<qint64>(text.size()) &&
                       file.commit();
  if (!written) {
    tell(save_failed_message(absolute, file.errorString()));
    return false;
  }
  keep_saved(absolute, design);
  recent_.add(absolute);
  return true;
}

// The windows' own rules may change what the design holds as it goes in (a turn count of 0
// becomes 1), so the saved state is what they show afterwards. The graphs the design uses are
// on the screen then, its dialogs are not.
void DesignDocument::show_design(const std::vector<Design>& designs, const std::string& path) {
  applying_ = true;
  for (const Design& design : designs) app_.apply(design);
  app_.simulation().act([](DesignSession& session) {
    for (const DesignWindow dialog : kDialogs) {
      if (session.shown(dialog)) session.hide(dialog);
    }
  });
  applying_ = false;
  keep_saved(path, app_.design());
}

void DesignDocument::keep_saved(const std::string& path, Design saved) {
  path_ = path;
  saved_ = std::move(saved);
  // Set directly rather than through set_unsaved, which returns early when the flag is already
  // false; the title must be renewed even then, because the name may have changed.
  unsaved_ = false;
  show_title();
}

void DesignDocument::set_unsaved(bool unsaved) {
  if (unsaved == unsaved_) return;
  unsaved_ = unsaved;
  show_title();
}

void DesignDocument::show_title() {
  if (frmMain* main = app_.existing_main_window()) main->show_design_title();
}

void DesignDocument::tell(const std::string& message) {
  if (UserDialogs* dialogs = app_.services().dialogs) dialogs->tell(message);
}

}  // namespace tarvik
