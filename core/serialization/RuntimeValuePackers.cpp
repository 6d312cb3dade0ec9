/*
 * Converts gradients, number and colour ranges, colours, vectors, quaternions and grid pairs to
 * and from the text format. A gradient becomes a block of parallel lists; the others become one
 * short scalar, with points between colour channels and "x" between vector components. Bad text is
 * handled in three ways: a wrong number of parts gives zeros, a bad range is logged and gives (0,
 * 0), and other errors are raised for Reader::UnpackEntry to report as a failed read. Writing and
 * reading must agree on separator and component order, so change both sides together.
 */
#include "core/serialization/RuntimeValuePackers.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "core/serialization/FormatCharacters.h"
#include "core/serialization/ValuePackers.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::match3 {

namespace {

using s::FloatPacker;

// Empty parts are kept, so n separators give n + 1 parts and an empty text gives one empty part.
// The parts are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// A 32-bit integer or a raised error: the reader reports it and the read fails.
int32_t ParseInt(std::string_view text) {
    // Blanks around the number and a leading plus are accepted. The limits passed here guarantee
    // that the cast below loses nothing.
    const auto value = s::FormatCharacters::ParseInteger(text, std::numeric_limits<int32_t>::min(),
                                                         std::numeric_limits<int32_t>::max());
    if (!value) throw std::invalid_argument("Can't to parse \"" + std::string(text) + "\" to int");
    return static_cast<int32_t>(*value);
}

// An entry that has children but no scalar also arrives here and reads as an empty text.
std::string Value(const s::Reader::Entry& entry) { return entry.value.value_or(std::string()); }

// The text before and after the last separator; raises when there is none.
std::pair<std::string_view, std::string_view> SplitAtLast(std::string_view text, char separator) {
    // Only the last separator counts: "1x2x3" splits into "1x2" and "3". The returned views point
    // into the given text.
    const size_t at = text.rfind(separator);
    if (at == std::string_view::npos)
        throw std::invalid_argument("Can't to parse \"" + std::string(text) + "\": no '" + separator + "'");
    return {text.substr(0, at), text.substr(at + 1)};
}

std::string Channels(std::initializer_list<float> channels) {
    std::string text;
    for (float channel : channels) {
        if (!text.empty()) text += '.';
        text += std::to_string(ColorChannels::ToInt(channel));
    }
    return text;
}

// Exactly `count` point-separated integers as channels, or all zero for another count.
std::vector<float> ReadChannels(std::string_view text, size_t count) {
    const auto parts = Split(text, '.');
    std::vector<float> channels(count, 0.0f);
    // A wrong count still counts as a successful read, of zeros. A part that is not an integer
    // makes ParseInt raise instead, and the whole read fails.
    if (parts.size() != count) return channels;
    for (size_t i = 0; i < count; ++i) channels[i] = ColorChannels::ToFloat(ParseInt(parts[i]));
    return channels;
}

std::string Floats(std::initializer_list<float> values) {
    std::string text;
    for (float v : values) {
        if (!text.empty()) text += 'x';
        text += FloatPacker::ToText(v);
    }
    return text;
}

// Exactly `count` "x"-separated floats, or all zero for another count.
std::vector<float> ReadFloats(std::string_view text, size_t count) {
    const auto parts = Split(text, 'x');
    std::vector<float> values(count, 0.0f);
    // As with ReadChannels, the result has count elements whatever the text held, so callers can
    // index it directly.
    if (parts.size() != count) return values;
    for (size_t i = 0; i < count; ++i) values[i] = FloatPacker::Parse(parts[i]);
    return values;
}

// Because the exception is caught here, UnpackEntry sees a success: a collection keeps a (0, 0)
// item for a malformed range instead of skipping it.
template <class Range>
Range ParseRangeOrEmpty(const s::Reader::Entry& entry) {
    try {
        return Range::Parse(Value(entry));
    } catch (const std::exception& e) {
        platform::Log::error(e.what());
        return Range(0, 0);
    }
}

}  // namespace

int32_t ColorChannels::ToInt(float channel) {
    // The product is rounded to float before it is widened, and that can change the result. For
    // 0.3f it becomes exactly 76.5, which nearbyint takes to the even 76 in the default rounding
    // mode; a product computed in double would lie slightly above 76.5 and give 77.
    const float product = channel * 255.0f;
    return static_cast<int32_t>(std::nearbyint(static_cast<double>(product)));
}

// Dividing by 255 undoes ToInt only to the nearest step: 0.5 is written as 128 and read back as
// about 0.502. Writing that again gives 128, so the text stays stable.
float ColorChannels::ToFloat(int32_t value) { return static_cast<float>(value) / 255.0f; }

void GradientPacker::Serialize(const platform::Gradient& value, s::Writer& writer) {
    // Times and values go into separate lists that are matched by position alone, so both must be
    // filled in the same key order.
    std::vector<float> alphaTime, alphaValue, colorTime;
    std::vector<platform::Color> colorValue;
    for (const auto& key : value.alphaKeys()) {
        alphaTime.push_back(key.time);
        alphaValue.push_back(key.alpha);
    }
    for (const auto& key : value.colorKeys()) {
        colorTime.push_back(key.time);
        colorValue.push_back(key.color);
    }
    writer.Write("mode", value.mode);
    writer.Write("alphaTime", alphaTime);
    writer.Write("alphaValue", alphaValue);
    writer.Write("colorTime", colorTime);
    writer.Write("colorValue", colorValue);
}

void GradientPacker::Deserialize(platform::Gradient& value, const s::Reader& reader) {
    // A missing key does not keep the old field here: the mode falls back to its default and a
    // missing list reads as empty.
    value.mode = reader.Read<platform::GradientMode>("mode");
    const auto colorTime = reader.ReadCollection<float>("colorTime");
    const auto colorValue = reader.ReadCollection<platform::Color>("colorValue");
    const auto alphaTime = reader.ReadCollection<float>("alphaTime");
    const auto alphaValue = reader.ReadCollection<float>("alphaValue");
    std::vector<platform::GradientColorKey> colorKeys;
    // Pairs are made up to the shorter list, and surplus times or colours are dropped. The key
    // takes its value first and its time second, the reverse of the order in which they are
    // written.
    for (size_t i = 0; i < std::min(colorTime.size(), colorValue.size()); ++i)
        colorKeys.push_back({colorValue[i], colorTime[i]});
    std::vector<platform::GradientAlphaKey> alphaKeys;
    for (size_t i = 0; i < std::min(alphaTime.size(), alphaValue.size()); ++i)
        alphaKeys.push_back({alphaValue[i], alphaTime[i]});
    // Both lists replace the gradient's keys in one call, even when they are empty.
    value.SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void IntRangePacker::PackValue(const IntRange& value, s::Writer& writer) { writer.AddScreened(value.ToString()); }

IntRange IntRangePacker::UnpackValue(const s::Reader::Entry& entry, const s::ValueClass&) {
    return ParseRangeOrEmpty<IntRange>(entry);
}

void FloatRangePacker::PackValue(const FloatRange& value, s::Writer& writer) { writer.AddScreened(value.ToString()); }

FloatRange FloatRangePacker::UnpackValue(const s::Reader::Entry& entry, const s::ValueClass&) {
    return ParseRangeOrEmpty<FloatRange>(entry);
}

void ColorRangePacker::PackValue(const ColorRange& value, s::Writer& writer) {
    const auto& a = value.start;
    const auto& b = value.end;
    // Start comes before end, each as r, g, b, a. Opaque black to opaque white is
    // "0.0.0.255.255.255.255.255".
    writer.AddScreened(Channels({a.r, a.g, a.b, a.a, b.r, b.g, b.b, b.a}));
}

ColorRange ColorRangePacker::UnpackValue(const s::Reader::Entry& entry, const s::ValueClass&) {
    // Without exactly eight parts, both ends become zero in all channels, alpha included.
    const auto c = ReadChannels(Value(entry), 8);
    return ColorRange(platform::Color(c[0], c[1], c[2], c[3]), platform::Color(c[4], c[5], c[6], c[7]));
}

void UnityColorPacker::PackValue(const platform::Color& value, s::Writer& writer) {
    writer.AddScreened(Channels({value.r, value.g, value.b, value.a}));
}

platform::Color UnityColorPacker::UnpackValue(const s::Reader::Entry& entry, const s::ValueClass&) {
    // Alpha is not optional: "255.128.0" has three parts and gives all zeros, not an opaque
    // colour.
    const auto c = ReadChannels(Value(entry), 4);
    return platform::Color(c[0], c[1], c[2], c[3]);
}

void Vector2Packer::PackValue(const platform::Vector2& value, s::Writer& writer) {
    writer.AddScreened(Floats({value.x, value.y}));
}

platform::Vector2 Vector2Packer::UnpackValue(const s::Reader::Entry& entry, const s::ValueClass&) {
    // The text needs a name of its own because x and y are views into it and are used in the next
    // statement; a temporary would already be gone.
    const std::string text = Value(entry);
    // Text without an "x" raises here and the read fails, whereas Vector3Packer turns a wrong
    // count into a zero vector.
    const auto [x, y] = SplitAtLast(text, 'x');
    return platform::Vector2(FloatPacker::Parse(x), FloatPacker::Parse(y));
}

void Vector3Packer::PackValue(const platform::Vector3& value, s::Writer& writer) {
    writer.AddScreened(Floats({value.x, value.y, value.z}));
}

platform::Vector3 Vector3Packer::UnpackValue(const s::Reader::Entry& entry, const s::ValueClass&) {
    const auto v = ReadFloats(Value(entry), 3);
    return platform::Vector3(v[0], v[1], v[2]);
}

void QuaternionPacker::PackValue(const platform::Quaternion& value, s::Writer& writer) {
    writer.AddScreened(Floats({value.x, value.y, value.z, value.w}));
}

// Another count of parts gives all four components 0, not the identity rotation.
platform::Quaternion QuaternionPacker::UnpackValue(const s::Reader::Entry& entry, const s::ValueClass&) {
    const auto v = ReadFloats(Value(entry), 4);
    return platform::Quaternion(v[0], v[1], v[2], v[3]);
}

void Int2Packer::PackValue(const int2& value, s::Writer& writer) {
    // The null pair has its own text and must be tested first, or its coordinates would be written
    // as an ordinary pair.
    if (value.isNull) {
        writer.AddScreened(nullValue);
        return;
    }
    writer.AddScreened(std::to_string(value.X()) + "x" + std::to_string(value.Y()));
}

int2 Int2Packer::UnpackValue(const s::Reader::Entry& entry, const s::ValueClass&) {
    const std::string text = Value(entry);
    // Compared before the split, so the null text is not parsed as numbers. Otherwise "3x-2" gives
    // (3, -2), while "1x2x3" raises because "1x2" is not an integer.
    if (text == nullValue) return int2::Null;
    const auto [x, y] = SplitAtLast(text, 'x');
    return int2(ParseInt(x), ParseInt(y));
}

}  // namespace ombrix::gameplay::match3
