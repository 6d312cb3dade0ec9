#pragma once
// A scene for the tutorial steps: a popup stack on a fake-timed loop, a bus that carries the
// game's signals, the shown-tutorial record, the persistent inventory and its UI copy, gathered
// in the bundle the scenes hand to every step. A step runs on the stack's routine runner.
#include <memory>
#include <string>

#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/PlayerData.h"
#include "foundation/signals/DeclaredGameSignals.h"
#include "map/tutorials/Match3TutorialReferences.h"
#include "map/tutorials/TutorialDataModel.h"
#include "map/tutorials/steps/TapToContinueTutorialStepPopupUI.h"
#include "map/tutorials/steps/TutorialStepAbstract.h"
#include "platform/canvas/Button.h"
#include "platform/di/SignalBus.h"
#include "platform/routine/RoutineScheduler.h"
#include "tests/support/Inventory.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {

template <class... Signals>
void DeclareTutorialBedSignals(platform::SignalBus& bus, ombrix::signals::SignalList<Signals...>) {
    (bus.DeclareSignal<Signals>({true}), ...);
}

struct TutorialStepBed {
    TutorialStepBed() {
        DeclareTutorialBedSignals(*bus, ombrix::signals::DeclaredGameSignals{});
        references->popupManager = stack.manager;
        references->playerData = inventory;
        references->TutorialDataModel = record;
        references->signalBus = bus;
        references->instantiator = &stack.container.instantiator();
        references->UIPlayerData = shown;
        for (auto* data : {inventory.get(), shown.get()}) AddItems(*data->consumableData(), {{"MetaCurrency", 5}});
    }

    ombrix::utilities::common::CoroutineRunner& Runner() {
        return *stack.runnerObject.getComponent<ombrix::utilities::common::CoroutineRunner>();
    }
    // Starts the step's routine as a tutorial does; the handle tells when it has ended.
    std::shared_ptr<platform::Coroutine> Start(ombrix::map::tutorials::TutorialStepAbstract& step,
                                               std::shared_ptr<ombrix::map::tutorials::TutorialReferences> with = {}) {
        return Runner().TryStartCoroutine(step.ShowTutorialStep(with ? with : references));
    }
    static bool Ended(const std::shared_ptr<platform::Coroutine>& run) { return !run || run->done(); }

    // A popup whose content carries a tap-to-continue button.
    std::shared_ptr<ombrix::ui::popups::Popup> AddTapPopup(const std::string& name) {
        auto popup = std::make_shared<ombrix::ui::popups::Popup>(name);
        std::shared_ptr<platform::GameObject> content = platform::GameObject::createDetached("Content_" + name);
        content->addComponent<platform::RectTransform>();
        auto& button = content->createChild("Continue");
        button.addComponent<platform::RectTransform>();
        auto& buttons = content->addComponent<ombrix::map::tutorials::TapToContinueTutorialStepPopupUI>();
        buttons.tapToContinueButtons = {&button.addComponent<platform::Button>()};
        popup->SetContentTemplate(content);
        stack.catalog->Add(popup);
        return popup;
    }
    // The continue button of the popup's window in the scene.
    static platform::Button* ContinueOf(const ombrix::ui::popups::Popup& popup) {
        platform::Transform* content = popup.PopupTransformInScene();
        return content ? content->gameObject().getComponentInChildren<platform::Button>(true) : nullptr;
    }
    int64_t Amount(const ombrix::data::PlayerData& data, const std::string& name) const {
        const auto item = (*data.consumableData())[name];
        return item ? item->amount() : -1;
    }

    PopupStack stack;
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::shared_ptr<ombrix::map::tutorials::TutorialDataModel> record =
        std::make_shared<ombrix::map::tutorials::TutorialDataModel>();
    std::shared_ptr<ombrix::data::PlayerData> inventory = std::make_shared<ombrix::data::PlayerData>();
    std::shared_ptr<ombrix::data::PlayerData> shown = std::make_shared<ombrix::data::PlayerData>();
    std::shared_ptr<ombrix::map::tutorials::Match3TutorialReferences> references =
        std::make_shared<ombrix::map::tutorials::Match3TutorialReferences>();
};

}  // namespace velmora_test
