/*
 * Builds the surroundings a reward flight needs and leaves them open to inspection.
 * ShippedFlightResources rereads the item catalogue at both ends of its life, and FlightScene owns
 * one because its constructor fills the interface's inventory from that catalogue. The constructor
 * then joins holder, targets, runner and instantiator in the shared references record, through
 * which flight code reaches them. A test moves the clock with Until and reads the outcome through
 * Ui, Count and Items.
 */
#pragma once
// A map-like scene for the reward flights on the fake clock: the holder with the coin, star,
// life and booster targets and the top bar's counters, the interface's copy of the inventory
// with every catalogue name, a routine runner, the shipped flight assets, and the sounds and
// haptics recorded.
#include <memory>
#include <string>
#include <vector>

#include "economy/flights/InOutAssets.h"
#include "economy/flights/InOutController.h"
#include "economy/flights/InOutHaptics.h"
#include "economy/flights/InOutTargets.h"
#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/ConsumableItemNames.h"
#include "foundation/data/SettingsDataModel.h"
#include "platform/canvas/UICanvas.h"
#include "platform/content/ContentResources.h"
#include "platform/scene/Resources.h"
#include "platform/services/Haptics.h"
#include "tests/support/Inventory.h"
#include "tests/support/RecordingAudio.h"
#include "tests/ui/UiScene.h"

namespace velmora_test {

// The shipped resources bound for a test's life, the consumable catalogue read afresh from them.
class ShippedFlightResources {
public:
    // The resources_ member is initialised before this body runs, so the catalogue is read from
    // the shipped resources.
    ShippedFlightResources() { ombrix::data::ConsumableItemNames::Reload(); }
    ~ShippedFlightResources() { ombrix::data::ConsumableItemNames::Reload(); }
    // The binding belongs to one object; a copy would reload the shared catalogue again when it
    // died, in the middle of the first one's life.
    ShippedFlightResources(const ShippedFlightResources&) = delete;
    ShippedFlightResources& operator=(const ShippedFlightResources&) = delete;

private:
    platform::ScopedResources resources_{platform::ContentResources::loaderFor(platform::ContentStore::shipped())};
};

struct FlightScene {
    FlightScene() {
        // Every catalogue name is entered with amount 0, because Set and Ui use an item without
        // checking that it was found.
        auto list = std::make_shared<ombrix::data::ConsumableData>();
        for (const auto& model : ombrix::data::ConsumableItemNames::AllItems()) AddItems(*list, {{model.Name, 0}});
        uiCopy->playerData->SetConsumableData(list);
        // Set looks the item up through uiCopy, so it has to follow SetConsumableData. Coins and
        // stars start at different amounts, which keeps the two from being mistaken for each
        // other.
        Set("VirtualCurrency", 100);
        Set("MetaCurrency", 12);

        holder = &holderObject.addComponent<ombrix::economy::flights::InOutMapTargetReferenceHolder>();
        // The four targets stand at four different places, so an item's end position tells which
        // one it flew to.
        coinTarget = &Target<ombrix::economy::flights::CurrencyInOutTarget>("CoinTarget", {300, 250});
        coinTarget->Construct(uiCopy);
        coinTarget->coinCountText =
            &ui.Rect("CoinTargetText", &coinTarget->gameObject(), {80, 30}, false).addComponent<platform::UIText>();
        starTarget = &Target<ombrix::economy::flights::MetaCurenncyInOutTarget>("StarTarget", {-300, 250});
        starTarget->Construct(uiCopy);
        lifeTarget = &Target<ombrix::economy::flights::EnergyInOutTarget>("LifeTarget", {0, 250});
        boosterTarget = &Target<ombrix::economy::flights::BossterInOutTarget>("BoosterTarget", {0, -250});
        // The holder gets three of the four targets; the booster target reaches the flights
        // through the instantiator instead.
        holder->currencyInOutTarget = coinTarget;
        holder->metaCurrencyInOutTarget = starTarget;
        holder->energyInOutTarget = lifeTarget;

        // The runner comes before the haptic player, which takes it, and the references share the
        // same one.
        runner = &ui.Rect("CoroutineRunner").addComponent<ombrix::utilities::common::CoroutineRunner>();
        haptics = std::make_shared<ombrix::economy::flights::ConstantHapticPlayer>(vibration, settings, runner);
        // This inventory is new and separate from the interface's copy, so a change in one doesn't
        // appear in the other. Ui reads only the interface's copy.
        references->PlayerData = std::make_shared<ombrix::data::PlayerData>();
        references->UIPlayerData = uiCopy;
        references->InOutReferenceHolder = holder;
        references->CoroutineRunner = runner;
        references->Instantiator =
            ombrix::economy::flights::MakeInOutInstantiator(ui.scene, {audio, holder, boosterTarget, haptics});
        // Runs one step with everything wired, before the test's own code begins.
        ui.Step();
    }

    // Makes the target a child of the holder and places it before adding the component, so the
    // component finds its position already set.
    template <class T>
    T& Target(const std::string& name, platform::Vector3 at) {
        platform::GameObject& object = ui.Rect(name, &holderObject, {60, 60}, false);
        object.transform().setPosition(at);
        return object.addComponent<T>();
    }
    // The name must be in the catalogue, since the item found is used unchecked. The same holds
    // for Ui.
    void Set(const char* name, int64_t amount) { (*uiCopy->playerData->consumableData())[name]->SetAmount(amount); }
    int64_t Ui(const char* name) const { return (*uiCopy->playerData->consumableData())[name]->amount(); }
    // Counts whole-string matches, so a line that merely contains the text isn't counted.
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& entry : played) n += entry == line ? 1 : 0;
        return n;
    }
    // Steps until `seconds` have passed since `from`.
    void Until(double from, double seconds) {
        while (ui.Now() - from < seconds - 1e-6) ui.Step();
    }
    // The flying items alive under the holder.
    std::vector<ombrix::economy::flights::ConsumableItemInOut*> Items() const {
        // The pointers own nothing: ask again after a step, as an item listed before may have been
        // destroyed by then.
        return holderObject.getComponentsInChildren<ombrix::economy::flights::ConsumableItemInOut>(true);
    }

    // Members are built in this order and the constructor body relies on it: the resources before
    // what loads from them, played before the audio that records into it, and ui before
    // holderObject, which is made in it.
    ShippedFlightResources shipped;
    UiScene ui;
    std::vector<std::string> played;
    std::shared_ptr<RecordingGameAudio> audio = std::make_shared<RecordingGameAudio>(played);
    std::shared_ptr<platform::RecordingHaptics> vibration = std::make_shared<platform::RecordingHaptics>();
    std::shared_ptr<ombrix::data::SettingsDataModel> settings = std::make_shared<ombrix::data::SettingsDataModel>();
    std::shared_ptr<ombrix::ui::timers::UIPlayerData> uiCopy = std::make_shared<ombrix::ui::timers::UIPlayerData>(
        ombrix::ui::timers::UIPlayerData{std::make_shared<ombrix::data::PlayerData>()});
    platform::GameObject& holderObject = ui.Rect("InOutHolder");
    ombrix::economy::flights::InOutMapTargetReferenceHolder* holder = nullptr;
    ombrix::economy::flights::CurrencyInOutTarget* coinTarget = nullptr;
    ombrix::economy::flights::MetaCurenncyInOutTarget* starTarget = nullptr;
    ombrix::economy::flights::EnergyInOutTarget* lifeTarget = nullptr;
    ombrix::economy::flights::BossterInOutTarget* boosterTarget = nullptr;
    ombrix::utilities::common::CoroutineRunner* runner = nullptr;
    std::shared_ptr<ombrix::economy::flights::ConstantHapticPlayer> haptics;
    ombrix::economy::flights::InOutAssets assets;
    std::shared_ptr<ombrix::economy::flights::InOutControllerReferences> references =
        std::make_shared<ombrix::economy::flights::InOutControllerReferences>();
};

}  // namespace velmora_test
