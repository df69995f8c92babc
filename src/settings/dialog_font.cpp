#include "settings/dialog_font.h"

#include <QCheckBox>
#include <QFont>
#include <QRadioButton>
#include <QStringList>

namespace tarvik {
namespace {

constexpr double kDialogPointSize = 7;
constexpr const char* kTightRadio = "QRadioButton { spacing: 3px; }";
constexpr const char* kTightCheck = "QCheckBox { spacing: 3px; }";

}  // namespace

QWidget* with_dialog_font(QWidget* client) {
  QFont font = client->font();
  font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Liberation Sans",
                    "Nimbus Sans", "Helvetica"});
  font.setPointSizeF(kDialogPointSize);
  client->setFont(font);
  return client;
}

// Set on each button, not on the client: a style sheet on a parent would replace the font
// its children inherit.
void tighten_captions(QWidget* client) {
  for (QRadioButton* option : client->findChildren<QRadioButton*>()) {
    option->setStyleSheet(kTightRadio);
  }
  for (QCheckBox* box : client->findChildren<QCheckBox*>()) box->setStyleSheet(kTightCheck);
}

}  // namespace tarvik
