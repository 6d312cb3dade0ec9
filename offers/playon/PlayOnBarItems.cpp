/*
 * Decides which parts of the play-on offer and of the loss list are shown, and fills them from the
 * player's data and the running events. A bar item runs its set-up once through Prepare, which
 * settles its description and whether it can open; the content components work later, when their
 * object is enabled. They copy a template under a parent object and let the copy fill itself.
 * Services arrive through Construct and have to be there before set-up or the first enable,
 * because the run-once flags prevent a second attempt. A missing service or reference makes the
 * part stay closed, empty or at a default.
 */
#include "offers/playon/PlayOnBarItems.h"

#include <algorithm>
#include <exception>

#include "economy/flights/ConsumableVisuals.h"
#include "economy/flights/InOutAssets.h"
#include "foundation/data/ConsumableItemExtensions.h"
#include "foundation/data/ConsumableItemNames.h"
#include "gameplay/integration/LevelDataProvider.h"
#include "gameplay/integration/playon/Match3PlayOnRewardsDataHolderSO.h"
#include "platform/base/Log.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "ui/timers/TimerFormatter.h"
#include "ui/tweens/TweenSequence.h"

namespace ombrix::playon {

// A missing player, missing consumable data or a missing entry counts as not unlimited, so callers
// may pass null and then treat lives as something that can be lost.
bool HasUnlimitedLives(const data::PlayerData* playerData) {
    if (!playerData || !playerData->consumableData()) return false;
    const auto item = (*playerData->consumableData())[data::ConsumableItemNames::UnlimitedEnergy];
    return item && data::ConsumableItemExtensions::HasUnlimited(*item);
}

void PlayOnBarItem::Prepare() {
    // The flag is set before SetUp runs, so a nested or later call returns here. Services passed
    // to Construct after the first Prepare therefore no longer change the description or CanOpen.
    if (prepared_) return;
    prepared_ = true;
    SetUp();
}

void PlayOnBarItem::StartSequence(int index) {
    auto* tweens = gameObject().getComponent<ui::tweens::TweenSequence>();
    // The negative test comes before the cast: -1 turned into size_t would be a huge number. With
    // four sequences, indexes 0 to 3 pass and 4 is ignored.
    if (!tweens || index < 0 || static_cast<size_t>(index) >= tweens->sequences.size()) return;
    tweens->StartSequence(index);
}

void PlayOnBarItem::Show() {
    gameObject().setActive(true);
    StartSequence(ShowAtOnceSequence);
}

void PlayOnBarItem::Hide() {
    StartSequence(HideAtOnceSequence);
    gameObject().setActive(false);
}

platform::Routine PlayOnBarItem::ShowCoroutine() {
    gameObject().setActive(true);
    StartSequence(ShowSequence);
    co_yield nullptr;
}

platform::Routine PlayOnBarItem::HideCoroutine() {
    StartSequence(HideSequence);
    // The rest runs only when the routine is resumed; a caller that drops it at this point leaves
    // the object active.
    co_yield nullptr;
    gameObject().setActive(false);
}

void PlayOnPowerUpIcon::onCloned(const platform::CloneMap& map) {
    // A copied component starts with the references of its source. Without this mapping each
    // copied icon would write its amount and picture into the template instead of into its own
    // children.
    _amountText = map.map(_amountText);
    _image = map.map(_image);
}

void PlayOnPowerUpIcon::InitPlayOnPowerUp(const std::string& amountText, const platform::Sprite& sprite) {
    // The amount arrives as finished text and only gets the sign here, so "3" is shown as "+3".
    SetAmountText("+" + amountText);
    SetPowerUpIcon(sprite);
}

void PlayOnPowerUpIcon::SetAmountText(const std::string& text) {
    if (_amountText) _amountText->text = text;
}

// A picture shows untinted, whatever colour the template's image had before it got one.
void PlayOnPowerUpIcon::SetPowerUpIcon(const platform::Sprite& sprite) {
    if (!_image) return;
    _image->sprite = sprite;
    _image->setColor(platform::Color::white());
}

void PlayOnItemMove::onCloned(const platform::CloneMap& map) {
    instantiateTransform = map.map(instantiateTransform);
    playOnPowerUpIcon = map.map(playOnPowerUpIcon);
}

void PlayOnItemMove::Construct(std::shared_ptr<data::PlayerData> playerData,
                               std::shared_ptr<gameplay::integration::Match3PlayOnExtraMoveController> extraMoves) {
    _playerData = std::move(playerData);
    _extraMoves = std::move(extraMoves);
}

void PlayOnItemMove::onEnable() {
    if (made_) return;
    // Set before the work, so an attempt that ends early, for example for want of a reward entry,
    // also counts and is not repeated on the next enable. Calling InstantiateLosePowerUps directly
    // bypasses the flag and adds another set of icons.
    made_ = true;
    InstantiateLosePowerUps();
}

// The entry shown is the one the play-on controller grants, so the icons match what lands on
// the board.
void PlayOnItemMove::InstantiateLosePowerUps() {
    if (!playOnPowerUpIcon || !instantiateTransform || !_extraMoves) return;
    // The template is kept inactive until now and is switched on before it is copied. It stays on
    // afterwards, which is why it is built with a transparent picture and an empty amount.
    playOnPowerUpIcon->gameObject().setActive(true);
    const auto table = gameplay::integration::Match3PlayOnRewardsDataHolderSO::Load();
    // The fail count selects the entry. The entry is a plain pointer obtained from the table, so
    // the table is held in a local for as long as the entry is read.
    const auto* entry = table ? table->GetPlayOnRewardsDataBasedFailCount(_extraMoves->GetRewardsFailCount()) : nullptr;
    if (!entry || !entry->ConsumableDataRewards || entry->ConsumableDataRewards->ConsumableItems.empty()) return;
    if (!dataHelper) return;
    economy::flights::VisualTexts pairs;
    try {
        // The pairs are fetched in one call before anything is copied. If it throws, the error is
        // logged and no icon is made, so a partly filled row cannot appear.
        pairs = dataHelper->GetMenuPlayBoostersData(*entry->ConsumableDataRewards);
    } catch (const std::exception& error) {
        platform::Log::error(std::string("PlayOnItemMove: no picture for a reward: ") + error.what());
        return;
    }
    platform::Scene* scene = instantiateTransform->scene();
    if (!scene) return;
    for (const auto& [visual, amount] : pairs) {
        // Each pair gets its own copy under the row. A pair without a visual still shows its
        // amount, with an empty sprite.
        platform::GameObject& made = scene->instantiate(playOnPowerUpIcon->gameObject(), instantiateTransform.get());
        if (auto* icon = made.getComponent<PlayOnPowerUpIcon>())
            icon->InitPlayOnPowerUp(amount, visual ? visual->sprite : platform::Sprite{});
    }
}

void PlayOnItemLoseItems::SetUp() {
    if (_playerData) ControlUnlimited(*_playerData);
}

void PlayOnItemLoseItems::ControlUnlimited(const data::PlayerData& playerData) {
    // The description is overwritten and the former key is not kept, so this works in one
    // direction: lives that stop being unlimited later do not bring the first text back.
    if (HasUnlimitedLives(&playerData)) description = unlimitedDescription;
}

void PlayOnItemDailyEvent::CheckDailyEvent() {
    // Without a daily event the step is closed explicitly, since canOpen starts out true.
    SetCanOpen(_dailyEventManager && _dailyEventManager->WouldCompleteCurrentStep());
}

void DailyEventPlayOnLoseItem::onCloned(const platform::CloneMap& map) {
    itemImage = map.map(itemImage);
    itemText = map.map(itemText);
}

void DailyEventPlayOnLoseItem::SetItemUI() {
    // With no event the icon and the count keep what the template gave them.
    if (!_dailyEventManager) return;
    if (itemImage) itemImage->sprite = platform::Sprite{_dailyEventManager->EventIcon()};
    if (itemText) itemText->text = std::to_string(_dailyEventManager->TempProgress());
}

void TE1DWinStreakPlayOnLoseItemUI::onCloned(const platform::CloneMap& map) {
    _winStreakAmountText = map.map(_winStreakAmountText);
}

void TE1DWinStreakPlayOnLoseItemUI::onEnable() {
    // If the controller or the label is missing, the text stays as it was.
    if (_te1DMultiplierController && _winStreakAmountText)
        _winStreakAmountText->text = std::to_string(_te1DMultiplierController->GetCurrentMultiplier());
}

void DailyEventPlayOnBarUI::onCloned(const platform::CloneMap& map) {
    targetImage = map.map(targetImage);
    giftImage = map.map(giftImage);
    targetText = map.map(targetText);
    giftCountText = map.map(giftCountText);
}

void DailyEventPlayOnBarUI::onEnable() {
    if (made_) return;
    // Marked before filling, so progress made after the first enable is not shown unless SetUI is
    // called directly.
    made_ = true;
    SetUI();
}

void DailyEventPlayOnBarUI::SetUI() {
    if (!_dailyEventManager) return;
    if (targetImage) targetImage->sprite = platform::Sprite{_dailyEventManager->EventIcon()};
    const auto step = _dailyEventManager->CurrentStep();
    // No current step means that there is nothing to count and no gift to show; the event icon set
    // above remains.
    if (!step) {
        if (targetText) targetText->text = "";
        if (giftImage) giftImage->gameObject().setActive(false);
        if (giftCountText) giftCountText->gameObject().setActive(false);
        return;
    }
    // A step with progress 7 and target 10 reads "7/10".
    if (targetText) targetText->text = std::to_string(step->progress) + "/" + std::to_string(step->target);
    const auto* items = step->gift ? &step->gift->ConsumableItems : nullptr;
    // Two or more items cannot be shown by one picture and one number, so the chest stands for
    // them and the count is hidden. A single item falls through to the code below.
    if (items && items->size() >= 2) {
        if (giftImage) giftImage->sprite = platform::Sprite{chestSprite};
        if (giftCountText) giftCountText->gameObject().setActive(false);
        return;
    }
    if (!items || items->empty()) {
        if (giftImage) giftImage->gameObject().setActive(false);
        if (giftCountText) giftCountText->gameObject().setActive(false);
        return;
    }
    const auto& item = items->front();
    if (giftImage)
        giftImage->sprite = platform::Sprite{
            // The unlimited flag goes in together with the name, so the picture is chosen for the
            // timed or the counted form of the item.
            economy::flights::FlightSpriteOf(economy::flights::KindOfConsumable(item->name(), item->isUnlimited()))};
    if (giftCountText) {
        giftCountText->gameObject().setActive(true);
        // An unlimited gift counts seconds.
        giftCountText->text = item->isUnlimited()
                                  ? ui::timers::TimerFormatter::GetFormattedTimeForReward(item->amount())
                                  : std::to_string(item->amount());
    }
}

void PlayOnLoseItemsSecondStep::onCloned(const platform::CloneMap& map) {
    battlePassObject = map.map(battlePassObject);
    keyCountText = map.map(keyCountText);
    challenge7L1DObject = map.map(challenge7L1DObject);
}

void PlayOnLoseItemsSecondStep::Construct(std::shared_ptr<IPlayOnBattlePass> battlePass,
                                          std::shared_ptr<gameplay::loop::HardLevelsBaseSO> hardLevels,
                                          std::shared_ptr<data::CoreDataModel> coreDataModel,
                                          std::shared_ptr<IPlayOnChallenge> challenge) {
    _battlePass = std::move(battlePass);
    _hardLevels = std::move(hardLevels);
    _coreDataModel = std::move(coreDataModel);
    _challenge = std::move(challenge);
}

void PlayOnLoseItemsSecondStep::SetUp() {
    // Without the data model the level is 0, and the hard-level lists are asked about that number.
    const int32_t level = _coreDataModel ? _coreDataModel->currentLevel() : 0;
    _keyCount = 1;
    // The hard list is asked first: a level in both lists counts as hard.
    if (_hardLevels && _hardLevels->IsLevelHard(level))
        _keyCount = 3;
    else if (_hardLevels && _hardLevels->IsLevelSuperHard(level))
        _keyCount = 5;
    const bool battlePass = _battlePass && _battlePass->IsActiveWithStepsLeft();
    const bool challenge = _challenge && _challenge->IsPlaying();
    // One of the two is enough to open the step. The checks below then switch each half on or off
    // separately, so a running challenge without an active pass shows the challenge alone.
    SetCanOpen(battlePass || challenge);
    CheckBattlePass();
    if (keyCountText) keyCountText->text = std::to_string(_keyCount);
    CheckC7L1DStatus();
}

void PlayOnLoseItemsSecondStep::CheckBattlePass() {
    if (battlePassObject) battlePassObject->setActive(_battlePass && _battlePass->IsActiveWithStepsLeft());
}

void PlayOnLoseItemsSecondStep::CheckC7L1DStatus() {
    const bool playing = _challenge && _challenge->IsPlaying();
    if (!challenge7L1DObject) return;
    challenge7L1DObject->setActive(playing);
    // SetUp and direct calls both come through here, so the flag keeps a second view from being
    // added under the same object.
    if (!playing || challengeItemMade_ || !challenge7L1DObject->scene()) return;
    const auto view = _challenge->LoseItemTemplate();
    if (!view) return;
    // Set only once there is a template, so a call that finds none leaves the way open for a later
    // one.
    challengeItemMade_ = true;
    challenge7L1DObject->scene()->instantiate(*view, challenge7L1DObject.get());
}

void PlayOnLoseItemsContent::onCloned(const platform::CloneMap& map) {
    loseObjectsInstantiateParent = map.map(loseObjectsInstantiateParent);
}

void PlayOnLoseItemsContent::onEnable() {
    if (made_) return;
    made_ = true;
    InstantiateLoseObjects();
}

void PlayOnLoseItemsContent::InstantiateLoseObjects() {
    // The copies go under one parent in the order of these calls, so changing the order changes
    // their order among the parent's children.
    CheckAndInstantiateCrownItems();
    CheckAndInstantiateLifeItem();
    CheckAndInstantiateDailyEventItems();
    CheckAndInstantiateWinStreakStatus();
    CheckAndInstantiateTE1DItems();
}

void PlayOnLoseItemsContent::Make(const Template& prefab) {
    // An empty template is a normal case: a feature that is not present leaves its template unset
    // and nothing is made.
    if (!prefab || !loseObjectsInstantiateParent || !loseObjectsInstantiateParent->scene()) return;
    loseObjectsInstantiateParent->scene()->instantiate(*prefab, loseObjectsInstantiateParent.get());
}

void PlayOnLoseItemsContent::CheckAndInstantiateCrownItems() {
    const int32_t stage = services_.crown ? services_.crown->Stage() : 0;
    // A stage without its template shows no crown rather than another stage's.
    if (stage >= 1 && static_cast<size_t>(stage) <= crownObjects.size()) Make(crownObjects[stage - 1]);
}

void PlayOnLoseItemsContent::CheckAndInstantiateLifeItem() {
    // A missing player counts as having limited lives, so the life is shown.
    if (!HasUnlimitedLives(services_.playerData.get())) Make(lifeObject);
}

void PlayOnLoseItemsContent::CheckAndInstantiateDailyEventItems() {
    if (services_.dailyEvent && services_.dailyEvent->IsEventAvailable() && services_.dailyEvent->TempProgress() > 0)
        Make(dailyEventObject);
}

void PlayOnLoseItemsContent::CheckAndInstantiateWinStreakStatus() {
    // The value is stored even when it is outside 1 to 3 and no object is made; 0 stands for a
    // missing service.
    winStreakLife = services_.winStreak ? services_.winStreak->Life() : 0;
    if (winStreakLife >= 1 && winStreakLife <= 3) Make(winStreakObject);
    platform::Log::info("WinStreak Life: " + std::to_string(winStreakLife));
}

void PlayOnLoseItemsContent::CheckAndInstantiateTE1DItems() {
    // The limit is inclusive: a multiplier of 4 shows nothing, 5 shows the item.
    if (services_.tournament && services_.tournament->GetCurrentMultiplier() >= 5) Make(te1dObject);
}

void PlayOnMissionObjectsContent::onCloned(const platform::CloneMap& map) {
    missionsInstantiateParent = map.map(missionsInstantiateParent);
}

void PlayOnMissionObjectsContent::InstantiateMissionObjects() {
    if (!_levelDataProvider || !missionObjectPrefab || !missionsInstantiateParent) return;
    platform::Scene* scene = missionsInstantiateParent->scene();
    if (!scene) return;
    const int32_t count = _levelDataProvider->GetMissionsCount();
    // The copies are made without a number of their own. A count of 3 gives three entries; zero or
    // a negative count gives none.
    for (int32_t i = 0; i < count; ++i) scene->instantiate(*missionObjectPrefab, missionsInstantiateParent.get());
}

}  // namespace ombrix::playon
