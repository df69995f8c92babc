/*
 * Asks the user questions in modal Qt dialogs and turns each outcome into a plain value for the
 * caller. Both file questions share one file dialog helper, and both size questions share one form
 * template that picks its spin box from the number type. Every call blocks until its dialog
 * closes, and nothing is kept between calls. Where a question has an optional answer, cancelling
 * gives an empty one.
 */
#include "qt_user_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QMessageBox>
#include <QSpinBox>
#include <utility>

#include "mainwin/program_title.h"
#include "toolkit/qt_text.h"

namespace tarvik {
namespace {

constexpr const char* kSizeCaption = "Picture Size";
constexpr const char* kWidthLabel = "Width (pixels):";
constexpr const char* kHeightLabel = "Height (pixels):";
constexpr const char* kPageCaption = "Page Size";
constexpr const char* kPageWidthLabel = "Width (mm):";
constexpr const char* kPageHeightLabel = "Height (mm):";
// Tenths of a millimetre: finer than a page is cut.
constexpr int kMillimetreDecimals = 1;

// Opening and saving differ only in `mode`. The result is the first selected path, or none when
// the user cancels.
std::optional<std::string> chosen_file(const FileQuestion& question, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(QApplication::activeWindow(), toolkit::to_qstring(question.caption),
                     toolkit::to_qstring(question.start), toolkit::to_qstring(question.filters));
  dialog.setAcceptMode(mode);
  // Opening accepts only a file that exists, while saving must also take a name not yet on disk.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  // Qt adds this suffix only to a typed name that has none: with "txt", "coil" becomes "coil.txt".
  dialog.setDefaultSuffix(toolkit::to_qstring(question.default_suffix));
  // The selection is tested for emptiness because constFirst() on an empty list is undefined.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst().toStdString();
}

QSpinBox* size_box(QWidget* parent, int value, int largest) {
  auto* box = new QSpinBox(parent);
  // The range must come before the value: a new spin box stops at 99, so 640 set first would be
  // cut to 99.
  box->setRange(1, largest);
  box->setValue(value);
  return box;
}

// The overload for double sizes. The box rounds to its decimals, so a suggested 215.94 comes back
// as 215.9 even if untouched.
QDoubleSpinBox* size_box(QWidget* parent, double value, double largest) {
  auto* box = new QDoubleSpinBox(parent);
  box->setDecimals(kMillimetreDecimals);
  box->setRange(1, largest);
  box->setValue(value);
  return box;
}

struct SizeTexts {
  const char* caption;
  const char* width;
  const char* height;
};

// Width and height, each between 1 and `largest`, in the unit of `Value`; none when cancelled.
template <class Value>
std::optional<std::pair<Value, Value>> ask_size(const SizeTexts& texts, Value width, Value height,
                                                Value largest) {
  // The dialog lives on the stack and owns the form, boxes and buttons as its children, so they
  // are freed on every return.
  QDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(toolkit::to_qstring(texts.caption));
  auto* form = new QFormLayout(&dialog);
  // `Value` selects the overload: int gives whole pixels, double gives tenths.
  auto* width_box = size_box(&dialog, width, largest);
  auto* height_box = size_box(&dialog, height, largest);
  form->addRow(toolkit::to_qstring(texts.width), width_box);
  form->addRow(toolkit::to_qstring(texts.height), height_box);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return std::pair{width_box->value(), height_box->value()};
}

}  // namespace

std::optional<std::string> QtUserDialogs::open_file(const FileQuestion& question) {
  return chosen_file(question, QFileDialog::AcceptOpen);
}

std::optional<std::string> QtUserDialogs::save_file(const FileQuestion& question) {
  return chosen_file(question, QFileDialog::AcceptSave);
}

UnsavedAnswer QtUserDialogs::ask_unsaved(std::string_view question) {
  const auto answer = QMessageBox::warning(
      QApplication::activeWindow(), toolkit::to_qstring(kProgramTitle),
      toolkit::to_qstring(question), QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
      QMessageBox::Save);
  if (answer == QMessageBox::Save) return UnsavedAnswer::save;
  if (answer == QMessageBox::Discard) return UnsavedAnswer::discard;
  // Closing the box or pressing Escape counts as Cancel, so unsaved work is never discarded
  // without an explicit choice.
  return UnsavedAnswer::cancel;
}

// No is the default button, so pressing Enter straight away does not confirm.
bool QtUserDialogs::confirm(std::string_view question) {
  return QMessageBox::question(QApplication::activeWindow(), toolkit::to_qstring(kProgramTitle),
                               toolkit::to_qstring(question), QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

std::optional<PixelSize> QtUserDialogs::picture_size(PixelSize suggested, int largest) {
  const auto size = ask_size({kSizeCaption, kWidthLabel, kHeightLabel}, suggested.width,
                             suggested.height, largest);
  if (!size) return std::nullopt;
  return PixelSize{size->first, size->second};
}

std::optional<PageSize> QtUserDialogs::page_size(PageSize suggested, double largest_mm) {
  const auto size = ask_size({kPageCaption, kPageWidthLabel, kPageHeightLabel}, suggested.width_mm,
                             suggested.height_mm, largest_mm);
  if (!size) return std::nullopt;
  return PageSize{size->first, size->second};
}

void QtUserDialogs::tell(std::string_view message) {
  QMessageBox::warning(QApplication::activeWindow(), toolkit::to_qstring(kProgramTitle),
                       toolkit::to_qstring(message));
}

}  // namespace tarvik
