#pragma once
// The settings windows were laid out in twips for a small sans-serif dialog font with option
// buttons whose captions sit close to their marks; with the platform's wider defaults their
// captions run into their neighbours or past their frames. The font has to be in place
// before the controls are built, since each control takes its natural size when placed.

#include <QWidget>

namespace tarvik {

// Gives `client` the dialog font, inherited by every control built on it; returns `client`.
QWidget* with_dialog_font(QWidget* client);

// Brings the captions of every option button and check box on `client` close to their marks.
void tighten_captions(QWidget* client);

}  // namespace tarvik
