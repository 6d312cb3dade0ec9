/*
 * Notes playable vibrations in call order and drops the rest silently; the field table maps a
 * pattern entry to JSON.
 */
#include "platform/services/Haptics.h"

namespace platform {

namespace {
// NaN fails both comparisons, so it counts as outside.
bool InUnitRange(float value) { return value >= 0.0f && value <= 1.0f; }
}  // namespace

const JsonFields<HapticConstant>& HapticConstant::jsonFields() {
    static const auto table = JsonFields<HapticConstant>()
                                  .field("amplitude", &HapticConstant::amplitude)
                                  .field("frequency", &HapticConstant::frequency)
                                  .field("duration", &HapticConstant::duration);
    return table;
}

void RecordingHaptics::PlayConstant(float amplitude, float frequency, float duration) {
    // Written as a negation so that a NaN duration is dropped too.
    if (!InUnitRange(amplitude) || !InUnitRange(frequency) || !(duration > 0.0f)) return;
    if (amplitude == 0.0f) return;
    played_.push_back({amplitude, frequency, duration});
}

}  // namespace platform
