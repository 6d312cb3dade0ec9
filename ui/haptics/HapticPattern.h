#pragma once
// A vibration pattern as designers write it: constant vibrations played one after another, each
// also the wait before the next. An entry with amplitude and frequency both 0 is a pause. The UI
// runners and the board's haptic controller read the same asset form.
//
// Patterns come from the content store, so a read asset is bounded before anything plays it:
// at most MaxEntries entries, every value a finite number, amplitude and frequency within 0..1
// and each duration within 0..MaxEntrySeconds. An asset outside that is refused whole, logged.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonFields.h"
#include "platform/services/Haptics.h"

namespace platform {
class ContentStore;
class DiContainer;
}  // namespace platform

namespace ombrix::ui::haptics {

struct HapticConstantScriptableObject {
    static constexpr size_t MaxEntries = 64;
    static constexpr float MaxEntrySeconds = 5.0f;

    std::vector<platform::HapticConstant> hapticConstants;

    static const platform::JsonFields<HapticConstantScriptableObject>& jsonFields();
    // Empty when the pattern keeps every bound, else what is wrong with it.
    std::string Problem() const;
};

using UIHapticConstantScriptableObject = HapticConstantScriptableObject;
using GameHapticConstantScriptableObject = HapticConstantScriptableObject;

// The pattern of that text (the asset's name for the log lines); none (logged) when it is no
// pattern or breaks a bound.
std::shared_ptr<const HapticConstantScriptableObject> ParseHapticPattern(std::string_view text, std::string_view key);

// The pattern stored under that asset key; none (logged with the key) when it is missing, is no
// pattern or breaks a bound.
std::shared_ptr<const HapticConstantScriptableObject> LoadHapticPattern(const platform::ContentStore& store,
                                                                        std::string_view key);

// The run's one copy of the shipped pattern of that key: loaded on the first ask and bound in the
// outermost container under the key, so every screen that plays it and the testers' vibration
// cheat share one asset (a change lasts until the game ends). None (logged) when it cannot load.
std::shared_ptr<HapticConstantScriptableObject> SharedHapticPattern(platform::DiContainer& container,
                                                                    std::string_view key);

}  // namespace ombrix::ui::haptics
