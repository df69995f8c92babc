#pragma once
// The fitting rules of a window's controls, checked over its widget tree: every caption
// (label, option button, check box, frame title) wholly visible in its widget, no two
// sibling widgets overlapping, every widget inside its parent (a frame's children inside
// its border and below its title). Each fault is one line naming the widgets.

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>
#include <string>
#include <vector>

namespace tarvik::testing {

inline std::string name_of(const QWidget* widget) {
  QString text;
  if (const auto* label = qobject_cast<const QLabel*>(widget)) text = label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) text = button->text();
  if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) text = frame->title();
  const QRect r = widget->geometry();
  return QStringLiteral("%1 \"%2\" (%3,%4 %5x%6)")
      .arg(widget->metaObject()->className(), text.simplified())
      .arg(r.x())
      .arg(r.y())
      .arg(r.width())
      .arg(r.height())
      .toStdString();
}

// What the caption needs, or an empty size for a widget without one.
inline QSize caption_need(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    if (label->text().isEmpty()) return {};
    if (label->wordWrap()) return {0, label->heightForWidth(label->width())};
    return label->sizeHint();
  }
  if (qobject_cast<const QRadioButton*>(widget) || qobject_cast<const QCheckBox*>(widget)) {
    return widget->sizeHint();
  }
  if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
    if (frame->title().isEmpty()) return {};
    return {frame->minimumSizeHint().width(), 0};
  }
  return {};
}

// The area a widget's children have to keep to: a frame's inside its border and below its
// title, any other widget's whole area.
inline QRect room_of(const QWidget* parent) {
  if (qobject_cast<const QGroupBox*>(parent)) return parent->contentsRect();
  return parent->rect();
}

// A frame or a plain area; a control's own parts are its style's business.
inline bool holds_controls(const QWidget* widget) {
  return qobject_cast<const QGroupBox*>(widget) ||
         widget->metaObject() == &QWidget::staticMetaObject;
}

inline void add_layout_faults(const QWidget* root, const QWidget* parent,
                              std::vector<std::string>& faults) {
  std::vector<const QWidget*> children;
  for (const QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow() || !child->isVisibleTo(root)) continue;
    children.push_back(child);
  }
  const QRect room = room_of(parent);
  for (std::size_t i = 0; i < children.size(); ++i) {
    const QWidget* child = children[i];
    const QSize need = caption_need(child);
    if (need.width() > child->width() || need.height() > child->height()) {
      faults.push_back("caption cut: " + name_of(child) + " needs " + std::to_string(need.width()) +
                       "x" + std::to_string(need.height()));
    }
    if (!room.contains(child->geometry())) {
      faults.push_back("outside its parent: " + name_of(child) + " in " + name_of(parent));
    }
    for (std::size_t j = i + 1; j < children.size(); ++j) {
      if (child->geometry().intersects(children[j]->geometry())) {
        faults.push_back("overlap: " + name_of(child) + " and " + name_of(children[j]));
      }
    }
    if (holds_controls(child)) add_layout_faults(root, child, faults);
  }
}

// Every fault of the widgets on `root` (a window's client area), root itself excluded.
inline std::vector<std::string> layout_faults(const QWidget& root) {
  std::vector<std::string> faults;
  add_layout_faults(&root, &root, faults);
  return faults;
}

}  // namespace tarvik::testing
