#pragma once
// A button caption broken into lines at blanks so that it fits the control's designed size,
// as a classic check box wraps its caption; the font shrinks a little when the lines would
// not fit the height. The caption's words are unchanged.

#include <QAbstractButton>

#include "toolkit/controls.h"

namespace tarvik {

void wrap_caption(QAbstractButton& button, const toolkit::TwipsRect& rect);

}  // namespace tarvik
