#pragma once
// The controls every window is built from, with the event semantics the windows rely on:
// - a text field shows the program's text, which the window gives it (show_text), and
//   raises its edit with the new text for every real change the user makes (each keystroke)
//   or code writes (set_text); a write of the text in use raises nothing;
// - a rule that replaces the text the user is typing (a new text shown while the user's
//   keystroke is handled) changes what the program reads, but leaves the typed text on
//   screen, tinted, so that the next keystroke goes on from what the user sees; when editing
//   ends (Enter, focus leaving the field or its window) a typed text that is not the one in
//   use is written as code writes it, and the rule then replaces it visibly; a text with a
//   decimal comma ("0,7") is the exception: it stays as typed, tinted, and its tip says to use
//   a point, while the program goes on with what the rule made of it;
// - an option button raises its click when the user clicks it (also when it is already
//   selected) and when code selects it;
// - a check box raises its click whenever its value changes, by the user or by code;
// - what a window shows of the program's state (show_text, show_value) raises nothing.
// Positions and sizes are given in twips, relative to the parent widget. A control's widget
// signals call back into the control object, so controls are neither copied nor moved.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/colours.h"

namespace tarvik::toolkit {

using Handler = std::function<void()>;

struct TwipsRect {
  double left = 0;
  double top = 0;
  double width = 0;  // 0: the control's natural size
  double height = 0;
};

void place(QWidget* widget, const TwipsRect& rect);

class TextField {
 public:
  using EditHandler = std::function<void(const std::string&)>;

  TextField(QWidget* parent, const TwipsRect& rect);
  TextField(const TextField&) = delete;
  TextField& operator=(const TextField&) = delete;

  // What the program reads: the typed text, or the replacement a rule gave for it.
  const std::string& text() const { return text_; }
  // The program's text for the field.
  void show_text(std::string_view text);
  // The code write: raises the edit, nested, only when the text really changes.
  void set_text(std::string_view text);

  void set_enabled(bool enabled);
  bool enabled() const;
  void set_locked(bool locked);
  bool locked() const;
  void set_colour(Colour colour);
  Colour colour() const { return colour_; }

  // Without a handler the field takes the text as it is.
  void on_edit(EditHandler handler) { on_edit_ = std::move(handler); }
  // Raised when the user ends editing (Return, or the focus leaving), after any change.
  void on_finish(Handler handler) { on_finish_ = std::move(handler); }
  QLineEdit* widget() const { return edit_; }

 private:
  void user_edit(const std::string& typed);
  void finish_editing();
  // Tints the field where the screen shows a typed text the program reads otherwise.
  void show_mark(bool replaced);

  QLineEdit* edit_;
  std::string text_;
  bool typing_ = false;    // a keystroke's change handling is running
  bool replaced_ = false;  // the screen shows a typed text that a rule has replaced
  bool comma_ = false;     // the screen shows a text with a decimal comma
  Colour colour_ = colours::kWindowText;
  EditHandler on_edit_;
  Handler on_finish_;
};

class OptionGroup;

class OptionButton {
 public:
  OptionButton(QWidget* parent, OptionGroup& group, std::string_view caption,
               const TwipsRect& rect);
  OptionButton(const OptionButton&) = delete;
  OptionButton& operator=(const OptionButton&) = delete;

  bool value() const { return value_; }
  // The code write: selecting raises the click event (clearing the others of the group);
  // clearing a selected button raises nothing.
  void set_value(bool value);
  // A user's click: selects the button and raises the click, also when it was selected.
  void click();
  // The program's choice, the others of the group left as they are.
  void show_value(bool value);

  void on_click(Handler handler) { on_click_ = std::move(handler); }
  QRadioButton* widget() const { return button_; }

 private:
  QRadioButton* button_;
  OptionGroup& group_;
  bool value_ = false;
  Handler on_click_;
};

// An exclusive group: at most one button selected.
class OptionGroup {
 public:
  void add(OptionButton* button) { buttons_.push_back(button); }
  void select(OptionButton* button);

 private:
  std::vector<OptionButton*> buttons_;
};

class CheckBox {
 public:
  CheckBox(QWidget* parent, std::string_view caption, const TwipsRect& rect);
  CheckBox(const CheckBox&) = delete;
  CheckBox& operator=(const CheckBox&) = delete;

  bool value() const { return value_; }
  // Raises the click event when the value changes.
  void set_value(bool value);
  // A user's click: toggles the value and raises the click.
  void click() { set_value(!value_); }
  // The program's value.
  void show_value(bool value);

  void on_click(Handler handler) { on_click_ = std::move(handler); }
  QCheckBox* widget() const { return box_; }

 private:
  QCheckBox* box_;
  bool value_ = false;
  Handler on_click_;
};

class Label {
 public:
  Label(QWidget* parent, std::string_view caption, const TwipsRect& rect);
  Label(const Label&) = delete;
  Label& operator=(const Label&) = delete;

  const std::string& caption() const { return caption_; }
  void set_caption(std::string_view caption);
  void set_colour(Colour colour);
  Colour colour() const { return colour_; }
  void on_click(Handler handler);
  void click();
  QLabel* widget() const { return label_; }

 private:
  QLabel* label_;
  std::string caption_;
  Colour colour_ = colours::kWindowText;
  Handler on_click_;
};

class Button {
 public:
  Button(QWidget* parent, std::string_view caption, const TwipsRect& rect);
  Button(const Button&) = delete;
  Button& operator=(const Button&) = delete;
  void on_click(Handler handler);
  void click() { button_->click(); }
  QPushButton* widget() const { return button_; }

 private:
  QPushButton* button_;
};

class ProgressBar {
 public:
  ProgressBar(QWidget* parent, std::string_view tool_tip, const TwipsRect& rect);
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;
  float value() const { return value_; }
  void set_value(float value);

 private:
  QProgressBar* bar_;
  float value_ = 0;
};

QGroupBox* make_frame(QWidget* parent, std::string_view caption, const TwipsRect& rect);

}  // namespace tarvik::toolkit
