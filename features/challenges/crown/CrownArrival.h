#pragma once
// The crown's arrival on the board, built in code: for each stage 1 to 3 a template of the
// stage's crown carrying stage + 1 gift balls, with the board's crown spawner on it. When a copy
// is shown it drops from above onto its place and then ends its arrival, which sends the gifts
// flying to their cells.
#include <cstdint>
#include <map>
#include <memory>

#include "platform/routine/Routine.h"
#include "platform/scene/RoutineBehaviour.h"

namespace platform {
class GameObject;
}

namespace ombrix::features::challenges {

// The arrival of one crown: a fall of `fallHeight` over `duration`, then the end of the arrival.
class CrownArrivalMotion final : public platform::Cloneable<CrownArrivalMotion, platform::RoutineBehaviour> {
public:
    float fallHeight = 2.5f;
    float duration = 0.6f;
    // The flying particle's template, which the crown's spawner refers to, lives as long as a crown.
    std::shared_ptr<const platform::GameObject> particleTemplate;

protected:
    void start() override;

private:
    platform::Routine Arrive();
};

// The arrival templates by stage, for the scene's crown step.
std::map<int32_t, std::shared_ptr<const platform::GameObject>> MakeCrownArrivalTemplates();

}  // namespace ombrix::features::challenges
