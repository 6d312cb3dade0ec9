/*
 * Puts up the strip of counters along the map's top edge and gives the reward flights their
 * landing places and their start point. The Build methods hand their results on through the shared
 * MapRows and the scene's container: the bar's row sets `rows.canvas` and `rows.bar`, the targets'
 * row hangs a holder on that canvas and binds it, the counters' row resolves the holder and fills
 * in its targets, and the last row resolves it again for the flight bundle. The order therefore
 * matters, since each later row uses what an earlier one left there.
 */
#include "map/menu/MapTopBar.h"

#include <memory>
#include <string>

#include "economy/flights/InOutController.h"
#include "economy/flights/InOutTargets.h"
#include "economy/lives/LifeController.h"
#include "economy/lives/LifeScreens.h"
#include "foundation/audio/AudioController.h"
#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/PlayerData.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "ui/layout/ScreenParts.h"
#include "ui/timers/ConsumableTimers.h"

namespace ombrix::map::menu {

namespace {

namespace flights = economy::flights;

// Alpha 0.85 lets a little of the map show through the bar.
constexpr platform::Color TopBarColor{0.12f, 0.1f, 0.18f, 0.85f};
// The counters' pictures: the star, the coin and the heart that fly to them.
constexpr const char* StarIcon = "FlightStar";
constexpr const char* CoinIcon = "FlightCoin";
constexpr const char* LifeIcon = "Life";
constexpr const char* UnlimitedLifeIcon = "UnlimitedLife";
constexpr float CounterFontSize = 30.0f;
constexpr float IconSize = 48.0f;

// Takes the slot from 35% of its width to its right edge, leaving the left part to the icon. For
// the star slot, 0.02 to 0.32 of the bar, the text starts at 0.02 + 0.35 * 0.3 = 0.125.
platform::UIText& CounterText(platform::GameObject& parent, const std::string& name) {
    auto& object = parent.createChild(name + "Text");
    ui::AnchorScreenPart(object, {0.35f, 0.0f}, {1.0f, 1.0f});
    auto& text = object.addComponent<platform::UIText>();
    text.fontSize = CounterFontSize;
    text.setColor(platform::Color::white());
    return text;
}

// Returns the icon's object, not its image, because callers add more to it: a flight target, or
// the count of lives.
platform::GameObject& CounterIcon(platform::GameObject& parent, const std::string& name, const char* sprite) {
    auto& icon = ui::ScreenPart(parent, name + "Icon", {-60.0f, 0.0f}, {IconSize, IconSize});
    icon.addComponent<platform::Image>().sprite = platform::Sprite{sprite};
    return icon;
}

// A third of the bar, from `left` to `right` of its width.
platform::GameObject& BarSlot(MapRows& rows, const char* name, float left, float right) {
    // The slot keeps a tenth of the bar's height free above and below.
    auto& slot = rows.scene.createGameObject(name, rows.bar);
    ui::AnchorScreenPart(slot, {left, 0.1f}, {right, 0.9f});
    return slot;
}

}  // namespace

void MapTopBarRow::Build(MapRows& rows) {
    auto& canvas = rows.scene.createGameObject("MapTopBarCanvas");
    canvas.addComponent<platform::RectTransform>();
    canvas.addComponent<platform::UICanvas>().sortingOrder = MapSceneNames::TopBarSortingOrder;
    rows.canvas = &canvas;
    auto& bar = rows.scene.createGameObject(MapSceneNames::TopBarName, &canvas);
    // Anchors count from the bottom, so a share of 0.1 puts the bar between 0.9 and 1.0 of the
    // screen's height.
    ui::AnchorScreenPart(bar, {0.0f, 1.0f - MapTopBarNames::TopBarShare}, {1.0f, 1.0f});
    bar.addComponent<platform::Image>().setColor(TopBarColor);
    rows.bar = &bar;
}

namespace {

// A counter of the interface's copy with its icon, on which its flying items land.
template <class Counter, class Target, class SetText>
Target& CurrencyCounter(MapRows& rows, const char* name, float left, float right, const char* sprite, SetText setText) {
    // The slot stays inactive while it is put together, so its components first become active with
    // their fields set and Construct already called.
    auto& slot = BarSlot(rows, name, left, right);
    slot.setActive(false);
    auto& icon = CounterIcon(slot, name, sprite);
    auto& text = CounterText(slot, name);
    auto& counter = slot.addComponent<Counter>();
    counter.countText = &text;
    counter.icon = icon.getComponent<platform::Image>();
    counter.Construct(rows.uiCopy);
    // The target sits on the icon, not on the slot, so that the icon's place is where items land.
    auto& target = icon.addComponent<Target>();
    // Each target type has its own name for its text field (`starCountText`, `coinCountText`), so
    // the caller passes in the assignment.
    setText(target, text);
    target.Construct(rows.uiCopy);
    slot.setActive(true);
    return target;
}

}  // namespace

void MapCountersRow::Build(MapRows& rows) {
    // Needs MapFlightTargetsRow to have bound the holder already; the result is dereferenced
    // without a check.
    auto& holder = *rows.sceneContainer.resolve<flights::InOutMapTargetReferenceHolder>();
    auto& starTarget = CurrencyCounter<flights::StarTopBarUI, flights::MetaCurenncyInOutTarget>(
        rows, MapSceneNames::StarCounterName, 0.02f, 0.32f, StarIcon,
        [](flights::MetaCurenncyInOutTarget& target, platform::UIText& text) { target.starCountText = &text; });
    holder.metaCurrencyInOutTarget = &starTarget;
    auto& coinTarget = CurrencyCounter<flights::CoinTopBarUI, flights::CurrencyInOutTarget>(
        rows, MapSceneNames::CoinCounterName, 0.68f, 0.98f, CoinIcon,
        [](flights::CurrencyInOutTarget& target, platform::UIText& text) { target.coinCountText = &text; });
    holder.currencyInOutTarget = &coinTarget;

    // The lives take 0.36 to 0.64, which leaves a gap of 0.04 to the star slot (ending at 0.32)
    // and to the coin slot (starting at 0.68). They are built by hand because their count lies on
    // the heart and the timer takes the place where the other counters have their text.
    auto& lives = BarSlot(rows, MapSceneNames::LivesName, 0.36f, 0.64f);
    lives.setActive(false);
    auto& lifeIcon = CounterIcon(lives, MapSceneNames::LivesName, LifeIcon);
    auto& lifeText = lifeIcon.createChild("Count");
    ui::AnchorScreenPart(lifeText, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& lifeCount = lifeText.addComponent<platform::UIText>();
    lifeCount.fontSize = CounterFontSize;
    lifeCount.setColor(platform::Color::white());
    auto& timerText = lives.createChild(MapTopBarNames::LivesTimerName);
    ui::AnchorScreenPart(timerText, {0.35f, 0.0f}, {1.0f, 1.0f});
    auto& timerLabel = timerText.addComponent<platform::UIText>();
    timerLabel.fontSize = CounterFontSize;
    timerLabel.setColor(platform::Color::white());
    // Both lookups give null when the run has no such binding, and the result is passed on as it
    // is.
    const auto persistent = rows.project.tryResolve<data::PlayerData>();
    const auto lifeController = rows.project.tryResolve<economy::lives::LifeController>();
    auto& timer = timerText.addComponent<ui::timers::EnergyTimer>();
    timer._timerText = &timerLabel;
    // "Full" at the limit is a localized text, and the game ships no localization table yet: the
    // label shows the count then.
    timer._canBeFull = false;
    // The base's Construct is called by its qualified name because EnergyTimer has a Construct of
    // its own with other parameters. The two calls hand over different data: this one the
    // interface's copy, the next one the persistent player data and the cooldown source.
    timer.ConsumableTimerBase::Construct(rows.uiCopy);
    timer.Construct(persistent, rows.project.tryResolve<ui::timers::ILifeCooldownSource>());
    auto& widget = lives.addComponent<economy::lives::LifeTopBarUI>();
    widget.lifeImage = lifeIcon.getComponent<platform::Image>();
    widget.singleLifeIcon = platform::Sprite{LifeIcon};
    widget.unlimitedLifeIcon = platform::Sprite{UnlimitedLifeIcon};
    widget.lifeCountText = &lifeCount;
    widget._energyTimer = &timer;
    // The widget reads the player data inside the interface's copy, so `rows.uiCopy` must be set
    // before this row is built.
    widget.Construct(lifeController, rows.uiCopy->playerData);
    holder.energyInOutTarget = &lifeIcon.addComponent<flights::EnergyInOutTarget>();
    lives.setActive(true);
}

// Makes the holder with its parent transform and start point only; the star, coin and life targets
// are filled in by MapCountersRow, so they are not set yet when the holder is bound.
void MapFlightTargetsRow::Build(MapRows& rows) {
    auto& object = rows.scene.createGameObject(MapTopBarNames::TargetHolderName, rows.canvas);
    ui::AnchorScreenPart(object, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& holder = object.addComponent<flights::InOutMapTargetReferenceHolder>();
    holder.inoutParent = &object.transform();
    auto& start = object.createChild(MapTopBarNames::CurrencyStartName);
    // Equal minimum and maximum anchors make this a point at the centre, not an area.
    ui::AnchorScreenPart(start, {0.5f, 0.5f}, {0.5f, 0.5f});
    holder.mapCurrencyInOutStartPosition = &start.transform();
    // The empty owner gives a shared_ptr that points at the component without owning it. The
    // holder lives and dies with its scene object, so the bound pointer must not be used after
    // that object is gone.
    rows.sceneContainer.bindInstance(
        std::shared_ptr<flights::InOutMapTargetReferenceHolder>(std::shared_ptr<void>{}, &holder));
}

void MapFlightReferencesRow::Build(MapRows& rows) {
    auto& holder = *rows.sceneContainer.resolve<flights::InOutMapTargetReferenceHolder>();
    // The runner is added to the holder's own object, so it lives no longer than the holder that
    // the flights use.
    auto& runner = holder.gameObject().addComponent<utilities::common::CoroutineRunner>();
    auto references = std::make_shared<flights::InOutControllerReferences>();
    // The bundle carries both inventories: the persistent one, which may be null here, and the
    // interface's copy that the counters show. The signal bus is fetched with `resolve`, as a
    // required binding.
    references->PlayerData = rows.project.tryResolve<data::PlayerData>();
    references->UIPlayerData = rows.uiCopy;
    references->InOutReferenceHolder = &holder;
    references->CoroutineRunner = &runner;
    references->SignalBus = rows.project.resolve<platform::SignalBus>();
    references->Instantiator = flights::MakeInOutInstantiator(
        rows.scene, {rows.project.tryResolve<audio::AudioController>(), &holder, nullptr, nullptr});
    rows.sceneContainer.bindInstance(references);
}

}  // namespace ombrix::map::menu
