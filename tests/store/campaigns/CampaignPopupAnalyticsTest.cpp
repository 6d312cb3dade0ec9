// The campaign popup's analytics (one "popup_open" per opening with the campaign's fields and
// the level's, one "popup_click" per press of the watch button) and its reward groups.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/flights/ConsumableVisuals.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/CoreDataModel.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/AnalyticsSdk.h"
#include "store/campaigns/RewardedCampaignViews.h"
#include "tests/support/Inventory.h"
#include "tests/support/RecordingAnalyticsEvent.h"

namespace velmora_test {
namespace {

using namespace ombrix::store::campaigns;
using Lists = RecordingAnalyticsEvent::EventListsData;

TEST(CampaignPopupAnalytics, OpeningAndEachPressAreReported) {
    auto core = std::make_shared<ombrix::data::CoreDataModel>();
    // The level, revision and sub-level are three different numbers, so two fields swapped in the
    // event would be noticed.
    core->SetCurrentLevel(57);
    core->SetCurrentLevelRevision(3);
    core->SetCurrentLevelSubLevels(2);
    auto analytics = std::make_shared<RecordingAnalyticsEvent>();
    platform::FrameLoop loop;
    // Declared after the loop and before the scene, so the scene is destroyed while both still
    // exist.
    platform::ScopedMainLoop main{loop};
    platform::Scene scene{"Map"};
    scene.attach(loop);
    auto& watch = scene.createGameObject("Watch");
    auto& button = watch.addComponent<platform::Button>();
    auto& events = watch.addComponent<RewardedCampaignSystemEventBehaviour>();
    events.Construct(std::make_shared<CampaignSystemEventSender>(core, analytics));
    // Set before the popup opens. This test never steps the loop, so reporting the presses must
    // not depend on a later frame.
    events.clickButton = platform::Ref<platform::Button>(&button);

    // No item is passed, which the event reports as an empty item_id instead of leaving the field
    // out.
    events.PopupOpenActions(nullptr, "CampaignNight");
    ASSERT_EQ(analytics->sent().size(), 1u);
    // A copy and not a reference: the presses below add to the list of sent events, which could
    // move its elements, and `opened` is still compared after them.
    const auto opened = analytics->sent()[0];
    EXPECT_EQ(opened.eventName, "popup_open");
    EXPECT_EQ(*opened.parameters,
              (Lists::TextList{{"type", "campaign_rewarded"}, {"item_id", ""}, {"rewarded_name", "CampaignNight"}}));
    using platform::services::AnalyticsSdk;
    // The numbers come from `core` through the sender, except the level's name, which is sent as
    // 0.
    EXPECT_EQ(*opened.longParameters, (Lists::LongList{{AnalyticsSdk::ParameterLevelName, 0},
                                                       {AnalyticsSdk::ParameterLevel, 57},
                                                       {"RevisionNumber", 3},
                                                       {"SubLevel", 2}}));
    button.onClick.Invoke();
    button.onClick.Invoke();
    // One opening and two presses. The loop below starts at 1 to skip the opening.
    ASSERT_EQ(analytics->sent().size(), 3u);
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(analytics->sent()[i].eventName, "popup_click");
        // A press carries the same text parameters as the opening it belongs to, so the two events
        // can be matched.
        EXPECT_EQ(analytics->sent()[i].parameters, opened.parameters);
    }
}

}  // namespace
}  // namespace velmora_test

namespace velmora_test {
namespace {

// Coins for the first group and an in-level booster for the second. Nothing here belongs to the
// third, which therefore has to hide.
std::shared_ptr<ombrix::data::ConsumableData> SharedReward() {
    return SharedInventory({{"VirtualCurrency", 100}, {"GPBooster1", 2}});
}

// The popup's three groups from one reward: coins and lives as their amounts, in-level boosters
// after an "x", the third group hidden when the reward has no unlimited power-up; a blank slogan
// key hides the slogan's line.
TEST(CampaignPopupGroups, RewardFillsTheGroupsAndABlankSloganHides) {
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::Scene scene{"Map"};
    scene.attach(loop);
    // The two visuals the reward needs, each its own picture.
    const auto visuals = std::make_shared<ombrix::economy::flights::ConsumableItemUIHelper>();
    // The pictures are loaded in the order of the ids given to Load, coins first and the booster
    // second.
    std::vector<ombrix::economy::flights::VisualRef> pictures;
    for (const char* sprite : {"FlightCoin", "FlightBooster"}) {
        auto picture = std::make_shared<ombrix::economy::flights::ConsumableItemObjectReference>();
        picture->sprite = platform::Sprite{sprite};
        pictures.push_back(picture);
    }
    visuals->Load({"VirtualCurrency", "GPBooster1"}, pictures);
    // The template stands outside the scene, so it is never counted among the gifts shown. It is
    // shared as const: the groups must work on copies, each with its own text, or "100" and "x2"
    // could not both appear.
    std::shared_ptr<platform::GameObject> gift = platform::GameObject::createDetached("Gift");
    auto& giftObject = gift->addComponent<ombrix::store::InAppGiftObject>();
    giftObject.GiftText =
        platform::Ref<platform::UIText>(&gift->createChild("Amount").addComponent<platform::UIText>());
    const std::shared_ptr<const platform::GameObject> giftTemplate = gift;

    auto& popup = scene.createGameObject("Popup");
    // The popup stays inactive until its services, its reward, the slogan's text and the groups'
    // templates are set. Activating it earlier would let its components start without them.
    popup.setActive(false);
    auto& ui = popup.addComponent<RewardedCampaignUI>();
    ui.Construct({nullptr, nullptr, nullptr, visuals, nullptr});
    ui.consumableData = SharedReward();
    auto& slogan = popup.createChild("Slogan").addComponent<platform::UIText>();
    ui.sloganText = platform::Ref<platform::UIText>(&slogan);
    platform::GameObject* groups[3] = {&popup.createChild("First"), &popup.createChild("Second"),
                                       &popup.createChild("Third")};
    groups[0]->addComponent<RewardedCampaignFirstContentController>().giftObjectPrefab = giftTemplate;
    groups[1]->addComponent<RewardedCampaignSecondContentController>().giftObjectPrefab = giftTemplate;
    groups[2]->addComponent<RewardedCampaignThirdContentController>().giftObjectPrefab = giftTemplate;
    popup.setActive(true);
    // Two frames pass before the groups are read, so their content need not be complete at the
    // moment of activation.
    loop.step(0.02f);
    loop.step(0.02f);

    const auto texts = [](platform::GameObject& group) {
        std::vector<std::string> shown;
        // `true` includes inactive objects, so a hidden gift left over in a group would appear as
        // an extra entry.
        for (auto* shownGift : group.getComponentsInChildren<ombrix::store::InAppGiftObject>(true))
            shown.push_back(shownGift->GiftText->text);
        return shown;
    };
    EXPECT_TRUE(groups[0]->activeSelf());
    EXPECT_EQ(texts(*groups[0]), std::vector<std::string>{"100"});
    EXPECT_TRUE(groups[1]->activeSelf());
    EXPECT_EQ(texts(*groups[1]), std::vector<std::string>{"x2"});
    EXPECT_FALSE(groups[2]->activeSelf());

    // The popup is already open here, so the slogan's line has to react to the call itself, with
    // no further frame.
    ui.SetRewardedCampaignSloganText("");
    EXPECT_FALSE(slogan.gameObject().activeSelf());
}

}  // namespace
}  // namespace velmora_test
