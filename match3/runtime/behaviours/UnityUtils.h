#pragma once
// General helpers of the runtime: magnitude tests, rectangle motion, the device class, a frame
// gate and running work on a worker thread.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/utilities/Utils.h"
#include "platform/base/Rect.h"
#include "platform/base/Vector.h"
#include "platform/routine/Routine.h"

namespace platform {
class RectTransform;
class Transform;
}  // namespace platform

namespace ombrix::gameplay::match3 {

enum class DeviceType : int32_t { Phone = 0, Tablet = 1, Desktop = 2 };

// What the device class is judged by.
struct ScreenMetrics {
    bool mobilePlatform = false;
    int width = 0;
    int height = 0;
    float dpi = 0.0f;
};

struct UnityUtils {
    using Vector2 = platform::Vector2;
    using Rect = platform::Rect;

    // A length equal to max counts as less.
    static bool MagnitudeIsLessThan(Vector2 v, float max);
    static bool MagnitudeIsGreaterThan(Vector2 v, float max) { return max <= 0.0f || !MagnitudeIsLessThan(v, max); }
    static bool MagnitudeIsLessThan(Vector2 a, Vector2 b);
    static bool MagnitudeIsGreaterThan(Vector2 a, Vector2 b) { return !MagnitudeIsLessThan(a, b); }

    // Component-wise; t below 0 is taken as 0, with no upper limit.
    static Rect Lerp(Rect a, Rect b, float t);
    // Position and size arrive at b's together.
    static Rect MoveTowards(Rect a, Rect b, float delta);

    static DeviceType GetDeviceType(const ScreenMetrics& screen);
    // The running application's platform and screen.
    static DeviceType GetDeviceType();
    // True at most once per 1/30 second.
    static bool GetFrameAccess();

    // The names of the members contained in the value, joined with "|".
    template <class E>
    static std::string ToText(E value, const std::vector<std::pair<E, std::string>>& members) {
        std::string text;
        const auto bits = static_cast<std::underlying_type_t<E>>(value);
        for (const auto& [member, name] : members) {
            const auto m = static_cast<std::underlying_type_t<E>>(member);
            if ((bits & m) != m) continue;
            if (!text.empty()) text += "|";
            text += name;
        }
        return text;
    }
    // The byte, integer, floating and decimal kinds; not bool and not characters.
    template <class T>
    static constexpr bool IsNumericType() {
        using U = std::remove_cv_t<T>;
        return std::is_arithmetic_v<U> && !std::is_same_v<U, bool> && !std::is_same_v<U, char> &&
               !std::is_same_v<U, char8_t> && !std::is_same_v<U, char16_t> && !std::is_same_v<U, char32_t> &&
               !std::is_same_v<U, wchar_t> && !std::is_same_v<U, long double>;
    }

    static void DebugRun(const std::function<void()>& action) {
        if (action) action();
    }
    // A routine: the action on a worker thread, polled once a step until it finished; a failure
    // is logged. The action must not touch engine objects.
    static platform::Routine ExecuteAsync(std::function<void()> action);
    // All actions at once, each on a worker, until all have finished.
    static platform::Routine ExecuteAsync(std::vector<std::function<void()>> actions);

    template <class T>
    static std::vector<T> ForEachValues(const std::vector<std::vector<T>>& arrays) {
        std::vector<T> all;
        for (const auto& array : arrays) all.insert(all.end(), array.begin(), array.end());
        return all;
    }

    // The context class's module; with the whole-application flag also every module that uses it
    // directly.
    static std::vector<const brintel::utilities::Assembly*> GetAllRelatedAssembies(
        const brintel::utilities::TypeInfo& context, bool wholeApplication) {
        return brintel::utilities::Utils::GetAllRelatedAssembies(context, wholeApplication);
    }

    // The transform's layout rectangle, or null when the transform is missing or has none.
    static platform::RectTransform* rect(const platform::Transform* transform);

    // A declared method that carries an attribute of kind A, with that attribute.
    template <class A>
    struct MethodWithAttribute {
        const brintel::utilities::TypeInfo* type;
        const brintel::utilities::MethodInfo* method;
        std::shared_ptr<const A> attribute;
    };
    // Every declared method the flags take, of every class of each module related to A's module
    // (the whole application), that carries an A: modules, classes and methods in their order.
    // A must be registered.
    template <class A>
    static std::vector<MethodWithAttribute<A>> GetAllMethodsWithAttribute(brintel::utilities::BindingFlags flags) {
        std::vector<MethodWithAttribute<A>> found;
        const auto& kind = brintel::utilities::TypeRegistry::Instance().Require<A>();
        for (const auto* module : GetAllRelatedAssembies(kind, true)) {
            for (const auto* type : module->GetTypes()) {
                for (const auto& method : type->Methods()) {
                    if (!method.Matches(flags)) continue;
                    if (auto attribute = FirstAttribute<A>(method)) found.push_back({type, &method, attribute});
                }
            }
        }
        return found;
    }

    static void SetMainThread() {}

private:
    template <class A>
    static std::shared_ptr<const A> FirstAttribute(const brintel::utilities::MethodInfo& method) {
        for (const auto& attribute : method.attributes)
            if (auto typed = std::dynamic_pointer_cast<const A>(attribute)) return typed;
        return nullptr;
    }
};

struct UnityMath {
    using Vector2 = platform::Vector2;

    static Vector2 Abs(Vector2 v);
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxStep);
    // Spends the reserve walking toward the waypoint; what is left stays in the reserve.
    static Vector2 MoveByPath(Vector2 current, Vector2 waypoint, float& reserve);
};

}  // namespace ombrix::gameplay::match3
