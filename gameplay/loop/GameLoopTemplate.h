#pragma once
// A game-loop template as the assets keep it: a JSON object whose "GameLoopBuilder" member
// holds the seven parents, each a list of tick entries in child order. A parent left out is
// unset. Instantiating makes a fresh builder with fresh ticks, each given the scene's services.
//
//   {"name": "GameLoop_Default", "type": "Default",
//    "GameLoopBuilder": {"internalLoopsParent": [{"tick": "TickWaitGoalsReached"}, ...], ...}}
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "gameplay/loop/GameLoopBuilder.h"
#include "gameplay/loop/GameLoopType.h"
#include "platform/di/Instantiator.h"
#include "platform/json/Json.h"

namespace platform {
class ContentStore;
}  // namespace platform

namespace ombrix::gameplay::loop {

class TickRegistry;

struct GameLoopTemplate {
    // A template is designer data: more ticks than this in one list is a damaged file.
    static constexpr size_t MaxTicksPerList = 256;

    std::string name;
    GameLoopType type = GameLoopType::None;
    platform::Json root;

    // Reads a template's text; none, with the reason logged, for text that is no template.
    static std::optional<GameLoopTemplate> Parse(const platform::Json& json);
    // The shipped template under the asset key ("GameLoop_Default"); none when missing or damaged.
    static std::optional<GameLoopTemplate> Load(const platform::ContentStore& store, const std::string& key);

    // A new builder whose ticks receive their services from the instantiator. Throws when the
    // template has no builder or a tick's services are missing. A child naming an unknown tick
    // stays a child without a tick.
    std::unique_ptr<GameLoopBuilder> Instantiate(const TickRegistry& registry,
                                                 platform::Instantiator& instantiator) const;
};

}  // namespace ombrix::gameplay::loop
