#pragma once
// The arrows of a board whose pieces fall sideways or upwards: the board hands its falling
// directions and the arrows of its cells over before its play starts; when it starts, a board
// where everything falls down loses its arrows for good, any other turns each arrow the way its
// cell's pieces fall and animates them all in waves after a short delay.
#include <memory>
#include <vector>

#include "core/geometry/Side.h"
#include "core/geometry/int2.h"
#include "match3/model/ports/SlotsBody.h"
#include "platform/base/InsertionMap.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"

namespace ombrix::utilities::common {
class CoroutineRunner;
}

namespace ombrix::gameplay::integration {

class GravityHintsManager {
public:
    using GravityData = platform::InsertionMap<match3::int2, match3::Side>;
    using GravityHints = std::vector<platform::Ref<match3::GravityHintUI>>;

    GravityHintsManager(std::shared_ptr<utilities::common::CoroutineRunner> coroutineRunner,
                        match3::GravityHintAnimationSettings settings);

    // No data is a board without hints.
    void SetGravityHintData(std::shared_ptr<const GravityData> gravityDirections, GravityHints gravityHints);
    void TryStartGravityHintsAnimation();

    // True when some cell falls right, left or up.
    static bool ShouldShowGravityHints(const GravityData* gravityData);
    // Degrees about the screen axis; throws std::out_of_range for a direction other than the four
    // straight ones.
    static float GetRotationZ(match3::Side gravityDirection);
    void StartAnimation();

    const match3::GravityHintAnimationSettings& Settings() const { return _settings; }

private:
    platform::Routine CallAnimation();

    match3::GravityHintAnimationSettings _settings;
    GravityHints _gravityHints;
    std::shared_ptr<const GravityData> _gravityData;
    std::shared_ptr<utilities::common::CoroutineRunner> _coroutineRunner;
};

}  // namespace ombrix::gameplay::integration
