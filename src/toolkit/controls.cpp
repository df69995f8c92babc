#include "toolkit/controls.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <cmath>
#include <optional>

#include "core/number_text.h"
#include "toolkit/qt_colour.h"
#include "toolkit/qt_text.h"
#include "toolkit/showing.h"
#include "toolkit/twips.h"

namespace tarvik::toolkit {
namespace {

// A typed text the program does not take as it stands: a tinted background, and a tip naming
// the text in use instead; a decimal comma, which ends the number read, says what to type.
constexpr const char* kReplacedTip = "Using %1 until a valid value is typed";
constexpr const char* kCommaTip = "use a point as the decimal mark";
constexpr const char* kTipSeparator = "; ";

// Sets two roles because a QLabel draws its text with WindowText and a QLineEdit with Text; one
// helper then serves both.
void set_text_colour(QWidget* widget, Colour colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, to_qcolor(colour));
  palette.setColor(QPalette::Text, to_qcolor(colour));
  widget->setPalette(palette);
}

// A label that reports presses, since a caption click is an event of its own here.
class ClickableLabel : public QLabel {
 public:
  using QLabel::QLabel;
  Handler clicked;

 protected:
  // Reacts to the press, not the release, and to any mouse button. The handler is empty until
  // Label::on_click sets one.
  void mousePressEvent(QMouseEvent* event) override {
    QLabel::mousePressEvent(event);
    if (clicked) clicked();
  }
};

}  // namespace

// Uses the whole rectangle only when both sizes are positive. Otherwise the widget takes its
// natural size, keeping a positive width but ignoring a height given without one. At 96 dpi, {120,
// 240, 1440, 0} gives left 8, top 16, width 96 and the natural height.
void place(QWidget* widget, const TwipsRect& rect) {
  if (rect.width > 0 && rect.height > 0) {
    widget->setGeometry(twips_rect(rect.left, rect.top, rect.width, rect.height));
  } else {
    widget->adjustSize();
    QSize size = widget->size();
    if (rect.width > 0) size.setWidth(twips_to_pixels(rect.width));
    widget->setGeometry(QRect(twips_rect(rect.left, rect.top, 0, 0).topLeft(), size));
  }
}

TextField::TextField(QWidget* parent, const TwipsRect& rect) : edit_(new QLineEdit(parent)) {
  place(edit_, rect);
  QObject::connect(edit_, &QLineEdit::textEdited, edit_,
                   [this](const QString& typed) { user_edit(typed.toStdString()); });
  QObject::connect(edit_, &QLineEdit::editingFinished, edit_, [this] { finish_editing(); });
}

// The screen differs from the text in use only where a typed text was replaced.
// A typed text with a decimal comma stays on the screen until the program's text changes.
void TextField::show_text(std::string_view text) {
  if (text == text_ && (!replaced_ || comma_)) return;
  text_ = text;
  // Rewriting the field under the cursor would mix the replacement into what the user goes
  // on typing ("0" of "0.45" becoming "0.001", then "0.001.45").
  if (typing_ || !showing()) return;
  {
    const QSignalBlocker quiet(edit_);
    edit_->setText(to_qstring(text));
    // A field nobody edits shows its text from the start: the tail of a long number alone
    // ("92389" of 1026.69133192389) reads as another number.
    if (!edit_->hasFocus()) edit_->setCursorPosition(0);
  }
  show_mark(false);
}

void TextField::set_text(std::string_view text) {
  if (text == text_) return;
  if (on_edit_) {
    on_edit_(std::string(text));
  } else {
    show_text(text);
  }
}

void TextField::user_edit(const std::string& typed) {
  typing_ = true;
  set_text(typed);
  typing_ = false;
  show_mark(typed != text_);
}

// The typed text reached the program with its keystroke; one with a decimal comma is not
// written again, so that the user sees what was typed beside the mark that says why it reads
// otherwise.
void TextField::finish_editing() {
  const std::string shown = edit_->text().toStdString();
  if (has_decimal_comma(shown)) {
    show_mark(shown != text_);
  } else if (shown != text_) {
    set_text(shown);
  }
  if (on_finish_) on_finish_();
}

void TextField::show_mark(bool replaced) {
  const bool comma = has_decimal_comma(edit_->text().toStdString());
  if (!replaced && !replaced_ && !comma && !comma_) return;
  QString tip = replaced ? to_qstring(kReplacedTip).arg(to_qstring(text_)) : QString();
  if (comma) tip += (tip.isEmpty() ? QString() : kTipSeparator) + QString(kCommaTip);
  edit_->setToolTip(tip);
  if (replaced == replaced_ && comma == comma_) return;
  replaced_ = replaced;
  comma_ = comma;
  const std::optional<Colour> tint = comma      ? std::optional(colours::kCommaField)
                                     : replaced ? std::optional(colours::kReplacedField)
                                                : std::nullopt;
  QPalette palette = edit_->palette();
  const QPalette standard = QApplication::palette(edit_);
  for (const QPalette::ColorGroup group :
       {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Base,
                     tint ? to_qcolor(*tint) : standard.color(group, QPalette::Base));
  }
  edit_->setPalette(palette);
}

void TextField::set_enabled(bool enabled) {
  edit_->setEnabled(enabled);
}
bool TextField::enabled() const {
  return edit_->isEnabled();
}
void TextField::set_locked(bool locked) {
  edit_->setReadOnly(locked);
}
bool TextField::locked() const {
  return edit_->isReadOnly();
}

void TextField::set_colour(Colour colour) {
  if (colour == colour_) return;
  colour_ = colour;
  if (showing()) set_text_colour(edit_, colour);
}

OptionButton::OptionButton(QWidget* parent, OptionGroup& group, std::string_view caption,
                           const TwipsRect& rect)
    : button_(new QRadioButton(to_qstring(caption), parent)), group_(group) {
  // The group keeps the exclusivity itself, so that code can also clear a selected button.
  button_->setAutoExclusive(false);
  place(button_, rect);
  group_.add(this);
  // Without auto-exclusivity a click on a selected button unchecks the widget; click() checks it
  // again through the group.
  QObject::connect(button_, &QRadioButton::clicked, button_, [this] { click(); });
}

void OptionButton::show_value(bool value) {
  value_ = value;
  const QSignalBlocker quiet(button_);
  button_->setChecked(value);
}

void OptionButton::set_value(bool value) {
  if (value == value_) {
    show_value(value);  // a user's click on the widget may have toggled what it shows
    return;
  }
  if (!value) {
    show_value(false);
    return;
  }
  // The group is updated first, so the handler already sees the other buttons cleared.
  group_.select(this);
  if (on_click_) on_click_();
}

void OptionButton::click() {
  group_.select(this);
  if (on_click_) on_click_();
}

// Raises no clicks. A null button, or one that was never added, leaves the whole group cleared.
void OptionGroup::select(OptionButton* button) {
  for (OptionButton* other : buttons_) other->show_value(other == button);
}

CheckBox::CheckBox(QWidget* parent, std::string_view caption, const TwipsRect& rect)
    : box_(new QCheckBox(to_qstring(caption), parent)) {
  place(box_, rect);
  // Qt has already toggled the box here, but value_ still holds the old state, so set_value sees a
  // change and raises the click.
  QObject::connect(box_, &QCheckBox::clicked, box_, [this](bool checked) { set_value(checked); });
}

void CheckBox::set_value(bool value) {
  const bool changed = value != value_;
  show_value(value);
  if (changed && on_click_) on_click_();
}

void CheckBox::show_value(bool value) {
  value_ = value;
  const QSignalBlocker quiet(box_);
  box_->setChecked(value);
}

Label::Label(QWidget* parent, std::string_view caption, const TwipsRect& rect)
    : label_(new ClickableLabel(to_qstring(caption), parent)), caption_(caption) {
  place(label_, rect);
}

void Label::set_caption(std::string_view caption) {
  if (caption == caption_) return;
  caption_ = caption;
  if (!showing()) return;
  label_->setText(to_qstring(caption));
  if (label_->width() < label_->sizeHint().width()) label_->adjustSize();
}

void Label::set_colour(Colour colour) {
  if (colour == colour_) return;
  colour_ = colour;
  if (showing()) set_text_colour(label_, colour);
}

// One copy serves click() from code, the other the mouse press. The cast holds because the
// constructor makes label_ a ClickableLabel.
void Label::on_click(Handler handler) {
  on_click_ = handler;
  static_cast<ClickableLabel*>(label_)->clicked = std::move(handler);
}

void Label::click() {
  if (on_click_) on_click_();
}

Button::Button(QWidget* parent, std::string_view caption, const TwipsRect& rect)
    : button_(new QPushButton(to_qstring(caption), parent)) {
  place(button_, rect);
}

// Adds a connection instead of replacing a stored handler, so after a second call both handlers
// run.
void Button::on_click(Handler handler) {
  QObject::connect(button_, &QPushButton::clicked, button_, std::move(handler));
}

ProgressBar::ProgressBar(QWidget* parent, std::string_view tool_tip, const TwipsRect& rect)
    : bar_(new QProgressBar(parent)) {
  bar_->setRange(0, 100);
  bar_->setValue(0);
  bar_->setToolTip(to_qstring(tool_tip));
  place(bar_, rect);
}

void ProgressBar::set_value(float value) {
  value_ = value;
  // The bar shows whole steps, halves rounded away from zero (49.5 shows as 50), while value()
  // keeps the fraction.
  if (showing()) bar_->setValue(static_cast<int>(std::lround(value)));
}

QGroupBox* make_frame(QWidget* parent, std::string_view caption, const TwipsRect& rect) {
  auto* frame = new QGroupBox(to_qstring(caption), parent);
  place(frame, rect);
  return frame;
}

}  // namespace tarvik::toolkit
