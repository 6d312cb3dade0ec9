/*
 * Keeps a list of members and repaints the visible ones in one pass. Joins and leaves requested
 * during the pass are queued and applied by CompleteRefresh after it. Delayed requests share a
 * single due time, which a watcher routine checks at every resume, so they fire only after
 * Initialize. All state is static and unlocked, so calls belong on one thread.
 */
#include "match3/runtime/ui/UIRefresh.h"

#include <algorithm>
#include <exception>
#include <string>

#include "match3/runtime/context/EngineException.h"
#include "match3/runtime/routines/GlobalCoroutine.h"
#include "platform/base/Clock.h"
#include "platform/routine/Routine.h"

namespace ombrix::gameplay::match3 {

std::vector<IUIRefresh*> UIRefresh::uiRefreshes;
bool UIRefresh::refreshExecuting = false;
std::vector<std::function<void()>> UIRefresh::onCompleteRefresh;
std::optional<int64_t> UIRefresh::nextInvokeTime;
CoroutineCore::RoutinePtr UIRefresh::logic;
bool UIRefresh::mute = false;

namespace {

int64_t now() { return platform::ambientClock().wallMicros(); }

// Works through pointers because a free function cannot reach the private statics.
platform::Routine watcher(std::optional<int64_t>* due, std::vector<std::function<void()>>* pending) {
    pending->clear();
    for (;;) {
        if (*due && **due <= now()) {
            // Cleared before the repaint, so that a member asking for another delayed repaint from
            // its Refresh is not wiped out.
            due->reset();
            UIRefresh::Invoke();
        }
        co_yield nullptr;
    }
}

}  // namespace

void UIRefresh::Initialize() {
    if (logic && !logic->IsComplete()) return;
    logic = GlobalCoroutine::Run(watcher(&nextInvokeTime, &onCompleteRefresh));
}

void UIRefresh::Add(IUIRefresh* member) {
    if (!member) return;
    if (refreshExecuting) {
        // The late joiner missed this pass, so it is painted on joining, without asking visible().
        onCompleteRefresh.push_back([member] {
            uiRefreshes.push_back(member);
            member->Refresh();
        });
        return;
    }
    uiRefreshes.push_back(member);
}

void UIRefresh::Remove(IUIRefresh* member) {
    const auto erase = [member] {
        // Takes out the first match only: a member added twice needs two removals. An unknown
        // member is ignored.
        const auto found = std::find(uiRefreshes.begin(), uiRefreshes.end(), member);
        if (found != uiRefreshes.end()) uiRefreshes.erase(found);
    };
    if (refreshExecuting)
        onCompleteRefresh.push_back(erase);
    else
        erase();
}

void UIRefresh::Invoke() {
    // A call made while muted or from inside a repaint is dropped, not queued.
    if (mute || refreshExecuting) return;
    refreshExecuting = true;
    // Members may join or leave meanwhile; those changes wait, so the list is stable here.
    for (auto* member : uiRefreshes) {
        // An exception let through would skip the reset of refreshExecuting below, and all later
        // repaints would be refused.
        try {
            if (member->visible()) member->Refresh();
        } catch (const std::exception& e) {
            LogException("UIRefresh.Invoke", e.what());
        } catch (...) {
            LogException("UIRefresh.Invoke", "unknown failure");
        }
    }
    refreshExecuting = false;
    CompleteRefresh();
}

void UIRefresh::CompleteRefresh() {
    // The queue is taken out first because a change may call Refresh, and that may start a repaint
    // with its own CompleteRefresh. Changes run in request order: a member that joins and then
    // leaves in one pass is painted once and is gone afterwards.
    auto pending = std::exchange(onCompleteRefresh, {});
    for (auto& change : pending) {
        try {
            change();
        } catch (const std::exception& e) {
            LogException("UIRefresh.Invoke", e.what());
        }
    }
}

void UIRefresh::InvokeDelayed(float delay) {
    const int64_t due = now() + static_cast<int64_t>(static_cast<double>(delay) * 1e6);
    // With a request due in 2 s, a new one for 0.5 s replaces it and a single repaint serves both;
    // one for 3 s is absorbed by the pending one.
    if (!nextInvokeTime || due < *nextInvokeTime) nextInvokeTime = due;
}

void UIRefresh::Reset() {
    uiRefreshes.clear();
    onCompleteRefresh.clear();
    nextInvokeTime.reset();
    refreshExecuting = false;
    mute = false;
    // Stopped before the handle is dropped; otherwise the old watcher would run on beside the one
    // a later Initialize starts.
    if (logic) GlobalCoroutine::GetCore().Stop(logic);
    logic.reset();
}

}  // namespace ombrix::gameplay::match3
