#pragma once
// The moves on the top bar, and the fly-in "Last_Move" warning. The counter starts at the level's
// move limit and follows every change of the moves left. The warning shows once per descent from
// two moves to one: a level that starts with one move shows nothing, a play-on that lifts the
// moves past two arms it again, and nothing shows once the level is won or lost.
#include <cstdint>
#include <memory>

#include "gameplay/integration/GameStateManager.h"
#include "match3/model/level/ScriptableLevel.h"
#include "match3/model/ports/SceneCarrierPort.h"
#include "platform/base/Event.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "ui/texts/FlyText.h"

namespace ombrix::gameplay::integration {

class GameplayMoveText final : public platform::Component {
public:
    GameplayMoveText() = default;
    GameplayMoveText(const GameplayMoveText& other);
    std::unique_ptr<platform::Component> clone() const override { return std::make_unique<GameplayMoveText>(*this); }
    void onCloned(const platform::CloneMap& map) override;

    // Shows the level's move limit and follows the moves from then on.
    void Construct(std::shared_ptr<match3::DataCarrier<match3::ScriptableLevel>> levelCarrier);

    platform::Ref<platform::UIText> text;

    void UpdateMoveText(int32_t moveCount);

protected:
    void onDestroy() override { _moveChange.disconnect(); }

private:
    platform::Connection _moveChange;
};

class LastMoveController {
public:
    static constexpr const char* LastMoveKey = "Last_Move";

    LastMoveController(platform::Ref<platform::Transform> windows,
                       std::shared_ptr<ui::texts::FlyTextProvider> flyTextProvider,
                       std::shared_ptr<GameStateManager> gameStateManager);
    ~LastMoveController() { Dispose(); }
    LastMoveController(const LastMoveController&) = delete;
    LastMoveController& operator=(const LastMoveController&) = delete;

    void UpdateMoveText(int32_t moveCount);
    void Dispose() { _moveChange.disconnect(); }

private:
    platform::Ref<platform::Transform> _windows;
    std::shared_ptr<ui::texts::FlyTextProvider> _flyTextProvider;
    std::shared_ptr<GameStateManager> _gameStateManager;
    int32_t _cachedMoveCount = 0;
    platform::Connection _moveChange;
};

}  // namespace ombrix::gameplay::integration
