/*
 * Formats both kinds of rectangle as text, floats to two decimals and integers whole.
 */
#include "base/math/rect.h"

#include "base/format.h"

namespace Base {

std::string Rect::ToString() const {
    return Format("(x:{0:0.00}, y:{1:0.00}, width:{2:0.00}, height:{3:0.00})", x, y, width, height);
}

std::string RectInt::ToString() const {
    return Format("(x:{0}, y:{1}, width:{2}, height:{3})", x, y, width, height);
}

} // namespace Base
