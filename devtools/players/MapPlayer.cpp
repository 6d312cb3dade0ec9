#include "devtools/players/MapPlayer.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "decoration/loader/ConceptLoader.h"
#include "decoration/object/ConceptController.h"
#include "decoration/object/QuestVariationsController.h"
#include "decoration/placement/DecorationViewButtons.h"
#include "decoration/placement/ItemBarButtons.h"
#include "decoration/scene/DecorationHudRows.h"
#include "decoration/scene/RoomCompletionRows.h"
#include "decoration/scene/RoomPhotoRows.h"
#include "devtools/players/IGameRun.h"
#include "economy/flights/InOutController.h"
#include "economy/lives/LifeShopRows.h"
#include "features/live_events/battle_pass/BattlePassController.h"
#include "features/live_events/battle_pass/BattlePassMapButton.h"
#include "features/live_events/battle_pass/BattlePassRows.h"
#include "features/live_events/endless_treasure/EndlessTreasureButtons.h"
#include "features/live_events/endless_treasure/EndlessTreasurePopup.h"
#include "features/live_events/win_streak/WinStreakDataController.h"
#include "features/live_events/win_streak/WinStreakMapButton.h"
#include "features/live_events/win_streak/WinStreakPopupAnimation.h"
#include "features/live_events/win_streak/WinStreakTower.h"
#include "features/live_events/win_streak/WinStreakViews.h"
#include "features/tournaments/one_day/TE1DController.h"
#include "features/tournaments/one_day/TE1DMapButton.h"
#include "features/tournaments/one_day/TE1DScreenRow.h"
#include "foundation/data/ConsumableItemNames.h"
#include "foundation/data/PlayerData.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/powerups/ConsumablePrice.h"
#include "level_entry/opener/OpenLevelPlayPopupButtonListener.h"
#include "level_entry/play/LevelPlayButtonListener.h"
#include "level_entry/power_up_buttons/BoosterBoxButtons.h"
#include "map/scene/MapLoadingScreen.h"
#include "map/sequence/MapSequenceController.h"
#include "map/sequence/SequenceManager.h"
#include "map/sequence/SequenceStarters.h"
#include "map/tutorials/steps/TapToContinueTutorialStepPopupUI.h"
#include "online/profile/AvatarSelectionController.h"
#include "online/profile/NakamaProfileController.h"
#include "online/profile/ProfilePopups.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/slider/ISliderMenuController.h"

namespace velmora::devtools {

namespace {

namespace levels = ombrix::systems::levels;
using ombrix::ui::popups::PopupManager;

// The buttons the rule presses, after a tutorial's tap-to-continue, in this order; a dialogue's
// next-line control last, so a dialogue is read line by line until its skip is offered. A full
// free piggy is broken before its popup is closed (its Close waits while the piggy animates).
constexpr std::array<std::string_view, 7> AnswerButtonNames = {"TapToContinue", "Continue", "Skip",    "FreeClaim",
                                                               "Close",         "OK",       "NextLine"};

bool Pressable(const platform::Button* button) {
    return button && button->interactable && button->isActiveAndEnabled() && button->onClick.ListenerCount() > 0;
}

// A person's tap lands on what is drawn on top: a button something else covers (a screen's input
// blocker while its tutorial scrolls) is out of reach until the cover lifts.
bool Covered(platform::Button& button) {
    platform::GameObject& object = button.gameObject();
    auto* rect = object.getComponent<platform::RectTransform>();
    if (!rect || !object.scene()) return false;
    platform::CanvasSystem::RefreshPlacement(object);
    const auto corners = rect->GetWorldCorners();
    const platform::Vector2 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    platform::GameObject* hit = platform::CanvasSystem::Raycast(*object.scene(), centre);
    for (platform::GameObject* up = hit; up; up = up->parent())
        if (up == &object) return false;
    return hit != nullptr;
}

// The buttons the rule may press in the window, in the rule's order.
std::vector<platform::Button*> AnswerButtons(platform::GameObject& window) {
    std::vector<platform::Button*> buttons;
    for (auto* tutorial :
         window.getComponentsInChildren<ombrix::map::tutorials::TapToContinueTutorialStepPopupUI>(true))
        for (platform::Button* button : tutorial->tapToContinueButtons)
            if (button) buttons.push_back(button);
    const auto all = window.getComponentsInChildren<platform::Button>(true);
    for (const std::string_view name : AnswerButtonNames)
        for (auto* button : all)
            if (button->gameObject().name() == name) buttons.push_back(button);
    return buttons;
}

// The button of an active listener of that kind, once the listener has wired its click.
template <class T>
platform::Button* WiredButtonInScene(platform::Scene& scene) {
    for (size_t i = 0; i < scene.rootCount(); ++i)
        for (auto* found : scene.root(i).getComponentsInChildren<T>()) {
            auto* button = found->gameObject().template getComponent<platform::Button>();
            if (found->gameObject().activeInHierarchy() && button && button->onClick.ListenerCount() > 0) return button;
        }
    return nullptr;
}

ombrix::decoration::ConceptController* RoomIn(platform::Scene& scene) {
    auto* object = scene.find(ombrix::decoration::ConceptLoader::ObjectName);
    auto* loader = object ? object->getComponent<ombrix::decoration::ConceptLoader>() : nullptr;
    return loader ? loader->GetConceptController() : nullptr;
}

// The room's report-driven lists (its dialogue and reward list, its completion list) still play.
bool RoomListsPlaying(platform::Scene& scene) {
    auto* object = scene.find(ombrix::decoration::RoomCompletionRow::ListsName);
    auto* starter = object ? object->getComponent<ombrix::map::sequence::ConceptSequenceStarter>() : nullptr;
    return starter && starter->sequenceManager() && starter->sequenceManager()->IsSequencePlaying();
}

int64_t AmountOf(IGameRun& root, const char* item) {
    const auto player = root.Project().tryResolve<ombrix::data::PlayerData>();
    const auto items = player ? player->consumableData() : nullptr;
    const auto held = items ? (*items)[item] : nullptr;
    return held ? held->amount() : 0;
}

int64_t StarsOf(IGameRun& root) { return AmountOf(root, "MetaCurrency"); }

}  // namespace

std::string MapPlacement::Line() const {
    return "room " + std::to_string(room) + ": item " + item + " placed, stars " + std::to_string(stars);
}

std::string MapPopup::Line() const { return "map popup: " + name + " (" + source + ")"; }

void MapPlayer::Follow() {
    auto* container = root_.InMapScene() ? root_.SceneContainer() : nullptr;
    const auto popups = container ? container->tryResolve<PopupManager>() : nullptr;
    if (!popups) return;
    if (popups == followed_.lock()) return;
    // A new visit of the map: its own stack and run.
    followed_ = popups;
    announced_.clear();
    claimTapped_.clear();
    offerBought_ = false;
    entering_ = false;
    runHeardComplete_ = false;
    const auto controller = container->tryResolve<ombrix::map::sequence::MapSequenceController>();
    controller_ = controller;
    runner_ = container->tryResolve<ombrix::map::sequence::SequenceManager>();
    runComplete_.disconnect();
    if (controller) runComplete_ = controller->OnMapSequenceComplete.connect([this] { runHeardComplete_ = true; });
    popupOpened_.disconnect();
    popupOpened_ = popups->PopupOpened.connect([this](const PopupManager::PopupPtr& popup) {
        if (popup && popup->ObjectInScene) Heard(followed_.lock(), popup->ObjectInScene.get(), popup->name());
    });
    // A popup the map opened before the player followed it (its first frames) is named now.
    if (const auto top = popups->ActivePopup(); top && top->ObjectInScene && top->ObjectInScene->activeSelf())
        Heard(popups, top->ObjectInScene.get(), top->name());
}

void MapPlayer::Heard(const std::shared_ptr<PopupManager>& popups, platform::GameObject* window,
                      const std::string& name) {
    if (entering_ || !popups) return;
    // A popup shown again once the one above it closed was named when it first opened.
    for (const auto& seen : announced_)
        if (seen.window.get() == window) return;
    Announced opened;
    opened.window = platform::Ref<platform::GameObject>(window);
    announced_.push_back(std::move(opened));
    const auto runner = runner_.lock();
    const auto& step = runner && runner->IsSequencePlaying() ? runner->currentSequenceElement() : nullptr;
    MapPopup heard{name, step ? step->Name() : MapSource};
    popups_.push_back(heard);
    if (heard_) heard_(heard);
}

bool MapPlayer::RunEnded() const {
    if (!root_.InMapScene() || !root_.Scenes().activeScene()) return false;
    if (runHeardComplete_) return true;
    // The run lifts the loading screen with its first step: once it has, a run that plays no
    // more has ended.
    const auto controller = controller_.lock();
    return controller && !controller->IsRunning() &&
           !ombrix::map::MapLoadingScreen::IsUp(*root_.Scenes().activeScene());
}

// A chest flight waits for a tap on its screen's background once its invitation shows.
void MapPlayer::TapShownChest(platform::Scene& scene) {
    for (size_t i = 0; i < scene.rootCount(); ++i)
        for (auto* screen :
             scene.root(i).getComponentsInChildren<ombrix::economy::flights::InOutBackgroundController>()) {
            const auto* invitation = screen->actionText.get();
            auto* button = screen->backgroundButton.get();
            const auto tapped = [screen](const auto& earlier) { return earlier.get() == screen; };
            if (!invitation || !invitation->gameObject().activeInHierarchy() || invitation->text.empty() || !button ||
                std::any_of(tappedChests_.begin(), tappedChests_.end(), tapped))
                continue;
            tappedChests_.emplace_back(screen);
            button->onClick.Invoke();
        }
}

bool MapPlayer::AnswerProfile(platform::GameObject& window) {
    if (const auto names = window.getComponentsInChildren<ombrix::nakama::SetUserNamePopupUI>(false); !names.empty()) {
        auto* field = names.front()->usernameInputField.get();
        auto* next = names.front()->continueButton.get();
        if (!field || !Pressable(next)) return true;
        if (profileName_.empty()) profileName_ = "Player" + std::to_string(platform::Random::Range(1000, 10000));
        field->setText(profileName_);
        next->OnPointerClick({});
        profileStepPending_ = true;
        profileGapFrames_ = 0;
        return true;
    }
    const auto pictures = window.getComponentsInChildren<ombrix::nakama::SetProfilePicturePopupUI>(false);
    if (pictures.empty()) return false;
    auto* save = pictures.front()->saveButton.get();
    if (!Pressable(save)) return true;
    if (auto* grid = pictures.front()->_avatarSelectionController.get(); grid && grid->SelectedIndex() < 0)
        for (auto* cell : window.getComponentsInChildren<ombrix::nakama::AvatarCellView>(false))
            if (cell->Model()) {
                cell->OnAvatarClicked();
                break;
            }
    save->OnPointerClick({});
    profileStepPending_ = false;
    return true;
}

bool MapPlayer::ProfileStepPending() {
    if (!profileStepPending_) return false;
    const auto popups = followed_.lock();
    if (popups && popups->ActivePopup()) {
        profileGapFrames_ = 0;
        return true;
    }
    // The first name's popup gives way to the picture's through an empty stack; a stack empty
    // for longer means no picture popup follows.
    if (++profileGapFrames_ < AnswerAgainFrames) return true;
    profileStepPending_ = false;
    return false;
}

void MapPlayer::TellProfileName() {
    if (profileName_.empty() || profileNameTold_) return;
    const auto profile = root_.Project().tryResolve<ombrix::nakama::NakamaProfileController>();
    if (!profile || profile->Model()->DisplayName() != profileName_) return;
    profileNameTold_ = true;
    if (named_) named_(profileName_);
}

void MapPlayer::Answer() {
    TellProfileName();
    if (auto* scene = root_.Scenes().activeScene(); scene && root_.InMapScene()) TapShownChest(*scene);
    const auto popups = followed_.lock();
    const auto active = popups ? popups->ActivePopup() : nullptr;
    platform::GameObject* window = active && active->ObjectInScene ? active->ObjectInScene.get() : nullptr;
    if (entering_) return;
    if (!window) {
        if (popups && !popups->ActivePopup()) ConfirmInspected();
        return;
    }
    const auto seen = std::find_if(announced_.begin(), announced_.end(),
                                   [&](const Announced& announced) { return announced.window.get() == window; });
    if (seen == announced_.end()) return;
    if (seen->answeredAt >= 0 && frame_ - seen->answeredAt < AnswerAgainFrames) return;
    if (AnswerProfile(*window)) {
        seen->answeredAt = frame_;
        return;
    }
    if (active->name() == WinStreakPopup && ClaimWinStreakSteps(*window)) {
        seen->answeredAt = frame_;
        return;
    }
    if (active->name() == WinStreakUnclaimedScreen && ClaimAllWinStreakRewards(*window)) {
        seen->answeredAt = frame_;
        return;
    }
    if (active->name() == ombrix::features::liveevents::BattlePassPopupNames::Screen && ClaimBattlePassRow(*seen)) {
        seen->answeredAt = frame_;
        return;
    }
    if (ClaimEndlessTreasureStep(*window)) {
        seen->answeredAt = frame_;
        return;
    }
    if (claimOfferStep_ && active->name() == OfferPathPopup && ClaimOfferPathStep(*window)) {
        seen->answeredAt = frame_;
        return;
    }
    if (active->name() == ombrix::features::tournaments::endless1d::TE1DController::FinishedScreen &&
        AnswerOneDayResult(*seen)) {
        seen->answeredAt = frame_;
        return;
    }
    auto buttons = AnswerButtons(*window);
    if (watchCampaign_ && active->name() == CampaignPopup)
        for (auto* button : window->getComponentsInChildren<platform::Button>(true))
            if (button->gameObject().name() == CampaignWatchButton) buttons.insert(buttons.begin(), button);
    if (buyOffer_) {
        const bool offer = active->name().rfind(OfferPopupPrefix, 0) == 0 && !offerBought_;
        // The purchase-complete popup that follows the offer's purchase (the catalog's kind of
        // the product decides which one).
        const bool complete = offerBought_ && active->name().find("PurchaseComplete") != std::string::npos;
        const char* wanted = offer ? OfferBuyButton : complete ? OfferClaimButton : nullptr;
        if (wanted)
            for (auto* button : window->getComponentsInChildren<platform::Button>(true))
                if (button->gameObject().name() == wanted && Pressable(button)) {
                    buttons.insert(buttons.begin(), button);
                    if (offer) offerBought_ = true;
                    break;
                }
    }
    if (active->name() == OneDayStartPopup)
        for (auto* button : window->getComponentsInChildren<platform::Button>(true))
            if (button->gameObject().name() == OneDayPlayButton) buttons.insert(buttons.begin(), button);
    // A start button whose handler is wired from the popup's first frame comes first once it is
    // wired; until then the player waits for it (false).
    const auto firstOnceWired = [&](const char* popup, const char* name) {
        if (active->name() != popup) return true;
        for (auto* button : window->getComponentsInChildren<platform::Button>(true))
            if (button->gameObject().name() == name) {
                if (!Pressable(button)) return false;
                buttons.insert(buttons.begin(), button);
            }
        return true;
    };
    if (!firstOnceWired(ChallengeStartPopup, ChallengeStartButton)) return;
    // A join under way: its popup gives way to the main screen, or shows its start button again.
    if (active->name() == FifteenLevelStartPopup)
        for (auto* part : window->getComponentsInChildren<platform::RectTransform>(false))
            if (part->gameObject().name() == FifteenLevelJoining) return;
    if (active->name() == FifteenLevelStartPopup)
        for (auto* button : window->getComponentsInChildren<platform::Button>(true))
            if (button->gameObject().name() == FifteenLevelStartButton) buttons.insert(buttons.begin(), button);
    if (!firstOnceWired(Endless2DStartPopup, Endless2DPlayButton)) return;
    if (buttons.empty()) {
        seen->answeredAt = frame_;
        popups->ClosePopup(active);
        return;
    }
    // A free claim is pressed once a window: a locked one (the buy-one-get-two offer's, before its
    // purchase) only shakes its lock, and the rule goes on to the popup's Close.
    const auto pressedBefore = [&](platform::Button* button) {
        return std::find(seen->freeClaims.begin(), seen->freeClaims.end(), button) != seen->freeClaims.end();
    };
    const auto press = std::find_if(buttons.begin(), buttons.end(), [&](platform::Button* button) {
        return Pressable(button) && !pressedBefore(button);
    });
    if (press == buttons.end()) return;
    seen->answeredAt = frame_;
    if (Covered(**press)) return;
    if ((*press)->gameObject().name() == FreeClaimButton) seen->freeClaims.push_back(*press);
    (*press)->OnPointerClick({});
}

bool MapPlayer::ClaimWinStreakSteps(platform::GameObject& window) {
    namespace live = ombrix::features::liveevents;
    // The claims unlock when the opening has replayed the streak: until then the player waits.
    if (auto* opening = window.getComponentInChildren<live::WinStreakMainPopupAnimationController>(true);
        opening && opening->isActiveAndEnabled() && !opening->finished())
        return true;
    for (auto* claim : window.getComponentsInChildren<live::WinStreakStepClaimButtonListener>(true)) {
        auto* button = claim->gameObject().getComponent<platform::Button>();
        if (!Pressable(button)) continue;
        button->OnPointerClick({});
        if (claim->claimed() && claimed_) claimed_(claim->stepIndex());
        return true;
    }
    // An ended streak's rewards left on no bar of their own: the claim-all leads to the screen
    // that claims them together.
    for (auto* claimAll : window.getComponentsInChildren<live::WinStreakClaimAllButtonListener>()) {
        auto* button = claimAll->gameObject().getComponent<platform::Button>();
        if (!Pressable(button)) continue;
        button->OnPointerClick({});
        levelButtonFrom_ = frame_ + CloseThenOpenFrames;
        return true;
    }
    return false;
}

bool MapPlayer::ClaimAllWinStreakRewards(platform::GameObject& window) {
    namespace live = ombrix::features::liveevents;
    const auto data = root_.Project().tryResolve<live::WinStreakDataController>();
    for (auto* claim : window.getComponentsInChildren<live::WinStreakUnclaimedRewardButtonListener>()) {
        auto* button = claim->gameObject().getComponent<platform::Button>();
        if (!Pressable(button)) continue;
        std::vector<int32_t> due;
        const int32_t reached = data && data->Model() ? data->GetPreviousClaimStepIndex(data->Model()->Progress()) : 0;
        for (int32_t step = 0; step < reached; ++step)
            if (!data->IsClaimed(static_cast<size_t>(step))) due.push_back(step);
        button->OnPointerClick({});
        for (const int32_t step : due)
            if (data->IsClaimed(static_cast<size_t>(step)) && claimed_) claimed_(step);
        return true;
    }
    return false;
}

bool MapPlayer::ClaimBattlePassRow(Announced& seen) {
    namespace live = ombrix::features::liveevents;
    // A free row's claim, each pressed once a window: a paid row waits for the pass's purchase.
    for (auto* row : seen.window->getComponentsInChildren<live::BattlePassRowButtonListener>()) {
        auto* button = row->gameObject().getComponent<platform::Button>();
        if (row->paidReward() || !Pressable(button) ||
            std::find(seen.freeClaims.begin(), seen.freeClaims.end(), row) != seen.freeClaims.end())
            continue;
        seen.freeClaims.push_back(row);
        const auto pass = root_.Project().tryResolve<live::BattlePassController>();
        const int32_t before = pass ? pass->UnclaimedRewardCount() : 0;
        button->OnPointerClick({});
        if (pass && pass->UnclaimedRewardCount() < before && passClaimed_) passClaimed_(row->rowIndex());
        return true;
    }
    // The rows wire their claims from their first frames as the screen opens: the player waits a
    // few answers for them before the rule closes the screen.
    return seen.waits++ < MaxClaimWaits;
}

bool MapPlayer::ClaimEndlessTreasureStep(platform::GameObject& window) {
    namespace live = ombrix::features::liveevents;
    if (treasureClaimedIn_.get() == &window) return false;
    auto* popup = window.getComponentInChildren<live::EndlessTreasurePopupUIBase>(true);
    if (!popup || popup->Shifting() || popup->stepUIBaseList.empty()) return false;
    auto* first = popup->stepUIBaseList.front().get();
    auto* listener = first ? first->FreeListener() : nullptr;
    auto* button = listener ? listener->gameObject().getComponent<platform::Button>() : nullptr;
    if (!listener || !listener->AvailableToClaim()) return false;
    // The step's button takes taps from the frame after the row was built: the player waits.
    if (!Pressable(button)) return true;
    treasureClaimedIn_ = &window;
    button->OnPointerClick({});
    if (!listener->AvailableToClaim() && treasureClaimed_) treasureClaimed_(first->StepOrder() + 1);
    return true;
}

bool MapPlayer::AnswerOneDayResult(Announced& seen) {
    namespace oneday = ombrix::features::tournaments::endless1d;
    platform::GameObject& window = *seen.window;
    if (resultAnsweredIn_.get() == &window || seen.waits >= MaxResultWaits) return false;
    platform::Button* claim = nullptr;
    platform::Button* next = nullptr;
    std::string rank;
    for (auto* part : window.getComponentsInChildren<platform::RectTransform>(true)) {
        const std::string& name = part->gameObject().name();
        // Until the server's result has arrived only its loading shows; the wait is bounded by
        // the map's own bound of frames.
        if (name == oneday::TE1DScreenNames::Waiting && part->gameObject().activeInHierarchy()) return true;
        if (name == oneday::TE1DScreenNames::Claim) claim = part->gameObject().getComponent<platform::Button>();
        if (name == oneday::TE1DScreenNames::Continue) next = part->gameObject().getComponent<platform::Button>();
        if (auto* text = part->gameObject().getComponent<platform::UIText>();
            text && name == oneday::TE1DScreenNames::FinishedRank)
            rank = text->text;
    }
    const std::string line = "one-day tournament result: rank " + rank;
    if (Pressable(claim)) {
        resultAnsweredIn_ = &window;
        if (const auto tournament = root_.Project().tryResolve<oneday::TE1DController>()) {
            resultReward_ = tournament->OnGiveReward.connect([this, line](const std::string&,
                                                                          const ombrix::data::ConsumableData& credited,
                                                                          const ombrix::signals::EventListsDataPtr&) {
                std::string items;
                for (const auto& item : credited.ConsumableItems)
                    items += (items.empty() ? "" : " + ") + item->name() + " " + std::to_string(item->amount());
                resultReward_.disconnect();
                if (resultHeard_) resultHeard_(line + ", claimed " + (items.empty() ? "nothing" : items));
            });
        }
        claim->OnPointerClick({});
        return true;
    }
    if (Pressable(next)) {
        resultAnsweredIn_ = &window;
        next->OnPointerClick({});
        if (resultHeard_) resultHeard_(line + ", no reward");
        return true;
    }
    // The buttons take taps from the frame after the result was laid out.
    const auto shown = [](const platform::Button* button) {
        return button && button->gameObject().activeInHierarchy();
    };
    return (shown(claim) || shown(next)) && ++seen.waits < MaxResultWaits;
}

bool MapPlayer::ClaimOfferPathStep(platform::GameObject& window) {
    if (offerStepClaimedIn_.get() == &window) return false;
    platform::Button* claim = nullptr;
    for (auto* button : window.getComponentsInChildren<platform::Button>(true))
        if (button->gameObject().name() == OfferPathFreeClaim && button->gameObject().activeInHierarchy()) {
            claim = button;
            break;
        }
    if (!claim) return false;
    // The step's button takes taps from the frame after the row was built: the player waits.
    if (!Pressable(claim)) return true;
    offerStepClaimedIn_ = &window;
    claim->OnPointerClick({});
    if (offerStepClaimed_) offerStepClaimed_();
    return true;
}

bool MapPlayer::ConfirmInspected() {
    auto* scene = root_.InMapScene() ? root_.Scenes().activeScene() : nullptr;
    auto* room = scene ? RoomIn(*scene) : nullptr;
    auto* item = room ? room->OnInspectQuestVariationsController() : nullptr;
    if (!item || item->IsQuestCompleted() || item->IsAnimationPlaying()) return false;
    if (confirmedAt_ >= 0 && frame_ - confirmedAt_ < AnswerAgainFrames) return false;
    auto* confirm = WiredButtonInScene<ombrix::decoration::ConceptVariationSelectCompleteButtonListener>(*scene);
    if (!Pressable(confirm)) return false;
    confirmedAt_ = frame_;
    confirm->OnPointerClick({});
    if (!item->IsQuestCompleted()) return false;
    MapPlacement placed{room->ConceptIndex(), item->GetQuest().Description, StarsOf(root_)};
    placements_.push_back(placed);
    if (placed_) placed_(placed);
    return true;
}

void MapPlayer::PressNewRoom() {
    auto* scene = root_.InMapScene() ? root_.Scenes().activeScene() : nullptr;
    auto* object = scene ? scene->find(ombrix::decoration::DecorationHud::NewRoomButtonName) : nullptr;
    auto* button = object ? object->getComponent<platform::Button>() : nullptr;
    const auto popups = followed_.lock();
    if (!Pressable(button) || (popups && popups->ActivePopup())) return;
    if (confirmedAt_ >= 0 && frame_ - confirmedAt_ < AnswerAgainFrames) return;
    confirmedAt_ = frame_;
    button->OnPointerClick({});
}

bool MapPlayer::Decorate(const std::function<void()>& frame, int64_t maxFrames) {
    Follow();
    auto* scene = root_.InMapScene() ? root_.Scenes().activeScene() : nullptr;
    auto* room = scene ? RoomIn(*scene) : nullptr;
    if (!room || entering_) return false;
    const int64_t stars = StarsOf(root_);
    ombrix::decoration::QuestVariationsController* pick = nullptr;
    for (const auto& [index, item] : room->QuestObjects())
        if (item && !item->IsQuestCompleted() && item->GetQuest().RequiredStar <= stars &&
            (!pick || item->GetQuest().QuestIndex < pick->GetQuest().QuestIndex))
            pick = item.get();
    if (!pick) return false;
    const auto step = [&] {
        frame();
        ++frame_;
    };
    // The brush button opens the view; the item is then chosen on the room.
    auto* brush = WiredButtonInScene<ombrix::decoration::DecorationBrushButtonListener>(*scene);
    if (!room->OnInspect() && Pressable(brush)) brush->OnPointerClick({});
    pick->InspectQuest(1);
    const size_t before = placements_.size();
    bool ended = false;
    const auto inspected =
        root_.Bus().Subscribe<ombrix::signals::IConceptEvents::QuestInspectCompleted>([&ended] { ended = true; });
    // A finished room schedules its rating offer a moment later: the player waits that long
    // too, so that the offer opens while the rule answers it, not over the level-play popup.
    bool finished = false;
    const auto roomDone =
        root_.Bus().Subscribe<ombrix::signals::IConceptEvents::ConceptFinished>([&finished] { finished = true; });
    const int64_t ratingFrames =
        static_cast<int64_t>(ombrix::decoration::RoomPhotoRowNames::RateUsDelay * 2 * AnswerAgainFrames) + 1;
    int64_t quiet = 0;
    // The finished room is reloaded on the way: the loop holds to the map, not to the room.
    for (int64_t i = 0; i < maxFrames && root_.InMapScene(); ++i) {
        Follow();
        Answer();
        if (placements_.size() > before && ended) {
            // What the placement opened: its reward and dialogue, the room's completion screens
            // and the new-room button, until its lists have ended and nothing has been open for
            // a while.
            PressNewRoom();
            const auto popups = followed_.lock();
            const bool busy = (popups && popups->ActivePopup()) || RoomListsPlaying(*root_.Scenes().activeScene());
            quiet = busy ? 0 : quiet + 1;
            if (quiet >= (finished ? std::max(QuietFrames, ratingFrames) : QuietFrames)) break;
        }
        step();
    }
    if (auto* shown = root_.InMapScene() ? RoomIn(*root_.Scenes().activeScene()) : nullptr;
        shown && shown->OnInspect()) {
        auto* close =
            root_.InMapScene()
                ? WiredButtonInScene<ombrix::decoration::DecorationBrushButtonListener>(*root_.Scenes().activeScene())
                : nullptr;
        if (Pressable(close)) close->OnPointerClick({});
    }
    return placements_.size() > before;
}

void MapPlayer::ReturnToMainPage() {
    const auto popups = followed_.lock();
    auto* container = root_.SceneContainer();
    if (entering_ || !popups || popups->ActivePopup() || !container) {
        awayFrom_ = -1;
        return;
    }
    const auto slider = container->tryResolve<ombrix::ui::slider::ISliderMenuController>();
    if (!slider || slider->CurrentPage() == slider->DefaultPage()) {
        awayFrom_ = -1;
        return;
    }
    // The player looks around the page a while first: a tutorial may open its next popup there.
    if (awayFrom_ < 0) awayFrom_ = frame_;
    if (frame_ - awayFrom_ < QuietFrames) return;
    if (slidBackAt_ >= 0 && frame_ - slidBackAt_ < AnswerAgainFrames) return;
    slidBackAt_ = frame_;
    slider->SlideScreen(slider->DefaultPage());
}

bool MapPlayer::PassMap(const std::function<void()>& frame, int64_t maxFrames) {
    for (int64_t i = 0; i < maxFrames; ++i) {
        Follow();
        if (RunEnded()) return true;
        Answer();
        ReturnToMainPage();
        frame();
        ++frame_;
    }
    Follow();
    return RunEnded();
}

bool MapPlayer::EnterLevel(const std::function<void()>& frame, int64_t maxFrames) {
    if (!PassMap(frame, maxFrames)) return false;
    if (pauseOnMap_) {
        root_.ApplicationPause(true);
        root_.ApplicationPause(false);
    }
    bool tappedPlay = false;
    bool refilled = false;
    int64_t watchedFrames = 0;
    // The ad is watched to its end at once headless; the life's flight follows within seconds.
    constexpr int64_t maxWatchFrames = 500;
    watchingForLife_ = false;
    stuck_.clear();
    tappedBoxes_.clear();
    // Each road to a level starts at the map's level button, also after one that got stuck.
    entering_ = false;
    for (int64_t i = 0; i < maxFrames && !root_.InGameScene() && stuck_.empty(); ++i) {
        auto* scene = root_.InMapScene() ? root_.Scenes().activeScene() : nullptr;
        if (scene && !entering_) {
            // A popup the map opened after its run (none does yet) is answered before the tap.
            Answer();
            const auto popups = followed_.lock();
            if (popups && !popups->ActivePopup() && TapClaimDueButton(*scene)) {
                frame();
                ++frame_;
                continue;
            }
            if (auto* button = WiredButtonInScene<levels::OpenLevelPlayPopupButtonListener>(*scene);
                Pressable(button) && !(popups && popups->ActivePopup()) && !ProfileStepPending() &&
                frame_ >= levelButtonFrom_) {
                entering_ = true;
                button->OnPointerClick({});
            }
        } else if (scene && !tappedPlay) {
            if (choosePowerUps_ && ChooseHeldPowerUps(*scene)) {
                frame();
                ++frame_;
                continue;
            }
            if (auto* button = WiredButtonInScene<levels::LevelPlayButtonListener>(*scene); Pressable(button)) {
                button->OnPointerClick({});
                tappedPlay = true;
            }
        } else if (scene && RefillLivesInShop(refilled)) {
            // The refill closes the shop over the level-play popup, whose Play is tapped again.
            tappedPlay = false;
        } else if (scene && watchingForLife_) {
            // The watched ad's life flies in and the shop closes: then Play again.
            const auto popups = followed_.lock();
            const auto top = popups ? popups->ActivePopup() : nullptr;
            const bool shopShown = top && top->name() == levels::LevelPlayButtonListener::LifeShopPopup;
            if (AmountOf(root_, ombrix::data::ConsumableItemNames::Energy) > 0 && !shopShown) {
                watchingForLife_ = false;
                tappedPlay = false;
                if (livesRefilled_) livesRefilled_("life shop: a rewarded ad watched for one life");
            } else if (++watchedFrames >= maxWatchFrames) {
                stuck_ = "no lives left, and the life shop's rewarded ad gave no life";
            }
        }
        frame();
        ++frame_;
    }
    return root_.InGameScene();
}

bool MapPlayer::TapClaimDueButton(platform::Scene& scene) {
    namespace live = ombrix::features::liveevents;
    const auto shown = [](const platform::Ref<platform::GameObject>& part) {
        return part && part->activeInHierarchy();
    };
    // The one-day tournament's button once the joined tournament has ended: its result waits.
    namespace oneday = ombrix::features::tournaments::endless1d;
    if (const auto tournament = root_.Project().tryResolve<oneday::TE1DController>();
        tournament && tournament->IsJoinedTournament() && tournament->IsJoinedTournamentFinished())
        if (auto* button = WiredButtonInScene<oneday::TE1DMapButtonListener>(scene);
            Pressable(button) && std::find(claimTapped_.begin(), claimTapped_.end(), button) == claimTapped_.end()) {
            claimTapped_.push_back(button);
            button->OnPointerClick({});
            return true;
        }
    const auto streakData = root_.Project().tryResolve<live::WinStreakDataController>();
    // Tapped again only once more rewards are due than at the last tap: a reward the popup does
    // not let the player claim brings no visit after visit.
    const int32_t due =
        streakData && streakData->CanWinStreakSystemActive() ? streakData->GetAllUnclaimedRewardsCount() : 0;
    if (due < streakDueAtTap_) streakDueAtTap_ = due;
    // The battle pass's button, while the running pass has free rewards to claim.
    const auto pass = root_.Project().tryResolve<live::BattlePassController>();
    const int32_t passDue =
        pass && pass->IsBattlePassActive() && !pass->IsBattlePassFinished() ? pass->UnclaimedRewardCount() : 0;
    if (passDue < passDueAtTap_) passDueAtTap_ = passDue;
    if (passDue > passDueAtTap_)
        if (auto* button = WiredButtonInScene<live::BattlePassMapButtonListener>(scene); Pressable(button)) {
            passDueAtTap_ = passDue;
            button->OnPointerClick({});
            return true;
        }
    if (due <= streakDueAtTap_) return false;
    for (size_t i = 0; i < scene.rootCount(); ++i)
        for (auto* streak : scene.root(i).getComponentsInChildren<live::WinStreakMapButtonUI>()) {
            auto* button = streak->gameObject().getComponent<platform::Button>();
            if (!(shown(streak->claimGroup) || shown(streak->notifGroup)) || !Pressable(button) ||
                std::find(claimTapped_.begin(), claimTapped_.end(), streak) != claimTapped_.end())
                continue;
            claimTapped_.push_back(streak);
            streakDueAtTap_ = due;
            button->OnPointerClick({});
            return true;
        }
    return false;
}

bool MapPlayer::ChooseHeldPowerUps(platform::Scene& scene) {
    namespace pu = ombrix::powerupuistatemachine;
    for (size_t i = 0; i < scene.rootCount(); ++i)
        for (auto* box : scene.root(i).getComponentsInChildren<pu::BoosterBoxButtonListener>()) {
            auto* context = box->Context();
            auto* button = box->gameObject().getComponent<platform::Button>();
            // Held and not chosen yet: the box shows its count.
            if (!context || context->CurrentState() != context->countState || !Pressable(button) ||
                std::find(tappedBoxes_.begin(), tappedBoxes_.end(), box) != tappedBoxes_.end())
                continue;
            tappedBoxes_.push_back(box);
            button->OnPointerClick({});
            if (context->CurrentState() == context->selectedState && powerUpChosen_)
                powerUpChosen_(box->gameObject().name());
            return true;
        }
    return false;
}

bool MapPlayer::RefillLivesInShop(bool& refilled) {
    const auto popups = followed_.lock();
    const auto active = popups ? popups->ActivePopup() : nullptr;
    if (!active || !active->ObjectInScene || active->name() != levels::LevelPlayButtonListener::LifeShopPopup)
        return false;
    // A rewarded life on its way: the shop closes itself once the life is in.
    if (refilled) return false;
    platform::Button* refill = nullptr;
    platform::Button* video = nullptr;
    namespace lives = ombrix::economy::lives;
    for (auto* button : active->ObjectInScene->getComponentsInChildren<platform::Button>(true)) {
        if (button->gameObject().name() == lives::LifeShopRowNames::RefillButton) refill = button;
        if (button->gameObject().name() == lives::LifeShopRowNames::VideoLifeButton) video = button;
    }
    // Short of coins the refill sends the player to the store, which the headless player does not
    // buy lives from: a watched ad gives one life, else a life comes back with time, not on this run.
    if (Pressable(refill) && CoinsCoverLifeRefill()) {
        refill->OnPointerClick({});
        refilled = true;
        if (AmountOf(root_, ombrix::data::ConsumableItemNames::Energy) <= 0) {
            stuck_ = "no lives left, and the life shop's refill did not give them";
            return false;
        }
        platform::Log::info("MapPlayer | no lives left: the life shop's refill bought them for coins");
        if (livesRefilled_) livesRefilled_("life shop: the lives refilled for coins");
        return true;
    }
    if (Pressable(video)) {
        video->OnPointerClick({});
        refilled = true;
        watchingForLife_ = true;
        return false;
    }
    stuck_ = "no lives left, and neither the coins nor a rewarded ad buy one in the life shop";
    return false;
}

bool MapPlayer::CoinsCoverLifeRefill() const {
    const auto prices = root_.Project().tryResolve<ombrix::gameplay::integration::ConsumablePriceInitializer>();
    const auto& price = prices ? prices->CurrentData() : nullptr;
    return price && price->EnergyRefillPrice() > 0 &&
           AmountOf(root_, ombrix::data::ConsumableItemNames::VirtualCurrency) >= price->EnergyRefillPrice();
}

}  // namespace velmora::devtools
