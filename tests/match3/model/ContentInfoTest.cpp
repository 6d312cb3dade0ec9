/*
 * Checks how a ContentInfo turns a stored record into a content reference plus its variables, and
 * back into a record. Most cases go through the fixture, whose container holds one "Chip" record
 * and whose Loaded helper constructs an info, loads the record into it and returns it. The other
 * cases build an info straight from a reference, or let it read the shipped content storage. The
 * class names are registered during static initialisation, so the records find their classes in
 * whatever order the tests run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "ContentBoard.h"
#include "match3/model/contents/ContentInfo.h"
#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/contents/LevelContentTypes.h"
#include "match3/model/dataholders/ChipData.h"
#include "match3/model/ports/BoardSoundPort.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Instantiator.h"

using namespace velmora_test;
using namespace ombrix::gameplay::match3;
namespace dh = ombrix::gameplay::match3::dataholders;

namespace {

// Plays "SpecialChip" records; files under TestContent, so the base type is not its own class.
class PlacedChip : public TestContent {
public:
    // The two kinds that an info builds as defaults when it has no variable list of its own; the
    // tests rely on this order.
    std::vector<VariableType> GetVariblesTypes() const override {
        return {VariableType::Of<CountVariable>(), VariableType::Of<LayeredVariable>()};
    }
    // Keeps the pointers in the order they arrive, so a test can tell the info's own objects from
    // equal copies.
    void SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) override { given.push_back(variable); }
    std::vector<std::shared_ptr<ContentInfoVariable>> given;
};
// Plays the shipped "Propeller" records.
class ShippedPropeller : public TestContent {};

struct Registered {
    // Runs from the constructor of a namespace-scope object, before main starts any test.
    Registered() {
        LevelContentTypes::Register<PlacedChip>("SpecialChip");
        LevelContentTypes::Register<ShippedPropeller>("Propeller");
    }
};
const Registered registered;

class SilentAudio final : public AudioController {
public:
    void PlayOneShot(const std::string&, const std::string&) override {}
};

// Makes a pointer that shares no ownership: its deleter does nothing, so the caller must keep the
// original alive for as long as the result is used.
template <class T>
std::shared_ptr<T> Unowned(const std::shared_ptr<T>& owned) {
    return std::shared_ptr<T>(owned.get(), [](T*) {});
}

struct ContentInfoTest : ::testing::Test {
    // Each test gets a container with one record, filed under the same "Chip" that the record
    // carries as its ID. The class is registered with the instantiator here, while its record name
    // was registered for the whole program above.
    ContentInfoTest() {
        auto record = std::make_shared<dh::SpecialChipData>();
        record->ID = "Chip";
        record->BodyPrefabName = "ChipBody";
        container->scriptables.emplace_back("Chip", record);
        instantiator->registerClass<PlacedChip, LevelContent>();
        // The creator and the instantiator refer to each other: the fixture owns both.
        sceneContainer.rebindInstance(Unowned(instantiator));
        sceneContainer.rebindInstance(container);
        sceneContainer.rebindInstance(Unowned(creator));
        sceneContainer.rebindInstance<AudioController>(std::make_shared<SilentAudio>());
    }
    // Passing false hands the info a null instantiator, which is the case where the reference
    // comes from its plain constructor.
    ContentInfo Loaded(const ContentInfoData& record, bool withInstantiator = true) {
        ContentInfo info;
        // The container has to be given before loading, because LoadData looks the record's id up
        // in it.
        info.Construct(withInstantiator ? instantiator : nullptr, container);
        info.LoadData(record);
        return info;
    }

    std::shared_ptr<GameplayPrefabsContainer> container = std::make_shared<GameplayPrefabsContainer>();
    // The scene container of the test, owned as the builder it hands out.
    std::shared_ptr<platform::DiContainer> sceneScope = std::make_shared<platform::DiContainer>();
    platform::DiContainer& sceneContainer = *sceneScope;
    // Shares the ownership of sceneScope but points at the instantiator inside it, so holding this
    // pointer keeps the whole container alive.
    std::shared_ptr<platform::Instantiator> instantiator{sceneScope, &sceneScope->instantiator()};
    // Built from the two members above, so it has to stay declared after them.
    std::shared_ptr<GameplayItemCreator> creator = std::make_shared<GameplayItemCreator>(container, instantiator);
};

}  // namespace

// Follows one record through: "Chip" is found in the container, its class gives a PlacedChip, and
// the record's data and the injected services end up on that instance.
TEST_F(ContentInfoTest, TheReferenceIsAnInjectedInstanceOfTheRecordsClassLoadedWithIt) {
    const ContentInfo info = Loaded(ContentInfoData{"Chip", {}});
    const auto chip = std::dynamic_pointer_cast<PlacedChip>(info.Reference);
    ASSERT_TRUE(chip);
    EXPECT_EQ(info.ID(), "Chip");
    EXPECT_EQ(chip->bodyName, "ChipBody");
    // Compares pointers: the content refers to the container's record itself, not to a copy.
    EXPECT_EQ(chip->data(), container->scriptables[0].second);
    EXPECT_EQ(chip->Instantiator, instantiator);
    EXPECT_EQ(chip->GameplayItemCreator, creator);
    // Loading only creates the reference; it is on no board yet.
    EXPECT_TRUE(chip->field.expired());
    ASSERT_TRUE(info.BaseType);
    // PlacedChip inherits GetContentBaseType from TestContent, so the info reports the family and
    // not the reference's own class.
    EXPECT_EQ(*info.BaseType, std::type_index(typeid(TestContent)));
    // The record's own (empty) variables stand; they are not replaced by the defaults.
    EXPECT_TRUE(info.Variables().empty());

    // A second info gets a reference of its own.
    EXPECT_NE(Loaded(ContentInfoData{"Chip", {}}).Reference, info.Reference);
}

// The record still fills the body name and the variables here; only the injected instantiator
// stays null.
TEST_F(ContentInfoTest, WithoutAnInstantiatorTheReferenceIsBuiltByItsConstructor) {
    const ContentInfo info = Loaded(ContentInfoData{"Chip", {{R"({"count":4})", "CountVariable"}}}, false);
    const auto chip = std::dynamic_pointer_cast<PlacedChip>(info.Reference);
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->bodyName, "ChipBody");
    EXPECT_EQ(chip->Instantiator, nullptr);
    ASSERT_EQ(info.Variables().size(), 1u);
    EXPECT_EQ(info.GetVariable<CountVariable>()->value, 4);
}

// An info without a reference reports an empty ID() but still saves the id it was loaded with, so
// the two must not be taken for the same value.
TEST_F(ContentInfoTest, AnUnknownIdLeavesNoReferenceButKeepsItsVariablesAndItsId) {
    platform::LogCapture log;
    const ContentInfoData record{"Nothing", {{R"({"count":2})", "CountVariable"}}};
    const ContentInfo info = Loaded(record);
    EXPECT_EQ(info.Reference, nullptr);
    EXPECT_FALSE(info.BaseType);
    EXPECT_EQ(info.ID(), "");
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Content Info is null for given data id = Nothing"), 1u);
    ASSERT_EQ(info.Variables().size(), 1u);
    EXPECT_EQ(info.GetVariable<CountVariable>()->value, 2);
    // Saving the placement back must not lose the content id designers gave it.
    EXPECT_EQ(info.SaveData(), record);

    // A record whose class nothing plays is the same as an unknown id.
    auto stray = std::make_shared<dh::B_Match1Data>();
    // The record is found in the container this time, but no class is registered for its type, so
    // it ends in the same error as a missing id.
    stray->ID = "Stray";
    container->scriptables.emplace_back("Stray", stray);
    EXPECT_EQ(Loaded(ContentInfoData{"Stray", {}}).Reference, nullptr);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Content Info is null for given data id = Stray"), 1u);
}

// The defaults are made from GetVariblesTypes on a const info and then kept. Fresh objects on each
// call would break the link between the info and a content that was set up from it.
TEST_F(ContentInfoTest, AnInfoWithoutVariablesListsTheReferencesDefaultsMadeOnceAndAppliesThem) {
    const auto reference = std::make_shared<PlacedChip>();
    reference->SetID("Chip");
    const ContentInfo info(reference);
    ASSERT_TRUE(info.BaseType);
    EXPECT_EQ(*info.BaseType, std::type_index(typeid(TestContent)));
    const auto first = info.Variables();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<CountVariable>(first[0]));
    EXPECT_TRUE(std::dynamic_pointer_cast<LayeredVariable>(first[1]));
    EXPECT_EQ(info.Variables(), first);  // the same objects, not fresh defaults

    PlacedChip placed;
    // Hands the info's variables to SetupVariable one by one; the comparison below is by pointer,
    // so the placed content shares them with the info.
    placed.ApplyDesign(info);
    EXPECT_EQ(placed.given, first);
    EXPECT_EQ(info.SaveData().referenceID, "Chip");
    EXPECT_EQ(info.SaveData().variablesData.size(), 2u);

    // Given variables (even none) stand in place of the defaults; an absent list does not.
    EXPECT_TRUE(ContentInfo(reference, ContentInfo::VariableList{}).Variables().empty());
    // An empty list means "no variables" and gives 0, while nullopt means "not given" and gives
    // the two defaults.
    EXPECT_EQ(ContentInfo(reference, std::nullopt).Variables().size(), 2u);
    EXPECT_TRUE(ContentInfo().Variables().empty());
    EXPECT_FALSE(ContentInfo().BaseType);
}

// Runs without the fixture and without Construct, so the record comes from the storage's own
// assets.
TEST(ContentInfoShipped, AnInfoMadeWithoutAContainerReadsTheRecordFromTheContentStorage) {
    platform::LogCapture log;
    ContentInfo info;
    info.LoadData(ContentInfoData{"Propeller", {}});
    const auto propeller = std::dynamic_pointer_cast<ShippedPropeller>(info.Reference);
    ASSERT_TRUE(propeller);
    EXPECT_EQ(propeller->ID(), "Propeller");
    EXPECT_EQ(propeller->bodyName, "Propeller");
    // The reference is its own instance, not the storage's prototype.
    EXPECT_NE(info.Reference, LevelContent::storage().GetItemByID("Propeller"));
    // A lookup that failed would have been logged under this text, so the count shows that the id
    // was found.
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Content Info is null"), 0u);
}
