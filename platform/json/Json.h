#pragma once
// The designer-data JSON form: objects keep their members in declaration order, a missing member
// leaves the value's default, unknown members are passed over, enumerations travel as integers
// and floats are printed as the shortest text that reads back to the same float. Records opt in
// with a field table (JsonFields.h); other value types with a JsonCodec specialisation.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

using Json = nlohmann::ordered_json;

template <class T>
class JsonFields;

// Text from outside (downloaded bundles, a designer's hand-edited file, a server reply) is
// bounded before it is parsed, so a damaged or hostile file is refused instead of taking the
// game down or stalling it.
//
// The largest shipped level is under 50 KB; a board several times the shipped size with every
// cell layered still stays far below this, and nothing larger is read into memory.
inline constexpr size_t MaxJsonTextBytes = 8 * 1024 * 1024;
// Shipped records nest about ten levels (a variable payload is a text of its own, parsed
// apart); readers and copies of a parsed document recurse once per level, so the depth is
// held far from the end of the stack.
inline constexpr size_t MaxJsonDepth = 64;
// Objects find a member by walking the ones before it (they keep declaration order), so an
// object of n members costs n*n to build. A record has a few dozen members, but a text catalog
// or a remote dictionary keyed by name can hold a few thousand; at this bound the worst object
// still builds in milliseconds, where 100,000 members took seconds.
inline constexpr size_t MaxJsonObjectMembers = 4096;

struct JsonParse {
    Json json;
    std::string error;  // why the text was refused; empty on success
    bool ok() const { return error.empty(); }
};

// A strict reading's account of what it could not take: one line per value of the wrong kind
// or out of range, named by its path from the document's top ("FieldsData[0].size"). Readers
// given no account stay silent and keep the default, as the designer format allows.
class JsonReadIssues {
public:
    // Names one step of the path while it lives; a null account makes it a no-op.
    class Step {
    public:
        Step(JsonReadIssues* issues, std::string step) : issues_(issues) {
            if (issues_) issues_->path_.push_back(std::move(step));
        }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;
        ~Step() {
            if (issues_) issues_->path_.pop_back();
        }

    private:
        JsonReadIssues* issues_;
    };

    // The steps are appended to a string begun with their opening mark, rather than made by
    // prefixing one: g++ 12 warns of an overlapping copy it cannot rule out in the prefixing
    // (a false alarm, but one the profile-guided build's inlining raises every time).
    static Step member(JsonReadIssues* issues, std::string_view name) {
        std::string step(1, '.');
        step += name;
        return Step(issues, std::move(step));
    }
    static Step element(JsonReadIssues* issues, size_t index) {
        std::string step(1, '[');
        step += std::to_string(index);
        step += ']';
        return Step(issues, std::move(step));
    }

    // "<path> is <found>, not <expected>".
    void refuse(const Json& found, std::string_view expected);
    void add(std::string line) { lines_.push_back(std::move(line)); }

    std::string path() const;
    bool empty() const { return lines_.empty(); }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> path_;
    std::vector<std::string> lines_;
};

// Specialise for a value type that is not a record: static void write(const T&, Json&) and
// static bool read(const Json&, T&) (false leaves the value as it was). A codec whose value
// holds others may take a third JsonReadIssues* and pass it on; one may name its kind for the
// account with a static `kind` text.
template <class T>
struct JsonCodec;

template <class T>
concept JsonCodecType = requires(const T& value, T& target, Json& out, const Json& in) {
    JsonCodec<T>::write(value, out);
    { JsonCodec<T>::read(in, target) } -> std::same_as<bool>;
}
|| requires(const T& value, T& target, Json& out, const Json& in, JsonReadIssues* issues) {
    JsonCodec<T>::write(value, out);
    { JsonCodec<T>::read(in, target, issues) } -> std::same_as<bool>;
};

// A record names its own table; a derived record that declares none is not a record of its own.
template <class T>
concept JsonRecordType = requires {
    { T::jsonFields() } -> std::same_as<const JsonFields<T>&>;
};

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class E>
struct IsSharedPtr<std::shared_ptr<E>> : std::true_type {};

// The float as the shortest decimal that reads back to it, widened to the double of that same
// decimal, so the JSON writer (which prints doubles shortest) prints the float's own digits.
inline double jsonFloat(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    double widened = 0;
    std::from_chars(buffer, result.ptr, widened);
    return widened;
}

template <class T>
void writeJsonValue(const T& value, Json& out);
template <class T>
bool readJsonValue(const Json& in, T& value, JsonReadIssues* issues = nullptr);

// What a value of the type looks like in JSON, for the strict reading's account.
template <class T>
std::string jsonKindOf() {
    if constexpr (JsonCodecType<T>) {
        if constexpr (requires { JsonCodec<T>::kind; }) {
            return std::string(JsonCodec<T>::kind);
        } else {
            return "a value of its kind";
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        return "true or false";
    } else if constexpr (std::is_enum_v<T>) {
        return jsonKindOf<std::underlying_type_t<T>>();
    } else if constexpr (std::is_integral_v<T>) {
        return "an integer from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
               std::to_string(std::numeric_limits<T>::max());
    } else if constexpr (std::is_same_v<T, float>) {
        return "a number within float range";
    } else if constexpr (std::is_floating_point_v<T>) {
        return "a number";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "a string";
    } else if constexpr (IsVector<T>::value) {
        return "a list";
    } else if constexpr (IsOptional<T>::value) {
        return jsonKindOf<typename T::value_type>() + " or null";
    } else if constexpr (IsSharedPtr<T>::value) {
        return jsonKindOf<typename T::element_type>() + " or null";
    } else {
        return "an object";
    }
}

template <class T>
void writeJsonValue(const T& value, Json& out) {
    if constexpr (JsonCodecType<T>) {
        JsonCodec<T>::write(value, out);
    } else if constexpr (std::is_same_v<T, bool>) {
        out = value;
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<int64_t>(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        out = static_cast<int64_t>(value);
    } else if constexpr (std::is_same_v<T, float>) {
        out = jsonFloat(value);
    } else if constexpr (std::is_same_v<T, double>) {
        out = value;
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = value;
    } else if constexpr (IsVector<T>::value) {
        out = Json::array();
        for (const auto& element : value) {
            Json item;
            writeJsonValue(element, item);
            out.push_back(std::move(item));
        }
    } else if constexpr (IsOptional<T>::value) {
        if (!value) {
            out = nullptr;
        } else {
            writeJsonValue(*value, out);
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        if (!value) {
            out = nullptr;
        } else {
            writeJsonValue(*value, out);
        }
    } else if constexpr (JsonRecordType<T>) {
        out = Json::object();
        T::jsonFields().write(value, out);
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type");
    }
}

// The integer a JSON number stands for, when it is a whole number inside int64: a fraction, a
// number beyond int64 (1e300, 18446744073709551615) or anything else is none, never a
// wrapped or truncated value.
inline std::optional<int64_t> jsonWholeNumber(const Json& in) {
    if (in.is_number_unsigned()) {
        const uint64_t number = in.get<uint64_t>();
        if (number > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            return std::nullopt;
        }
        return static_cast<int64_t>(number);
    }
    if (in.is_number_integer()) {
        return in.get<int64_t>();
    }
    if (!in.is_number_float()) {
        return std::nullopt;
    }
    const double real = in.get<double>();
    // Both bounds are powers of two and exact as doubles; the comparison also fails for NaN.
    constexpr double lowest = -9223372036854775808.0;
    constexpr double beyond = 9223372036854775808.0;
    if (!(real >= lowest && real < beyond) || std::trunc(real) != real) {
        return std::nullopt;
    }
    return static_cast<int64_t>(real);
}

template <class I>
bool readJsonInteger(const Json& in, I& value) {
    const auto whole = jsonWholeNumber(in);
    if (!whole) {
        return false;
    }
    const int64_t number = *whole;
    if constexpr (std::is_signed_v<I>) {
        if (number < std::numeric_limits<I>::min() || number > std::numeric_limits<I>::max()) {
            return false;
        }
    } else {
        if (number < 0 || static_cast<uint64_t>(number) > std::numeric_limits<I>::max()) {
            return false;
        }
    }
    value = static_cast<I>(number);
    return true;
}

// Kept whole: one `if constexpr` branch per kind of value, so that each type compiles only its
// own branch.
template <class T>
bool readJsonValue(const Json& in, T& value, JsonReadIssues* issues) {
    if constexpr (JsonCodecType<T>) {
        if constexpr (requires { JsonCodec<T>::read(in, value, issues); }) {
            return JsonCodec<T>::read(in, value, issues);
        } else {
            return JsonCodec<T>::read(in, value);
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!in.is_boolean()) {
            return false;
        }
        value = in.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!readJsonInteger(in, raw)) {
            return false;
        }
        value = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return readJsonInteger(in, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!in.is_number()) {
            return false;
        }
        const double real = in.get<double>();
        if constexpr (std::is_same_v<T, float>) {
            // The float's largest value, printed shortest, reads back as a double a little
            // above it; anything from half a step beyond it on has no float to become.
            constexpr double largest = static_cast<double>(std::numeric_limits<float>::max());
            constexpr double roundsToLargest = 0x1p128 - 0x1p103;
            if (!(std::abs(real) < roundsToLargest)) {
                return false;
            }
            constexpr float largestFloat = std::numeric_limits<float>::max();
            if (std::abs(real) <= largest) {
                value = static_cast<float>(real);
            } else {
                value = real > 0 ? largestFloat : -largestFloat;
            }
        } else {
            value = static_cast<T>(real);
        }
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!in.is_string()) {
            return false;
        }
        value = in.get<std::string>();
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!in.is_array()) {
            return false;
        }
        T result;
        result.reserve(in.size());
        for (const auto& item : in) {
            typename T::value_type element{};
            const auto step = JsonReadIssues::element(issues, result.size());
            if (!readJsonValue(item, element, issues) && issues) {
                issues->refuse(item, jsonKindOf<typename T::value_type>());
            }
            result.push_back(std::move(element));
        }
        value = std::move(result);
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (in.is_null()) {
            value.reset();
            return true;
        }
        typename T::value_type fresh = value ? *value : typename T::value_type{};
        if (!readJsonValue(in, fresh, issues)) {
            return false;
        }
        value = std::move(fresh);
        return true;
    } else if constexpr (IsSharedPtr<T>::value) {
        using Element = typename T::element_type;
        if (in.is_null()) {
            value.reset();
            return true;
        }
        auto fresh = value ? std::make_shared<Element>(*value) : std::make_shared<Element>();
        if (!readJsonValue(in, *fresh, issues)) {
            return false;
        }
        value = std::move(fresh);
        return true;
    } else if constexpr (JsonRecordType<T>) {
        if (!in.is_object()) {
            return false;
        }
        T::jsonFields().read(in, value, issues);
        return true;
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type");
    }
}

template <class T>
Json toJson(const T& value) {
    Json out;
    writeJsonValue(value, out);
    return out;
}

// Parsing never throws: malformed text, or text beyond the bounds above, gives nothing.
std::optional<Json> parseJson(std::string_view text);
// The same with the reason for a refusal ("nests deeper than 64 levels"), for the caller to
// put beside the name of the file it read.
JsonParse parseJsonText(std::string_view text);

// Compact text, members in their stored order, UTF-8 kept as it is.
std::string dumpJson(const Json& json);
// Indented text for files people edit.
std::string dumpJsonPretty(const Json& json);

template <class T>
std::string toJsonText(const T& value) {
    return dumpJson(toJson(value));
}

// Overwrites value from the text; false (value untouched) when the text is not JSON of its kind.
// Given an account, every member that kept its default for being of the wrong kind is in it.
template <class T>
bool fromJsonText(std::string_view text, T& value, JsonReadIssues* issues = nullptr) {
    const auto parsed = parseJsonText(text);
    if (!parsed.ok()) {
        if (issues) issues->add("the text " + parsed.error);
        return false;
    }
    T fresh = value;
    if (!readJsonValue(parsed.json, fresh, issues)) {
        if (issues) issues->refuse(parsed.json, jsonKindOf<T>());
        return false;
    }
    value = std::move(fresh);
    return true;
}

}  // namespace platform
