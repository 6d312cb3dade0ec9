/*
 * Writes colours and two-component vectors as JSON objects and reads them back leniently. Each
 * write replaces whatever the output held, while a read fails only when its input is not an
 * object. The single members go through one shared helper, so an absent or refused member does not
 * fail the whole value.
 */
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
    static constexpr std::string_view kind = "a colour {r, g, b, a}";
    static bool read(const Json& in, Color& c, JsonReadIssues* issues = nullptr) {
        if (!in.is_object()) {
            return false;
        }
        readMember(in, "r", c.r, issues);
        readMember(in, "g", c.g, issues);
        readMember(in, "b", c.b, issues);
        readMember(in, "a", c.a, issues);
        return true;
    }
    // Needs `in` to be an object, which both codecs check first. An absent member leaves the
    // target as it was: reading {"r": 1} into a colour changes r alone. A refusal is recorded
    // under the member's name, and only when the caller collects issues.
    static void readMember(const Json& in, const char* name, float& target, JsonReadIssues* issues) {
        const auto found = in.find(name);
        if (found == in.end()) {
            return;
        }
        const auto step = JsonReadIssues::member(issues, name);
        if (!readJsonValue(*found, target) && issues) {
            issues->refuse(*found, jsonKindOf<float>());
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
    static constexpr std::string_view kind = "a vector {x, y}";
    static bool read(const Json& in, Vector2& v, JsonReadIssues* issues = nullptr) {
        if (!in.is_object()) {
            return false;
        }
        // The colour's helper serves here too, since it works on a name and a float and knows
        // nothing of colours.
        JsonCodec<Color>::readMember(in, "x", v.x, issues);
        JsonCodec<Color>::readMember(in, "y", v.y, issues);
        return true;
    }
};

}  // namespace platform
