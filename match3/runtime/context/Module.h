#pragma once
// A part attached to an entity; the entity owns it.
#include <memory>

namespace ombrix::gameplay::match3 {

class GameEntity;

class Module {
public:
    virtual ~Module() = default;
    GameEntity* gameEntity() const { return gameEntity_; }

    template <class M>
    static std::unique_ptr<M> Emit(GameEntity& owner) {
        auto module = std::make_unique<M>();
        module->gameEntity_ = &owner;
        return module;
    }

private:
    GameEntity* gameEntity_ = nullptr;
};

}  // namespace ombrix::gameplay::match3
