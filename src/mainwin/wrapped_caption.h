#pragma once
// A button caption broken into lines at blanks so that it fits the control's designed
// width, as a classic check box wraps its caption; the caption itself is unchanged.

#include <QAbstractButton>

namespace tarvik {

void wrap_caption(QAbstractButton& button, double width_twips);

}  // namespace tarvik
