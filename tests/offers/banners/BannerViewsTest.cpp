// The in-game offer banners as the player sees them: the play-on banner's texts and badge, its
// minute in ordinary levels, the life banner's source, the purchase-complete claims and the game
// carousel's play-on page.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "economy/flights/ConsumableVisuals.h"
#include "foundation/data/PlayerData.h"
#include "foundation/utility/AppStateListeners.h"
#include "foundation/utility/SceneManagerEvents.h"
#include "gameplay/integration/playon/Match3PlayOnExtraMoveController.h"
#include "gameplay/integration/playon/PlayOnCommonDataModel.h"
#include "gameplay/integration/playon/PlayOnRecords.h"
#include "gameplay/loop/ports/HardLevelsPort.h"
#include "gameplay/loop/ports/WinRewardServices.h"
#include "match3/model/ports/PlayOnSignals.h"
#include "offers/banners/BannerContentControllers.h"
#include "offers/banners/BannerViews.h"
#include "offers/banners/BannersBuyButtonListener.h"
#include "offers/banners/BannersDataModel.h"
#include "offers/banners/BannersRecords.h"
#include "offers/banners/BannersSystemController.h"
#include "offers/banners/IBattlePassBannerPage.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/Scene.h"
#include "store/screen/ContentControllers.h"
#include "tests/offers/OfferWorld.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {
namespace {

using namespace ombrix::offers;

// Shows offer banners in a test scene and checks what their built parts display or report. Build
// writes a banner record and makes the controllers that read it; a test then sets the failure
// count and the free play-on flag, and ShowBarBanner copies a banner made from those same objects
// into the scene. That order matters, because the copy is filled while its first frames run. The
// models and the hard-level list are shared by pointer and outlast a single Build, so a test that
// builds several times must put back what it changed. Named, Text and Gifts read the finished
// tree, hidden parts included.
class HardList final : public ombrix::gameplay::loop::HardLevelsBaseSO {
public:
    // A fixed answer: the tests vary hardness only through the two sets.
    int32_t GetLevelState() const override { return NormalState; }
    bool IsLevelHard(int32_t level) const override { return hard.count(level) != 0; }
    bool IsLevelSuperHard(int32_t level) const override { return superHard.count(level) != 0; }
    std::set<int32_t> hard;
    std::set<int32_t> superHard;
};

// Every (kind, tier) pair with the discount and the slogan key given for the play-on kinds.
std::string BannerRecord(float discount, const std::string& slogan, int version,
                         const std::string& items = R"({"_name":"VirtualCurrency","_amount":100})") {
    // The slogan and the items go into the JSON as they are, so a slogan must hold no quotes, and
    // items must be a comma-separated run of objects without the outer brackets.
    std::string list;
    // Kind 3 has only tier 0, which makes seven entries, not eight.
    for (const auto& [type, price] :
         std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}}) {
        // The comma goes before each entry but the first. The product id joins kind and tier with
        // nothing between them, so kind 1 at tier 0 becomes "velmora.banner.10".
        list += std::string(list.empty() ? "" : ",") + R"({"FeatureType":"Banner","BannerTypeModel":{"BannerType":)" +
                std::to_string(type) + R"(,"PriceType":)" + std::to_string(price) +
                R"(},"PopupHeaderLocalizationKey":"Banner_Header","PopupSloganLocalizationKey":")" + slogan +
                R"(","BannerBase":{"ProductID":{"ProductIdAndroid":"velmora.banner.)" + std::to_string(type) +
                std::to_string(price) + R"("},"DefaultPrice":2.99,"DiscountPercentage":)" + std::to_string(discount) +
                R"(},"ConsumableData":{"ConsumableItems":[)" + items + "]}}";
    }
    return R"({"version":)" + std::to_string(version) + R"(,"BannersList":[)" + list + "]}";
}

class BannerViews : public ::testing::Test {
protected:
    // Both keep static state that outlives the fixture, so a scene loaded by one test would
    // otherwise still count as loaded in the next.
    ~BannerViews() override {
        ombrix::utility::SceneListener::Reset();
        ombrix::utility::SceneManagerEvents::Reset();
    }
    // May be called several times in one test. Each call replaces the controller, the converter,
    // the configuration and the moves, while file, counts and hardLevels stay and carry their
    // state over.
    void Build(float discount, const std::string& slogan = "Banner_Slogan {0}",
               const std::string& items = R"({"_name":"VirtualCurrency","_amount":100})") {
        // Each build a newer record: the one copied for an earlier build would win otherwise.
        world.shipped["BannersData"] = BannerRecord(discount, slogan, ++version, items);
        // Level 30 is the one a test must put in the hard list to make the banner's level hard.
        world.core->SetCurrentLevel(30);
        // The new controller gets the old model, so a bought flag or view count set before this
        // build still holds.
        controller = std::make_shared<BannersSystemController>(file->Model, hardLevels, world.core);
        converter = std::make_shared<BannersDataConverter>(
            std::make_shared<BannersCurrentDataProvider>(ombrix::config::MakePathData(BannersRecordRow)));
        // Five moves for each of the first failures.
        world.shipped["PlayOnConfig"] =
            R"({"_version":1,"ExtraMoveStartFailCount":3,"ExtraMoveMultiplier":1,"MaxFailPlayOnSequenceCount":3,)"
            R"("MoveAmountWithCoin":5,"MaxExtraMoveCount":5})";
        // Made only once the configuration text above is in place, and before the moves controller
        // that is constructed with it.
        configs = std::make_shared<ombrix::gameplay::integration::PlayOnConfigInitializer>(
            world.timers, ombrix::gameplay::integration::PlayOnConfigInitializer::DefaultPath(), world.remote);
        // The task is kept in a member so that it is not destroyed when Build returns.
        started = configs->InitializeAsync();
        // A fresh object for each build, so Construct never runs twice on the same one.
        moves = std::make_shared<ombrix::gameplay::integration::Match3PlayOnExtraMoveController>();
        moves->Construct(counts, configs);
    }
    // A copy of the bar's banner in the scene, as the bar's window makes it.
    platform::GameObject& ShowBarBanner() {
        // The services are given by position, so a field added in the middle of the struct would
        // shift every later argument, the nulls included.
        const auto banner =
            MakePlayOnBarBanner({controller, converter, moves, counts, world.clock, hardLevels, world.core,
                                 stack.manager, nullptr, nullptr, Pictures(), nullptr, nullptr, nullptr});
        // EXPECT and not ASSERT, since ASSERT returns without a value and this function must
        // return a reference.
        EXPECT_NE(banner, nullptr);
        auto& copy = stack.ui.scene.instantiate(*banner, &stack.ui.Canvas());
        // Frames have to run before the caller looks, so that the copy's components have started
        // and filled their texts.
        stack.ui.Step(2);
        return copy;
    }
    // Pictures of the items the packs here hold, each named after its item.
    static std::shared_ptr<const ombrix::economy::flights::ConsumableItemUIHelper> Pictures() {
        // The sprite's name is the item's own name, which lets a test tell from the picture alone
        // which item a gift was made for.
        auto helper = std::make_shared<ombrix::economy::flights::ConsumableItemUIHelper>();
        std::vector<ombrix::economy::flights::VisualRef> visuals;
        const std::vector<std::string> names{"VirtualCurrency", "UnlimitedEnergy", "GPBooster1", "MPPowerUp1"};
        for (const auto& name : names) {
            auto visual = std::make_shared<ombrix::economy::flights::ConsumableItemObjectReference>();
            visual->sprite.name = name;
            visuals.push_back(visual);
        }
        // The two lists are read side by side: the visual at an index belongs to the name at that
        // index, so both must keep the same order and length.
        helper->Load(names, visuals);
        return helper;
    }
    // The texts of the gifts a pack row made, in order.
    static std::vector<std::string> Gifts(platform::GameObject* row) {
        std::vector<std::string> texts;
        // A missing row gives an empty list, so the caller's comparison fails with a readable
        // message and no null is followed.
        if (!row) return texts;
        // The true takes in inactive gifts as well, so a hidden gift would show up in the
        // comparison too.
        for (auto* gift : row->getComponentsInChildren<ombrix::store::InAppGiftObject>(true))
            texts.push_back(gift->GiftText ? gift->GiftText->text : "<none>");
        return texts;
    }
    // The part of that name, or a copy of it.
    static platform::GameObject* Named(platform::GameObject& root, const std::string& name) {
        // Searches depth first, parents before children, and the first match wins. Instantiated
        // objects carry the "(Clone)" suffix, so both spellings count. Inactive parts are found
        // too, so finding one says nothing of whether it is visible; tests ask activeSelf for
        // that.
        if (root.name() == name || root.name() == name + "(Clone)") return &root;
        for (size_t i = 0; i < root.childCount(); ++i)
            if (auto* found = Named(root.child(i), name)) return found;
        return nullptr;
    }
    static std::string Text(platform::GameObject* object) {
        auto* text = object ? object->getComponentInChildren<platform::UIText>(true) : nullptr;
        return text ? text->text : std::string("<none>");
    }

    // Declared first and therefore destroyed last, after the controllers that were given its
    // clock, core data and timers.
    OfferWorld world;
    PopupStack stack;
    // Owns the banner model that the controller and the claim listeners change.
    std::shared_ptr<banners::BannersDataProvider> file = std::make_shared<banners::BannersDataProvider>();
    std::shared_ptr<HardList> hardLevels = std::make_shared<HardList>();
    // One object for the moves, the banners and the carousel page, so a count set here reaches all
    // of them.
    std::shared_ptr<ombrix::gameplay::integration::PlayOnCommonDataModel> counts =
        std::make_shared<ombrix::gameplay::integration::PlayOnCommonDataModel>();
    std::shared_ptr<ombrix::gameplay::integration::Match3PlayOnExtraMoveController> moves =
        std::make_shared<ombrix::gameplay::integration::Match3PlayOnExtraMoveController>();
    std::shared_ptr<ombrix::gameplay::integration::PlayOnConfigInitializer> configs;
    platform::Task<> started;
    std::shared_ptr<BannersSystemController> controller;
    std::shared_ptr<BannersDataConverter> converter;
    // Raised before use, so the first build writes version 1.
    int version = 0;
};

}  // namespace

TEST_F(BannerViews, TheBadgeShowsOnlyWithADiscountAndAnEmptySloganKeyHidesTheSlogan) {
    struct Case {
        float discount;
        std::string slogan;
        bool badge;
        bool sloganShown;
    };
    // Zero discount hides the badge, 25 shows it. The last case has a slogan of spaces only, which
    // must hide the slogan just as an empty one does.
    for (const auto& c : {Case{0.0f, "Banner_Slogan {0}", false, true}, Case{25.0f, "", true, false},
                          Case{25.0f, "   ", true, false}}) {
        Build(c.discount, c.slogan);
        // A second failure with the free play-on taken meets the condition for the banner page to
        // be made; without it there would be no badge or slogan to look at.
        counts->SetGameFailCount(2);
        counts->SetHasPlayerGetFreePlayOn(true);
        auto& slot = ShowBarBanner();
        auto* badge = Named(slot, PlayOnBannerNames::Badge);
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->activeSelf(), c.badge) << c.discount;
        if (c.badge) {
            EXPECT_NE(Text(badge).find("25"), std::string::npos) << Text(badge);
            // Finding "25" alone would also pass if the number were put beside an unfilled
            // placeholder, so the placeholder must be gone as well.
            EXPECT_EQ(Text(badge).find("{0}"), std::string::npos) << Text(badge);
        }
        EXPECT_EQ(Named(slot, PlayOnBannerNames::Slogan)->activeSelf(), c.sloganShown) << "'" << c.slogan << "'";
        slot.destroy();
        // The step lets the destroyed slot go before the next case puts another one on the same
        // canvas.
        stack.ui.Step(1);
    }
}

TEST_F(BannerViews, ThePlayOnSloganAndImageShowTheExtraMoves) {
    Build(0.0f);
    counts->SetGameFailCount(2);
    counts->SetHasPlayerGetFreePlayOn(true);
    auto& slot = ShowBarBanner();
    // Two failures are below the configured start of 3 for extra moves, so the amount is the plain
    // 5 for coins. Checking it first separates a wrong amount from a wrong text.
    ASSERT_EQ(moves->GetMoveAmountToAdd(true, 2), 5);
    EXPECT_EQ(Text(Named(slot, "BannerMoves")), "+5");
    EXPECT_EQ(Text(Named(slot, PlayOnBannerNames::Slogan)), "Banner_Slogan 5") << "the key's own text, filled";
}

TEST_F(BannerViews, InAnOrdinaryLevelTheBannerCountsAMinuteDownAndGoesAHardLevelKeepsIt) {
    for (const bool hard : {false, true}) {
        Build(0.0f);
        // The list is consulted for the current level, which Build has set to 30.
        if (hard) hardLevels->hard.insert(30);
        counts->SetGameFailCount(2);
        counts->SetHasPlayerGetFreePlayOn(true);
        auto& slot = ShowBarBanner();
        // Held as a Ref because the banner may be destroyed during the countdown: a Ref then turns
        // false, where a plain pointer would dangle. The timer below can be a plain pointer, as it
        // is not read once the countdown starts.
        platform::Ref<platform::GameObject> banner = Named(slot, PlayOnBannerNames::Banner);
        auto* timer = Named(slot, PlayOnBannerNames::Timer);
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->activeSelf(), !hard);
        // Waits for the first text instead of a fixed number of frames; the limit of 100 ends the
        // wait when no text comes.
        for (int frame = 0; frame < 100 && Text(timer).empty(); ++frame) stack.ui.Step(1);
        if (!hard) {
            EXPECT_EQ(Text(timer), "01:00") << "the first tick";
        }
        // The game's clock and the scene's time move together, one second at a time, so the
        // countdown sees a steady pace whichever it follows. 62 seconds leave two to spare after
        // the 60 it counts.
        for (int second = 0; second < 62; ++second) {
            world.clock->present = world.clock->present.AddSeconds(1);
            stack.ui.Seconds(1.0f);
        }
        EXPECT_EQ(static_cast<bool>(banner), hard) << (hard ? "a hard level keeps it" : "the minute removes it");
        slot.destroy();
        stack.ui.Step(1);
        // Build keeps the same list, so a level left in it would make later rounds hard too.
        hardLevels->hard.clear();
    }
}

namespace {

// A pass that is running and not completed, which leaves ownership as the only thing that decides
// whether its page appears. The calls that would start something do nothing.
class RunningPass final : public ombrix::gameplay::loop::BattlePassController {
public:
    bool IsBattlePassActive() const override { return true; }
    bool IsBattlePassCompleted() const override { return false; }
    void StartBattlePass() override {}
    void StartEventSequence(const std::string&) override {}
    void SendOpenEvent() override {}
};

class PassOwnership final : public ombrix::gameplay::loop::BattlePassDataModel {
public:
    int32_t TempKeyCount() const override { return 0; }
    bool IsOwned() const override { return owned; }
    void SetTempKeyCount(int32_t) override {}
    // Open to the test, which turns it on between two builds of the banner.
    bool owned = false;
};

// Notes where the pass's part was asked to dress a page.
class DressedPages final : public IBattlePassBannerPage {
public:
    void Dress(platform::GameObject& page, platform::GameObject& content, const std::string& eventSource) override {
        // Written as page, slash, content, space, source, so one string comparison checks all
        // three arguments, and the vector's length checks the number of calls.
        dressed.push_back(page.name() + "/" + content.name() + " " + eventSource);
    }
    std::vector<std::string> dressed;
};

}  // namespace

TEST_F(BannerViews, TheGameCarouselHasThePassesPageForTheRunningUnboughtPassDressedByThePass) {
    Build(0.0f);
    counts->SetHasPlayerGetFreePlayOn(true);
    counts->SetGameFailCount(2);
    auto pass = std::make_shared<RunningPass>();
    auto ownership = std::make_shared<PassOwnership>();
    auto dresser = std::make_shared<DressedPages>();
    PlayOnBannerServices services{controller,    converter, moves,   counts,     world.clock, hardLevels, world.core,
                                  stack.manager, nullptr,   nullptr, Pictures(), nullptr,     nullptr,    nullptr};
    // The three pass services are set by name after the positional ones. Leaving them unset, as
    // ShowBarBanner does, gives a bar without a pass to advertise.
    services.battlePassModel = ownership;
    services.battlePass = pass;
    services.battlePassPage = dresser;
    // Captures the services by reference and makes a new banner on each call, so a change of
    // ownership between calls is seen by the second one.
    const auto show = [&] {
        const auto banner = MakePlayOnBarBanner(services);
        auto& copy = stack.ui.scene.instantiate(*banner, &stack.ui.Canvas());
        stack.ui.Step(2);
        return &copy;
    };
    auto* bar = show();
    // A single entry also proves that the page was dressed once and not again on the second frame.
    EXPECT_EQ(dresser->dressed, std::vector<std::string>{"BattlePassPage/Content playon_banner"});
    EXPECT_NE(Named(*bar, PlayOnBannerNames::BattlePassPage), nullptr);
    bar->destroy();
    stack.ui.Step(1);

    // The services hold this same object, so nothing has to be wired again before the next show.
    ownership->owned = true;
    EXPECT_EQ(Named(*show(), PlayOnBannerNames::BattlePassPage), nullptr) << "a bought pass has no page";
}

TEST_F(BannerViews, TheBarBannerAndTheCarouselPageWaitForTheFreePlayOnToBeTaken) {
    Build(0.0f);
    // Constructed on its own, without an object in the scene, because only its opening condition
    // is asked. The bar is then built from the same counts to show that both agree.
    ScrollViewBannerElementPlayOnBanner page;
    page.Construct(counts, controller);
    counts->SetGameFailCount(1);
    EXPECT_FALSE(page.BannerOpenCondition()) << "first failure, free play-on not taken";
    {
        auto& bar = ShowBarBanner();
        EXPECT_EQ(Named(bar, PlayOnBannerNames::Page), nullptr) << "the carousel made no banner page";
        EXPECT_NE(Named(bar, PlayOnBannerNames::PacksPage), nullptr) << "the packs' page shows always";
        bar.destroy();
        stack.ui.Step(1);
    }
    counts->SetHasPlayerGetFreePlayOn(true);
    EXPECT_TRUE(page.BannerOpenCondition());
    // The flag is taken back so that the count alone must open the page: one failure without the
    // free play-on keeps it closed, two open it.
    counts->SetGameFailCount(2);
    counts->SetHasPlayerGetFreePlayOn(false);
    EXPECT_TRUE(page.BannerOpenCondition()) << "a later failure";
    EXPECT_NE(Named(ShowBarBanner(), PlayOnBannerNames::Page), nullptr);
}

TEST_F(BannerViews, APlayOnBannerClaimMarksItBoughtOnceAndTellsThePlayOnEachTime) {
    Build(0.0f);
    auto bus = std::make_shared<platform::SignalBus>();
    // The signal has to be declared before anything subscribes to it or fires it.
    bus->DeclareSignal<ombrix::gameplay::match3::SignalPlayOnBannerPurchaseSuccess>();
    int heard = 0;
    // The subscription is kept in a local because the handler must stay connected through both
    // claims.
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
    // Counts change notices apart from the flag's value, since the flag reads true after the
    // second claim whether or not it was written again.
    auto watch = file->Model->OnChanged().connect([&](auto&, const auto&) { ++changes; });
    claim.OnClickListener();
    EXPECT_TRUE(file->Model->IsBought());
    // The second claim finds the flag already set and raises no change, yet the signal must still
    // go out, because each purchase has its own play-on to grant.
    claim.OnClickListener();
    EXPECT_TRUE(file->Model->IsBought());
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(changes, 1) << "set once";
}

TEST_F(BannerViews, ALifeBannerClaimClosesOnlyTheTopmostPopup) {
    // Both names are registered before they are opened, and each popup gets its own frames, so the
    // purchase popup surely lies on top of the shop.
    stack.Add("Popup_LifeShop");
    stack.Add("Popup_PurchaseCompleteMultiple_InOut");
    stack.manager->OpenPopup("Popup_LifeShop");
    stack.ui.Step(3);
    stack.manager->OpenPopup("Popup_PurchaseCompleteMultiple_InOut");
    stack.ui.Step(3);
    auto& object = stack.ui.Rect("Claim");
    auto& claim = object.addComponent<InGameBannersLifeBannerPurchaseCompleteButtonListener>();
    // No signal bus is passed: unlike the play-on claim, this one has no play-on to tell.
    claim.Construct({std::make_shared<ombrix::data::PlayerData>(), std::make_shared<ombrix::data::PlayerData>(),
                     stack.manager, nullptr, file->Model});
    claim.OnClickListener();
    stack.ui.Step(5);
    EXPECT_EQ(stack.Names(), "Popup_LifeShop");
}

TEST_F(BannerViews, TheLifeBannersSourceNamesTheLifeShopOnTheMapAndTheRetryPopupElsewhere) {
    Build(0.0f);
    for (const bool onMap : {true, false}) {
        // The static listener would otherwise still hold the scene of the round before.
        ombrix::utility::SceneListener::Reset();
        ombrix::utility::SceneManagerEvents::Reset();
        // Subscribing must come after the reset and before the load, or the listener would miss
        // the scene change.
        ombrix::utility::SceneListener::SubscribeToSceneManager();
        ombrix::utility::SceneManagerEvents::LoadedAndActivated(onMap ? "Map" : "Game");
        // A bare view, neither constructed nor placed in the scene, is enough, since its source
        // depends only on the loaded scene.
        LifeBannerUI life;
        EXPECT_EQ(life.Source(), onMap ? "lifeshop_banner_life" : "retrypopup_banner_life");
    }
}

TEST_F(BannerViews, ThePackShowsEachFamilyInItsOwnRowAndHidesTheRowsItLacks) {
    Build(0.0f, "Banner_Slogan {0}", R"({"_name":"VirtualCurrency","_amount":396},{"_name":"GPBooster1","_amount":2})");
    counts->SetGameFailCount(2);
    counts->SetHasPlayerGetFreePlayOn(true);
    auto& slot = ShowBarBanner();
    auto* pack = Named(slot, PlayOnBannerNames::Pack);
    ASSERT_NE(pack, nullptr);
    // The search starts at the pack and not at the slot, so a part of the same name on another
    // page cannot answer. Coins show the bare amount, without the "x" that boosters get.
    EXPECT_EQ(Gifts(Named(*pack, "Coins")), std::vector<std::string>{"396"});
    EXPECT_EQ(Gifts(Named(*pack, "Boosters")), std::vector<std::string>{"x2"}) << "boosters read as a count";
    EXPECT_FALSE(Named(*pack, "PowerUps")->activeSelf()) << "a family the pack lacks hides its row";
    EXPECT_FALSE(Named(*pack, "UnlimitedPowerUps")->activeSelf());
    auto* coin = Named(*pack, "Coins")->getComponentInChildren<ombrix::store::InAppGiftObject>(true);
    ASSERT_NE(coin, nullptr);
    // The picture is found by the item's name, so the sprite's name shows that the right visual
    // reached the gift.
    EXPECT_EQ(coin->GiftImage->sprite.name, "VirtualCurrency");
}

TEST_F(BannerViews, EachPackRowReadsItsOwnFamily) {
    // Rows that start before their view still read its product.
    Build(0.0f, "Banner_Slogan {0}",
          R"({"_name":"VirtualCurrency","_amount":300},{"_name":"UnlimitedEnergy","_amount":1800},)"
          R"({"_name":"MPPowerUp1","_amount":3})");
    auto& object = stack.ui.Rect("Banner");
    // Inactive while it is put together, so that no row starts before the view has its picture
    // helper, controller and converter and all the rows are there.
    object.setActive(false);
    auto& view = object.addComponent<LifeBannerUI>();
    view.dataHelper = Pictures();
    view.Construct(controller, converter);
    std::map<std::string, platform::GameObject*> rows;
    // The tag carries the row's class as an ordinary argument, as a lambda's type parameter cannot
    // be named at the call without awkward syntax.
    const auto add = [&](auto tag, const std::string& name) {
        using Row = typename decltype(tag)::type;
        auto& row = object.createChild(name);
        row.addComponent<platform::RectTransform>();
        row.addComponent<Row>();
        rows[name] = &row;
    };
    add(std::type_identity<BannerEnergyContentController>{}, "Energy");
    add(std::type_identity<BannerVirtualCurrencyContentController>{}, "Coins");
    add(std::type_identity<BannerVirtualCurrencyAndEnergyContentController>{}, "CoinsAndLives");
    add(std::type_identity<BannerMenuPlayBoostersContentController>{}, "PowerUps");
    add(std::type_identity<BannerUnlimitedMenuPlayBoostersContentController>{}, "UnlimitedPowerUps");
    add(std::type_identity<BannerGameplayBoostersContentController>{}, "Boosters");
    object.setActive(true);
    stack.ui.Step(2);
    // A hidden row counts as zero without its gifts being read. The component is looked up by its
    // shared base class, so one lookup serves all six row types.
    const auto count = [&](const std::string& name) {
        auto* row = rows[name];
        return row->activeSelf() ? row->template getComponent<ombrix::store::ContentControllerAbstract<BannersUI>>()
                                       ->GiftDictionary.size()
                                 : size_t{0};
    };
    EXPECT_EQ(count("Energy"), 1u);
    EXPECT_EQ(count("Coins"), 1u);
    // This row takes both families: the 300 coins and the 1800 of energy that the two rows above
    // each show alone.
    EXPECT_EQ(count("CoinsAndLives"), 2u);
    // MPPowerUp1 belongs to the counted power-ups, so the row for unlimited ones stays at zero.
    EXPECT_EQ(count("PowerUps"), 1u);
    EXPECT_EQ(count("UnlimitedPowerUps"), 0u);
    EXPECT_EQ(count("Boosters"), 0u);
    // The zero above could also come from a visible but empty row, so the hiding is checked
    // separately.
    EXPECT_FALSE(rows["Boosters"]->activeSelf());
}

TEST_F(BannerViews, AForcedKindSwapsTheBarsBannerForThatKindsBanner) {
    Build(0.0f);
    counts->SetGameFailCount(2);
    counts->SetHasPlayerGetFreePlayOn(true);
    auto& slot = ShowBarBanner();
    // The false leaves out inactive banners, so the size is the number of banners the player sees.
    ASSERT_EQ(slot.getComponentsInChildren<PlayOnBannerUI>(false).size(), 1u);
    auto* first = slot.getComponentInChildren<PlayOnBannerUI>(false);
    // The colour is copied before the switch, to compare with the new banner's colour later.
    const auto firstFace = first->gameObject().getComponent<platform::Image>()->color();
    // Nothing is rebuilt by the test here: the banner already in the scene has to react to the
    // change by itself.
    controller->ChangeCurrentTypeForTestUser({BannersType::HardLevel, BannersPriceType::LowPrice});
    stack.ui.Step(2);
    const auto shown = slot.getComponentsInChildren<PlayOnBannerUI>(false);
    ASSERT_EQ(shown.size(), 1u) << "the banner shown before is hidden";
    EXPECT_NE(shown[0], first);
    EXPECT_NE(shown[0]->gameObject().getComponent<platform::Image>()->color(), firstFace) << "the hard kind's own";
    EXPECT_EQ(shown[0]->GetBannerTypeModel(), BannerTypeModel(BannersType::HardLevel, BannersPriceType::LowPrice));
    EXPECT_TRUE(shown[0]->Filled());
}

TEST_F(BannerViews, TheLifeBannerShowsItsArtAndItsBuyReportsTheRetryPopupOutsideTheMap) {
    Build(25.0f);
    const auto banner = MakeLifeBanner({controller, converter, stack.manager, nullptr, nullptr, Pictures()}, {0, 0});
    ASSERT_NE(banner, nullptr);
    auto& copy = stack.ui.scene.instantiate(*banner, &stack.ui.Canvas());
    stack.ui.Step(2);
    EXPECT_NE(Named(copy, "BannerLifeArt"), nullptr) << "the life art";
    EXPECT_EQ(Named(copy, "BannerBgLow"), nullptr) << "and no tier background";
    // The record's default pack holds coins only, so this row for two families has a single gift.
    EXPECT_EQ(Gifts(Named(copy, "CoinsAndLives")), std::vector<std::string>{"100"});
    EXPECT_NE(Text(Named(copy, PlayOnBannerNames::Badge)).find("25"), std::string::npos);
    std::vector<std::string> clicks;
    auto heard =
        controller->OnBannerPopupClickAction.connect([&](const std::string& source, const BannerTypeModel& model) {
            clicks.push_back(source);
            EXPECT_EQ(model, BannerTypeModel(BannersType::Life, BannersPriceType::LowPrice));
        });
    // A buy without a store that is up opens this popup, so the stack has to know it before the
    // click.
    stack.Add("Popup_NoConnection");
    copy.getComponentInChildren<LifeBannersBuyButtonListener>()->OnClickListener();
    // No map has been loaded in this test, so the source is the retry popup's, and the single
    // entry shows that one click reports once.
    EXPECT_EQ(clicks, std::vector<std::string>{"retrypopup_banner_life"});
}

}  // namespace velmora_test
