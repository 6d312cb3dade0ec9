/*
 * Stages reward flights on a canvas of its own: the first Play builds the counters, landing
 * targets and references, and every Play that goes ahead hands a sample grant to one of three
 * flight controllers. The counters and their targets share one inventory copy, uiCopy_. The
 * references made in Build go with each flight and tell, through IsFlying, whether one still runs.
 * Each flight is also given ended_, which counts finished_ up.
 */
#include "apps/window/RewardFlightPreview.h"

#include "apps/window/FlightPreviewCanvas.h"
#include "foundation/data/ConsumableItemNames.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "ui/layout/ScreenParts.h"

namespace velmora::window {

namespace {

namespace flights = ombrix::economy::flights;

constexpr platform::Color flightBarColour{0.12f, 0.14f, 0.22f, 0.9f};
constexpr platform::Vector2 flightCounterSize{200, 64};
// Shared by the counters' icons and the booster target.
constexpr platform::Vector2 flightIconSize{52, 52};

// A counter of the top bar: its panel, the item's icon (where flights land) and its text.
template <class Counter, class Target>
Counter& MakeCounter(platform::Scene& scene, platform::GameObject& bar, const std::string& name,
                     platform::Vector2 anchor, platform::Vector2 at, const char* sprite,
                     const std::shared_ptr<ombrix::ui::timers::UIPlayerData>& copy,
                     platform::Ref<flights::InOutTargetActions>& target) {
    platform::GameObject& panel = scene.createGameObject(name, &bar);
    // The panel stays inactive until the counter has its inventory copy, text and icon, so it
    // never becomes active half set up.
    panel.setActive(false);
    ombrix::ui::PinScreenPart(panel, anchor, at, flightCounterSize);
    panel.addComponent<platform::Image>().setColor(flightBarColour);
    platform::GameObject& icon = scene.createGameObject(name + "Icon", &panel);
    ombrix::ui::PinScreenPart(icon, {0, 0.5f}, {40, 0}, flightIconSize);
    auto& image = icon.addComponent<platform::Image>();
    image.sprite = platform::Sprite{sprite, flightIconSize};
    image.raycastTarget = false;
    // The landing target sits on the icon, not on the panel, so its position is the icon's.
    auto& landing = icon.addComponent<Target>();
    target = &landing;
    platform::GameObject& label = scene.createGameObject(name + "Text", &panel);
    ombrix::ui::PinScreenPart(label, {0.5f, 0.5f}, {30, 0}, {120, 50});
    auto& text = label.addComponent<platform::UIText>();
    text.fontSize = 34.0f;
    text.raycastTarget = false;
    auto& counter = panel.addComponent<Counter>();
    counter.Construct(copy);
    counter.countText = &text;
    counter.icon = &image;
    panel.setActive(true);
    return counter;
}

}  // namespace

platform::GameObject* RewardFlightPreview::holder() const { return holder_ ? &holder_->gameObject() : nullptr; }

void RewardFlightPreview::Build() {
    // Play takes a set assets_ as the sign that Build has run, so this happens once per preview.
    assets_ = std::make_unique<flights::InOutAssets>();
    auto list = std::make_shared<ombrix::data::ConsumableData>();
    for (const auto& model : ombrix::data::ConsumableItemNames::AllItems())
        list->ConsumableItems.push_back(
            std::make_shared<ombrix::data::ConsumableItem>(model.Name, model.StartAmount, model.MaxCount));
    // One PlayerData serves both counters and both targets; separate copies would let a counter
    // miss what its target changes.
    uiCopy_ = std::make_shared<ombrix::ui::timers::UIPlayerData>(
        ombrix::ui::timers::UIPlayerData{std::make_shared<ombrix::data::PlayerData>()});
    uiCopy_->playerData->SetConsumableData(list);

    const FlightPreviewCanvas canvas =
        MakeFlightPreviewCanvas(*scene_, "RewardFlightPreviewCanvas", "InOutHolder", sortingOrder);
    auto& holder = *canvas.holder;
    platform::GameObject& holderObject = holder.gameObject();
    holder_ = holder;

    platform::Ref<flights::InOutTargetActions> coinTarget;
    platform::Ref<flights::InOutTargetActions> starTarget;
    // The offset runs from the anchor corner: {1, 1} with {-130, -50} is 130 left of and 50 below
    // the upper right corner.
    coinCounter_ = &MakeCounter<flights::CoinTopBarUI, flights::CurrencyInOutTarget>(
        *scene_, holderObject, "CoinTopBar", {1, 1}, {-130, -50}, "FlightCoin", uiCopy_, coinTarget);
    starCounter_ = &MakeCounter<flights::StarTopBarUI, flights::MetaCurenncyInOutTarget>(
        *scene_, holderObject, "StarTopBar", {0, 1}, {130, -50}, "FlightStar", uiCopy_, starTarget);
    // The casts hold because MakeCounter created these very types above; change a Target argument
    // there and the cast here must follow.
    static_cast<flights::CurrencyInOutTarget&>(*coinTarget).Construct(uiCopy_);
    // The target gets the counter's own text, so both refer to the same label.
    static_cast<flights::CurrencyInOutTarget&>(*coinTarget).coinCountText = coinCounter_->countText;
    static_cast<flights::MetaCurenncyInOutTarget&>(*starTarget).Construct(uiCopy_);
    static_cast<flights::MetaCurenncyInOutTarget&>(*starTarget).starCountText = starCounter_->countText;
    holder.currencyInOutTarget = coinTarget;
    holder.metaCurrencyInOutTarget = starTarget;
    holder.inoutParent = &holderObject.transform();
    platform::GameObject& booster = scene_->createGameObject("BoosterTarget", &holderObject);
    ombrix::ui::PinScreenPart(booster, {0.5f, 0}, {0, 90}, flightIconSize);
    auto& boosterIcon = booster.addComponent<platform::Image>();
    boosterIcon.sprite = platform::Sprite{"ChipIcon", flightIconSize};
    boosterIcon.setColor({0.35f, 0.6f, 0.95f, 1.0f});
    boosterIcon.raycastTarget = false;
    boosterTarget_ = &booster.addComponent<flights::BossterInOutTarget>();

    sounds_ = std::make_shared<ombrix::audio::NullAudioController>(nullptr);
    // Comes after the holder has its targets and parent and the booster target exists, since the
    // references are made from the canvas and that target.
    references_ = MakeFlightPreviewReferences(*scene_, canvas, uiCopy_, sounds_, boosterTarget_);
    // assets_ is declared before screens_ and so is destroyed after it.
    screens_ = std::make_unique<flights::InOutScreenAssets>(*assets_);
}

// Shift is asked first, so Shift and Ctrl together give the claim screen.
RewardFlightPreview::Style RewardFlightPreview::StyleFor(bool shift, bool ctrl) {
    if (shift) return Style::Claim;
    if (ctrl) return Style::Chest;
    return Style::Default;
}

void RewardFlightPreview::Play(Style style) {
    if (!assets_) Build();
    // IsFlying is false while references_ is null, so it can be asked at any time. Once the holder
    // is gone nothing plays, and Build does not run again.
    if (IsFlying() || !holder_) return;
    // Placements are brought up to date before the flight reads positions, the holder first and
    // then the targets that stand under it.
    platform::CanvasSystem::RefreshPlacement(holder_->gameObject());
    for (auto* target : {holder_->currencyInOutTarget.get(), holder_->metaCurrencyInOutTarget.get()})
        if (target) platform::CanvasSystem::RefreshPlacement(target->gameObject());
    if (boosterTarget_) platform::CanvasSystem::RefreshPlacement(boosterTarget_->gameObject());
    ombrix::data::ConsumableData grant;
    grant.ConsumableItems.push_back(
        std::make_shared<ombrix::data::ConsumableItem>(ombrix::data::ConsumableItemNames::VirtualCurrency, coins));
    grant.ConsumableItems.push_back(
        std::make_shared<ombrix::data::ConsumableItem>(ombrix::data::ConsumableItemNames::MetaCurrency, stars));
    // Capturing this is sound because the preview can be neither copied nor moved.
    ended_ = [this] { ++finished_; };
    const auto references = FlightReferences();
    // Leaves before the boosters are added: a default flight carries 40 coins and 1 star, the
    // other two styles 2 boosters as well.
    if (style == Style::Default) {
        assets_->Default()->StartInoutSequence(grant, holder_->transform().position(), ended_, references);
        return;
    }
    grant.ConsumableItems.push_back(std::make_shared<ombrix::data::ConsumableItem>("GPBooster1", boosters));
    // Above the screen's dimming, which is drawn with this canvas.
    constexpr int itemsOrder = sortingOrder + 1;
    // The cast gives both branches the common base type; without it the two controller types would
    // not fit one conditional.
    flights::InOutController& controller =
        style == Style::Claim ? static_cast<flights::InOutController&>(*screens_->Claim()) : *screens_->ChestFlight();
    controller.StartInoutSequence(grant, {}, ended_, references, {}, itemsOrder);
}

}  // namespace velmora::window
