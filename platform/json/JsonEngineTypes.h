#pragma once
// JSON forms of the engine value types, member names as the engine writes them.
#include "platform/base/Color.h"
#include "platform/base/Vector.h"
#include "platform/json/Json.h"

namespace platform {

template <>
struct JsonCodec<Color> {
    static void write(const Color& c, Json& out) {
        out = Json::object();
        out["r"] = jsonFloat(c.r);
        out["g"] = jsonFloat(c.g);
        out["b"] = jsonFloat(c.b);
        out["a"] = jsonFloat(c.a);
    }
    static bool read(const Json& in, Color& c) {
        if (!in.is_object()) {
            return false;
        }
        readMember(in, "r", c.r);
        readMember(in, "g", c.g);
        readMember(in, "b", c.b);
        readMember(in, "a", c.a);
        return true;
    }
    static void readMember(const Json& in, const char* name, float& target) {
        const auto found = in.find(name);
        if (found != in.end()) {
            readJsonValue(*found, target);
        }
    }
};

template <>
struct JsonCodec<Vector2> {
    static void write(const Vector2& v, Json& out) {
        out = Json::object();
        out["x"] = jsonFloat(v.x);
        out["y"] = jsonFloat(v.y);
    }
    static bool read(const Json& in, Vector2& v) {
        if (!in.is_object()) {
            return false;
        }
        JsonCodec<Color>::readMember(in, "x", v.x);
        JsonCodec<Color>::readMember(in, "y", v.y);
        return true;
    }
};

}  // namespace platform
