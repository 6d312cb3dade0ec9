#pragma once
// The device's vibration motor. No motor is driven on this machine: the recording substitute
// notes each constant vibration it is asked to simulate (amplitude, frequency, duration), and
// reports only those, so a test reads exactly what the game would have played.
#include <vector>

#include "platform/json/JsonFields.h"

namespace platform {

struct HapticConstant {
    float amplitude = 0.0f;
    float frequency = 0.0f;
    float duration = 0.0f;
    bool operator==(const HapticConstant&) const = default;
    // An entry of amplitude and frequency 0 vibrates nothing: it only waits its duration.
    bool IsPause() const { return amplitude == 0.0f && frequency == 0.0f; }
    // The entry as pattern assets write it.
    static const JsonFields<HapticConstant>& jsonFields();
};

class Haptics {
public:
    virtual ~Haptics() = default;
    // A constant vibration of that strength (0..1) and sharpness (0..1) for `duration` seconds.
    virtual void PlayConstant(float amplitude, float frequency, float duration) = 0;
};

class RecordingHaptics final : public Haptics {
public:
    // Entries outside 0..1, or without a positive duration, simulate nothing and are not noted.
    void PlayConstant(float amplitude, float frequency, float duration) override;
    const std::vector<HapticConstant>& played() const { return played_; }
    void clear() { played_.clear(); }

private:
    std::vector<HapticConstant> played_;
};

}  // namespace platform
