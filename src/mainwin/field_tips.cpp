/*
 * Attaches the help texts of the design and result fields to the widgets that show them, and makes
 * those texts appear as tooltips. show_field_help walks both field tables for one window;
 * help_widgets turns each row's window kind, control name and number into widgets, and set_help
 * adds the text to them. Rows that lead to no widget in this window are passed over. Afterwards an
 * event filter, shared by the window's widgets, answers their tooltip events.
 */
#include "mainwin/field_tips.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>

#include "core/field_help.h"
#include "mainwin/force.h"
#include "mainwin/frm_main.h"
#include "mainwin/numbered_fields.h"
#include "settings/bh.h"
#include "settings/ctrl.h"
#include "settings/dina.h"
#include "settings/grafici.h"
#include "toolkit/qt_text.h"

namespace tarvik {
namespace {

// Shows a control's What's This help as its tooltip while the control has no tip of its own.
class HelpAsTooltip final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    // Returning false lets the event go on to the widget, so a tooltip of its own is shown as
    // usual. The type test also has to come before the QHelpEvent cast below, which is valid only
    // for such events.
    if (event->type() != QEvent::ToolTip || !widget || !widget->toolTip().isEmpty() ||
        widget->whatsThis().isEmpty()) {
      return false;
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), widget->whatsThis(), widget);
    // True stops the event here, so the widget does not handle it as well.
    return true;
  }
};

std::vector<QWidget*> buttons(std::initializer_list<const toolkit::OptionButton*> options) {
  std::vector<QWidget*> widgets;
  for (const toolkit::OptionButton* option : options) widgets.push_back(option->widget());
  return widgets;
}

std::vector<QWidget*> frm_main_widgets(frmMain& w, std::string_view control) {
  if (control == "Check1") return {w.Check1.widget()};
  // One table row stands for the whole choice, so each button of the group gets the same help.
  if (control == "Option1") return buttons({&w.Option1, &w.Option2});
  if (control == "Label25") return {w.Label25.widget()};
  if (control == "Label29") return {w.Label29.widget()};
  return {};
}

std::vector<QWidget*> grafici_widgets(Grafici& w, std::string_view control) {
  if (control == "Check1") return {w.Check1.widget()};
  // The row names Option2, but the damped circuit's button belongs to the same choice and gets the
  // help too.
  if (control == "Option2") return buttons({&w.Option1, &w.Option2});
  if (control == "Picture1") return {w.Picture1};
  return {};
}

// The dialog's arrangements are the simulation window's choice of topology.
std::vector<QWidget*> ctrl_widgets(ctrl& w, std::string_view control) {
  std::vector<QWidget*> widgets;
  // Option2 is the control name of the simulation window's topology row; here it stands for all
  // the arrangement buttons, numbered from 1.
  if (control != "Option2") return widgets;
  for (int n = 1; n <= ctrl::kTopologies; ++n) widgets.push_back(w.option(n).widget());
  return widgets;
}

std::vector<QWidget*> dina_widgets(dina& w, std::string_view control) {
  if (control == "Option1") return buttons({&w.Option1, &w.Option2, &w.Option3, &w.Option4});
  if (control == "Check1") return {w.Check1.widget()};
  if (control == "Check2") return {w.Check2.widget()};
  if (control == "Picture1") return {w.Picture1};
  return {};
}

std::vector<QWidget*> bh_widgets(bh& w, std::string_view control) {
  if (control == "Picture1") return {w.Picture1};
  if (control != "Hfield") return {};
  std::vector<QWidget*> cells;
  // Both columns get the help of the one Hfield row, paired by index: H 0, B 0, H 1, B 1 and so
  // on. Bfield must therefore have at least as many cells as Hfield.
  for (int i = 0; i < w.Hfield.size(); ++i) {
    cells.push_back(w.Hfield[i].widget());
    cells.push_back(w.Bfield[i].widget());
  }
  return cells;
}

template <class W>
std::vector<QWidget*> widgets_of(toolkit::Window& window, std::string_view control,
                                 std::vector<QWidget*> (*find)(W&, std::string_view)) {
  // A window of another class gives no widgets instead of an error, which lets show_field_help try
  // every table row on whatever window it is given.
  auto* typed = dynamic_cast<W*>(&window);
  return typed ? find(*typed, control) : std::vector<QWidget*>{};
}

void set_help(toolkit::Window& window, DesignWindow kind, std::string_view control, int number,
              std::string_view name, QObject* filter) {
  const FieldHelp* help = find_field_help(name);
  // A field without a help entry is skipped, and its widgets keep the text they have.
  if (!help) return;
  const QString text = toolkit::to_qstring(tooltip_text(*help));
  for (QWidget* widget : help_widgets(window, kind, control, number)) {
    // A graph holds its own help and that of the switch-off time placed on it.
    const QString held = widget->whatsThis();
    // Text is added, not replaced, so running show_field_help twice on one window would show each
    // help twice.
    widget->setWhatsThis(held.isEmpty() ? text : held + "\n\n" + text);
    // A widget reached by several rows gets the same filter again; Qt keeps a single installation
    // of it, so the tip is still handled once.
    widget->installEventFilter(filter);
  }
}

}  // namespace

std::vector<QWidget*> help_widgets(toolkit::Window& window, DesignWindow kind,
                                   std::string_view control, int number) {
  // A numbered text field is tried first and settles the matter; the control name counts only when
  // there is none.
  if (toolkit::TextField* field = numbered_field(&window, kind, number)) {
    return {field->widget()};
  }
  switch (kind) {
    case DesignWindow::designer:
      return widgets_of<frmMain>(window, control, frm_main_widgets);
    case DesignWindow::simulation:
      // The topology dialog also answers to rows of the simulation window, because its buttons
      // carry out that window's topology choice. It must be tested before the Grafici lookup,
      // which would find nothing in it.
      if (dynamic_cast<ctrl*>(&window)) return widgets_of<ctrl>(window, control, ctrl_widgets);
      return widgets_of<Grafici>(window, control, grafici_widgets);
    case DesignWindow::projectile:
      return widgets_of<dina>(window, control, dina_widgets);
    case DesignWindow::curve_editor:
      return widgets_of<bh>(window, control, bh_widgets);
    // These two kinds have only their numbered text fields here, already tried above.
    case DesignWindow::forcing:
    case DesignWindow::topology:
      break;
  }
  return {};
}

void show_field_help(toolkit::Window& window) {
  // The window is the filter's parent and deletes it, so nothing else has to keep or free it.
  auto* filter = new HelpAsTooltip(&window);
  for (const DesignField& field : design_fields()) {
    set_help(window, field.window, field.control, field.number, field.key, filter);
  }
  // Results come second, so on a widget named by both tables the design field's help stands above
  // the result's.
  for (const ResultField& result : result_fields()) {
    set_help(window, result.window, result.control, result.number, result.name, filter);
  }
}

}  // namespace tarvik
