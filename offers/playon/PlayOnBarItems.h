#pragma once
// The step screens of the play-on bar ("items") and the contents that fill them. The first item
// presents the offer (the moves and the pre-level power-ups they bring); later ones show what a
// lost level costs. Each item plays four designer-set sequences of the TweenSequence on its own
// object: 0 appears, 1 disappears, 2 and 3 the same cut short when a step is skipped.
//
// An item's set-up (its final description and CanOpen) runs once, before the bar collects it:
// the bar asks each item to prepare itself, so the order in which a cloned tree wakes does not
// matter.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/localization/Localization.h"
#include "gameplay/integration/playon/Match3PlayOnExtraMoveController.h"
#include "gameplay/loop/ports/HardLevelsPort.h"
#include "offers/playon/PlayOnPorts.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"

namespace platform {
class CloneMap;
class GameObject;
class Image;
class UIText;
}  // namespace platform

namespace ombrix::economy::flights {
class ConsumableItemUIHelper;
}  // namespace ombrix::economy::flights

namespace ombrix::gameplay::integration {
class ILevelDataProvider;
}  // namespace ombrix::gameplay::integration

namespace ombrix::playon {

class IPlayOnBarItem {
public:
    virtual ~IPlayOnBarItem() = default;
    // The localization key of the text under the bar while the item is on show.
    virtual std::string Description() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual platform::Routine ShowCoroutine() = 0;
    virtual platform::Routine HideCoroutine() = 0;
};

class ICanOpen {
public:
    virtual ~ICanOpen() = default;
    virtual bool CanOpen() const = 0;
    virtual void SetCanOpen(bool value) = 0;
};

class PlayOnBarItem : public localization::LocalizedBehaviour, public IPlayOnBarItem, public ICanOpen {
public:
    static constexpr int ShowSequence = 0;
    static constexpr int HideSequence = 1;
    static constexpr int ShowAtOnceSequence = 2;
    static constexpr int HideAtOnceSequence = 3;

    std::unique_ptr<platform::Component> clone() const override { return std::make_unique<PlayOnBarItem>(*this); }

    std::string Description() const override { return description; }
    // Activates the object and starts sequence 2.
    void Show() override;
    // Starts sequence 3 and deactivates the object at once.
    void Hide() override;
    // Activates the object, starts sequence 0 and ends a frame later.
    platform::Routine ShowCoroutine() override;
    // Starts sequence 1, waits a frame and deactivates the object.
    platform::Routine HideCoroutine() override;
    bool CanOpen() const override { return canOpen; }
    void SetCanOpen(bool value) override { canOpen = value; }

    // Runs the item's set-up once.
    void Prepare();

    std::string description;
    bool canOpen = true;

protected:
    void awake() override { Prepare(); }
    // The item's own set-up from its services; nothing for a plain item.
    virtual void SetUp() {}

private:
    // Starts the sequence of that index on the object's TweenSequence; an object without one, or
    // without that sequence, shows or hides without animation.
    void StartSequence(int index);

    bool prepared_ = false;
};

// One icon of the move item: "+amount" and the power-up's picture.
class PlayOnPowerUpIcon final : public platform::Cloneable<PlayOnPowerUpIcon> {
public:
    void onCloned(const platform::CloneMap& map) override;

    void InitPlayOnPowerUp(const std::string& amountText, const platform::Sprite& sprite);
    void SetAmountText(const std::string& text);
    void SetPowerUpIcon(const platform::Sprite& sprite);

    platform::Ref<platform::UIText> _amountText;
    platform::Ref<platform::Image> _image;
};

// The offer: the pre-level power-ups the next play-on drops, one icon each, made the first
// time the item is active. The entry shown is the one the play-on controller grants.
class PlayOnItemMove final : public platform::Cloneable<PlayOnItemMove, PlayOnBarItem> {
public:
    void onCloned(const platform::CloneMap& map) override;

    void Construct(std::shared_ptr<data::PlayerData> playerData,
                   std::shared_ptr<gameplay::integration::Match3PlayOnExtraMoveController> extraMoves);
    void InstantiateLosePowerUps();
    void InstantiateLoseObjects() { InstantiateLosePowerUps(); }

    std::shared_ptr<const economy::flights::ConsumableItemUIHelper> dataHelper;
    platform::Ref<platform::GameObject> instantiateTransform;
    platform::Ref<PlayOnPowerUpIcon> playOnPowerUpIcon;

protected:
    void onEnable() override;

private:
    std::shared_ptr<data::PlayerData> _playerData;
    std::shared_ptr<gameplay::integration::Match3PlayOnExtraMoveController> _extraMoves;
    bool made_ = false;
};

// The step that lists what a loss costs; its text changes while lives are unlimited.
class PlayOnItemLoseItems final : public platform::Cloneable<PlayOnItemLoseItems, PlayOnBarItem> {
public:
    void Construct(std::shared_ptr<data::PlayerData> playerData) { _playerData = std::move(playerData); }
    void ControlUnlimited(const data::PlayerData& playerData);

    std::string unlimitedDescription;

protected:
    void SetUp() override;

private:
    std::shared_ptr<data::PlayerData> _playerData;
};

// The daily-event step: open only when this level would complete the current daily-event step.
class PlayOnItemDailyEvent final : public platform::Cloneable<PlayOnItemDailyEvent, PlayOnBarItem> {
public:
    void Construct(std::shared_ptr<IPlayOnDailyEvent> dailyEvent) { _dailyEventManager = std::move(dailyEvent); }
    void CheckDailyEvent();

protected:
    void SetUp() override { CheckDailyEvent(); }

private:
    std::shared_ptr<IPlayOnDailyEvent> _dailyEventManager;
};

// The daily event's entry of the lose list: its item's icon and the items this level collected,
// which giving up loses. Filled once, on its first frame.
class DailyEventPlayOnLoseItem final : public platform::Cloneable<DailyEventPlayOnLoseItem> {
public:
    void onCloned(const platform::CloneMap& map) override;
    void Construct(std::shared_ptr<IPlayOnDailyEvent> dailyEvent) { _dailyEventManager = std::move(dailyEvent); }
    void SetItemUI();

    platform::Ref<platform::Image> itemImage;
    platform::Ref<platform::UIText> itemText;

protected:
    void start() override { SetItemUI(); }

private:
    std::shared_ptr<IPlayOnDailyEvent> _dailyEventManager;
};

// The one-day tournament's item among what a loss costs: the streak multiplier about to be lost,
// in decimal without the "x", read each time the item is enabled.
class TE1DWinStreakPlayOnLoseItemUI final : public platform::Cloneable<TE1DWinStreakPlayOnLoseItemUI> {
public:
    void onCloned(const platform::CloneMap& map) override;
    void Construct(std::shared_ptr<IPlayOnTournamentMultiplier> multiplier) {
        _te1DMultiplierController = std::move(multiplier);
    }

    platform::Ref<platform::UIText> _winStreakAmountText;

protected:
    void onEnable() override;

private:
    std::shared_ptr<IPlayOnTournamentMultiplier> _te1DMultiplierController;
};

// The daily event's item of the bar: the icon of what it collects, the current step's progress
// ("progress/target", the stored progress plus this level's items, at most the target) and the
// step's reward: one gift's picture and amount, or the chest picture for two or more. Filled
// once, when first shown; with every step done it shows the icon alone.
class DailyEventPlayOnBarUI final : public platform::Cloneable<DailyEventPlayOnBarUI> {
public:
    void onCloned(const platform::CloneMap& map) override;
    void Construct(std::shared_ptr<IPlayOnDailyEvent> dailyEvent) { _dailyEventManager = std::move(dailyEvent); }
    void SetUI();

    platform::Ref<platform::Image> targetImage;
    platform::Ref<platform::Image> giftImage;
    platform::Ref<platform::UIText> targetText;
    platform::Ref<platform::UIText> giftCountText;
    std::string chestSprite;

protected:
    void onEnable() override;

private:
    std::shared_ptr<IPlayOnDailyEvent> _dailyEventManager;
    bool made_ = false;
};

// The battle-pass keys (3 on a hard level, 5 on a super-hard one, else 1) and the seven-level
// challenge a loss costs.
class PlayOnLoseItemsSecondStep final : public platform::Cloneable<PlayOnLoseItemsSecondStep, PlayOnBarItem> {
public:
    void onCloned(const platform::CloneMap& map) override;

    void Construct(std::shared_ptr<IPlayOnBattlePass> battlePass,
                   std::shared_ptr<gameplay::loop::HardLevelsBaseSO> hardLevels,
                   std::shared_ptr<data::CoreDataModel> coreDataModel, std::shared_ptr<IPlayOnChallenge> challenge);
    void CheckBattlePass();
    void CheckC7L1DStatus();
    int32_t KeyCount() const { return _keyCount; }

    platform::Ref<platform::GameObject> battlePassObject;
    platform::Ref<platform::UIText> keyCountText;
    platform::Ref<platform::GameObject> challenge7L1DObject;

protected:
    void SetUp() override;

private:
    std::shared_ptr<IPlayOnBattlePass> _battlePass;
    std::shared_ptr<gameplay::loop::HardLevelsBaseSO> _hardLevels;
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    std::shared_ptr<IPlayOnChallenge> _challenge;
    int32_t _keyCount = 1;
    // The challenge's view is made once, the first time a run shows the object.
    bool challengeItemMade_ = false;
};

// The objects a loss costs, each a copy of its template, made the first time the content is
// active: the crown of the stage, a life (not while lives are unlimited), the daily event's
// progress, the win streak (lives 1 to 3) and the one-day tournament's multiplier (5 or more).
class PlayOnLoseItemsContent final : public platform::Cloneable<PlayOnLoseItemsContent> {
public:
    void onCloned(const platform::CloneMap& map) override;

    struct Services {
        std::shared_ptr<data::PlayerData> playerData;
        std::shared_ptr<IPlayOnDailyEvent> dailyEvent;
        std::shared_ptr<IPlayOnWinStreak> winStreak;
        std::shared_ptr<IPlayOnCrownStage> crown;
        std::shared_ptr<IPlayOnTournamentMultiplier> tournament;
    };
    void Construct(Services services) { services_ = std::move(services); }

    void InstantiateLoseObjects();
    void CheckAndInstantiateCrownItems();
    void CheckAndInstantiateLifeItem();
    void CheckAndInstantiateDailyEventItems();
    void CheckAndInstantiateWinStreakStatus();
    void CheckAndInstantiateTE1DItems();

    using Template = std::shared_ptr<const platform::GameObject>;

    platform::Ref<platform::GameObject> loseObjectsInstantiateParent;
    Template lifeObject;
    // One per crown stage, from stage 1.
    std::vector<Template> crownObjects;
    Template dailyEventObject;
    Template winStreakObject;
    Template te1dObject;
    int32_t winStreakLife = 0;

protected:
    void onEnable() override;

private:
    void Make(const Template& prefab);

    Services services_;
    bool made_ = false;
};

// One goal entry per distinct goal of the level, added each time the content becomes active.
class PlayOnMissionObjectsContent final : public platform::Cloneable<PlayOnMissionObjectsContent> {
public:
    void onCloned(const platform::CloneMap& map) override;

    void Construct(std::shared_ptr<gameplay::integration::ILevelDataProvider> levelDataProvider) {
        _levelDataProvider = std::move(levelDataProvider);
    }
    void InstantiateMissionObjects();

    std::shared_ptr<const platform::GameObject> missionObjectPrefab;
    platform::Ref<platform::GameObject> missionsInstantiateParent;

protected:
    void onEnable() override { InstantiateMissionObjects(); }

private:
    std::shared_ptr<gameplay::integration::ILevelDataProvider> _levelDataProvider;
};

// "UnlimitedEnergy" is unlimited and still running.
bool HasUnlimitedLives(const data::PlayerData* playerData);

}  // namespace ombrix::playon
