#pragma once
// A process that reads only the program's values and layout and then ends (a sweep point's
// copy of the program) has nobody to show anything to. From stop_showing() on, the controls
// keep their texts, captions and values for the program as before but leave their widgets as
// they are, and the drawing areas measure text as before but paint nothing: laying out a
// field's text and painting a graph cost more than the run itself, and every page they write
// is a page the copy must copy.

namespace tarvik::toolkit {

namespace detail {
inline bool showing = true;
}  // namespace detail

inline void stop_showing() {
  detail::showing = false;
}
inline bool showing() {
  return detail::showing;
}

}  // namespace tarvik::toolkit
