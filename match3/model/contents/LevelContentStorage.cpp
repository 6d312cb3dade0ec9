/*
 * Fills the prototype storage by turning each settings record of the templates container into a
 * content object that has loaded that record. Load runs through EnsureLoaded on the first access
 * that needs the items, and isLoaded_ keeps it from running again once a container has been read.
 */
#include "match3/model/contents/LevelContentStorage.h"

#include <utility>

#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/GameplayPrefabsContainerLoader.h"
#include "match3/model/contents/LevelContentTypes.h"
#include "match3/model/dataholders/SlotContentData.h"
#include "match3/runtime/context/EngineException.h"
#include "platform/content/ContentStore.h"

namespace ombrix::gameplay::match3 {

// The reference names the storage's own vector, so it must not be kept beyond the storage's life.
const std::vector<std::shared_ptr<LevelContent>>& Storage::ItemsAsList() {
    EnsureLoaded();
    if (!listMade_) {
        _itemsAsList = _items.values();
        listMade_ = true;
    }
    return _itemsAsList;
}

LevelContentStorage::LevelContentStorage(std::shared_ptr<platform::Instantiator> instantiator)
    : LevelContentStorage(std::move(instantiator), nullptr) {
    // The loader keeps the container it loaded for as long as the storage lives.
    auto shipped = std::make_shared<GameplayPrefabsContainerLoader>(platform::ContentStore::shipped());
    loader = [shipped] { return shipped->Load(); };
}

LevelContentStorage::LevelContentStorage(std::shared_ptr<platform::Instantiator> instantiator, ContainerSource source)
    : loader(std::move(source)), _instantiator(std::move(instantiator)) {}

void LevelContentStorage::Load() {
    if (isLoaded_) return;
    const auto container = loader ? loader() : nullptr;
    // Without a container there is nothing to hold yet; the next lookup tries again.
    if (!container) return;
    // The map is built aside and moved in at the end, so an exception halfway leaves _items and
    // isLoaded_ untouched.
    Map loaded;
    for (const auto& [key, record] : container->GetLevelContentsData()) {
        if (!record) continue;
        // The record's reference type, not its id, selects the class to create.
        const LevelContentTypes::Entry* type = LevelContentTypes::Find(record->ReferenceType());
        if (!type) {
            LogException("LevelContentStorage.Load", "Could not create content of type '" +
                                                         std::string(record->ReferenceType()) + "' for id '" +
                                                         record->ID + "'");
            continue;
        }
        auto content = type->create();
        content->LoadData(record);
        const auto slotData = std::dynamic_pointer_cast<const dataholders::SlotContentData>(record);
        content->SetShortName(slotData ? std::optional<std::string>(slotData->ShortName) : std::nullopt);
        // The key is the id the content reports after LoadData, not the container's key, so the
        // record must be loaded first.
        if (!loaded.tryAdd(content->ID(), content)) {
            LogException("LevelContentStorage.Load",
                         "Duplicate content id '" + content->ID() + "'; the first one is kept");
        }
    }
    _items = std::move(loaded);
    // Set even when records were passed over: two records giving the same id and one of unknown
    // type leave one prototype and two reports, and the storage counts as loaded.
    isLoaded_ = true;
}

}  // namespace ombrix::gameplay::match3
