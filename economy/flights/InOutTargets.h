#pragma once
// Where reward flights land, and the top bar's counters that follow the interface's copy of the
// inventory. A target gives the flight its destination, pulses when an icon lands and refreshes
// its text when the whole flight is over. The counters change only through the copy, so a
// reward shows as its icons arrive: the coin counter counts up over a second, the stars jump.
#include <memory>

#include "platform/base/Event.h"
#include "platform/base/Vector.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/routine/Routine.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Ref.h"
#include "platform/scene/RoutineBehaviour.h"
#include "platform/scene/Transform.h"
#include "ui/timers/TimerPorts.h"

namespace ombrix::economy::flights {

// A subscription a component holds; a cloned component starts without one.
struct HeldConnection {
    HeldConnection() = default;
    HeldConnection(const HeldConnection&) {}
    HeldConnection& operator=(const HeldConnection&) { return *this; }
    platform::Connection connection;
};

class IInOutTarget {
public:
    virtual ~IInOutTarget() = default;
    // One flying icon has landed.
    virtual void InOutActions() = 0;
    virtual platform::Vector3 Target() = 0;
    // The whole flight is over.
    virtual void CompleteActions() = 0;
};

// The landing pulses. A: out to 1.2 and back twice (0.1 s a way), the second run towards 1, so
// it ends at the scale it started from. B: to 1.2 over 0.1 s, then to 1 over 0.1 s.
void PulseA(platform::RoutineBehaviour& owner);
void PulseB(platform::RoutineBehaviour& owner);

class InOutTargetActions : public platform::RoutineBehaviour, public IInOutTarget {
public:
    platform::Vector3 Target() override { return transform().position(); }
    void InOutActions() override { PulseA(*this); }
    void CompleteActions() override {}
};

// The amount of an item of the interface's copy, or 0 when the copy lacks it.
int64_t UiAmount(const std::shared_ptr<ui::timers::UIPlayerData>& copy, const char* name);

class CurrencyInOutTarget final : public platform::Cloneable<CurrencyInOutTarget, InOutTargetActions> {
public:
    void Construct(std::shared_ptr<ui::timers::UIPlayerData> uiPlayerData) {
        _pelltideUIPlayerData = std::move(uiPlayerData);
    }
    void CompleteActions() override;

    platform::Ref<platform::UIText> coinCountText;

private:
    std::shared_ptr<ui::timers::UIPlayerData> _pelltideUIPlayerData;
};

class MetaCurenncyInOutTarget final : public platform::Cloneable<MetaCurenncyInOutTarget, InOutTargetActions> {
public:
    void Construct(std::shared_ptr<ui::timers::UIPlayerData> uiPlayerData) {
        _pelltideUIPlayerData = std::move(uiPlayerData);
    }
    void CompleteActions() override;

    platform::Ref<platform::UIText> starCountText;

private:
    std::shared_ptr<ui::timers::UIPlayerData> _pelltideUIPlayerData;
};

class EnergyInOutTarget final : public platform::Cloneable<EnergyInOutTarget, InOutTargetActions> {
public:
    // No flight ends on the lives counter; asking it is a fault of the caller.
    void CompleteActions() override;
};

// On the map's level button: flying boosters land there.
class BossterInOutTarget final : public platform::Cloneable<BossterInOutTarget, InOutTargetActions> {
public:
    void InOutActions() override { PulseB(*this); }
};

// The map's holder of the targets. Its own transform is the parent of the flying items.
class InOutMapTargetReferenceHolder final : public platform::Cloneable<InOutMapTargetReferenceHolder> {
public:
    platform::Ref<InOutTargetActions> currencyInOutTarget;
    platform::Ref<InOutTargetActions> metaCurrencyInOutTarget;
    platform::Ref<InOutTargetActions> energyInOutTarget;
    platform::Ref<platform::Transform> inoutParent;
    platform::Ref<platform::Transform> mapCurrencyInOutStartPosition;
};

// A top-bar counter of one item of the interface's copy. Enabled, it shows the item's amount and
// follows its changes; disabled, it stops following (a count-up already running goes on).
class TopBarCounter : public platform::RoutineBehaviour {
public:
    void Construct(std::shared_ptr<ui::timers::UIPlayerData> uiPlayerData) { _uiPlayerData = std::move(uiPlayerData); }

    virtual void UpdateCountText(data::ConsumableItem& newItem, const data::ConsumableItem& oldItem) = 0;
    platform::Vector3 Target() const { return icon ? icon->transform().position() : transform().position(); }
    void InOutTargetActions() { PulseA(*this); }
    void CompleteActions() { ShowAmount(UiAmount(_uiPlayerData, itemName())); }
    virtual void OpenPlusButton() = 0;
    virtual void ClosePlusButton() = 0;

    platform::Ref<platform::UIText> countText;
    platform::Ref<platform::Image> icon;

protected:
    virtual const char* itemName() const = 0;
    void ShowAmount(int64_t amount);
    void onEnable() override;
    void onDisable() override;

    std::shared_ptr<ui::timers::UIPlayerData> _uiPlayerData;

private:
    HeldConnection subscription_;
};

class CoinTopBarUI final : public platform::Cloneable<CoinTopBarUI, TopBarCounter> {
public:
    static constexpr float kCountSeconds = 1.0f;
    // Counts from the old amount to the new over a second, from the next frame on.
    void UpdateCountText(data::ConsumableItem& newItem, const data::ConsumableItem& oldItem) override;
    void OpenPlusButton() override;
    void ClosePlusButton() override;

    platform::Ref<platform::GameObject> plusButton;

protected:
    const char* itemName() const override;
    void onEnable() override;

private:
    static platform::Routine CountUp(platform::Ref<CoinTopBarUI> self, int64_t from, int64_t to);
};

class StarTopBarUI final : public platform::Cloneable<StarTopBarUI, TopBarCounter> {
public:
    void UpdateCountText(data::ConsumableItem& newItem, const data::ConsumableItem& oldItem) override;
    void OpenPlusButton() override;
    void ClosePlusButton() override;

    platform::Ref<platform::GameObject> plusButton;

protected:
    const char* itemName() const override;
};

}  // namespace ombrix::economy::flights
