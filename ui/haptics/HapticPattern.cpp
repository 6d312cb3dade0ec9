/*
 * Turns stored text into a checked vibration pattern. The text is fetched by key, parsed through
 * the field table and held against the bounds before a caller receives it; a failure at one of
 * these steps is logged and yields null. The shared variant looks in the outermost container first
 * and binds the first successful load there for later requests.
 */
#include "ui/haptics/HapticPattern.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/content/ContentStore.h"
#include "platform/di/DiContainer.h"

namespace ombrix::ui::haptics {

namespace {
// Both ends are included: 0 and 1 pass, while 1.01, infinity and NaN fail.
bool InUnit(float value) { return std::isfinite(value) && value >= 0.0f && value <= 1.0f; }
}  // namespace

const platform::JsonFields<HapticConstantScriptableObject>& HapticConstantScriptableObject::jsonFields() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const auto table = platform::JsonFields<HapticConstantScriptableObject>().field(
        "hapticConstants", &HapticConstantScriptableObject::hapticConstants);
    return table;
}

std::string HapticConstantScriptableObject::Problem() const {
    // Checked first, so an oversized list is refused without walking its entries.
    if (hapticConstants.size() > MaxEntries)
        return "it has " + std::to_string(hapticConstants.size()) + " entries, more than " + std::to_string(MaxEntries);
    for (size_t index = 0; index < hapticConstants.size(); ++index) {
        const platform::HapticConstant& entry = hapticConstants[index];
        const bool durationOk =
            std::isfinite(entry.duration) && entry.duration >= 0.0f && entry.duration <= MaxEntrySeconds;
        // Only the first bad entry is reported, by its zero-based index. A duration of 5.0 passes
        // and 5.1 does not.
        if (!InUnit(entry.amplitude) || !InUnit(entry.frequency) || !durationOk)
            return "entry " + std::to_string(index) + " is out of bounds";
    }
    return {};
}

std::shared_ptr<const HapticConstantScriptableObject> LoadHapticPattern(const platform::ContentStore& store,
                                                                        std::string_view key) {
    const std::string name(key);
    const auto loaded = store.loadText(key);
    if (!loaded.ok()) {
        platform::Log::warning("Haptics | no pattern \"" + name + "\": " + loaded.error);
        return nullptr;
    }
    return ParseHapticPattern(loaded.text, key);
}

std::shared_ptr<const HapticConstantScriptableObject> ParseHapticPattern(std::string_view text, std::string_view key) {
    const std::string name(key);
    auto pattern = std::make_shared<HapticConstantScriptableObject>();
    if (!platform::fromJsonText(text, *pattern)) {
        platform::Log::warning("Haptics | \"" + name + "\" is no haptic pattern");
        return nullptr;
    }
    // Parsing proves only the form; the values are tested here, before the pattern can leave the
    // function.
    if (const std::string problem = pattern->Problem(); !problem.empty()) {
        platform::Log::warning("Haptics | pattern \"" + name + "\" refused: " + problem);
        return nullptr;
    }
    return pattern;
}

std::shared_ptr<HapticConstantScriptableObject> SharedHapticPattern(platform::DiContainer& container,
                                                                    std::string_view key) {
    platform::DiContainer* root = &container;
    while (root->parent()) root = root->parent();
    const std::string id(key);
    // The key doubles as the binding id, so different patterns of the same type live side by side.
    if (auto bound = root->tryResolve<HapticConstantScriptableObject>(id)) return bound;
    const auto loaded = LoadHapticPattern(*platform::ContentStore::shipped(), key);
    // Nothing is bound on failure, so the next request tries to load again.
    if (!loaded) return nullptr;
    // The loader returns a const pattern, while the shared one may be changed at run time, so a
    // mutable copy is bound.
    auto shared = std::make_shared<HapticConstantScriptableObject>(*loaded);
    root->bindInstance(shared, id);
    return shared;
}

}  // namespace ombrix::ui::haptics
