/*
 * Runs the chest screen from enable to the signal that loads the next scene. Enabling creates the
 * chest; its fall arms the tap, the tap starts the opening, and the open event sends the rewards
 * out to their grid places in a coroutine. When that ends the chest is asked to close, and its
 * leave event fires the scene signal. Each step is started by the one before it, so a lost event
 * stops the chain. The rewards are only displayed here, not granted.
 */
#include "features/challenges/level_reach/LevelReachChestClaimController.h"

#include <algorithm>
#include <exception>

#include "economy/flights/ChestInOutController.h"
#include "economy/flights/ConsumableItemInOut.h"
#include "economy/flights/InOutController.h"
#include "foundation/common/WaitFor.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/rewards/LevelReachController.h"
#include "platform/base/Log.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIParticle.h"
#include "platform/canvas/UIText.h"
#include "platform/di/SignalBus.h"
#include "platform/routine/Waits.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManager.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::features::challenges {

namespace {

namespace flights = economy::flights;

// The chest screen's own name in its log lines.
constexpr const char* ChestScreenName = "LevelReachChestClaimController";

}  // namespace

// Has to run before the object is enabled, because onEnable already reads the popup manager and
// the reward controller.
void LevelReachChestClaimController::Construct(
    std::shared_ptr<gameplay::integration::LevelReachController> levelReachController,
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<ui::popups::PopupManager> popupManager) {
    _levelReachController = std::move(levelReachController);
    _signalBus = std::move(signalBus);
    _popupManager = std::move(popupManager);
}

// Copies the settings and services but leaves out opened_, left_, _chestClone and _rewards, which
// belong to one run of the screen.
LevelReachChestClaimController::LevelReachChestClaimController(const LevelReachChestClaimController& other)
    : Cloneable<LevelReachChestClaimController, platform::RoutineBehaviour>(other),
      chestObjectPrefab(other.chestObjectPrefab),
      exitChestAnimationDuration(other.exitChestAnimationDuration),
      _consumableItemUIHelper(other._consumableItemUIHelper),
      chestScreenReferenceHolder(other.chestScreenReferenceHolder),
      _levelReachController(other._levelReachController),
      _signalBus(other._signalBus),
      _popupManager(other._popupManager) {}

void LevelReachChestClaimController::onCloned(const platform::CloneMap& map) {
    chestScreenReferenceHolder = map.map(chestScreenReferenceHolder);
    _chestClone = {};
    _rewards.clear();
}

void LevelReachChestClaimController::onEnable() {
    RoutineBehaviour::onEnable();
    // The topmost popup's window: its first part is what the popup shows.
    if (const auto top = _popupManager ? _popupManager->ActivePopup() : nullptr)
        if (auto* window = top->ObjectInScene.get(); window && window->childCount() > 0)
            window->child(0).setActive(false);
    const auto paid = _levelReachController ? _levelReachController->GetLastRewardForUI() : nullptr;
    if (!chestObjectPrefab || !paid) {
        platform::Log::error(std::string(ChestScreenName) + " | No chest to open: the win paid no level-reach reward.");
        return;
    }
    // The prefab and the reward are passed by reference and are needed only during this call; what
    // later handlers use is copied inside.
    StartChestSequence(*chestObjectPrefab, *paid);
}

void LevelReachChestClaimController::StartChestSequence(const platform::GameObject& chest,
                                                        const data::ConsumableData& chestRewards) {
    auto* screen = chestScreenReferenceHolder.get();
    auto* scene = gameObject().scene();
    if (!screen || !screen->chestParent || !scene) return;
    auto* background = screen->_inOutBackgroundController.get();
    if (background) background->gameObject().setActive(true);
    platform::GameObject& made = scene->instantiate(chest, &screen->chestParent->gameObject());
    _chestClone = &made;
    auto* trigger = made.getComponentInChildren<flights::ChestAnimationEventTriggering>(true);
    if (!trigger) {
        platform::Log::error(std::string(ChestScreenName) + " | The chest has no animation events.");
        return;
    }
    const std::string tapText =
        localization::GetTranslationFromLocalizedTexts::GetLocalizedText(TapToOpenKey, TapToOpenKey);
    // The handlers below can run after these objects are gone, so they hold references they can
    // test instead of raw pointers.
    const platform::Ref<flights::ChestAnimationEventTriggering> opened(trigger);
    const platform::Ref<flights::InOutBackgroundController> dimming(background);
    // The tap that opens the chest exists only once the chest has fallen.
    trigger->OnChestFall = [dimming, opened, tapText] {
        if (!dimming) return;
        dimming->SetActionText(tapText);
        // The tap only starts the animation; the rewards come out later, on OnChestOpen.
        dimming->BackgroundButtonAddListener([opened] {
            if (opened) opened->TriggerChestOpenAnimation();
        });
    };
    // The handler runs long after onEnable has let go of the paid reward, so it keeps a copy of
    // its own.
    const auto rewards = std::make_shared<data::ConsumableData>(chestRewards);
    const platform::Ref<LevelReachChestClaimController> self(this);
    opened_ = trigger->OnChestOpen.event.connect([self, dimming, rewards] {
        auto* screenView = self.get();
        if (!screenView) return;
        // Disconnecting first makes this a one-time step: a second open event would start another
        // coroutine and a second set of items.
        screenView->opened_.disconnect();
        if (dimming) {
            // The prompt and its listener go together, so that further taps on the background do
            // not trigger the opening again.
            dimming->SetActionTextObject(false);
            dimming->BackGroundButtonRemoveListener();
        }
        screenView->ExitChest(*rewards);
    });
    // Shown only now, so that its fall starts with the wiring in place.
    platform::CanvasSystem::RefreshPlacement(made);
    made.transform().setPosition(screen->chestParent->position());
    made.setActive(true);
}

void LevelReachChestClaimController::ExitChest(const data::ConsumableData& rewards) {
    flights::VisualAmounts visuals;
    try {
        // If this throws, visuals stays empty and the coroutine still starts, with no item to
        // show.
        if (_consumableItemUIHelper) visuals = _consumableItemUIHelper->GetConsumableItemByData(rewards, false);
    } catch (const std::exception& error) {
        platform::Log::error(std::string(ChestScreenName) +
                             " | The reward has an item without a look: " + error.what());
    }
    const auto* screen = chestScreenReferenceHolder.get();
    // The items start at the chest's parent, or at this object's own position when there is none.
    const platform::Vector3 start =
        screen && screen->chestParent ? screen->chestParent->position() : transform().position();
    StartCoroutine(ExitFromChestAnimation(start, std::move(visuals)));
}

// Shows the first rewardCount places and hides the others: with 2 rewards and 4 places, places 0
// and 1 are on, 2 and 3 off.
void LevelReachChestClaimController::SetTargets(size_t rewardCount) {
    const auto* screen = chestScreenReferenceHolder.get();
    if (!screen) return;
    for (size_t i = 0; i < screen->gridInoutPlaces.size(); ++i)
        if (auto* place = screen->gridInoutPlaces[i].get()) place->setActive(i < rewardCount);
}

// Both parameters are taken by value because the coroutine goes on after ExitChest has returned.
platform::Routine LevelReachChestClaimController::ExitFromChestAnimation(platform::Vector3 startPos,
                                                                         flights::VisualAmounts rewards) {
    auto sequence = std::make_shared<platform::Sequence>();
    const auto* screen = chestScreenReferenceHolder.get();
    const size_t places = screen ? screen->gridInoutPlaces.size() : 0;
    // Every item has been granted; a reward beyond the grid's places is shown no place.
    if (rewards.size() > places) {
        platform::Log::warning(std::string(ChestScreenName) + " | The reward has " + std::to_string(rewards.size()) +
                               " items for " + std::to_string(places) + " places: showing " + std::to_string(places));
        // Keeps the first items in order: 5 rewards for 3 places leave rewards 0 to 2. It also
        // keeps the index into gridInoutPlaces below within range.
        rewards.resize(places);
    }
    _rewards = rewards;
    SetTargets(_rewards.size());
    // The places were switched on or off just above; their positions are read only after this
    // frame has ended.
    co_yield ombrix::utilities::common::WaitFor::EndOfFrame();
    // Held still while the tweens are added, then started by play() once the sequence is complete.
    sequence->pause();
    auto* scene = gameObject().scene();
    for (size_t i = 0; i < _rewards.size() && screen && scene; ++i) {
        const auto& [visual, amount] = _rewards[i];
        // A reward without a look is skipped but keeps its index, so the ones after it still go to
        // their own places.
        if (!visual || !visual->inOutObject) continue;
        platform::GameObject& made = scene->instantiate(*visual->inOutObject, &screen->chestParent->gameObject());
        // Hidden while it is scaled to zero, moved to the start and given its amount, so that it
        // is not seen half set up.
        made.setActive(false);
        made.transform().setLocalScale(platform::Vector3{});
        made.transform().setPosition(startPos);
        auto* item = made.getComponent<flights::ConsumableItemInOut>();
        if (item) {
            item->amount = amount;
            // The particle stays off during the flight and is switched on when the move completes.
            if (item->particle) item->particle->gameObject().setActive(false);
            if (visual->animationValues) item->animationValues = visual->animationValues;
        }
        made.setActive(true);
        if (item && item->inoutText) item->inoutText->gameObject().setActive(true);
        const platform::Ref<platform::GameObject> burst =
            item && item->particle ? &item->particle->gameObject() : nullptr;
        // Without a place the target is the start point, so the item only grows where it is.
        const platform::Vector3 place =
            screen->gridInoutPlaces[i] ? screen->gridInoutPlaces[i]->transform().position() : startPos;
        auto move = ui::tweens::WorldMove(made.transform(), place, exitChestAnimationDuration);
        move->setEase(platform::Ease::Linear);
        move->onComplete([burst] {
            if (burst) burst->setActive(true);
        });
        // Both tweens are inserted at time 0, as are those of the other items, so all fly and grow
        // together: three items take one exitChestAnimationDuration, not three.
        sequence->insert(0.0f, move);
        sequence->insert(0.0f,
                         ui::tweens::Scale(made.transform(), platform::Vector3::one(), exitChestAnimationDuration));
    }
    platform::TweenManager::main().add(sequence);
    sequence->play();
    // A killed sequence ends the wait too; waiting for completion alone would then never reach
    // CloseStep.
    co_yield platform::waitUntil([sequence] { return sequence->isComplete() || sequence->isKilled(); });
    CloseStep();
}

void LevelReachChestClaimController::CloseStep() {
    auto* chest =
        _chestClone ? _chestClone->getComponentInChildren<flights::ChestAnimationEventTriggering>(true) : nullptr;
    // With no chest to animate there is no leave event to wait for, so the scene is requested at
    // once.
    if (!chest) {
        LoadMapScene();
        return;
    }
    const platform::Ref<LevelReachChestClaimController> self(this);
    // Connected before the close animation is triggered, so that the leave event cannot come
    // before its listener.
    left_ = chest->OnChestLeave.event.connect([self] {
        if (auto* screen = self.get()) {
            // Disconnected first, so that a repeated leave event does not fire the load signal
            // twice.
            screen->left_.disconnect();
            screen->LoadMapScene();
        }
    });
    chest->TriggerChestCloseAnimation();
}

void LevelReachChestClaimController::LoadMapScene() {
    if (_signalBus) _signalBus->Fire(signals::OmbSignalLoadScene{});
}

}  // namespace ombrix::features::challenges
