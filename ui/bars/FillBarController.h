#pragma once
// A bar shown by a filled image (fractions 0 to 1): set at once, tweened to a value, or tweened
// by a change from where it stands. A tweened change calls FillBarAmountChanged when it ends; a
// new tween replaces one still running.
#include <functional>
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Image;
class Tween;
}  // namespace platform

namespace ombrix::ui::bars {

class FillBarController final : public platform::Cloneable<FillBarController> {
public:
    FillBarController() = default;
    FillBarController(const FillBarController& other) : Cloneable(other), fillBar(other.fillBar) {}

    platform::Ref<platform::Image> fillBar;
    std::function<void()> FillBarAmountChanged;

    void SetFillBarAmount(float progress);
    void SetFillBarAmount(float progress, float time);
    void ChangeFillBarAmount(float progress, float time);
    void onCloned(const platform::CloneMap& map) override;

protected:
    void onDestroy() override;

private:
    std::shared_ptr<platform::Tween> tween_;
};

}  // namespace ombrix::ui::bars
