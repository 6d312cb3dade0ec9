#pragma once
// The plain control provider of a space: control lasts while the entity is enabled; the game
// reacts through the callbacks of touch control only.
#include "match3/runtime/context/GameEntity.h"
#include "match3/runtime/touch/ITouchControlProvider.h"

namespace ombrix::gameplay::match3 {

class TouchControlProvider : public GameEntity, public ITouchControlProvider {
public:
    void Control(const TouchStories&) override {}
    void OnReleaseControl() override {}
    bool IsAliveControls() override { return true; }
    bool IsControl() override { return enabled(); }
    void ScrollControl(float) override {}
    std::string ClassName() const override { return "TouchControlProvider"; }
};

}  // namespace ombrix::gameplay::match3
