// The offer feature as the application's container composes it from its three project
// installers over the shipped records and a fresh data folder: the current-data files of a first
// start, the seven analytics handlers listening from the start with the exact pairs of each
// kind, and the testers' offer and banner switches.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analytics/EventAnalyticAdditionalParameters.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "offers/banners/BannerSystemInstaller.h"
#include "offers/banners/BannersDataModel.h"
#include "offers/banners/BannersSystemController.h"
#include "offers/composition/OffersEventHandlers.h"
#include "offers/composition/OffersTestPanelFunctions.h"
#include "offers/composition/TierSystemProjectInstaller.h"
#include "offers/kinds/BuyOneGetTwoOffer.h"
#include "offers/kinds/ChooseOneOffer.h"
#include "offers/kinds/EnchantedPathOffer.h"
#include "offers/kinds/GrowingOffer.h"
#include "offers/kinds/PickOneBuyAllOffer.h"
#include "offers/kinds/TraditionalController.h"
#include "offers/system/ActiveOfferHolder.h"
#include "offers/system/OfferSystemController.h"
#include "offers/system/OfferSystemInstaller.h"
#include "offers/system/OffersDataModel.h"
#include "offers/system/OffersNotificationDataModel.h"
#include "offers/system/TierDataModel.h"
#include "offers/system/TierManager.h"
#include "platform/base/Log.h"
#include "platform/canvas/InputField.h"
#include "platform/content/ContentResources.h"
#include "platform/content/ContentStore.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/task/FrameTasks.h"
#include "tests/support/SettableUtcClock.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {
namespace {

namespace offers = ombrix::offers;
namespace sig = ombrix::signals;
using Lists = ombrix::systems::analytics::analyticsevent::EventListsData;
using Texts = Lists::TextList;
using Longs = Lists::LongList;

// One popup event as the bus delivered it. The lists are copied, so they outlast the signal, and
// they keep the order of the pairs, so comparing them also checks that order.
struct Heard {
    std::string event;
    Texts texts;
    Longs longs;
};

// One report of earned currency. The source tells a free reward, which carries the kind's name,
// from a paid one, which carries "InApp".
struct Earned {
    std::string source;
    Texts texts;
    Longs longs;
};

// A signal without lists and one whose lists hold no texts both read as empty, so callers need no
// null checks.
Texts TextsOf(const std::shared_ptr<Lists>& lists) {
    return lists && lists->Parameters() ? *lists->Parameters() : Texts{};
}
// Kinds that report no step therefore compare equal to an empty list, whether the number list is
// absent or just empty.
Longs LongsOf(const std::shared_ptr<Lists>& lists) {
    return lists && lists->LongParameters() ? *lists->LongParameters() : Longs{};
}

// The staged parameters are static and shared by the whole test process, so they would outlive a
// rig. The rig clears them once it has started, and the tests that stage some clear them again at
// their end.
void ClearStaged() { ombanalytics::EventAnalyticAdditionalParameters::SetAdditionalParameters(Lists()); }

// The application's container with the offer feature bound by its installers, in their order.
class ComposedOffers {
public:
    // `groupedBanners`: the banners bound through their installer's three groups.
    explicit ComposedOffers(bool groupedBanners = false) {
        // Signals are declared and subscribed to before the installers run, so the recording also
        // covers whatever is sent while the container starts.
        bus->DeclareSignal<sig::IAnalyticPopupEvents::PopupOpen>();
        bus->DeclareSignal<sig::IAnalyticPopupEvents::PopupClick>();
        bus->DeclareSignal<sig::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency>();
        open_ = bus->Subscribe<sig::IAnalyticPopupEvents::PopupOpen>([this](const auto& s) {
            heard.push_back({"popup_open", TextsOf(s.EventListsData), LongsOf(s.EventListsData)});
        });
        click_ = bus->Subscribe<sig::IAnalyticPopupEvents::PopupClick>([this](const auto& s) {
            heard.push_back({"popup_click", TextsOf(s.EventListsData), LongsOf(s.EventListsData)});
        });
        earn_ = bus->Subscribe<sig::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency>([this](const auto& s) {
            earned.push_back({s.Source, TextsOf(s.EventListsData), LongsOf(s.EventListsData)});
        });
        // The bus, the frame tasks, the clock and the core model come from the rig instead of an
        // installer, so the tests can move the time and listen on the very bus the feature uses.
        project.bindInstance(bus);
        project.bindInstance(tasks);
        project.bindInstance<ombrix::utilities::common::IDateTimeNowProvider>(clock);
        project.bindInstance(core);
        offers::TierSystemProjectInstaller().InstallBindings(project);
        offers::OfferSystemProjectInstaller().InstallBindings(project);
        offers::BannerSystemProjectInstaller banners;
        // Both branches have to leave the same bindings behind; the test of the three groups takes
        // the first one, the other tests the second.
        if (groupedBanners) {
            banners.BindBanners(project);
            banners.BindMainGroup(project);
            banners.BindMapGroup(project);
        } else {
            banners.InstallBindings(project);
        }
        // Starting comes after the last binding. The analytics handlers exist from here on, which
        // is why the tests can send events without resolving a handler first.
        project.start();
        ClearStaged();
    }
    // Disposed in the destructor's body, while the bus, the frame loop, the clock and the data
    // folder still exist.
    ~ComposedOffers() { project.dispose(); }

    template <class T>
    std::shared_ptr<T> Get() {
        return project.resolve<T>();
    }
    void SetTier(int tier) { Get<offers::TierDataModel>()->SetTierLevel(tier); }
    // The kind's saved state restarted at the player's tier now.
    template <class Model>
    void RestartAtTier(Model& model, int tier) {
        // The tier goes first because ResetData is handed the tier manager: in the other order the
        // kind would restart at the tier the player had before.
        SetTier(tier);
        model.ResetData(*Get<offers::OffersDataModel>(), *Get<offers::OffersNotificationDataModel>(), "test", 0, 1,
                        *Get<offers::TierManager>());
    }

    // Declared first, so the folder exists before anything can write a file and is removed after
    // the other members are gone.
    TempDataFolder folder;
    platform::ScopedResources resources{platform::ContentResources::loaderFor(platform::ContentStore::shipped())};
    platform::FrameLoop loop;
    // Built on the loop, so it has to stay below it.
    std::shared_ptr<platform::FrameTasks> tasks = std::make_shared<platform::FrameTasks>(loop);
    std::shared_ptr<SettableUtcClock> clock =
        std::make_shared<SettableUtcClock>(platform::DateTime(2027, 1, 1, 12, 0, 0, platform::DateTimeKind::Utc));
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::vector<Heard> heard;
    std::vector<Earned> earned;
    platform::DiContainer project;

private:
    // Declared last and so destroyed first: the callbacks capture the rig and push into the
    // vectors above, and must be gone before those are.
    platform::SignalSubscription open_;
    platform::SignalSubscription click_;
    platform::SignalSubscription earn_;
};

// The six pairs of an offer's popup report in the order they must arrive. The tier is a text here,
// not a number; position 0 is the item id and position 4 the tier, which the panel tests rely on.
// Banner reports have no tier and are written out in their own test.
Texts PopupPairs(const std::string& item, const std::string& source, const std::string& name, const std::string& type,
                 const std::string& tier, const std::string& feature) {
    return {{"item_id", item}, {"popup_source", source}, {"popup_name", name},
            {"type", type},    {"Tier", tier},           {"FeatureType", feature}};
}

TEST(OfferComposition, AFirstStartWritesEachCurrentDataFileFromTheShippedRecord) {
    // Declared before the rig, here and in the tests below, so that it also captures what is
    // logged while the rig is built and torn down.
    platform::LogCapture quiet;
    ComposedOffers offers;
    // Only the existence of the files is checked here; the product looked up below shows that a
    // record can be read.
    for (const char* name : {"bogtdjx", "codjx", "epdjx", "grwdjx", "pobadjx", "tradjx", "bandjx"})
        EXPECT_TRUE(std::filesystem::exists(offers.folder.path() / name)) << name;
    // Only the remote configuration writes the caches.
    EXPECT_FALSE(std::filesystem::exists(offers.folder.path() / "tradj"));
    // The converters work from those copies.
    ASSERT_NE(offers.Get<offers::TraditionalDataConverter>()->GetOfferProduct(1), nullptr);
    EXPECT_EQ(offers.Get<offers::TraditionalDataConverter>()->GetOfferProduct(1)->ProductID,
              "com.velmora.offer_traditional_t1");
}

// Each kind's popup report, opened and clicked, with the player at tier 2.
TEST(OfferComposition, EachKindsPopupEventsCarryItsPairsInOrderFromTheStart) {
    platform::LogCapture quiet;
    ComposedOffers offers;
    // These two kinds are restarted so that their saved state is at tier 2. The other three report
    // tier 2 from the player's tier alone.
    offers.RestartAtTier(*offers.Get<offers::BuyOneGetTwoDataModel>(), 2);
    offers.RestartAtTier(*offers.Get<offers::GrowingDataModel>(), 2);
    // The order number counts from zero and the reported step from one: order 1 gives the product
    // id ending in "_o1" and step 2.
    offers.Get<offers::GrowingDataModel>()->SetCurrentOrderNumber(1);
    offers.SetTier(2);

    // One kind with what it must report. The clicked id is what the caller passes; kinds that sell
    // a single product report their own id instead, which the value "ignored" brings out. Where
    // open and click differ, they differ in the item id only.
    struct Case {
        std::shared_ptr<offers::OfferController> controller;
        std::string source;
        std::string clickedId;
        Texts open;
        Texts click;
        Longs longs;
    };
    // Opening a popup with several choices reports all their ids as one text, in option order,
    // joined by commas without spaces. A click names just the chosen one.
    const std::string chooseIds =
        "com.velmora.offer_chooseone_t2_o0,com.velmora.offer_chooseone_t2_o1,com.velmora.offer_chooseone_t2_o2";
    const std::string pickIds =
        "com.velmora.offer_pickone_t2_o0,com.velmora.offer_pickone_t2_o1,com.velmora.offer_pickone_t2_o2,"
        "com.velmora.offer_pickone_t2_o3";
    const std::vector<Case> cases = {
        {offers.Get<offers::BuyOneGetTwoController>(),
         "buyonegettwo_map",
         "ignored",
         PopupPairs("com.velmora.offer_buyonegettwo_t2", "buyonegettwo_map", "BuyOneGetTwo", "inapp", "2",
                    "BuyOneGetTwo"),
         PopupPairs("com.velmora.offer_buyonegettwo_t2", "buyonegettwo_map", "BuyOneGetTwo", "inapp", "2",
                    "BuyOneGetTwo"),
         {}},
        {offers.Get<offers::ChooseOneController>(),
         "chooseone_map",
         "com.velmora.offer_chooseone_t2_o1",
         PopupPairs(chooseIds, "chooseone_map", "ChooseOne", "inapp", "2", "ChooseOne"),
         PopupPairs("com.velmora.offer_chooseone_t2_o1", "chooseone_map", "ChooseOne", "inapp", "2", "ChooseOne"),
         {}},
        // An empty clicked id is reported as it came.
        {offers.Get<offers::PickOneBuyAllController>(),
         "pickonebuyall_map",
         "",
         PopupPairs(pickIds, "pickonebuyall_map", "PickOneBuyAll", "inapp", "2", "PickOneBuyAll"),
         PopupPairs("", "pickonebuyall_map", "PickOneBuyAll", "inapp", "2", "PickOneBuyAll"),
         {}},
        {offers.Get<offers::GrowingController>(),
         "growingoffer_map",
         "ignored",
         PopupPairs("com.velmora.offer_growing_t2_o1", "growingoffer_map", "Growing", "inapp", "2", "Growing"),
         PopupPairs("com.velmora.offer_growing_t2_o1", "growingoffer_map", "Growing", "inapp", "2", "Growing"),
         {{"step", 2}}},
        {offers.Get<offers::TraditionalController>(),
         "traditional_map",
         "ignored",
         PopupPairs("com.velmora.offer_traditional_t2", "traditional_map", "Traditional", "inapp", "2", "Traditional"),
         PopupPairs("com.velmora.offer_traditional_t2", "traditional_map", "Traditional", "inapp", "2", "Traditional"),
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        // Emptied for each kind, so the count of two below means one report per call: the handlers
        // of the other kinds kept silent.
        offers.heard.clear();
        c.controller->SendPopupOpenEvent(c.source, "");
        c.controller->SendPopupClickEvent(c.source, c.clickedId);
        // Stops the whole test when the count is wrong, since the lines below index both entries.
        ASSERT_EQ(offers.heard.size(), 2u);
        EXPECT_EQ(offers.heard[0].event, "popup_open");
        EXPECT_EQ(offers.heard[0].texts, c.open);
        EXPECT_EQ(offers.heard[0].longs, c.longs);
        EXPECT_EQ(offers.heard[1].event, "popup_click");
        EXPECT_EQ(offers.heard[1].texts, c.click);
    }
}

TEST(OfferComposition, EnchantedPathReportsFreeAndPaidStepsWithTheirTiers) {
    platform::LogCapture quiet;
    ComposedOffers offers;
    const auto model = offers.Get<offers::EnchantedPathDataModel>();
    const auto path = offers.Get<offers::EnchantedPathController>();
    // At tier 1 with no progress the path stands on its first step. Progress counts from zero and
    // reported steps from one, so progress 0 is step 1 and progress 3 is step 4.
    offers.RestartAtTier(*model, 1);
    ombrix::data::ConsumableData reward;

    // The first step is free: nothing to buy, event tier 0.
    path->SendPopupOpenEvent("enchantedpath_map", "");
    // An empty reward will do: the checked pairs depend on the step and its tiers, not on what is
    // given.
    path->SendEarnVirtualCurrency(reward);
    ASSERT_EQ(offers.heard.size(), 1u);
    EXPECT_EQ(offers.heard[0].texts,
              PopupPairs("", "enchantedpath_map", "EnchantedPath", "free", "0", "EnchantedPath"));
    // The same step goes out under two keys: "step" with the popup event, "RewardStep" with the
    // earnings.
    EXPECT_EQ(offers.heard[0].longs, (Longs{{"step", 1}}));
    ASSERT_EQ(offers.earned.size(), 1u);
    EXPECT_EQ(offers.earned[0].source, "EnchantedPath");
    EXPECT_EQ(offers.earned[0].texts, (Texts{{"RewardType", "Free"}, {"FeatureType", "EnchantedPath"}, {"Tier", "0"}}));
    EXPECT_EQ(offers.earned[0].longs, (Longs{{"RewardStep", 1}}));

    // The fourth step is the first paid one; the purchase sells the inner tier, which the staged
    // parameters report in place of the event tier.
    model->SetCurrentStepProgress(3);
    // The tiers in play are all different, so each expected value shows which one was used: the
    // path was restarted at 1 and the product id ends in t1, the popup and the earnings report
    // event tier 2, and the staged parameters report inner tier 3.
    model->SetCurrentEventTier(2);
    model->SetCurrentInnerTier(3);
    // Drops the reports of the free step, so the counts below are for the paid step alone.
    offers.heard.clear();
    offers.earned.clear();
    path->SendPopupOpenEvent("enchantedpath_map", "");
    path->SetEventAnalyticAdditionalParameters("enchantedpath_map");
    path->SendEarnVirtualCurrency(reward);
    ASSERT_EQ(offers.heard.size(), 1u);
    EXPECT_EQ(offers.heard[0].texts, PopupPairs("com.velmora.offer_enchantedpath_t1", "enchantedpath_map",
                                                "EnchantedPath", "inapp", "2", "EnchantedPath"));
    EXPECT_EQ(offers.heard[0].longs, (Longs{{"step", 4}}));
    // Staging sends no signal: these pairs wait in the shared store. They carry neither an item id
    // nor a type.
    const auto& staged = ombanalytics::EventAnalyticAdditionalParameters::Staged();
    EXPECT_EQ(*staged.Parameters(), (Texts{{"popup_source", "enchantedpath_map"},
                                           {"popup_name", "EnchantedPath"},
                                           {"FeatureType", "EnchantedPath"},
                                           {"Tier", "3"}}));
    EXPECT_EQ(*staged.LongParameters(), (Longs{{"RewardStep", 4}}));
    ASSERT_EQ(offers.earned.size(), 1u);
    // The same call as for the free step, now with "InApp" as its source and "Paid" as its reward
    // type, because the model stands on a paid step.
    EXPECT_EQ(offers.earned[0].source, "InApp");
    EXPECT_EQ(offers.earned[0].texts, (Texts{{"RewardType", "Paid"}, {"FeatureType", "EnchantedPath"}, {"Tier", "2"}}));
    ClearStaged();
}

TEST(OfferComposition, PurchaseParametersKeepTheLastSetAndOnlyTwoKindsReportEarnings) {
    platform::LogCapture quiet;
    ComposedOffers offers;
    offers.SetTier(3);
    // Staged only to be replaced: if the second call added to the first, the pairs of both kinds
    // would be in the list below.
    offers.Get<offers::TraditionalController>()->SetEventAnalyticAdditionalParameters("traditional_map");
    offers.Get<offers::PickOneBuyAllController>()->SetEventAnalyticAdditionalParameters("pickonebuyall_store");
    const auto& staged = ombanalytics::EventAnalyticAdditionalParameters::Staged();
    EXPECT_EQ(*staged.Parameters(), (Texts{{"popup_source", "pickonebuyall_store"},
                                           {"popup_name", "PickOneBuyAll"},
                                           {"FeatureType", "PickOneBuyAll"},
                                           {"Tier", "3"}}));
    // The number list exists but is empty, as this kind has no step to report.
    EXPECT_TRUE(staged.LongParameters()->empty());

    ombrix::data::ConsumableData reward;
    // Four kinds whose call must stay without a report. The fifth kind below then does report
    // through the same subscription, which shows that the silence did not come from a recorder
    // that hears nothing.
    offers.Get<offers::GrowingController>()->SendEarnVirtualCurrency(reward);
    offers.Get<offers::TraditionalController>()->SendEarnVirtualCurrency(reward);
    offers.Get<offers::ChooseOneController>()->SendEarnVirtualCurrency(reward);
    offers.Get<offers::PickOneBuyAllController>()->SendEarnVirtualCurrency(reward);
    EXPECT_TRUE(offers.earned.empty());
    // Tier 4 instead of the 3 set above, so the reported tier must be the one of this restart.
    offers.RestartAtTier(*offers.Get<offers::BuyOneGetTwoDataModel>(), 4);
    offers.Get<offers::BuyOneGetTwoController>()->SendEarnVirtualCurrency(reward);
    ASSERT_EQ(offers.earned.size(), 1u);
    EXPECT_EQ(offers.earned[0].source, "InApp");
    EXPECT_EQ(offers.earned[0].texts, (Texts{{"RewardType", "Paid"}, {"FeatureType", "BuyOneGetTwo"}, {"Tier", "4"}}));
    ClearStaged();
}

TEST(OfferComposition, BannerEventsNameTheLifePackOrThePlayOnPackWithoutATier) {
    platform::LogCapture quiet;
    ComposedOffers offers;
    const auto banners = offers.Get<offers::BannersSystemController>();
    using offers::BannersPriceType;
    using offers::BannersType;
    // Type and price together pick the product: Life with the low price gives "banner_life_low",
    // HardLevel with the high price gives "banner_playon_hard_high". The type alone decides
    // between the two feature names.
    banners->SendPopupOpenEvent("lifeshop_banner_life", {BannersType::Life, BannersPriceType::LowPrice});
    banners->SendPopupClickEvent("playon_HardLevel", {BannersType::HardLevel, BannersPriceType::HighPrice});
    ASSERT_EQ(offers.heard.size(), 2u);
    EXPECT_EQ(offers.heard[0].texts, (Texts{{"item_id", "com.velmora.banner_life_low"},
                                            {"popup_source", "lifeshop_banner_life"},
                                            {"popup_name", "BannerPacks"},
                                            {"type", "inapp"},
                                            {"FeatureType", "LifeBanner"}}));
    EXPECT_EQ(offers.heard[1].texts, (Texts{{"item_id", "com.velmora.banner_playon_hard_high"},
                                            {"popup_source", "playon_HardLevel"},
                                            {"popup_name", "BannerPacks"},
                                            {"type", "inapp"},
                                            {"FeatureType", "PlayOnBanner"}}));
    // A normal level counts as a play-on banner too. The staged list is shorter than the event's:
    // no item id and no type, and still no tier.
    banners->SetEventAnalyticAdditionalParameters("_playon", {BannersType::Normal, BannersPriceType::LowPrice});
    EXPECT_EQ(*ombanalytics::EventAnalyticAdditionalParameters::Staged().Parameters(),
              (Texts{{"popup_source", "_playon"}, {"popup_name", "BannerPacks"}, {"FeatureType", "PlayOnBanner"}}));
    ClearStaged();
}

TEST(OfferComposition, TheBannerInstallersThreeGroupsBindWhatItsStepsDo) {
    platform::LogCapture quiet;
    ComposedOffers offers(true);
    const auto banners = offers.Get<offers::BannersSystemController>();
    // Compares the objects, not their contents. With two separate models, changes made through one
    // would never reach the file saved from the other.
    EXPECT_EQ(offers.Get<offers::banners::BannersDataModel>(),
              offers.Get<offers::banners::BannersDataProvider>()->Model)
        << "the model the rules read is the one its file saves";
    banners->SendPopupOpenEvent("lifeshop_banner_life",
                                {offers::BannersType::Life, offers::BannersPriceType::LowPrice});
    ASSERT_EQ(offers.heard.size(), 1u) << "the analytics handler was made with the container";
    // The first pair is enough here; the full list for this banner is checked in the test above.
    EXPECT_EQ(offers.heard[0].texts.front(),
              (std::pair<std::string, std::string>{"item_id", "com.velmora.banner_life_low"}));
}

TEST(OfferComposition, DisposedHandlersHearNothingMore) {
    platform::LogCapture quiet;
    ComposedOffers offers;
    // Taken before the container is disposed and held by the test, so both can still be called
    // afterwards.
    const auto traditional = offers.Get<offers::TraditionalController>();
    const auto banners = offers.Get<offers::BannersSystemController>();
    // The recorder's own subscriptions belong to the rig and stay alive, so an empty list means
    // that the handlers stopped. The rig's destructor disposes the container once more, so a
    // second call has to be harmless.
    offers.project.dispose();
    traditional->SendPopupOpenEvent("traditional_map", "");
    banners->SendPopupOpenEvent("_playon", {});
    EXPECT_TRUE(offers.heard.empty());
}

// The testers' panel, its tier field typed as a tester would.
class OfferTestPanel : public ::testing::Test {
protected:
    // The panel gets its input field before Construct and then the same objects the container
    // hands out, so what it changes can be read back through the container. The connection made
    // last counts how often the panel asks for the offer's button to be rebuilt.
    OfferTestPanel() {
        field = &scene.createGameObject("OffersTierInputField").addComponent<platform::InputField>();
        panel.offersTierInputField = platform::Ref<platform::InputField>(field);
        panel.Construct(offers.Get<offers::TierDataModel>(), offers.Get<offers::ActiveOfferHolder>(),
                        offers.Get<offers::OfferSystemController>(), offers.Get<offers::BannersSystemController>());
        rebuilt_ = offers.Get<offers::OfferSystemController>()->OnOfferTestPopupButtonClickedAction.connect(
            [this] { ++rebuilds; });
    }
    // The names returned are the ones SetCurrentOffer accepts, so a test can compare them
    // directly; "none" stands for no active offer.
    std::string ActiveKind() {
        const auto active = offers.Get<offers::ActiveOfferHolder>()->GetActiveOfferController();
        return active ? active->GetOfferType() : "none";
    }
    int Tier() { return offers.Get<offers::TierManager>()->TierLevel(); }

    // Above the container, so messages from its start are captured as well.
    platform::LogCapture log;
    ComposedOffers offers;
    platform::Scene scene;
    // Points into the scene, which owns the component and is declared above.
    platform::InputField* field = nullptr;
    offers::OffersTestPanelFunctions panel;
    int rebuilds = 0;

private:
    // Declared last, so it disconnects before the counter its callback increments is gone.
    platform::Connection rebuilt_;
};

TEST_F(OfferTestPanel, TypingThreeAndChoosingTheTraditionalOfferMakesItTheOfferForFiveDaysAtTierThree) {
    // A first offer at another tier, so that the second choice has both a kind and a tier to
    // replace. Each of the two choices rebuilds the button once.
    field->setText("1");
    ASSERT_TRUE(panel.SetCurrentOffer("ChooseOneController"));
    field->setText("3");
    ASSERT_TRUE(panel.SetCurrentOffer("TraditionalController"));
    EXPECT_FALSE(offers.Get<offers::ChooseOneController>()->IsActive()) << "the kind it replaced is still active";
    EXPECT_EQ(Tier(), 3);
    EXPECT_EQ(ActiveKind(), "TraditionalController");
    const auto traditional = offers.Get<offers::TraditionalController>();
    EXPECT_TRUE(traditional->IsActive());
    // The clock does not move by itself, so the time left is exactly five days and not a few
    // seconds less.
    EXPECT_EQ(offers::OfferController::ToUnixSeconds(traditional->FinishDate()) - offers.clock->utcNowTimestamp(),
              5 * offers::OfferController::DaySeconds);
    EXPECT_EQ(rebuilds, 2);
    traditional->SendPopupOpenEvent("traditional_map", "");
    ASSERT_EQ(offers.heard.size(), 1u);
    EXPECT_EQ(offers.heard[0].texts[0].second, "com.velmora.offer_traditional_t3");
    EXPECT_EQ(offers.heard[0].texts[4], (std::pair<std::string, std::string>{"Tier", "3"}));
}

TEST_F(OfferTestPanel, ChoosingTheActiveKindAgainRestartsItsProgress) {
    field->setText("2");
    ASSERT_TRUE(panel.SetCurrentOffer("GrowingController"));
    const auto growing = offers.Get<offers::GrowingDataModel>();
    // Progress that the restart has to wipe back to 0; without it the check below would pass even
    // if nothing were reset.
    growing->SetCurrentOrderNumber(2);
    // Two days pass so that the new start differs from the old one. The start is stored one day
    // before the moment of choosing: with the first choice on day 0 it was day -1, and the second
    // choice on day 2 must make it day 1.
    offers.clock->present = offers.clock->present.AddDays(2);
    ASSERT_TRUE(panel.SetCurrentOffer("GrowingController"));
    EXPECT_EQ(growing->CurrentOrderNumber(), 0);
    EXPECT_EQ(offers.Get<offers::OffersDataModel>()->currentOfferStartUtcUnixSeconds(),
              offers.clock->utcNowTimestamp() - offers::OfferController::DaySeconds);
    EXPECT_EQ(rebuilds, 2);
}

TEST_F(OfferTestPanel, ATierThatIsNotAWholeNumberFromOneToFourChangesNothing) {
    // A valid choice first, so that there is a tier and an offer which a refused input could
    // wrongly change.
    field->setText("2");
    ASSERT_TRUE(panel.SetCurrentOffer("ChooseOneController"));
    // Empty, letters, a fraction, a space on either side, just below and well above the range,
    // negative, and too large for 32 bits. The whole text has to be a number: a reader that stops
    // at the first odd character would take "3.5" and "3 " as 3.
    for (const char* typed : {"", "abc", "3.5", " 3", "3 ", "0", "9", "-1", "99999999999"}) {
        SCOPED_TRACE(typed);
        field->setText(typed);
        // Counted before each try, so every input must add exactly one message of its own.
        const size_t refusals = log.countAny("is not a whole number from 1 to 4: nothing changed");
        // Asks for a different kind than the active one, so an input that slipped through would
        // show in the offer as well as in the tier.
        EXPECT_FALSE(panel.SetCurrentOffer("TraditionalController"));
        EXPECT_EQ(log.countAny("is not a whole number from 1 to 4: nothing changed"), refusals + 1);
        EXPECT_EQ(Tier(), 2);
        EXPECT_EQ(ActiveKind(), "ChooseOneController");
    }
    // The one rebuild belongs to the valid choice at the top.
    EXPECT_EQ(rebuilds, 1);
}

TEST_F(OfferTestPanel, AnUnknownKindSetsTheTierButLeavesTheOfferAndItsButton) {
    field->setText("2");
    ASSERT_TRUE(panel.SetCurrentOffer("ChooseOneController"));
    field->setText("4");
    // The tier is applied even though the kind is not found, so false does not mean that nothing
    // changed: a bad tier leaves everything as it was, a bad kind leaves the new tier 4 in place.
    EXPECT_FALSE(panel.SetCurrentOffer("MysteryController"));
    EXPECT_EQ(Tier(), 4);
    EXPECT_EQ(ActiveKind(), "ChooseOneController");
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(log.countAny("No offer kind \"MysteryController\""), 1u);
}

TEST_F(OfferTestPanel, EachBannerSwitchForcesItsTypeAndPriceOnEveryLaterBanner) {
    using offers::BannersPriceType;
    using offers::BannersType;
    using Switch = void (offers::OffersTestPanelFunctions::*)();
    // Each of the panel's methods is paired with the banner it must force. "Low" in a name means
    // the low price and "Big" the high one.
    const std::vector<std::pair<Switch, offers::BannerTypeModel>> switches = {
        {&offers::OffersTestPanelFunctions::SetNormalLowBanner, {BannersType::Normal, BannersPriceType::LowPrice}},
        {&offers::OffersTestPanelFunctions::SetNormalBigBanner, {BannersType::Normal, BannersPriceType::HighPrice}},
        {&offers::OffersTestPanelFunctions::SetHardLevelLowBanner,
         {BannersType::HardLevel, BannersPriceType::LowPrice}},
        {&offers::OffersTestPanelFunctions::SetHardLevelBigBanner,
         {BannersType::HardLevel, BannersPriceType::HighPrice}},
        {&offers::OffersTestPanelFunctions::SetVeryHardLevelLowBanner,
         {BannersType::VeryHardLevel, BannersPriceType::LowPrice}},
        {&offers::OffersTestPanelFunctions::SetVeryHardLevelBigBanner,
         {BannersType::VeryHardLevel, BannersPriceType::HighPrice}},
    };
    const auto banners = offers.Get<offers::BannersSystemController>();
    for (const auto& [press, forced] : switches) {
        (panel.*press)();
        // All presses go to the same panel in a row and neighbouring entries differ, so each one
        // has to replace the banner forced before it; a press without effect would leave the
        // previous pair and fail here.
        EXPECT_EQ(banners->GetCurrentBannerTypeModel(), forced);
    }
}

}  // namespace
}  // namespace velmora_test
