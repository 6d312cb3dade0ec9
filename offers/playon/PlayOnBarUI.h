#pragma once
// The play-on bar: a popup of the game scene opened when a level runs out of moves. Its close
// button walks the items one step at a time; pressed on the last item it gives the play-on up
// ("PlayOnClose", SignalPlayOnFail), and the lose step that opened the bar closes it. The normal
// bar also holds the coin and rewarded offers, the taught free first play-on and the banner's
// view count; the light bar only walks its items.
//
// A step is a routine: hide the previous item, (normal bar) write the description and enter the
// free play-on, show the next item, advance. A press during a step finishes that step's
// transition at once and starts the same step again, so a double press moves one item.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/audio/AudioController.h"
#include "gameplay/integration/playon/Match3PlayOnExtraMoveController.h"
#include "gameplay/integration/playon/PlayOnCommonDataModel.h"
#include "offers/playon/PlayOnBarItems.h"
#include "offers/playon/PlayOnPorts.h"
#include "platform/base/Event.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/Ref.h"
#include "platform/scene/RoutineBehaviour.h"
#include "platform/tween/Tween.h"
#include "store/ports/PlayOnRewardedPort.h"

namespace platform {
class Button;
class Coroutine;
class GameObject;
class UIText;
}  // namespace platform

namespace ombrix::playon {

// The step list of one bar: the index of the item on show, -1 before the first step.
class PlayOnItemController {
public:
    struct Transition {
        IPlayOnBarItem* previous = nullptr;
        IPlayOnBarItem* next = nullptr;
    };

    explicit PlayOnItemController(std::vector<IPlayOnBarItem*> items) : _prePlayOnItems(std::move(items)) {}

    // (none, item 0) before the first step; else (item, the one after it), both the last item
    // on the last one. An empty list answers (none, none).
    Transition CurrentTransition() const;
    // False, index kept, on the last item.
    bool Advance();
    int32_t Index() const { return _index; }
    size_t Count() const { return _prePlayOnItems.size(); }

private:
    std::vector<IPlayOnBarItem*> _prePlayOnItems;
    int32_t _index = -1;
};

// The coins the free play-on saves, the character's words, then the background and the hand
// pointing at continue.
class PlayOnFreeCoinSectionController final : public platform::Cloneable<PlayOnFreeCoinSectionController> {
public:
    static constexpr const char* SpeechKey = "Description_PlayOn_FreePlayOn_Speech";

    void onCloned(const platform::CloneMap& map) override;
    void Construct(std::shared_ptr<gameplay::integration::IPlayOnPriceProvider> priceProvider);

    void StartFreePlayOnAction();
    void SetCoinText();
    void SetCorvaneSpeechText();
    void FreePlayOnSection1NextButtonListener();

    platform::Ref<platform::UIText> freeCoinText;
    platform::Ref<platform::UIText> gameCharacterSpeechText;
    platform::Ref<platform::GameObject> freePlayOnSection1;
    std::vector<platform::Ref<platform::GameObject>> freePlayOnSection2BgAndHandObjects;
    platform::Ref<platform::Button> freePlayOnSection1NextButton;

protected:
    void awake() override;

private:
    std::shared_ptr<gameplay::integration::IPlayOnPriceProvider> _priceProvider;
};

// From the fifth fail on, the move count grows, turns into "+moves", stays and shrinks back.
class ExtraMovesAnimationController final : public platform::Cloneable<ExtraMovesAnimationController> {
public:
    static constexpr int32_t StartFailCount = 5;

    ExtraMovesAnimationController() = default;
    ExtraMovesAnimationController(const ExtraMovesAnimationController& other);
    ~ExtraMovesAnimationController() override;
    void onCloned(const platform::CloneMap& map) override;
    void Construct(std::shared_ptr<gameplay::integration::Match3PlayOnExtraMoveController> extraMoves) {
        _match3PlayOnExtraMoveController = std::move(extraMoves);
    }

    void ControlExtraMovesAnimation(int32_t failCount);
    void PlayExtraMoveAnimationFirsPhase(int32_t moves);
    void PlayExtraMoveAnimationSecondPhase();
    void CloseButtonListener();
    bool IsAnimating() const;

    platform::Ref<platform::UIText> moveGroupText;
    platform::Ref<platform::Button> closeButton;
    float scaleAnimDuration = 0.5f;
    float scaleAnimScaleMultiplier = 2.0f;
    float beforeScaleAnimPhaseChangeWaitSecond = 0.5f;

protected:
    void awake() override;
    void onDisable() override { Kill(); }

private:
    void Kill();

    std::shared_ptr<gameplay::integration::Match3PlayOnExtraMoveController> _match3PlayOnExtraMoveController;
    std::shared_ptr<platform::Tween> tween_;
};

// What both bars share: the step list, the close handler and the step routine.
class PlayOnBarBase : public platform::RoutineBehaviour {
public:
    PlayOnBarBase() = default;
    PlayOnBarBase(const PlayOnBarBase& other);
    void onCloned(const platform::CloneMap& map) override;

    // Collects every item on the bar and below it, active or not, in hierarchy order, each set
    // up first, and keeps those that can open.
    void PreParePlayOnSteps();
    virtual void CloseButtonListener();
    platform::Routine OpenItem();
    const PlayOnItemController* Steps() const { return _playOnItemController.get(); }
    // A step routine is under way (a press now would cut it short).
    bool StepRunning() const;

    platform::Ref<platform::Button> closeButton;
    platform::Ref<ExtraMovesAnimationController> extraMovesAnimationController;

protected:
    void Construct(std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<gameplay::integration::Match3PlayOnExtraMoveController> extraMoves);
    // Creation: the extra-moves animation, the steps, and the first step through a raise of the
    // close button's click.
    void CreateSteps();
    // Before the next item shows.
    virtual void BeforeShowingNext(const PlayOnItemController::Transition&) {}
    // On a press of close on the last item.
    virtual void GiveUp();

    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<gameplay::integration::Match3PlayOnExtraMoveController> _match3PlayOnExtraMoveController;
    std::unique_ptr<PlayOnItemController> _playOnItemController;

private:
    std::shared_ptr<platform::Coroutine> running_;
    PlayOnItemController::Transition runningTransition_;
};

class PlayOnStep2BarUI final : public platform::Cloneable<PlayOnStep2BarUI, PlayOnBarBase> {
public:
    static constexpr const char* SoundBank = "PlayOnSounds";
    static constexpr const char* OpenSound = "PlayOnOpen";
    static constexpr const char* CloseSound = "PlayOnClose";

    PlayOnStep2BarUI() = default;
    PlayOnStep2BarUI(const PlayOnStep2BarUI& other);
    void onCloned(const platform::CloneMap& map) override;

    void Construct(std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<gameplay::integration::Match3PlayOnExtraMoveController> extraMoves,
                   std::shared_ptr<gameplay::integration::PlayOnCommonDataModel> playOnCommonDataModel,
                   std::shared_ptr<audio::AudioController> audioController,
                   std::shared_ptr<store::PlayOnRewardedManager> playOnRewardedManager,
                   std::shared_ptr<IPlayOnBannerViews> bannerViews);

    void CloseButtonListener() override;
    void SetPlayOnGroup();
    void RewardedGroupDeActive();
    void ControlIfItsPlayersFirstPlayOn();
    bool IsPlayOnFree() const;
    void ControlAndSetNumberOfView();
    void UpdateDescription(const IPlayOnBarItem& next);

    platform::Ref<platform::UIText> descriptionText;
    platform::Ref<platform::GameObject> standardPlayOnGroup;
    platform::Ref<platform::GameObject> rewardedPlayOnGroup;
    platform::Ref<PlayOnFreeCoinSectionController> playOnFreeCoinSectionController;

protected:
    void onEnable() override;
    void onDestroy() override;
    void BeforeShowingNext(const PlayOnItemController::Transition& transition) override;
    void GiveUp() override;

private:
    std::shared_ptr<gameplay::integration::PlayOnCommonDataModel> _playOnCommonDataModel;
    std::shared_ptr<audio::AudioController> _audioController;
    std::shared_ptr<store::PlayOnRewardedManager> _playOnRewardedManager;
    std::shared_ptr<IPlayOnBannerViews> _bannersDataModel;
    platform::Connection claimFail_;
    bool created_ = false;
};

class GameLitePlayOnStep2BarUI final : public platform::Cloneable<GameLitePlayOnStep2BarUI, PlayOnBarBase> {
public:
    void Construct(std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<gameplay::integration::Match3PlayOnExtraMoveController> extraMoves) {
        PlayOnBarBase::Construct(std::move(signalBus), std::move(extraMoves));
    }

protected:
    void onEnable() override;

private:
    bool created_ = false;
};

}  // namespace ombrix::playon
