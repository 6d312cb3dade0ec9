#pragma once
// What the window's flight previews share: a canvas of their own above the game's screens with
// a routine runner, a full-screen holder of the flight targets (the parent of the flying items),
// and the flight references over an on-screen copy, with silent sounds and no haptics.
#include <memory>
#include <string>

#include "economy/flights/InOutController.h"
#include "economy/flights/InOutTargets.h"
#include "foundation/audio/AudioController.h"
#include "foundation/common/CoroutineRunner.h"
#include "ui/timers/TimerPorts.h"

namespace platform {
class Scene;
}  // namespace platform

namespace velmora::window {

struct FlightPreviewCanvas {
    ombrix::utilities::common::CoroutineRunner* runner = nullptr;
    ombrix::economy::flights::InOutMapTargetReferenceHolder* holder = nullptr;
};

FlightPreviewCanvas MakeFlightPreviewCanvas(platform::Scene& scene, const std::string& canvasName,
                                            const std::string& holderName, int sortingOrder);

// Made once the holder's targets are set.
std::shared_ptr<ombrix::economy::flights::InOutControllerReferences> MakeFlightPreviewReferences(
    platform::Scene& scene, const FlightPreviewCanvas& canvas, std::shared_ptr<ombrix::ui::timers::UIPlayerData> uiCopy,
    const std::shared_ptr<ombrix::audio::AudioController>& sounds,
    platform::Ref<ombrix::economy::flights::BossterInOutTarget> boosterTarget = nullptr);

}  // namespace velmora::window
