#include "match3/model/level/Match3Initializer.h"

#include <any>
#include <typeindex>
#include <utility>
#include <vector>

#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/LevelContent.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/runtime/ui/UIRefresh.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Instantiator.h"

namespace ombrix::gameplay::match3 {

namespace {

// The set-ups whose storage has not been let go yet, so that one ending before a later one hands
// the later one the storage to put back.
std::vector<Match3Initializer*>& LiveMatch3SetUps() {
    static std::vector<Match3Initializer*> live;
    return live;
}

}  // namespace

Match3Initializer::~Match3Initializer() { Dispose(); }

Match3Initializer::Match3Initializer(std::shared_ptr<platform::Instantiator> instantiator)
    : _instantiator(std::move(instantiator)) {
    Initialize();
}

std::shared_ptr<LevelContentStorage> Match3Initializer::MakeStorage() const {
    // The container builds the storage when it was taught how; otherwise it is made here with
    // the same instantiator, over the templates the container already holds when it has them
    // (the shipped ones are read again only without).
    const std::type_index storageType(typeid(LevelContentStorage));
    if (_instantiator && _instantiator->hasConstructor(storageType, {typeid(std::shared_ptr<platform::Instantiator>)}))
        return _instantiator->instantiate<LevelContentStorage>(storageType, {std::any(_instantiator)});
    if (_instantiator) {
        if (auto templates = _instantiator->tryResolve<GameplayPrefabsContainer>())
            return std::make_shared<LevelContentStorage>(_instantiator, [templates] { return templates; });
    }
    return std::make_shared<LevelContentStorage>(_instantiator);
}

void Match3Initializer::Initialize() {
    previous_ = LevelContent::CurrentStorage();
    storage_ = MakeStorage();
    LevelContent::SetStorage(storage_);
    // Loading here keeps the load out of the middle of the first board's build.
    (void)LevelContent::storage().items();
    UIRefresh::Initialize();
    LiveMatch3SetUps().push_back(this);
    isInitialized_ = true;
}

void Match3Initializer::Dispose() {
    if (!storage_) return;
    if (LevelContent::CurrentStorage() == storage_) {
        if (previous_)
            LevelContent::SetStorage(previous_);
        else
            LevelContent::ResetStorage();
    }
    // A later set-up made over this one's storage puts back what this one would have.
    auto& live = LiveMatch3SetUps();
    for (Match3Initializer* other : live)
        if (other != this && other->previous_ == storage_) other->previous_ = previous_;
    std::erase(live, this);
    storage_.reset();
    previous_.reset();
    _instantiator.reset();
}

void Match3InitializerInstaller::InstallBindings(platform::DiContainer& container) {
    container.bindFactory<Match3Initializer>(
        [](platform::DiContainer& owner) {
            // The container's own builder, which reads the container and those above it; the
            // container owns it, so the set-up holds it without keeping the container alive.
            auto instantiator = std::shared_ptr<platform::Instantiator>(std::shared_ptr<void>(), &owner.instantiator());
            return std::make_shared<Match3Initializer>(std::move(instantiator));
        },
        platform::BindOptions{.id = {}, .lifetime = platform::BindLifetime::Single, .eager = true});
}

}  // namespace ombrix::gameplay::match3
