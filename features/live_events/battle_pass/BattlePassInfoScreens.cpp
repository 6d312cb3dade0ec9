#include "features/live_events/battle_pass/BattlePassInfoScreens.h"

#include <exception>

#include "economy/flights/ConsumableVisuals.h"
#include "economy/flights/InOutController.h"
#include "features/live_events/battle_pass/BattlePassController.h"
#include "foundation/audio/AudioController.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::features::liveevents {

void BattlePassStartButtonListener::OnClickListener() {
    services_.battlePassController->StartEventSequence(StartSource);
    if (const auto popups = services_.popupManager.lock())
        popups->CloseThenOpenPopup(std::string(BattlePassPopupNames::Start), std::string(BattlePassPopupNames::Screen),
                                   true);
}

void BattlePassScreenInfoButtonListener::OnClickListener() {
    if (const auto popups = services_.popupManager.lock())
        popups->OpenPopupAdditively(std::string(BattlePassPopupNames::InfoPopup), true);
}

void BattlePassInfoScreenUI::onEnable() {
    if (services_.audioController) services_.audioController->PlayOneShot(BattlePassTexts::SoundBank, InfoSound);
}

void BattlePassScreenCloseButtonListener::OnClickListener() {
    if (const auto popups = services_.popupManager.lock()) popups->ClosePopup(popupName_);
}

void BattlePassReminderPopupReward::Construct(const BattlePassScreenServices& services,
                                              std::shared_ptr<const data::ConsumableData> reward, int32_t rewardIndex) {
    services_ = services;
    _reward = std::move(reward);
    _rewardIndex = rewardIndex;
    if (_rewardImage) _rewardImage->gameObject().setActive(false);
    if (_chestImage) _chestImage->gameObject().setActive(false);
    if (_rewardCount) _rewardCount->text.clear();
    if (!_reward || _reward->ConsumableItems.empty()) return;
    if (_reward->ConsumableItems.size() == 1) {
        if (!_rewardImage) return;
        if (services_.uiHelper) {
            try {
                const auto [visual, amount] = services_.uiHelper->GetConsumableItemByDataStringSingle(*_reward);
                if (visual) _rewardImage->sprite = visual->sprite;
                if (_rewardCount) _rewardCount->text = amount;
            } catch (const std::exception& error) {
                platform::Log::error(std::string("BattlePassReminderPopupReward | ") + error.what());
            }
        }
        _rewardImage->gameObject().setActive(true);
        return;
    }
    if (!_chestImage) return;
    for (const auto& [row, sprite] : services_.battlePassController->ChestSpritesDict())
        if (row == _rewardIndex) _chestImage->sprite = platform::Sprite{sprite};
    _chestImage->gameObject().setActive(true);
}

void BattlePassReminderPopupReward::onCloned(const platform::CloneMap& map) {
    _rewardImage = map.map(_rewardImage);
    _rewardCount = map.map(_rewardCount);
    _chestImage = map.map(_chestImage);
}

void BattlePassReminderPopupUI::onCloned(const platform::CloneMap& map) {
    _scrollRect = map.map(_scrollRect);
    _rewardTemplate = map.map(_rewardTemplate);
    _rewardsParentTransform = map.map(_rewardsParentTransform);
}

void BattlePassReminderPopupUI::onEnable() {
    if (!built_) BuildList();
    auto& rules = *services_.battlePassController;
    rules.StartEventSequence(_eventSource);
    rules.SendOpenEvent();
    BattlePassScrollTo(_scrollRect, 1.0f, ScrollSeconds);
}

void BattlePassReminderPopupUI::BuildList() {
    built_ = true;
    platform::Scene* scene = gameObject().scene();
    if (!_rewardTemplate || !_rewardsParentTransform || !scene) return;
    auto& parent = _rewardsParentTransform->gameObject();
    const auto& rules = *services_.battlePassController;
    for (int32_t step = 1; step < rules.GetCurrentStepTemp(); ++step) {
        auto& made = scene->instantiate(_rewardTemplate->gameObject(), &parent);
        made.setName("Reward_" + std::to_string(step));
        if (auto* reward = made.getComponent<BattlePassReminderPopupReward>())
            reward->Construct(services_, rules.GetStepReward(step, true), step);
        made.setActive(true);
    }
}

void BattlePassUnclaimedScreenReward::Construct(const BattlePassScreenServices& services,
                                                std::shared_ptr<const data::ConsumableItem> reward) {
    services_ = services;
    _reward = std::move(reward);
    if (!_reward || !services_.uiHelper) return;
    try {
        const auto [visual, amount] = services_.uiHelper->GetSingleItemDataString(*_reward);
        if (_rewardImage && visual) _rewardImage->sprite = visual->sprite;
        if (_rewardCount) _rewardCount->text = amount;
    } catch (const std::exception& error) {
        platform::Log::error(std::string("BattlePassUnclaimedScreenReward | ") + error.what());
    }
}

void BattlePassUnclaimedScreenReward::onCloned(const platform::CloneMap& map) {
    _rewardImage = map.map(_rewardImage);
    _rewardCount = map.map(_rewardCount);
}

void BattlePassUnclaimedRewardScreenUI::onCloned(const platform::CloneMap& map) {
    _rewardTemplate = map.map(_rewardTemplate);
    _rewardsParentTransform = map.map(_rewardsParentTransform);
}

void BattlePassUnclaimedRewardScreenUI::onEnable() {
    if (built_) return;
    built_ = true;
    platform::Scene* scene = gameObject().scene();
    if (!_rewardTemplate || !_rewardsParentTransform || !scene) return;
    const auto rewards = services_.battlePassController->GetUnclaimedRewards();
    if (!rewards) return;
    auto& parent = _rewardsParentTransform->gameObject();
    size_t index = 0;
    for (const auto& item : rewards->ConsumableItems) {
        auto& made = scene->instantiate(_rewardTemplate->gameObject(), &parent);
        made.setName("Reward_" + std::to_string(index++));
        if (auto* reward = made.getComponent<BattlePassUnclaimedScreenReward>()) reward->Construct(services_, item);
        made.setActive(true);
    }
}

void BattlePassUnclaimedRewardButtonListener::OnClickListener() {
    gameObject().setActive(false);
    auto& rules = *services_.battlePassController;
    const auto rewards = rules.GetUnclaimedRewards();
    if (!rules.GiveUnclaimedRewards() || !services_.floatInOutController || !rewards) return ClosePopup();
    economy::flights::InOutController::EndAction ended =
        [self = platform::Ref<BattlePassUnclaimedRewardButtonListener>(this)] {
            if (self) self->ClosePopup();
        };
    services_.floatInOutController->StartInoutSequence(*rewards, transform().position(), ended,
                                                       services_.inOutControllerReferences, "",
                                                       BattlePassTexts::FlightLayerOrder);
}

void BattlePassUnclaimedRewardButtonListener::ClosePopup() {
    if (const auto popups = services_.popupManager.lock())
        popups->CloseThenOpenPopup(std::string(BattlePassPopupNames::UnclaimedRewards),
                                   std::string(BattlePassPopupNames::Finished), true);
}

}  // namespace ombrix::features::liveevents
