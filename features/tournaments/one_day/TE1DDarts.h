#pragma once
// The darts of "Screen_TE1D" (TE1DDartAnimationManager): one, two or three darts fly into their
// targets by the streak (one at the first step, two at the second and third, three beyond). The
// first dart tilts as it lands; each later dart starts with the wait before it and quivers when
// it lands. Durations, eases and waits are the layout's.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/base/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"

namespace platform {
class RectTransform;
class Tween;
}  // namespace platform

namespace ombrix::features::tournaments::endless1d {

class TE1DDataModel;

class TE1DDartAnimationManager final : public platform::Cloneable<TE1DDartAnimationManager> {
public:
    TE1DDartAnimationManager() = default;
    TE1DDartAnimationManager(const TE1DDartAnimationManager& other)
        : Cloneable(other),
          durations(other.durations),
          eases(other.eases),
          waits(other.waits),
          markerOffset(other.markerOffset) {}

    void Construct(std::shared_ptr<TE1DDataModel> model) { _te1DDataModel = std::move(model); }
    void PlayAnimation();
    void Play1DartAnimation();
    void Play2DartAnimation();
    void Play3DartAnimation();
    void SetDartEndOffSetPositions();
    void ResetDartPositions();
    void ResetDartEndPositions();

    std::array<platform::Ref<platform::RectTransform>, 3> darts;
    std::array<platform::Ref<platform::RectTransform>, 3> markers;
    std::array<float, 3> durations{0.35f, 0.35f, 0.35f};
    std::array<platform::Ease, 3> eases{platform::Ease::OutQuad, platform::Ease::OutQuad, platform::Ease::OutQuad};
    std::array<float, 2> waits{0.15f, 0.15f};
    // How far left of its place in the layout each target sits.
    float markerOffset = -70.0f;

    // Darts flown by the last animation.
    int32_t flown() const { return _flown; }

protected:
    void start() override;
    void onDestroy() override;

private:
    std::shared_ptr<platform::Tween> FlyTo(size_t dart);
    std::shared_ptr<platform::Tween> Quiver(size_t dart);
    void Play(int32_t count);

    std::shared_ptr<TE1DDataModel> _te1DDataModel;
    std::array<platform::Vector2, 3> _startPositions{};
    std::array<platform::Vector2, 3> _firstPositions{};
    std::array<platform::Vector2, 3> _offsetPositions{};
    bool _recorded = false;
    int32_t _flown = 0;
    std::shared_ptr<platform::Tween> _sequence;
};

}  // namespace ombrix::features::tournaments::endless1d
