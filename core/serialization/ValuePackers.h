#pragma once
// The packers of the core library's own values: numbers, texts, flags, enumerations, dates,
// lists, dictionaries and key-value pairs. Their text forms are fixed: every copy made through
// the format depends on them.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/random/QRandom.h"
#include "core/serialization/IValuePacker.h"

namespace brintel::serialization {

// .NET-style ticks: 100-nanosecond units. A date is ticks since 0001-01-01 00:00 when written.
using TimeSpanTicks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using DateTimeTicks = std::chrono::sys_time<TimeSpanTicks>;

class IntPacker final : public ValuePacker<int32_t> {
protected:
    void PackValue(const int32_t& value, Writer& writer) override;
    int32_t UnpackValue(const Reader::Entry& entry, const ValueClass&) override;
};

class LongPacker final : public ValuePacker<int64_t> {
protected:
    void PackValue(const int64_t& value, Writer& writer) override;
    int64_t UnpackValue(const Reader::Entry& entry, const ValueClass&) override;
};

class BytePacker final : public ValuePacker<uint8_t> {
protected:
    void PackValue(const uint8_t& value, Writer& writer) override;
    uint8_t UnpackValue(const Reader::Entry& entry, const ValueClass&) override;
};

class FloatPacker final : public ValuePacker<float> {
public:
    // Seven significant digits; fixed notation for decimal exponents -5 < e < 7, otherwise
    // "d.dddE+XX". "NaN", "Infinity", "-Infinity".
    static std::string ToText(float value);
    // The same notation back; raises std::invalid_argument for anything else.
    static float Parse(std::string_view text);

protected:
    void PackValue(const float& value, Writer& writer) override;
    float UnpackValue(const Reader::Entry& entry, const ValueClass&) override;
};

class StringPacker final : public ValuePacker<std::string> {
protected:
    void PackValue(const std::string& value, Writer& writer) override { writer.AddScreened(value); }
    std::string UnpackValue(const Reader::Entry& entry, const ValueClass&) override {
        return entry.value.value_or(std::string());
    }
};

class BoolPacker final : public ValuePacker<bool> {
public:
    static constexpr std::string_view trueValue = "1";
    static constexpr std::string_view falseValue = "0";

protected:
    void PackValue(const bool& value, Writer& writer) override { writer.AddScreened(value ? trueValue : falseValue); }
    bool UnpackValue(const Reader::Entry& entry, const ValueClass&) override {
        return entry.value && *entry.value == trueValue;
    }
};

// Every enumeration, as its number.
class EnumPacker final : public FamilyPacker {
public:
    bool IsSuitable(const ValueClass& type) const override { return type.isEnum; }

protected:
    void PackValue(const ValueRef& value, Writer& writer) override;
    std::any UnpackValue(const Reader::Entry& entry, const ValueClass& type) override;
    std::string ValueName() const override { return "System.Enum"; }
};

class DateTimePacker final : public ValuePacker<DateTimeTicks> {
protected:
    void PackValue(const DateTimeTicks& value, Writer& writer) override;
    DateTimeTicks UnpackValue(const Reader::Entry& entry, const ValueClass&) override;
};

class TimeSpanPacker final : public ValuePacker<TimeSpanTicks> {
protected:
    void PackValue(const TimeSpanTicks& value, Writer& writer) override;
    TimeSpanTicks UnpackValue(const Reader::Entry& entry, const ValueClass&) override;
};

// A generator as its seed, or "seed.last" once it has moved; none for text of another shape.
class QRandomPacker final : public ValuePacker<std::shared_ptr<utilities::QRandom>> {
protected:
    void PackValue(const std::shared_ptr<utilities::QRandom>& value, Writer& writer) override;
    std::shared_ptr<utilities::QRandom> UnpackValue(const Reader::Entry& entry, const ValueClass&) override;
};

// Every std::vector; read with Reader::ReadCollection.
class ListPacker final : public FamilyPacker {
public:
    bool IsSuitable(const ValueClass& type) const override { return type.forEachItem != nullptr; }

protected:
    void PackValue(const ValueRef& value, Writer& writer) override;
    std::any UnpackValue(const Reader::Entry&, const ValueClass&) override;
    std::string ValueName() const override { return "System.Collections.IList"; }
};

// Every dictionary class (key_type, mapped_type, pairs in enumeration order); only entries
// whose key is a std::string are written. Read with Reader::ReadDictionary.
class DictionaryPacker final : public FamilyPacker {
public:
    bool IsSuitable(const ValueClass& type) const override { return type.forEachEntry != nullptr; }

protected:
    void PackValue(const ValueRef& value, Writer& writer) override;
    std::any UnpackValue(const Reader::Entry&, const ValueClass&) override;
    std::string ValueName() const override { return "System.Collections.IDictionary"; }
};

// Every KeyValue: a block of "key" and "value".
class KeyValuePacker final : public FamilyPacker {
public:
    bool IsSuitable(const ValueClass& type) const override { return type.keyValue != nullptr; }

protected:
    void PackValue(const ValueRef& value, Writer& writer) override;
    std::any UnpackValue(const Reader::Entry& entry, const ValueClass& type) override;
    std::string ValueName() const override { return "Brintel.Core.IKeyValue"; }
};

}  // namespace brintel::serialization
