/*
 * Constructing a provider performs the whole load: once fileName_ is set, PrepareDataHandler
 * resolves to the class's own override, and InitData fills Model before the constructor returns.
 */
#include "foundation/data/CoreDataHandler.h"

namespace ombrix::data {

CoreDataProvider::CoreDataProvider(std::string fileName) : fileName_(std::move(fileName)) { PrepareDataHandler(); }

void CoreDataProvider::PrepareDataHandler() { InitData(std::make_shared<CoreDataHandler>(fileName_)); }

SettingsDataProvider::SettingsDataProvider(std::string fileName) : fileName_(std::move(fileName)) {
    PrepareDataHandler();
}

void SettingsDataProvider::PrepareDataHandler() { InitData(std::make_shared<SettingsDataHandler>(fileName_)); }

}  // namespace ombrix::data
