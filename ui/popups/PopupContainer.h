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

// On a popup's content laid out in pixels: opened on a layer narrower than it (a narrow window),
// the popup is drawn smaller to fit across it, whole and centred, rather than cut at the window's
// edges. A popup whose backdrop is meant to run past the edges goes without it.
class FitsAcrossWindow final : public platform::Cloneable<FitsAcrossWindow> {};

}  // namespace ombrix::ui::popups
