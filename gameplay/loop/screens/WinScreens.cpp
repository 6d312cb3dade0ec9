#include "gameplay/loop/screens/WinScreens.h"

#include <algorithm>
#include <utility>

#include "foundation/data/ConsumableItem.h"
#include "foundation/data/ConsumableItemNames.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "gameplay/integration/rewards/LevelReachProgressBarUI.h"
#include "gameplay/integration/screens/InLevelScreens.h"
#include "gameplay/integration/screens/RewardedMultiplier.h"
#include "gameplay/integration/screens/WinScreenSteps.h"
#include "gameplay/loop/ads/RewardedAdsServices.h"
#include "platform/anim/Animator.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/screens/TutorialScreenUI.h"
#include "ui/tweens/TweenSequence.h"

namespace ombrix::gameplay::loop {

using ombrix::ui::PlaceScreenPart;
using ombrix::ui::ScreenLabel;
namespace palette = ombrix::ui::palette;

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
using Names = WinScreenNames;
namespace integration = ombrix::gameplay::integration;
namespace screens = ombrix::ui::screens;

// A warm gold panel with a dark title and a green Continue; canvas units, centred on the screen.
constexpr Color winPanelColour{0.98f, 0.85f, 0.45f, 1.0f};
constexpr Color winTitleColour{0.25f, 0.12f, 0.02f, 1.0f};
constexpr Color winCoinColour{0.55f, 0.3f, 0.0f, 1.0f};
// The tap-to-skip screen catches taps over the whole board and lets it show through: a raycast
// target catches taps whatever its alpha, and at none the window blends no layer over the board.
constexpr Color tapCatcherColour{0.0f, 0.0f, 0.0f, 0.0f};
constexpr Vector2 winPanelSize{380, 300};
// The win screen is taller: the multiplier bar and the level-reach bar sit between the coins
// and Continue.
constexpr Vector2 gameWinPanelSize{380, 500};
constexpr Vector2 levelReachBarSize{300, 24};
constexpr Color levelReachTrackColour{0.55f, 0.35f, 0.12f, 1.0f};
constexpr Color levelReachFillColour{0.35f, 0.75f, 0.3f, 1.0f};
constexpr Vector2 bannerSize{380, 120};
constexpr Vector2 winLineSize{340, 50};
constexpr Vector2 winButtonSize{180, 60};
// The multiplier bar: five boxes along the arrow's sweep, each as wide as the share of the sweep
// it covers (the arc's ends lie level, so the arrow's x runs evenly with its position), the
// arrow above them and the button under them.
constexpr float barWidth = 340.0f;
constexpr float boxShares[] = {0.1f, 0.23f, 0.35f, 0.23f, 0.09f};
constexpr Color boxColours[] = {{0.93f, 0.55f, 0.25f, 1.0f},
                                {0.96f, 0.72f, 0.3f, 1.0f},
                                {0.99f, 0.9f, 0.35f, 1.0f},
                                {0.96f, 0.72f, 0.3f, 1.0f},
                                {0.93f, 0.55f, 0.25f, 1.0f}};
constexpr Color arrowColour{0.3f, 0.1f, 0.45f, 1.0f};
constexpr Color rewardedButtonColour{0.45f, 0.3f, 0.85f, 1.0f};
constexpr Vector2 arrowSize{10, 46};
// Half the arrow across at its tilt at the arc's ends (51 degrees): 23 sin 51 + 5 cos 51, and a
// unit to spare.
constexpr float arrowReach = 22.0f;
constexpr float boxRowY = 10.0f;
constexpr float arcEndsY = 50.0f;
constexpr float arcTopY = 80.0f;
// The title grows from this scale and fades in as the screen opens.
constexpr float titleOpeningScale = 0.4f;
constexpr float titleOpeningSeconds = 0.4f;
// How far past the panel's edges the tap to continue reaches: beyond any screen.
constexpr float tapToContinueReach = 4000.0f;

// How the claim content names a paid item: the counters' words for the currencies, else its name.
std::string RewardWord(const std::string& name) {
    using Items = ombrix::data::ConsumableItemNames;
    if (name == Items::VirtualCurrency) return "coins";
    if (name == Items::MetaCurrency) return "stars";
    if (name == Items::Energy) return "lives";
    return name;
}

std::shared_ptr<GameObject> WinPanel(const std::string& name, Vector2 size, Color colour) {
    std::shared_ptr<GameObject> panel = GameObject::createDetached("Content_" + name);
    PlaceScreenPart(*panel, {0, 0}, size);
    panel->addComponent<platform::Image>().setColor(colour);
    return panel;
}

platform::UIText& WinLine(GameObject& panel, const char* name, const std::string& text, Vector2 at, float font,
                          Color colour) {
    GameObject& line = panel.createChild(name);
    PlaceScreenPart(line, at, winLineSize);
    return ScreenLabel(line, text, font, colour);
}

std::shared_ptr<ombrix::ui::popups::Popup> PreWinScreen() {
    auto panel = WinPanel(Names::PreGameWin, bannerSize, winPanelColour);
    WinLine(*panel, Names::Title, "Well done!", {0, 0}, 40.0f, winTitleColour);
    auto& animator = panel->addComponent<platform::Animator>();
    animator.addState(Names::PreWinState, Names::PreWinSeconds);
    panel->addComponent<screens::PreWinScreenUI>().animator = platform::Ref<platform::Animator>(&animator);
    return ombrix::ui::popups::PopupFrom(Names::PreGameWin, std::move(panel));
}

std::shared_ptr<ombrix::ui::popups::Popup> TapToSkipScreen() {
    std::shared_ptr<GameObject> catcher = GameObject::createDetached(std::string("Content_") + Names::TapToSkip);
    auto& rect = catcher->addComponent<platform::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    catcher->addComponent<platform::Image>().setColor(tapCatcherColour);
    auto& button = catcher->addComponent<platform::Button>();
    GameObject& caption = catcher->createChild(Names::TapCaption);
    auto& at = caption.addComponent<platform::RectTransform>();
    // Above the booster bar's band along the bottom edge (an eighth of the screen), not over it.
    at.anchorMin = {0.5f, 0.22f};
    at.anchorMax = {0.5f, 0.22f};
    at.anchoredPosition = {0, 0};
    at.sizeDelta = winLineSize;
    ScreenLabel(caption, "Tap to skip", 28.0f, palette::Label);
    auto& screen = catcher->addComponent<integration::TapToSkipScreenUI>();
    screen.tapToSkipButton = platform::Ref<platform::Button>(&button);
    screen.tapToSkipTextGO = platform::Ref<GameObject>(&caption);
    return ombrix::ui::popups::PopupFrom(Names::TapToSkip, std::move(catcher));
}

// The bar with its boxes, arrow and button, hidden until the offer step shows it.
GameObject& MultiplierBar(GameObject& panel) {
    GameObject& bar = panel.createChild(Names::MultiplierBar);
    PlaceScreenPart(bar, {0, -25}, {barWidth, 200});
    auto& controller = bar.addComponent<integration::RewardedMultiplierController>();
    float left = -barWidth / 2;
    for (size_t i = 0; i < std::size(boxShares); ++i) {
        const float width = barWidth * boxShares[i];
        GameObject& box = bar.createChild(std::string(Names::MultiplierBox) + std::to_string(i + 1));
        PlaceScreenPart(box, {left + width / 2, boxRowY}, {width - 2, 40});
        box.addComponent<platform::Image>().setColor(boxColours[i]);
        auto& container = box.addComponent<integration::RewardedMultiplierContainer>();
        container._tmpText =
            platform::Ref<platform::UIText>(&ombrix::ui::ScreenCaption(box, "", 18.0f, winTitleColour));
        controller.RewardedMultiplierContainers.emplace_back(&container);
        left += width;
    }
    const auto arcPoint = [&bar](const char* name, Vector2 at) {
        GameObject& point = bar.createChild(name);
        PlaceScreenPart(point, at, {0, 0});
        return platform::Ref<platform::Transform>(&point.transform());
    };
    // The arc's ends stand in from the bar's by the tilted arrow's reach, so that the arrow never
    // swings past the boxes' ends.
    controller.startPos = arcPoint("ArcStart", {-barWidth / 2 + arrowReach, arcEndsY});
    controller.centerPos = arcPoint("ArcCentre", {0, arcTopY});
    controller.endPos = arcPoint("ArcEnd", {barWidth / 2 - arrowReach, arcEndsY});
    GameObject& arrow = bar.createChild(Names::MultiplierArrow);
    PlaceScreenPart(arrow, {-barWidth / 2 + arrowReach, arcEndsY}, arrowSize);
    arrow.addComponent<platform::Image>().setColor(arrowColour);
    controller._rewardedArrow = platform::Ref<platform::Transform>(&arrow.transform());

    GameObject& button = bar.createChild(Names::MultiplierButton);
    PlaceScreenPart(button, {0, -60}, {200, 56});
    button.addComponent<platform::Image>().setColor(rewardedButtonColour);
    auto& click = button.addComponent<platform::Button>();
    GameObject& label = button.createChild("Label");
    auto& labelRect = label.addComponent<platform::RectTransform>();
    labelRect.anchorMin = {0, 0};
    labelRect.anchorMax = {1, 1};
    controller.coinMultipyButtonText = platform::Ref<platform::UIText>(&ScreenLabel(label, "0", 28.0f, palette::Label));
    auto& rewarded = button.addComponent<integration::RewardedAdGameWinMultiplierButton>();
    rewarded.rewardedButton = platform::Ref<platform::Button>(&click);
    rewarded._rewardedMultiplierController = platform::Ref<integration::RewardedMultiplierController>(&controller);
    bar.setActive(false);
    return bar;
}

// The title's opening: it grows from small to its size and fades in, each time the screen shows.
void OpeningTitle(platform::UIText& title) {
    title.transform().setLocalScale({titleOpeningScale, titleOpeningScale, 1.0f});
    platform::Color clear = title.color();
    clear.a = 0.0f;
    title.setColor(clear);
    auto& tweens = title.gameObject().addComponent<ombrix::ui::tweens::TweenSequence>();
    ombrix::ui::tweens::TweenDataList opening;
    opening.name = "Open";
    ombrix::ui::tweens::TweenData grow;
    grow.objectToTween = platform::Ref<platform::Transform>(&title.transform());
    grow.tweenType = ombrix::ui::tweens::TweenType::Scale;
    grow.targetVector = {1.0f, 1.0f, 1.0f};
    grow.ease = platform::Ease::OutBack;
    grow.duration = titleOpeningSeconds;
    ombrix::ui::tweens::TweenData fade;
    fade.objectToTween = grow.objectToTween;
    fade.tweenType = ombrix::ui::tweens::TweenType::Fade;
    fade.targetVisual = ombrix::ui::tweens::VisualType::TMP;
    fade.alpha = 1.0f;
    fade.duration = titleOpeningSeconds;
    fade.join = true;
    opening.TweenDatas = {grow, fade};
    tweens.sequences.push_back(std::move(opening));
    tweens.sequenceOnEnable = 0;
}

// The level-reach progress under the multiplier bar, hidden until the level-reach step shows it.
GameObject& LevelReachBar(GameObject& content) {
    GameObject& bar = content.createChild(Names::LevelReachBar);
    PlaceScreenPart(bar, {0, -140}, levelReachBarSize);
    bar.addComponent<platform::Image>().setColor(levelReachTrackColour);
    GameObject& fill = bar.createChild("Fill");
    auto& fillRect = fill.addComponent<platform::RectTransform>();
    fill.addComponent<platform::Image>().setColor(levelReachFillColour);
    auto& slider = bar.addComponent<platform::Slider>();
    slider.fillRect = &fillRect;
    GameObject& count = bar.createChild(Names::LevelReachCount);
    auto& countRect = count.addComponent<platform::RectTransform>();
    countRect.anchorMin = {0, 0};
    countRect.anchorMax = {1, 1};
    auto& ui = bar.addComponent<integration::LevelReachProgressBarUI>();
    ui.levelReachSlider = platform::Ref<platform::Slider>(&slider);
    ui.levelReachSliderText = platform::Ref<platform::UIText>(&ScreenLabel(count, "", 18.0f, winTitleColour));
    bar.setActive(false);
    return bar;
}

// What the tap shows instead of the ordinary content when a level-reach reward is due: the
// reward the win has just paid and the button that leaves for the map.
GameObject& LevelReachClaimContent(GameObject& panel) {
    GameObject& claim = panel.createChild(Names::LevelReachClaim);
    auto& rect = claim.addComponent<platform::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    WinLine(claim, Names::Title, "Level reach reward!", {0, 150}, 32.0f, winTitleColour);
    WinLine(claim, Names::LevelReachReward, "", {0, 40}, 26.0f, winCoinColour);
    GameObject& button = claim.createChild(Names::Claim);
    PlaceScreenPart(button, {0, -150}, winButtonSize);
    button.addComponent<platform::Image>().setColor(palette::Go);
    button.addComponent<platform::Button>();
    button.addComponent<integration::LevelReachClaimButtonListener>();
    GameObject& label = button.createChild("Label");
    auto& labelRect = label.addComponent<platform::RectTransform>();
    labelRect.anchorMin = {0, 0};
    labelRect.anchorMax = {1, 1};
    ScreenLabel(label, Names::Claim, 26.0f, palette::Label);
    claim.setActive(false);
    return claim;
}

std::shared_ptr<ombrix::ui::popups::Popup> GameWinScreen() {
    auto panel = WinPanel(Names::GameWin, gameWinPanelSize, winPanelColour);
    GameObject& content = panel->createChild(Names::DefaultContent);
    auto& contentRect = content.addComponent<platform::RectTransform>();
    contentRect.anchorMin = {0, 0};
    contentRect.anchorMax = {1, 1};
    GameObject& catcher = content.createChild(Names::TapToContinue);
    auto& everywhere = catcher.addComponent<platform::RectTransform>();
    everywhere.anchorMin = {0, 0};
    everywhere.anchorMax = {1, 1};
    everywhere.setOffsetMin({-tapToContinueReach, -tapToContinueReach});
    everywhere.setOffsetMax({tapToContinueReach, tapToContinueReach});
    catcher.addComponent<platform::Image>().setColor(platform::Color(0.0f, 0.0f, 0.0f, 0.0f));
    catcher.addComponent<platform::Button>();
    auto& tap = catcher.addComponent<integration::GameWinTapToContinueButtonListener>();
    tap.defaultContent = platform::Ref<GameObject>(&content);
    tap.levelReachClaimContent = platform::Ref<GameObject>(&LevelReachClaimContent(*panel));
    auto& title = WinLine(content, Names::Title, "Level complete!", {0, 200}, 34.0f, winTitleColour);
    OpeningTitle(title);
    auto& coins = WinLine(content, Names::Coins, "0", {0, 140}, 40.0f, winCoinColour);
    GameObject& bar = MultiplierBar(content);
    GameObject& reachBar = LevelReachBar(content);
    GameObject& button = content.createChild(Names::Continue);
    PlaceScreenPart(button, {0, -200}, winButtonSize);
    button.addComponent<platform::Image>().setColor(palette::Go);
    auto& click = button.addComponent<platform::Button>();
    GameObject& label = button.createChild("Label");
    auto& labelRect = label.addComponent<platform::RectTransform>();
    labelRect.anchorMin = {0, 0};
    labelRect.anchorMax = {1, 1};
    ScreenLabel(label, Names::Continue, 26.0f, palette::Label);
    // Title first, then the coins, the rewarded offer (the multiplier bar, or nothing), the
    // level-reach step and Continue. The coins have their own step: with the bar the offer step
    // leaves them as they are.
    coins.gameObject().setActive(false);
    button.setActive(false);
    GameObject& steps = content.createChild("Steps");
    steps.addComponent<platform::RectTransform>();
    auto& list = steps.addComponent<integration::BasicTickControllerGameWin>();
    auto& opening = steps.addComponent<integration::BasicTickOpenTitleAndPlayAnimation>();
    opening.delay = 0.5f;
    auto& coinCount = steps.addComponent<integration::BasicTickOpenObject>();
    coinCount.Object = platform::Ref<GameObject>(&coins.gameObject());
    auto& offer = steps.addComponent<integration::BasicTickOpenCoinAndRewarded>();
    offer.delay = 0.3f;
    offer.coinParent = platform::Ref<GameObject>(&coins.gameObject());
    offer.barRewarded = platform::Ref<GameObject>(&bar);
    auto& reach = steps.addComponent<integration::BasicTickCheckAndOpenLevelReach>();
    reach.delay = 0.4f;
    reach.levelReachBarObject = platform::Ref<GameObject>(&reachBar);
    auto& buttons = steps.addComponent<integration::BasicTickOpenObjectWithScale>();
    buttons.delay = 0.2f;
    buttons.object = platform::Ref<GameObject>(&button);
    list.tickList = {
        platform::Ref<integration::BasicTickBase>(&opening), platform::Ref<integration::BasicTickBase>(&coinCount),
        platform::Ref<integration::BasicTickBase>(&offer), platform::Ref<integration::BasicTickBase>(&reach),
        platform::Ref<integration::BasicTickBase>(&buttons)};
    auto& screen = panel->addComponent<screens::GameWinScreenUI>();
    // Continue goes back to the map, whose level button offers the next level.
    screen.shouldLoadNextLevel = false;
    screen.tapToSkipButton = platform::Ref<platform::Button>(&click);
    screen.gameWinCoinCountText = platform::Ref<platform::UIText>(&coins);
    return ombrix::ui::popups::PopupFrom(Names::GameWin, std::move(panel));
}

std::shared_ptr<ombrix::ui::popups::Popup> OutOfMovesScreen() {
    auto panel = WinPanel(Names::OutOfMoves, bannerSize, winPanelColour);
    WinLine(*panel, Names::Title, "Out of moves", {0, 0}, 36.0f, winTitleColour);
    panel->addComponent<integration::OutOfMovesScreenUI>();
    return ombrix::ui::popups::PopupFrom(Names::OutOfMoves, std::move(panel));
}

// Closes itself after four seconds; its text shows after one, its close button works after 2.5.
std::shared_ptr<ombrix::ui::popups::Popup> TutorialScreen() {
    auto panel = WinPanel(Names::Tutorial, winPanelSize, winPanelColour);
    WinLine(*panel, Names::Title, "Tip", {0, 95}, 34.0f, winTitleColour);
    auto& text = WinLine(*panel, Names::TapCaption, "Tap to continue", {0, 25}, 26.0f, winTitleColour);
    text.gameObject().setActive(false);
    GameObject& close = panel->createChild("Close");
    PlaceScreenPart(close, {0, -90}, winButtonSize);
    close.addComponent<platform::Image>().setColor(palette::Go);
    auto& button = close.addComponent<platform::Button>();
    GameObject& caption = close.createChild("Caption");
    PlaceScreenPart(caption, {0, 0}, winButtonSize);
    ScreenLabel(caption, ombrix::localization::GetTranslationFromLocalizedTexts::GetLocalizedText("Button_Close"),
                26.0f, palette::Label);
    auto& screen = panel->addComponent<screens::TutorialScreenUI>();
    screen.waitDuration = 4.0f;
    screen.textDelayDuration = 1.0f;
    screen.tapToContinueText = platform::Ref<platform::UIText>(&text);
    screen.closeButton = platform::Ref<platform::Button>(&button);
    return ombrix::ui::popups::PopupFrom(Names::Tutorial, std::move(panel));
}

}  // namespace

void AddWinScreens(ombrix::ui::popups::PopupCatalog& catalog) {
    catalog.Add(PreWinScreen());
    catalog.Add(TapToSkipScreen());
    catalog.Add(GameWinScreen());
    catalog.Add(OutOfMovesScreen());
    catalog.Add(TutorialScreen());
}

std::shared_ptr<const GameObject> RewardedNoticeTemplate() {
    std::shared_ptr<GameObject> word = GameObject::createDetached("RewardedNotice");
    PlaceScreenPart(*word, {0, 0}, {300, 40});
    ScreenLabel(*word, "", 26.0f, palette::Label);
    // A key from the start: the copy localizes itself as it appears, before its own key is set.
    word->addComponent<ombrix::localization::Localization>(
        std::string(ombrix::gameplay::integration::RewardedButtonController::AdsNotReadyKey));
    word->addComponent<ombrix::ui::texts::FlyText>();
    return word;
}

int32_t LocalRewardedOffer::GameWinRewardedType() const { return MultiplierBarType; }
std::vector<float> LocalRewardedOffer::RewardedMultiplies() const { return {1.5f, 2.0f, 3.0f, 2.0f, 1.5f}; }

platform::Task<> InstantLoadingCurtain::CloseAnimationAsync() { return platform::completedTask(); }
platform::Task<> InstantLoadingCurtain::OpenAnimationAsync() { return platform::completedTask(); }

void SceneSounds::PlayOneShot(const std::string& bank, const std::string& sound) {
    heard_.push_back("play " + bank + "/" + sound);
}
void SceneSounds::PlayLoopedSound(const std::string& bank, const std::string& sound) {
    heard_.push_back("loop " + bank + "/" + sound);
}
void SceneSounds::StopLoopedSound(const std::string& bank, const std::string& sound) {
    heard_.push_back("stop " + bank + "/" + sound);
}

WinScreenWiring::WinScreenWiring(Services services) : services_(std::move(services)) {
    opened_ = services_.popups->PopupOpened.connect([this](const ombrix::ui::popups::PopupManager::PopupPtr& popup) {
        if (popup) Wire(popup);
    });
}

WinScreenWiring::~WinScreenWiring() {
    opened_.disconnect();
    paid_.disconnect();
}

void WinScreenWiring::Wire(const ombrix::ui::popups::PopupManager::PopupPtr& popup) {
    GameObject* window = popup->ObjectInScene.get();
    if (!window) return;
    // The stack shows a popup again when one above it closes; a window is wired once.
    for (const auto& done : wired_)
        if (done.get() == window) return;
    if (auto* screen = window->getComponentInChildren<screens::GameWinScreenUI>()) {
        wired_.emplace_back(*window);
        const std::shared_ptr<ombrix::data::ConsumableData> rewards =
            services_.gameWinRewards ? services_.gameWinRewards() : nullptr;
        screen->Construct(rewards, services_.leave);
        WireMultiplierBar(*window, rewards, *screen);
        if (auto* offer = window->getComponentInChildren<integration::BasicTickOpenCoinAndRewarded>())
            offer->Construct(services_.rewardedAds);
        if (auto* reach = window->getComponentInChildren<integration::BasicTickCheckAndOpenLevelReach>())
            reach->Construct(services_.levelReach);
        if (auto* tap = window->getComponentInChildren<integration::GameWinTapToContinueButtonListener>())
            tap->Construct(services_.levelReach, services_.bus, services_.audio);
        WireLevelReach(*window);
    } else if (auto* skip = window->getComponentInChildren<integration::TapToSkipScreenUI>()) {
        wired_.emplace_back(*window);
        skip->Construct(services_.bus);
    } else if (auto* notice = window->getComponentInChildren<integration::OutOfMovesScreenUI>()) {
        wired_.emplace_back(*window);
        notice->Construct(services_.popups);
    } else if (auto* tutorial = window->getComponentInChildren<screens::TutorialScreenUI>()) {
        wired_.emplace_back(*window);
        tutorial->Construct(services_.popups);
    }
}

// The bar reads the level's progress; the claim content shows the reward the win list has just
// paid, and its button leaves for the map.
void WinScreenWiring::WireLevelReach(GameObject& window) {
    if (auto* bar = window.getComponentInChildren<integration::LevelReachProgressBarUI>(true))
        bar->Construct(services_.levelReach);
    auto* claim = window.getComponentInChildren<integration::LevelReachClaimButtonListener>(true);
    if (!claim) return;
    claim->Construct(services_.bus, services_.audio);
    const auto paid = services_.levelReach ? services_.levelReach->GetLastRewardForUI() : nullptr;
    if (!paid) return;
    std::string lines;
    for (const auto& item : paid->ConsumableItems) {
        if (!item) continue;
        if (!lines.empty()) lines += "  ";
        lines += "+" + std::to_string(item->amount()) + " " + RewardWord(item->name());
    }
    for (auto* text : window.getComponentsInChildren<platform::UIText>(true))
        if (text->gameObject().name() == Names::LevelReachReward) text->text = lines;
}

void WinScreenWiring::WireMultiplierBar(GameObject& window,
                                        const std::shared_ptr<ombrix::data::ConsumableData>& rewards,
                                        screens::GameWinScreenUI& screen) {
    auto* bar = window.getComponentInChildren<integration::RewardedMultiplierController>(true);
    auto* button = window.getComponentInChildren<integration::RewardedAdGameWinMultiplierButton>(true);
    if (!bar || !button) return;
    if (!services_.rewardedManager)
        services_.rewardedManager = std::make_shared<integration::GameWinRewardedManager>(services_.rewardedAds);
    bar->Construct(services_.rewardedAds, services_.rewardedManager, rewards, services_.audio);
    auto controller = std::make_shared<AdsRewardedButtonController>(
        services_.ads, services_.flyTexts, platform::Ref<platform::Transform>(&button->transform()));
    button->Construct(services_.playerData, rewards, services_.rewardedManager, std::move(controller));
    // The coin count shows what the level pays, the watched ad's extra included: the success is
    // raised just before the extra joins the win's rewards.
    paid_ = services_.rewardedManager->OnGameWinRewardedSuccess.connect(
        [text = screen.gameWinCoinCountText, rewards](const std::string&, const ombrix::data::ConsumableData& extra,
                                                      const integration::RewardedEventParameters&) {
            if (!text) return;
            const auto amountOf = [](const ombrix::data::ConsumableData* bundle) -> int64_t {
                const auto item = bundle ? (*bundle)[ombrix::data::ConsumableItemNames::VirtualCurrency] : nullptr;
                return item ? item->amount() : 0;
            };
            text->text = std::to_string(amountOf(rewards.get()) + amountOf(&extra));
        });
}

}  // namespace ombrix::gameplay::loop
