#pragma once
// The views of the challenge's smaller popups and their buttons:
// - C7L1DStartPopupUI: the join offer's texts; opening it uses up the automatic opening and the
//   map button's mark;
// - C7L1DStartButtonListener: asks for a name first, refuses with a warning when the player
//   cannot join, else joins and swaps the start popup for the lobby;
// - C7L1DWaitingPopupUI: the wait's texts (its countdown is the waiting timer's);
// - C7L1DInfoButtonListener: the rules, opened over the popup beneath with the shared background.
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace platform {
class UIText;
}

namespace ombrix::ui::popups {
class PopupManager;
}

namespace ombrix::features::challenges {

class ChallengeProfile;
class C7L1DDataModel;
class C7L1DSystemController;
class C7L1DSystemDataProvider;

class C7L1DStartPopupUI final : public platform::Cloneable<C7L1DStartPopupUI> {
public:
    void Construct(std::shared_ptr<const C7L1DSystemDataProvider> dataProvider,
                   std::shared_ptr<C7L1DDataModel> dataModel);
    // What the popup does as it shows.
    void Open();

    platform::Ref<platform::UIText> titleText;
    platform::Ref<platform::UIText> descriptionText;

protected:
    void onCloned(const platform::CloneMap& map) override;

private:
    std::shared_ptr<const C7L1DSystemDataProvider> dataProvider_;
    std::shared_ptr<C7L1DDataModel> dataModel_;
};

class C7L1DStartButtonListener final
    : public platform::Cloneable<C7L1DStartButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(std::shared_ptr<C7L1DSystemController> systemController, std::shared_ptr<ChallengeProfile> profile,
                   std::weak_ptr<ui::popups::PopupManager> popupManager);
    void OnClickListener() override;

private:
    std::shared_ptr<C7L1DSystemController> systemController_;
    std::shared_ptr<ChallengeProfile> profile_;
    std::weak_ptr<ui::popups::PopupManager> popupManager_;
};

class C7L1DWaitingPopupUI final : public platform::Cloneable<C7L1DWaitingPopupUI> {
public:
    void Construct(std::shared_ptr<C7L1DSystemController> systemController);
    void Open();

    platform::Ref<platform::UIText> titleText;
    platform::Ref<platform::UIText> descriptionText;
    platform::Ref<platform::UIText> countdownTimerText;

protected:
    void onCloned(const platform::CloneMap& map) override;

private:
    std::shared_ptr<C7L1DSystemController> systemController_;
};

class C7L1DInfoButtonListener final : public platform::Cloneable<C7L1DInfoButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(std::shared_ptr<const C7L1DSystemDataProvider> dataProvider,
                   std::weak_ptr<ui::popups::PopupManager> popupManager);
    void OnClickListener() override;

private:
    std::shared_ptr<const C7L1DSystemDataProvider> dataProvider_;
    std::weak_ptr<ui::popups::PopupManager> popupManager_;
};

}  // namespace ombrix::features::challenges
