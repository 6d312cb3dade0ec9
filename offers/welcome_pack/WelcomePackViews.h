#pragma once
// What the player sees of the welcome pack:
//   WelcomePackMapButtonController  shows the map button to a non-buyer inside the level window,
//       looking again at every progress change (a purchase hides it at once);
//   WelcomePackBannerDestroyer  hides the store's welcome-pack banner once the player bought or
//       reached the window's last level; it never shows it again;
//   WelcomePackPopupUI  the content of "Popup_WelcomePack": the pack's header, slogan, the "%{0}
//       Off" badge filled with the discount and its picture;
//   the four gift rows under it, each filled when the popup's window starts: coins and lives, the
//       in-level boosters ("x3"), the unlimited pre-level power-ups and the pre-level power-ups
//       ("x3"); a row the package has nothing for hides.
#include <memory>
#include <string>
#include <utility>

#include "economy/flights/ConsumableVisuals.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "store/IAPStore.h"
#include "store/campaigns/SceneSubscription.h"
#include "store/screen/ContentControllers.h"

namespace platform {
class CloneMap;
class GameObject;
class Image;
class UIText;
}  // namespace platform

namespace ombrix::data {
class CoreDataModel;
}  // namespace ombrix::data

namespace ombrix::offers {

class WelcomePackController;

class WelcomePackMapButtonController final : public platform::Cloneable<WelcomePackMapButtonController> {
public:
    void Construct(std::shared_ptr<data::CoreDataModel> coreDataModel,
                   std::shared_ptr<const WelcomePackController> welcomePackController);
    // A buyer never sees it; otherwise the level decides.
    bool IsShown(bool isBuyer, int currentLevel) const;

    platform::Ref<platform::GameObject> welcomePackMapButtonParent;

    void onCloned(const platform::CloneMap& map) override;

protected:
    void onDestroy() override { progressWatch_.disconnect(); }

private:
    void Apply(bool isBuyer, int currentLevel);

    int startLevel_ = 0;
    int finishLevel_ = 0;
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    store::campaigns::SceneConnection progressWatch_;
};

class WelcomePackBannerDestroyer final : public platform::Cloneable<WelcomePackBannerDestroyer> {
public:
    void Construct(std::shared_ptr<data::CoreDataModel> coreDataModel) { _coreDataModel = std::move(coreDataModel); }

protected:
    void onEnable() override;
    void onDestroy() override { progressWatch_.disconnect(); }

private:
    void Check();

    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    store::campaigns::SceneConnection progressWatch_;
};

class WelcomePackPopupUI final : public platform::Cloneable<WelcomePackPopupUI> {
public:
    // "%{0} Off" as localized, the discount in place of {0}.
    static std::string BadgeText();

    economy::flights::VisualTexts GetLifeAndCoinData() const;
    economy::flights::VisualTexts GetBottomBoosterData() const;
    economy::flights::VisualTexts GetPowerUpsData() const;
    economy::flights::VisualTexts GetMenuPlayBoostersData() const;

    store::IAPStore::ProductPtr productData;
    std::shared_ptr<const economy::flights::ConsumableItemUIHelper> consumableItemUIHelper;
    platform::Ref<platform::UIText> headerTitle;
    platform::Ref<platform::UIText> headerSubtitle;
    platform::Ref<platform::UIText> _badgeText;
    platform::Ref<platform::Image> packageImage;
    std::string packageSprite;

    void onCloned(const platform::CloneMap& map) override;

protected:
    void onEnable() override;

private:
    std::shared_ptr<const data::ConsumableData> content_;
};

using WelcomePackContentControllerAbstract = store::ContentControllerAbstract<WelcomePackPopupUI>;

class WelcomePackFirstContentController final
    : public platform::Cloneable<WelcomePackFirstContentController, WelcomePackContentControllerAbstract> {
public:
    void start() override;
};

class WelcomePackSecondContentController final
    : public platform::Cloneable<WelcomePackSecondContentController, WelcomePackContentControllerAbstract> {
public:
    void start() override;
    void ChangeGiftUI(const std::pair<economy::flights::VisualRef, std::string>& entry,
                      platform::GameObject& giftObject) override;
};

class WelcomePackThirdContentController final
    : public platform::Cloneable<WelcomePackThirdContentController, WelcomePackContentControllerAbstract> {
public:
    void start() override;
};

class WelcomePackFourthContentController final
    : public platform::Cloneable<WelcomePackFourthContentController, WelcomePackContentControllerAbstract> {
public:
    void start() override;
    void ChangeGiftUI(const std::pair<economy::flights::VisualRef, std::string>& entry,
                      platform::GameObject& giftObject) override;
};

}  // namespace ombrix::offers
