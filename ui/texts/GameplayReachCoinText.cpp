/*
 * Binds a label to the coin item of a rewards bundle: Construct writes the present amount and then
 * subscribes, so that each later change rewrites the label.
 */
#include "ui/texts/GameplayReachCoinText.h"

#include <string>

#include "foundation/data/ConsumableItemNames.h"
#include "platform/base/Log.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"

namespace ombrix::ui::texts {

// The copied reference still names the template's label; mapping it makes the clone write to its
// own.
void GameplayReachCoinText::onCloned(const platform::CloneMap& map) { _text = map.map(_text); }

void GameplayReachCoinText::Construct(std::shared_ptr<Carrier> gameWinRewards) {
    _gameWinRewards = std::move(gameWinRewards);
    if (!_text) _text = gameObject().getComponent<platform::UIText>();
    // Dropped before the early return, so that a repeated call with a coinless bundle does not
    // leave the label following the previous item.
    coinsChanged_.disconnect();
    const auto& bundle = _gameWinRewards ? _gameWinRewards->Data : nullptr;
    const auto coins = bundle ? (*bundle)[data::ConsumableItemNames::VirtualCurrency] : nullptr;
    if (!coins) {
        platform::Log::warning("GameplayReachCoinText | the win's rewards hold no VirtualCurrency to show.");
        return;
    }
    if (_text) _text->text = std::to_string(coins->amount());
    coinsChanged_ = coins->OnChanged().connect(
        [this](data::ConsumableItem& newData, const data::ConsumableItem& oldData) { SetCoinText(newData, oldData); });
}

void GameplayReachCoinText::SetCoinText(const data::ConsumableItem& newData, const data::ConsumableItem&) {
    if (_text) _text->text = std::to_string(newData.amount());
}

}  // namespace ombrix::ui::texts
