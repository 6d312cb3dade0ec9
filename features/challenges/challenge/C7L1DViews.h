#pragma once
// Small views of the challenge's screens:
// - C7L1DRewardLabelUI: the pot's label (its picture, "N0" amount and title), filled on enable.
// - C7L1DBackgroundController: the backdrop that shows the event picture while the run is being
//   played (the screens' state Playing) and the default picture otherwise; it follows changes of
//   the run's state, not of the screens' state alone. Its component is a sprite renderer or a UI
//   image; anything else is refused with a log line and the picture is left as it was.
// - C7L1DStepButtonListener: the info bubbles of the main screen's avatar, platforms and prize;
//   one bubble at a time through the popover provider, gone at the next touch.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/Event.h"
#include "platform/canvas/Button.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Image;
class Transform;
class UIText;
}  // namespace platform

namespace ombrix::ui::popovers {
class PopoverProvider;
class PopoverUI;
}  // namespace ombrix::ui::popovers

namespace ombrix::features::challenges {

class C7L1DDataModel;
class C7L1DSystemController;
class C7L1DSystemDataProvider;

// A count with group separators and no decimals ("N0"): 10000 reads "10,000".
std::string C7L1DNumberText(int64_t value);
// The designer's text with its "{0}" replaced by the value.
std::string C7L1DWithArgument(std::string text, const std::string& value);

class C7L1DRewardLabelUI final : public platform::Cloneable<C7L1DRewardLabelUI> {
public:
    C7L1DRewardLabelUI() = default;
    C7L1DRewardLabelUI(const C7L1DRewardLabelUI& other) : Cloneable(other), rewardSprite(other.rewardSprite) {}

    void Construct(std::shared_ptr<const C7L1DSystemDataProvider> dataProvider);
    void UpdateRewardUI();
    void UpdateRewardCount(int newCount);

    platform::Sprite rewardSprite;
    platform::Ref<platform::Image> rewardImage;
    platform::Ref<platform::UIText> rewardCountText;
    platform::Ref<platform::UIText> rewardTitleText;

protected:
    void onEnable() override { UpdateRewardUI(); }

private:
    std::shared_ptr<const C7L1DSystemDataProvider> _dataProvider;
};

class C7L1DBackgroundController final : public platform::Cloneable<C7L1DBackgroundController> {
public:
    C7L1DBackgroundController() = default;
    C7L1DBackgroundController(const C7L1DBackgroundController& other)
        : Cloneable(other),
          eventBackground(other.eventBackground),
          defaultBackground(other.defaultBackground),
          verboseLogging(other.verboseLogging) {}

    void Construct(std::shared_ptr<C7L1DSystemController> systemController, std::shared_ptr<C7L1DDataModel> dataModel);
    // Takes a sprite renderer or a UI image; another component is refused (logged) and clears it.
    void SetBackgroundComponent(platform::Component* component);
    platform::Component* backgroundComponent() const { return backgroundComponent_.get(); }
    void UpdateBackground();

    platform::Sprite eventBackground;
    platform::Sprite defaultBackground;
    bool verboseLogging = false;

protected:
    void onEnable() override;
    void onDisable() override { changed_.disconnect(); }

private:
    std::shared_ptr<C7L1DSystemController> _systemController;
    std::shared_ptr<C7L1DDataModel> _dataModel;
    platform::Ref<platform::Component> backgroundComponent_;
    platform::Connection changed_;
    bool constructed_ = false;
};

class C7L1DStepButtonListener final : public platform::Cloneable<C7L1DStepButtonListener> {
public:
    enum class ButtonType { Avatar = 0, Step = 1, Reward = 2 };

    C7L1DStepButtonListener() = default;
    C7L1DStepButtonListener(const C7L1DStepButtonListener& other)
        : Cloneable(other), topPopover(other.topPopover), buttonType(other.buttonType) {}

    void Construct(std::shared_ptr<C7L1DSystemController> systemController,
                   std::shared_ptr<ui::popovers::PopoverProvider> popoverProvider);
    // The bubble's text for the button's kind.
    std::string TextFor(ButtonType type) const;
    void OnClick();

    platform::Ref<ui::popovers::PopoverUI> popoverPrefab;
    platform::Ref<platform::Transform> parentTransform;
    bool topPopover = true;
    ButtonType buttonType = ButtonType::Step;
    platform::Ref<platform::Button> popoverButton;
    std::string popoverText;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::shared_ptr<C7L1DSystemController> _systemController;
    std::shared_ptr<ui::popovers::PopoverProvider> _popoverProvider;
    platform::UnityEvent<>::ListenerId listener_ = 0;
    bool listening_ = false;
};

}  // namespace ombrix::features::challenges
