// The in-game offer banners as the player sees them: the play-on banner's texts and badge, its
// minute in ordinary levels, the life banner's source, the purchase-complete claims and the game
// carousel's play-on page.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/data/PlayerData.h"
#include "foundation/utility/AppStateListeners.h"
#include "foundation/utility/SceneManagerEvents.h"
#include "gameplay/integration/playon/Match3PlayOnExtraMoveController.h"
#include "gameplay/integration/playon/PlayOnCommonDataModel.h"
#include "gameplay/integration/playon/PlayOnRecords.h"
#include "gameplay/loop/ports/HardLevelsBaseSO.h"
#include "match3/model/ports/PlayOnSignals.h"
#include "offers/banners/BannerViews.h"
#include "offers/banners/BannersDataModel.h"
#include "offers/banners/BannersRecords.h"
#include "offers/banners/BannersSystemController.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/Scene.h"
#include "tests/offers/OfferWorld.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {
namespace {

using namespace ombrix::offers;

// Level difficulty as plain sets that a test fills. The level state is always the normal one, so a
// level is hard only by being listed.
class HardList final : public ombrix::gameplay::loop::HardLevelsBaseSO {
public:
    int32_t GetLevelState() const override { return NormalState; }
    bool IsLevelHard(int32_t level) const override { return hard.count(level) != 0; }
    bool IsLevelSuperHard(int32_t level) const override { return superHard.count(level) != 0; }
    std::set<int32_t> hard;
    std::set<int32_t> superHard;
};

// Every (kind, tier) pair with the discount and the slogan key given for the play-on kinds.
std::string BannerRecord(float discount, const std::string& slogan, int version) {
    // Builds the banners file as JSON text with seven rows; the last kind comes in tier 0 alone.
    // The discount and the slogan key are the same in all rows, so a test need not care which row
    // the banner picks.
    std::string list;
    for (const auto& [type, price] :
         std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}}) {
        // The comma goes in front of every row but the first. The product id ends in kind and
        // tier, so the pair (2, 1) ends in 21 and no two rows share an id.
        list += std::string(list.empty() ? "" : ",") + R"({"FeatureType":"Banner","BannerTypeModel":{"BannerType":)" +
                std::to_string(type) + R"(,"PriceType":)" + std::to_string(price) +
                R"(},"PopupHeaderLocalizationKey":"Banner_Header","PopupSloganLocalizationKey":")" + slogan +
                R"(","BannerBase":{"ProductID":{"ProductIdAndroid":"velmora.banner.)" + std::to_string(type) +
                std::to_string(price) + R"("},"DefaultPrice":2.99,"DiscountPercentage":)" + std::to_string(discount) +
                R"(},"ConsumableData":{"ConsumableItems":[{"_name":"VirtualCurrency","_amount":100}]}})";
    }
    return R"({"version":)" + std::to_string(version) + R"(,"BannersList":[)" + list + "]}";
}

class BannerViews : public ::testing::Test {
protected:
    // The scene listeners are static, so a scene loaded in one test would otherwise still count in
    // the next.
    ~BannerViews() override {
        ombrix::utility::SceneListener::Reset();
        ombrix::utility::SceneManagerEvents::Reset();
    }
    // Sets up the banner's data and its helpers from fresh config text, and may be called again
    // within a test. The controller, converter, configs and moves are replaced, while counts,
    // hardLevels and the banner model live on, so a test that loops has to set or clear those
    // itself.
    void Build(float discount, const std::string& slogan = "Banner_Slogan {0}") {
        // Each build a newer record: the one copied for an earlier build would win otherwise.
        world.shipped["BannersData"] = BannerRecord(discount, slogan, ++version);
        world.core->SetCurrentLevel(30);
        controller = std::make_shared<BannersSystemController>(file->Model, hardLevels, world.core);
        converter = std::make_shared<BannersDataConverter>(
            std::make_shared<BannersCurrentDataProvider>(ombrix::config::MakePathData(BannersRecordRow)));
        // Five moves for each of the first failures.
        world.shipped["PlayOnConfig"] =
            R"({"_version":1,"ExtraMoveStartFailCount":3,"ExtraMoveMultiplier":1,"MaxFailPlayOnSequenceCount":3,)"
            R"("MoveAmountWithCoin":5,"MaxExtraMoveCount":5})";
        configs = std::make_shared<ombrix::gameplay::integration::PlayOnConfigInitializer>(
            world.timers, ombrix::gameplay::integration::PlayOnConfigInitializer::DefaultPath(), world.remote);
        // The task is not awaited here but kept in a member of the fixture. The frames stepped
        // later in ShowBarBanner come after this start.
        started = configs->InitializeAsync();
        moves = std::make_shared<ombrix::gameplay::integration::Match3PlayOnExtraMoveController>();
        moves->Construct(counts, configs);
    }
    // A copy of the bar's banner in the scene, as the bar's window makes it.
    platform::GameObject& ShowBarBanner() {
        // MakePlayOnBarBanner gives the template and the scene gets its own copy, so each call
        // adds another banner under the canvas. Fail count and free play-on must be set before the
        // call, because the copy decides on them whether to open.
        const auto banner = MakePlayOnBarBanner(
            {controller, converter, moves, counts, world.clock, hardLevels, world.core, stack.manager, nullptr});
        // A non-fatal check, because the fatal kind works only in functions that return void.
        EXPECT_NE(banner, nullptr);
        auto& copy = stack.ui.scene.instantiate(*banner, &stack.ui.Canvas());
        // Gives the new copy's components frames to start and fill in their texts before a test
        // reads them.
        stack.ui.Step(2);
        return copy;
    }
    // Searches depth first, starting with the root itself, and returns the first match or null.
    // Inactive objects are found too, which the checks on a hidden badge rely on.
    static platform::GameObject* Named(platform::GameObject& root, const std::string& name) {
        if (root.name() == name) return &root;
        for (size_t i = 0; i < root.childCount(); ++i)
            if (auto* found = Named(root.child(i), name)) return found;
        return nullptr;
    }
    static std::string Text(platform::GameObject* object) {
        auto* text = object ? object->getComponentInChildren<platform::UIText>(true) : nullptr;
        return text ? text->text : std::string("<none>");
    }

    OfferWorld world;
    PopupStack stack;
    std::shared_ptr<banners::BannersDataProvider> file = std::make_shared<banners::BannersDataProvider>();
    std::shared_ptr<HardList> hardLevels = std::make_shared<HardList>();
    std::shared_ptr<ombrix::gameplay::integration::PlayOnCommonDataModel> counts =
        std::make_shared<ombrix::gameplay::integration::PlayOnCommonDataModel>();
    std::shared_ptr<ombrix::gameplay::integration::Match3PlayOnExtraMoveController> moves =
        std::make_shared<ombrix::gameplay::integration::Match3PlayOnExtraMoveController>();
    std::shared_ptr<ombrix::gameplay::integration::PlayOnConfigInitializer> configs;
    platform::Task<> started;
    std::shared_ptr<BannersSystemController> controller;
    std::shared_ptr<BannersDataConverter> converter;
    // Raised by each Build and never reset, so the newest record has the highest version.
    int version = 0;
};

}  // namespace

// Runs three records through the same banner. A discount of 0 hides the badge, and a slogan key of
// nothing but spaces counts as empty.
TEST_F(BannerViews, TheBadgeShowsOnlyWithADiscountAndAnEmptySloganKeyHidesTheSlogan) {
    struct Case {
        float discount;
        std::string slogan;
        bool badge;
        bool sloganShown;
    };
    for (const auto& c : {Case{0.0f, "Banner_Slogan {0}", false, true}, Case{25.0f, "", true, false},
                          Case{25.0f, "   ", true, false}}) {
        Build(c.discount, c.slogan);
        // Two failures with the free play-on taken are enough for the banner to open, so what is
        // hidden below is hidden by the record and not by the banner staying shut.
        counts->SetGameFailCount(2);
        counts->SetHasPlayerGetFreePlayOn(true);
        auto& slot = ShowBarBanner();
        auto* badge = Named(slot, PlayOnBannerNames::Badge);
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->activeSelf(), c.badge) << c.discount;
        if (c.badge) {
            EXPECT_NE(Text(badge).find("25"), std::string::npos) << Text(badge);
            // The number must have replaced the placeholder, not been added beside it.
            EXPECT_EQ(Text(badge).find("{0}"), std::string::npos) << Text(badge);
        }
        EXPECT_EQ(Named(slot, PlayOnBannerNames::Slogan)->activeSelf(), c.sloganShown) << "'" << c.slogan << "'";
        // Removes this copy and steps a frame, so the next case starts without it on the canvas.
        slot.destroy();
        stack.ui.Step(1);
    }
}

TEST_F(BannerViews, ThePlayOnSloganAndImageShowTheExtraMoves) {
    Build(0.0f);
    counts->SetGameFailCount(2);
    counts->SetHasPlayerGetFreePlayOn(true);
    auto& slot = ShowBarBanner();
    // Makes sure the config really yields five moves first, so a wrong text below points at the
    // banner and not at the config.
    ASSERT_EQ(moves->GetMoveAmountToAdd(true, 2), 5);
    EXPECT_EQ(Text(Named(slot, "BannerMoves")), "+5");
    EXPECT_EQ(Text(Named(slot, PlayOnBannerNames::Slogan)), "Banner_Slogan 5") << "the key's own text, filled";
}

TEST_F(BannerViews, InAnOrdinaryLevelTheBannerCountsAMinuteDownAndGoesAHardLevelKeepsIt) {
    for (const bool hard : {false, true}) {
        Build(0.0f);
        // The level is 30, set in Build. It must be listed as hard before the banner is shown.
        if (hard) hardLevels->hard.insert(30);
        counts->SetGameFailCount(2);
        counts->SetHasPlayerGetFreePlayOn(true);
        auto& slot = ShowBarBanner();
        // A Ref turns empty when its object is destroyed, so it can be asked afterwards whether
        // the banner is gone. A plain pointer would dangle.
        platform::Ref<platform::GameObject> banner = Named(slot, PlayOnBannerNames::Banner);
        auto* timer = Named(slot, PlayOnBannerNames::Timer);
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->activeSelf(), !hard);
        // The first tick may take some frames to arrive, so the test waits for a text, but for no
        // more than 100 frames.
        for (int frame = 0; frame < 100 && Text(timer).empty(); ++frame) stack.ui.Step(1);
        if (!hard) {
            EXPECT_EQ(Text(timer), "01:00") << "the first tick";
        }
        // A minute and two seconds to spare. The clock and the frames move on together, a second
        // at a time, so the countdown sees both pass.
        for (int second = 0; second < 62; ++second) {
            world.clock->present = world.clock->present.AddSeconds(1);
            stack.ui.Seconds(1.0f);
        }
        // Only the banner inside the slot is removed by the countdown; the slot itself stays and
        // is destroyed below.
        EXPECT_EQ(static_cast<bool>(banner), hard) << (hard ? "a hard level keeps it" : "the minute removes it");
        slot.destroy();
        stack.ui.Step(1);
        // The set is shared by both passes, so it is emptied again.
        hardLevels->hard.clear();
    }
}

// Two conditions open the banner, and either is enough: a fail count above 1, or the free play-on
// already taken. The test goes through (1, no), (1, yes) and (2, no), and the bar and the carousel
// page have to agree.
TEST_F(BannerViews, TheBarBannerAndTheCarouselPageWaitForTheFreePlayOnToBeTaken) {
    Build(0.0f);
    ScrollViewBannerElementPlayOnBanner page;
    page.Construct(counts, controller);
    counts->SetGameFailCount(1);
    EXPECT_FALSE(page.BannerOpenCondition()) << "first failure, free play-on not taken";
    EXPECT_FALSE(ShowBarBanner().activeSelf());
    // The page reads the shared counts anew on each question, so the same object can be asked
    // again without another Construct.
    counts->SetHasPlayerGetFreePlayOn(true);
    EXPECT_TRUE(page.BannerOpenCondition());
    counts->SetGameFailCount(2);
    counts->SetHasPlayerGetFreePlayOn(false);
    EXPECT_TRUE(page.BannerOpenCondition()) << "a later failure";
    EXPECT_TRUE(ShowBarBanner().activeSelf());
}

// The two effects of a claim differ when repeated: the signal goes out on every click, while the
// bought mark changes once.
TEST_F(BannerViews, APlayOnBannerClaimMarksItBoughtOnceAndTellsThePlayOnEachTime) {
    Build(0.0f);
    auto bus = std::make_shared<platform::SignalBus>();
    bus->DeclareSignal<ombrix::gameplay::match3::SignalPlayOnBannerPurchaseSuccess>();
    int heard = 0;
    auto subscription = bus->Subscribe<ombrix::gameplay::match3::SignalPlayOnBannerPurchaseSuccess>(
        [&](const ombrix::gameplay::match3::SignalPlayOnBannerPurchaseSuccess& signal) {
            EXPECT_TRUE(signal.withCoin);
            ++heard;
        });
    auto player = std::make_shared<ombrix::data::PlayerData>();
    auto shown = std::make_shared<ombrix::data::PlayerData>();
    auto& object = stack.ui.Rect("Claim");
    auto& claim = object.addComponent<PlayOnBannersPurchaseCompleteButtonListener>();
    claim.Construct({player, shown, stack.manager, bus, file->Model});
    int changes = 0;
    // Connected before the first click, so the one real change is counted. The second click sets
    // the same value and raises nothing.
    auto watch = file->Model->OnChanged().connect([&](auto&, const auto&) { ++changes; });
    claim.OnClickListener();
    EXPECT_TRUE(file->Model->IsBought());
    claim.OnClickListener();
    EXPECT_TRUE(file->Model->IsBought());
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(changes, 1) << "set once";
}

TEST_F(BannerViews, ALifeBannerClaimClosesOnlyTheTopmostPopup) {
    stack.Add("Popup_LifeShop");
    stack.Add("Popup_PurchaseCompleteMultiple_InOut");
    stack.manager->OpenPopup("Popup_LifeShop");
    stack.ui.Step(3);
    // Opened second, and after the shop has had frames to settle, so this popup is the topmost
    // one.
    stack.manager->OpenPopup("Popup_PurchaseCompleteMultiple_InOut");
    stack.ui.Step(3);
    auto& object = stack.ui.Rect("Claim");
    auto& claim = object.addComponent<InGameBannersLifeBannerPurchaseCompleteButtonListener>();
    claim.Construct({std::make_shared<ombrix::data::PlayerData>(), std::make_shared<ombrix::data::PlayerData>(),
                     stack.manager, nullptr, file->Model});
    claim.OnClickListener();
    // Closing takes frames; the shop underneath must still be open after them.
    stack.ui.Step(5);
    EXPECT_EQ(stack.Names(), "Popup_LifeShop");
}

TEST_F(BannerViews, TheLifeBannersSourceNamesTheLifeShopOnTheMapAndTheRetryPopupElsewhere) {
    Build(0.0f);
    for (const bool onMap : {true, false}) {
        // Each pass starts from a clean listener, so the scene of the earlier pass can't answer
        // for this one.
        ombrix::utility::SceneListener::Reset();
        ombrix::utility::SceneManagerEvents::Reset();
        // Has to come before the load is announced, or the listener would miss the scene's name.
        ombrix::utility::SceneListener::SubscribeToSceneManager();
        ombrix::utility::SceneManagerEvents::LoadedAndActivated(onMap ? "Map" : "Game");
        // A bare object is enough, as the source depends on the current scene and on nothing
        // passed in.
        LifeBannerUI life;
        EXPECT_EQ(life.Source(), onMap ? "lifeshop_banner_life" : "retrypopup_banner_life");
    }
}

}  // namespace velmora_test
