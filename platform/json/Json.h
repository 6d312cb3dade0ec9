#pragma once
// The designer-data JSON form: objects keep their members in declaration order, a missing member
// leaves the value's default, unknown members are passed over, enumerations travel as integers
// and floats are printed as the shortest text that reads back to the same float. Records opt in
// with a field table (JsonFields.h); other value types with a JsonCodec specialisation.
#include <charconv>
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

// Specialise for a value type that is not a record: static void write(const T&, Json&) and
// static bool read(const Json&, T&) (false leaves the value as it was).
template <class T>
struct JsonCodec;

template <class T>
concept JsonCodecType = requires(const T& value, T& target, Json& out, const Json& in) {
    JsonCodec<T>::write(value, out);
    { JsonCodec<T>::read(in, target) } -> std::same_as<bool>;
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
bool readJsonValue(const Json& in, T& value);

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

template <class I>
bool readJsonInteger(const Json& in, I& value) {
    int64_t number = 0;
    if (in.is_number_integer()) {
        number = in.get<int64_t>();
    } else if (in.is_number_float()) {
        const double real = in.get<double>();
        if (real != static_cast<double>(static_cast<int64_t>(real))) {
            return false;
        }
        number = static_cast<int64_t>(real);
    } else {
        return false;
    }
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

template <class T>
bool readJsonValue(const Json& in, T& value) {
    if constexpr (JsonCodecType<T>) {
        return JsonCodec<T>::read(in, value);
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
        value = static_cast<T>(in.get<double>());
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
            readJsonValue(item, element);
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
        if (!readJsonValue(in, fresh)) {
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
        if (!readJsonValue(in, *fresh)) {
            return false;
        }
        value = std::move(fresh);
        return true;
    } else if constexpr (JsonRecordType<T>) {
        if (!in.is_object()) {
            return false;
        }
        T::jsonFields().read(in, value);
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

// Parsing never throws: malformed text gives nothing.
std::optional<Json> parseJson(std::string_view text);

// Compact text, members in their stored order, UTF-8 kept as it is.
std::string dumpJson(const Json& json);
// Indented text for files people edit.
std::string dumpJsonPretty(const Json& json);

template <class T>
std::string toJsonText(const T& value) {
    return dumpJson(toJson(value));
}

// Overwrites value from the text; false (value untouched) when the text is not JSON of its kind.
template <class T>
bool fromJsonText(std::string_view text, T& value) {
    const auto json = parseJson(text);
    if (!json) {
        return false;
    }
    T fresh = value;
    if (!readJsonValue(*json, fresh)) {
        return false;
    }
    value = std::move(fresh);
    return true;
}

}  // namespace platform
