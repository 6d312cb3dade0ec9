/*
 * Links a step component to the manager that runs it. Enabling finds the step on the same game
 * object; StartEvent then fills two handler lists and starts the step. The step's report comes
 * back through CompleteEvent or NoAction, which run the matching list and so tell the manager to
 * move on. The manager is locked anew for each report, so one that is gone by then is simply not
 * called.
 */
#include "map/sequence/SequenceElementBase.h"

#include <exception>

#include "map/sequence/ISequenceElementOnFinish.h"
#include "map/sequence/SequenceManagerBase.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"

namespace ombrix::map::sequence {

void SequenceElementBase::onEnable() {
    elementManager_ = gameObject().getComponent<ISequenceElementOnFinish>();
    // Stays null when no step is found or the step is not a Component; ElementManager then returns
    // null and StartEvent treats the step as having nothing to do.
    elementComponent_ = dynamic_cast<platform::Component*>(elementManager_);
}

ISequenceElementOnFinish* SequenceElementBase::ElementManager() const {
    return elementComponent_ ? elementManager_ : nullptr;
}

std::string SequenceElementBase::ToString() const { return gameObject().name() + " (SequenceElementBase)"; }

void SequenceElementBase::StartEvent(const std::shared_ptr<SequenceManagerBase>& CalledFromManager) {
    ISequenceElementOnFinish* element = ElementManager();
    if (!element) {
        // Not enabled yet, so it never found its step: the runner moves on as for nothing to do.
        if (CalledFromManager)
            CalledFromManager->IterateToNextSequenceElementIfPossible(SequenceActions::NoAction, this);
        return;
    }
    // Subscribing appends to these lists, so handlers left from an earlier start would report one
    // result twice.
    OnElementNoAction.clear();
    OnElementComplete.clear();
    SetConnectedSequenceManager(CalledFromManager);
    // Must come before the start, because a step with nothing to show can report from inside
    // StartElementSequence.
    SubscribeToEvents();
    element->StartElementSequence();
}

void SequenceElementBase::SubscribeToEvents() {
    const auto manager = ConnectedSequenceManager.lock();
    // Without a manager both lists stay empty: the step still starts, but its reports return false
    // and move nothing on.
    if (!manager) {
        platform::Log::info("This SequenceElement : " + gameObject().name() +
                            " is not connected to any SequenceManager!");
        return;
    }
    // The runner is read when the report comes, so a reconnected runner gets it.
    OnElementComplete.push_back([this]() {
        if (auto runner = ConnectedSequenceManager.lock())
            runner->IterateToNextSequenceElementIfPossible(SequenceActions::Complete, this);
    });
    OnElementNoAction.push_back([this]() {
        if (auto runner = ConnectedSequenceManager.lock())
            runner->IterateToNextSequenceElementIfPossible(SequenceActions::NoAction, this);
    });
    platform::Log::info("EventBase OnEnable : " + gameObject().name() +
                        ", ConnectedEventManager : " + "SequenceManagerBase " + manager->name());
}

// True means that the handlers ran without throwing, not that a manager was still there to be
// told. A std::exception is logged and skips the handlers after it; a thrown value of another type
// passes on to the caller.
bool SequenceElementBase::Invoke(const ActionList& handlers) {
    try {
        // A copy: the next step of the chain may be this connector again and reset the list.
        const ActionList running = handlers;
        for (const auto& handler : running) handler();
        return true;
    } catch (const std::exception& error) {
        platform::Log::error(error.what());
        return false;
    }
}

bool SequenceElementBase::CompleteEvent() {
    if (OnElementComplete.empty()) {
        platform::Log::info("OnElementComplete on object : " + gameObject().name() + " is null! Returning false...");
        return false;
    }
    platform::Log::info("Complete event called on : " + gameObject().name());
    return Invoke(OnElementComplete);
}

bool SequenceElementBase::NoAction() {
    // Empty until a start with a live manager has filled the list; unlike CompleteEvent, this case
    // is not logged.
    if (OnElementNoAction.empty()) return false;
    platform::Log::info("No Action called on : " + gameObject().name());
    return Invoke(OnElementNoAction);
}

}  // namespace ombrix::map::sequence
