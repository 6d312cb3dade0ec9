#pragma once
// The haptics of the board. The game's haptic controller implements it: it plays a preset only
// when vibration is on in the player's settings and the haptics are not locked, and announces
// each pattern it plays (the scene's haptic bridge plays it on the device).
#include <cstdint>
#include <string>

#include "platform/base/Event.h"
#include "platform/services/Haptics.h"

namespace ombrix::gameplay::match3 {

// Which kind of content moment asks for the haptic. At most one pattern of a kind plays at a
// time, so each special effect is a kind of its own: a spreading jelly's pattern is not dropped
// while a disco's plays.
enum class GameplayHapticSource : int32_t {
    IGameplayOnClickHaptic = 0,
    ItemBreakHapticData = 1,
    ItemDestroyHapticData = 2,
    RetractorSource = 3,
    ChipMix = 4,
    GPBooster = 5,
    SingleRetractorSourceBase = 6,
    Spread = 7,
    DiscoBase = 8,
};

class GameplayHapticController {
public:
    virtual ~GameplayHapticController() = default;
    // A preset is named by its asset key; an empty key plays nothing.
    virtual void StartConstant(const std::string& preset, GameplayHapticSource source) = 0;

    platform::Event<const platform::HapticConstant&> OnHapticPlayed;
};

// A game without a device to shake plays no haptics.
class NoHaptics final : public GameplayHapticController {
public:
    void StartConstant(const std::string&, GameplayHapticSource) override {}
};

}  // namespace ombrix::gameplay::match3
