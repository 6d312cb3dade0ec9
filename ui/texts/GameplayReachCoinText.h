#pragma once
// The coins the level just won, from the "GameWinRewards" bundle, kept up to date as the win's
// steps add to them. A bundle without coins leaves the text as it is, with a warning.
#include <memory>

#include "foundation/data/ConsumableData.h"
#include "foundation/data/DataCarrier.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class UIText;
}

namespace ombrix::ui::texts {

class GameplayReachCoinText final : public platform::Cloneable<GameplayReachCoinText> {
public:
    using Carrier = data::DataCarrier<std::shared_ptr<data::ConsumableData>>;

    GameplayReachCoinText() = default;
    GameplayReachCoinText(const GameplayReachCoinText& other) : Cloneable(other), _text(other._text) {}

    // The text on the same object when not set.
    platform::Ref<platform::UIText> _text;

    // The carrier bound under "GameWinRewards" (the wiring resolves it by that id).
    void Construct(std::shared_ptr<Carrier> gameWinRewards);
    void SetCoinText(const data::ConsumableItem& newData, const data::ConsumableItem& oldData);
    void onCloned(const platform::CloneMap& map) override;

protected:
    void onDestroy() override { coinsChanged_.disconnect(); }

private:
    std::shared_ptr<Carrier> _gameWinRewards;
    platform::Connection coinsChanged_;
};

}  // namespace ombrix::ui::texts
