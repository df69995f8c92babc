#pragma once
// A process that reads only the program's values and layout and then ends (a sweep point's
// copy of the program) has nobody to show anything to. From stop_showing() on, the controls
// keep their texts, captions and values for the program as before but leave their widgets as
// they are, and the drawing areas measure text as before but paint nothing: laying out a
// field's text and painting a graph cost more than the run itself, and every page they write
// is a page the copy must copy.
//
// A process that reads nothing but the values (a copy answering a sweep's point with the
// run's figures) needs no layout either. From stop_placing_texts() on, which stops showing
// too, the graphs' scales and result texts are not placed: measuring them was half of such
// a copy's work, and no figure of the run depends on where a text goes.

namespace tarvik::toolkit {

namespace detail {
inline bool showing = true;
inline bool placing_texts = true;
}  // namespace detail

inline void stop_showing() {
  detail::showing = false;
}
inline bool showing() {
  return detail::showing;
}

inline void stop_placing_texts() {
  stop_showing();
  detail::placing_texts = false;
}
inline bool placing_texts() {
  return detail::placing_texts;
}

}  // namespace tarvik::toolkit
