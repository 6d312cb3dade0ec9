/*
 * Builds the callables that fly a claimed reward, gathers the popover services, and records what a
 * collect credits. The two factories resolve their parts from the project and scene containers and
 * leave a part empty when its source is absent, so a caller tests a callable before using it.
 * CreditedReward has to exist before the collect starts, since it hears only grants raised after
 * it connects; its bundle can then be passed to a flight.
 */
#include "features/tournaments/common/TournamentRewardFlights.h"

#include "economy/flights/InOutScreenAssets.h"
#include "features/tournaments/common/TournamentController.h"
#include "ui/popovers/PopoverProvider.h"

namespace ombrix::features::tournaments {

namespace flights = economy::flights;

// chest and items depend on the screen assets, single on the default assets, so either group can
// be present without the other. chestPrefabs holds three unowned pointers for ranks 1 to 3: rank 2
// reads index 1, and rank 4 has no entry.
TournamentRewardFlights MakeTournamentRewardFlights(platform::DiContainer& project,
                                                    platform::DiContainer& sceneContainer) {
    TournamentRewardFlights made;
    const auto references = sceneContainer.tryResolve<flights::InOutControllerReferences>();
    if (!references) return made;
    if (const auto screens = project.tryResolve<flights::InOutScreenAssets>()) {
        // The callables hold the screen assets weakly, so a screen that keeps them does not
        // prolong the assets' life; a call after their release returns without flying.
        const std::weak_ptr<flights::InOutScreenAssets> weak = screens;
        made.chest = [weak, references](const data::ConsumableData& bundle, const platform::GameObject& chest,
                                        const std::string& source, int layerOrder) {
            const auto held = weak.lock();
            if (!held) return;
            const auto& flight = held->ChestFlight();
            // Only the address is stored, so the chest template must outlive the flight's use of
            // it. It is set before the start so the sequence begins with this call's chest.
            flight->chestObjectPrefab = &chest;
            flights::InOutController::EndAction none;
            flight->StartInoutSequence(bundle, {0.0f, 0.0f, 0.0f}, none, references, source, layerOrder);
        };
        // The shipped chest serves every rewarded rank.
        made.chestPrefabs.assign(3, &screens->Chest());
        made.items = [weak, references](const data::ConsumableData& bundle, int layerOrder) {
            const auto held = weak.lock();
            if (!held) return;
            const auto& flight = held->Claim();
            flight->UseBackground = false;
            flights::InOutController::EndAction none;
            flight->StartInoutSequence(bundle, {0.0f, 0.0f, 0.0f}, none, references, "", layerOrder);
        };
    }
    if (const auto assets = project.tryResolve<flights::InOutAssets>()) {
        const auto flight = assets->Default();
        made.single = [flight, references](const data::ConsumableData& bundle, platform::Vector3 from, int layerOrder) {
            flights::InOutController::EndAction none;
            flight->StartInoutSequence(bundle, from, none, references, "", layerOrder);
        };
    }
    return made;
}

TournamentRewardPopovers MakeTournamentRewardPopovers(platform::DiContainer& project,
                                                      platform::DiContainer& sceneContainer) {
    TournamentRewardPopovers made;
    made.provider = sceneContainer.tryResolve<ui::popovers::PopoverProvider>();
    if (const auto assets = project.tryResolve<flights::InOutAssets>()) made.visuals = assets->Visuals();
    return made;
}

// The handler captures the shared bundle rather than this object, and adds each grant to it, so
// several grants during one collect end up in a single bundle.
CreditedReward::CreditedReward(TournamentController& controller) {
    const auto bundle = bundle_;
    heard_ = controller.OnGiveReward.connect([bundle](const std::string&, const data::ConsumableData& credited,
                                                      const signals::EventListsDataPtr&) { bundle->Add(credited); });
}

}  // namespace ombrix::features::tournaments
