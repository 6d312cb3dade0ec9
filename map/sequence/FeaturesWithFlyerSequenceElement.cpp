/*
 * Remembers that the feature's popup has opened, by comparing the name of each popup the manager
 * announces with PopupName().
 */
#include "map/sequence/FeaturesWithFlyerSequenceElement.h"

#include <utility>

namespace ombrix::map::sequence {

FeaturesWithFlyerSequenceElement::FeaturesWithFlyerSequenceElement(
    std::shared_ptr<ombrix::ui::popups::PopupManager> popupManager, ombrix::economy::flights::MapButton* mapButton)
    : FeatureMapButton(mapButton), _popupManager(std::move(popupManager)) {
    if (_popupManager)
        popupOpened_ = _popupManager->PopupOpened.connect(
            [this](const std::shared_ptr<ombrix::ui::popups::Popup>& popup) { OnPopupOpened(popup); });
}

void FeaturesWithFlyerSequenceElement::OnPopupOpened(const std::shared_ptr<ombrix::ui::popups::Popup>& popup) {
    // The name is asked for here and not in the constructor, where the derived class's PopupName()
    // could not be reached yet.
    if (popup && popup->name() == PopupName()) _isPopupOpened = true;
}

}  // namespace ombrix::map::sequence
