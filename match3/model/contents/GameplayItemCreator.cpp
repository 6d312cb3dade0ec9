/*
 * Turns a class, given as a runtime type or by name, into a content object filled from the prefabs
 * container. The name overload resolves the name and hands over to the type overload, which finds
 * a maker, fetches the record, builds the object and then loads it. With no instantiator there is
 * no content; with no container the content comes back unloaded.
 */
#include "match3/model/contents/GameplayItemCreator.h"

#include <utility>

#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/LevelContentTypes.h"
#include "platform/di/Instantiator.h"

namespace ombrix::gameplay::match3 {

GameplayItemCreator::GameplayItemCreator(std::shared_ptr<GameplayPrefabsContainer> prefabsContainer,
                                         std::shared_ptr<platform::Instantiator> instantiator)
    : prefabsContainer_(std::move(prefabsContainer)), instantiator_(std::move(instantiator)) {}

std::shared_ptr<LevelContent> GameplayItemCreator::CreateItem(std::type_index type, const std::string& contentId) {
    // The class is looked up once, for the ask and the build: every chip a generator makes comes here.
    const auto maker =
        instantiator_ ? instantiator_->makerOf<LevelContent>(type) : platform::Instantiator::Maker<LevelContent>();
    if (!maker) return nullptr;
    std::shared_ptr<const dataholders::LevelContentData> data;
    bool found = false;
    if (prefabsContainer_) {
        // TryGetData takes its cast target from the pointer passed, so a non-const record is
        // fetched first and then moved into the const one.
        std::shared_ptr<dataholders::LevelContentData> record;
        found = prefabsContainer_->TryGetData(contentId, record);
        data = std::move(record);
    }
    auto item = maker.make();
    // Skipped without a record, because the base LoadData reports a null one.
    if (item && found) item->LoadData(data);
    return item;
}

std::shared_ptr<LevelContent> GameplayItemCreator::CreateItem(std::string_view className,
                                                              const std::string& contentId) {
    const LevelContentTypes::Entry* entry = LevelContentTypes::Find(className);
    return entry ? CreateItem(entry->type, contentId) : nullptr;
}

}  // namespace ombrix::gameplay::match3
