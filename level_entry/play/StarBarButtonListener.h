#pragma once
// The top bar's star counter as a button: a tap opens the not-enough-stars popup with the shared
// background, from which the player goes to play a level.
#include <memory>

#include "ui/buttons/AbstractButtonListener.h"

namespace ombrix::ui::popups {
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::systems::levels {

class StarBarButtonListener final : public platform::Cloneable<StarBarButtonListener, ui::AbstractButtonListener> {
public:
    static constexpr const char* NotEnoughStarPopup = "Popup_NotEnoughStar";

    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager) { _popupManager = std::move(popupManager); }
    void OnClickListener() override;

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
};

}  // namespace ombrix::systems::levels
