/*
 * Takes a room from its asset to an object on the map and moves the player's progress on when a
 * room is finished. A load passes from LoadConceptAsync through RunLoads, which works off the
 * queue, to LoadOnce, which picks the index, awaits the asset, builds the controller and prepares
 * the player's data before ConceptStarted goes out. ConceptCompleted advances the model and asks
 * for a load that first clears the old room. The methods compare _currentConceptIndex, the room
 * being shown, with the model's CurrentConcept, the room reached; where the two differ, the steps
 * that alter player data hold back.
 */
#include "decoration/loader/ConceptLoader.h"

#include <cstdint>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "foundation/analytics/EventData.h"
#include "foundation/analytics/EventListsData.h"
#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/data/ConsumableItemNames.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/Transaction.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace ombrix::decoration {

namespace {

namespace analytics = systems::analytics::analyticsevent;

// Adds the change set to an inventory by a transaction; false when refused or absent.
bool AddToInventory(const std::shared_ptr<data::PlayerData>& inventory, const data::ConsumableData& change) {
    if (!inventory || !inventory->consumableData()) return false;
    data::Transaction<data::ConsumableData> transaction(*inventory->consumableData());
    return transaction.AddThenCommit(change);
}

}  // namespace

void ConceptLoader::Construct(ConceptLoaderServices services) {
    _services = std::move(services);
    // The model and bus are overwritten so that the room's items work on the same ones as the
    // loader. The inventory is filled in only when the caller gave none.
    _services.roomServices.conceptDataModel = _services.conceptDataModel;
    _services.roomServices.signalBus = _services.signalBus;
    if (!_services.roomServices.playerData) _services.roomServices.playerData = _services.playerData;
    if (_services.signalBus)
        _conceptFinished = _services.signalBus->Subscribe<signals::IConceptEvents::ConceptFinished>(
            [this](const signals::IConceptEvents::ConceptFinished& signal) { ConceptCompleted(signal); });
}

void ConceptLoader::start() {
    // LoadConceptAsync sets the flag too, so a load asked for before the object starts is not
    // followed by a second one from here.
    if (_started) return;
    _started = true;
    LoadConceptAsync();
}

// Running coroutines hold their own copy of the _alive pointer and test it after a wait, so they
// can stop without touching this object. Queued callbacks are dropped unrun.
void ConceptLoader::onDestroy() {
    *_alive = false;
    _conceptFinished.unsubscribe();
    _pendingLoads.clear();
}

void ConceptLoader::LoadConceptAsync(std::function<void()> onBeforeLoad) {
    _started = true;
    // The flag stays up until RunLoads has emptied the queue, so a request made during a load,
    // even by a ConceptStarted handler, lands in the queue instead of starting a second run.
    if (_loading) {
        _pendingLoads.push_back(std::move(onBeforeLoad));
        return;
    }
    _loading = true;
    auto run = RunLoads(std::move(onBeforeLoad));
    utilities::common::extensions::async::TaskExtensions::FireAndForget(std::move(run));
}

// Works off loads in the order they were asked for, each with its own callback. An empty queue
// ends the loop and only then is _loading lowered.
platform::Task<> ConceptLoader::RunLoads(std::function<void()> first) {
    // A local copy, because after the wait `this` may be gone and the member could no longer be
    // read.
    const auto alive = _alive;
    std::function<void()> next = std::move(first);
    for (;;) {
        auto load = LoadOnce(std::move(next));
        co_await load;
        if (!*alive) co_return;
        if (_pendingLoads.empty()) break;
        next = std::move(_pendingLoads.front());
        _pendingLoads.pop_front();
    }
    _loading = false;
}

platform::Task<> ConceptLoader::LoadOnce(std::function<void()> onBeforeLoad) {
    const auto alive = _alive;
    const auto& model = _services.conceptDataModel;
    _currentConceptIndex = model->CurrentConcept();
    platform::Log::info(fmt::format("PlayerConceptProgress - Current Concept: {}", _currentConceptIndex));
    auto availability = _services.conceptAssetLoader->IsConceptLocallyAvailableAsync(_currentConceptIndex);
    const bool available = co_await availability;
    if (!*alive) co_return;
    if (!available) {
        platform::Log::info(fmt::format("ConceptLoader | Concept{0} not available on local.", _currentConceptIndex));
        _currentConceptIndex = 1;
    }
    const int index = _currentConceptIndex;
    try {
        const auto& rooms = _services.conceptReferenceHolder->Entries();
        if (index < 1 || index > static_cast<int>(rooms.size()))
            throw std::out_of_range(fmt::format("the catalogue has no room {}", index));
        // Rooms are numbered from 1 and the catalogue from 0, so room 3 is entry 2.
        const AddressableConcept entry = rooms[static_cast<size_t>(index - 1)];
        auto pending = _services.conceptAssetLoader->WaitPendingDownloadAsync(entry.Concept);
        co_await pending;
        if (!*alive) co_return;
        // Called after the check above, since the callback from ConceptCompleted uses this object.
        // Until this point the old room has stayed on screen through the wait for the download.
        if (onBeforeLoad) onBeforeLoad();
        std::shared_ptr<const Concept> room;
        // With everything on the device the asset is taken without a wait; otherwise the load is
        // awaited and the object's life has to be checked again.
        if (_services.locallyAvailable && _services.locallyAvailable(entry.Concept.RuntimeKey)) {
            room = _services.conceptAssetLoader->Load(entry, 0);
        } else {
            auto loading = _services.conceptAssetLoader->LoadAsync(entry, 0);
            room = co_await loading;
            if (!*alive) co_return;
        }
        if (!room) throw std::runtime_error("the room asset could not be loaded");
        auto* scene = gameObject().scene();
        if (!scene) throw std::logic_error("the loader is in no scene");
        auto& controller = ConceptObjectFactory::Create(*scene, &gameObject(), room, index, _services.roomServices);
        _conceptController = &controller;
        // The list must be filled before the reward is considered: an empty list contains no 0, so
        // ConceptIsComplete would take an untouched room for a finished one.
        ValidateAndFillDataList();
        controller.EnableQuestProgress();
        CheckAndGiveReward();
        // A failed repair is logged and the room stays: it must not hide the room or repeat
        // a half-done change at every load.
        try {
            ValidateMetaCurrencyData();
        } catch (const std::exception& e) {
            platform::Log::error(std::string("ConceptLoader | ValidateMetaCurrencyData failed: ") + e.what());
        }
        // Fired last, so listeners find the controller set, the list filled and the reward
        // settled.
        if (_services.signalBus) _services.signalBus->Fire(signals::IConceptEvents::ConceptStarted{});
    } catch (const std::exception& e) {
        // An exception caught here ends this load only; RunLoads goes on with the next request in
        // the queue.
        platform::Log::error(fmt::format("Concept with index ({0}) not found! {1}", index, e.what()));
    }
}

void ConceptLoader::DestroyRoom() {
    // Cleared first, so GetConceptController answers null from here until the next room is built.
    _conceptController = nullptr;
    auto* scene = gameObject().scene();
    if (!scene) return;
    // Children leave their parent as they are destroyed: collect first.
    std::vector<platform::GameObject*> children;
    for (size_t i = 0; i < gameObject().childCount(); ++i) children.push_back(&gameObject().child(i));
    for (auto* child : children) scene->destroy(*child);
}

void ConceptLoader::ConceptCompleted(const signals::IConceptEvents::ConceptFinished& signal) {
    const auto& model = _services.conceptDataModel;
    // The signal carries the number of the room to come: with room 3 current, a signal of 4 moves
    // progress to 4. The same signal again is compared with 5 and does not advance a second time.
    if (signal.ConceptIndex == model->CurrentConcept() + 1) CompleteConceptPlayerData();
    if (_services.appsFlyerAnalytics) {
        auto parameters = std::make_shared<analytics::EventListsData::TextList>();
        parameters->emplace_back("DefaultValue", "1");
        // Read after the advance, hence the minus one: with room 4 now current the event names
        // room 3.
        const analytics::EventData event(fmt::format("VM_Room_{}_Completed", model->CurrentConcept() - 1),
                                         std::move(parameters), nullptr, nullptr);
        _services.appsFlyerAnalytics->SendEvent(event);
    }
    // The room after the new one is fetched ahead; past the catalogue's last room there is none
    // to fetch (asking for it would only report a room the catalogue does not hold).
    const int next = model->CurrentConcept() + 1;
    if (next <= static_cast<int>(_services.conceptReferenceHolder->Entries().size())) DownloadConcept(next);
    // The room's objects are destroyed before the assets they were built from are unloaded. As a
    // callback this waits its turn behind a running load and the new room's download.
    LoadConceptAsync([this] {
        DestroyRoom();
        _services.conceptAssetLoader->UnloadAll();
    });
}

// The claimed flag belongs to the current room, so it is reset with the advance; left true, it
// would make CheckAndGiveReward skip the new room's reward.
void ConceptLoader::CompleteConceptPlayerData() {
    auto& model = *_services.conceptDataModel;
    model.SetCurrentConcept(model.CurrentConcept() + 1);
    model.SetRewardClaimed(false);
}

void ConceptLoader::DownloadConcept(int conceptIndex) {
    const auto loader = _services.conceptAssetLoader;
    // The loader and number are passed as parameters because a coroutine keeps its parameters in
    // its own frame, whereas captures would vanish with this temporary lambda. The shared pointer
    // also keeps the asset loader alive if the room loader is destroyed meanwhile.
    auto run = [](std::shared_ptr<ConceptAssetLoader> assets, int n) -> platform::Task<> {
        auto query = assets->IsConceptLocallyAvailableAsync(n);
        const bool available = co_await query;
        platform::Log::info(fmt::format("ConceptLoader -> Download Concept : {0}. Concept Locally available : {1}", n,
                                        available ? "True" : "False"));
        if (!available) assets->DownloadAddressable(n, true);
    };
    utilities::common::extensions::async::TaskExtensions::FireAndForget(run(loader, conceptIndex));
}

void ConceptLoader::CheckAndGiveReward() {
    const auto& model = _services.conceptDataModel;
    if (_currentConceptIndex != model->CurrentConcept() || !ConceptIsComplete() || model->RewardClaimed()) return;
    auto* controller = _conceptController.get();
    if (!controller || !controller->Concept() || !controller->Concept()->Rewards) return;
    const auto rewards = controller->Concept()->Rewards;
    // The player's inventory decides. On refusal nothing is announced and the claimed flag stays
    // false, so the reward is tried again at the next load.
    if (!AddToInventory(_services.playerData, *rewards)) {
        platform::Log::error("Concept Reward | Transaction failed.");
        return;
    }
    if (_services.signalBus) {
        signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency earned;
        earned.Source = RewardSource;
        earned.ConsumableData = rewards;
        _services.signalBus->Fire(earned);
    }
    platform::Log::info("Concept Reward | Transaction successful.");
    // The second inventory follows only after the first has accepted, and its own result does not
    // affect the claim.
    AddToInventory(_services.uiPlayerData, *rewards);
    model->SetRewardClaimed(true);
}

// Reads the saved list of the current room, where any value but 0 counts as placed: {1, 2, 1} is
// complete, {1, 0, 1} is not. A room number outside the list of rooms gives false.
bool ConceptLoader::ConceptIsComplete() const {
    const auto& model = *_services.conceptDataModel;
    const int current = model.CurrentConcept();
    if (current < 1 || current > static_cast<int>(model.Concepts().size())) return false;
    for (int entry : model.Concepts()[static_cast<size_t>(current - 1)].List)
        if (entry == 0) return false;
    return true;
}

// The first number comes from the current room's saved list, the second from the loaded room's
// items: a list of {1, 0, 2} with three items gives {2, 3}. Without a loaded room the second is 0.
std::pair<int, int> ConceptLoader::GetConceptProgress() const {
    const auto& model = *_services.conceptDataModel;
    int placed = 0;
    const int current = model.CurrentConcept();
    if (current >= 1 && current <= static_cast<int>(model.Concepts().size()))
        for (int entry : model.Concepts()[static_cast<size_t>(current - 1)].List)
            if (entry != 0) ++placed;
    const auto* controller = _conceptController.get();
    const int items = controller && controller->Concept() ? static_cast<int>(controller->Concept()->Quests.size()) : 0;
    return {placed, items};
}

// Room numbers start at 1, so in a catalogue of five the last room is number 5, equal to the size.
bool ConceptLoader::IsLastConcept() const {
    return static_cast<int>(_services.conceptReferenceHolder->Entries().size()) == _currentConceptIndex;
}

void ConceptLoader::ValidateAndFillDataList() {
    auto& model = *_services.conceptDataModel;
    if (model.CurrentConcept() != _currentConceptIndex) return;
    const auto* controller = _conceptController.get();
    if (!controller || !controller->Concept()) return;
    const int items = static_cast<int>(controller->Concept()->Quests.size());
    // A list that already has the right length is left alone, which keeps the placed items across
    // loads.
    if (model.CurrentCompletedQuests().Count() != items) model.FillQuestList(items, 0);
}

// Compares the stars held with the number the player's level and placed items imply, and corrects
// the difference. The exceptions thrown below are caught in LoadOnce, and as the key is then still
// unset, the check runs again at a later load.
void ConceptLoader::ValidateMetaCurrencyData() {
    if (platform::PlayerPrefs::HasKey(ValidateMetaCurrencyDataKey)) {
        platform::Log::info("ConceptLoader | ValidateMetaCurrencyData already fixed.");
        return;
    }
    const auto& model = *_services.conceptDataModel;
    // With room 1 standing in, its prices say nothing of the current room's list: wait for the
    // real room.
    if (model.CurrentConcept() != _currentConceptIndex) return;
    const auto* controller = _conceptController.get();
    if (!controller || !controller->Concept()) throw std::logic_error("no room is loaded");
    if (!_services.coreDataModel) throw std::logic_error("the player's progress is missing");
    const auto& rooms = _services.conceptReferenceHolder->Entries();
    const int current = model.CurrentConcept();
    if (current < 1 || current > static_cast<int>(rooms.size()))
        throw std::out_of_range(fmt::format("the catalogue has no room {}", current));
    // This part is often negative and the prices of unplaced items bring it back up: level 24 and
    // EndLevel 30 give -7, and open items costing 3 and 5 raise it to 1.
    int64_t expected = static_cast<int64_t>(_services.coreDataModel->currentLevel()) -
                       rooms[static_cast<size_t>(current - 1)].EndLevel - 1;
    const auto& list = model.CurrentCompletedQuests();
    const auto& quests = controller->Concept()->Quests;
    if (list.Count() != static_cast<int>(quests.size()))
        throw std::out_of_range("the room's progress list and its items differ in length");
    for (size_t i = 0; i < quests.size(); ++i)
        if (list.List[i] == 0) expected += quests[i].RequiredStar;
    const auto& inventory = _services.playerData;
    if (!inventory || !inventory->consumableData()) throw std::logic_error("the inventory is missing");
    const auto item = (*inventory->consumableData())[data::ConsumableItemNames::MetaCurrency];
    // An inventory without the item counts as holding 0.
    const int64_t held = item ? static_cast<int32_t>(item->amount()) : 0;
    if (expected != held) {
        data::ConsumableData change;
        change.ConsumableItems.push_back(
            std::make_shared<data::ConsumableItem>(data::ConsumableItemNames::MetaCurrency, expected - held, -1));
        change.ConsumableItems.push_back(
            std::make_shared<data::ConsumableItem>(data::ConsumableItemNames::VirtualCurrency, RepairCoins, -1));
        // A refused change leaves the repair owed: marking it done would keep the wrong balance
        // for good. A committed one is saved with the inventory.
        if (!AddToInventory(inventory, change)) {
            platform::Log::warning(
                "ConceptLoader | ValidateMetaCurrencyData: the inventory refused the change; it is tried again at the "
                "next start.");
            return;
        }
        AddToInventory(_services.uiPlayerData, change);
    }
    // Also reached when the balance was already right, so a passed check is not made again.
    platform::PlayerPrefs::SetInt(ValidateMetaCurrencyDataKey, 1);
}

}  // namespace ombrix::decoration
