#include "offers/playon/PlayOnBarUI.h"

#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Vector.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"

namespace ombrix::playon {

PlayOnItemController::Transition PlayOnItemController::CurrentTransition() const {
    if (_prePlayOnItems.empty()) return {};
    if (_index < 0) return {nullptr, _prePlayOnItems.front()};
    const auto last = static_cast<int32_t>(_prePlayOnItems.size()) - 1;
    const int32_t at = std::min(_index, last);
    return {_prePlayOnItems[at], _prePlayOnItems[std::min(at + 1, last)]};
}

bool PlayOnItemController::Advance() {
    if (_index + 1 >= static_cast<int32_t>(_prePlayOnItems.size())) return false;
    ++_index;
    return true;
}

void PlayOnFreeCoinSectionController::onCloned(const platform::CloneMap& map) {
    freeCoinText = map.map(freeCoinText);
    gameCharacterSpeechText = map.map(gameCharacterSpeechText);
    freePlayOnSection1 = map.map(freePlayOnSection1);
    for (auto& object : freePlayOnSection2BgAndHandObjects) object = map.map(object);
    freePlayOnSection1NextButton = map.map(freePlayOnSection1NextButton);
}

void PlayOnFreeCoinSectionController::Construct(
    std::shared_ptr<gameplay::integration::IPlayOnPriceProvider> priceProvider) {
    _priceProvider = std::move(priceProvider);
}

void PlayOnFreeCoinSectionController::awake() {
    if (freePlayOnSection1NextButton)
        freePlayOnSection1NextButton->onClick.AddListener([this] { FreePlayOnSection1NextButtonListener(); });
}

void PlayOnFreeCoinSectionController::StartFreePlayOnAction() {
    if (freePlayOnSection1) freePlayOnSection1->setActive(true);
    SetCoinText();
    SetCorvaneSpeechText();
}

// The coins the free play-on saves: the first play-on's price.
void PlayOnFreeCoinSectionController::SetCoinText() {
    if (freeCoinText && _priceProvider)
        freeCoinText->text = std::to_string(_priceProvider->GetPlayOnPriceBasedFailCount(1));
}

void PlayOnFreeCoinSectionController::SetCorvaneSpeechText() {
    if (gameCharacterSpeechText)
        gameCharacterSpeechText->text = localization::GetTranslationFromLocalizedTexts::GetLocalizedText(SpeechKey);
}

void PlayOnFreeCoinSectionController::FreePlayOnSection1NextButtonListener() {
    if (freePlayOnSection1) freePlayOnSection1->setActive(false);
    for (const auto& object : freePlayOnSection2BgAndHandObjects)
        if (object) object->setActive(true);
}

ExtraMovesAnimationController::ExtraMovesAnimationController(const ExtraMovesAnimationController& other)
    : Cloneable<ExtraMovesAnimationController>(other),
      moveGroupText(other.moveGroupText),
      closeButton(other.closeButton),
      scaleAnimDuration(other.scaleAnimDuration),
      scaleAnimScaleMultiplier(other.scaleAnimScaleMultiplier),
      beforeScaleAnimPhaseChangeWaitSecond(other.beforeScaleAnimPhaseChangeWaitSecond),
      _match3PlayOnExtraMoveController(other._match3PlayOnExtraMoveController) {}

ExtraMovesAnimationController::~ExtraMovesAnimationController() { Kill(); }

void ExtraMovesAnimationController::onCloned(const platform::CloneMap& map) {
    moveGroupText = map.map(moveGroupText);
    closeButton = map.map(closeButton);
}

void ExtraMovesAnimationController::awake() {
    if (closeButton) closeButton->onClick.AddListener([this] { CloseButtonListener(); });
}

void ExtraMovesAnimationController::ControlExtraMovesAnimation(int32_t failCount) {
    if (failCount < StartFailCount || !_match3PlayOnExtraMoveController) return;
    PlayExtraMoveAnimationFirsPhase(_match3PlayOnExtraMoveController->GetMoveAmountToAdd(true, failCount));
}

// The number grows, then becomes "+moves" and the second phase follows.
void ExtraMovesAnimationController::PlayExtraMoveAnimationFirsPhase(int32_t moves) {
    if (!moveGroupText) return;
    Kill();
    platform::Transform* target = &moveGroupText->gameObject().transform();
    const platform::Vector3 from = target->localScale();
    const float factor = scaleAnimScaleMultiplier;
    auto grow = std::make_shared<platform::ValueTween<platform::Vector3>>(
        [target] { return target->localScale(); }, [target](const platform::Vector3& v) { target->setLocalScale(v); },
        from * factor, scaleAnimDuration);
    grow->onComplete([this, moves] {
        if (moveGroupText) moveGroupText->text = "+" + std::to_string(moves);
        PlayExtraMoveAnimationSecondPhase();
    });
    tween_ = grow;
    platform::TweenManager::main().add(grow);
}

// After the pause the number shrinks back by the same factor.
void ExtraMovesAnimationController::PlayExtraMoveAnimationSecondPhase() {
    if (!moveGroupText) return;
    platform::Transform* target = &moveGroupText->gameObject().transform();
    const float factor = scaleAnimScaleMultiplier;
    auto shrink = std::make_shared<platform::ValueTween<platform::Vector3>>(
        [target] { return target->localScale(); }, [target](const platform::Vector3& v) { target->setLocalScale(v); },
        target->localScale() * (1.0f / factor), scaleAnimDuration);
    shrink->setDelay(beforeScaleAnimPhaseChangeWaitSecond);
    tween_ = shrink;
    platform::TweenManager::main().add(shrink);
}

bool ExtraMovesAnimationController::IsAnimating() const { return tween_ && !tween_->isKilled() && tween_->isPlaying(); }

void ExtraMovesAnimationController::CloseButtonListener() { Kill(); }

void ExtraMovesAnimationController::Kill() {
    if (tween_) tween_->kill();
    tween_.reset();
}

PlayOnBarBase::PlayOnBarBase(const PlayOnBarBase& other)
    : platform::RoutineBehaviour(other),
      closeButton(other.closeButton),
      extraMovesAnimationController(other.extraMovesAnimationController),
      _signalBus(other._signalBus),
      _match3PlayOnExtraMoveController(other._match3PlayOnExtraMoveController) {}

void PlayOnBarBase::onCloned(const platform::CloneMap& map) {
    closeButton = map.map(closeButton);
    extraMovesAnimationController = map.map(extraMovesAnimationController);
}

void PlayOnBarBase::Construct(std::shared_ptr<platform::SignalBus> signalBus,
                              std::shared_ptr<gameplay::integration::Match3PlayOnExtraMoveController> extraMoves) {
    _signalBus = std::move(signalBus);
    _match3PlayOnExtraMoveController = std::move(extraMoves);
}

void PlayOnBarBase::PreParePlayOnSteps() {
    std::vector<IPlayOnBarItem*> open;
    for (PlayOnBarItem* item : gameObject().getComponentsInChildren<PlayOnBarItem>(true)) {
        item->Prepare();
        if (item->CanOpen()) open.push_back(item);
    }
    _playOnItemController = std::make_unique<PlayOnItemController>(std::move(open));
}

void PlayOnBarBase::CreateSteps() {
    if (extraMovesAnimationController && _match3PlayOnExtraMoveController)
        extraMovesAnimationController->ControlExtraMovesAnimation(
            _match3PlayOnExtraMoveController->GetFailCountForExtraMove());
    PreParePlayOnSteps();
    if (!closeButton) return;
    closeButton->onClick.AddListener([this] { CloseButtonListener(); });
    // The first step goes through the button, so its other handlers hear it too.
    closeButton->onClick.Invoke();
}

bool PlayOnBarBase::StepRunning() const { return running_ && !running_->done(); }

void PlayOnBarBase::CloseButtonListener() {
    if (running_ && !running_->done()) {
        StopCoroutine(running_);
        if (runningTransition_.previous) runningTransition_.previous->Hide();
        if (runningTransition_.next) runningTransition_.next->Show();
    }
    running_.reset();
    runningTransition_ =
        _playOnItemController ? _playOnItemController->CurrentTransition() : PlayOnItemController::Transition{};
    auto step = OpenItem();
    running_ = StartCoroutine(step);
}

platform::Routine PlayOnBarBase::OpenItem() {
    if (!_playOnItemController) co_return;
    const auto transition = _playOnItemController->CurrentTransition();
    if (!transition.next) co_return;
    if (transition.previous) {
        auto hide = transition.previous->HideCoroutine();
        co_yield hide;
    } else {
        co_yield nullptr;
    }
    BeforeShowingNext(transition);
    auto show = transition.next->ShowCoroutine();
    co_yield show;
    if (!_playOnItemController->Advance()) GiveUp();
    running_.reset();
}

void PlayOnBarBase::GiveUp() {
    if (_signalBus) _signalBus->Fire(signals::SignalPlayOnFail{});
}

PlayOnStep2BarUI::PlayOnStep2BarUI(const PlayOnStep2BarUI& other)
    : Cloneable<PlayOnStep2BarUI, PlayOnBarBase>(other),
      descriptionText(other.descriptionText),
      standardPlayOnGroup(other.standardPlayOnGroup),
      rewardedPlayOnGroup(other.rewardedPlayOnGroup),
      playOnFreeCoinSectionController(other.playOnFreeCoinSectionController),
      _playOnCommonDataModel(other._playOnCommonDataModel),
      _audioController(other._audioController),
      _playOnRewardedManager(other._playOnRewardedManager),
      _bannersDataModel(other._bannersDataModel) {}

void PlayOnStep2BarUI::onCloned(const platform::CloneMap& map) {
    PlayOnBarBase::onCloned(map);
    descriptionText = map.map(descriptionText);
    standardPlayOnGroup = map.map(standardPlayOnGroup);
    rewardedPlayOnGroup = map.map(rewardedPlayOnGroup);
    playOnFreeCoinSectionController = map.map(playOnFreeCoinSectionController);
}

void PlayOnStep2BarUI::Construct(std::shared_ptr<platform::SignalBus> signalBus,
                                 std::shared_ptr<gameplay::integration::Match3PlayOnExtraMoveController> extraMoves,
                                 std::shared_ptr<gameplay::integration::PlayOnCommonDataModel> playOnCommonDataModel,
                                 std::shared_ptr<audio::AudioController> audioController,
                                 std::shared_ptr<store::PlayOnRewardedManager> playOnRewardedManager,
                                 std::shared_ptr<IPlayOnBannerViews> bannerViews) {
    PlayOnBarBase::Construct(std::move(signalBus), std::move(extraMoves));
    _playOnCommonDataModel = std::move(playOnCommonDataModel);
    _audioController = std::move(audioController);
    _playOnRewardedManager = std::move(playOnRewardedManager);
    _bannersDataModel = std::move(bannerViews);
}

// The bar's creation, once, when its window first shows. The first step runs before the offer
// groups are chosen, so it sees them as the template left them.
void PlayOnStep2BarUI::onEnable() {
    if (created_) return;
    created_ = true;
    CreateSteps();
    if (_audioController) {
        _audioController->StopGameSceneSounds();
        _audioController->PlayOneShot(SoundBank, OpenSound);
    }
    SetPlayOnGroup();
    if (_playOnRewardedManager)
        claimFail_ = _playOnRewardedManager->OnRewardedClaimFail.connect([this] { RewardedGroupDeActive(); });
}

void PlayOnStep2BarUI::onDestroy() {
    claimFail_.disconnect();
    PlayOnBarBase::onDestroy();
}

void PlayOnStep2BarUI::CloseButtonListener() {
    // A player who declines the rewarded offer meets the coin offer on the next items.
    if (rewardedPlayOnGroup && rewardedPlayOnGroup->activeSelf()) RewardedGroupDeActive();
    PlayOnBarBase::CloseButtonListener();
}

void PlayOnStep2BarUI::SetPlayOnGroup() {
    const bool rewarded = _playOnRewardedManager && _playOnRewardedManager->CanShowRewarded();
    if (rewardedPlayOnGroup) rewardedPlayOnGroup->setActive(rewarded);
    if (standardPlayOnGroup) standardPlayOnGroup->setActive(!rewarded);
}

void PlayOnStep2BarUI::RewardedGroupDeActive() {
    if (standardPlayOnGroup) standardPlayOnGroup->setActive(true);
    if (rewardedPlayOnGroup) rewardedPlayOnGroup->setActive(false);
}

bool PlayOnStep2BarUI::IsPlayOnFree() const {
    return _playOnCommonDataModel && _playOnCommonDataModel->GameFailCount() == 1 &&
           !_playOnCommonDataModel->HasPlayerGetFreePlayOn();
}

void PlayOnStep2BarUI::ControlIfItsPlayersFirstPlayOn() {
    if (!IsPlayOnFree()) return;
    if (closeButton) closeButton->gameObject().setActive(false);
    if (playOnFreeCoinSectionController) playOnFreeCoinSectionController->StartFreePlayOnAction();
}

void PlayOnStep2BarUI::UpdateDescription(const IPlayOnBarItem& next) {
    if (descriptionText)
        descriptionText->text = localization::GetTranslationFromLocalizedTexts::GetLocalizedText(next.Description());
}

void PlayOnStep2BarUI::BeforeShowingNext(const PlayOnItemController::Transition& transition) {
    UpdateDescription(*transition.next);
    ControlIfItsPlayersFirstPlayOn();
}

void PlayOnStep2BarUI::GiveUp() {
    if (_audioController) _audioController->PlayOneShot(SoundBank, CloseSound);
    PlayOnBarBase::GiveUp();
    ControlAndSetNumberOfView();
}

// A paid offer declined counts as one view of the play-on banner, up to the banners' limit.
void PlayOnStep2BarUI::ControlAndSetNumberOfView() {
    if (IsPlayOnFree() || !_bannersDataModel) return;
    if (_bannersDataModel->IsBought()) return;
    const int32_t views = _bannersDataModel->NumberOfViews();
    if (views < IPlayOnBannerViews::MaxShowCount) _bannersDataModel->SetNumberOfViews(views + 1);
}

void GameLitePlayOnStep2BarUI::onEnable() {
    if (created_) return;
    created_ = true;
    CreateSteps();
}

}  // namespace ombrix::playon
