#pragma once
// The one font of every window's controls: the platform's family at one point size. Points,
// like twips, follow the screen's logical DPI, so the twip layouts designed for this font
// keep fitting their captions at any resolution.

#include <QWidget>

namespace tarvik::toolkit {

inline constexpr int kWindowFontPoints = 8;

// Gives `widget` the window font, inherited by every control made on it; returns `widget`.
// It has to be in place before the controls are made, since each takes its natural size
// from it as it is placed.
QWidget* with_window_font(QWidget* widget);

}  // namespace tarvik::toolkit
