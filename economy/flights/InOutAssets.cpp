/*
 * Builds the flying-item templates in code, one detached, inactive object per kind, then gives
 * every catalogue name a visual that points at its kind's template and hands that one lookup to
 * both controllers. The helpers nest: a root gets its canvas and item component, then the parts
 * common to all kinds, then whatever the kind adds. The constructor's order matters, as the
 * visuals hold addresses of templates, so those must be in place first. The templates belong to
 * the InOutAssets object, which must outlive whatever still uses these addresses.
 */
#include "economy/flights/InOutAssets.h"

#include <string_view>

#include "economy/flights/InOutHaptics.h"
#include "foundation/data/ConsumableItemNames.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIParticle.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/RectTransform.h"

namespace ombrix::economy::flights {

namespace {

using data::ConsumableItemNames;
using platform::GameObject;

constexpr float kFlightIconSize = 56.0f;

GameObject& FlightRectChild(GameObject& parent, const std::string& name, platform::Vector2 size,
                            platform::Vector2 at = {}) {
    GameObject& child = parent.createChild(name);
    auto& rect = child.addComponent<platform::RectTransform>();
    rect.sizeDelta = size;
    rect.anchoredPosition = at;
    return child;
}

platform::Image& FlightIcon(GameObject& parent, const std::string& name, InOutKind kind, platform::Vector2 at = {}) {
    auto& image = FlightRectChild(parent, name, {kFlightIconSize, kFlightIconSize}, at).addComponent<platform::Image>();
    image.sprite = platform::Sprite{FlightSpriteOf(kind), {kFlightIconSize, kFlightIconSize}};
    return image;
}

// The parts every kind carries: the amount text, the burst and the icon.
void FlightParts(GameObject& root, ConsumableItemInOut& item, InOutKind kind, float textAlpha) {
    GameObject& icon = FlightIcon(root, "InOutTexture", kind).gameObject();
    item.inoutTexture = &icon;
    auto& text = FlightRectChild(root, "AmountText", {160, 40}, {0, -48}).addComponent<platform::UIText>();
    text.fontSize = 30.0f;
    // Alpha 0 leaves the text in place but unseen until something raises it; coins and stars start
    // that way, the other kinds start at 1.
    text.setColor({1.0f, 1.0f, 1.0f, textAlpha});
    item.inoutText = &text;
    auto& burst = FlightRectChild(root, "Burst", {90, 90}).addComponent<platform::UIParticle>();
    burst.radius = 48.0f;
    // One burst fills both fields, so a change through either shows on the same particle
    // component.
    item.particle = &burst;
    item.uiParticle = &burst;
}

// The new object is handed out through `root`, which owns it. The returned component lives on that
// object, so the reference is good only while `root`, or whoever takes it over, keeps the object
// alive.
template <class Item>
Item& FlightRoot(std::unique_ptr<GameObject>& root, const std::string& name) {
    root = GameObject::createDetached(name);
    // Made inactive, so a clone shows (and plays its spawn sound) only when its flight starts.
    root->setActive(false);
    root->addComponent<platform::RectTransform>().sizeDelta = {kFlightIconSize, kFlightIconSize};
    auto& canvas = root->addComponent<platform::UICanvas>();
    canvas.overrideSorting = true;
    return root->addComponent<Item>();
}

std::unique_ptr<GameObject> CoinTemplate() {
    std::unique_ptr<GameObject> root;
    auto& coins = FlightRoot<CurrencyInOut>(root, "CurrencyInOut");
    FlightParts(*root, coins, InOutKind::Coins, 0.0f);
    // FlightParts gives every kind a single icon; coins switch it off because the separate heap
    // icons are drawn in its place.
    coins.inoutTexture->setActive(false);
    // A small heap: the icons fly from where they lie.
    const platform::Vector2 heap[InOutAssets::kCoinIcons] = {{-18, 8}, {14, 12}, {0, -6}, {-10, -16}, {18, -12}};
    // The heap array is sized by kCoinIcons: raising the constant without adding places still
    // compiles and gives the extra coins a value-initialised place, while lowering it leaves too
    // many places to compile.
    for (int i = 0; i < InOutAssets::kCoinIcons; ++i)
        coins.coinImages.emplace_back(&FlightIcon(*root, "Coin" + std::to_string(i), InOutKind::Coins, heap[i]));
    coins.mainImgAnimationFrames = {platform::Sprite{"FlightCoin", {kFlightIconSize, kFlightIconSize}},
                                    platform::Sprite{"FlightCoinEdge", {kFlightIconSize, kFlightIconSize}}};
    coins.coinTurnAnimationDuration = 0.5f;
    auto& started = root->addComponent<InOutStartUIHaptic>();
    started._consumableItemInOut = &coins;
    started.hapticConstants = {{0.4f, 0.5f, 0.05f}};
    auto& landed = root->addComponent<InOutFinishUIHaptic>();
    landed._consumableItemInOut = &coins;
    landed.hapticConstants = {{0.6f, 0.8f, 0.03f}};
    return root;
}

template <class Item>
std::unique_ptr<GameObject> SingleIconTemplate(const std::string& name, InOutKind kind, float textAlpha) {
    std::unique_ptr<GameObject> root;
    auto& item = FlightRoot<Item>(root, name);
    FlightParts(*root, item, kind, textAlpha);
    return root;
}

}  // namespace

// Names are tested before the flag, so `isUnlimited` decides only for names that match none of the
// tests: Energy gives Lives even with true, while an unmatched name gives UnlimitedBoosters with
// true and Boosters with false.
InOutKind KindOfConsumable(const std::string& name, bool isUnlimited) {
    if (name == ConsumableItemNames::VirtualCurrency) return InOutKind::Coins;
    if (name == ConsumableItemNames::MetaCurrency) return InOutKind::Stars;
    if (name == ConsumableItemNames::UnlimitedEnergy) return InOutKind::UnlimitedLives;
    if (name == ConsumableItemNames::Energy || name == ConsumableItemNames::EnergyBank) return InOutKind::Lives;
    return isUnlimited ? InOutKind::UnlimitedBoosters : InOutKind::Boosters;
}

const char* FlightSpriteOf(InOutKind kind) {
    switch (kind) {
        case InOutKind::Coins: return "FlightCoin";
        case InOutKind::Stars: return "FlightStar";
        case InOutKind::Lives: return "FlightLife";
        case InOutKind::Boosters: return "FlightBooster";
        case InOutKind::UnlimitedBoosters: return "FlightUnlimitedBooster";
        case InOutKind::UnlimitedLives: return "FlightUnlimitedLife";
    }
    return "FlightBooster";
}

InOutAssets::InOutAssets() {
    // Template() uses the kind's numeric value as the index, so these pushes must follow the order
    // of InOutKind. Two swapped pushes would still compile, and the two kinds would fly each
    // other's item.
    templates_.push_back(CoinTemplate());
    auto stars = SingleIconTemplate<MetaCurrencyInOut>("MetaCurrencyInOut", InOutKind::Stars, 0.0f);
    templates_.push_back(std::move(stars));
    templates_.push_back(SingleIconTemplate<EnergyInOut>("EnergyInOut", InOutKind::Lives, 1.0f));
    templates_.push_back(SingleIconTemplate<BoosterInOut>("BoosterInOut", InOutKind::Boosters, 1.0f));
    templates_.push_back(
        SingleIconTemplate<UnlimitedBoosterInOut>("UnlimitedBoosterInOut", InOutKind::UnlimitedBoosters, 1.0f));
    templates_.push_back(SingleIconTemplate<UnlimitedLifeInOut>("UnlimitedLifeInOut", InOutKind::UnlimitedLives, 1.0f));

    std::vector<std::string> keys;
    std::vector<VisualRef> values;
    for (const auto& model : ConsumableItemNames::AllItems()) {
        const InOutKind kind = KindOfConsumable(model.Name, model.IsUnlimited);
        auto visual = std::make_shared<ConsumableItemObjectReference>();
        // The address stays good if templates_ grows, since the vector moves its unique_ptrs and
        // not the objects they own. Names of one kind share a template, yet each pass makes its
        // own visual: Energy and EnergyBank both point at the Lives template, and the controllers,
        // which merge by visual, treat them as two kinds.
        visual->inOutObject = &Template(kind);
        // A booster shows its own picture (named as the item) wherever a list or an offer shows it;
        // the other kinds share their flight's icon.
        const bool booster = kind == InOutKind::Boosters || kind == InOutKind::UnlimitedBoosters;
        visual->sprite = platform::Sprite{booster ? model.Name : std::string(FlightSpriteOf(kind)),
                                          {kFlightIconSize, kFlightIconSize}};
        // Both lists grow once per pass, so a key and its visual sit at the same index.
        keys.push_back(model.Name);
        values.push_back(std::move(visual));
    }
    visuals_->Load(keys, values);
    // Both controllers and Visuals() share one lookup object, so a later change to it reaches both
    // flight styles.
    defaultController_->_consumableDataItemHelper = visuals_;
    floatController_->_consumableDataItemHelper = visuals_;
}

}  // namespace ombrix::economy::flights
