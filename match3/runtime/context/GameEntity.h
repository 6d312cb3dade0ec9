#pragma once
// The base of every model object of the board: it lives in a live context, may join a space,
// owns its modules and dies once. Entities are shared objects (make them with New); code that
// only refers to one tests it with Alive(), which is false once it was killed.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/random/QRandom.h"
#include "match3/runtime/context/BoardVersion.h"
#include "match3/runtime/context/ILiveContexted.h"
#include "match3/runtime/context/Module.h"
#include "platform/base/Event.h"

namespace ombrix::gameplay::match3 {

class Space;
class SpaceTime;

class GameEntity : public ILiveContexted,
                   public IStorageElementExtraData,
                   public std::enable_shared_from_this<GameEntity> {
public:
    GameEntity() = default;
    GameEntity(const GameEntity&) = delete;
    GameEntity& operator=(const GameEntity&) = delete;
    ~GameEntity() override = default;

    template <class GE>
    static std::shared_ptr<GE> New() {
        return std::make_shared<GE>();
    }

    std::string name;
    Space* space = nullptr;
    platform::Event<GameEntity&> onAddChild;
    platform::Event<GameEntity&> onRemoveChild;
    platform::Event<> onKill;
    platform::Event<> onRemoveFromSpace;

    // Drawn from the shared generator on first read when none was set.
    brintel::utilities::QRandom& random();
    void SetRandom(const brintel::utilities::QRandom& value) { random_ = value; }
    // The space's time, or null outside a space.
    SpaceTime* time() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool IsAlive() const { return !isKilled_; }
    bool isKilled() const { return isKilled_; }

    std::shared_ptr<LiveContext> context() const override { return context_.lock(); }
    void SetContext(const std::shared_ptr<LiveContext>& value) override;
    // Moves the version of the context the entity lives in: every change that a whole-board
    // check reads calls it (see BoardVersion).
    void BoardChanged() const {
        if (boardVersion_) boardVersion_->Bump();
    }
    // The same for a change of where the entity stands or what it shows alone (see
    // BoardVersion::Shifted).
    void PlaceChanged() const {
        ++placeChanges_;
        if (boardVersion_) boardVersion_->Shifted();
        if (placeWatched_) [[unlikely]]
            EndPlaceWatch();
    }
    // How many times the entity's own place changed: an answer read from where one entity stands
    // stands while this count and the board's contents count stay.
    uint64_t placeChanges() const { return placeChanges_; }
    // The same for a change of what the cells hold or of their links (see BoardVersion).
    void ContentsChanged() const {
        if (boardVersion_) boardVersion_->BumpContents();
    }
    // The version of the context the entity lives in; none outside a context.
    const BoardVersion* boardVersion() const { return boardVersion_.get(); }
    // Asks to be told (OnPlaceWatchEnded) at the next change of the entity's place count, its
    // context or its life: an answer read from those that is left unasked until one of them
    // moves learns of the move when it happens. One telling ends the watch.
    void WatchPlace() const { placeWatched_ = true; }
    void Kill() override;
    bool EqualContent(const ILiveContexted* other) const override;
    StorageElementFlags storageElementFlags() const override { return storageElementFlags_; }
    void SetStorageElementFlags(StorageElementFlags value) override { storageElementFlags_ = value; }
    virtual bool IsDefault() const { return HasFlag(storageElementFlags(), StorageElementFlags::DefaultElement); }

    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Create() { Complete(); }
    virtual void Complete() {}
    void Initialize() override {}
    virtual void OnKill() {}
    virtual void OnAddToSpace(Space& space);
    virtual void OnRemoveFromSpace(Space& space);
    // Told once, at the moment it happens, of the first change WatchPlace asked about.
    virtual void OnPlaceWatchEnded() const {}

    template <class M>
    M& AddModule() {
        auto module = Module::Emit<M>(*this);
        M& added = *module;
        modules.push_back(std::move(module));
        return added;
    }
    template <class M>
    M* GetModule() const {
        for (const auto& module : modules)
            if (auto* typed = dynamic_cast<M*>(module.get())) return typed;
        return nullptr;
    }
    template <class M>
    bool SetupMobule(M*& out) const {
        out = GetModule<M>();
        return out != nullptr;
    }

    // "name (ClassName) r<seed>", the name part only when there is a name.
    std::string ToString();
    // The class name shown by ToString; each entity class answers its own.
    virtual std::string ClassName() const { return "GameEntity"; }

private:
    // Out of line: a watch is rare beside the changes of place, which come every frame of a fall.
    void EndPlaceWatch() const;

    std::optional<brintel::utilities::QRandom> random_;
    StorageElementFlags storageElementFlags_ = StorageElementFlags::None;
    std::vector<std::unique_ptr<Module>> modules;
    bool enabled_ = false;
    std::weak_ptr<LiveContext> context_;
    std::shared_ptr<BoardVersion> boardVersion_;
    // Beside the kill flag and the version: a falling chip reads the three on every frame.
    mutable uint64_t placeChanges_ = 0;
    bool isKilled_ = false;
    mutable bool placeWatched_ = false;
};

// The engine's truth test of an entity: it exists and was not killed.
inline bool Alive(const GameEntity* entity) { return entity && entity->IsAlive(); }
template <class T>
bool Alive(const std::shared_ptr<T>& entity) {
    return Alive(static_cast<const GameEntity*>(entity.get()));
}

}  // namespace ombrix::gameplay::match3
