#include "qt_user_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QMessageBox>
#include <QSpinBox>

#include "mainwin/program_title.h"
#include "toolkit/qt_text.h"

namespace tarvik {
namespace {

constexpr const char* kSizeCaption = "Picture Size";
constexpr const char* kWidthLabel = "Width (pixels):";
constexpr const char* kHeightLabel = "Height (pixels):";

std::optional<std::string> chosen_file(const FileQuestion& question, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(QApplication::activeWindow(), toolkit::to_qstring(question.caption),
                     toolkit::to_qstring(question.start), toolkit::to_qstring(question.filters));
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  dialog.setDefaultSuffix(toolkit::to_qstring(question.default_suffix));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst().toStdString();
}

QSpinBox* pixel_box(QWidget* parent, int value, int largest) {
  auto* box = new QSpinBox(parent);
  box->setRange(1, largest);
  box->setValue(value);
  return box;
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
  return UnsavedAnswer::cancel;
}

bool QtUserDialogs::confirm(std::string_view question) {
  return QMessageBox::question(QApplication::activeWindow(), toolkit::to_qstring(kProgramTitle),
                               toolkit::to_qstring(question), QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

std::optional<PixelSize> QtUserDialogs::picture_size(PixelSize suggested, int largest) {
  QDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(toolkit::to_qstring(kSizeCaption));
  auto* form = new QFormLayout(&dialog);
  QSpinBox* width = pixel_box(&dialog, suggested.width, largest);
  QSpinBox* height = pixel_box(&dialog, suggested.height, largest);
  form->addRow(toolkit::to_qstring(kWidthLabel), width);
  form->addRow(toolkit::to_qstring(kHeightLabel), height);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return PixelSize{width->value(), height->value()};
}

void QtUserDialogs::tell(std::string_view message) {
  QMessageBox::warning(QApplication::activeWindow(), toolkit::to_qstring(kProgramTitle),
                       toolkit::to_qstring(message));
}

}  // namespace tarvik
