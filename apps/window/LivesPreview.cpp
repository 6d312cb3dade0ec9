/*
 * Sets up lives of its own in the scene: two inventories, a signal bus, a life controller, a
 * rewarded placement, a top bar and a shop. The first Press only builds these; a later one grants
 * a life through the placement and makes sure a flight is shown for it. The placement works on
 * inventory_, while the widget and the on-screen side of the flights are given uiCopy_. All
 * flights go through references_, which is how IsFlying knows of them.
 */
#include "apps/window/LivesPreview.h"

#include "apps/window/FlightPreviewCanvas.h"
#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/ConsumableItemNames.h"
#include "foundation/time/DefaultDateTimeNowProvider.h"
#include "foundation/utility/SignalApplicationPause.h"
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
namespace lives = ombrix::economy::lives;

constexpr platform::Color livesBarColour{0.22f, 0.12f, 0.16f, 0.9f};
// Used for the icon's rect and for both life sprites, so changing between the sprites keeps the
// size.
constexpr platform::Vector2 livesIconSize{52, 52};

// The anchor is a point of the parent in fractions and the position an offset from it in canvas
// units: {0.5, 1} with {0, -50} lies 50 units under the middle of the top edge.
platform::GameObject& LivesPart(platform::Scene& scene, const std::string& name, platform::GameObject& parent,
                                platform::Vector2 anchor, platform::Vector2 at, platform::Vector2 size) {
    platform::GameObject& object = scene.createGameObject(name, &parent);
    ombrix::ui::PinScreenPart(object, anchor, at, size);
    return object;
}

platform::UIText& LivesLabel(platform::GameObject& object, float size) {
    auto& text = object.addComponent<platform::UIText>();
    text.fontSize = size;
    // Labels take no pointer hits, so a click on the count or the countdown reaches the panel's
    // button beneath.
    text.raycastTarget = false;
    return text;
}

// Both copies from the catalogue's start amounts, with lives at `startLives` and a refill
// running for `refillStartedAgo` seconds on the clock the controller reads.
std::shared_ptr<ombrix::data::PlayerData> LivesInventory(int64_t now) {
    // Each call makes a new list with new items, so the two inventories share no amounts and a
    // change to one does not by itself show in the other.
    auto list = std::make_shared<ombrix::data::ConsumableData>();
    for (const auto& model : ombrix::data::ConsumableItemNames::AllItems()) {
        auto item = std::make_shared<ombrix::data::ConsumableItem>(model.Name, model.StartAmount, model.MaxCount);
        item->SetIsUnlimited(model.IsUnlimited);
        list->ConsumableItems.push_back(item);
    }
    // The lives are the Energy item. With now at 1000 it gets 3 lives and a last consume time of
    // 900, so the countdown begins 100 seconds into a refill.
    if (const auto energy = (*list)[ombrix::data::ConsumableItemNames::Energy]) {
        energy->SetAmount(LivesPreview::startLives);
        energy->SetLastConsumeTime(now - LivesPreview::refillStartedAgo);
    }
    auto data = std::make_shared<ombrix::data::PlayerData>();
    data->SetConsumableData(list);
    return data;
}

}  // namespace

void LivesPreview::Build() {
    assets_ = std::make_unique<flights::InOutAssets>();
    // The clock is a shared instance that this class does not own; the empty deleter keeps the
    // shared_ptr from destroying it.
    std::shared_ptr<const ombrix::utilities::common::IDateTimeNowProvider> clock(
        &ombrix::utilities::common::DefaultDateTimeNowProvider::Instance(), [](const auto*) {});
    inventory_ = LivesInventory(clock->utcNowTimestamp());
    uiCopy_ = LivesInventory(clock->utcNowTimestamp());
    bus_ = std::make_shared<platform::SignalBus>();
    // The signals are declared before the bus goes to the controller, the placement and the shop,
    // so whatever these subscribe to or fire finds them declared.
    bus_->DeclareSignal<ombrix::utility::SignalApplicationPause>();
    bus_->DeclareSignal<lives::ICampaignSystem::OnRewardedBannerLifeWatched>();
    bus_->DeclareSignal<lives::ICampaignSystem::OnRewardedBannerLifeDurationTimerFinished>();
    lives_ = std::make_shared<lives::LifeController>(
        std::make_shared<lives::LifePlayerDataProvider>(inventory_, uiCopy_), clock, bus_);
    placement_ = std::make_shared<lives::RewardedAdLifeShop>(inventory_, bus_);

    const FlightPreviewCanvas canvas =
        MakeFlightPreviewCanvas(*scene_, "LivesPreviewCanvas", "LivesInOutHolder", sortingOrder);
    auto& holder = *canvas.holder;
    platform::GameObject& holderObject = holder.gameObject();

    // The widget: its panel, the life icon (where the flights land), the count, the plus button
    // and the refill countdown beside them.
    platform::GameObject& panel = LivesPart(*scene_, "LifeTopBar", holderObject, {0.5f, 1}, {0, -50}, {300, 64});
    // The panel stays inactive while its parts are added, so the timer and the widget first become
    // active with their references set.
    panel.setActive(false);
    panel.addComponent<platform::Image>().setColor(livesBarColour);
    auto& button = panel.addComponent<platform::Button>();
    platform::GameObject& icon = LivesPart(*scene_, "LifeTopBarIcon", panel, {0, 0.5f}, {40, 0}, livesIconSize);
    auto& image = icon.addComponent<platform::Image>();
    image.raycastTarget = false;
    // The target must be on the holder before MakeFlightPreviewReferences is called further down.
    holder.energyInOutTarget = &icon.addComponent<flights::EnergyInOutTarget>();
    // The count is a child of the icon, not of the panel, so it stays centred on the icon wherever
    // that moves.
    auto& count = LivesLabel(LivesPart(*scene_, "LifeTopBarCount", icon, {0.5f, 0.5f}, {0, 0}, {50, 50}), 30.0f);
    platform::GameObject& plus = LivesPart(*scene_, "LifeTopBarPlus", panel, {1, 0.5f}, {-30, 0}, {40, 40});
    auto& plusImage = plus.addComponent<platform::Image>();
    plusImage.sprite = platform::Sprite{"LifePlus", {40, 40}};
    plusImage.raycastTarget = false;
    auto& countdown = LivesLabel(LivesPart(*scene_, "LifeTopBarTimer", panel, {0.5f, 0.5f}, {10, 0}, {140, 50}), 30.0f);

    auto& timer = panel.addComponent<ombrix::ui::timers::EnergyTimer>();
    // The timer needs both Construct calls: the base one takes the on-screen copy, its own takes
    // the inventory and the controller. The base call is qualified because the derived method of
    // the same name hides it.
    timer.ConsumableTimerBase::Construct(
        std::make_shared<ombrix::ui::timers::UIPlayerData>(ombrix::ui::timers::UIPlayerData{uiCopy_}));
    timer.Construct(inventory_, lives_);
    timer._timerText = &countdown;
    timer._canBeFull = true;
    timer_ = timer;
    auto& widget = panel.addComponent<lives::LifeTopBarUI>();
    widget.Construct(lives_, uiCopy_);
    widget.lifeImage = &image;
    widget.lifeCountText = &count;
    widget.plusButton = &plus;
    widget.button = &button;
    widget.singleLifeIcon = platform::Sprite{"FlightLife", livesIconSize};
    widget.unlimitedLifeIcon = platform::Sprite{"FlightUnlimitedLife", livesIconSize};
    widget._energyTimer = &timer;
    widget_ = widget;
    panel.setActive(true);

    sounds_ = std::make_shared<ombrix::audio::NullAudioController>(nullptr);
    references_ = MakeFlightPreviewReferences(
        *scene_, canvas, std::make_shared<ombrix::ui::timers::UIPlayerData>(ombrix::ui::timers::UIPlayerData{uiCopy_}),
        sounds_);
    // Set before the shop receives the references below.
    references_->PlayerData = inventory_;

    // The shop stays hidden on the test map: only its rewarded life's flight is shown.
    platform::GameObject& shopObject = scene_->createGameObject("LifeShopPreview", &holderObject);
    // Inactive until Construct has run and the default flight controller is set, as with the panel
    // above.
    shopObject.setActive(false);
    auto& shop = shopObject.addComponent<lives::LifeShopPopupUI>();
    shop.Construct(uiCopy_, lives_, placement_, references_, bus_, nullptr, nullptr, inventory_);
    shop.defaultTInOutController = assets_->Default();
    shopObject.setActive(true);
    shop_ = shop;
}

void LivesPreview::Press() {
    // Build creates assets_ first, so it doubles as the mark that everything is built. This first
    // press shows the bar at its starting 3 lives and grants nothing.
    if (!assets_) {
        Build();
        return;
    }
    // A press during a flight is dropped whole: no life is granted and none is queued.
    if (IsFlying()) return;
    // Placement is refreshed before the grant because the grant itself may start a flight, which
    // has to find the icon where it is now.
    platform::CanvasSystem::RefreshPlacement(references_->InOutReferenceHolder->gameObject());
    // The IsFlying check after this call tells whether the grant started a flight, so nothing that
    // starts one may come between them.
    placement_->OnRewardedSuccess();
    // The shop flies its rewarded life outside a level only; over a level the preview shows that
    // flight itself.
    if (IsFlying()) return;
    ombrix::data::ConsumableData life;
    // This list only describes what flies; the life itself was granted through the placement
    // above.
    life.ConsumableItems.push_back(
        std::make_shared<ombrix::data::ConsumableItem>(ombrix::data::ConsumableItemNames::Energy, 1));
    flights::InOutController::EndAction noEnd;
    // Passing the same references_ lets IsFlying see this flight too, and so holds back the next
    // press; the end action stays empty because nothing here waits for the landing.
    assets_->Default()->StartInoutSequence(life, platform::Vector3{0, 0, 0}, noEnd, references_, std::string{}, 20);
}

}  // namespace velmora::window
