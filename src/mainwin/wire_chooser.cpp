/*
 * Links three combo boxes to two text fields that belong to the caller. A new gauge rebuilds the
 * size list, while a new size or grade looks up the wire's texts and hands them to the caller's
 * function. The texts last handed over are remembered, and the caller reports the fields' contents
 * back through show_fields(), which drops the chosen size once they differ.
 */
#include "mainwin/wire_chooser.h"

#include <QSignalBlocker>

#include "mainwin/frm_main_layout.h"
#include "toolkit/qt_text.h"
#include "toolkit/twips.h"

namespace tarvik {
namespace {

using namespace main_layout;

toolkit::TwipsRect caption_above(const toolkit::TwipsRect& box) {
  return {box.left, box.top - kCaptionAbove};
}

QComboBox* combo_box(QWidget* frame, const toolkit::TwipsRect& rect) {
  auto* box = new QComboBox(frame);
  box->setGeometry(toolkit::twips_rect(rect.left, rect.top, rect.width, rect.height));
  return box;
}

template <std::size_t N>
void add_items(QComboBox* box, const char* const (&items)[N]) {
  for (const char* item : items) box->addItem(toolkit::to_qstring(item));
}

}  // namespace

WireChooser::WireChooser(QWidget* frame, Fill fill)
    : gauge_caption(frame, kWireGaugeCaption, caption_above(kWireGaugeRect)),
      size_caption(frame, kWireSizeCaption, caption_above(kWireSizeRect)),
      grade_caption(frame, kEnamelGradeCaption, caption_above(kEnamelGradeRect)),
      gauge(combo_box(frame, kWireGaugeRect)),
      size(combo_box(frame, kWireSizeRect)),
      grade(combo_box(frame, kEnamelGradeRect)),
      fill_(std::move(fill)) {
  // The lists are filled before the signals are connected, so this runs no handler, and the sizes
  // of the first gauge need the direct call.
  add_items(gauge, kWireGauges);
  add_items(grade, kEnamelGrades);
  fill_sizes();
  QObject::connect(gauge, &QComboBox::currentIndexChanged, gauge, [this] { fill_sizes(); });
  QObject::connect(size, &QComboBox::currentIndexChanged, size, [this] { fill_fields(); });
  QObject::connect(grade, &QComboBox::currentIndexChanged, grade, [this] { fill_fields(); });
}

WireGauge WireChooser::chosen_gauge() const {
  // The item's index is used as the enumerator's value, so kWireGauges must keep the order of
  // WireGauge; the same holds for the grades below.
  return static_cast<WireGauge>(gauge->currentIndex());
}

EnamelGrade WireChooser::chosen_grade() const {
  return static_cast<EnamelGrade>(grade->currentIndex());
}

std::optional<WireSize> WireChooser::chosen_size() const {
  const int index = size->currentIndex();
  // Index 0 is the blank item and -1 an empty box. The blank shifts the rest by one: item 3 is
  // entry 2 of the table.
  if (index <= 0) return std::nullopt;
  return wire_sizes(chosen_gauge())[static_cast<std::size_t>(index - 1)];
}

void WireChooser::fill_sizes() {
  const QSignalBlocker quiet(size);
  size->clear();
  size->addItem(QString());
  for (const WireSize& wire : wire_sizes(chosen_gauge())) {
    size->addItem(toolkit::to_qstring(wire.label));
  }
  // The fields keep their texts, but no chosen wire stands behind them now, so show_fields() has
  // nothing to compare.
  filled_.reset();
}

void WireChooser::fill_fields() {
  const std::optional<WireSize> wire = chosen_size();
  if (!wire) return;
  filled_ = wire_texts(*wire, chosen_grade());
  // If fill_ leads back into show_fields() with only one field written, the mismatch would clear
  // the size just chosen; the flag prevents that.
  filling_ = true;
  fill_(*filled_);
  filling_ = false;
}

void WireChooser::show_fields(const std::string& wire_diameter_mm, const std::string& enamel_um) {
  if (filling_ || !filled_ ||
      (filled_->wire_diameter_mm == wire_diameter_mm && filled_->enamel_um == enamel_um)) {
    return;
  }
  filled_.reset();
  const QSignalBlocker quiet(size);
  size->setCurrentIndex(0);
}

}  // namespace tarvik
