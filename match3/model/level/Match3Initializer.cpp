#include "match3/model/level/Match3Initializer.h"

#include <any>
#include <typeindex>
#include <utility>

#include "match3/model/contents/LevelContent.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/runtime/ui/UIRefresh.h"
#include "platform/di/Instantiator.h"

namespace ombrix::gameplay::match3 {

Match3Initializer::Match3Initializer(std::shared_ptr<platform::Instantiator> instantiator)
    : _instantiator(std::move(instantiator)) {
    Initialize();
}

std::shared_ptr<LevelContentStorage> Match3Initializer::MakeStorage() const {
    // The container builds the storage when it was taught how; otherwise it is made here with
    // the same instantiator.
    const std::type_index storageType(typeid(LevelContentStorage));
    if (_instantiator && _instantiator->hasConstructor(storageType, {typeid(std::shared_ptr<platform::Instantiator>)}))
        return _instantiator->instantiate<LevelContentStorage>(storageType, {std::any(_instantiator)});
    return std::make_shared<LevelContentStorage>(_instantiator);
}

void Match3Initializer::Initialize() {
    LevelContent::SetStorage(MakeStorage());
    // Loading here keeps the load out of the middle of the first board's build.
    (void)LevelContent::storage().items();
    UIRefresh::Initialize();
    isInitialized_ = true;
}

}  // namespace ombrix::gameplay::match3
