// The consumable visuals over the shipped catalogue: the text pairs of bundles and groups in
// their orders, durations for the unlimited kinds, the gift texts, a share turned back into a
// bundle, the empty bundle's log line, the errors of a name without a visual or a visual met
// twice, and the timing record's defaults.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/flights/InOutAssets.h"
#include "economy/flights/PopoverItemVisuals.h"
#include "platform/base/Log.h"
#include "tests/economy/FlightScene.h"
#include "tests/support/Inventory.h"

namespace velmora_test {
namespace {

using ombrix::economy::flights::ConsumableItemUIHelper;
using ombrix::economy::flights::InOutAnimationValues;
using ombrix::economy::flights::InOutAssets;
using ombrix::economy::flights::VisualRef;
using ombrix::economy::flights::VisualTexts;

// The member order matters: shipped binds the resources before assets is built, and helper refers
// to an object reached through assets, so it must come last.
class ConsumableVisualsTest : public ::testing::Test {
protected:
    // Gives a null reference for a name without a visual, so tests of names that may be absent
    // check it before use.
    VisualRef Of(const char* name) const { return helper.Find(name); }
    ShippedFlightResources shipped;
    InOutAssets assets;
    const ConsumableItemUIHelper& helper = *assets.Visuals();
};

// Walks the whole catalogue, so an item added there without a visual, or with a template of
// another kind, fails by name. The assertions stop the test at a null, because the lines after
// them dereference it.
TEST_F(ConsumableVisualsTest, EveryCatalogueNameHasItsOwnVisualOnATemplateOfItsKind) {
    for (const auto& model : ombrix::data::ConsumableItemNames::AllItems()) {
        const VisualRef visual = Of(model.Name.c_str());
        ASSERT_TRUE(visual) << model.Name;
        ASSERT_NE(visual->inOutObject, nullptr);
        const auto* item = visual->inOutObject->getComponent<ombrix::economy::flights::ConsumableItemInOut>();
        ASSERT_NE(item, nullptr) << model.Name;
        EXPECT_EQ(item->kind(), ombrix::economy::flights::KindOfConsumable(model.Name, model.IsUnlimited));
    }
    // The loop compares kinds only; these four also pin the template that each of four kinds uses.
    EXPECT_EQ(Of("VirtualCurrency")->inOutObject->name(), "CurrencyInOut");
    EXPECT_EQ(Of("UnlimitedEnergy")->inOutObject->name(), "UnlimitedLifeInOut");
    EXPECT_EQ(Of("MPPowerUpUnlimited2")->inOutObject->name(), "UnlimitedBoosterInOut");
    EXPECT_EQ(Of("GPBooster3")->inOutObject->name(), "BoosterInOut");
}

// A list or an offer shows each booster by its own picture, drawn in the sprites folder; the
// currencies and lives keep their flight icons.
TEST_F(ConsumableVisualsTest, EveryBoosterShowsAPictureOfItsOwnAndEveryPictureIsDrawn) {
    // Pictures are looked for in the source tree as the sprite name plus ".png", so a sprite
    // renamed in only one of the two places fails.
    const std::filesystem::path sprites = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets" / "sprites";
    // A set drops repeats, so its size equals the booster count only when no picture is shared.
    // Ten boosters with one picture used twice would give 9 against 10.
    std::set<std::string> boosterPictures;
    size_t boosters = 0;
    for (const auto& model : ombrix::data::ConsumableItemNames::AllItems()) {
        const std::string& picture = Of(model.Name.c_str())->sprite.name;
        EXPECT_TRUE(std::filesystem::exists(sprites / (picture + ".png"))) << model.Name << " shows " << picture;
        // Currencies and lives leave the loop here: their pictures must exist, but they aren't
        // counted or compared.
        const auto kind = ombrix::economy::flights::KindOfConsumable(model.Name, model.IsUnlimited);
        if (kind != ombrix::economy::flights::InOutKind::Boosters &&
            kind != ombrix::economy::flights::InOutKind::UnlimitedBoosters)
            continue;
        ++boosters;
        boosterPictures.insert(picture);
    }
    // Without this floor, a catalogue that yielded no boosters would pass the next check as 0 ==
    // 0.
    EXPECT_GE(boosters, 10u);
    EXPECT_EQ(boosterPictures.size(), boosters) << "two boosters share a picture";
    EXPECT_EQ(Of("VirtualCurrency")->sprite.name, "FlightCoin");
}

TEST_F(ConsumableVisualsTest, TextPairsFollowTheBundleOrDurationsAndGroupOrders) {
    const auto coinsAndLives = SharedInventory({{"VirtualCurrency", 50}, {"UnlimitedEnergy", 1800}});
    // A count is written as it is, 50 as "50". An unlimited kind holds seconds, so 1800 becomes
    // "30m".
    const VisualTexts expected{{Of("VirtualCurrency"), "50"}, {Of("UnlimitedEnergy"), "30m"}};
    EXPECT_EQ(helper.GetConsumableItemByDataString(*coinsAndLives), expected);
    EXPECT_EQ(helper.GetVirtualCurrencyAndEnergyData(*coinsAndLives), expected);

    // The bundle names MPPowerUp2 first, yet the result starts with GPBooster1: this call follows
    // the order of its group, not that of the bundle.
    const auto boosters = SharedInventory({{"MPPowerUp2", 1}, {"GPBooster1", 3}});
    const VisualTexts groupOrder{{Of("GPBooster1"), "3"}, {Of("MPPowerUp2"), "1"}};
    EXPECT_EQ(helper.GetConsumableWithoutVirtualCurrencyAndEnergyData(*boosters), groupOrder);

    // Plain Energy gives no pair here, not even one with a count.
    EXPECT_TRUE(helper.GetEnergyData(*SharedInventory({{"Energy", 3}})).empty());
    // 3600 seconds are written as "1h", not "60m".
    EXPECT_EQ(helper.GetUnlimitedMenuPlayBoostersData(*SharedInventory({{"MPPowerUpUnlimited1", 3600}})),
              (VisualTexts{{Of("MPPowerUpUnlimited1"), "1h"}}));
    EXPECT_TRUE(helper.IsUnlimited(Of("MPPowerUpUnlimited3")));
    EXPECT_FALSE(helper.IsUnlimited(Of("Energy")));
}

TEST_F(ConsumableVisualsTest, GiftTextsSharesAndTheEmptyBundle) {
    // The remove-ads product gets a fixed text and its count of 1 isn't shown; the coin product
    // shows just its count.
    EXPECT_EQ(ConsumableItemUIHelper::GetSingleGiftDescription("pelltide_501_removeads", 1), "Remove Ads");
    EXPECT_EQ(ConsumableItemUIHelper::GetSingleGiftDescription("pelltide_coins_1", 3), "3");

    // Goes the other way, from a visual to its name. The result is a new bundle of one item with
    // the given amount and a maxCount of -1.
    const auto share = helper.GetConsumableDataFromDictionary(Of("VirtualCurrency"), 120);
    ASSERT_EQ(share->ConsumableItems.size(), 1u);
    EXPECT_EQ(share->ConsumableItems[0]->name(), "VirtualCurrency");
    EXPECT_EQ(share->ConsumableItems[0]->amount(), 120);
    EXPECT_EQ(share->ConsumableItems[0]->maxCount(), -1);

    // Capture starts just before the empty bundle is asked for, and the count is taken before
    // GetSingleGiftData runs, so the one line belongs to GetConsumableItemByDataStringSingle.
    platform::LogCapture log;
    const ombrix::data::ConsumableData empty;
    const auto single = helper.GetConsumableItemByDataStringSingle(empty);
    // An empty bundle is no exception to the caller: it gets a null visual and an empty text, and
    // must check for them.
    EXPECT_EQ(single.first, nullptr);
    EXPECT_EQ(single.second, "");
    EXPECT_EQ(log.count(platform::LogLevel::Exception, ConsumableItemUIHelper::kEmptyBundleLine), 1u);
    EXPECT_EQ(helper.GetSingleGiftData(empty).first, nullptr);
}

// A name without a visual throws out_of_range. The same name twice throws invalid_argument; the
// amounts 1 and 2 are not added up to 3.
TEST_F(ConsumableVisualsTest, AMissingNameOrAVisualMetTwiceIsAnError) {
    EXPECT_THROW(helper.GetConsumableItemByData(*SharedInventory({{"GoldenTicket", 1}}), false), std::out_of_range);
    EXPECT_THROW(
        helper.GetConsumableItemByData(*SharedInventory({{"VirtualCurrency", 1}, {"VirtualCurrency", 2}}), false),
        std::invalid_argument);
}

// Keys and visuals pair by position: the first two keys are equal, so second replaces first, and
// MetaCurrency has no third visual to pair with. One entry remains.
TEST_F(ConsumableVisualsTest, LoadingKeepsTheLaterVisualOfARepeatedKeyAndStopsAtTheShorterList) {
    auto first = std::make_shared<ombrix::economy::flights::ConsumableItemObjectReference>();
    auto second = std::make_shared<ombrix::economy::flights::ConsumableItemObjectReference>();
    ConsumableItemUIHelper loaded;
    loaded.Load({"VirtualCurrency", "VirtualCurrency", "MetaCurrency"}, {first, second});
    EXPECT_EQ(loaded.Find("VirtualCurrency"), second);
    EXPECT_EQ(loaded.Find("MetaCurrency"), nullptr);
    EXPECT_EQ(loaded.ObjectReferences().size(), 1u);
}

// moveDuration starts equal to maxDuration, and minDuration is half of that. Both move types start
// unset, so code that reads them has to handle having no value.
TEST(InOutAnimationValuesTest, ANewRecordHoldsTheDefaults) {
    const InOutAnimationValues values;
    EXPECT_FALSE(values.moveType.has_value());
    EXPECT_FLOAT_EQ(values.moveDuration, 0.8f);
    EXPECT_FLOAT_EQ(values.maxDuration, 0.8f);
    EXPECT_FLOAT_EQ(values.minDuration, 0.4f);
    EXPECT_FLOAT_EQ(values.moveAnimationInterval, 0.15f);
    EXPECT_FLOAT_EQ(values.rotateDuration, 1.0f);
    EXPECT_FLOAT_EQ(values.rotationAngle, 180.0f);
    EXPECT_FLOAT_EQ(values.successiveMoveDuration, 1.0f);
    EXPECT_FLOAT_EQ(values.inoutIntervalTime, 0.1f);
    EXPECT_FALSE(values.successiveMoveType.has_value());
    EXPECT_FLOAT_EQ(values.floatMoveDuration, 1.0f);
    EXPECT_FLOAT_EQ(values.floatFadeDuration, 0.5f);
}

}  // namespace
}  // namespace velmora_test

namespace velmora_test {
namespace {

// What a popover's reward slots get: the bundle's icons in order, the unlimited ones flagged.
TEST(PopoverItemVisualsTest, TheBundlesIconsComeInOrderWithTheUnlimitedKindsFlagged) {
    // The resources must be bound before the assets are made from them.
    ShippedFlightResources shipped;
    InOutAssets assets;
    const ombrix::economy::flights::PopoverItemVisuals visuals(assets.Visuals());
    auto bundle = Inventory({{"VirtualCurrency", 300}, {"UnlimitedEnergy", 3600}});
    const auto shown = visuals.GetConsumableItemByData(bundle, false);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].sprite.name, assets.Visuals()->Find("VirtualCurrency")->sprite.name);
    // The slot gets the amount as a number, not as the text the other helper calls return.
    EXPECT_EQ(shown[0].amount, 300);
    EXPECT_FALSE(shown[0].isUnlimited);
    EXPECT_EQ(shown[1].sprite.name, assets.Visuals()->Find("UnlimitedEnergy")->sprite.name);
    EXPECT_TRUE(shown[1].isUnlimited);
    // An unknown name throws; it isn't skipped to leave a shorter list.
    auto unknown = Inventory({{"NoSuchThing", 1}});
    EXPECT_THROW(visuals.GetConsumableItemByData(unknown, false), std::out_of_range);
}

}  // namespace
}  // namespace velmora_test
