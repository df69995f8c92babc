/*
 * Turns a window and a field number into a pointer to a text field of that window. The kind
 * selects the class to cast to, then a table of member pointers, or an indexed accessor for the
 * projectile window, yields the field. A mismatch at either step gives null, so callers must test
 * the result, which points into the window and is good only while the window lives.
 */
#include "mainwin/numbered_fields.h"

#include <initializer_list>
#include <utility>

#include "mainwin/force.h"
#include "mainwin/frm_main.h"
#include "settings/ctrl.h"
#include "settings/dina.h"
#include "settings/grafici.h"

namespace tarvik {
namespace {

// Member pointers name a field without needing a window, so a table can be written before the cast
// is known to succeed.
template <class W>
using Fields = std::initializer_list<std::pair<int, toolkit::TextField W::*>>;

template <class W>
toolkit::TextField* numbered(toolkit::Window* window, int number, Fields<W> fields) {
  // The cast gives null for a null window as well as for one of another class, so one test covers
  // both.
  auto* typed = dynamic_cast<W*>(window);
  if (!typed) return nullptr;
  for (const auto& [n, member] : fields) {
    if (n == number) return &(typed->*member);
  }
  return nullptr;
}

}  // namespace

toolkit::TextField* numbered_field(toolkit::Window* window, DesignWindow kind, int number) {
  switch (kind) {
    case DesignWindow::designer:
      return numbered<frmMain>(
          window, number, {{1, &frmMain::Text1},   {2, &frmMain::Text2},   {3, &frmMain::Text3},
                           {4, &frmMain::Text4},   {5, &frmMain::Text5},   {6, &frmMain::Text6},
                           {7, &frmMain::Text7},   {8, &frmMain::Text8},   {9, &frmMain::Text9},
                           {10, &frmMain::Text10}, {11, &frmMain::Text11}, {12, &frmMain::Text12},
                           {13, &frmMain::Text13}, {14, &frmMain::Text14}, {15, &frmMain::Text15},
                           {16, &frmMain::Text16}, {17, &frmMain::Text17}, {18, &frmMain::Text18},
                           {19, &frmMain::Text19}, {20, &frmMain::Text20}, {21, &frmMain::Text21},
                           {22, &frmMain::Text22}, {23, &frmMain::Text23}});
    case DesignWindow::forcing:
      return numbered<Force>(window, number, {{1, &Force::Text1}, {2, &Force::Text2}});
    case DesignWindow::simulation:
      return numbered<Grafici>(window, number, {{1, &Grafici::Text1}, {2, &Grafici::Text2}});
    case DesignWindow::topology:
      // The table has no entry 5, so asking for that number runs through the loop and returns
      // null.
      return numbered<ctrl>(window, number,
                            {{1, &ctrl::Text1},
                             {2, &ctrl::Text2},
                             {3, &ctrl::Text3},
                             {4, &ctrl::Text4},
                             {6, &ctrl::Text6}});
    case DesignWindow::projectile: {
      auto* projectile = dynamic_cast<dina*>(window);
      // Numbers start at 1 and include kFields; 0 is turned away before field() is called.
      return projectile && number >= 1 && number <= dina::kFields ? &projectile->field(number)
                                                                  : nullptr;
    }
    case DesignWindow::curve_editor:
      break;
  }
  return nullptr;
}

}  // namespace tarvik
