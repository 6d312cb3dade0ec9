/*
 * Checks how content records become contents along two paths. The storage asks its loader for the
 * container on the first listing, makes one prototype per usable record and serves later lookups
 * from those, while the creator makes a fresh, injected content for each request. Both rely on
 * content classes registered by name beforehand, which a static object and the creator's fixture
 * do here. Log captures are set up before the load, because bad records are logged as exceptions
 * and not thrown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "ContentBoard.h"
#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/contents/LevelContentTypes.h"
#include "match3/model/dataholders/ChipData.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/ports/BoardSoundPort.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Instantiator.h"

using namespace velmora_test;
using namespace ombrix::gameplay::match3;
namespace dh = ombrix::gameplay::match3::dataholders;
namespace match3 = ombrix::gameplay::match3;

namespace {

class StoredChip : public TestContent {
public:
    void SetShortName(std::optional<std::string> value) override { shortName = std::move(value); }
    std::optional<std::string> shortName;
};
class StoredBlock : public TestContent {};

struct StorageRegistered {
    StorageRegistered() {
        LevelContentTypes::Register<StoredChip>("SimpleChip");
        LevelContentTypes::Register<StoredBlock>("BigSimpleBlock");
    }
};
// Built during static initialization, so both classes are registered before a test loads a
// storage. A record finds its class through the name: SimpleChipData needs SimpleChip.
const StorageRegistered storageRegistered;

std::shared_ptr<dh::LevelContentData> ChipRecord(const std::string& id, const std::string& body,
                                                 const std::string& shortName = "") {
    auto record = std::make_shared<dh::SimpleChipData>();
    record->ID = id;
    record->BodyPrefabName = body;
    record->ShortName = shortName;
    return record;
}
std::shared_ptr<dh::LevelContentData> BlockRecord(const std::string& id) {
    auto record = std::make_shared<dh::BigSimpleBlockData>();
    record->ID = id;
    return record;
}

struct StorageTest : ::testing::Test {
    std::shared_ptr<GameplayPrefabsContainer> container = std::make_shared<GameplayPrefabsContainer>();
    int loads = 0;
    // The loader reads container when it is called, not when the storage is built, so a test may
    // fill or replace it until a load succeeds; loads counts the calls.
    LevelContentStorage storage{nullptr, [this] {
                                    ++loads;
                                    return container;
                                }};
    void Add(std::shared_ptr<dh::LevelContentData> record) {
        const std::string id = record->ID;
        container->scriptables.emplace_back(id, std::move(record));
    }
};

}  // namespace

TEST_F(StorageTest, PrototypesAreMadeOnceInRecordOrderAndKeptByContentId) {
    Add(ChipRecord("Chip", "ChipBody", "C"));
    Add(BlockRecord("Block"));
    Add(ChipRecord("Red", "RedBody"));
    EXPECT_EQ(storage.GetItemByID("Chip"), nullptr);  // no lookup by id loads
    EXPECT_FALSE(storage.IsLoaded());

    const auto& list = storage.ItemsAsList();
    ASSERT_TRUE(storage.IsLoaded());
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->ID(), "Chip");
    EXPECT_EQ(list[1]->ID(), "Block");
    EXPECT_EQ(list[2]->ID(), "Red");
    EXPECT_EQ(list[0]->bodyName, "ChipBody");
    EXPECT_EQ(std::dynamic_pointer_cast<StoredChip>(list[0])->shortName, std::optional<std::string>("C"));

    EXPECT_EQ(storage.GetItemByID("Chip"), list[0]);
    EXPECT_EQ(storage.GetItemByID<StoredChip>("Red"), list[2]);
    EXPECT_EQ(storage.GetItemByID("Nothing"), nullptr);
    // An unknown id gives null, but a known id asked for as the wrong class throws: Chip is a
    // StoredChip.
    EXPECT_THROW(storage.GetItemByID<StoredBlock>("Chip"), std::bad_cast);
    EXPECT_EQ(&storage.ItemsAsList(), &list);
    EXPECT_EQ(storage.Items<StoredChip>().size(), 2u);
    EXPECT_EQ(storage.GetItem<StoredChip>([](const StoredChip& c) { return c.ID() == "Red"; }), list[2]);
    EXPECT_EQ(loads, 1);
}

TEST_F(StorageTest, PrototypesNeverJoinABoard) {
    Add(ChipRecord("Chip", "ChipBody"));
    // A prototype has no board, context, animator or instantiator, so code that needs one of them
    // must not be run on it.
    const auto prototype = storage.GetItem<StoredChip>();
    ASSERT_TRUE(prototype);
    EXPECT_EQ(prototype->space, nullptr);
    EXPECT_TRUE(prototype->field.expired());
    EXPECT_EQ(prototype->context(), nullptr);
    EXPECT_FALSE(prototype->enabled());
    EXPECT_EQ(prototype->lcAnimator, nullptr);
    EXPECT_EQ(prototype->Instantiator, nullptr);
}

TEST_F(StorageTest, DefaultsPreferTheMarkedPrototypeElseTheFirst) {
    Add(ChipRecord("Chip", "A"));
    Add(ChipRecord("Red", "B"));
    EXPECT_EQ(storage.GetDefault<StoredBlock>(), nullptr);
    EXPECT_EQ(storage.GetDefault<StoredChip>()->ID(), "Chip");
    // GetAllDefault does not fall back to the first prototype as GetDefault does: it stays empty
    // until one is marked.
    EXPECT_TRUE(storage.GetAllDefault<StoredChip>().empty());
    // Lookup by id does not load, so this dereference relies on the calls above having filled the
    // storage.
    storage.GetItemByID("Red")->SetStorageElementFlags(StorageElementFlags::DefaultElement);
    EXPECT_EQ(storage.GetDefault<StoredChip>()->ID(), "Red");
    ASSERT_EQ(storage.GetAllDefault<StoredChip>().size(), 1u);
}

TEST_F(StorageTest, DuplicateIdsKeepTheFirstAreReportedAndTheStorageCountsAsLoaded) {
    platform::LogCapture log;
    Add(ChipRecord("Chip", "First"));
    Add(ChipRecord("Chip", "Second"));
    Add(BlockRecord("Block"));
    // Three records give two prototypes: the second Chip is dropped with a report and loading goes
    // on to Block.
    ASSERT_EQ(storage.items().size(), 2u);
    EXPECT_TRUE(storage.IsLoaded());
    EXPECT_EQ(storage.GetItemByID("Chip")->bodyName, "First");
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "Duplicate content id 'Chip'"), 1u);
    storage.items();
    storage.Items<StoredChip>();
    EXPECT_EQ(loads, 1);
}

TEST_F(StorageTest, ARecordOfAnUnknownClassIsReportedAndPassedOver) {
    platform::LogCapture log;
    // No content class is registered for this record type, so only the chip added after it becomes
    // a prototype.
    auto unknown = std::make_shared<dh::E_Collector_21Data>();
    unknown->ID = "Collector";
    Add(unknown);
    Add(ChipRecord("Chip", "ChipBody"));
    EXPECT_EQ(storage.items().size(), 1u);
    EXPECT_TRUE(storage.IsLoaded());
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "'Collector'"), 1u);
}

TEST_F(StorageTest, AMissingContainerLeavesTheStorageUnloadedToTryAgain) {
    container = nullptr;
    EXPECT_TRUE(storage.items().empty());
    EXPECT_FALSE(storage.IsLoaded());
    container = std::make_shared<GameplayPrefabsContainer>();
    Add(ChipRecord("Chip", "ChipBody"));
    EXPECT_EQ(storage.items().size(), 1u);
    // One call met the missing container and one the real one: a load without a container is not
    // remembered, while a load with bad records is.
    EXPECT_EQ(loads, 2);
}

namespace {

// Known to the instantiator but not a LevelContent, so the creator has to turn it down.
class NotContent {};

// Declares no Construct: the instantiator injects the one of LevelContent.
class InjectedChip : public StoredChip {};

// The deleter does nothing, so the result keeps nothing alive: the owner passed in must outlive
// every copy.
template <class T>
std::shared_ptr<T> StorageUnowned(const std::shared_ptr<T>& owned) {
    return std::shared_ptr<T>(owned.get(), [](T*) {});
}

struct CreatorTest : ::testing::Test {
    CreatorTest() {
        container->scriptables.emplace_back("Chip", ChipRecord("Chip", "ChipBody"));
        // Two registrations are needed: this one for construction and injection, the next for
        // finding the class by its name.
        instantiator->registerClass<InjectedChip, LevelContent>();
        LevelContentTypes::Register<InjectedChip>("InjectedChip");
        instantiator->registerClass<NotContent>();
        // The instantiator and the creator refer to each other: the fixture owns both, the
        // bindings only point at them.
        sceneContainer.rebindInstance(StorageUnowned(instantiator));
        sceneContainer.rebindInstance(container);
        sceneContainer.rebindInstance(StorageUnowned(creator));
        sceneContainer.rebindInstance<AudioController>(audio);
    }
    std::shared_ptr<GameplayPrefabsContainer> container = std::make_shared<GameplayPrefabsContainer>();
    // The scene container of the test, owned as the builder it hands out.
    std::shared_ptr<platform::DiContainer> sceneScope = std::make_shared<platform::DiContainer>();
    platform::DiContainer& sceneContainer = *sceneScope;
    // Shares ownership with sceneScope while pointing at the instantiator inside it, so holding it
    // keeps the container alive. Bound as it is, it would make the container own itself.
    std::shared_ptr<platform::Instantiator> instantiator{sceneScope, &sceneScope->instantiator()};
    std::shared_ptr<GameplayItemCreator> creator = std::make_shared<GameplayItemCreator>(container, instantiator);
    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
};

}  // namespace

TEST_F(CreatorTest, MakesAnInjectedContentLoadedWithTheRecordOfItsId) {
    const auto chip = creator->CreateItem<InjectedChip>("Chip");
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->ID(), "Chip");
    EXPECT_EQ(chip->bodyName, "ChipBody");
    // Shared pointers compare by address, so the injected non-owning pointer equals the owning one
    // of the fixture.
    EXPECT_EQ(chip->Instantiator, instantiator);
    EXPECT_EQ(chip->GameplayItemCreator, creator);
    EXPECT_EQ(chip->AudioController, audio);
    const auto byName = creator->CreateItem(std::string_view("InjectedChip"), "Chip");
    ASSERT_TRUE(std::dynamic_pointer_cast<InjectedChip>(byName));
    // Each request makes a new content, where the storage hands out the same prototype again.
    EXPECT_NE(byName, chip);
}

TEST_F(CreatorTest, AnUnknownIdGivesAnUnloadedContentAndANonContentClassGivesNone) {
    platform::LogCapture log;
    // A missing record does not make the call fail: the content comes back without id or data, so
    // a non-null result does not prove that the id exists.
    const auto unloaded = creator->CreateItem<InjectedChip>("Nothing");
    ASSERT_TRUE(unloaded);
    EXPECT_TRUE(unloaded->ID().empty());
    EXPECT_EQ(unloaded->data(), nullptr);
    const size_t reports = log.entries().size();
    EXPECT_GE(reports, 1u);
    EXPECT_EQ(creator->CreateItem(std::type_index(typeid(NotContent)), "Chip"), nullptr);
    EXPECT_EQ(creator->CreateItem<NotContent>("Chip"), nullptr);
    EXPECT_EQ(log.entries().size(), reports);  // nothing was looked up
}
