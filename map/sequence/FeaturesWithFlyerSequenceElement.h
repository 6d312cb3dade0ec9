#pragma once
// The base of the feature steps whose map button pops in before the feature's popup (battle
// pass, piggy bank, win streak, the tournaments). It keeps the feature's button and notes, once
// and for the life of the map scene, that the feature's popup was opened, by the step itself or
// by the player tapping the button: a feature the player has already looked at skips its
// pop-in.
#include <memory>
#include <string>

#include "economy/flights/MapButton.h"
#include "map/sequence/NewSequenceElement.h"
#include "platform/base/Event.h"
#include "platform/scene/Ref.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::map::sequence {

class FeaturesWithFlyerSequenceElement : public NewSequenceElement {
public:
    FeaturesWithFlyerSequenceElement(std::shared_ptr<ombrix::ui::popups::PopupManager> popupManager,
                                     ombrix::economy::flights::MapButton* mapButton);
    ~FeaturesWithFlyerSequenceElement() override { Dispose(); }

    // The asset name of the feature's popup ("Popup_PiggyBank").
    virtual std::string PopupName() const = 0;
    virtual void Dispose() { popupOpened_.disconnect(); }

    void OnPopupOpened(const std::shared_ptr<ombrix::ui::popups::Popup>& popup);
    bool isPopupOpened() const { return _isPopupOpened; }

    platform::Ref<ombrix::economy::flights::MapButton> FeatureMapButton;

protected:
    std::shared_ptr<ombrix::ui::popups::PopupManager> _popupManager;

private:
    bool _isPopupOpened = false;
    platform::Connection popupOpened_;
};

}  // namespace ombrix::map::sequence
