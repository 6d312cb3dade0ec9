// The carousel pages the game's screens share: each decides once, when its carousel is made,
// whether it shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gameplay/loop/ports/WinRewardServices.h"
#include "store/purchase/ScrollViewBannerPages.h"
#include "tests/economy/LivesRig.h"

namespace velmora_test {
namespace {

// One object plays both the pass controller and its data model, so the page under test receives it
// twice. The tests vary only the two flags; the other members do nothing or return fixed values.
class Pass final : public ombrix::gameplay::loop::BattlePassController,
                   public ombrix::gameplay::loop::BattlePassDataModel {
public:
    bool IsBattlePassActive() const override { return active; }
    bool IsBattlePassCompleted() const override { return false; }
    void StartBattlePass() override {}
    void StartEventSequence(const std::string&) override {}
    void SendOpenEvent() override {}
    int32_t TempKeyCount() const override { return 0; }
    void SetTempKeyCount(int32_t) override {}
    bool IsOwned() const override { return owned; }

    bool active = false;
    bool owned = false;
};

}  // namespace

TEST(BannerPages, TheLifeShopPageShowsOnlyWhileLivesAreMissingAndNoneAreUnlimited) {
    struct Case {
        int64_t lives;
        int64_t unlimitedEndsIn;
        bool shown;
    };
    // Five is the full count. Four lives with an hour of unlimited play left hide the page; a
    // negative end lies in the past, so even one second after it the page shows.
    for (const auto& c : {Case{5, -3600, false}, Case{4, 3600, false}, Case{4, -3600, true}, Case{0, -1, true}}) {
        LivesRig rig;
        auto& lives = rig.make({c.lives, 5, c.lives < 5 ? 10 : -1, c.unlimitedEndsIn});
        ombrix::store::ScrollViewBannerElementIAPCampaignLifeShop page;
        // The aliasing constructor with an empty owner makes a pointer that neither counts nor
        // deletes; the rig keeps the controller. The rig is declared before the page, so the page
        // is gone before what it points to.
        page.Construct(rig.model,
                       std::shared_ptr<const ombrix::economy::lives::LifeController>(std::shared_ptr<void>{}, &lives));
        EXPECT_EQ(page.BannerOpenCondition(), c.shown) << c.lives << " lives, unlimited for " << c.unlimitedEndsIn;
    }
}

TEST(BannerPages, TheBattlePassPageShowsWhileThePassRunsUnbought) {
    struct Case {
        bool active;
        bool owned;
        bool shown;
    };
    for (const auto& c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        auto pass = std::make_shared<Pass>();
        pass->active = c.active;
        pass->owned = c.owned;
        ombrix::store::ScrollViewBannerElementBattlePass page;
        page.Construct(pass, pass);
        EXPECT_EQ(page.BannerOpenCondition(), c.shown) << c.active << c.owned;
    }
    // Construct is never called on this page, so it has to answer without a pass to ask.
    ombrix::store::ScrollViewBannerElementBattlePass unbound;
    EXPECT_FALSE(unbound.BannerOpenCondition()) << "a run without the pass shows no page";
    EXPECT_TRUE(ombrix::store::ScrollViewBannerElementIAPCampaignPlayOn().BannerOpenCondition());
}

}  // namespace velmora_test
