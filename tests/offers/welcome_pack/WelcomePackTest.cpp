// The welcome pack's rules and views over the player's progress: which runs are counted, when the
// map's step may show the popup, where the map button and the store banner show, and the popup's
// texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/EventAnalyticAdditionalParameters.h"
#include "economy/flights/ConsumableVisuals.h"
#include "foundation/analytics/EventListsData.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "offers/welcome_pack/WelcomePackBuyButton.h"
#include "offers/welcome_pack/WelcomePackController.h"
#include "offers/welcome_pack/WelcomePackDataModel.h"
#include "offers/welcome_pack/WelcomePackHelper.h"
#include "offers/welcome_pack/WelcomePackSequence.h"
#include "offers/welcome_pack/WelcomePackStoreBanner.h"
#include "offers/welcome_pack/WelcomePackViews.h"
#include "platform/canvas/UIText.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/RectTransform.h"
#include "store/IAPStore.h"
#include "store/purchase/IAPProductCatalog.h"
#include "store/screen/ContentControllers.h"
#include "store/screen/InAppStoreScreen.h"
#include "tests/support/Inventory.h"
#include "tests/support/ModelFileText.h"
#include "tests/support/NamedObject.h"
#include "tests/support/TempDataFolder.h"
#include "tests/ui/PopupStack.h"
#include "tests/ui/UiScene.h"

namespace velmora_test {
namespace {

using namespace ombrix::offers;

// One game run over a given progress: a fresh data provider and a controller sharing its model.
// Building a second PackRun in the same data folder stands for starting the game again, because
// only the saved file carries over.
struct PackRun {
    explicit PackRun(std::shared_ptr<ombrix::data::CoreDataModel> progress)
        : core(std::move(progress)),
          controller(std::make_shared<WelcomePackController>(WelcomePackHelper::StartLevel,
                                                             WelcomePackHelper::FinishLevel, core, file->Model)) {}
    std::shared_ptr<ombrix::data::CoreDataModel> core;
    // Declared between core and controller on purpose: members are built in declaration order, and
    // the controller's initialiser reads both core and file->Model. Moving it below the controller
    // would hand over an unbuilt pointer.
    std::shared_ptr<WelcomePackDataProvider> file = std::make_shared<WelcomePackDataProvider>();
    std::shared_ptr<WelcomePackController> controller;
};

// The level and the buyer flag are set before a PackRun exists, so the controller meets them as
// its starting state and not as changes during the run.
std::shared_ptr<ombrix::data::CoreDataModel> Progress(int level, bool buyer = false) {
    auto core = std::make_shared<ombrix::data::CoreDataModel>();
    core->SetCurrentLevel(level);
    core->SetIsBuyer(buyer);
    return core;
}

// Counting can happen at two moments: when the controller is built over a level inside the window,
// and when the level moves into the window during the run. The first block covers the second
// moment, the last run covers the first.
TEST(WelcomePack, ARunIsCountedOnceInsideTheWindowEvenWhenThePlayerWinsTheirWayIn) {
    TempDataFolder folder;
    {
        PackRun run(Progress(6));
        EXPECT_EQ(run.file->Model->SessionCount(), 0) << "level 6 is before the window";
        EXPECT_FALSE(run.controller->CanSequencePopupShow());
        EXPECT_FALSE(run.controller->CanWelcomePackInstantiate());
        // Only the progress is touched here, yet the count moves from 0 to 1, so the controller
        // must be listening to level changes and not just reading the level at the start.
        run.core->SetCurrentLevel(7);
        EXPECT_EQ(run.file->Model->SessionCount(), 1);
        EXPECT_TRUE(run.controller->CanSequencePopupShow());
        run.core->SetCurrentLevel(8);
        EXPECT_EQ(run.file->Model->SessionCount(), 1) << "a run counts once";
        // The map step sets this flag when it opens the popup. Here it is set by hand to show that
        // the flag alone closes a run that was still offering the popup.
        run.file->Model->SetPopupShown(true);
        EXPECT_FALSE(run.controller->CanSequencePopupShow()) << "once in a counted run";
    }
    // The first run's objects are gone by now, so the file is the only link between the two runs.
    // It has to hold the count of 1 and the raised flag for the next lines to mean anything.
    const auto saved = ReadModelFileJson(folder.path() / "PD" / "welpdm.json");
    EXPECT_EQ(saved["_sessionCount"], 1);
    EXPECT_EQ(saved["_popupShown"], true);
    // Level 8 is already inside the window, so construction alone counts this run: the saved 1
    // becomes 2, and the saved flag is cleared with it.
    PackRun next(Progress(8));
    EXPECT_EQ(next.file->Model->SessionCount(), 2);
    EXPECT_FALSE(next.file->Model->PopupShown()) << "a counted run clears the flag";
}

// The offered runs are 1 to 4 and then those where the count less 4 divides by 5: 9 - 4 = 5 and 14
// - 4 = 10 pass, while 5 to 8 give 1 to 4 and are skipped.
TEST(WelcomePack, ThePopupIsOfferedOnCountedRunsOneToFourThenEveryFifth) {
    TempDataFolder folder;
    std::string offered;
    for (int runNumber = 1; runNumber <= 19; ++runNumber) {
        // Each pass loads the count the previous pass saved and adds one. The popup flag is never
        // raised in this loop, so the answer depends on the count alone.
        PackRun run(Progress(7));
        // An assertion that stops the test, since one miscounted run would shift all the later
        // numbers in the offered list.
        ASSERT_EQ(run.file->Model->SessionCount(), runNumber);
        if (run.controller->CanSequencePopupShow()) offered += std::to_string(runNumber) + " ";
    }
    EXPECT_EQ(offered, "1 2 3 4 9 14 19 ");
}

// Two windows are at work. The controller's runs from level 7 to level 99, both included, while
// the banner is already gone at 99. A buyer is refused by both, even at level 20.
TEST(WelcomePack, TheWindowsEndsAndABuyerHideEverything) {
    TempDataFolder folder;
    UiScene ui;
    struct Case {
        const char* what;
        int level;
        bool buyer;
        bool inside;  // the popup, the store's question and the map button
        bool banner;  // the store banner keeps itself
    };
    // The cases share one folder, so the counts add up: the first two are counted runs 1 and 2.
    // Both fall in the first four, so the every-fifth rule can't hide the popup. Cases added
    // before them could change that.
    for (const Case& c : {Case{"first level", 7, false, true, true}, Case{"last level", 99, false, true, false},
                          Case{"past the window", 100, false, false, false}, Case{"a buyer", 20, true, false, false}}) {
        PackRun run(Progress(c.level, c.buyer));
        EXPECT_EQ(run.controller->CanSequencePopupShow(), c.inside) << c.what;
        EXPECT_EQ(run.controller->CanWelcomePackInstantiate(), c.inside) << c.what;

        // The parent is a separate object from the button's holder because the controller switches
        // the parent on and off. Checking the holder would say nothing about what the player sees.
        auto& parent = ui.Rect(std::string("Parent ") + c.what);
        auto& holder = ui.Rect(std::string("Holder ") + c.what);
        auto& button = holder.addComponent<WelcomePackMapButtonController>();
        button.welcomePackMapButtonParent = platform::Ref<platform::GameObject>(&parent);
        button.Construct(run.core, run.controller);
        EXPECT_EQ(parent.activeSelf(), c.inside) << c.what;

        auto& banner = ui.Rect(std::string("Banner ") + c.what);
        // The banner is off while its component is added and constructed, so the component has its
        // progress before it is first activated. When the player doesn't qualify, it hides itself
        // during setActive(true), and activeSelf reads false right after.
        banner.setActive(false);
        banner.addComponent<WelcomePackBannerDestroyer>().Construct(run.core);
        banner.setActive(true);
        EXPECT_EQ(banner.activeSelf(), c.banner) << c.what;
    }

    // Buying hides the button and the banner at once; the banner never comes back.
    PackRun run(Progress(20));
    auto& parent = ui.Rect("Parent");
    auto& button = ui.Rect("Holder").addComponent<WelcomePackMapButtonController>();
    button.welcomePackMapButtonParent = platform::Ref<platform::GameObject>(&parent);
    button.Construct(run.core, run.controller);
    auto& banner = ui.Rect("Banner");
    banner.setActive(false);
    banner.addComponent<WelcomePackBannerDestroyer>().Construct(run.core);
    banner.setActive(true);
    // Both views must be visible first, or the hidden state checked after the purchase would prove
    // nothing.
    ASSERT_TRUE(parent.activeSelf());
    ASSERT_TRUE(banner.activeSelf());
    // Nothing calls the views from here on. They react to the change of progress itself, which is
    // what makes the hiding immediate.
    run.core->SetIsBuyer(true);
    EXPECT_FALSE(parent.activeSelf());
    EXPECT_FALSE(banner.activeSelf());
    EXPECT_FALSE(run.controller->CanWelcomePackInstantiate());
    run.core->SetIsBuyer(false);
    EXPECT_TRUE(parent.activeSelf()) << "the button follows the progress";
    EXPECT_FALSE(banner.activeSelf()) << "the banner only ever hides itself";
}

// The controller keeps the short source it was given and puts "welcomepack_" in front when it
// sends the event, so callers pass "map" and not the full name.
TEST(WelcomePack, TheSourceAndTheBadgeText) {
    TempDataFolder folder;
    PackRun run(Progress(7));
    std::string opened;
    auto heard =
        run.controller->OnWelcomePackPopupOpenAction.connect([&](const std::string& source) { opened = source; });
    // The source has to be set before the event is sent, because SendPopupOpenEvent takes no
    // argument and uses the one the controller remembers.
    run.controller->SetSource("map");
    run.controller->SendPopupOpenEvent();
    EXPECT_EQ(opened, "welcomepack_map");
    // Without a localized text the key itself is filled in.
    EXPECT_EQ(WelcomePackPopupUI::BadgeText(), "%90 Off");
}

// --- the map step, the analytics and the buy button ---

// A store whose readiness and price text the test sets; it notes the purchases started.
class PackStore final : public ombrix::store::IAPStore {
public:
    bool initialized = true;
    // A number, a space and a currency, as a store might localise it. The price tests below rely
    // on both parts: 4.99 for the sum and USD for the ending.
    std::string localized = "4.99 USD";
    std::vector<std::string> purchases;
    bool IsInitialized() const override { return initialized; }
    std::string GetProductPriceString(const ombrix::store::IAPProduct&) const override { return localized; }
    // Answers 1.99 for whatever product id is asked, and reports success even while initialized is
    // false.
    bool GetProductDefaultPrice(const std::string&, float& price) const override {
        price = 1.99f;
        return true;
    }
    // A purchase started through this overload leaves no trace in purchases. The tests expect the
    // pack's button to take the overload with the product id.
    void OnPurchaseClicked(const ProductPtr&) override {}
    // Notes the id and stops there. Nothing is delivered and the buyer flag stays as it was, so a
    // test that needs a buyer sets the flag on the progress itself.
    void OnPurchaseClicked(const std::string& productId, PackagePtr) override { purchases.push_back(productId); }
    bool DeliveryGranted() const override { return true; }
};

// Puts the real event handler between the controller and a signal bus, and writes down what
// arrives on the bus as plain lines. The callbacks capture this, so an instance must stay where it
// was built.
struct PackAnalytics {
    explicit PackAnalytics(const std::shared_ptr<WelcomePackController>& controller)
        : handler(Declared(bus), controller) {
        opens = bus->Subscribe<ombrix::signals::IAnalyticPopupEvents::PopupOpen>(
            [this](const ombrix::signals::IAnalyticPopupEvents::PopupOpen& open) { Note("popup_open", open); });
        clicks = bus->Subscribe<ombrix::signals::IAnalyticPopupEvents::PopupClick>(
            [this](const ombrix::signals::IAnalyticPopupEvents::PopupClick& click) { Note("popup_click", click); });
    }
    // Lets the signals be declared inside the member initialiser: the handler receives the bus
    // only after both exist on it, and the subscriptions in the constructor body follow later.
    static std::shared_ptr<platform::SignalBus> Declared(const std::shared_ptr<platform::SignalBus>& bus) {
        bus->DeclareSignal<ombrix::signals::IAnalyticPopupEvents::PopupOpen>();
        bus->DeclareSignal<ombrix::signals::IAnalyticPopupEvents::PopupClick>();
        return bus;
    }
    // Flattens an event to its name and its text parameters in list order, for example
    // "popup_click item_id=... popup_source=welcomepack_map". Comparing such lines therefore
    // checks the order of the parameters as well as their values. The event must carry a parameter
    // list, since it is read without a null check.
    void Note(const std::string& name, const ombrix::signals::IAnalyticPopupEvents::EventBase& event) {
        std::string line = name;
        for (const auto& [key, value] : *event.EventListsData->Parameters()) line += " " + key + "=" + value;
        events.push_back(line);
    }
    // Comes before the handler because the handler's initialiser passes this pointer on.
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    WelcomePackEventHandler handler;
    std::vector<std::string> events;
    // Last in the struct, so destroyed first, while the list of lines their callbacks append to
    // still exists.
    platform::SignalSubscription opens, clicks;
};

// Reads the parameters waiting to go out with the purchase event. They are static state, not part
// of any PackRun. A missing list and an empty list both come back as an empty string.
std::string Staged() {
    std::string line;
    const auto& texts = ombanalytics::EventAnalyticAdditionalParameters::Staged().Parameters();
    if (texts)
        for (const auto& [key, value] : *texts) line += (line.empty() ? "" : " ") + key + "=" + value;
    return line;
}

void ClearStaged() {
    using Lists = ombrix::systems::analytics::analyticsevent::EventListsData;
    // Staged values outlive the click, and even the test, that set them. Replacing them with three
    // empty lists gives the next check a known start.
    ombanalytics::EventAnalyticAdditionalParameters::SetAdditionalParameters(
        Lists(std::make_shared<Lists::TextList>(), std::make_shared<Lists::LongList>(),
              std::make_shared<Lists::DoubleList>()));
}

// The leading space matches the one Note puts before each pair, so an event name and kPairs can be
// joined directly into the start of a line.
const std::string kPairs = std::string(" item_id=") + WelcomePackHelper::ProductID;

// Level 7 in an empty folder makes this counted run 1, so the step has something to do. Its task
// stays open as long as the popup does, which is how the map's sequence waits for the player.
TEST(WelcomePack, TheMapStepOpensThePopupAsAReminderAndEndsWhenItCloses) {
    TempDataFolder folder;
    PackRun run(Progress(7));
    // Must exist before the step starts, or the popup_open event would go out with nobody
    // listening.
    PackAnalytics analytics(run.controller);
    PopupStack stack;
    // The popup is registered under the name the step asks the manager for.
    stack.Add(WelcomePackHelper::PopupName);
    WelcomePackSequenceController step;
    step.Construct(run.controller, stack.manager, run.file->Model);
    ASSERT_TRUE(step.HasAction());
    auto task = step.StartTaskAsync({});
    // Opening is spread over frames, so the stack, the flag and the event are checked after
    // stepping the scene.
    stack.ui.Step(3);
    EXPECT_TRUE(stack.InStack(WelcomePackHelper::PopupName));
    EXPECT_TRUE(run.file->Model->PopupShown());
    // No source was set by the test: the "reminder" part comes from the step itself. The whole
    // line is compared, and there must be exactly one.
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"popup_open" + kPairs +
                                                          " popup_source=welcomepack_reminder popup_name=WelcomePack "
                                                          "type=inapp FeatureType=Default"}));
    EXPECT_FALSE(task.isCompleted());
    stack.manager->ClosePopup(WelcomePackHelper::PopupName);
    stack.ui.Step(5);
    EXPECT_TRUE(task.isCompleted());
    // The count is still 1 and would allow the popup, so it is the raised flag that ends the offer
    // for this run.
    EXPECT_FALSE(step.HasAction()) << "shown in this run";
}

// Three clicks are traced: offline from the popup, online from the popup, and online as the
// store's copy. The event count goes 1, 2, 2 while only the online clicks stage parameters.
TEST(WelcomePack, TheBuyButtonReportsItsClickBeforeTheStoreCheckAndStagesThePurchaseOnlyOnline) {
    TempDataFolder folder;
    PackRun run(Progress(8));
    PackAnalytics analytics(run.controller);
    PopupStack stack;
    stack.Add("Popup_NoConnection");
    auto store = std::make_shared<PackStore>();
    auto product = std::make_shared<ombrix::store::IAPProduct>();
    product->ProductID = WelcomePackHelper::ProductID;
    product->DefaultPrice = 1.99f;
    auto& object = stack.ui.Rect("Buy");
    auto& buy = object.addComponent<WelcomePackBuyButtonListener>();
    // The pack's own Construct hides the base one of the same name, hence the qualified call. The
    // base needs the popup manager and the store, the pack's button needs the controller.
    buy.ombrix::store::InAppBuyButtonListener::Construct(stack.manager, store);
    buy.offerProduct = product;
    buy.Construct(run.controller);
    run.controller->SetSource("map");

    // Without this, values staged by an earlier test could make the offline check fail.
    ClearStaged();
    store->initialized = false;
    buy.OnClickListener();
    stack.ui.Step(3);
    EXPECT_EQ(analytics.events.size(), 1u);
    // rfind with position 0 is a starts-with check: it gives 0 only when the line begins with this
    // text. The parameters after the source are left open here.
    EXPECT_EQ(analytics.events.at(0).rfind("popup_click" + kPairs + " popup_source=welcomepack_map", 0), 0u);
    EXPECT_TRUE(stack.InStack("Popup_NoConnection"));
    EXPECT_TRUE(store->purchases.empty());
    EXPECT_EQ(Staged(), "") << "offline nothing is staged";

    store->initialized = true;
    buy.OnClickListener();
    EXPECT_EQ(analytics.events.size(), 2u);
    EXPECT_EQ(store->purchases, (std::vector<std::string>{WelcomePackHelper::ProductID}));
    // The staged parameters carry no item_id and no type, unlike the popup_open line above.
    EXPECT_EQ(Staged(), "popup_source=welcomepack_map popup_name=WelcomePack FeatureType=Default");

    // The store's copy: no click event, its own source.
    buy._isInStore = true;
    buy._source = "store";
    // The controller still remembers "map", yet "store" is staged, so the store form takes the
    // source from the button and leaves the controller's alone.
    buy.OnClickListener();
    EXPECT_EQ(analytics.events.size(), 2u);
    EXPECT_EQ(Staged(), "popup_source=welcomepack_store popup_name=WelcomePack FeatureType=Default");
    ClearStaged();
}

// The old price is worked back from the current one: 4.99 / (1 - 0.90) = 49.9, shown as 48.99, and
// 1.99 gives 19.9, shown as 18.99. Both are the whole part less one cent.
TEST(WelcomePack, ThePriceBeforeTheNinetyPercentOff) {
    TempDataFolder folder;
    PackRun run(Progress(8));
    UiScene ui;
    struct Case {
        bool storeUp;
        float defaultPrice;
        float discount;
        std::string before;
    };
    // With the store up the currency is taken from the localised text and put behind the number.
    // Otherwise the default price is used with a dollar sign in front. The 2.0 row also ends at
    // 18.99, although 2.0 / 0.10 is 20 on paper.
    for (const auto& c :
         {Case{true, 4.99f, 90.0f, "48.99USD"}, Case{false, 1.99f, 90.0f, "$18.99"}, Case{false, 2.0f, 90.0f, "$18.99"},
          Case{true, 4.99f, WelcomePackBuyButtonListener::NoDiscount, "as set"},
          Case{false, 1.99f, WelcomePackBuyButtonListener::NoDiscount, "as set"}}) {
        auto store = std::make_shared<PackStore>();
        store->initialized = c.storeUp;
        auto product = std::make_shared<ombrix::store::IAPProduct>();
        product->ProductID = WelcomePackHelper::ProductID;
        product->DefaultPrice = c.defaultPrice;
        auto& object = ui.Rect("Buy");
        auto& label = ui.Rect("Before", &object).addComponent<platform::UIText>();
        // A marker text: in the NoDiscount rows it must survive, which shows that the label is
        // left alone and not cleared.
        label.text = "as set";
        auto& buy = object.addComponent<WelcomePackBuyButtonListener>();
        // No popup manager is needed because nothing is clicked in this test.
        buy.ombrix::store::InAppBuyButtonListener::Construct(nullptr, store);
        buy.beforeDiscountPriceText = &label;
        buy.offerProduct = product;
        buy.discountPercentage = c.discount;
        // Reads the label, the product and the discount set just above, so it has to come after
        // them.
        buy.SetOfferProduct();
        EXPECT_EQ(label.text, c.before) << c.defaultPrice << " store " << c.storeUp << " discount " << c.discount;
    }
}

// The store's list with the pack's banner: its Buy is the pack's own button in its store form.
TEST(WelcomePack, TheStoresBannerSellsThePackUnderItsOwnSourceAndHidesOnceBought) {
    TempDataFolder folder;
    PackRun run(Progress(8));
    PackAnalytics analytics(run.controller);
    PopupStack stack;
    stack.Add("Popup_NoConnection");
    auto shop = std::make_shared<PackStore>();
    auto catalog = std::make_shared<ombrix::store::PelltideBlastIAPProductCatalog>();
    auto product = std::make_shared<ombrix::store::PelltideBlastIAPPackageProductSO>();
    product->ProductID = WelcomePackHelper::ProductID;
    product->DefaultPrice = 4.99f;
    product->ConsumableDataPackage = std::make_shared<ombrix::data::ConsumableData>();
    catalog->Add(product);

    ombrix::store::InAppScreenUI::Services services;
    services.catalog = catalog;
    services.playerData = PlayerWithItems({{"RemoveAds", 0}});
    services.coreDataModel = run.core;
    services.welcomePackController = run.controller;
    services.welcomePackBannerButton =
        std::make_shared<WelcomePackStoreBannerButton>(run.controller, run.core, catalog);
    // Runs on the objects the list makes and fills in only the base button's needs. The lookup
    // uses the base type, so it serves the pack's button as well, and passes true to reach buttons
    // that aren't active yet.
    services.construct = [&](platform::GameObject& made) {
        if (auto* button = made.getComponentInChildren<ombrix::store::InAppBuyButtonListener>(true))
            button->Construct(stack.manager, shop);
    };
    auto& root = stack.ui.Rect("Store");
    // The list is built under an inactive root and switched on afterwards, so the services are in
    // place before the components start.
    root.setActive(false);
    auto& screen = ombrix::store::BuildStoreList(root, std::move(services), nullptr);
    root.setActive(true);
    stack.ui.Step(2);

    // One product in the catalogue must give one row. Stopping here also guards the index on the
    // next line.
    ASSERT_EQ(screen.Made.size(), 1u);
    platform::GameObject& banner = *screen.Made[0].get();
    ASSERT_EQ(banner.name(), "WelcomePackBanner(Clone)");
    auto* buy = banner.getComponentInChildren<WelcomePackBuyButtonListener>();
    ASSERT_TRUE(buy) << "the pack's own button, not the store's";
    // A missing part or label yields a text such as "no Price", so the failure names what is
    // absent and no null pointer is followed.
    const auto text = [&](const char* part) {
        platform::GameObject* found = FindNamedObject(banner, part);
        const auto* label = found ? found->getComponent<platform::UIText>() : nullptr;
        return label ? label->text : std::string("no ") + part;
    };
    EXPECT_EQ(text("Price"), "4.99 USD");
    EXPECT_EQ(text("BeforeDiscount"), "48.99USD");

    ClearStaged();
    // A deliberate mismatch: if the banner took its source from the controller, the staged text
    // below would say welcomepack_map.
    run.controller->SetSource("map");
    shop->initialized = false;
    buy->OnClickListener();
    stack.ui.Step(3);
    EXPECT_TRUE(stack.InStack("Popup_NoConnection"));
    EXPECT_TRUE(shop->purchases.empty());
    EXPECT_EQ(Staged(), "");

    shop->initialized = true;
    buy->OnClickListener();
    // Covers both clicks, the offline one too, since the list was never emptied in between.
    EXPECT_TRUE(analytics.events.empty()) << "the store's copy sends no popup_click";
    EXPECT_EQ(shop->purchases, (std::vector<std::string>{WelcomePackHelper::ProductID}));
    EXPECT_EQ(Staged(), "popup_source=welcomepack_store popup_name=WelcomePack FeatureType=Default");
    ClearStaged();

    ASSERT_TRUE(banner.activeSelf());
    // The recorded purchase delivers nothing, so the buyer flag is set by hand on the same
    // progress the list was given.
    run.core->SetIsBuyer(true);
    EXPECT_FALSE(banner.activeSelf()) << "a purchase hides the banner";
}

// The popup's four gift rows: the second (in-level boosters) and the fourth (pre-level power-ups)
// count their gifts with an "x"; the coins and the timed power-ups show their texts as they are.
TEST(WelcomePack, TheSecondAndFourthGiftRowsCountTheirGiftsWithAnX) {
    UiScene ui;
    auto& popup = ui.Rect("Content_Popup_WelcomePack");
    // Kept off until the product, the visuals and all the rows are attached, because the rows
    // build their gifts from the view once the popup goes live.
    popup.setActive(false);
    auto package = std::make_shared<ombrix::data::ConsumableData>();
    // One item for each row, so a row that picked up another row's item would show a second gift
    // or the wrong text.
    for (const auto& [name, amount] : std::vector<std::pair<std::string, int64_t>>{
             {"VirtualCurrency", 500}, {"GPBooster1", 2}, {"MPPowerUpUnlimited1", 3600}, {"MPPowerUp2", 3}})
        package->ConsumableItems.push_back(std::make_shared<ombrix::data::ConsumableItem>(name, amount));
    auto product = std::make_shared<ombrix::store::IAPProduct>();
    product->ConsumableDataPackage = package;
    auto visuals = std::make_shared<ombrix::economy::flights::ConsumableItemUIHelper>();
    std::vector<std::string> names{"VirtualCurrency", "GPBooster1", "MPPowerUpUnlimited1", "MPPowerUp2"};
    std::vector<ombrix::economy::flights::VisualRef> looks;
    for (const auto& name : names) {
        auto look = std::make_shared<ombrix::economy::flights::ConsumableItemObjectReference>();
        look->sprite.name = name + "_Icon";
        looks.push_back(look);
    }
    // Names and looks are paired by position, so both vectors need the same length and order.
    visuals->Load(names, looks);
    auto& view = popup.addComponent<WelcomePackPopupUI>();
    view.productData = product;
    view.consumableItemUIHelper = visuals;
    // A detached object used as the prefab for all four rows. The GiftText reference points at its
    // own child, which is the label each shown gift is read through.
    std::shared_ptr<platform::GameObject> gift = platform::GameObject::createDetached("Gift");
    gift->addComponent<platform::RectTransform>();
    auto& giftObject = gift->addComponent<ombrix::store::InAppGiftObject>();
    giftObject.GiftText = platform::Ref<platform::UIText>(&gift->createChild("Text").addComponent<platform::UIText>());
    std::vector<platform::GameObject*> rows;
    // The pointer argument only carries the row's type, so the lambda can deduce Row. It is null
    // and never read.
    const auto row = [&]<class Row>(Row*) {
        // Named before the row is stored, so the size plus one gives Row1 to Row4.
        auto& object = ui.Rect("Row" + std::to_string(rows.size() + 1), &popup);
        object.addComponent<Row>().giftObjectPrefab = gift;
        rows.push_back(&object);
    };
    row(static_cast<WelcomePackFirstContentController*>(nullptr));
    row(static_cast<WelcomePackSecondContentController*>(nullptr));
    row(static_cast<WelcomePackThirdContentController*>(nullptr));
    row(static_cast<WelcomePackFourthContentController*>(nullptr));
    popup.setActive(true);
    ui.Step();
    const auto texts = [](platform::GameObject& object) {
        std::vector<std::string> shown;
        for (auto* shownGift : object.getComponentsInChildren<ombrix::store::InAppGiftObject>())
            shown.push_back(shownGift->GiftText->text);
        return shown;
    };
    const auto coins = texts(*rows[0]);
    ASSERT_EQ(coins.size(), 1u);
    // Looks at the first character only: npos means the text doesn't start with an x. The exact
    // wording of the amount is left open.
    EXPECT_EQ(coins[0].rfind('x', 0), std::string::npos) << coins[0];
    // The amount 2 becomes "x2". Comparing the whole vector also proves that the row shows a
    // single gift.
    EXPECT_EQ(texts(*rows[1]), std::vector<std::string>{"x2"});
    const auto timed = texts(*rows[2]);
    ASSERT_EQ(timed.size(), 1u);
    EXPECT_EQ(timed[0].rfind('x', 0), std::string::npos) << timed[0];
    EXPECT_EQ(texts(*rows[3]), std::vector<std::string>{"x3"});
}

}  // namespace
}  // namespace velmora_test
