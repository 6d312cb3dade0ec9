// The panel's board cheats: a piece placed on the slot the tester points at, the camera pulled
// out to see the whole board, and the developer click switched on.
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "devtools/test_panel/TestPopupManager.h"
#include "foundation/signals/GameSignals.h"
#include "foundation/utility/AppStateListeners.h"
#include "foundation/utility/SceneManagerEvents.h"
#include "match3/model/contents/ContentInfo.h"
#include "match3/model/contents/ContentInfoData.h"
#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/ports/Block.h"
#include "match3/model/ports/SlotOverlay.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/pieces/spawning/PowerUpSpawner.h"
#include "match3/runtime/routines/CoroutineExtensions.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/input/Input.h"
#include "platform/routine/Routine.h"
#include "platform/routine/YieldInstructions.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Ref.h"

namespace ombrix::devtools {

namespace m3 = gameplay::match3;

namespace {

// "x,y" as the tester types a cell; none for anything else.
std::optional<m3::int2> ParseCell(std::string_view text) {
    // The split is at the first comma, so "3,4,5" leaves "4,5" for the second number and is
    // refused.
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    // Only spaces are trimmed, so " 3 , 4 " reads as (3, 4). from_chars takes a leading "-" but
    // not a "+", so "+3,4" is refused.
    auto number = [](std::string_view part) -> std::optional<int32_t> {
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        int32_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The whole part must be used up: "3a" stops early and gives none, as does a number too
        // large for 32 bits.
        if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
        return value;
    };
    const auto x = number(text.substr(0, comma));
    const auto y = number(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return m3::int2(*x, *y);
}

// The slot nearest the world point within the pick distance, on the space's board.
std::shared_ptr<m3::Slot> PickSlot(platform::Vector2 world) {
    // Outside a running board there is no space or no field, and the null slot makes the caller
    // report that nothing was placed.
    const auto space = m3::PuzzleSpace::Current();
    if (!space || !m3::PuzzleSpace::CurrentField()) return nullptr;
    return space->clickables.Cast<m3::Slot>(world, TestPopupManager::SlotPickDistance);
}

// Block, overlay and chip go (each only when there), so the slot takes the new piece alone.
void ClearSlot(const std::shared_ptr<m3::Slot>& slot) {
    // The test is for "Game" anywhere in the active scene's name; in other scenes the slot keeps
    // what it holds.
    if (utility::SceneManagerEvents::ActiveSceneName().find("Game") == std::string::npos || !slot) return;
    if (const auto block = slot->GetContent<m3::Block>()) block->HideAndKill();
    if (const auto overlay = slot->GetContent<m3::SlotOverlay>()) overlay->HideAndKill();
    if (const auto chip = slot->GetContent<m3::Chip>()) chip->HideAndKill();
}

// Tells whether the spawner gave back a piece; the routine turns that into its log line. The key
// goes to the spawner as it stands.
bool AddPowerUpToBoard(m3::PowerUpSpawner* spawner, const std::string& key, const std::shared_ptr<m3::Slot>& slot) {
    ClearSlot(slot);
    if (!spawner) {
        platform::Log::warning("TestPopupManager | PowerUpSpawner is not bound in this scene");
        return false;
    }
    return spawner->SpawnPowerUp(key, slot, false) != nullptr;
}

// A chip has no spawner key, so it is built from a content record: the record names the kind, the
// colour is put in, the creator makes the piece, and the piece joins the board and the slot.
bool AddSimpleChipToBoard(m3::GameplayItemCreator* creator, int32_t colorId, const std::shared_ptr<m3::Slot>& slot) {
    ClearSlot(slot);
    if (!creator) {
        platform::Log::warning("TestPopupManager | GameplayItemCreator is not bound in this scene");
        return false;
    }
    m3::ContentInfoData record;
    record.referenceID = "Chip";
    // The zeros are only a starting colour. This entry is what gives the content its coloured
    // variable, which is then overwritten from `colorId`.
    record.variablesData.push_back({R"({"itemColorInfoData":{"colorType":0,"colorID":0}})", "ColoredVariable"});
    m3::ContentInfo info;
    info.LoadData(record);
    if (const auto colour = info.GetVariable<m3::ColoredVariable>()) colour->info = m3::ItemColorInfo::ByID(colorId);
    if (!info.Reference) return false;
    // Binding a reference first lets typeid name the object's own class where the type is
    // polymorphic, so the creator is asked for the concrete piece.
    const m3::LevelContent& prototype = *info.Reference;
    const auto piece =
        std::dynamic_pointer_cast<m3::SlotContent>(creator->CreateItem(std::type_index(typeid(prototype)), info.ID()));
    if (!piece) return false;
    // The design, colour included, is applied before the piece is added to the board or the slot,
    // so neither receives it unfinished.
    piece->ApplyDesign(info);
    piece->emitType = m3::SlotContent::EmitType::Script;
    if (const auto board = m3::PuzzleSpace::CurrentField()) board->AddContent(piece);
    slot->AddContent(piece, false);
    // The position is local, so it is set after the slot has taken the piece and counts from the
    // parent the piece has by then.
    piece->SetLocalPosition(platform::Vector2::zero());
    return true;
}

// The panel may go while the routine waits (the scene ends): then it stops at its next step.
platform::Routine AddSlotContentCor(platform::Ref<TestPopupManager> panel, std::string key, int32_t colorId,
                                    std::optional<m3::int2> cell, platform::Camera* camera,
                                    std::shared_ptr<platform::SignalBus> bus,
                                    std::shared_ptr<m3::PowerUpSpawner> spawner,
                                    std::shared_ptr<m3::GameplayItemCreator> creator) {
    // Both ways of finding the slot meet in one ending that hides the prompt, places the piece,
    // pauses, reopens the panel and resumes play. A null slot goes through that ending too; only a
    // panel lost during the wait for the release leaves early.
    std::shared_ptr<m3::Slot> slot;
    if (cell) {
        // The tester named the slot: the release is taken at its centre.
        const auto field = m3::PuzzleSpace::CurrentField();
        // A cell that is not on the field leaves the slot null, which is reported below as nothing
        // placed.
        if (field && field->slots)
            if (const auto found = field->slots->all.find(*cell); found != field->slots->all.end()) {
                // The centre goes through PickSlot like a pointer's release, so a typed cell obeys
                // the same pick rule as a click.
                const platform::Vector3 centre = found->second->WorldPosition();
                slot = PickSlot({centre.x, centre.y});
            }
    } else {
        // The release that pressed the panel's button is not the one that points at the slot.
        co_yield nullptr;
        if (!panel) co_return;
        // The release is looked for once per step, and the panel is checked again after each wait
        // because it can go at any of them.
        while (!platform::Input::getMouseButtonUp(0)) {
            co_yield nullptr;
            if (!panel) co_return;
        }
        const platform::Vector3 pointer = platform::Input::mousePosition();
        // The pointer is in screen coordinates and the pick needs world ones; with no camera the
        // pointer's own values are used.
        const platform::Vector3 world = camera ? camera->ScreenToWorldPoint(pointer) : pointer;
        slot = PickSlot({world.x, world.y});
    }
    if (auto* shown = panel.get()) shown->addPowerupTextShown = false;
    co_yield nullptr;
    if (slot) {
        // An empty key marks a chip and makes `colorId` count; with a key the colour is not read.
        // AddChipToBoard(2) therefore logs its piece as "chip 2".
        const bool placed = key.empty() ? AddSimpleChipToBoard(creator.get(), colorId, slot)
                                        : AddPowerUpToBoard(spawner.get(), key, slot);
        const std::string piece = key.empty() ? "chip " + std::to_string(colorId) : key;
        const std::string cellText =
            "(" + std::to_string(slot->coordinate.X()) + ", " + std::to_string(slot->coordinate.Y()) + ")";
        platform::Log::info(placed ? "TestPopupManager | placed " + piece + " on " + cellText
                                   : "TestPopupManager | " + piece + " could not be placed on " + cellText);
    } else {
        platform::Log::info("TestPopupManager | no slot within reach of the release: nothing placed");
    }
    // The panel stays closed for this pause, so the new piece can be seen before the panel covers
    // the board again.
    auto pause = std::make_shared<platform::WaitForSeconds>(TestPopupManager::PlacedPieceShowSeconds);
    co_yield pause;
    // This also runs when nothing was placed; otherwise `placing_` would stay set and refuse the
    // next cheat.
    if (auto* shown = panel.get()) shown->FinishPlacing();
    // Answers the pause signal sent by StartPlacing. The routine holds its own share of the bus,
    // so play resumes even if the panel has gone.
    if (bus) bus->TryFire(signals::SignalContinueGameplay{});
}

}  // namespace

void TestPopupManager::FinishPlacing() {
    placing_ = false;
    OpenPopup();
}

// The checks come before any change, so a refused request leaves the panel open and play running.
// After them the work passes to the routine, which ends in FinishPlacing.
void TestPopupManager::StartPlacing(const std::string& key, int32_t colorId) {
    // One placement at a time: a second one would wait for the same release and send its own pause
    // and resume.
    if (placing_) return;
    if (!InLevelScene()) return;
    const auto cell = ParseCell(boardCellInputField);
    // An empty field is valid and means that the pointer chooses. "3,4" names the slot, and "3;4"
    // is refused with a log line.
    if (!boardCellInputField.empty() && !cell) {
        platform::Log::info("TestPopupManager | the slot \"" + boardCellInputField + "\" is not x,y: nothing placed");
        return;
    }
    std::shared_ptr<m3::PowerUpSpawner> spawner;
    std::shared_ptr<m3::GameplayItemCreator> creator;
    // A service the scene does not bind stays null here and is reported by the helper that needs
    // it.
    if (container_) {
        spawner = container_->tryResolve<m3::PowerUpSpawner>();
        creator = container_->tryResolve<m3::GameplayItemCreator>();
    }
    placing_ = true;
    // The panel closes before the wait starts, so the tester can see the board and point at a
    // slot.
    ClosePopup();
    addPowerupTextShown = true;
    if (bus_) bus_->TryFire(signals::SignalPauseGameplay{});
    // The routine outlives this call, so it gets a checked reference to the panel and its own
    // shares of the services.
    m3::CoroutineExtensions::Run(AddSlotContentCor(platform::Ref<TestPopupManager>(this), key, colorId, cell,
                                                   camera_.get(), bus_, std::move(spawner), std::move(creator)));
}

// The -1 is a filler, since a colour is read only for an empty key. The keys are the spawner's
// names and need not match the handler's: the disco passes "NodeBomb" and the missile
// "JumpingBomb".
void TestPopupManager::AddBombToBoard() { StartPlacing("Bomb", -1); }
void TestPopupManager::AddDiscoToBoard() { StartPlacing("NodeBomb", -1); }
void TestPopupManager::AddHorizontalRocketToBoard() { StartPlacing("HorizontalBomb", -1); }
void TestPopupManager::AddVerticalRocketToBoard() { StartPlacing("VerticalBomb", -1); }
void TestPopupManager::AddMissileToBoard() { StartPlacing("JumpingBomb", -1); }
void TestPopupManager::AddChipToBoard(int32_t colorId) { StartPlacing("", colorId); }

void TestPopupManager::CameraZoomInOut() {
    if (!camera_) return Missing("Camera");
    // -1 means that no size has been recorded. The first use stores the camera's size of that
    // moment, and zooming in later returns to it.
    if (smallestCameraSize_ == -1.0f) smallestCameraSize_ = camera_->orthographicSize();
    const float size = camera_->orthographicSize();
    // Exact comparison works because both sizes are values this method stored or set itself. If
    // something else has set a third size, neither branch runs and the label stays.
    if (size == smallestCameraSize_) {
        camera_->setOrthographicSize(ZoomedOutSize);
        // The label names what the next press will do, not the present state.
        zoomButtonLabel = "Zoom In";
    } else if (size == ZoomedOutSize) {
        camera_->setOrthographicSize(smallestCameraSize_);
        zoomButtonLabel = "Zoom Out";
    }
}

void TestPopupManager::ToggleRightClicker() {
    if (!utility::SceneListener::IsActiveSceneGame()) return;
    rightClickerOn_ = !rightClickerOn_;
    // The signal carries the new state, so the flag has to be flipped first.
    if (bus_) bus_->TryFire(signals::ITestPopupEvents::OnToggleRightClicker{rightClickerOn_});
    debugClickerTextShown = rightClickerOn_;
    debugClickerLabel = std::string("<color=white>Debug Clicker:") +
                        (rightClickerOn_ ? "<color=green> ON </color>" : "<color=#9a9a9a> OFF </color>");
}

}  // namespace ombrix::devtools
