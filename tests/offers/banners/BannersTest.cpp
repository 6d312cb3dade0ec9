// The offer banners: which catalogue entry the play-on banner shows, the catalogue's lookup, the
// player's banner state, and the banner buy button's price texts and click.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "foundation/data/CoreDataModel.h"
#include "gameplay/loop/ports/HardLevelsPort.h"
#include "offers/banners/BannersBuyButtonListener.h"
#include "offers/banners/BannersDataModel.h"
#include "offers/banners/BannersRecords.h"
#include "offers/banners/BannersSystemController.h"
#include "platform/base/Log.h"
#include "platform/canvas/UIText.h"
#include "platform/json/Json.h"
#include "store/purchase/IAPProductCatalog.h"
#include "tests/offers/OfferWorld.h"
#include "tests/support/ModelFileText.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {
namespace {

using namespace ombrix::offers;

// Checks which kind and price tier the controller picks, how catalogue records are looked up or
// refused, and what the buy button shows and does. BannerRig writes a shipped record at once but
// makes the controller and the converter only on first use, so a test changes records and files
// before it asks for either. ButtonRig adds a store and a popup stack and joins a button to the
// same two objects. One of the closing tests uses no rig: it compares the project's own banner and
// store JSON files with each other.
class ListedHardLevels final : public ombrix::gameplay::loop::HardLevelsBaseSO {
public:
    int32_t GetLevelState() const override { return NormalState; }
    bool IsLevelHard(int32_t level) const override { return hard.count(level) != 0; }
    bool IsLevelSuperHard(int32_t level) const override { return superHard.count(level) != 0; }
    std::set<int32_t> hard;
    std::set<int32_t> superHard;
};

// The records, the store's default prices and the expectations all take their ids from here, so
// they cannot drift apart. Kind 3 at tier 0 gives "velmora.banner.3.0".
std::string BannerId(int type, int price) {
    return "velmora.banner." + std::to_string(type) + "." + std::to_string(price);
}

// Every pair the views ask for, each with its discount, save the pairs left out.
std::string BannersRecordText(int version, const std::map<std::pair<int, int>, float>& discounts,
                              const std::set<std::pair<int, int>>& leftOut = {}) {
    std::string list;
    for (const auto& [pair, discount] : discounts) {
        // A pair left out is skipped before the comma is decided, so leaving out the first one
        // still gives valid JSON.
        if (leftOut.count(pair)) continue;
        list += std::string(list.empty() ? "" : ",") + R"({"FeatureType":"Banner","BannerTypeModel":{"BannerType":)" +
                std::to_string(pair.first) + R"(,"PriceType":)" + std::to_string(pair.second) +
                R"(},"BannerBase":{"ProductID":{"ProductIdAndroid":")" + BannerId(pair.first, pair.second) +
                R"("},"DefaultPrice":2.99,"DiscountPercentage":)" + std::to_string(discount) +
                R"(},"ConsumableData":{"ConsumableItems":[{"_name":"VirtualCurrency","_amount":100}]}})";
    }
    return R"({"version":)" + std::to_string(version) + R"(,"BannersList":[)" + list + "]}";
}

std::map<std::pair<int, int>, float> AllPairs(float discount) {
    // Kind 3 exists at tier 0 only, hence seven pairs.
    return {{{0, 0}, discount}, {{0, 1}, discount}, {{1, 0}, discount}, {{1, 1}, discount},
            {{2, 0}, discount}, {{2, 1}, discount}, {{3, 0}, discount}};
}

// Holds what a banner test needs, with the parts that read the record delayed until they are asked
// for.
struct BannerRig {
    // Only text is stored here, so a test may still overwrite it as long as Converter has not been
    // called.
    BannerRig() { world.shipped["BannersData"] = BannersRecordText(1, AllPairs(30.0f)); }
    BannersSystemController& System() {
        // Made once and then kept, so later calls return the same controller along with any forced
        // kind or connected handler.
        if (!system) system = std::make_shared<BannersSystemController>(file->Model, hardLevels, world.core);
        return *system;
    }
    BannersDataConverter& Converter() {
        if (!converter)
            converter = std::make_shared<BannersDataConverter>(
                std::make_shared<BannersCurrentDataProvider>(ombrix::config::MakePathData(BannersRecordRow)));
        return *converter;
    }

    // The first member, so it exists before the data provider below is made and goes only after
    // it.
    OfferWorld world;
    std::shared_ptr<banners::BannersDataProvider> file = std::make_shared<banners::BannersDataProvider>();
    std::shared_ptr<ListedHardLevels> hardLevels = std::make_shared<ListedHardLevels>();
    std::shared_ptr<BannersSystemController> system;
    std::shared_ptr<BannersDataConverter> converter;
};

TEST(Banners, ThePlayOnBannersEntryFollowsTheLevelsHardnessAndThePlayersViews) {
    struct Case {
        const char* what;
        int level;
        bool bought;
        int views;
        BannersType type;
        BannersPriceType price;
    };
    for (const Case& c :
         {Case{"new player", 30, false, 0, BannersType::Normal, BannersPriceType::HighPrice},
          Case{"one view", 30, false, 1, BannersType::Normal, BannersPriceType::HighPrice},
          Case{"two views", 30, false, 2, BannersType::Normal, BannersPriceType::LowPrice},
          Case{"a buyer", 30, true, 2, BannersType::Normal, BannersPriceType::HighPrice},
          Case{"hard and super-hard", 40, false, 0, BannersType::HardLevel, BannersPriceType::HighPrice},
          Case{"super-hard", 50, false, 2, BannersType::VeryHardLevel, BannersPriceType::LowPrice}}) {
        // A new rig for each case, so bought flags and view counts do not leak from one to the
        // next.
        BannerRig rig;
        rig.hardLevels->hard = {40};
        // Level 40 is in both lists and must come out as hard, which shows that the hard list is
        // asked first; level 50 is in the super-hard list alone.
        rig.hardLevels->superHard = {40, 50};
        rig.world.core->SetCurrentLevel(c.level);
        rig.file->Model->SetIsBought(c.bought);
        // The tier turns at the maximum show count of 2: with one view the price is still the high
        // one, with two it drops to the low one, unless the player has bought before.
        rig.file->Model->SetNumberOfViews(c.views);
        const auto model = rig.System().GetCurrentBannerTypeModel();
        EXPECT_EQ(model.BannerType, c.type) << c.what;
        EXPECT_EQ(model.PriceType, c.price) << c.what;
    }

    BannerRig rig;
    EXPECT_EQ(rig.System().Duration(), 60);
    EXPECT_EQ(rig.System().MaxShowCount(), 2);
    // A kind that the level rules tested above do not give, so getting it back can only come from
    // the forcing.
    const BannerTypeModel forced(BannersType::Life, BannersPriceType::LowPrice);
    int heard = 0;
    auto connection =
        rig.System().OnChangeCurrentTypeForTestUserAction.connect([&](const BannerTypeModel&) { ++heard; });
    rig.System().ChangeCurrentTypeForTestUser(forced);
    // Set while the forced kind is active: it must not show yet, but it decides the tier once the
    // forcing ends.
    rig.file->Model->SetNumberOfViews(2);
    EXPECT_EQ(rig.System().GetCurrentBannerTypeModel(), forced);
    // The change of views raised no notice; only the forcing did.
    EXPECT_EQ(heard, 1);
    rig.System().CloseTestUserSettings();
    // Back to the rules: an ordinary level with two views gives the normal kind at the low price.
    EXPECT_EQ(rig.System().GetCurrentBannerTypeModel(),
              BannerTypeModel(BannersType::Normal, BannersPriceType::LowPrice));
}

TEST(Banners, TheCatalogueGivesNewProductsAndDiscountsByEntry) {
    BannerRig rig;
    // Replaces the rig's full record before the converter is first made. The two tiers differ in
    // discount, so a mix-up of entries would show.
    rig.world.shipped["BannersData"] = BannersRecordText(1, {{{0, 0}, 0.0f}, {{0, 1}, 30.0f}});
    const BannerTypeModel low(BannersType::Normal, BannersPriceType::LowPrice);
    const BannerTypeModel high(BannersType::Normal, BannersPriceType::HighPrice);
    const auto none = rig.Converter().GetBannerDiscountModel(low);
    // An entry with zero percent is found but counts as having no discount.
    EXPECT_FALSE(none.HasDiscount);
    EXPECT_FLOAT_EQ(none.DiscountPercentage, 0.0f);
    const auto some = rig.Converter().GetBannerDiscountModel(high);
    EXPECT_TRUE(some.HasDiscount);
    EXPECT_FLOAT_EQ(some.DiscountPercentage, 30.0f);
    const auto first = rig.Converter().GetPlayOnBannerProduct(high);
    const auto second = rig.Converter().GetPlayOnBannerProduct(high);
    ASSERT_TRUE(first && second);
    // Compares the pointers: each call must give an object of its own, so a change to one product
    // cannot reach another holder. The checks below then compare the contents.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->ProductID, second->ProductID);
    // The high price is tier 1, as the id's last number shows.
    EXPECT_EQ(first->ProductID, BannerId(0, 1));
    EXPECT_FLOAT_EQ(first->DefaultPrice, second->DefaultPrice);
    EXPECT_EQ(rig.Converter().GetLifeBannerProduct(BannerTypeModel(BannersType::Life, BannersPriceType::LowPrice)),
              nullptr)
        << "a pair the shipped record lacks has no product";
}

TEST(Banners, NoSavedStateIsANewPlayerAndANewerCatalogueLackingAPairIsRefused) {
    // Comes before the rig, so that whatever is logged while the rig is made is captured as well.
    platform::LogCapture log;
    BannerRig rig;
    EXPECT_FALSE(rig.file->Model->IsBought());
    EXPECT_EQ(rig.file->Model->NumberOfViews(), 0);
    // Reading the defaults must not create a file; the first write below does.
    EXPECT_FALSE(std::filesystem::exists(rig.world.ModelFile("bandm")));
    rig.file->Model->SetNumberOfViews(1);
    EXPECT_EQ(ReadModelFileJson(rig.world.ModelFile("bandm"))["_numberOfViews"], 1);

    const auto path = ombrix::config::MakePathData(BannersRecordRow).PersistentFilePath();
    std::filesystem::create_directories(path.parent_path());
    // Version 4 is newer than the shipped 1 and would win, were it not for the missing life pair.
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the converter reads it.
    std::ofstream(path) << BannersRecordText(4, AllPairs(10.0f), {{3, 0}});
    const auto life = BannerTypeModel(BannersType::Life, BannersPriceType::LowPrice);
    // The converter is made by this call, so both records are in place when it chooses between
    // them.
    ASSERT_TRUE(rig.Converter().GetLifeBannerProduct(life));
    // The two records differ in discount, 30 shipped against 10 copied, so the number tells which
    // one is in use.
    EXPECT_FLOAT_EQ(rig.Converter().GetBannerDiscountModel(life).DiscountPercentage, 30.0f)
        << "the shipped record stays";
    EXPECT_EQ(log.count(platform::LogLevel::Error, "no entry for (Life, LowPrice)"), 1u);
}

// --- the buy button ---

class BannerStore final : public ombrix::store::IAPStore {
public:
    bool IsInitialized() const override { return initialized; }
    std::string GetProductPriceString(const ombrix::store::IAPProduct&) const override { return priceText; }
    bool GetProductDefaultPrice(const std::string& id, float& price) const override {
        const auto found = defaults.find(id);
        // An unknown id returns false and leaves the caller's price as it was.
        if (found == defaults.end()) return false;
        price = found->second;
        return true;
    }
    void OnPurchaseClicked(const ProductPtr&) override {}
    // Notes just the id; the overload above that takes a product does nothing, so a purchase made
    // through it would not be counted.
    void OnPurchaseClicked(const std::string& id, PackagePtr) override { bought.push_back(id); }
    bool DeliveryGranted() const override { return true; }

    bool initialized = false;
    std::string priceText;
    std::map<std::string, float> defaults;
    std::vector<std::string> bought;
};

// The members here are destroyed before the base, so the scene with its button goes before the
// controller and converter it points to.
struct ButtonRig : BannerRig {
    explicit ButtonRig(float discount, float price = 2.99f) {
        auto discounts = AllPairs(discount);
        // The base has already stored a record with 30 percent; this one replaces it before
        // anything has read it.
        world.shipped["BannersData"] = BannersRecordText(1, discounts);
        // Only the life banner has a default price, as that is the button under test.
        store->defaults[BannerId(3, 0)] = price;
        stack.Add(ombrix::store::InAppBuyButtonListener::NoConnectionPopup);
    }
    // The tests read the texts as soon as this returns, without a frame, so everything the texts
    // depend on has to be set before the call.
    LifeBannersBuyButtonListener& Button() {
        auto& object = stack.ui.Rect("Buy");
        auto& button = object.addComponent<LifeBannersBuyButtonListener>();
        button.priceText =
            platform::Ref<platform::UIText>(&stack.ui.Rect("Price", &object).addComponent<platform::UIText>());
        before = &stack.ui.Rect("Before", &object).addComponent<platform::UIText>();
        // A marker that tells an untouched text from one written as empty.
        before->text = "as set";
        button.beforeDiscountPriceText = platform::Ref<platform::UIText>(before);
        // The derived Construct hides the base one, so it is called by its full name. It goes
        // first, because the banner's own part needs the store to work out the prices.
        button.ombrix::store::InAppBuyButtonListener::Construct(stack.manager, store);
        // The empty deleters make pointers that do not own: the rig keeps the objects and must
        // outlive the button.
        button.Construct(std::shared_ptr<BannersSystemController>(&System(), [](auto*) {}),
                         std::shared_ptr<BannersDataConverter>(&Converter(), [](auto*) {}));
        return button;
    }

    PopupStack stack;
    std::shared_ptr<BannerStore> store = std::make_shared<BannerStore>();
    platform::UIText* before = nullptr;
};

TEST(BannerBuyButton, PriceTextsWithAndWithoutTheStoreAndADiscount) {
    {
        ButtonRig rig(0.0f);
        auto& button = rig.Button();
        // Minus one marks that there is no discount, and so differs from any real percentage.
        EXPECT_FLOAT_EQ(button.discountPercentage, -1.0f);
        EXPECT_EQ(button.priceText->text, "$2.99");
        EXPECT_EQ(rig.before->text, "as set") << "no discount leaves the second text alone";
    }
    {
        ButtonRig rig(50.0f, 4.99f);
        rig.store->initialized = true;
        rig.store->priceText = "4.99 EUR";
        auto& button = rig.Button();
        EXPECT_FLOAT_EQ(button.discountPercentage, 50.0f);
        EXPECT_EQ(button.priceText->text, "4.99 EUR");
        // At half price, 4.99 stands for a full 4.99 / 0.5 = 9.98, and the text expected is 8.99,
        // the .99 price just below 9. The currency comes from the store's own text and is joined
        // without a space.
        EXPECT_EQ(rig.before->text, "8.99EUR");
    }
    {
        ButtonRig rig(40.0f);
        auto& button = rig.Button();
        EXPECT_EQ(button.priceText->text, "$2.99");
        // With the store down the dollar default is used: 2.99 / 0.6 is about 4.98, which gives
        // 3.99 by the same pattern.
        EXPECT_EQ(rig.before->text, "$3.99");
    }
    {
        ButtonRig rig(40.0f);
        // Has to happen before Button, which writes the texts. Without a base price there is
        // nothing to work a full price from, so the second text stays despite the 40 percent.
        rig.store->defaults.clear();
        auto& button = rig.Button();
        EXPECT_EQ(button.priceText->text, "BUY") << "the catalogue knows no price";
        EXPECT_EQ(rig.before->text, "as set");
    }
}

TEST(BannerBuyButton, AClickReportsItselfAndBuysOnlyWithTheStoreUp) {
    ButtonRig rig(40.0f);
    auto& button = rig.Button();
    std::vector<std::string> clicks;
    auto heard = rig.System().OnBannerPopupClickAction.connect(
        [&](const std::string& source, const BannerTypeModel&) { clicks.push_back(source); });
    // With the store down, the click is still reported, but it ends in a popup and not in a
    // purchase.
    button.OnClickListener();
    rig.stack.ui.Step(5);
    EXPECT_EQ(clicks, std::vector<std::string>{"retrypopup_banner_life"}) << "outside the map: the retry popup's";
    EXPECT_EQ(rig.stack.Names(), "Popup_NoConnection");
    EXPECT_TRUE(rig.store->bought.empty());

    // The same button is used again, so the store's state must be read at each click and not kept
    // from construction.
    rig.store->initialized = true;
    button.OnClickListener();
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_EQ(rig.store->bought, std::vector<std::string>{BannerId(3, 0)});
}

}  // namespace
}  // namespace velmora_test

namespace velmora_test {

// A banner's buy reads its price from the catalogue and its purchase picks the banner's own
// complete popup by the catalogue entry's kind: every shipped banner pack must be there, hidden
// from the store's lists.
TEST(BannerCatalogue, EveryShippedBannerPackIsInTheShippedCatalogueAsItsBannersKind) {
    const auto read = [](const std::string& path) {
        std::ifstream in(std::string(VELMORA_SOURCE_DIR) + path);
        return platform::Json::parse(in);
    };
    const auto catalog = ombrix::store::PelltideBlastIAPProductCatalog::Read(
        read("/assets/content/store/PelltideBlastIAPProductCatalog.json"));
    const auto banners = read("/assets/resources/Offers/BannersData.json");
    // Compares only the number of entries with the pairs the code requires; the loop then checks
    // the entries one by one.
    ASSERT_EQ(banners.at("BannersList").size(), RequiredBannerPairs().size());
    for (const auto& entry : banners.at("BannersList")) {
        const std::string id = entry.at("BannerBase").at("ProductID").at("ProductIdAndroid");
        const auto product = catalog->GetProductFromID(id);
        ASSERT_NE(product, nullptr) << id;
        // Kind 3 is the life banner, and the other kinds are all play-on banners.
        const bool life = entry.at("BannerTypeModel").at("BannerType").get<int>() == 3;
        EXPECT_EQ(product->Kind,
                  life ? ombrix::store::IAPProductKind::LifeBanner : ombrix::store::IAPProductKind::PlayOnBanner)
            << id;
        EXPECT_FALSE(product->CanIAPProductPackageShownInStore) << id;
        // The default price is written in both files, so a change to one needs the same change in
        // the other.
        EXPECT_FLOAT_EQ(product->DefaultPrice, entry.at("BannerBase").at("DefaultPrice").get<float>()) << id;
    }
}

TEST(BannerCatalogue, TheBannersOwnProductsAreOfTheBannersKinds) {
    // A product made in code, without the catalogue, must already carry its kind, since the kind
    // picks the popup shown after a purchase.
    EXPECT_EQ(IAPPlayOnBannersProduct().Kind, ombrix::store::IAPProductKind::PlayOnBanner);
    EXPECT_EQ(IAPLifeBannersProduct().Kind, ombrix::store::IAPProductKind::LifeBanner);
}

}  // namespace velmora_test
