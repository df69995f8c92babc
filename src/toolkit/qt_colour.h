#pragma once
// The program's colours (0xBBGGRR) as Qt colours, for the controls and the drawing surfaces
// alike. The window-text system colour follows the application palette; any other value is
// taken as its red, green and blue bytes.

#include <QColor>

#include "core/colours.h"

namespace tarvik::toolkit {

QColor to_qcolor(Colour colour);

}  // namespace tarvik::toolkit
