/*
 * Sets up a board and its context, then joins contents to it and takes them out again. Create
 * builds the context first, because the simulation and the contents are both reached through it,
 * and last hands the space a routine that steps the board's own scheduler. A simulation change
 * goes to the parts already in the context; contents added later receive the current one as they
 * join.
 */
#include "match3/model/Field.h"

#include <utility>

#include "match3/model/LevelContent.h"
#include "match3/runtime/Space.h"
#include "match3/runtime/SpaceTime.h"

namespace ombrix::gameplay::match3 {

std::shared_ptr<Field> Field::Create(const std::shared_ptr<Space>& space, int32_t index, int64_t seed) {
    auto field = std::make_shared<Field>();
    field->core_->playModeOnly = false;
    // The shared pointer keeps the space alive for as long as the board holds it; the raw pointer
    // beside it only refers to the same object.
    field->owner = space;
    field->space = space.get();
    field->index_ = index;
    field->SetRandom(brintel::utilities::QRandom(seed));
    field->fieldContext = LiveContext::Create("LevelField");
    field->fieldContext->SetArgument<Field>(field);
    if (space) {
        if (space->time) field->fieldContext->SetArgument<SpaceTime>(space->time);
        field->fieldContext->SetArgument<Space>(space);
    }
    field->events = std::make_shared<LevelEvents>();
    field->fieldContext->SetArgument<LevelEvents>(field->events);
    field->SetSimulation(std::make_shared<GeneralPuzzleSimulation>());
    if (space) space->core->Run(Updating(field));
    return field;
}

// Steps the board's scheduler once per resumption and ends at the first resumption that finds the
// board gone or no longer alive.
platform::Routine Field::Updating(std::weak_ptr<Field> self) {
    while (true) {
        const auto field = self.lock();
        if (!Alive(field)) co_return;
        field->core_->Update(CoroutineCore::Loop::Update);
        co_yield nullptr;
    }
}

void Field::AddContent(const std::shared_ptr<LevelContent>& content) {
    // A refused Add returns before anything else happens, so a content already present keeps its
    // generator and raises no second event.
    if (!content || !fieldContext->Add(content, true)) return;
    content->space = space;
    content->field = std::static_pointer_cast<Field>(shared_from_this());
    content->SetRandom(random().NewRandom());
    content->OnChangeSimulation(simulation_);
    // Bodies from the level's pools come with the puzzle space; a plain space gives none.
    if (space) content->OnAddToSpace(*space);
    // Raised after the content has its space, field, generator and simulation, so listeners find
    // them set, but before it is enabled.
    if (space) space->onAddItem.raise(*content);
    content->SetEnabled(true);
}

void Field::RemoveContent(LevelContent& content) {
    if (content.space != space) return;
    // Disabling and the space callback come first, while the content's space and field are still
    // set.
    content.SetEnabled(false);
    if (space) content.OnRemoveFromSpace(*space);
    fieldContext->Remove(&content);
    content.space = nullptr;
    content.field.reset();
}

void Field::SetSimulation(std::shared_ptr<PuzzleSimulation> value) {
    simulation_ = std::move(value);
    for (const auto& sensitive : fieldContext->GetAll<IPuzzleSimulationSensitive>())
        sensitive->OnChangeSimulation(simulation_);
}

void Field::ForceUpdate() {
    if (space && space->time) space->time->Update();
    core_->Update(CoroutineCore::Loop::Update);
}

void Field::OnKill() {
    GameEntity::OnKill();
    core_->Clear();
}

}  // namespace ombrix::gameplay::match3
