#pragma once
// The two share views of the current room as popups of the map's stack, built in code:
// "Screen_Share_DecorationRoom" (the room's name and picture) and "Screen_Share_DecorationMotto"
// (its motto and picture), each with its share button (kind "Room" or "Quote") and a close
// button. The templates carry the services their windows need.
#include <memory>

#include "decoration/photos/ShareButtons.h"

namespace ombrix::ui::popups {
class Popup;
}

namespace ombrix::decoration {

class ConceptReferenceHolder;

std::shared_ptr<ui::popups::Popup> MakeShareRoomPopup(const ShareButtonServices& services,
                                                      std::shared_ptr<const ConceptReferenceHolder> holder);
std::shared_ptr<ui::popups::Popup> MakeShareMottoPopup(const ShareButtonServices& services,
                                                       std::shared_ptr<const ConceptReferenceHolder> holder);

// Closes the popup of its name.
class ShareViewCloseButtonListener final : public platform::Cloneable<ShareViewCloseButtonListener, ShareButtonBase> {
public:
    void OnClickListener() override;
    std::string popupName;
};

}  // namespace ombrix::decoration
