#pragma once
// Sits on every popup window the popup stack builds: the instantiated content, and the
// content's direct child named "Popup_Container" under which tutorial steps put their own
// content (none when the content has no such child).
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace ombrix::ui::popups {

class PopupContainer final : public platform::Cloneable<PopupContainer> {
public:
    platform::Ref<platform::GameObject> Popup;
    platform::Ref<platform::GameObject> SubContainer;
};

}  // namespace ombrix::ui::popups
