#pragma once
// The steps of the map's tutorials that drive its features: start the battle pass or the piggy
// bank, open the pass's analytics sequence, slide the main menu to the store, move the decoration
// screen's listed items, wait for an item inspection to end, write a marker into the shown-
// tutorial record, and walk the player through the store's shop-rewards track. With them the
// three handlers on the tutorial popups: the step-one button that slides the menu, the step-two
// container's place, and the gift popup's claim button that flies the gift into the counters.
//
// A feature step with references of another kind, or with the feature's member empty (the scene
// binds none), starts nothing and ends.
#include <functional>
#include <memory>
#include <string>

#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/PlayerData.h"
#include "map/tutorials/steps/GenericTutorialSteps.h"
#include "platform/base/Vector.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Ref.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/popups/Popup.h"

namespace ombrix::ui::popups {
class PopupManager;
}
namespace ombrix::ui::slider {
class ISliderMenuController;
}
namespace ombrix::gameplay::loop {
class IInterstitialShowCondition;
}
namespace ombrix::economy::flights {
class InOutController;
class InOutControllerReferences;
}  // namespace ombrix::economy::flights

namespace ombrix::map::tutorials {

class TutorialStepBattlePassStart final : public ActingTutorialStep {
public:
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;

private:
    std::weak_ptr<Match3TutorialReferences> _references;
};

class TutorialStepBattlePassStartEventSequence final : public ActingTutorialStep {
public:
    static constexpr const char* Source = "bp_tutorial";
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;

private:
    std::weak_ptr<Match3TutorialReferences> _references;
};

class TutorialStepPiggyBankStart final : public ActingTutorialStep {
public:
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;
};

// Slides the main menu to the store's page 0 without waiting for the slide.
class TutorialStepSlideInAppStore final : public ActingTutorialStep {
public:
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;

private:
    std::weak_ptr<Match3TutorialReferences> _references;
};

// Move the main list of the decoration screen's items and end without waiting for the moves.
class TutorialStepMoveMetaUIDefaultPositions final : public ActingTutorialStep {
public:
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;
};

class TutorialStepMoveMetaUINewPositions final : public ActingTutorialStep {
public:
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;
};

// Ends at the first item inspection that ends after it started.
class TutorialStepWaitDecorationOnInspectFinished final : public ActingTutorialStep {
public:
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;
};

// Records its name in the shown-tutorial record. It waits for nothing, so closing it is refused.
class TutorialStepSetShowStatus final : public TutorialStepAbstract {
public:
    std::string tutorialName;
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;
    void CloseTutorialStep() override;
};

// Ends at once: it is authored with a delay after the quest animation, which it does not wait.
class TutorialStepConceptAnimationDelay final : public ActingTutorialStep {
public:
    float afterQuestDelay = 0.0f;
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;
};

// The shop-rewards walk-through: after 0.8 s the step-two popup opens and stays until the track's
// tutorial reward is claimed; the claim closes it, records "ShopRewards" and frees the map
// buttons; the step ends at the next slide that arrives on the main page.
class TutorialStepShowShopRewardsTutorial final : public ActingTutorialStep {
public:
    static constexpr const char* StepTwoPopup = "Popup_ShopRewards_Tutorial_StepTwo";
    static constexpr const char* ShownKey = "ShopRewards";
    static constexpr float OpenDelay = 0.8f;
    platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) override;

private:
    void OnRewardClaimed();

    std::weak_ptr<TutorialReferences> _references;
    bool _isFirstRewardClaim = false;
    bool _isReturnMainTab = false;
};

// The step-one popup's button: slides the main menu to its page, then closes the popup.
class ShopRewardsTutorialButton final
    : public platform::Cloneable<ShopRewardsTutorialButton, ui::AbstractButtonListener> {
public:
    static constexpr const char* StepOnePopup = "Popup_ShopRewards_Tutorial_StepOne";
    int screenIndex = 0;

    void Construct(std::shared_ptr<ui::slider::ISliderMenuController> sliderMenuController,
                   std::shared_ptr<ui::popups::PopupManager> popupManager) {
        _sliderMenuController = std::move(sliderMenuController);
        _popupManager = std::move(popupManager);
    }
    void OnClickListener() override;

private:
    std::shared_ptr<ui::slider::ISliderMenuController> _sliderMenuController;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
};

// The step-two popup's container sits 160 units higher unless the player owns no remove-ads and
// interstitials may show (then the banner below it is there).
class ShopRewardsTutorialStepTwoUI final : public platform::Cloneable<ShopRewardsTutorialStepTwoUI> {
public:
    static constexpr float RaisedBy = 160.0f;
    platform::Ref<platform::RectTransform> _tutorialContainerRectTransform;

    void Construct(std::shared_ptr<data::PlayerData> playerData,
                   std::shared_ptr<const gameplay::loop::IInterstitialShowCondition> interstitialShowCondition) {
        _playerData = std::move(playerData);
        _interstitialShowCondition = std::move(interstitialShowCondition);
    }
    // A popup's window moves its own container, not its template's.
    void onCloned(const platform::CloneMap& map) override {
        _tutorialContainerRectTransform = map.map(_tutorialContainerRectTransform);
    }

protected:
    void start() override;

private:
    std::shared_ptr<data::PlayerData> _playerData;
    std::shared_ptr<const gameplay::loop::IInterstitialShowCondition> _interstitialShowCondition;
};

// The map's buttons switched off and on around the gift's flight (the map's button activators).
struct MapButtonSwitches {
    std::function<void()> DeactivateButtons;
    std::function<void()> ActivateButtons;
};

// The gift popup's claim: closes the popup, waits for it, locks the map buttons and flies the
// gift step's ToGift from where the popup stood when the button started, at layer -1, freeing the
// buttons at the flight's end. The inventory was changed by the gift step itself.
class GiftBoostersPopupClaimButton final
    : public platform::Cloneable<GiftBoostersPopupClaimButton, ui::AbstractButtonListener> {
public:
    static constexpr int FlightLayerOrder = -1;

    std::shared_ptr<TutorialStepGiftConsumables> tutorialStepGiftConsumables;
    std::shared_ptr<ui::popups::Popup> giftBoostersPopup;
    std::shared_ptr<economy::flights::InOutController> inOutController;

    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<economy::flights::InOutControllerReferences> inOutControllerReferences,
                   std::shared_ptr<utilities::common::CoroutineRunner> coroutineRunner, MapButtonSwitches mapButtons) {
        _popupManager = std::move(popupManager);
        _inOutControllerReferences = std::move(inOutControllerReferences);
        _coroutineRunner = std::move(coroutineRunner);
        _mapButtons = std::move(mapButtons);
    }
    void OnClickListener() override;

protected:
    void start() override;

private:
    // Takes what it needs by value: the shared runner may outlive the button.
    static platform::Routine Claim(std::shared_ptr<ui::popups::PopupManager> popupManager,
                                   std::shared_ptr<ui::popups::Popup> popup, std::shared_ptr<data::ConsumableData> gift,
                                   std::shared_ptr<economy::flights::InOutController> flight,
                                   std::shared_ptr<economy::flights::InOutControllerReferences> references,
                                   MapButtonSwitches mapButtons, platform::Vector3 from);

    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<economy::flights::InOutControllerReferences> _inOutControllerReferences;
    std::shared_ptr<utilities::common::CoroutineRunner> _coroutineRunner;
    MapButtonSwitches _mapButtons;
    platform::Vector3 _positionCache{};
};

void RegisterMetaFeatureTutorialSteps(TutorialStepKinds& kinds);

}  // namespace ombrix::map::tutorials
