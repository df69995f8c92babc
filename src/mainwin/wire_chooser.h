#pragma once
// The designer's wire chooser: a gauge (AWG, SWG or metric), a size of that gauge and an
// enamel grade, which together fill the bare diameter and enamel thickness fields. The
// fields stay editable: once they hold texts other than the chosen wire's, the size shows no
// choice again. Choosing a gauge starts with no size chosen.

#include <QComboBox>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "core/wire_sizes.h"
#include "toolkit/controls.h"

namespace tarvik {

class WireChooser {
 public:
  // `fill` writes the chosen wire's texts into the two fields.
  using Fill = std::function<void(const WireTexts&)>;
  WireChooser(QWidget* frame, Fill fill);
  WireChooser(const WireChooser&) = delete;
  WireChooser& operator=(const WireChooser&) = delete;

  // What the two fields now hold.
  void show_fields(const std::string& wire_diameter_mm, const std::string& enamel_um);
  // The size chosen, or none.
  std::optional<WireSize> chosen_size() const;

  toolkit::Label gauge_caption;
  toolkit::Label size_caption;
  toolkit::Label grade_caption;
  QComboBox* gauge;
  QComboBox* size;  // item 0: no choice
  QComboBox* grade;

 private:
  WireGauge chosen_gauge() const;
  EnamelGrade chosen_grade() const;
  void fill_sizes();
  void fill_fields();

  Fill fill_;
  std::optional<WireTexts> filled_;
  // The windows show the session between the two fields' edits, one field filled, the other
  // not yet: that is no edit of the user's.
  bool filling_ = false;
};

}  // namespace tarvik
