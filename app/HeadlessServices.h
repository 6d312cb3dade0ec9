#pragma once
// What a board asks of the sound, effect and body systems while the game runs without a window:
// sounds are written down (so a run can say what it would have played), effects and bodies are
// not made at all, there is no top bar and no pool of bodies.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "match3/model/ports/AudioController.h"
#include "match3/model/ports/EffectCreator.h"
#include "match3/model/ports/FieldArea.h"
#include "match3/model/ports/LevelContentPools.h"
#include "match3/model/ports/ObjectPools.h"
#include "match3/rules/ports/GameInputManager.h"
#include "match3/rules/ports/GameTopBarMissionController.h"

namespace velmora::app {

namespace m3 = ombrix::gameplay::match3;

class RecordingAudio final : public m3::AudioController {
public:
    void PlayOneShot(const std::string& category, const std::string& sound) override {
        played.emplace_back(category, sound);
    }
    std::vector<std::pair<std::string, std::string>> played;
};

// No effect body exists headless; contents that emit one get none, as they do for an empty
// template name.
class NoEffects final : public m3::EffectCreator {
public:
    std::shared_ptr<m3::Effect> Emit(m3::Field&, const std::string&, platform::Vector2, Callbacks) override {
        return nullptr;
    }
};

class NoBodyPools final : public m3::LevelContentPools {
public:
    m3::SpaceObject* Get(const std::string&) override { return nullptr; }
};


// Bodies are not made without a window, so there is nothing to pool.
class NoObjectPools final : public m3::LevelContentObjectPoolContainers {
public:
    std::shared_ptr<m3::GenericObjectPool> GetOrCreatePool(const std::string&, const std::string&) override {
        return nullptr;
    }
};

// There is no top bar without a window: a goal counts its items and flies nothing.
class NoTopBar final : public m3::GameTopBarMissionController {
public:
    std::shared_ptr<m3::MissionObjectUI> GetMissionObjectUI(const std::string&) override { return nullptr; }
};

// Remembers that the player has started playing, which a window's input manager would act on.
class HeadlessInput final : public m3::GameInputManager {
public:
    void OnFirstInputReceived() override { firstInputReceived = true; }
    bool firstInputReceived = false;
};

// The part of the screen a board is fitted into: a fixed world rectangle centred on the camera.
class ScreenArea final : public m3::IFieldArea {
public:
    explicit ScreenArea(platform::Rect rect) : rect_(rect) {}
    bool IsActiveAndEnabled() const override { return true; }
    platform::Rect WorldRect() const override { return rect_; }
    std::array<platform::Vector3, 4> WorldCorners() const override {
        const float left = rect_.x, bottom = rect_.y, right = rect_.x + rect_.width, top = rect_.y + rect_.height;
        return {platform::Vector3(left, bottom), platform::Vector3(left, top), platform::Vector3(right, top),
                platform::Vector3(right, bottom)};
    }

private:
    platform::Rect rect_;
};

}  // namespace velmora::app
