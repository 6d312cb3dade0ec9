/*
 * Decides what happens to a board's gravity arrows and sets them moving. SetGravityHintData stores
 * the directions and the arrows, TryStartGravityHintsAnimation either destroys the arrows or turns
 * and shows them, and StartAnimation gives the runner a routine that animates them after a delay.
 * The data must be set before the start, since without directions the board counts as one that
 * needs no arrows.
 */
#include "gameplay/integration/gravity/GravityHintsManager.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "foundation/common/CoroutineRunner.h"
#include "match3/runtime/routines/Wait.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::integration {

namespace m3 = ombrix::gameplay::match3;

namespace {

constexpr const char* GravityHintsFailurePrefix = "EXCEPTION! GravityHintsManager.TryStartGravityHintsAnimation: ";

void LogMissingSlot(m3::int2 coordinates) {
    platform::Log::error(fmt::format("{0}Could not find given slot coordinates '{1}'!", GravityHintsFailurePrefix,
                                     coordinates.ToString()));
}

}  // namespace

GravityHintsManager::GravityHintsManager(std::shared_ptr<utilities::common::CoroutineRunner> coroutineRunner,
                                         m3::GravityHintAnimationSettings settings)
    : _settings(std::move(settings)), _coroutineRunner(std::move(coroutineRunner)) {}

void GravityHintsManager::SetGravityHintData(std::shared_ptr<const GravityData> gravityDirections,
                                             GravityHints gravityHints) {
    _gravityData = std::move(gravityDirections);
    _gravityHints = std::move(gravityHints);
}

bool GravityHintsManager::ShouldShowGravityHints(const GravityData* gravityData) {
    if (!gravityData) return false;
    // One match is enough, so a single cell falling sideways keeps the arrows of the whole board,
    // also those pointing down. An empty map gives false, just as a null one does.
    for (const auto& [coordinates, side] : *gravityData)
        if ((static_cast<int32_t>(side) & 7) != 0) return true;
    return false;
}

// Bottom is the zero position, so the other angles are turns away from an arrow that points down.
float GravityHintsManager::GetRotationZ(m3::Side gravityDirection) {
    switch (gravityDirection) {
        case m3::Side::Right: return 90.0f;
        case m3::Side::Left: return 270.0f;
        case m3::Side::Top: return 180.0f;
        case m3::Side::Bottom: return 0.0f;
        default: throw std::out_of_range("gravityDirection");
    }
}

void GravityHintsManager::TryStartGravityHintsAnimation() {
    if (!ShouldShowGravityHints(_gravityData.get())) {
        // A board where everything falls down never shows its arrows.
        for (auto& hint : _gravityHints)
            if (auto* arrow = hint.get()) arrow->Destroy();
        return;
    }
    // The directions cannot be null from here on, because ShouldShowGravityHints answers false for
    // null and the branch above returns.
    for (auto& hint : _gravityHints) {
        auto* arrow = hint.get();
        if (!arrow) continue;
        const auto* side = _gravityData->tryGet(arrow->SlotCoordinates);
        // An arrow whose cell has no direction is neither turned nor activated, but it stays in
        // the list, so CallAnimation still reaches it.
        if (!side) {
            LogMissingSlot(arrow->SlotCoordinates);
            continue;
        }
        // A cell that falls diagonally or not at all has no arrow turn: that arrow stays as it
        // is, the others start.
        try {
            // Computed before the arrow is touched, so a direction that throws leaves both its
            // turn and its active state unchanged.
            const float rotation = GetRotationZ(*side);
            arrow->RotateZ(rotation).SetActive(true);
        } catch (const std::out_of_range&) {
            LogMissingSlot(arrow->SlotCoordinates);
        }
    }
    StartAnimation();
}

void GravityHintsManager::StartAnimation() {
    // By now the start has already turned and shown the arrows; without a runner only their
    // movement is missing.
    if (!_coroutineRunner) {
        platform::Log::error(std::string(GravityHintsFailurePrefix) + "no routine runner, the arrows stand still");
        return;
    }
    _coroutineRunner->TryStartCoroutine(CallAnimation());
}

// The settings for the arrows and the list itself are read after the delay, through the manager,
// so the manager must still exist then. Arrows handed over during the delay are the ones animated.
platform::Routine GravityHintsManager::CallAnimation() {
    auto delay = std::make_shared<m3::Wait>(_settings.StartDelay);
    co_yield delay;
    // A copy: an arrow's start may not change the list being walked.
    const GravityHints hints = _gravityHints;
    for (const auto& hint : hints) {
        auto* arrow = hint.get();
        if (!arrow) continue;
        arrow->SetLoopData(_settings);
        arrow->DoStartAnimation();
        arrow->DoLoopAnimation();
    }
}

}  // namespace ombrix::gameplay::integration
