// A campaign screen's fixed reward texts: each number followed directly by its localized word,
// written at the first frame, in a copy of a template as well.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas/UIText.h"
#include "platform/scene/GameObject.h"
#include "store/campaigns/CampaignRewardTexts.h"
#include "tests/ui/EnglishTexts.h"
#include "tests/ui/UiScene.h"

namespace velmora_test {
namespace {

using ombrix::store::campaigns::CampaignSystemStaticCampaignRewardContentLocalization;

TEST(CampaignRewardTexts, EachNumberIsFollowedDirectlyByItsLocalizedWordAtTheFirstFrame) {
    EnglishTexts english(std::vector<std::pair<std::string, std::string>>{{"Campaign_Lives", " free lives"}});
    UiScene ui;
    auto& root = ui.Rect("Rewards");
    root.setActive(false);
    auto& minutes = ui.Rect("Minutes", &root).addComponent<platform::UIText>();
    auto& lives = ui.Rect("Lives", &root).addComponent<platform::UIText>();
    auto& texts = root.addComponent<CampaignSystemStaticCampaignRewardContentLocalization>();
    texts.localizationModelsList = {{30, platform::Ref<platform::UIText>(&minutes), "m"},
                                    {5, platform::Ref<platform::UIText>(&lives), "Campaign_Lives"}};
    root.setActive(true);
    EXPECT_EQ(minutes.text, "") << "written at the first frame, not when enabled";
    ui.Step();
    EXPECT_EQ(minutes.text, "30m");
    EXPECT_EQ(lives.text, "5 free lives");

    // A window copied from the template writes into its own texts, not the template's.
    minutes.text = "";
    auto& copy = ui.scene.instantiate(root);
    ui.Step();
    auto* copiedMinutes = copy.getComponentInChildren<platform::UIText>();
    ASSERT_TRUE(copiedMinutes);
    EXPECT_NE(copiedMinutes, &minutes);
    EXPECT_EQ(copiedMinutes->text, "30m");
    EXPECT_EQ(minutes.text, "");
}

}  // namespace
}  // namespace velmora_test
