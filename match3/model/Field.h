#pragma once
// One board in play, as far as its contents rely on it: its own context "LevelField" in which
// every part of the board is found, its event hub, its own routine scheduler (stepped once per
// frame from the space's scheduler), its simulation, and the adding and removing of contents.
// The board's building, placement on screen and animations build on this core.
#include <cstdint>
#include <memory>

#include "core/QRandom.h"
#include "match3/model/LevelEvents.h"
#include "match3/model/PuzzleSimulation.h"
#include "match3/runtime/CoroutineCore.h"
#include "match3/runtime/GameEntity.h"
#include "match3/runtime/LiveContext.h"
#include "platform/routine/Routine.h"

namespace ombrix::gameplay::match3 {

class LevelContent;
class Space;

class Field : public GameEntity, public ILiveContextHolder {
public:
    // Use Create: the board registers itself in its own context and starts its updater.
    Field() = default;
    static std::shared_ptr<Field> Create(const std::shared_ptr<Space>& space, int32_t index, int64_t seed);

    std::shared_ptr<LiveContext> GetContext() const override { return fieldContext; }
    CoroutineCore& core() { return *core_; }
    int32_t Index() const { return index_; }

    // Joins the content to the board; a content already in the board's context is left alone.
    void AddContent(const std::shared_ptr<LevelContent>& content);
    // Only for a content of this board's space.
    void RemoveContent(LevelContent& content);
    // Every part of the board that follows the simulation is told.
    void SetSimulation(std::shared_ptr<PuzzleSimulation> value);
    const std::shared_ptr<PuzzleSimulation>& simulation() const { return simulation_; }
    // One step of the space's time, then one of the board's own scheduler.
    void ForceUpdate();

    std::shared_ptr<LiveContext> fieldContext;
    std::shared_ptr<LevelEvents> events;
    std::shared_ptr<Space> owner;

    std::string ClassName() const override { return "Field"; }

protected:
    void OnKill() override;

private:
    static platform::Routine Updating(std::weak_ptr<Field> self);

    std::shared_ptr<CoroutineCore> core_ = std::make_shared<CoroutineCore>();
    std::shared_ptr<PuzzleSimulation> simulation_;
    int32_t index_ = 0;
};

}  // namespace ombrix::gameplay::match3
