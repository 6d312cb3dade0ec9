#pragma once
// Repaints every registered piece of UI at once, now or after a delay, never while a repaint
// runs. Members are not owned: each one leaves (Remove) before it dies.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "match3/runtime/routines/CoroutineCore.h"
#include "match3/runtime/ui/IUIRefresh.h"

namespace ombrix::gameplay::match3 {

class UIRefresh {
public:
    // Starts the watcher of delayed repaints on the global scheduler, once.
    static void Initialize();
    // During a repaint: joins when it ends and is repainted then. Otherwise joins at once.
    static void Add(IUIRefresh* member);
    // During a repaint: leaves when it ends. Otherwise leaves at once.
    static void Remove(IUIRefresh* member);
    // Repaints every visible member in order. A member that fails is logged and the others
    // are still repainted.
    static void Invoke();
    // A repaint `delay` seconds from now (device clock); an earlier pending request wins.
    static void InvokeDelayed(float delay);

    static bool mute;
    static size_t Count() { return uiRefreshes.size(); }
    static bool IsExecuting() { return refreshExecuting; }
    // Forgets members, pending changes and the watcher (a closed game, a test).
    static void Reset();

private:
    static void CompleteRefresh();

    static std::vector<IUIRefresh*> uiRefreshes;
    static bool refreshExecuting;
    static std::vector<std::function<void()>> onCompleteRefresh;
    static std::optional<int64_t> nextInvokeTime;  // wall-clock microseconds
    static CoroutineCore::RoutinePtr logic;
};

// A member made of two functions: the repaint, and whether it is visible (always, without one).
class UIRefreshAction final : public IUIRefresh {
public:
    UIRefreshAction(std::function<void()> refresh, std::function<bool()> enabled = nullptr)
        : _refresh(std::move(refresh)), _enabled(std::move(enabled)) {}
    bool visible() const override { return !_enabled || _enabled(); }
    void Refresh() override {
        if (_refresh) _refresh();
    }

private:
    std::function<void()> _refresh;
    std::function<bool()> _enabled;
};

}  // namespace ombrix::gameplay::match3
