/*
 * Declares the converters between small engine or board values and their text. A ValuePacker
 * subclass pairs PackValue, which sends a value to a Writer, with UnpackValue, which returns a new
 * value built from one Reader entry; the template argument fixes the class served. The gradient
 * alone goes through ExternalValuePacker. The two methods of a pair must agree on the form, so a
 * change to one side needs the same change to the other.
 */
#pragma once
// The packers of the engine's value types and of the board's own value types: colours, vectors,
// rotations, gradients, cells and ranges. Their text forms are compact scalars ("255.128.0.255",
// "1.5x-2", "-3x4") except the gradient, which is a block.
#include <memory>
#include <string>
#include <string_view>

#include "core/geometry/int2.h"
#include "core/ranges/ColorRange.h"
#include "core/ranges/FloatRange.h"
#include "core/ranges/IntRange.h"
#include "core/serialization/IValuePacker.h"
#include "platform/base/Color.h"
#include "platform/base/Gradient.h"
#include "platform/base/Vector.h"

namespace ombrix::gameplay::match3 {

namespace s = brintel::serialization;

// A channel as 0-255 (the product rounded ties-to-even, not clamped) and back.
struct ColorChannels {
    // Halves go to the even neighbour: 0.5 gives 127.5 and so 128, while 1.5 gives 382.5 and so
    // 382, which also shows that a result may pass 255.
    static int32_t ToInt(float channel);
    static float ToFloat(int32_t value);
};

// Works on a whole Writer and Reader because a block holds several entries; Deserialize fills the
// object it is handed instead of returning a new one.
class GradientPacker final : public s::ExternalValuePacker<platform::Gradient> {
protected:
    void Serialize(const platform::Gradient& value, s::Writer& writer) override;
    void Deserialize(platform::Gradient& value, const s::Reader& reader) override;
};

class IntRangePacker final : public s::ValuePacker<IntRange> {
protected:
    void PackValue(const IntRange& value, s::Writer& writer) override;
    IntRange UnpackValue(const s::Reader::Entry& entry, const s::ValueClass&) override;
};

class FloatRangePacker final : public s::ValuePacker<FloatRange> {
protected:
    void PackValue(const FloatRange& value, s::Writer& writer) override;
    FloatRange UnpackValue(const s::Reader::Entry& entry, const s::ValueClass&) override;
};

class ColorRangePacker final : public s::ValuePacker<ColorRange> {
public:
    static constexpr std::string_view separator = ".";

protected:
    void PackValue(const ColorRange& value, s::Writer& writer) override;
    ColorRange UnpackValue(const s::Reader::Entry& entry, const s::ValueClass&) override;
};

class UnityColorPacker final : public s::ValuePacker<platform::Color> {
public:
    // A dot can part the channels because they are written as whole numbers, with no decimal point
    // to confuse it with.
    static constexpr std::string_view separator = ".";

protected:
    void PackValue(const platform::Color& value, s::Writer& writer) override;
    platform::Color UnpackValue(const s::Reader::Entry& entry, const s::ValueClass&) override;
};

class Vector2Packer final : public s::ValuePacker<platform::Vector2> {
public:
    // A dot would be ambiguous here, since components can have fractions: "1.5x-2" splits at the x
    // into 1.5 and -2.
    static constexpr std::string_view separator = "x";

protected:
    void PackValue(const platform::Vector2& value, s::Writer& writer) override;
    platform::Vector2 UnpackValue(const s::Reader::Entry& entry, const s::ValueClass&) override;
};

class Vector3Packer final : public s::ValuePacker<platform::Vector3> {
protected:
    void PackValue(const platform::Vector3& value, s::Writer& writer) override;
    platform::Vector3 UnpackValue(const s::Reader::Entry& entry, const s::ValueClass&) override;
};

class QuaternionPacker final : public s::ValuePacker<platform::Quaternion> {
protected:
    void PackValue(const platform::Quaternion& value, s::Writer& writer) override;
    platform::Quaternion UnpackValue(const s::Reader::Entry& entry, const s::ValueClass&) override;
};

class Int2Packer final : public s::ValuePacker<int2> {
public:
    // A word that cannot be mistaken for a pair of numbers such as "-3x4".
    static constexpr std::string_view nullValue = "null";

protected:
    void PackValue(const int2& value, s::Writer& writer) override;
    int2 UnpackValue(const s::Reader::Entry& entry, const s::ValueClass&) override;
};

}  // namespace ombrix::gameplay::match3
