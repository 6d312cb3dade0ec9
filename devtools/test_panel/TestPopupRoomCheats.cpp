// The panel's cheats for the decoration rooms, the tutorials' label, the UI's vibration and the
// material finder.
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <string_view>

#include "decoration/catalogue/ConceptAssetLoader.h"
#include "decoration/catalogue/ConceptAssets.h"
#include "decoration/object/ConceptController.h"
#include "decoration/object/IRoomOnScreen.h"
#include "decoration/progress/ConceptDataModel.h"
#include "devtools/helpers/SpriteRendererMaterialFinder.h"
#include "devtools/test_panel/TestPopupManager.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/connectivity/InternetConnectionListener.h"
#include "foundation/scenes/SceneLoader.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/Ref.h"
#include "ui/haptics/HapticPattern.h"

namespace ombrix::devtools {

namespace deco = decoration;

namespace {

// The click pattern every button plays: the asset the vibration fields tune.
constexpr const char* UIClickPatternKey = "UIHaptic_ButtonClick";

// Strict whole number: only spaces at either end are dropped, and the rest must be one number. "
// 12 " gives 12, while "", "3a", "+3" and a value too big for 32 bits give nothing. The sign is
// not checked, so "-2" gives -2 and the caller has to cope with it.
std::optional<int32_t> ParseRoom(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character it cannot use: for "3a" it reports success
    // with 3, and only the comparison of end with the text's end rejects the input.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Same strictness as ParseRoom. The decimal sign is a point whatever the locale, so "0.4" is read
// and "0,4" is refused.
std::optional<float> ParseDecimal(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan" as floats. A NaN would slip through the caller's
    // range check, since both of its comparisons are false, so non-finite values are refused here.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Shared owners, passed by value into the coroutines, so that a cheat still waiting keeps its
// services alive after the method that started it has returned.
struct RoomServices {
    std::shared_ptr<deco::ConceptDataModel> model;
    std::shared_ptr<deco::ConceptAssetLoader> assets;
    std::shared_ptr<deco::ConceptReferenceHolder> catalogue;
    std::shared_ptr<deco::ILoadedRoom> loaded;
    std::shared_ptr<utilities::connectivity::InternetConnectionListener> internet;
    std::shared_ptr<systems::SceneLoader> sceneLoader;
};

// Looks the services up afresh at each press. Without a container every pointer stays null, so
// each caller checks the ones it needs before using them.
RoomServices RoomsOf(platform::DiContainer* container) {
    RoomServices rooms;
    if (!container) return rooms;
    rooms.model = container->tryResolve<deco::ConceptDataModel>();
    rooms.assets = container->tryResolve<deco::ConceptAssetLoader>();
    rooms.catalogue = container->tryResolve<deco::ConceptReferenceHolder>();
    rooms.loaded = container->tryResolve<deco::ILoadedRoom>();
    rooms.internet = container->tryResolve<utilities::connectivity::InternetConnectionListener>();
    rooms.sceneLoader = container->tryResolve<systems::SceneLoader>();
    return rooms;
}

// The room's assets are on the device, or they can be fetched.
platform::Task<bool> Reachable(RoomServices rooms, int room) {
    const bool local = co_await rooms.assets->IsConceptLocallyAvailableAsync(room);
    // The connection counts only when the assets are not on the device. A scene without the
    // listener is treated as offline.
    co_return local || (rooms.internet && rooms.internet->CanConnect());
}

// Uses model, assets, loaded and sceneLoader unchecked: CompleteRoom has to test them first. Only
// internet may be null.
platform::Task<> CompleteRoomAsync(RoomServices rooms) {
    // Lives in the coroutine's frame, so the cheat stays counted across each wait and is uncounted
    // at whichever co_return ends it.
    const TestPopupManager::RunningTask running;
    const int next = rooms.model->CurrentConcept() + 1;
    // Checked before the model is touched: when the next room cannot be had, the player's current
    // room stays as it was.
    if (!co_await Reachable(rooms, next)) co_return;
    if (rooms.loaded->IsLastConcept()) {
        platform::Log::info("You in last concept");
        co_return;
    }
    // The model moves before the scene loads, so Map starts with the new room number already set.
    rooms.model->SetCurrentConcept(next);
    rooms.assets->UnloadAll();
    co_await rooms.sceneLoader->LoadSceneAsync("Map");
}

// The panel is held through a Ref because it may be destroyed during a wait; each use asks again
// whether it is still there.
platform::Task<> SetConceptAsync(RoomServices rooms, int room, platform::Ref<TestPopupManager> panel) {
    const TestPopupManager::RunningTask running;
    if (!co_await Reachable(rooms, room)) co_return;
    const int current = rooms.model->CurrentConcept();
    // An equal number is not a step back: with room 3 current, entering 3 skips the stepping loop
    // but still unloads the assets, answers "Done" and loads Map again.
    if (room < current) {
        // Rooms never go back: the field shows where the player stands.
        if (auto* shown = panel.get()) shown->roomInputField = std::to_string(current);
        co_return;
    }
    // One change (and its event) per room passed, as the rooms would be finished one by one.
    while (rooms.model->CurrentConcept() < room) rooms.model->SetCurrentConcept(rooms.model->CurrentConcept() + 1);
    rooms.assets->UnloadAll();
    // Answered before the load is awaited, as the panel may be gone once Map replaces its scene.
    if (auto* shown = panel.get()) shown->roomInputField = "Done";
    co_await rooms.sceneLoader->LoadSceneAsync("Map");
}

}  // namespace

// --- tutorials ---

void TestPopupManager::DisableTutorials(bool disabled) {
    tutorialsEnabledText = disabled ? "DISABLED" : "ENABLED";
    // The enabled text and colour match the fields' initial values, so switching off and on again
    // restores the first look.
    tutorialsEnabledColour =
        disabled ? std::array<float, 3>{1.0f, 0.0f, 0.0f} : std::array<float, 3>{0.15f, 0.5f, 0.15f};
}

// Any other text, the empty field included, leaves the label as it is.
void TestPopupManager::DisableTutorialsFromToggle() {
    const std::string& toggle = disableTutorialsToggle;
    if (toggle == "1" || toggle == "true" || toggle == "True")
        DisableTutorials(true);
    else if (toggle == "0" || toggle == "false" || toggle == "False")
        DisableTutorials(false);
}

// --- vibration ---

void TestPopupManager::SetVibrationValues() {
    const auto pattern = container_ ? ui::haptics::SharedHapticPattern(*container_, UIClickPatternKey) : nullptr;
    if (!pattern) return Missing("UIHapticConstantScriptableObject");
    if (pattern->hapticConstants.empty()) {
        platform::Log::warning("TestPopupManager | the UI click pattern has no entry to tune");
        return;
    }
    // A reference into the shared pattern, not a copy, so the writes below reach whoever else
    // holds it. The local pointer keeps it alive meanwhile.
    platform::HapticConstant& first = pattern->hapticConstants.front();
    // The pointer to member lets one loop serve all three values.
    struct Entry {
        const std::string& field;
        float platform::HapticConstant::*value;
        const char* line;
        float max;
    };
    // Every player of the pattern reads amplitude and frequency within 0..1 and a bounded
    // duration, as a shipped pattern is checked: a value outside is refused, not stored.
    for (const Entry& entry :
         {Entry{vibrationAmplitude, &platform::HapticConstant::amplitude, "Test Panel | vibration is set.", 1.0f},
          Entry{vibrationFreq, &platform::HapticConstant::frequency, "Test Panel | frequency is set.", 1.0f},
          Entry{vibrationDuration, &platform::HapticConstant::duration, "Test Panel | duration is set.",
                ui::haptics::HapticConstantScriptableObject::MaxEntrySeconds}}) {
        const auto value = ParseDecimal(entry.field);
        // An empty or unreadable field keeps its old value, and the other fields are still
        // handled.
        if (!value) continue;
        // Both limits are allowed. Amplitude "1.5" is refused with a warning, while frequency
        // "0.4" from the same press is stored.
        if (*value < 0.0f || *value > entry.max) {
            std::ostringstream bound;
            // The stream prints the limit as "1", where std::to_string would give "1.000000".
            bound << entry.max;
            platform::Log::warning("TestPopupManager | vibration value " + entry.field + " is outside 0.." +
                                   bound.str() + ": not set");
            continue;
        }
        platform::Log::info(entry.line);
        first.*(entry.value) = *value;
    }
}

// --- material finder ---

void TestPopupManager::UseMaterialFinder(SpriteRendererMaterialFinder& finder) {
    materialFinder_ = platform::Ref<SpriteRendererMaterialFinder>(&finder);
}

void TestPopupManager::FindSpriteRenderersWithMaterial() {
    if (materialFinderInputField.empty()) return;
    auto* finder = materialFinder_.get();
    if (!finder) return Missing("SpriteRendererMaterialFinder");
    if (!finder->TargetMaterialNamed(materialFinderInputField)) {
        platform::Log::info("TestPopupManager | no sprite renderer draws with a material named \"" +
                            materialFinderInputField + "\"");
        return;
    }
    // Searches for the target that TargetMaterialNamed has just set, so it must follow a
    // successful call.
    finder->FindInScene();
}

// --- decoration rooms ---

void TestPopupManager::LoadMap() {
    if (!sceneLoader_) return Missing("SceneLoader");
    sceneLoader_->LoadScene("Map");
}

void TestPopupManager::CompleteRoom() {
    // Each check below guards a pointer that the coroutine dereferences; the first one missing is
    // logged and nothing starts.
    const RoomServices rooms = RoomsOf(container_);
    if (!rooms.model) return Missing("ConceptDataModel");
    if (!rooms.assets) return Missing("ConceptAssetLoader");
    if (!rooms.loaded) return Missing("ConceptLoader");
    if (!rooms.sceneLoader) return Missing("SceneLoader");
    utilities::common::extensions::async::TaskExtensions::FireAndForget(CompleteRoomAsync(rooms));
}

void TestPopupManager::SetConcept() {
    auto room = ParseRoom(roomInputField);
    if (!room) return;
    const RoomServices rooms = RoomsOf(container_);
    if (!rooms.model) return Missing("ConceptDataModel");
    if (!rooms.assets) return Missing("ConceptAssetLoader");
    if (!rooms.sceneLoader) return Missing("SceneLoader");
    // Past the catalogue's last room there is nothing to show, and a huge number would step the
    // model that many times.
    if (rooms.catalogue && !rooms.catalogue->Entries().empty() &&
        *room > static_cast<int32_t>(rooms.catalogue->Entries().size())) {
        platform::Log::info("TestPopupManager | SetConcept | room " + std::to_string(*room) +
                            " is past the last room " + std::to_string(rooms.catalogue->Entries().size()));
        // Rooms count from 1, so the number of entries is also the last room's number: with 12
        // entries, 40 becomes 12. Without a catalogue, or with an empty one, no cap applies. Low
        // numbers pass, and SetConceptAsync turns away those below the current room.
        room = static_cast<int32_t>(rooms.catalogue->Entries().size());
    }
    utilities::common::extensions::async::TaskExtensions::FireAndForget(
        SetConceptAsync(rooms, *room, platform::Ref<TestPopupManager>(this)));
}

void TestPopupManager::CompleteQuest() {
    const RoomServices rooms = RoomsOf(container_);
    if (!rooms.loaded) return Missing("ConceptLoader");
    deco::ConceptController* room = rooms.loaded->GetConceptController();
    // The service can be bound while no room is loaded yet, hence this second check.
    if (!room) return platform::Log::info("TestPopupManager | CompleteQuest | no room is loaded yet");
    room->EnableQuestDirectly();
}

void TestPopupManager::ResetRoom() {
    const RoomServices rooms = RoomsOf(container_);
    if (!rooms.loaded) return Missing("ConceptLoader");
    deco::ConceptController* room = rooms.loaded->GetConceptController();
    if (!room) return platform::Log::info("TestPopupManager | ResetRoom | no room is loaded yet");
    room->ResetConcept(true);
}

void TestPopupManager::ResetAllRoomData() {
    const RoomServices rooms = RoomsOf(container_);
    if (!rooms.model) return Missing("ConceptDataModel");
    // In place: the list's owner raises no change for it, the two fields below one each.
    rooms.model->Concepts().clear();
    // Follows the clearing, so whoever reacts to this change already finds the list empty.
    rooms.model->SetCurrentConcept(1);
    rooms.model->SetRewardClaimed(false);
    // A missing asset loader is logged but does not stop the reset, as the model has already been
    // changed.
    if (rooms.assets)
        rooms.assets->UnloadAll();
    else
        Missing("ConceptAssetLoader");
    // Last, so the scene starts from the reset data. Without a scene loader the reset still stands
    // and only the load is skipped.
    LoadMap();
}

}  // namespace ombrix::devtools
