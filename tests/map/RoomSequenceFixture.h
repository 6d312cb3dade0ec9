#pragma once
// The room lists' test bed: steps on scene objects with their connectors, run by the older
// runner between markers that show how each step reported, and fakes of the decoration game's
// loader, loaded room and saved progress.
//
// RunStep(step) runs the lists [[step, "NoAction"], ["After"]]: the marker "NoAction" starts when the
// step reported no action, "After" when it completed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/data/ConsumableData.h"
#include "map/ports/IConceptController.h"
#include "map/ports/IConceptDataModel.h"
#include "map/ports/IConceptLoader.h"
#include "map/sequence/AbstractSequenceElement.h"
#include "map/sequence/SequenceElementBase.h"
#include "map/sequence/SequenceManagerBase.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "tests/ui/UiScene.h"

namespace velmora_test {

// A step that notes its start (and runs `onStart`), then completes unless it is told to wait.
class RoomTestMarker final
    : public platform::Cloneable<RoomTestMarker, ombrix::map::sequence::AbstractSequenceElement> {
public:
    void StartElementSequence() override {
        if (started) started->push_back(gameObject().name());
        if (onStart) onStart();
        if (!waits) OnSequenceElementCompleted();
    }
    std::vector<std::string>* started = nullptr;
    std::function<void()> onStart;
    bool waits = false;
};

class RoomTestRoom final : public ombrix::map::IConceptController {
public:
    int ConceptIndex() const override { return index; }
    int LastCompletedQuestIndex() const override { return placed; }
    std::shared_ptr<const ombrix::data::ConsumableData> ConceptRewards() const override { return rewards; }
    void SetOnInspect(bool value) override { inspectSets.push_back(value); }
    // Calls back after `previewFrames` frames.
    platform::Routine PreviewConcept(std::function<void()> callback) override {
        for (int i = 0; i < previewFrames; ++i) co_yield nullptr;
        callback();
    }

    int index = 1;
    int placed = 0;
    int previewFrames = 3;
    std::shared_ptr<ombrix::data::ConsumableData> rewards = std::make_shared<ombrix::data::ConsumableData>();
    std::vector<bool> inspectSets;
};

class RoomTestLoader final : public ombrix::map::IConceptLoader {
public:
    ombrix::map::IConceptController* ConceptController() const override { return room; }
    bool ConceptIsComplete() const override { return complete; }
    RoomTestRoom* room = nullptr;
    bool complete = false;
};

class RoomTestProgress final : public ombrix::map::IConceptDataModel {
public:
    int CurrentConcept() const override { return current; }
    bool RewardClaimed() const override { return claimed; }
    void SetRewardClaimed(bool value) override { claimed = value; }
    int current = 1;
    bool claimed = false;
};

// The older runner's lists [[step, "NoAction"], ["After"]] over a scene, for any step of them.
struct OlderStepList {
    explicit OlderStepList(platform::Scene& scene) : scene_(scene) {}

    // A step of type T on its own object, with its connector, enabled.
    template <class T>
    T& Make(const std::string& name) {
        platform::GameObject& object = scene_.createGameObject(name);
        T& step = object.addComponent<T>();
        object.addComponent<ombrix::map::sequence::SequenceElementBase>();
        return step;
    }
    RoomTestMarker& Marker(const std::string& name, bool waits = false) {
        auto& marker = Make<RoomTestMarker>(name);
        marker.started = &started;
        marker.waits = waits;
        return marker;
    }
    static std::shared_ptr<ombrix::map::sequence::SequenceElementList> List(
        std::vector<ombrix::map::sequence::AbstractSequenceElement*> steps) {
        auto list = std::make_shared<ombrix::map::sequence::SequenceElementList>();
        for (auto* step : steps) list->sequenceElements.emplace_back(step);
        return list;
    }
    std::shared_ptr<ombrix::map::sequence::SequenceManagerBase> RunStep(
        ombrix::map::sequence::AbstractSequenceElement& step) {
        if (!noAction_) {
            noAction_ = &Marker("NoAction");
            after_ = &Marker("After");
        }
        started.clear();
        runner = ombrix::map::sequence::SequenceManagerBase::Create({List({&step, noAction_}), List({after_})},
                                                                    "ConceptCompleteSequence");
        runner->StartEventChain();
        return runner;
    }
    bool Completed() const { return started == std::vector<std::string>{"After"}; }
    bool NoAction() const { return started == std::vector<std::string>{"NoAction", "After"}; }
    bool Pending() const { return started.empty(); }
    RoomTestMarker& AfterMarker() { return *after_; }

    std::vector<std::string> started;
    std::shared_ptr<ombrix::map::sequence::SequenceManagerBase> runner;

private:
    platform::Scene& scene_;
    RoomTestMarker* noAction_ = nullptr;
    RoomTestMarker* after_ = nullptr;
};

struct RoomSequenceBed : OlderStepList {
    RoomSequenceBed() : OlderStepList(ui.scene) {
        platform::Log::setConsoleEnabled(false);
        loader->room = &room;
    }
    ~RoomSequenceBed() { platform::Log::setConsoleEnabled(true); }

    UiScene ui;
    platform::LogCapture log;
    RoomTestRoom room;
    std::shared_ptr<RoomTestLoader> loader = std::make_shared<RoomTestLoader>();
    std::shared_ptr<RoomTestProgress> progress = std::make_shared<RoomTestProgress>();
};

}  // namespace velmora_test
