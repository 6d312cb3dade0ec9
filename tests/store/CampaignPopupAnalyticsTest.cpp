// The campaign popup's analytics: one "popup_open" per opening with the campaign's fields and
// the level's, and one "popup_click" per press of the watch button.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/data/CoreDataModel.h"
#include "platform/canvas/Button.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/AnalyticsSdk.h"
#include "store/campaigns/RewardedCampaignViews.h"
#include "tests/support/RecordingAnalyticsEvent.h"

namespace velmora_test {
namespace {

using namespace ombrix::store::campaigns;
using Lists = RecordingAnalyticsEvent::EventListsData;

// The level's numbers are set on the core model, the sender reads them from there, and the
// behaviour sends through it into the recorder. The three values differ from one another, so a
// number reported under the wrong name would fail the comparison.
TEST(CampaignPopupAnalytics, OpeningAndEachPressAreReported) {
    auto core = std::make_shared<ombrix::data::CoreDataModel>();
    core->SetCurrentLevel(57);
    core->SetCurrentLevelRevision(3);
    core->SetCurrentLevelSubLevels(2);
    auto analytics = std::make_shared<RecordingAnalyticsEvent>();
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    // Declared after the loop it is attached to, so it is destroyed before that loop.
    platform::Scene scene{"Map"};
    scene.attach(loop);
    auto& watch = scene.createGameObject("Watch");
    auto& button = watch.addComponent<platform::Button>();
    auto& events = watch.addComponent<RewardedCampaignSystemEventBehaviour>();
    // The sender and the button are both in place before the popup is opened, since the opening
    // call has to report and the presses have to be heard.
    events.Construct(std::make_shared<CampaignSystemEventSender>(core, analytics));
    events.clickButton = platform::Ref<platform::Button>(&button);

    events.PopupOpenActions(nullptr, "CampaignNight");
    ASSERT_EQ(analytics->sent().size(), 1u);
    // A copy rather than a reference, so it stays usable when the two presses add to the
    // recorder's list.
    const auto opened = analytics->sent()[0];
    EXPECT_EQ(opened.eventName, "popup_open");
    EXPECT_EQ(*opened.parameters,
              (Lists::TextList{{"type", "campaign_rewarded"}, {"item_id", ""}, {"rewarded_name", "CampaignNight"}}));
    using platform::services::AnalyticsSdk;
    // The level name goes out in the numeric list as 0, next to the level, revision and sub-level
    // set above.
    EXPECT_EQ(*opened.longParameters, (Lists::LongList{{AnalyticsSdk::ParameterLevelName, 0},
                                                       {AnalyticsSdk::ParameterLevel, 57},
                                                       {"RevisionNumber", 3},
                                                       {"SubLevel", 2}}));
    button.onClick.Invoke();
    button.onClick.Invoke();
    ASSERT_EQ(analytics->sent().size(), 3u);
    // Entry 0 is the opening, and entries 1 and 2 are the presses. Two presses give two reports,
    // so a click is not merged with the one before it, and both carry the opening's text fields.
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(analytics->sent()[i].eventName, "popup_click");
        EXPECT_EQ(analytics->sent()[i].parameters, opened.parameters);
    }
}

}  // namespace
}  // namespace velmora_test
