#pragma once
// A cap on how many pieces of one kind the board holds: exact after each stable board, raised by
// every generated piece of the kind in between, so generators see each other's chips at once.
#include <cstdint>
#include <memory>
#include <string>

#include "match3/model/gameplay/LevelExtension.h"
#include "platform/base/Event.h"

namespace ombrix::gameplay::match3 {

class ChipGeneratorController;
class LevelEvents;
class Slots;

class ChipLimiter : public LevelExtension {
public:
    std::string chipID;
    int32_t count = 0;
    int32_t currentCount = 0;
    std::shared_ptr<LevelEvents> levelEvents;
    std::shared_ptr<match3::Slots> slots;
    std::weak_ptr<ChipGeneratorController> controller;

    bool IsAllowed(const LevelContent& content) const { return content.ID() != chipID || currentCount < count; }
    // The visible cells whose chip is of the limited kind.
    void Recount();
    void SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) override;
    std::vector<VariableType> GetVariblesTypes() const override;

    void OnAddToSpace(Space& space) override;
    void OnRemoveFromSpace(Space& space) override;
    bool IsUnique() const override { return false; }
    std::string ClassName() const override { return "ChipLimiter"; }

private:
    platform::Connection _stable;
    platform::Connection _generate;
};

}  // namespace ombrix::gameplay::match3
