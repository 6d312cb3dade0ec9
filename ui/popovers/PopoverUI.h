#pragma once
// The bubble that explains one element: a line of text, or the rewards of a bundle as icons with
// amounts. Built, it shows the arrow on its side (over the element for a top popover, under it
// otherwise) at the element's x, fills its text or its reward slots, and fades in over 0.2 s from
// its first frame. A bundle larger than the template's slots shows what fits and logs the rest.
#include <memory>
#include <string>
#include <vector>

#include "foundation/data/ConsumableData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class CanvasGroup;
class GameObject;
class GridLayoutGroup;
class Image;
class Tween;
class UIText;
}  // namespace platform

namespace ombrix::ui::popovers {

class IConsumableItemUIHelper;

class PopoverUI final : public platform::Cloneable<PopoverUI> {
public:
    static constexpr float kFadeDuration = 0.2f;

    // Called by the provider on a fresh instance, before its first frame.
    void Construct(bool topPopover, std::shared_ptr<const data::ConsumableData> consumableData, std::string text,
                   bool isTextPopover, float x);

    // Template references.
    std::shared_ptr<const IConsumableItemUIHelper> _uiHelper;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::GridLayoutGroup> _gridLayoutGroup;
    platform::Ref<platform::GameObject> _textGroup;
    platform::Ref<platform::UIText> _popoverText;
    platform::Ref<platform::GameObject> _rewardGroup;
    std::vector<platform::Ref<platform::GameObject>> _rewardObjects;
    std::vector<platform::Ref<platform::UIText>> _rewardTexts;
    std::vector<platform::Ref<platform::Image>> _rewardImages;
    platform::Ref<platform::GameObject> _bottomArrow;
    platform::Ref<platform::GameObject> _topArrow;

    bool topPopover() const { return _topPopover; }
    bool isTextPopover() const { return _isTextPopover; }

    void onCloned(const platform::CloneMap& map) override;

protected:
    void start() override;
    void onDestroy() override;

private:
    void PlaceArrow();
    void ShowText();
    void ShowRewards();

    bool _topPopover = false;
    bool _isTextPopover = false;
    std::shared_ptr<const data::ConsumableData> _consumableData;
    std::string _text;
    float _x = 0.0f;
    std::shared_ptr<platform::Tween> fade_;
};

}  // namespace ombrix::ui::popovers
