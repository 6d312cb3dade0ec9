#pragma once
// The reward-flight controllers' base. A feature commits its grant to the persistent inventory
// first, then starts a flight on the controller asset it holds: one flying item per consumable
// kind carries the kind into its counter, and each landing adds that kind's share to the
// interface's copy of the inventory, which the counters show.
//
// An asset is one flight style, shared by every caller for the whole run: its fields keep the
// values of its last flight, and a flag a caller sets on it stays set.
//
// Every flight holds the references' count of running flights from its start until its end
// action has run or it is killed (each flight lets go once), so HasAnyInOutActive stays true
// while any flight is still in the air however the flights overlap.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/flights/ConsumableItemInOut.h"
#include "economy/flights/ConsumableVisuals.h"
#include "economy/flights/ISequenceKiller.h"
#include "economy/flights/InOutTargets.h"
#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/PlayerDataHandler.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Vector.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Graphic.h"
#include "platform/routine/Routine.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/RoutineBehaviour.h"
#include "platform/scene/Scene.h"
#include "ui/timers/TimerPorts.h"

namespace ombrix::economy::flights {

// Signals of the map's buttons around flights: the game's declared ones, so the map's run and
// its button steps hear what a flight fires.
using IButtonActivateEvents = signals::IButtonActivateEvents;

// Clones a flying-item template under a parent and injects it; null when it cannot.
using InOutInstantiator =
    std::function<platform::GameObject*(const platform::GameObject& original, platform::GameObject* parent)>;

// The map scene's one bundle of what flights need.
class InOutControllerReferences {
public:
    std::shared_ptr<data::PlayerData> PlayerData;
    std::shared_ptr<ui::timers::UIPlayerData> UIPlayerData;
    std::shared_ptr<data::PlayerDataSynchronizer> PlayerDataSynchronizer;
    platform::Ref<InOutMapTargetReferenceHolder> InOutReferenceHolder;
    platform::Ref<ombrix::utilities::common::CoroutineRunner> CoroutineRunner;
    InOutInstantiator Instantiator;
    std::shared_ptr<platform::SignalBus> SignalBus;

    bool HasAnyInOutActive() const { return activeFlights_ > 0; }
    int ActiveFlights() const { return activeFlights_; }

private:
    friend class InOutFlightHold;
    int activeFlights_ = 0;
};

// One flight's place in the references' count: taken when made, given back once.
class InOutFlightHold {
public:
    explicit InOutFlightHold(std::shared_ptr<InOutControllerReferences> references);
    void Release();
    bool released() const { return released_; }

private:
    std::shared_ptr<InOutControllerReferences> references_;
    bool released_ = false;
};

// Makes a flying-item template's clone ready to fly: every flying item and haptic hook on it
// gets the scene's services. The map's container and the tests make items through this.
InOutInstantiator MakeInOutInstantiator(platform::Scene& scene, InOutItemServices services);

class InOutController : public ISequenceKiller, public std::enable_shared_from_this<InOutController> {
public:
    using EndAction = std::function<void()>;
    static constexpr int kDefaultLayerOrder = 20;

    // Starts a flight of `data` and returns at once. `onEnded` (may be empty) is extended in
    // place: the caller's action runs first, then the flight lets go of the running count.
    virtual void StartInoutSequence(const data::ConsumableData& data, platform::Vector3 startPosition,
                                    EndAction& onEnded, std::shared_ptr<InOutControllerReferences> references,
                                    const std::string& source = {}, int layerOrder = kDefaultLayerOrder);
    // Ends the flight at once; the base has nothing to end.
    void KillSequence(ombrix::utilities::common::CoroutineRunner* coroutineRunner) override {}

    void ActivateButtons();
    void DeactivateButtons();

    std::shared_ptr<ConsumableItemDataHelper> _consumableDataItemHelper;
    std::vector<platform::Ref<ConsumableItemInOut>> ConsumableItemInOuts;
    std::shared_ptr<InOutControllerReferences> _inOutControllerReferences;
    bool UsingButtonActivator = true;
    platform::Ref<platform::Transform> target;
    platform::Ref<ombrix::utilities::common::CoroutineRunner> CoroutineRunner;
    int LayerOrder = kDefaultLayerOrder;

protected:
    // One kind's share of the interface's copy, applied at most once: at its landing, or at a
    // kill when it had not landed.
    struct Share {
        std::shared_ptr<data::ConsumableData> bundle;
        bool applied = false;
    };
    struct FlightKind {
        VisualRef visual;
        int64_t amount = 0;
        std::shared_ptr<Share> share;
    };
    // What one flight keeps: whether it was killed, its shares and its hold on the count.
    struct FlightState {
        bool killed = false;
        std::vector<std::shared_ptr<Share>> shares;
        std::shared_ptr<InOutFlightHold> hold;
    };

    // The kinds of a bundle, one per visual in bundle order. Items of one visual are merged
    // into one kind (one item, both names in its share); names without a visual are logged
    // and left in `unflown` for the caller to credit at once, so every grant reaches the copy.
    std::vector<FlightKind> KindsOf(const data::ConsumableData& data, bool usePile,
                                    data::ConsumableData& unflown) const;
    // Creates the flying item of a kind under the parent at the place, kept in
    // ConsumableItemInOuts; null when its template cannot be made.
    platform::Ref<ConsumableItemInOut> CreateItem(const FlightKind& kind, platform::GameObject* parent,
                                                  platform::Vector3 place, bool copyTiming);
    platform::GameObject* ItemParent() const;
    void RemoveInOutElement(const platform::Ref<ConsumableItemInOut>& item);
    static void UpdateUIData(const data::ConsumableData& bundle, const std::shared_ptr<ui::timers::UIPlayerData>& copy);
    void ApplyShare(Share& share) const;
    // Marks the current flight killed, credits the shares it had not landed and lets go of
    // the count.
    void EndCurrentFlight(bool creditUnlanded);
    // No runner to fly on: the grant still reaches the copy and the flight still ends.
    void EndWithoutFlying(const data::ConsumableData& data, const EndAction& onEnded);

    std::shared_ptr<FlightState> flight_;
};

// The dimming background of the claim and chest screens. Shown, it fades in from transparent
// to `opacity` whatever alpha its image was left at.
class InOutBackgroundController final
    : public platform::Cloneable<InOutBackgroundController, platform::RoutineBehaviour> {
public:
    platform::Ref<platform::Button> backgroundButton;
    platform::Ref<platform::Image> backgroundImage;
    platform::Ref<platform::UIText> actionText;
    float fadeInDuration = 1.0f;
    float opacity = 0.7f;
    float fadeOutDuration = 1.0f;

    void BackgroundImageFadeIn();
    platform::Routine BackgroundImageFadeInCor();
    platform::Routine BackgroundImageFadeOut();
    void SetActionText(const std::string& text);
    platform::Routine SetTextAndScaleAnimation(std::string text);
    void SetActionTextObject(bool status);
    void BackgroundButtonAddListener(std::function<void()> onclick);
    void BackGroundButtonRemoveListener();

    void onCloned(const platform::CloneMap& map) override;

protected:
    void onEnable() override;
};

}  // namespace ombrix::economy::flights
