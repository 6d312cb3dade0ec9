/*
 * Evaluates a colour ramp made of two independent key lists, one for colour and one for alpha,
 * which may differ in times and length. SetKeys sorts both, and sample relies on that order when
 * it stops at the first key at or past t. Evaluate samples each list in the same mode and joins
 * the results.
 */
#include "platform/base/Gradient.h"

#include <algorithm>

namespace platform {

namespace {

// Value of a sorted key list at t: before the first key its value, after the last the last
// key's, in between a blend of the two neighbours or (fixed mode) the next key's value.
template <typename Key, typename Value, typename Get, typename Mix>
Value sample(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, Get get, Mix mix) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& next = keys[i];
        if (t <= next.time) {
            // With keys at 0.25 and 0.75, t = 0.5 takes the value of the key at 0.75 here, and the
            // even mix of both when blending.
            if (mode == GradientMode::Fixed) return get(next);
            const Key& prev = keys[i - 1];
            const float span = next.time - prev.time;
            const float f = span > 0.0f ? (t - prev.time) / span : 1.0f;
            return mix(get(prev), get(next), f);
        }
    }
    return get(keys.back());
}

}  // namespace

Gradient::Gradient()
    : colorKeys_{{Color::white(), 0.0f}, {Color::white(), 1.0f}}, alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    // A stable sort keeps keys of equal time in the order given. That order decides the direction
    // of a hard step: the first leads up to it, the last leads away.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    const Color c = sample(
        colorKeys_, time, mode, Color::white(), [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float f) { return Color::LerpUnclamped(a, b, f); });
    const float alpha = sample(
        alphaKeys_, time, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float f) { return a + (b - a) * f; });
    // Alpha comes from the alpha keys alone; the alpha inside a colour key is dropped, though
    // operator== still compares it.
    return {c.r, c.g, c.b, alpha};
}

bool Gradient::operator==(const Gradient& o) const {
    if (mode != o.mode || colorKeys_.size() != o.colorKeys_.size() || alphaKeys_.size() != o.alphaKeys_.size())
        return false;
    for (size_t i = 0; i < colorKeys_.size(); ++i)
        if (colorKeys_[i].color != o.colorKeys_[i].color || colorKeys_[i].time != o.colorKeys_[i].time) return false;
    for (size_t i = 0; i < alphaKeys_.size(); ++i)
        if (alphaKeys_[i].alpha != o.alphaKeys_[i].alpha || alphaKeys_[i].time != o.alphaKeys_[i].time) return false;
    return true;
}

}  // namespace platform
