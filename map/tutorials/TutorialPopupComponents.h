#pragma once
// The small components designers put on tutorial popups' templates:
// - TutorialPopupDescriptionText: at each opening, while a soft tutorial runs, its title and
//   description show that tutorial's localized titleKey and descriptionKey; opened while a hard
//   one or none runs, the popup keeps the texts it was authored with.
// - TutorialPopupContentParentReferencer: marks the object under which a step puts its content.
// - OnTutorialFinishedCloseSelf: hides its object at every tutorial end of the scene's controller,
//   from its injection until it is destroyed (also while hidden: hiding again changes nothing).
#include <memory>

#include "map/tutorials/TutorialControllers.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ombrix::map::tutorials {

class TutorialPopupDescriptionText final : public platform::Cloneable<TutorialPopupDescriptionText> {
public:
    platform::Ref<platform::UIText> titleText;
    platform::Ref<platform::UIText> descriptionText;

    void Construct(std::shared_ptr<const IGetCurrentTutorial> currentTutorialGetter) {
        _currentTutorialGetter = std::move(currentTutorialGetter);
    }

    // A window copied from a template shows its texts in its own labels.
    void onCloned(const platform::CloneMap& map) override {
        titleText = map.map(titleText);
        descriptionText = map.map(descriptionText);
    }

protected:
    void onEnable() override;

private:
    std::shared_ptr<const IGetCurrentTutorial> _currentTutorialGetter;
};

class TutorialPopupContentParentReferencer final : public platform::Cloneable<TutorialPopupContentParentReferencer> {};

class OnTutorialFinishedCloseSelf final : public platform::Cloneable<OnTutorialFinishedCloseSelf> {
public:
    OnTutorialFinishedCloseSelf() = default;
    // A copy listens only once it is injected itself.
    OnTutorialFinishedCloseSelf(const OnTutorialFinishedCloseSelf& other)
        : platform::Cloneable<OnTutorialFinishedCloseSelf>(other) {}

    void Construct(TutorialControllerBase& tutorialControllerBase);

protected:
    void onDestroy() override { finished_.disconnect(); }

private:
    platform::Connection finished_;
};

}  // namespace ombrix::map::tutorials
