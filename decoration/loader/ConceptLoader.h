#pragma once
// The map scene's room: it loads the current room's asset, makes the room object as its own
// child, fills the room's progress list to the room's item count, shows the placed items, pays a
// completion reward still owed, repairs the star balance once per device and announces the room.
// A finished-room signal moves the progress to the next room, sends the room's milestone to the
// attribution service, prefetches the room after it and loads again. While the current room is
// not on the device room 1 stands in; the list fill, the reward and the star repair then wait for
// the real room.
//
// Loads run one at a time: a load asked for while one runs starts when that one has ended, so a
// second finished-room signal never leaves two room objects.
#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "decoration/catalogue/ConceptAssetLoader.h"
#include "decoration/catalogue/ConceptAssets.h"
#include "decoration/object/ConceptController.h"
#include "decoration/object/ConceptObjectFactory.h"
#include "decoration/object/IRoomOnScreen.h"
#include "decoration/progress/ConceptDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "map/ports/IConceptLoader.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/task/Task.h"

namespace ombrix::data {
class CoreDataModel;
class PlayerData;
}  // namespace ombrix::data

namespace ombrix::systems::analytics::analyticsevent {
class IAnalyticsEvent;
}  // namespace ombrix::systems::analytics::analyticsevent

namespace platform {
class ContentSystem;
}  // namespace platform

namespace ombrix::decoration {

struct ConceptLoaderServices {
    std::shared_ptr<const ConceptReferenceHolder> conceptReferenceHolder;
    std::shared_ptr<data::PlayerData> playerData;
    std::shared_ptr<data::PlayerData> uiPlayerData;
    std::shared_ptr<ConceptDataModel> conceptDataModel;
    std::shared_ptr<data::CoreDataModel> coreDataModel;
    std::shared_ptr<ConceptAssetLoader> conceptAssetLoader;
    platform::SignalBus* signalBus = nullptr;
    std::shared_ptr<systems::analytics::analyticsevent::IAnalyticsEvent> appsFlyerAnalytics;
    // What the room object's items are given (the model, bus and inventory are filled in here).
    ConceptObjectServices roomServices;
    // The immediate availability query of the room's key: true when nothing is left to
    // download, so the asset loads at once. Null: every load is awaited.
    std::function<bool(const std::string& key)> locallyAvailable;
};

class ConceptLoader final : public platform::Cloneable<ConceptLoader>, public map::IConceptLoader, public ILoadedRoom {
public:
    static constexpr const char* ObjectName = "ConceptLoader";
    static constexpr const char* ValidateMetaCurrencyDataKey = "ValidateMetaCurrencyData";
    static constexpr const char* RewardSource = "RoomComplete";
    static constexpr int RepairCoins = 1000;

    ConceptLoader() = default;
    ConceptLoader(const ConceptLoader&) : platform::Cloneable<ConceptLoader>(), map::IConceptLoader(), ILoadedRoom() {}

    // Stores the services and listens for finished rooms; the first load starts when the
    // object starts.
    void Construct(ConceptLoaderServices services);

    // Loads and shows the current room; `onBeforeLoad` runs once the room's download has ended,
    // before its asset is taken. Runs after any load still going.
    void LoadConceptAsync(std::function<void()> onBeforeLoad = {});
    void ConceptCompleted(const signals::IConceptEvents::ConceptFinished& signal);
    void CompleteConceptPlayerData();
    void DownloadConcept(int conceptIndex);
    void CheckAndGiveReward();
    bool ConceptIsComplete() const override;
    std::pair<int, int> GetConceptProgress() const;
    bool IsLastConcept() const override;
    void ValidateAndFillDataList();
    void ValidateMetaCurrencyData();

    decoration::ConceptController* GetConceptController() const override { return _conceptController.get(); }
    // The loaded room as the map's steps see it.
    map::IConceptController* ConceptController() const override { return _conceptController.get(); }
    int CurrentConceptIndex() const override { return _currentConceptIndex; }
    // Whether a load is running (or waiting to run).
    bool IsLoading() const { return _loading; }

protected:
    void start() override;
    void onDestroy() override;

private:
    platform::Task<> RunLoads(std::function<void()> first);
    platform::Task<> LoadOnce(std::function<void()> onBeforeLoad);
    void DestroyRoom();

    ConceptLoaderServices _services;
    platform::Ref<decoration::ConceptController> _conceptController;
    int _currentConceptIndex = 0;
    bool _loading = false;
    bool _started = false;
    std::deque<std::function<void()>> _pendingLoads;
    platform::SignalSubscription _conceptFinished;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace ombrix::decoration
