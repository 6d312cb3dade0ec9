// The remove-ads campaign popup as the map and the win list open it: each opening runs the
// campaign's countdown check, the popup shows the stage's product and artwork, and counts down to
// the next stage until the last one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/data/CoreDataModel.h"
#include "offers/campaign_popup/RemoveAdsCampaignPopup.h"
#include "offers/campaign_popup/RemoveAdsCampaignPopupController.h"
#include "platform/canvas/UIText.h"
#include "platform/di/DiContainer.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "store/campaigns/RemoveAds.h"
#include "store/campaigns/RemoveAdsCampaign.h"
#include "store/campaigns/RewardedCampaignUnlockables.h"
#include "store/purchase/IAPProductCatalog.h"
#include "tests/support/SettableUtcClock.h"
#include "tests/ui/PopupStack.h"
#include "ui/popups/Popup.h"

namespace velmora_test {
namespace {

using namespace ombrix::store::campaigns;
using ombrix::offers::RemoveAdsCampaignPopupController;
using ombrix::offers::RemoveAdsCampaignPopupNames;

// Five days are 432000 seconds. The tests take the days gone by off this, so two days into a stage
// 432000 - 172800 = 259200 seconds are left.
constexpr int64_t kStageSeconds = 5 * 24 * 60 * 60;

// Everything one popup needs, wired by hand: the stage records and the catalog go into the
// container, the popup is made from that container and added to the stack's catalog. A test then
// repeats Open, check, Close and moves the clock in between, so the countdown check of the next
// opening sees the time that passed. Model and campaign live as long as the rig, which is what
// carries a stage from one opening to the next.
struct CampaignPopupRig {
    CampaignPopupRig() {
        auto data = std::make_shared<RemoveAdsCampaignData>();
        auto catalog = std::make_shared<ombrix::store::IAPProductCatalog>();
        // Product ids and artwork names are parallel lists: entry i of both belongs to stage i, so
        // they must grow together. The prices fall by 0.50 a stage: 2.99, 2.49, 1.99, 1.49.
        for (int stage = 0; stage < 4; ++stage) {
            const std::string id = "velmora.removeads.stage" + std::to_string(stage);
            data->removeAdsProducts.push_back(id);
            data->removeAdsPopup.push_back("RemoveAdsCampaign_Stage" + std::to_string(stage));
            auto product = std::make_shared<ombrix::store::PelltideBlastIAPPackageProductSO>();
            product->ProductID = id;
            product->DefaultPrice = 2.99f - 0.5f * static_cast<float>(stage);
            product->Description = "InApp_RemoveAds_Title";
            catalog->Add(product);
        }
        // Bound before the popup is made below, because the popup is built from this container.
        project.bindInstance(campaign);
        project.bindInstance(model);
        project.bindInstance(data);
        project.bindInstance<ombrix::store::IAPProductCatalog>(catalog);
        stack.catalog->Add(ombrix::offers::MakeRemoveAdsCampaignPopup(project, stack.manager));
    }

    // An open window's buttons hold the stack that holds the window's popup: closed at the end.
    ~CampaignPopupRig() {
        // The destructor's body runs before the members are destroyed, so the stack and the
        // container still exist while the windows close.
        stack.manager->CloseAllPopups();
        stack.ui.Step(10);
    }

    // Opens the popup and runs a few frames; the popup's window in the scene.
    platform::GameObject& Open() {
        // The returned reference is to the window of this opening only; after Close a test takes a
        // new one from the next Open.
        stack.manager->OpenPopup(RemoveAdsPopupNames::Campaign, true);
        stack.ui.Step(5);
        const auto popup = stack.manager->ActivePopup();
        EXPECT_TRUE(popup && popup->ObjectInScene);
        return *popup->ObjectInScene;
    }
    void Close() {
        stack.manager->ClosePopup(RemoveAdsPopupNames::Campaign);
        stack.ui.Step(10);
    }
    static RemoveAdsCampaignPopupController& Controller(platform::GameObject& window) {
        return *window.getComponentInChildren<RemoveAdsCampaignPopupController>(true);
    }
    // Searches depth first, the object itself before its children, and returns the first match;
    // null when no object below carries the name.
    static platform::GameObject* Find(platform::GameObject& at, const std::string& name) {
        if (at.name() == name) return &at;
        for (size_t i = 0; i < at.childCount(); ++i)
            if (auto* found = Find(at.child(i), name)) return found;
        return nullptr;
    }
    // A missing object is recorded as a failure and the window is returned in its place, so the
    // caller still gets a valid reference and the test runs on to its other checks.
    static platform::GameObject& Named(platform::GameObject& window, const std::string& name) {
        auto* found = Find(window, name);
        if (!found) ADD_FAILURE() << name << " not in the popup";
        return found ? *found : window;
    }
    // The last-stage test calls this while the countdown object is inactive, so the text has to be
    // found there too.
    static std::string CountdownText(platform::GameObject& window) {
        return Named(window, RemoveAdsCampaignPopupNames::Countdown)
            .getComponentInChildren<platform::UIText>(true)
            ->text;
    }
    // One matching image anywhere below the artwork object is enough, and the match is by sprite
    // name.
    static bool ShowsArtwork(platform::GameObject& window, const std::string& sprite) {
        for (auto* image :
             Named(window, RemoveAdsCampaignPopupNames::Artwork).getComponentsInChildren<platform::Image>(true))
            if (image->sprite.name == sprite) return true;
        return false;
    }
    void MoveDays(int days) { clock->present = clock->present.AddDays(days); }

    PopupStack stack;
    platform::DiContainer project;
    std::shared_ptr<SettableUtcClock> clock =
        std::make_shared<SettableUtcClock>(platform::DateTime(2026, 12, 1, 0, 0, 0, platform::DateTimeKind::Utc));
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<RemoveAdsDataModel> model = std::make_shared<RemoveAdsDataModel>();
    // Declared after core, model and clock because members are initialised in declaration order
    // and this one is built from them. The same clock fills both time parameters, so MoveDays
    // shifts them together.
    std::shared_ptr<RemoveAdsCampaignController> campaign =
        std::make_shared<RemoveAdsCampaignController>(core, model, clock, clock);
};

// One rig serves all three openings. Stage 0 opens on day 0 and ends on day 5; day 2 is still
// inside it, day 6 is past it and starts stage 1.
TEST(RemoveAdsCampaignPopup, FirstOpeningStartsStageZeroAndEachOpeningAfterItsEndMovesOneStageOn) {
    CampaignPopupRig rig;
    auto& first = rig.Open();
    EXPECT_TRUE(rig.model->IsDateTimeCreated());
    EXPECT_EQ(rig.model->CampaignIndex(), 0);
    EXPECT_TRUE(rig.model->IsCurrentTimerStarted());
    EXPECT_EQ(RemoveAdsCampaignPopupController::LastCampaignIndex, 3);
    auto& controller = rig.Controller(first);
    ASSERT_TRUE(controller.GetRemoveAdsCampaign());
    EXPECT_EQ(controller.GetRemoveAdsCampaign()->ProductID, "velmora.removeads.stage0");
    EXPECT_TRUE(rig.ShowsArtwork(first, "RemoveAdsCampaign_Stage0"));
    // Exact equality works because the clock stands still unless MoveDays is called: the frames
    // run by Open take nothing off the countdown.
    EXPECT_EQ(rig.CountdownText(first), CampaignSystemExtensions::GetFormattedTimerStringWithDays(kStageSeconds));
    rig.Close();

    // Reopened two days on: the same stage, counting from the stored end.
    rig.MoveDays(2);
    auto& second = rig.Open();
    EXPECT_EQ(rig.model->CampaignIndex(), 0);
    EXPECT_EQ(rig.campaign->TimeLeft, kStageSeconds - 2 * 86400);
    EXPECT_EQ(rig.CountdownText(second), CampaignSystemExtensions::GetFormattedTimerStringWithDays(3 * 86400));
    rig.Close();

    // Opened after the stage ran out: one stage on, a new five days from now.
    rig.MoveDays(4);
    // Day 6 is one day after the stored end. Counting stage 1 from that end would leave four days;
    // the full five show that it counts from the opening.
    auto& third = rig.Open();
    EXPECT_EQ(rig.model->CampaignIndex(), 1);
    EXPECT_EQ(rig.campaign->TimeLeft, kStageSeconds);
    EXPECT_EQ(rig.Controller(third).GetRemoveAdsCampaign()->ProductID, "velmora.removeads.stage1");
    EXPECT_TRUE(rig.ShowsArtwork(third, "RemoveAdsCampaign_Stage1"));
    rig.Close();
}

TEST(RemoveAdsCampaignPopup, TheLastStageHidesTheCountdownAndStopsUpdatingIt) {
    CampaignPopupRig rig;
    rig.campaign->StartActions();
    // Set after StartActions, so that index 3 is what the opening finds.
    rig.model->SetCampaignIndex(3);
    auto& window = rig.Open();
    EXPECT_FALSE(rig.Named(window, RemoveAdsCampaignPopupNames::Countdown).activeSelf());
    EXPECT_EQ(rig.Controller(window).GetRemoveAdsCampaign()->ProductID, "velmora.removeads.stage3");
    EXPECT_TRUE(rig.ShowsArtwork(window, "RemoveAdsCampaign_Stage3"));
    // The hidden text is read only to compare it with itself: a popup still counting would change
    // it after a day and three more frames. The index must also stay at 3, as there is no fifth
    // stage.
    const std::string shown = rig.CountdownText(window);
    rig.MoveDays(1);
    rig.stack.ui.Step(3);
    EXPECT_EQ(rig.CountdownText(window), shown);
    EXPECT_EQ(rig.model->CampaignIndex(), 3);
}

TEST(RemoveAdsCampaignPopup, AFinalPopupFlagBeforeTheCampaignBeganShowsTheFirstStage) {
    CampaignPopupRig rig;
    rig.model->SetIsFinalRemoveAdsPopup(true);
    rig.model->SetIsDateTimeCreated(true);
    // Minus one is no position in the product list. The popup has to fall back to entry 0 for
    // product and artwork, while the model keeps its -1.
    rig.model->SetCampaignIndex(-1);
    auto& window = rig.Open();
    EXPECT_EQ(rig.model->CampaignIndex(), -1) << "the final popup runs no countdown";
    ASSERT_TRUE(rig.Controller(window).GetRemoveAdsCampaign());
    EXPECT_EQ(rig.Controller(window).GetRemoveAdsCampaign()->ProductID, "velmora.removeads.stage0");
    EXPECT_TRUE(rig.ShowsArtwork(window, "RemoveAdsCampaign_Stage0"));
}

}  // namespace
}  // namespace velmora_test
