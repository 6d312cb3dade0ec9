#pragma once
// A board coordinate in level records and variable payloads: {"_x":..,"_y":..}. The null flag
// is not stored, so a stored coordinate always reads back as a real one.
#include "core/geometry/Side.h"
#include "core/geometry/int2.h"
#include "platform/json/Json.h"

template <>
struct platform::JsonCodec<ombrix::gameplay::match3::int2> {
    static void write(const ombrix::gameplay::match3::int2& value, Json& out) {
        out = Json::object();
        out["_x"] = value._x;
        out["_y"] = value._y;
    }
    static constexpr std::string_view kind = "a coordinate";
    // A member that is there but is no 32-bit integer makes the whole coordinate unreadable:
    // half a coordinate would place the slot where nobody put it.
    static bool read(const Json& in, ombrix::gameplay::match3::int2& value) {
        if (!in.is_object()) {
            return false;
        }
        ombrix::gameplay::match3::int2 result(value._x, value._y);
        if (const auto x = in.find("_x"); x != in.end() && !readJsonValue(*x, result._x)) {
            return false;
        }
        if (const auto y = in.find("_y"); y != in.end() && !readJsonValue(*y, result._y)) {
            return false;
        }
        value = result;
        return true;
    }
};
