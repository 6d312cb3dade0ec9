#pragma once
// The game-loop manager as the level initializer sees it: the manager of the scene behind the
// initializer's port. The manager is held weakly (the scene's container owns it); once it has
// gone every call does nothing.
#include <memory>

#include "gameplay/integration/ports/IGameLooperManager.h"
#include "gameplay/loop/GameLooperManager.h"

namespace ombrix::gameplay::loop {

class LevelInitializerLoop final : public integration::IGameLooperManager {
public:
    explicit LevelInitializerLoop(std::shared_ptr<GameLooperManager> manager) : manager_(manager) {}

    void SetGameLoop(integration::LevelLoopType type) override {
        if (const auto held = manager_.lock()) held->SetGameLoop(static_cast<GameLoopType>(type));
    }
    void BuildGameLoop() override {
        if (const auto held = manager_.lock()) held->BuildGameLoop();
    }
    void InitAllTicks() override {
        if (const auto held = manager_.lock()) held->InitAllTicks();
    }
    void StartFirstTimeActions() override {
        if (const auto held = manager_.lock()) held->StartFirstTimeActions();
    }

private:
    std::weak_ptr<GameLooperManager> manager_;
};

}  // namespace ombrix::gameplay::loop
