/*
 * Builds the one-line text form of the four insets, in the order left, right, top, bottom, with
 * ExtensionString::TextOf writing the numbers.
 */
#include "core/geometry/RectOffsetFloat.h"

#include "core/extensions/ExtensionString.h"

namespace ombrix::gameplay::match3 {

std::string RectOffsetFloat::ToString() const {
    using brintel::extensions::ExtensionString;
    return "(Left:" + ExtensionString::TextOf(m_Left) + ", Right:" + ExtensionString::TextOf(m_Right) +
           ", Top:" + ExtensionString::TextOf(m_Top) + ", Bottom:" + ExtensionString::TextOf(m_Bottom) + ")";
}

}  // namespace ombrix::gameplay::match3
