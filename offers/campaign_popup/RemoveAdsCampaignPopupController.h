#pragma once
// The remove-ads campaign popup's controller: it moves the campaign on as the popup opens, shows
// the stage's product in the popup's package view, places the stage's artwork, and counts down to
// the next stage while the popup is open. The campaign's buy button asks it for the product on
// show.
//
// 1. When its object is first made active: the campaign records its start (stage -1 on first
//    use), the countdown check runs, and the stage's product goes to the package view.
// 2. Each time it is enabled (also right after 1): the countdown check, the product again, the
//    countdown hidden from the last stage on, and a copy of the stage's artwork placed under
//    `popupInstantiate`.
// 3. The countdown check, while the final popup is not set and the campaign has begun: resume
//    the running stage or, when it has ended, start the next one. So 1 and 2 together move a
//    campaign whose stage ran out while the popup was closed on by exactly one stage.
// 4. Every frame before the last stage, while a stage runs: the countdown text.
// The stage is read clamped to 0..3: a final-popup flag set before the campaign began leaves it
// at -1, which shows the first stage.
#include <cstdint>
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "store/campaigns/RemoveAdsViews.h"

namespace platform {
class CloneMap;
class GameObject;
class Transform;
class UIText;
}  // namespace platform

namespace ombrix::store {
class IAPProductCatalog;
class InAppPackageUI;
}  // namespace ombrix::store

namespace ombrix::store::campaigns {
class RemoveAdsCampaignController;
class RemoveAdsDataModel;
struct RemoveAdsCampaignData;
}  // namespace ombrix::store::campaigns

namespace ombrix::offers {

class RemoveAdsCampaignPopupController final
    : public platform::Cloneable<RemoveAdsCampaignPopupController, store::campaigns::IRemoveAdsCampaignProduct> {
public:
    static constexpr int32_t LastCampaignIndex = 3;

    // The designer list names catalog products; the catalog turns them into the products sold.
    void Construct(std::shared_ptr<store::campaigns::RemoveAdsCampaignController> removeAdsCampaign,
                   std::shared_ptr<store::campaigns::RemoveAdsDataModel> removeAdsDataModel,
                   std::shared_ptr<const store::campaigns::RemoveAdsCampaignData> removeAdsCampaignData,
                   std::shared_ptr<const store::IAPProductCatalog> catalog);

    store::IAPStore::ProductPtr GetRemoveAdsCampaign() const override { return shown_; }
    // The stage whose product and artwork show: the campaign's index clamped to 0..3.
    int32_t ShownStage() const;

    platform::Ref<store::InAppPackageUI> inAppPackageUI;
    platform::Ref<platform::UIText> timer;
    platform::Ref<platform::GameObject> timerGO;
    platform::Ref<platform::GameObject> popupInstantiate;

    void onCloned(const platform::CloneMap& map) override;

protected:
    void awake() override;
    void onEnable() override;

private:
    void update() override;
    void CheckTimer();
    void SetProduct();
    void PlaceStageContent();

    std::shared_ptr<store::campaigns::RemoveAdsCampaignController> _removeAdsCampaign;
    std::shared_ptr<store::campaigns::RemoveAdsDataModel> _removeAdsDataModel;
    std::shared_ptr<const store::campaigns::RemoveAdsCampaignData> _removeAdsCampaignData;
    std::shared_ptr<const store::IAPProductCatalog> catalog_;
    store::IAPStore::ProductPtr shown_;
};

}  // namespace ombrix::offers
