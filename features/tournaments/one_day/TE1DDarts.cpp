/*
 * Throws one to three darts at their markers as a single tween sequence, built anew for each throw
 * from the streak index in the model. The layout positions recorded by start are the base: darts
 * return to theirs before a throw, and markers are shifted from theirs. The play methods all end
 * in Play, which stops the earlier throw, resets the darts and chains the flights.
 */
#include "features/tournaments/one_day/TE1DDarts.h"

#include <cmath>

#include "features/tournaments/one_day/TE1DDataModel.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::features::tournaments::endless1d {

namespace {

constexpr float LandedTilt = 15.0f;
constexpr float QuiverSeconds = 0.2f;
constexpr float QuiverDegrees = 20.0f;
// Full sine waves in one quiver: with 0.2 seconds in all, each wave takes 0.04 seconds.
constexpr int QuiverSwings = 5;

}  // namespace

void TE1DDartAnimationManager::start() {
    for (size_t i = 0; i < 3; ++i) {
        if (darts[i]) _startPositions[i] = darts[i]->anchoredPosition;
        if (markers[i]) _firstPositions[i] = markers[i]->anchoredPosition;
    }
    _recorded = true;
    // Has to follow the recording, as it moves the markers away from the positions just stored.
    SetDartEndOffSetPositions();
    ResetDartPositions();
}

// Restoring the recorded positions first keeps repeated calls from adding up: a marker recorded at
// x 100 with an offset of -70 lands at 30 each time, not at -40 on the second call. Before start
// has recorded, the stored positions are all zero.
void TE1DDartAnimationManager::SetDartEndOffSetPositions() {
    ResetDartEndPositions();
    for (size_t i = 0; i < 3; ++i) {
        if (!markers[i]) continue;
        _offsetPositions[i] = {markers[i]->anchoredPosition.x + markerOffset, markers[i]->anchoredPosition.y};
        markers[i]->anchoredPosition = _offsetPositions[i];
    }
}

void TE1DDartAnimationManager::ResetDartPositions() {
    for (size_t i = 0; i < 3; ++i)
        if (darts[i]) {
            darts[i]->anchoredPosition = _startPositions[i];
            darts[i]->transform().setLocalEulerAngles({0.0f, 0.0f, 0.0f});
        }
}

void TE1DDartAnimationManager::ResetDartEndPositions() {
    for (size_t i = 0; i < 3; ++i)
        if (markers[i]) markers[i]->anchoredPosition = _firstPositions[i];
}

void TE1DDartAnimationManager::PlayAnimation() {
    if (!_te1DDataModel) return;
    if (!_recorded) start();
    const int32_t index = _te1DDataModel->MultiplierIndex();
    if (index == 0)
        Play1DartAnimation();
    else if (index == 1 || index == 2)
        Play2DartAnimation();
    else
        Play3DartAnimation();
}

// The dart must exist, which Play checks before calling. Without a marker it flies to its own
// position, so its time still counts in the sequence.
std::shared_ptr<platform::Tween> TE1DDartAnimationManager::FlyTo(size_t dart) {
    auto move = ui::tweens::AnchorMove(
        *darts[dart], markers[dart] ? markers[dart]->anchoredPosition : darts[dart]->anchoredPosition, durations[dart]);
    move->setEase(eases[dart]);
    return move;
}

// The landed dart swings about the screen axis, each swing smaller, back to rest.
std::shared_ptr<platform::Tween> TE1DDartAnimationManager::Quiver(size_t dart) {
    platform::Ref<platform::RectTransform> held = darts[dart];
    auto swing = std::make_shared<ui::tweens::UiTween<float>>(
        [] { return 0.0f; },
        [held](const float& progress) {
            if (!held) return;
            const float fade = 1.0f - progress;
            // At a quarter of the time the sine is at its peak and the fade is 0.75, giving 15
            // degrees; at the end the fade is 0, so the dart rests at angle 0.
            const float angle =
                QuiverDegrees * fade * std::sin(progress * static_cast<float>(QuiverSwings) * 2.0f * 3.14159265f);
            held->transform().setLocalEulerAngles({0.0f, 0.0f, angle});
        },
        1.0f, QuiverSeconds);
    swing->setEase(platform::Ease::Linear);
    return swing;
}

void TE1DDartAnimationManager::Play(int32_t count) {
    // An unfinished throw would otherwise go on moving the same darts.
    if (_sequence) _sequence->kill();
    ResetDartPositions();
    _flown = 0;
    if (!darts[0]) return;
    auto sequence = std::make_shared<platform::Sequence>();
    sequence->append(FlyTo(0));
    auto tilt = ui::tweens::Rotate(darts[0]->transform(), {0.0f, 0.0f, LandedTilt}, durations[0]);
    tilt->setEase(platform::Ease::Linear);
    sequence->append(tilt);
    for (int32_t k = 1; k < count; ++k) {
        const auto dart = static_cast<size_t>(k);
        // A missing dart ends the chain, even when a later one exists.
        if (!darts[dart]) break;
        // The next dart sets off with the wait before it.
        const float setOff = sequence->duration();
        // setOff is read before this wait is added; read afterwards, it would hold the flight back
        // until the wait is over.
        sequence->appendInterval(waits[dart - 1]);
        sequence->insert(setOff, FlyTo(dart));
        sequence->append(Quiver(dart));
    }
    sequence->onComplete([this, count] { _flown = count; });
    _sequence = ui::tweens::Play(sequence);
}

void TE1DDartAnimationManager::Play1DartAnimation() { Play(1); }
void TE1DDartAnimationManager::Play2DartAnimation() { Play(2); }
void TE1DDartAnimationManager::Play3DartAnimation() { Play(3); }

void TE1DDartAnimationManager::onDestroy() {
    // The completion callback holds a plain pointer to this component, so the sequence must not
    // run on after it.
    if (_sequence) _sequence->kill();
    _sequence = nullptr;
}

}  // namespace ombrix::features::tournaments::endless1d
