#include "offers/playon/PlayOnBarScreens.h"

#include "economy/flights/ConsumableVisuals.h"
#include "foundation/localization/Localization.h"
#include "level_entry/screens/LevelScreens.h"
#include "offers/playon/PlayOnBarItems.h"
#include "offers/playon/PlayOnBarUI.h"
#include "offers/playon/PlayOnContinue.h"
#include "offers/playon/PlayOnPopover.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/GridLayoutGroup.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "store/ads/PlayOnRewardedButton.h"
#include "store/ads/RewardedAdButtons.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/Popup.h"

namespace ombrix::playon {

using ombrix::ui::AnchorScreenPart;
using ombrix::ui::PlaceScreenPart;
using ombrix::ui::ScreenLabel;
namespace palette = ombrix::ui::palette;

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;

// Channels run from 0 to 1 with opacity last. These plain colours stand where no sprite is
// assigned.
constexpr Color barLifeColour{0.85f, 0.2f, 0.3f, 1.0f};
constexpr Color barCrownColour{0.95f, 0.75f, 0.15f, 1.0f};
constexpr Color barTournamentColour{0.95f, 0.5f, 0.2f, 1.0f};
constexpr Color barHintColour{0.2f, 0.4f, 0.8f, 1.0f};
// Mostly transparent, so the panel stays visible beneath the shade.
constexpr Color barShadeColour{0.0f, 0.0f, 0.0f, 0.35f};
constexpr Vector2 barPanelSize{420, 420};
// Also the default size of a text and, through its width, the width of the rows made by BarRow.
constexpr Vector2 barLineSize{380, 40};
constexpr Vector2 barButtonSize{150, 60};
constexpr Vector2 barSmallButtonSize{70, 44};
// Shared by the "Items" holder and each step in it. The steps all sit at the same spot, so they
// start inactive and are meant to be shown one at a time.
constexpr Vector2 barItemSize{380, 110};
constexpr Vector2 barIconSize{70, 36};
constexpr Vector2 barGoalSize{36, 36};
constexpr float barTitleFont = 32.0f;
constexpr float barOfferFont = 28.0f;
constexpr float barTextFont = 20.0f;
constexpr float barLabelFont = 22.0f;

// The crown stages a loss can cost, one template each.
constexpr int barCrownStages = 4;

GameObject& BarPart(GameObject& parent, const std::string& name, Vector2 at, Vector2 size) {
    // The new part belongs to the parent's tree; callers get a reference for wiring and do not own
    // it.
    GameObject& part = parent.createChild(name);
    PlaceScreenPart(part, at, size);
    return part;
}

platform::UIText& BarText(GameObject& parent, const std::string& name, Vector2 at, const std::string& text, float font,
                          Color colour, Vector2 size = barLineSize) {
    return ScreenLabel(BarPart(parent, name, at, size), text, font, colour);
}

// A label whose words come from the text table under `key`, written when it is first shown.
platform::UIText& BarKeyedText(GameObject& parent, const std::string& name, Vector2 at, const std::string& key,
                               float font, Color colour, Vector2 size = barLineSize) {
    // The key itself is the first text, so it is what a reader sees if the localization component
    // never replaces it.
    platform::UIText& text = BarText(parent, name, at, key, font, colour, size);
    text.gameObject().addComponent<ombrix::localization::Localization>().SetLocalizedTextKey(key);
    return text;
}

platform::Button& BarButton(GameObject& parent, const std::string& name, Vector2 at, Vector2 size, Color colour,
                            const std::string& label) {
    GameObject& object = BarPart(parent, name, at, size);
    object.addComponent<platform::Image>().setColor(colour);
    auto& button = object.addComponent<platform::Button>();
    // The label is a separate child stretched over the button, so it follows the button's size.
    // BarKeyedButton finds it by the name "Label". Buttons that show a price pass an empty label
    // and lay their own text on top.
    GameObject& text = object.createChild("Label");
    AnchorScreenPart(text, {0, 0}, {1, 1});
    ScreenLabel(text, label, barLabelFont, palette::Label);
    return button;
}

// A button whose label is the table's text of `key`.
platform::Button& BarKeyedButton(GameObject& parent, const std::string& name, Vector2 at, Vector2 size, Color colour,
                                 const std::string& key) {
    platform::Button& button = BarButton(parent, name, at, size, colour, key);
    // BarButton returns the button and not its label, so the label is looked up among the children
    // by name. Renaming it in BarButton alone would leave raw keys on these buttons.
    for (size_t i = 0; i < button.gameObject().childCount(); ++i) {
        GameObject& label = button.gameObject().child(i);
        if (label.name() == "Label") label.addComponent<ombrix::localization::Localization>().SetLocalizedTextKey(key);
    }
    return button;
}

std::shared_ptr<const GameObject> BarSquare(const std::string& name, Color colour) {
    // Made outside any scene and returned as const, because it serves only as a template to copy.
    // The lose list uses it for the life and the crowns.
    std::shared_ptr<GameObject> square = GameObject::createDetached(name);
    PlaceScreenPart(*square, {0, 0}, {36, 36});
    square->addComponent<platform::Image>().setColor(colour);
    return square;
}

std::shared_ptr<const ombrix::economy::flights::ConsumableItemUIHelper> BarPowerUpPictures() {
    auto helper = std::make_shared<ombrix::economy::flights::ConsumableItemUIHelper>();
    std::vector<ombrix::economy::flights::VisualRef> visuals;
    // The names serve twice: as the consumables to look up and as the names of their sprites. A
    // new power-up needs an entry here, or the offer has no picture to ask for.
    const std::vector<std::string> names{"MPPowerUp1", "MPPowerUp2", "MPPowerUp3"};
    for (const auto& name : names) {
        auto visual = std::make_shared<ombrix::economy::flights::ConsumableItemObjectReference>();
        visual->sprite.name = name;
        visuals.push_back(visual);
    }
    // The two lists are parallel, so the visual at index 1 belongs to "MPPowerUp2". The loop fills
    // them in the same order and must keep doing so.
    helper->Load(names, visuals);
    return helper;
}

// The level's goals as the scene has them when the offer shows.
class PlayOnBarGoals final : public ombrix::gameplay::integration::ILevelDataProvider {
public:
    using Source = std::function<std::shared_ptr<ombrix::gameplay::integration::ILevelDataProvider>()>;
    // The source must not be empty, since calling an empty std::function throws. AddOfferGoals
    // tests for this before creating the object.
    explicit PlayOnBarGoals(Source source) : source_(std::move(source)) {}

    int32_t LevelNumber() const override {
        // The source is asked on each call and its result is not stored, so the bar can be built
        // before a level exists and still follows a change of level. The other methods work the
        // same way.
        const auto goals = source_();
        return goals ? goals->LevelNumber() : 0;
    }
    int32_t GetMissionsCount(int32_t fieldIndex) override {
        const auto goals = source_();
        // Without goals a query for one field answers -1, which keeps it apart from a count of 0;
        // the total below answers 0, so a loop over it does nothing.
        return goals ? goals->GetMissionsCount(fieldIndex) : -1;
    }
    int32_t GetMissionsCount() override {
        const auto goals = source_();
        return goals ? goals->GetMissionsCount() : 0;
    }
    ombrix::gameplay::integration::MissionEntries GetMissionEntries() override {
        const auto goals = source_();
        return goals ? goals->GetMissionEntries() : ombrix::gameplay::integration::MissionEntries{};
    }
    std::optional<ombrix::gameplay::integration::MissionEntries> GetMissionEntries(int32_t fieldIndex) override {
        const auto goals = source_();
        // An empty optional says that there are no goals to ask, unlike the form without an index,
        // which returns an empty list.
        return goals ? goals->GetMissionEntries(fieldIndex) : std::nullopt;
    }

private:
    Source source_;
};

// A row that lays out what is made under it side by side, centred.
GameObject& BarRow(GameObject& parent, const std::string& name, Vector2 at, Vector2 cell) {
    // As wide as a text line and exactly one cell high, so the row's height follows from the cell
    // it is given.
    GameObject& row = BarPart(parent, name, at, {barLineSize.x, cell.y});
    auto& layout = row.addComponent<platform::GridLayoutGroup>();
    layout.cellSize = cell;
    layout.spacing = {8, 0};
    layout.childAlignment = {0.5f, 0.5f};
    // One fixed row keeps entries from wrapping. With 36-wide cells and gaps of 8, eight entries
    // take 344 of the 380 units; a ninth would bring it to 388 and run past the row.
    layout.constraint = platform::GridLayoutGroup::Constraint::FixedRowCount;
    layout.constraintCount = 1;
    return row;
}

// The level's goals under the offer, one entry each, with whether it was reached.
void AddOfferGoals(GameObject& offer, const PlayOnBarServices& services) {
    // Without a source neither the row nor the component is added, and the offer shows just its
    // text and power-ups.
    if (!services.goals) return;
    GameObject& row = BarRow(offer, "Goals", {0, -36}, barGoalSize);
    // The entry template and the content share this one object, so the number of entries and what
    // they display come from the same goals.
    auto goals = std::make_shared<PlayOnBarGoals>(services.goals);
    // The offer is still inactive here. The content makes its entries when enabled, so its
    // template, parent and goals have to be set before the offer is first shown.
    auto& content = offer.addComponent<ombrix::playon::PlayOnMissionObjectsContent>();
    content.missionObjectPrefab = systems::levels::GoalEntryTemplate(goals, barGoalSize);
    content.missionsInstantiateParent = platform::Ref<GameObject>(&row);
    content.Construct(goals);
}

// The offer: its text, a row of power-up icons made from the hidden icon template, and the
// level's goals.
void AddOfferItem(GameObject& items, const PlayOnBarServices& services) {
    GameObject& object = BarPart(items, "ItemMove", {0, 0}, barItemSize);
    // Switched off before the components are added: PlayOnItemMove makes its icons on the first
    // enable and does not try again, so it must not be enabled before it is wired.
    object.setActive(false);
    BarText(object, "Text", {0, 36}, "Keep playing with extra moves", barTextFont, palette::TitleInk);
    GameObject& icons = BarRow(object, "Icons", {0, 0}, barIconSize);
    GameObject& iconObject = BarPart(object, "Icon", {0, 0}, barIconSize);
    auto& icon = iconObject.addComponent<ombrix::playon::PlayOnPowerUpIcon>();
    // Without a picture the template shows nothing; each copy gets its power-up's.
    auto& picture = BarPart(iconObject, "Picture", {-17, 0}, barGoalSize).addComponent<platform::Image>();
    // Full transparency hides the empty picture. SetPowerUpIcon sets opaque white on a copy along
    // with its sprite, so the copy becomes visible.
    picture.setColor(platform::Color{1.0f, 1.0f, 1.0f, 0.0f});
    icon._image = platform::Ref<platform::Image>(&picture);
    icon._amountText = platform::Ref<platform::UIText>(
        &BarText(iconObject, "Amount", {18, 0}, "", barTextFont, palette::Offer, {34, 36}));
    // Stays off until PlayOnItemMove switches it on to copy it.
    iconObject.setActive(false);
    auto& item = object.addComponent<ombrix::playon::PlayOnItemMove>();
    item.description = "Description_PlayOn_ExtraMoves";
    item.dataHelper = BarPowerUpPictures();
    // Copies go into the row and the template stays beside it, so the template takes no cell in
    // the layout.
    item.instantiateTransform = platform::Ref<GameObject>(&icons);
    item.playOnPowerUpIcon = platform::Ref<ombrix::playon::PlayOnPowerUpIcon>(&icon);
    item.Construct(services.player, services.moves);
    AddOfferGoals(object, services);
}

std::shared_ptr<ombrix::playon::IPlayOnDailyEvent> BarDailyEvent(const PlayOnBarServices& services) {
    if (services.dailyEvent) return services.dailyEvent;
    static const auto absent = std::make_shared<ombrix::playon::AbsentDailyEvent>();
    return absent;
}

// The lose list's daily event entry: the event's icon and the level's items beside it.
std::shared_ptr<const GameObject> DailyEventLoseTemplate(
    const std::shared_ptr<ombrix::playon::IPlayOnDailyEvent>& daily) {
    // The references set below point into this template's own children; onCloned redirects them to
    // the children of each copy.
    std::shared_ptr<GameObject> entry = GameObject::createDetached("DailyEventLoseItem");
    PlaceScreenPart(*entry, {0, 0}, {36, 36});
    auto& item = entry->addComponent<ombrix::playon::DailyEventPlayOnLoseItem>();
    item.itemImage =
        platform::Ref<platform::Image>(&BarPart(*entry, "Icon", {0, 0}, barGoalSize).addComponent<platform::Image>());
    item.itemText = platform::Ref<platform::UIText>(
        &BarText(*entry, "Count", {14, -12}, "", barTextFont, palette::Offer, {30, 20}));
    item.Construct(daily);
    return entry;
}

// The daily event's step: the icon, the step's progress and its reward (a chest for several).
void AddDailyEventStep(GameObject& item, const std::shared_ptr<ombrix::playon::IPlayOnDailyEvent>& daily) {
    // The caller has already made the item inactive. This component fills itself once, on the
    // first enable, so its references, the chest's name and the event must be in place by then.
    auto& ui = item.addComponent<ombrix::playon::DailyEventPlayOnBarUI>();
    ui.targetImage = platform::Ref<platform::Image>(
        &BarPart(item, "TargetImage", {-110, -10}, {48, 48}).addComponent<platform::Image>());
    ui.targetText = platform::Ref<platform::UIText>(
        &BarText(item, "TargetText", {-20, -10}, "", barLabelFont, palette::TitleInk, {110, 36}));
    ui.giftImage = platform::Ref<platform::Image>(
        &BarPart(item, "GiftImage", {80, -10}, {48, 48}).addComponent<platform::Image>());
    ui.giftCountText = platform::Ref<platform::UIText>(
        &BarText(item, "GiftCount", {140, -10}, "", barLabelFont, palette::Offer, {70, 36}));
    ui.chestSprite = PlayOnBarNames::DailyEventChestSprite;
    ui.Construct(daily);
}

// The one-day tournament's streak about to be lost: the dart's plate and the multiplier.
std::shared_ptr<const GameObject> TE1DLoseTemplate(
    const std::shared_ptr<ombrix::playon::IPlayOnTournamentMultiplier>& tournament) {
    std::shared_ptr<GameObject> entry = GameObject::createDetached("TE1DLoseItem");
    PlaceScreenPart(*entry, {0, 0}, {36, 36});
    // The plate has a fixed colour and nothing changes it later; only the multiplier beside it is
    // read from the service.
    BarPart(*entry, "Icon", {0, 0}, barGoalSize).addComponent<platform::Image>().setColor(barTournamentColour);
    auto& item = entry->addComponent<ombrix::playon::TE1DWinStreakPlayOnLoseItemUI>();
    item._winStreakAmountText = platform::Ref<platform::UIText>(
        &BarText(*entry, "Multiplier", {14, -12}, "", barTextFont, palette::Offer, {30, 20}));
    item.Construct(tournament);
    return entry;
}

// What a loss costs: the objects the content makes, the life and the crown of the stage.
void AddLoseItem(GameObject& items, const PlayOnBarServices& services) {
    GameObject& object = BarPart(items, "ItemLose", {0, 0}, barItemSize);
    // Inactive first, because the content makes its objects on the first enable and needs the
    // templates and services assigned below.
    object.setActive(false);
    BarText(object, "Text", {0, 18}, "You will lose", barTextFont, palette::TitleInk);
    GameObject& row = BarPart(object, "Objects", {0, -18}, {380, 36});
    auto& content = object.addComponent<ombrix::playon::PlayOnLoseItemsContent>();
    content.loseObjectsInstantiateParent = platform::Ref<GameObject>(&row);
    content.lifeObject = BarSquare("Life", barLifeColour);
    // Stages are added from 1 upwards, since the content finds the template at stage - 1. The
    // squares share a colour and differ only in name.
    for (int stage = 1; stage <= barCrownStages; ++stage)
        content.crownObjects.push_back(BarSquare("Crown" + std::to_string(stage), barCrownColour));
    // Built even when the event is absent; whether a copy appears is decided when the list is
    // first shown, from the event's availability and this level's progress.
    content.dailyEventObject = DailyEventLoseTemplate(BarDailyEvent(services));
    // Without a tournament or a win streak the template stays empty, and the content makes nothing
    // for it.
    if (services.tournament) content.te1dObject = TE1DLoseTemplate(services.tournament);
    if (services.winStreak) content.winStreakObject = services.winStreak->LoseItemTemplate();
    content.Construct(
        {services.player, BarDailyEvent(services),
         services.winStreak ? services.winStreak : std::make_shared<ombrix::playon::AbsentWinStreak>(), services.crown,
         services.tournament ? services.tournament : std::make_shared<ombrix::playon::AbsentTournamentMultiplier>()});
    // The content lists the objects while this component supplies the description and its variant
    // for unlimited lives. They work independently on the same object.
    auto& item = object.addComponent<ombrix::playon::PlayOnItemLoseItems>();
    item.description = "Description_PlayOn_LoseItems";
    item.unlimitedDescription = "Description_PlayOn_LoseItems_Unlimited";
    item.Construct(services.player);
}

// The steps of features this build may not run: they open only when their feature says so.
void AddFeatureItems(GameObject& items, const PlayOnBarServices& services) {
    GameObject& daily = BarPart(items, "ItemDailyEvent", {0, 0}, barItemSize);
    daily.setActive(false);
    BarText(daily, "Text", {0, 32}, "Daily event progress", barTextFont, palette::TitleInk);
    auto& dailyItem = daily.addComponent<ombrix::playon::PlayOnItemDailyEvent>();
    dailyItem.description = "Description_PlayOn_DailyEvent";
    // Construct has to come before the item is prepared, since whether the step can open is
    // decided once, at that moment.
    dailyItem.Construct(BarDailyEvent(services));
    AddDailyEventStep(daily, BarDailyEvent(services));

    GameObject& second = BarPart(items, "ItemSecond", {0, 0}, barItemSize);
    // The pass and the challenge are children with switches of their own. Activating the step does
    // not show both; its set-up decides on each.
    second.setActive(false);
    GameObject& pass = BarPart(second, "BattlePass", {-80, 0}, {150, 40});
    // The "1" is a first value that the step's set-up overwrites with 1, 3 or 5.
    auto& keys = BarText(pass, "Keys", {0, 0}, "1", barTextFont, palette::TitleInk);
    GameObject& challenge = BarPart(second, "Challenge", {80, 0}, {150, 40});
    // The challenge's own view of its stage goes under the title during a run.
    BarText(challenge, "Text", {0, 14}, "Challenge", barTextFont, palette::TitleInk);
    auto& step = second.addComponent<ombrix::playon::PlayOnLoseItemsSecondStep>();
    step.description = "Description_PlayOn_SecondStep";
    step.battlePassObject = platform::Ref<GameObject>(&pass);
    step.keyCountText = platform::Ref<platform::UIText>(&keys);
    step.challenge7L1DObject = platform::Ref<GameObject>(&challenge);
    // The hard-level list and the data model may be missing: without the list the key count stays
    // 1, and without the model the level is taken as 0.
    step.Construct(services.battlePass ? services.battlePass : std::make_shared<ombrix::playon::AbsentBattlePass>(),
                   services.hardLevels, services.core,
                   services.challenge ? services.challenge : std::make_shared<ombrix::playon::AbsentChallenge>());
}

ombrix::playon::ExtraMovesAnimationController& AddOfferText(GameObject& panel, const PlayOnBarServices& services) {
    // "+0" is what the label holds until the animation controller writes to it. The controller
    // sits on the label's own object.
    auto& text = BarText(panel, PlayOnBarNames::Offer, {0, 140}, "+0", barOfferFont, palette::Offer);
    auto& animation = text.gameObject().addComponent<ombrix::playon::ExtraMovesAnimationController>();
    animation.moveGroupText = platform::Ref<platform::UIText>(&text);
    animation.Construct(services.moves);
    // Returned because the close button it refers to does not exist yet; each bar builder sets
    // closeButton once that button is made.
    return animation;
}

ombrix::playon::PlayOnFreeCoinSectionController& AddFreeSection(GameObject& panel, const PlayOnBarServices& services,
                                                                GameObject& continueButton) {
    // As large as the panel and placed at its origin, so positions inside it are the same as
    // positions in the panel.
    GameObject& free = BarPart(panel, "Free", {0, 0}, barPanelSize);
    auto& section = free.addComponent<ombrix::playon::PlayOnFreeCoinSectionController>();
    GameObject& shade = BarPart(free, "Background", {0, 0}, barPanelSize);
    // The shade greys the panel around the continue button it lies over, and the hand points at
    // it: neither takes the tap that belongs to the button.
    auto& shadeImage = shade.addComponent<platform::Image>();
    shadeImage.setColor(barShadeColour);
    shadeImage.raycastTarget = false;
    // The shade, the first section and the hand all start hidden; the section controller holds
    // references to them so that it can show them.
    shade.setActive(false);
    GameObject& first = BarPart(free, "Section1", {0, -150}, {380, 90});
    first.addComponent<platform::Image>().setColor(palette::Panel);
    auto& speech = BarText(first, "Speech", {-40, 20}, "", barTextFont, palette::TitleInk, {300, 36});
    auto& coins = BarText(first, "Coins", {-40, -20}, "", barTextFont, palette::Offer, {300, 36});
    auto& next = BarKeyedButton(first, "Next", {140, 0}, barSmallButtonSize, palette::Go, PlayOnBarNames::NextKey);
    first.setActive(false);
    // The hand points at continue.
    const auto* target = continueButton.getComponent<platform::RectTransform>();
    GameObject& hand =
        BarPart(free, "Hand", {target->anchoredPosition.x + 60, target->anchoredPosition.y - 30}, {30, 30});
    auto& handImage = hand.addComponent<platform::Image>();
    handImage.setColor(barHintColour);
    handImage.raycastTarget = false;
    hand.setActive(false);
    section.freeCoinText = platform::Ref<platform::UIText>(&coins);
    section.gameCharacterSpeechText = platform::Ref<platform::UIText>(&speech);
    section.freePlayOnSection1 = platform::Ref<GameObject>(&first);
    // The shade and the hand belong to the second stage of the free offer and are handed over as
    // one list, apart from the first section's box.
    section.freePlayOnSection2BgAndHandObjects = {platform::Ref<GameObject>(&shade), platform::Ref<GameObject>(&hand)};
    section.freePlayOnSection1NextButton = platform::Ref<platform::Button>(&next);
    section.Construct(services.prices);
    return section;
}

void AddPopover(GameObject& panel, const PlayOnBarServices& services) {
    GameObject& object = BarPart(panel, PlayOnBarNames::Popover, {0, 250}, {380, 50});
    object.addComponent<platform::Image>().setColor(barHintColour);
    // The group sits on the popover's root, so it covers the background and the three texts
    // together.
    auto& group = object.addComponent<platform::CanvasGroup>();
    auto& popover = object.addComponent<ombrix::playon::PlayOnPopoverController>();
    std::vector<GameObject*> groups;
    // The texts are stacked at one position and named "Group1" upwards; the controller gets each
    // of them as a separate group.
    for (size_t i = 0; i < PlayOnBarNames::PopoverKeys.size(); ++i)
        groups.push_back(&BarKeyedText(object, "Group" + std::to_string(i + 1), {0, 0}, PlayOnBarNames::PopoverKeys[i],
                                       barTextFont, palette::Label)
                              .gameObject());
    // PopoverKeys must hold at least three keys, because indexes 0 to 2 are read without a check.
    // The order of the keys decides which text becomes which group.
    popover.FirstGroup = platform::Ref<GameObject>(groups[0]);
    popover.SecondGroup = platform::Ref<GameObject>(groups[1]);
    popover.ThirdGroup = platform::Ref<GameObject>(groups[2]);
    popover._canvasGroup = platform::Ref<platform::CanvasGroup>(&group);
    popover.Construct(services.moves);
}

// The return button beside the bar's body: it stays while the body is hidden.
std::shared_ptr<const GameObject> TapToReturnPart(const PlayOnBarServices& services) {
    std::shared_ptr<GameObject> part = GameObject::createDetached("TapToReturn");
    // Anchored to all four corners of its parent, unlike the fixed-size panel.
    AnchorScreenPart(*part, {0, 0}, {1, 1});
    auto& back = BarButton(*part, "Return", {0, -250}, barButtonSize, barHintColour, "Back");
    auto& animation = part->addComponent<ombrix::playon::PlayonTapToSeeAnimation>();
    // The animation sits on the stretched root and the button is its child, so the component needs
    // the reference to receive the tap.
    animation.tapToReturn = platform::Ref<platform::Button>(&back);
    animation.customShaderMaterial = std::make_shared<platform::Material>("BoardMask");
    animation.Construct(services.popups, services.bus, services.audio);
    return part;
}

std::shared_ptr<GameObject> BarPanel(const std::string& name) {
    // The popup's name goes into the object's name, so "Bar_PlayOn" gets the panel
    // "Content_Bar_PlayOn".
    std::shared_ptr<GameObject> panel = GameObject::createDetached("Content_" + name);
    PlaceScreenPart(*panel, {0, 0}, barPanelSize);
    panel->addComponent<platform::Image>().setColor(palette::Panel);
    BarKeyedText(*panel, "Title", {0, 180}, PlayOnBarNames::TitleKey, barTitleFont, palette::TitleInk);
    return panel;
}

std::shared_ptr<ombrix::ui::popups::Popup> NormalBar(const std::string& name, const PlayOnBarServices& services) {
    // The name goes only to the panel and the popup. The normal, hard and super-hard bars are
    // otherwise built alike, and a change made here reaches all three.
    std::shared_ptr<GameObject> panel = BarPanel(name);
    auto& animation = AddOfferText(*panel, services);
    GameObject& items = BarPart(*panel, "Items", {0, 60}, barItemSize);
    // The items are added in this order: the offer, the losses, then the feature steps. The offer
    // has to stay first, as the bar opens with it.
    AddOfferItem(items, services);
    AddLoseItem(items, services);
    AddFeatureItems(items, services);
    // Empty at first; the bar gets this label to show the description of the item on show.
    auto& description = BarText(*panel, PlayOnBarNames::Description, {0, -15}, "", barTextFont, palette::TitleInk);

    GameObject& standard = BarPart(*panel, "Standard", {0, -70}, {380, 70});
    // Both services are needed for the free button. With both, continue moves from 0 to -80 and
    // the free button goes to 80: centres 160 apart and widths of 150 leave a gap of 10. With one
    // missing, continue stays in the middle.
    const bool freeBeside = services.ads && services.freePlayOn;
    auto& go =
        BarButton(standard, PlayOnBarNames::Continue, {freeBeside ? -80.0f : 0.0f, 0}, barButtonSize, palette::Go, "");
    // Laid over the button's own label, which is empty, so that the listener has a text of its own
    // to write the price to.
    auto& price = BarText(go.gameObject(), PlayOnBarNames::Price, {0, 0}, "", barLabelFont, palette::Label);
    auto& pay = go.gameObject().addComponent<ombrix::playon::PlayOnBarContinueButtonListener>();
    pay.priceText = platform::Ref<platform::UIText>(&price);
    // The listener's own Construct hides the one of its base class, so the base call is written
    // with its full name. Both are needed: this one passes the audio, the next one the services
    // for paying.
    pay.ombrix::ui::AbstractButtonListener::Construct(services.audio);
    // The braced values are matched by position, so their order must follow the members of the
    // structure the listener takes.
    pay.Construct({services.player, services.shown, services.popups, services.bus, services.prices, services.moves,
                   services.counts, services.controller});
    if (freeBeside) {
        auto& free = BarButton(standard, PlayOnBarNames::WatchForFree, {80, 0}, barButtonSize, palette::Go, "Watch");
        auto& watch = free.gameObject().addComponent<ombrix::store::ads::RewardedAdPlayOnStep1Button>();
        watch.Construct(services.ads, services.freePlayOn);
        watch.ombrix::ui::AbstractButtonListener::Construct(services.audio);
    }
    // Occupies the same place as "Standard" and starts hidden. The bar controller gets both
    // groups, and showing the two together would put their buttons on top of each other.
    GameObject& rewarded = BarPart(*panel, "Rewarded", {0, -70}, {380, 70});
    auto& watch = BarButton(rewarded, RewardedPlayOnBarNames::Watch, {0, 0}, barButtonSize, palette::Go,
                            "Watch a video for moves");
    watch.gameObject().addComponent<ombrix::store::ads::PlayOnRewardedButton>().Construct(services.rewarded,
                                                                                          services.rewardedButton);
    rewarded.setActive(false);

    auto& close = BarKeyedButton(*panel, PlayOnBarNames::Close, {0, -145}, barButtonSize, palette::Muted,
                                 PlayOnBarNames::CloseKey);
    // The animation and the bar controller refer to the same close button, so replacing it means
    // updating both.
    animation.closeButton = platform::Ref<platform::Button>(&close);
    // Comes after the continue button because the section needs that button to place its hand.
    auto& section = AddFreeSection(*panel, services, go.gameObject());
    AddPopover(*panel, services);
    auto& eye = BarButton(*panel, "TapToSee", {165, 180}, barSmallButtonSize, barHintColour, "See");
    // The component sits on the panel while its button is a child in the corner; the matching
    // return button is a separate part added to the popup below.
    auto& tap = panel->addComponent<ombrix::playon::PlayonTapToSee>();
    tap._tapToseeButton = platform::Ref<platform::Button>(&eye);
    tap.Construct(services.popups, services.bus, services.counts, services.audio);

    // Added last, when the parts it refers to exist. It joins the close button, offer text,
    // description, both button groups and the free section.
    auto& bar = panel->addComponent<ombrix::playon::PlayOnStep2BarUI>();
    bar.closeButton = platform::Ref<platform::Button>(&close);
    bar.extraMovesAnimationController = platform::Ref<ombrix::playon::ExtraMovesAnimationController>(&animation);
    bar.descriptionText = platform::Ref<platform::UIText>(&description);
    bar.standardPlayOnGroup = platform::Ref<GameObject>(&standard);
    bar.rewardedPlayOnGroup = platform::Ref<GameObject>(&rewarded);
    bar.playOnFreeCoinSectionController = platform::Ref<ombrix::playon::PlayOnFreeCoinSectionController>(&section);
    bar.Construct(services.bus, services.moves, services.counts, services.audio, services.rewarded, services.banner);

    auto popup = ombrix::ui::popups::PopupFrom(name, panel);
    popup->Additionals.push_back(TapToReturnPart(services));
    // The banner is optional, and the three normal bars receive the same shared object rather than
    // one each.
    if (services.playOnBanner) popup->Additionals.push_back(services.playOnBanner);
    return popup;
}

// A reduced bar: it has the offer text and the offer step, but no loss list, feature steps,
// description, free section or popover. Its continue listener is given the bus instead of the
// services for paying.
std::shared_ptr<ombrix::ui::popups::Popup> GameLiteBar(const PlayOnBarServices& services) {
    std::shared_ptr<GameObject> panel = BarPanel(PlayOnBarNames::GameLiteBar);
    auto& animation = AddOfferText(*panel, services);
    GameObject& items = BarPart(*panel, "Items", {0, 60}, barItemSize);
    AddOfferItem(items, services);
    // Continue and close share one line here. Centres 180 apart and widths of 150 leave a gap of
    // 30.
    auto& go = BarButton(*panel, PlayOnBarNames::Continue, {-90, -100}, barButtonSize, palette::Go, "");
    auto& price = BarText(go.gameObject(), PlayOnBarNames::Price, {0, 0}, "", barLabelFont, palette::Label);
    auto& pay = go.gameObject().addComponent<ombrix::playon::GameLitePlayOnBarContinueButtonListener>();
    pay.priceText = platform::Ref<platform::UIText>(&price);
    pay.ombrix::ui::AbstractButtonListener::Construct(services.audio);
    pay.Construct(services.bus);
    auto& close = BarKeyedButton(*panel, PlayOnBarNames::Close, {90, -100}, barButtonSize, palette::Muted,
                                 PlayOnBarNames::CloseKey);
    animation.closeButton = platform::Ref<platform::Button>(&close);
    auto& bar = panel->addComponent<ombrix::playon::GameLitePlayOnStep2BarUI>();
    bar.closeButton = platform::Ref<platform::Button>(&close);
    bar.extraMovesAnimationController = platform::Ref<ombrix::playon::ExtraMovesAnimationController>(&animation);
    bar.Construct(services.bus, services.moves);
    return ombrix::ui::popups::PopupFrom(PlayOnBarNames::GameLiteBar, panel);
}

}  // namespace

const std::vector<std::string>& PlayOnBarNames::NormalBars() {
    // Created on first use and kept until the program ends, so callers may hold on to the returned
    // reference.
    static const std::vector<std::string> names{"Bar_PlayOn", "Bar_PlayOn_Hard", "Bar_PlayOn_SuperHard"};
    return names;
}

platform::Button* PlayOnContinueButton(const ombrix::ui::popups::Popup& popup) {
    GameObject* window = popup.ObjectInScene.get();
    // The popup has no object in the scene until it is shown, so callers must be ready for null.
    if (!window) return nullptr;
    // The button is found through its listener's type and not by name. A bar has one of the two
    // listeners, so the order of the tests does not matter; a popup with neither, such as a
    // rewarded bar, gives null.
    if (auto* normal = window->getComponentInChildren<ombrix::playon::PlayOnBarContinueButtonListener>(true))
        return normal->gameObject().getComponent<platform::Button>();
    if (auto* lite = window->getComponentInChildren<ombrix::playon::GameLitePlayOnBarContinueButtonListener>(true))
        return lite->gameObject().getComponent<platform::Button>();
    return nullptr;
}

const std::vector<std::string>& RewardedPlayOnBarNames::Bars() {
    static const std::vector<std::string> bars{"Bar_PlayOn_Rewarded", "Bar_PlayOn_Rewarded_Hard",
                                               "Bar_PlayOn_Rewarded_SuperHard"};
    return bars;
}

static std::shared_ptr<ombrix::ui::popups::Popup> RewardedBar(const std::string& name,
                                                              const PlayOnBarServices& services) {
    std::shared_ptr<GameObject> panel = BarPanel(name);
    // The wording and its number of moves are fixed here and not read from a service, so a change
    // of the reward has to be repeated in this text.
    BarText(*panel, PlayOnBarNames::Description, {0, 40}, "Watch one more video for 5 moves", barTextFont,
            palette::TitleInk);
    auto& watch = BarButton(*panel, RewardedPlayOnBarNames::Watch, {0, -40}, barButtonSize, palette::Go, "Watch");
    watch.gameObject().addComponent<ombrix::store::ads::PlayOnRewardedButton>().Construct(services.rewarded,
                                                                                          services.rewardedButton);
    auto& play = BarButton(*panel, RewardedPlayOnBarNames::Play, {0, -145}, barButtonSize, palette::Muted, "Play");
    auto& continueWithThree = play.gameObject().addComponent<ombrix::store::ads::PlayOnRewardedPlayButton>();
    // Two calls again: the first passes the rewarded service, the second reaches the hidden
    // base-class method to pass the audio.
    continueWithThree.Construct(services.rewarded);
    continueWithThree.ombrix::ui::AbstractButtonListener::Construct(services.audio);
    return ombrix::ui::popups::PopupFrom(name, panel);
}

void AddPlayOnBars(ombrix::ui::popups::PopupCatalog& catalog, const PlayOnBarServices& services) {
    for (const auto& name : PlayOnBarNames::NormalBars()) catalog.Add(NormalBar(name, services));
    catalog.Add(GameLiteBar(services));
    // The rewarded bars depend on this service and are left out without it. The catalog then gets
    // four bars, three normal and one lite, and otherwise seven; code that looks up a rewarded bar
    // must allow for its absence.
    if (!services.rewarded) return;
    for (const auto& name : RewardedPlayOnBarNames::Bars()) catalog.Add(RewardedBar(name, services));
}

}  // namespace ombrix::playon
