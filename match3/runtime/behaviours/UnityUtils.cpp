/*
 * Magnitude tests compare squares and need no root; the vector step uses one to choose between a
 * partial move and landing on the target. The rectangle step runs that vector step for position
 * and again for size. The device class is judged from metrics, either given or read from the
 * running application. Background work is a routine that starts a worker and then polls it, and
 * the list form drives several such routines together.
 */
#include "match3/runtime/behaviours/UnityUtils.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <future>
#include <string>

#include "core/utilities/DelayedAccess.h"
#include "match3/runtime/behaviours/ExtensionsUnityEngine.h"
#include "platform/base/Log.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"

namespace ombrix::gameplay::match3 {

using platform::Rect;
using platform::Vector2;

// A negative limit is refused before squaring, which would hide its sign: -5 would pass as 25.
bool UnityUtils::MagnitudeIsLessThan(Vector2 v, float max) {
    if (max < 0.0f || std::fabs(v.x) > max || std::fabs(v.y) > max) return false;
    return v.x * v.x + v.y * v.y <= max * max;
}

bool UnityUtils::MagnitudeIsLessThan(Vector2 a, Vector2 b) {
    return std::fabs(a.x) <= std::fabs(b.x) && std::fabs(a.y) <= std::fabs(b.y) &&
           a.x * a.x + a.y * a.y <= b.x * b.x + b.y * b.y;
}

Rect UnityUtils::Lerp(Rect a, Rect b, float t) {
    t = std::max(t, 0.0f);
    return Rect(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.width + (b.width - a.width) * t,
                a.height + (b.height - a.height) * t);
}

// The size step is scaled by the ratio of the two distances: with 10 to travel, 5 to grow and
// delta 2, the size changes by 1 a call and both finish on the fifth.
Rect UnityUtils::MoveTowards(Rect a, Rect b, float delta) {
    const Vector2 position(a.x, a.y), target(b.x, b.y);
    const Vector2 size(a.width, a.height), targetSize(b.width, b.height);
    const float distance = ExtensionsUnityEngine::FastMagnitude(target - position);
    const float sizeDistance = ExtensionsUnityEngine::FastMagnitude(targetSize - size);
    const Vector2 moved = UnityMath::MoveTowards(position, target, delta);
    // With no way to go the size cannot be paced by the position: it jumps to the target.
    const Vector2 resized =
        distance > 0.0f ? UnityMath::MoveTowards(size, targetSize, delta * (sizeDistance / distance)) : targetSize;
    return Rect(moved.x, moved.y, resized.x, resized.y);
}

DeviceType UnityUtils::GetDeviceType(const ScreenMetrics& screen) {
    if (!screen.mobilePlatform) return DeviceType::Desktop;
    const double w = screen.width, h = screen.height;
    const double diagonal = std::sqrt(w * w + h * h) / screen.dpi;
    const int larger = std::max(screen.width, screen.height), smaller = std::min(screen.width, screen.height);
    // Whole-number division: 2400 by 1080 gives 2, a phone whatever the diagonal, while 2048 by
    // 1536 gives 1 and leaves the decision to the diagonal.
    const int aspect = smaller == 0 ? 0 : larger / smaller;
    return diagonal > 6.5 && aspect < 2 ? DeviceType::Tablet : DeviceType::Phone;
}

DeviceType UnityUtils::GetDeviceType() {
    return GetDeviceType(ScreenMetrics{platform::Application::isMobilePlatform(), platform::Screen::width(),
                                       platform::Screen::height(), platform::Screen::dpi()});
}

bool UnityUtils::GetFrameAccess() {
    // One gate shared by all callers: access granted to one is used up for the others.
    static brintel::utilities::DelayedAccess frameAccess(1.0 / 30.0);
    return frameAccess.GetAccess();
}

namespace {
void logWorkFailure(std::future<void>& work) {
    try {
        // Rethrows what the action threw; catching it here lets the routine end normally, so one
        // failed action does not stop the others in a list.
        work.get();
    } catch (const std::exception& e) {
        platform::Log::exception(e.what());
    } catch (...) {
        platform::Log::exception("ExecuteAsync: unknown failure");
    }
}
}  // namespace

platform::Routine UnityUtils::ExecuteAsync(std::function<void()> action) {
    if (!action) co_return;
    auto work = std::async(std::launch::async, std::move(action));
    while (work.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_yield nullptr;
    logWorkFailure(work);
}

platform::Routine UnityUtils::ExecuteAsync(std::vector<std::function<void()>> actions) {
    std::vector<platform::Enumerator> running;
    for (auto& action : actions) running.push_back(ExecuteAsync(std::move(action)));
    while (!running.empty()) {
        // The predicate does the work: each pass advances every remaining routine one step and
        // drops those that finished.
        std::erase_if(running, [](const platform::Enumerator& r) { return !r->MoveNext(); });
        if (!running.empty()) co_yield nullptr;
    }
}

Vector2 UnityMath::Abs(Vector2 v) { return {std::fabs(v.x), std::fabs(v.y)}; }

Vector2 UnityMath::MoveTowards(Vector2 current, Vector2 target, float maxStep) {
    const Vector2 way = target - current;
    if (UnityUtils::MagnitudeIsGreaterThan(way, maxStep))
        return current + ExtensionsUnityEngine::FastNormalized(way) * maxStep;
    return target;
}

Vector2 UnityMath::MoveByPath(Vector2 current, Vector2 waypoint, float& reserve) {
    const float distance = ExtensionsUnityEngine::FastMagnitude(waypoint - current);
    if (distance > reserve) {
        const Vector2 moved = current + ExtensionsUnityEngine::FastNormalized(waypoint - current) * reserve;
        reserve = 0.0f;
        return moved;
    }
    // With 3 to go and a reserve of 5, the waypoint is reached and 2 is left to spend on the next
    // one.
    reserve -= distance;
    return waypoint;
}

platform::RectTransform* UnityUtils::rect(const platform::Transform* transform) {
    return transform ? transform->gameObject().getComponent<platform::RectTransform>() : nullptr;
}

}  // namespace ombrix::gameplay::match3
