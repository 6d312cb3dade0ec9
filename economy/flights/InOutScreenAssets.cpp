/*
 * Builds the reward flights' screens and chests in code, as templates detached from any scene, and
 * points the flight controllers at them. Each screen root carries a reference holder, and the
 * constructor fills it with the parts it has just made: the dimming, the grid places and whatever
 * else that style needs. The chest is posed by one function that its three clips sample, and the
 * clips' events report progress by method name. The controllers receive plain pointers to
 * templates owned by this object, so it must live as long as flights may still clone from them.
 */
#include "economy/flights/InOutScreenAssets.h"

#include <algorithm>
#include <string>

#include "platform/anim/Animation.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/RectTransform.h"

namespace ombrix::economy::flights {

namespace {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

constexpr float kScreenPlaceSize = 120.0f;
// The distance between the centres of neighbouring places, not the space between their edges: with
// places 120 wide, 40 units stay free.
constexpr float kScreenPlaceGap = 160.0f;
constexpr platform::Color kChestWood{0.58f, 0.34f, 0.16f, 1.0f};
constexpr platform::Color kChestLid{0.45f, 0.25f, 0.11f, 1.0f};
constexpr platform::Color kChestBand{0.96f, 0.76f, 0.2f, 1.0f};
// How far above its resting place the chest starts its fall, and how far below it sinks when it
// leaves.
constexpr float kChestDropUnits = 520.0f;

GameObject& ScreenRect(GameObject& parent, const std::string& name, Vector2 size, Vector2 at = {}) {
    GameObject& child = parent.createChild(name);
    auto& rect = child.addComponent<platform::RectTransform>();
    rect.sizeDelta = size;
    rect.anchoredPosition = at;
    return child;
}

GameObject& StretchedRect(GameObject& parent, const std::string& name) {
    GameObject& child = parent.createChild(name);
    auto& rect = child.addComponent<platform::RectTransform>();
    // With the anchors in opposite corners and no size of its own, the rectangle takes its
    // parent's size and follows it.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    return child;
}

platform::Image& BoxImage(GameObject& object, platform::Color colour, Vector2 size) {
    auto& image = object.addComponent<platform::Image>();
    // The sprite has its own size apart from the rectangle's, so callers pass the same numbers to
    // both.
    image.sprite = platform::Sprite{"SlotBorder", size};
    image.setColor(colour);
    return image;
}

// Returns a root that no scene owns; the caller keeps it alive. Its anchors let a clone fill the
// parent it is placed under.
std::unique_ptr<GameObject> ScreenRoot(const std::string& name) {
    auto root = GameObject::createDetached(name);
    auto& rect = root->addComponent<platform::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    return root;
}

// The dimming over the whole screen: held inactive, shown by the flight.
InOutBackgroundController& Dimming(GameObject& root) {
    GameObject& object = StretchedRect(root, "Background");
    object.setActive(false);
    auto& image = object.addComponent<platform::Image>();
    // Starts fully transparent, so activating the object does not darken the screen by itself; the
    // alpha has to be raised afterwards.
    image.setColor({0.0f, 0.0f, 0.0f, 0.0f});
    auto& button = object.addComponent<platform::Button>();
    auto& background = object.addComponent<InOutBackgroundController>();
    background.backgroundImage = &image;
    background.backgroundButton = &button;
    auto& text = ScreenRect(object, "ActionText", {520, 70}, {0, -240}).addComponent<platform::UIText>();
    text.fontSize = 44.0f;
    // The text leaves taps to the dimming it lies on, which carries the button.
    text.raycastTarget = false;
    background.actionText = &text;
    return background;
}

// Two rows of three places above the middle.
std::vector<platform::Ref<GameObject>> Grid(GameObject& root) {
    GameObject& grid = ScreenRect(root, "Grid", {3 * kScreenPlaceGap, 2 * kScreenPlaceGap}, {0, 60});
    std::vector<platform::Ref<GameObject>> places;
    for (int i = 0; i < InOutScreenAssets::kGridPlaces; ++i) {
        // Column is i % 3 and row is i < 3, both centred on the grid. Place 0 stands at (-160,
        // 80), place 4 at (0, -80) and place 5 at (160, -80). The row test assumes three columns
        // and two rows, so a change of kGridPlaces needs a change here.
        const float x = (static_cast<float>(i % 3) - 1.0f) * kScreenPlaceGap;
        const float y = i < 3 ? kScreenPlaceGap * 0.5f : -kScreenPlaceGap * 0.5f;
        GameObject& place = ScreenRect(grid, "Place" + std::to_string(i), {kScreenPlaceSize, kScreenPlaceSize}, {x, y});
        // Places start hidden; InOutScreenController::SetTargets shows as many as a bundle needs.
        place.setActive(false);
        places.emplace_back(&place);
    }
    return places;
}

// The chest's parts by index: 0 body, 1 band, 2 lid.
void ChestPose(GameObject* chest, float dropUnits, float lidLift, float lidTurn, float scale) {
    // The clips call this with whatever object they are sampled on, so a null target or one
    // without the three parts is left alone.
    if (!chest || chest->childCount() < 3) return;
    chest->transform().setLocalPosition({0.0f, dropUnits, 0.0f});
    chest->transform().setLocalScale(Vector3{scale, scale, 1.0f});
    platform::Transform& lid = chest->child(2).transform();
    // 52 is the lid's height when shut, the same number ChestTemplate gives the lid. Change both
    // together, or the lid jumps at the first sample.
    lid.setLocalPosition({0.0f, 52.0f + lidLift, 0.0f});
    lid.setLocalRotation(platform::Quaternion::Euler(0.0f, 0.0f, lidTurn));
}

// Quick at first and slow at the end: half the time gives 1 - 0.5 * 0.5 = 0.75 of the way.
float ChestEaseOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

platform::AnimationEvent ChestClipEvent(float time, const char* function) {
    platform::AnimationEvent event;
    event.time = time;
    // The handler is named by a string, so the compiler does not notice when a method is renamed
    // and this name is not.
    event.functionName = function;
    return event;
}

std::unique_ptr<GameObject> ChestTemplate() {
    auto chest = GameObject::createDetached("Chest");
    chest->setActive(false);
    chest->addComponent<platform::RectTransform>().sizeDelta = {170, 150};
    // The order of creation fixes the child indexes that ChestPose relies on: body, band, lid. A
    // new part has to come after the lid.
    BoxImage(ScreenRect(*chest, "Body", {170, 110}, {0, -20}), kChestWood, {170, 110});
    BoxImage(ScreenRect(*chest, "Band", {34, 110}, {0, -20}), kChestBand, {34, 110});
    BoxImage(ScreenRect(*chest, "Lid", {180, 50}, {0, 52}), kChestLid, {180, 50});

    auto fall = std::make_shared<platform::AnimationClip>("ChestFall", InOutScreenAssets::kChestFallSeconds,
                                                          platform::WrapMode::Once);
    fall->sampler = [](GameObject* target, float t) {
        // The clamp holds the end pose for times past the clip. At 0.3 s of 0.6 s, k is 0.75 and
        // the chest is still 520 * 0.25 = 130 units above its rest.
        const float k = ChestEaseOut(std::clamp(t / InOutScreenAssets::kChestFallSeconds, 0.0f, 1.0f));
        ChestPose(target, kChestDropUnits * (1.0f - k), 0.0f, 0.0f, 1.0f);
    };
    fall->addEvent(ChestClipEvent(InOutScreenAssets::kChestFallSeconds, "TriggerChestFallAction"));
    auto open = std::make_shared<platform::AnimationClip>("ChestOpen", InOutScreenAssets::kChestOpenSeconds,
                                                          platform::WrapMode::Once);
    open->sampler = [](GameObject* target, float t) {
        const float k = ChestEaseOut(std::clamp(t / InOutScreenAssets::kChestOpenSeconds, 0.0f, 1.0f));
        // The lid rises 40 units and turns 25 degrees. Halfway through the clip k is 0.75, which
        // gives 30 units and 18.75 degrees.
        ChestPose(target, 0.0f, 40.0f * k, 25.0f * k, 1.0f);
    };
    open->addEvent(ChestClipEvent(InOutScreenAssets::kChestOpenSoundAt, "PlayOpenSound"));
    open->addEvent(ChestClipEvent(InOutScreenAssets::kChestOpenSeconds, "TriggerChestOpenAction"));
    auto close = std::make_shared<platform::AnimationClip>("ChestClose", InOutScreenAssets::kChestCloseSeconds,
                                                           platform::WrapMode::Once);
    close->sampler = [](GameObject* target, float t) {
        const float k = std::clamp(t / InOutScreenAssets::kChestCloseSeconds, 0.0f, 1.0f);
        // The lid shuts in the first third, and only then does the chest sink and shrink to 0.4 of
        // its size. At 0.1 s, k is 1/6, shut is 0.5 and the lid is 20 units up, while away is
        // still 0. At 0.3 s the lid is shut, away is about 0.25 and the chest is about 33 units
        // down.
        const float shut = std::clamp(k * 3.0f, 0.0f, 1.0f);
        const float away = std::clamp((k - 0.33f) / 0.67f, 0.0f, 1.0f);
        // The lid begins at 40 units and 25 degrees, where the open clip ends, so closing goes on
        // without a jump. Squaring `away` makes the chest gather speed as it sinks.
        ChestPose(target, -kChestDropUnits * away * away, 40.0f * (1.0f - shut), 25.0f * (1.0f - shut),
                  1.0f - 0.6f * away);
    };
    close->addEvent(ChestClipEvent(0.05f, "PlayCloseSound"));
    close->addEvent(ChestClipEvent(InOutScreenAssets::kChestCloseSeconds, "TriggerChestLeaveAction"));

    auto& animation = chest->addComponent<platform::Animation>();
    // The animator refers to clips by name, so each is registered under the same name that the
    // entry clip and the triggers use below.
    animation.addClip(fall, fall->name);
    animation.addClip(open, open->name);
    animation.addClip(close, close->name);
    auto& animator = chest->addComponent<platform::Animator>();
    // The fall is the entry clip and needs no trigger; opening and closing each wait for theirs.
    animator.entryClip = fall->name;
    animator.addTrigger(ChestAnimationEventTriggering::kOpenTrigger, open->name);
    animator.addTrigger(ChestAnimationEventTriggering::kCloseTrigger, close->name);
    chest->addComponent<ChestAnimationEventTriggering>();
    // The same pose as the fall at time zero, so a clone seen before its first sample is already
    // at the top and not at rest.
    ChestPose(chest.get(), kChestDropUnits, 0.0f, 0.0f, 1.0f);
    return chest;
}

}  // namespace

InOutScreenAssets::InOutScreenAssets(const InOutAssets& flights) {
    claimScreen_ = ScreenRoot("MultipleClaimScreen");
    {
        auto& background = Dimming(*claimScreen_);
        auto& holder = claimScreen_->addComponent<MultipleInOutScreenReferenceHolder>();
        holder._inOutBackgroundController = &background;
        holder.gridInoutPlaces = Grid(*claimScreen_);
    }
    tapToClaimScreen_ = ScreenRoot("TapToClaimScreen");
    {
        auto& background = Dimming(*tapToClaimScreen_);
        auto& holder = tapToClaimScreen_->addComponent<TapToClaimInOutScreenReferenceHolder>();
        holder.inOutBackgroundController = &background;
        holder.gridInoutPlaces = Grid(*tapToClaimScreen_);
        GameObject& button = ScreenRect(*tapToClaimScreen_, "ClaimButton", {260, 90}, {0, -200});
        BoxImage(button, {0.25f, 0.7f, 0.35f, 1.0f}, {260, 90});
        holder.tapToClaimButton = &button.addComponent<platform::Button>();
        auto& label = ScreenRect(button, "ClaimText", {240, 70}).addComponent<platform::UIText>();
        label.text = "Claim";
        // The label leaves taps to the button under it.
        label.raycastTarget = false;
        GameObject& invitation = ScreenRect(*tapToClaimScreen_, "TapToClaimText", {520, 60}, {0, -290});
        auto& text = invitation.addComponent<platform::UIText>();
        text.text = "Tap to Claim";
        text.raycastTarget = false;
        holder.tapToClaimText = &invitation;
    }
    chestScreen_ = ScreenRoot("ChestClaimScreen");
    {
        auto& background = Dimming(*chestScreen_);
        auto& holder = chestScreen_->addComponent<ChestScreenReferenceHolder>();
        holder._inOutBackgroundController = &background;
        holder.gridInoutPlaces = Grid(*chestScreen_);
        // ChestPose places a chest relative to its parent, so this point, 60 units below the
        // middle, is where a chest put under it comes to rest.
        holder.chestParent = &ScreenRect(*chestScreen_, "ChestParent", {10, 10}, {0, -60}).transform();
    }
    chest_ = ChestTemplate();
    landedChest_ = ChestTemplate();
    landedChest_->setName("LandedChest");
    // Without an entry clip nothing makes this chest fall, so it sends no fall event either. Its
    // open and close triggers stay as they were.
    landedChest_->getComponent<platform::Animator>()->entryClip.clear();
    // ChestTemplate leaves the chest at the top of its fall, so it has to be put at rest here.
    ChestPose(landedChest_.get(), 0.0f, 0.0f, 0.0f, 1.0f);

    // All five styles draw items from the same visuals. The successive styles get nothing more, as
    // they are given no screen here.
    for (InOutController* controller : std::initializer_list<InOutController*>{
             claim_.get(), tapToClaim_.get(), successive_.get(), reverse_.get(), chestFlight_.get()})
        controller->_consumableDataItemHelper = flights.Visuals();
    claim_->multipleClaimScreenPrefab = claimScreen_.get();
    tapToClaim_->tapToClaimScreenPrefab = tapToClaimScreen_.get();
    chestFlight_->chestClaimScreen = chestScreen_.get();
    // The flight's own chest is the falling one; the landed one is only handed out through its
    // accessor.
    chestFlight_->chestObjectPrefab = chest_.get();
}

}  // namespace ombrix::economy::flights
