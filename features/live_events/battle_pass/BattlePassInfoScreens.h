#pragma once
// The buttons and pages around the pass's main screen:
//   BattlePassStartButtonListener       on "Popup_BattlePass_Start": opens the analytics
//                                       sequence "bp_start" and swaps the start popup for
//                                       "Screen_BattlePass";
//   BattlePassScreenInfoButtonListener  on the main screen: "Screen_BattlePass_Info" over it;
//   BattlePassInfoScreenUI              the rules page: "BattlePassInfo" when it shows;
//   BattlePassScreenCloseButtonListener a window's close button, by the popup's name;
//   BattlePassReminderPopupUI           the reminders' list of the paid rewards reached;
//   BattlePassUnclaimedRewardScreenUI   what an ended pass still owes, with its claim button.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "features/live_events/battle_pass/BattlePassRows.h"

namespace ombrix::features::liveevents {

class BattlePassStartButtonListener final
    : public platform::Cloneable<BattlePassStartButtonListener, ui::AbstractButtonListener> {
public:
    static constexpr const char* StartSource = "bp_start";
    void Construct(const BattlePassScreenServices& services) { services_ = services; }
    void OnClickListener() override;

private:
    BattlePassScreenServices services_;
};

class BattlePassScreenInfoButtonListener final
    : public platform::Cloneable<BattlePassScreenInfoButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(const BattlePassScreenServices& services) { services_ = services; }
    void OnClickListener() override;

private:
    BattlePassScreenServices services_;
};

class BattlePassInfoScreenUI final : public platform::Cloneable<BattlePassInfoScreenUI> {
public:
    static constexpr const char* InfoSound = "BattlePassInfo";
    void Construct(const BattlePassScreenServices& services) { services_ = services; }

protected:
    void onEnable() override;

private:
    BattlePassScreenServices services_;
};

class BattlePassScreenCloseButtonListener final
    : public platform::Cloneable<BattlePassScreenCloseButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(const BattlePassScreenServices& services, std::string popupName) {
        services_ = services;
        popupName_ = std::move(popupName);
    }
    void OnClickListener() override;

private:
    BattlePassScreenServices services_;
    std::string popupName_;
};

// One paid reward of the reminder list: a single item as its picture and amount, several as the
// chest the pass gave that step; a missing or empty reward shows nothing.
class BattlePassReminderPopupReward final : public platform::Cloneable<BattlePassReminderPopupReward> {
public:
    void Construct(const BattlePassScreenServices& services, std::shared_ptr<const data::ConsumableData> reward,
                   int32_t rewardIndex);
    void onCloned(const platform::CloneMap& map) override;

    platform::Ref<platform::Image> _rewardImage;
    platform::Ref<platform::UIText> _rewardCount;
    platform::Ref<platform::Image> _chestImage;

private:
    BattlePassScreenServices services_;
    std::shared_ptr<const data::ConsumableData> _reward;
    int32_t _rewardIndex = 0;
};

// The reminders' list of the paid rewards reached so far (steps 1 up to the temporary step,
// step 0 left out), each a copy of the hidden template. Each showing opens the analytics
// sequence with the popup's source, sends the open event and scrolls to the top in a second.
class BattlePassReminderPopupUI final : public platform::Cloneable<BattlePassReminderPopupUI> {
public:
    static constexpr float ScrollSeconds = 1.0f;
    void Construct(const BattlePassScreenServices& services, std::string eventSource) {
        services_ = services;
        _eventSource = std::move(eventSource);
    }
    void onCloned(const platform::CloneMap& map) override;
    const std::string& eventSource() const { return _eventSource; }

    platform::Ref<platform::ScrollRect> _scrollRect;
    platform::Ref<BattlePassReminderPopupReward> _rewardTemplate;
    platform::Ref<platform::Transform> _rewardsParentTransform;

protected:
    void onEnable() override;

private:
    void BuildList();

    BattlePassScreenServices services_;
    std::string _eventSource;
    bool built_ = false;
};

// One entry of the unclaimed-rewards list: the item's picture and amount.
class BattlePassUnclaimedScreenReward final : public platform::Cloneable<BattlePassUnclaimedScreenReward> {
public:
    void Construct(const BattlePassScreenServices& services, std::shared_ptr<const data::ConsumableItem> reward);
    void onCloned(const platform::CloneMap& map) override;

    platform::Ref<platform::Image> _rewardImage;
    platform::Ref<platform::UIText> _rewardCount;

private:
    BattlePassScreenServices services_;
    std::shared_ptr<const data::ConsumableItem> _reward;
};

// "Screen_BattlePass_UnclaimedRewards": one entry per kind of what the ended pass still owes
// (free rewards of the reached steps, paid ones when owned, a full bank not yet paid out).
class BattlePassUnclaimedRewardScreenUI final : public platform::Cloneable<BattlePassUnclaimedRewardScreenUI> {
public:
    void Construct(const BattlePassScreenServices& services) { services_ = services; }
    void onCloned(const platform::CloneMap& map) override;

    platform::Ref<BattlePassUnclaimedScreenReward> _rewardTemplate;
    platform::Ref<platform::Transform> _rewardsParentTransform;

protected:
    void onEnable() override;

private:
    BattlePassScreenServices services_;
    bool built_ = false;
};

// The unclaimed-rewards claim: hides itself at once (no second press), grants everything, flies
// it from the button and swaps the screen for "Popup_BattlePass_Finished" when the flight ends; a
// refused grant swaps at once and flies nothing.
class BattlePassUnclaimedRewardButtonListener final
    : public platform::Cloneable<BattlePassUnclaimedRewardButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(const BattlePassScreenServices& services) { services_ = services; }
    void OnClickListener() override;

private:
    void ClosePopup();

    BattlePassScreenServices services_;
};

}  // namespace ombrix::features::liveevents
