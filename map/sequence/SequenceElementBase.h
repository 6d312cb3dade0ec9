#pragma once
// The connector between an older step and the list runner that started it, on the step's own
// scene object. Enabling the object finds the step beside it; a start hands the step the
// runner's report handlers and runs it. A connector whose object was never enabled has no step,
// and its start reports no action at once, so the runner passes it over. Handlers stay after a
// report: the runner ignores a report from a connector that is no longer its current step.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ombrix::map::sequence {

class ISequenceElementOnFinish;
class SequenceManagerBase;

class SequenceElementBase final : public platform::Cloneable<SequenceElementBase> {
public:
    using ActionList = std::vector<std::function<void()>>;

    void StartEvent(const std::shared_ptr<SequenceManagerBase>& CalledFromManager);
    // Each answers whether the report reached a runner; a throwing handler is logged as an
    // error and answers false.
    bool CompleteEvent();
    bool NoAction();
    void SetConnectedSequenceManager(const std::shared_ptr<SequenceManagerBase>& toBeConnectedManager) {
        ConnectedSequenceManager = toBeConnectedManager;
    }
    void SubscribeToEvents();

    // The step beside it, once its object was enabled; none before or after the step is gone.
    ISequenceElementOnFinish* ElementManager() const;
    // The connector as log lines name it: its object's name and kind.
    std::string ToString() const;

    std::weak_ptr<SequenceManagerBase> ConnectedSequenceManager;
    ActionList OnElementNoAction;
    ActionList OnElementComplete;

protected:
    void onEnable() override;

private:
    bool Invoke(const ActionList& handlers);

    ISequenceElementOnFinish* elementManager_ = nullptr;
    platform::Ref<platform::Component> elementComponent_;
};

}  // namespace ombrix::map::sequence
