#pragma once
// What the player sees of cross-promotion: the map step "CrossPromo" of the list "Map", the map
// button, the popup "Popup_CrossPromo" and the promoted games' buttons on the new-levels screen
// ("Popup_NewLevelsComingSoon"). Every view asks CrossPromoDataController; each opener first
// tells it which game to hold, and the popup shows the held game when it opens.
//
// The step opens the popup after a won level whose next level is listed (fail count 0), or after
// a failed level inside a lose range once per range (the range's end is stored; moving past it
// clears the flag); do-not-show-again ends it at once. It ends when that popup closes; other
// popups closing do not end it, and a popup that cannot open ends it as if nothing opened.
// CrossPromoSequenceController is the same step in the older, report-driven lists: no action when
// nothing opens, completed when the popup it opened closes.
//
// The get button hands the held link to the link opener, which opens http and https links only
// (anything else is refused and logged) and the popup stays open; do-not-show-again saves the
// choice, hides the map button at once and closes the popup.
#include <memory>
#include <string>

#include "map/sequence/AbstractSequenceElement.h"
#include "map/sequence/MapSessionSteps.h"
#include "map/sequence/PopupOpening.h"
#include "offers/cross_promo/CrossPromoData.h"
#include "platform/base/Event.h"
#include "platform/content/ContentStore.h"
#include "platform/di/Installer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace platform {
class DiContainer;
class GameObject;
class UIText;
class UrlOpener;
}  // namespace platform

namespace ombrix::ui::popups {
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::offers::crosspromo {

// The decision both forms of the step make, with its changes (the lose flag cleared past its
// range; the held game and the stored range end set for a popup that opens): true when the popup
// is to open.
bool CrossPromoOpensPopup(CrossPromoDataController& controller, CrossPromoDataModel& model,
                          const data::CoreDataModel* coreDataModel);

class CrossPromoSequenceControllerNew final : public map::sequence::PopupSequenceElement {
public:
    static constexpr const char* StepName = "CrossPromo";

    void Construct(std::shared_ptr<CrossPromoDataController> controller,
                   std::shared_ptr<const data::CoreDataModel> coreDataModel,
                   std::shared_ptr<ui::popups::PopupManager> popupManager, std::shared_ptr<CrossPromoDataModel> model);
    CrossPromoSequenceControllerNew() : PopupSequenceElement(nullptr) {}

    std::string Name() const override { return StepName; }
    bool HasAction() override;
    platform::Task<> StartTaskAsync(platform::CancellationToken cToken) override;

private:
    int CurrentLevel() const;
    int FailCount() const;

    std::shared_ptr<CrossPromoDataController> _controller;
    std::shared_ptr<const data::CoreDataModel> _coreDataModel;
    std::shared_ptr<CrossPromoDataModel> _model;
    platform::TaskCompletionSource<> _completionSource;
};

class CrossPromoSequenceController final
    : public platform::Cloneable<CrossPromoSequenceController, map::sequence::AbstractSequenceElement> {
public:
    CrossPromoSequenceController() = default;
    // A copy shares the services; it has opened nothing.
    CrossPromoSequenceController(const CrossPromoSequenceController& other)
        : Cloneable(other),
          _controller(other._controller),
          _coreDataModel(other._coreDataModel),
          _popupManager(other._popupManager),
          _model(other._model) {}

    void Construct(std::shared_ptr<CrossPromoDataController> controller,
                   std::shared_ptr<const data::CoreDataModel> coreDataModel,
                   std::shared_ptr<ui::popups::PopupManager> popupManager, std::shared_ptr<CrossPromoDataModel> model);
    void StartElementSequence() override;

protected:
    void onDestroy() override { watch_.Stop(); }

private:
    std::shared_ptr<CrossPromoDataController> _controller;
    std::shared_ptr<const data::CoreDataModel> _coreDataModel;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<CrossPromoDataModel> _model;
    map::sequence::PopupCloseWatch watch_;
};

class CrossPromoMapButtonController final : public platform::Cloneable<CrossPromoMapButtonController> {
public:
    CrossPromoMapButtonController() = default;
    // A copy hears nothing until it is constructed.
    CrossPromoMapButtonController(const CrossPromoMapButtonController& other)
        : Cloneable(other), _mapButtonTransform(other._mapButtonTransform) {}

    // Subscribes to the model unless the player chose never to see it again.
    void Construct(std::shared_ptr<CrossPromoDataController> controller,
                   std::shared_ptr<const data::CoreDataModel> coreDataModel,
                   std::shared_ptr<CrossPromoDataModel> model);

    platform::Ref<platform::GameObject> _mapButtonTransform;

protected:
    void start() override;
    void onDestroy() override { changed_.disconnect(); }

private:
    std::shared_ptr<CrossPromoDataController> _controller;
    std::shared_ptr<const data::CoreDataModel> _coreDataModel;
    std::shared_ptr<CrossPromoDataModel> _model;
    platform::Connection changed_;
};

class CrossPromoMapButtonUI final : public platform::Cloneable<CrossPromoMapButtonUI> {
public:
    std::weak_ptr<CrossPromoDataController> controller;
    platform::Ref<platform::GameObject> bgTransform;

protected:
    void onCloned(const platform::CloneMap& map) override;
    void onEnable() override;
};

class CrossPromoMapButtonListener final
    : public platform::Cloneable<CrossPromoMapButtonListener, ui::AbstractButtonListener> {
public:
    std::weak_ptr<ui::popups::PopupManager> popups;
    std::weak_ptr<CrossPromoDataController> controller;
    void OnClickListener() override;
};

class CrossPromoPopupUI final : public platform::Cloneable<CrossPromoPopupUI> {
public:
    std::weak_ptr<CrossPromoDataController> controller;
    platform::Ref<platform::GameObject> bgTransform;
    platform::Ref<platform::UIText> headerText;
    platform::Ref<platform::UIText> sloganText;
    platform::Ref<platform::UIText> buttonText;
    platform::Ref<platform::UIText> doNotShowAgainText;

protected:
    void onCloned(const platform::CloneMap& map) override;
    void onEnable() override;
};

class CrossPromoPopupButtonListener final
    : public platform::Cloneable<CrossPromoPopupButtonListener, ui::AbstractButtonListener> {
public:
    std::weak_ptr<CrossPromoDataController> controller;
    std::shared_ptr<platform::UrlOpener> urlOpener;
    void OnClickListener() override;
};

class CrossPromoDoNotShowAgainButtonListener final
    : public platform::Cloneable<CrossPromoDoNotShowAgainButtonListener, ui::AbstractButtonListener> {
public:
    std::weak_ptr<CrossPromoDataModel> model;
    std::weak_ptr<CrossPromoDataController> controller;
    std::weak_ptr<ui::popups::PopupManager> popups;
    void OnClickListener() override;
};

// Closes the popup without a choice.
class CrossPromoCloseButtonListener final
    : public platform::Cloneable<CrossPromoCloseButtonListener, ui::AbstractButtonListener> {
public:
    std::weak_ptr<ui::popups::PopupManager> popups;
    void OnClickListener() override;
};

struct CrossPromoNewLevelModels {
    platform::Ref<platform::GameObject> GameButton;
    platform::Ref<platform::GameObject> GameBgPosition;
    platform::Ref<platform::UIText> GameButtonText;
};

class CrossPromoNewLevelsComingUIController final : public platform::Cloneable<CrossPromoNewLevelsComingUIController> {
public:
    std::weak_ptr<CrossPromoDataController> controller;
    std::weak_ptr<const CrossPromoDataModel> model;
    CrossPromoNewLevelModels _firstGameModel;
    CrossPromoNewLevelModels _secondGameModel;
    platform::Ref<platform::UIText> _crossPromoHeaderText;

protected:
    void onCloned(const platform::CloneMap& map) override;
    void onEnable() override;
};

class CrossPromoNewLevelsComingFirstGameButtonListener
    : public platform::Cloneable<CrossPromoNewLevelsComingFirstGameButtonListener, ui::AbstractButtonListener> {
public:
    std::weak_ptr<CrossPromoDataController> controller;
    std::weak_ptr<ui::popups::PopupManager> popups;
    void OnClickListener() override;

protected:
    virtual void SetGameNameAndLink(CrossPromoDataController& held);
};

class CrossPromoNewLevelsComingSecondGameButtonListener final
    : public platform::Cloneable<CrossPromoNewLevelsComingSecondGameButtonListener,
                                 CrossPromoNewLevelsComingFirstGameButtonListener> {
protected:
    void SetGameNameAndLink(CrossPromoDataController& held) override;
};

// The pictures and texts of the two games the shipped campaign promotes.
std::shared_ptr<const CrossPromoInGameDataSo> MakeShippedCrossPromoInGameData();

// The whole run's part: the saved choices ("cpdm") and the two records, whose loads start with
// the container.
class CrossPromoInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

// The map scene's part: the controller made with the scene (so the level's ranges are the
// current level's), the popup, the step "CrossPromo" bound by its name, the map button on the
// map canvas and the game buttons of the new-levels screen. Without the run's part nothing is
// added.
struct CrossPromoMapRow {
    static constexpr const char* MapButtonName = "CrossPromoMapButton";
    static constexpr const char* NewLevelsPartName = "CrossPromoNewLevels";
    static void Build(platform::GameObject& mapCanvas, platform::DiContainer& project,
                      platform::DiContainer& sceneContainer,
                      std::shared_ptr<const CrossPromoInGameDataSo> inGameData = MakeShippedCrossPromoInGameData());
};

}  // namespace ombrix::offers::crosspromo
