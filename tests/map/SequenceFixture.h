#pragma once
// The runners' test bed: a frame loop with the task library's timers, a signal bus that knows
// the kill signal, a captured log, and recorded fake steps whose tasks end when the test says
// (or at once) and that note when they started, relative to the loop's game time.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/signals/GameSignals.h"
#include "map/sequence/NewSequenceElement.h"
#include "platform/base/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/task/FrameTasks.h"
#include "tests/ui/UiScene.h"
#include "ui/popups/Popup.h"

namespace velmora_test {

// A step over any step base that notes when it was asked, started and killed; its task ends at
// once unless it waits, then when the test calls Finish(); a step that throws fails its start.
template <class Base>
class Recorded : public Base {
public:
    template <class... BaseArgs>
    Recorded(std::string name, const platform::FrameLoop& loop, BaseArgs&&... args)
        : Base(std::forward<BaseArgs>(args)...), name_(std::move(name)), loop_(loop) {}

    std::string Name() const override { return name_; }
    bool HasAction() override {
        ++asked;
        return hasAction;
    }
    platform::Task<> StartTaskAsync(platform::CancellationToken) override {
        startedAt.push_back(loop_.time().time());
        if (throws) throw std::runtime_error("step broke");
        if (!waits) return platform::completedTask();
        this->CompletionSource = platform::TaskCompletionSource<>();
        return this->CompletionSource.task();
    }
    void KillElement() override { ++kills; }

    void Finish() {
        finishedAt = loop_.time().time();
        this->CompletionSource.trySetResult();
    }
    bool pending() const { return !this->CompletionSource.task().isCompleted(); }
    int starts() const { return static_cast<int>(startedAt.size()); }

    bool hasAction = false;
    bool waits = false;
    bool throws = false;
    int asked = 0;
    int kills = 0;
    std::vector<double> startedAt;
    double finishedAt = -1.0;

private:
    std::string name_;
    const platform::FrameLoop& loop_;
};

using FakeStep = Recorded<ombrix::map::sequence::NewSequenceElement>;

// A popup asset with an empty window, for the stacks the steps open popups on.
inline std::shared_ptr<ombrix::ui::popups::Popup> EmptyWindowPopup(const std::string& name) {
    auto popup = std::make_shared<ombrix::ui::popups::Popup>(name);
    auto content = platform::GameObject::createDetached(name + "Content");
    content->addComponent<platform::RectTransform>();
    content->createChild("Popup_Container").addComponent<platform::RectTransform>();
    popup->SetContentTemplate(std::move(content));
    return popup;
}

struct SequenceBed {
    SequenceBed() {
        bus->DeclareSignal<ombrix::signals::ISequenceElementKillTrigger::SequenceElementKill>();
        platform::Log::setConsoleEnabled(false);
    }
    ~SequenceBed() { platform::Log::setConsoleEnabled(true); }

    std::shared_ptr<FakeStep> Step(const std::string& name, bool waits = false) {
        auto step = std::make_shared<FakeStep>(name, ui.loop);
        step->waits = waits;
        return step;
    }
    void Kill() { bus->Fire(ombrix::signals::ISequenceElementKillTrigger::SequenceElementKill{}); }
    // The log lines that begin with the prefix, in order.
    std::vector<std::string> LinesWith(std::string_view prefix) const {
        std::vector<std::string> found;
        for (const auto& entry : log.entries())
            if (std::string_view(entry.text).substr(0, prefix.size()) == prefix) found.push_back(entry.text);
        return found;
    }
    // Steps the loop in 10 ms frames, so delays land on whole milliseconds.
    void Millis(int ms) {
        for (int i = 0; i < ms / 10; ++i) ui.loop.step(0.01f);
    }

    UiScene ui;
    platform::FrameTasks tasks{ui.loop};
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    platform::LogCapture log;
};

}  // namespace velmora_test
