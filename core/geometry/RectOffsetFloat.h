/*
 * Keeps four independent floats that Add applies to a rectangle and Delta derives from a pair of
 * rectangles. No value is limited, so a negative inset moves its edge outward.
 */
#pragma once
// Insets of a rectangle on its four edges (y up), for layout.
#include <string>

#include "platform/base/Rect.h"

namespace ombrix::gameplay::match3 {

struct RectOffsetFloat {
    float m_Left = 0.0f;
    float m_Right = 0.0f;
    float m_Top = 0.0f;
    float m_Bottom = 0.0f;

    float Left() const { return m_Left; }
    float Right() const { return m_Right; }
    float Top() const { return m_Top; }
    float Bottom() const { return m_Bottom; }
    void Left(float v) { m_Left = v; }
    void Right(float v) { m_Right = v; }
    void Top(float v) { m_Top = v; }
    void Bottom(float v) { m_Bottom = v; }

    float Horizontal() const { return m_Left + m_Right; }
    float Vertical() const { return m_Top + m_Bottom; }

    // Bottom raises yMin and Top lowers yMax. An x range of 0..10 with Left 2 and Right 3 becomes
    // 2..7.
    platform::Rect Add(const platform::Rect& rect) const {
        return platform::Rect::MinMaxRect(rect.xMin() + m_Left, rect.yMin() + m_Bottom, rect.xMax() - m_Right,
                                          rect.yMax() - m_Top);
    }
    // The offsets that turn a into b through Add.
    static RectOffsetFloat Delta(const platform::Rect& a, const platform::Rect& b) {
        // The initializers follow the field order. For the max edges b is subtracted from a,
        // because Add subtracts there.
        return {b.xMin() - a.xMin(), a.xMax() - b.xMax(), a.yMax() - b.yMax(), b.yMin() - a.yMin()};
    }
    std::string ToString() const;

    bool operator==(const RectOffsetFloat&) const = default;
};

}  // namespace ombrix::gameplay::match3
