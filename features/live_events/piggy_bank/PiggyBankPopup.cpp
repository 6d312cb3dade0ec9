/*
 * Runs the piggy bank popup: it shows the current step, fills the bar, takes the claim or the
 * purchase, and plays the break that ends in the next piggy. AddPiggyBankPopup registers two
 * popups and puts a wiring component on the host; when the popup opens, the wiring builds the
 * parts once per window and calls Show. Animations are tweens chained through their completion
 * callbacks, and a shared busy count blocks clicks and closing until they end. Coins either fly to
 * the counter or are added directly to the player data the interface shows.
 */
#include "features/live_events/piggy_bank/PiggyBankPopup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "analytics/EventAnalyticAdditionalParameters.h"
#include "economy/flights/InOutController.h"
#include "features/live_events/piggy_bank/PiggyBankController.h"
#include "foundation/analytics/EventListsData.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/RectMask.h"
#include "platform/render/Material.h"
#include "platform/tween/TweenManager.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/TitledPopup.h"
#include "ui/texts/FloatingText.h"

namespace ombrix::features::liveevents {

namespace {

namespace palette = ui::palette;
using PopupParts = PiggyBankPopupNamesOfParts;

// Components are red, green, blue and alpha from 0 to 1. The glow's alpha of 0.55 lets what lies
// behind it show through, while the bar, the buttons and the piggy are opaque.
constexpr platform::Color PiggyPink{0.96f, 0.6f, 0.72f, 1.0f};
constexpr platform::Color PiggyBarTrack{0.35f, 0.2f, 0.3f, 1.0f};
constexpr platform::Color PiggyBarFill{1.0f, 0.78f, 0.2f, 1.0f};
constexpr platform::Color PiggyGrey{0.6f, 0.6f, 0.62f, 1.0f};
constexpr platform::Color PiggyBuy{0.2f, 0.5f, 0.9f, 1.0f};
constexpr platform::Color PiggyGlow{1.0f, 0.93f, 0.55f, 0.55f};
constexpr platform::Color PiggyDark{0.32f, 0.3f, 0.36f, 1.0f};
constexpr platform::Color PiggyBubble{1.0f, 1.0f, 1.0f, 0.92f};

// Accepts an empty reference, so callers can switch parts that the window may not have, such as a
// button that was not found by name.
void PiggyShowPart(const platform::Ref<platform::GameObject>& part, bool shown) {
    if (part) part->setActive(shown);
}

void PiggySetText(const platform::Ref<platform::UIText>& text, const std::string& value) {
    if (text) text->text = value;
}

// Fraction of the bar to fill: 30 of 120 gives 0.25, and 150 of 120 is held at 1. A limit of zero
// or less counts as full, which also avoids dividing by zero.
float PiggyPopupShare(int32_t value, int32_t limit) {
    if (limit <= 0) return 1.0f;
    return std::clamp(static_cast<float>(value) / static_cast<float>(limit), 0.0f, 1.0f);
}

// Searches inactive objects too, which matters because the claim buttons are switched off for much
// of the time. The first match wins, and no match gives null.
platform::GameObject* PiggyChildNamed(platform::GameObject& root, const std::string& name) {
    for (auto* rect : root.getComponentsInChildren<platform::RectTransform>(true))
        if (rect->gameObject().name() == name) return &rect->gameObject();
    return nullptr;
}

}  // namespace

// Only the base part is copied. A clone starts without services, parts or tweens and needs
// Construct before it can show anything.
PiggyBankPopupUI::PiggyBankPopupUI(const PiggyBankPopupUI& other) : Cloneable(other) {}

void PiggyBankPopupUI::Construct(PiggyBankPopupServices services) { services_ = std::move(services); }

// The counter callbacks capture this popup directly, so tweens still running have to be stopped
// before it goes away.
void PiggyBankPopupUI::onDestroy() {
    for (const auto& tween : tweens_)
        if (tween) tween->kill();
    tweens_.clear();
}

// Holds a share of the tween so that onDestroy can kill it. That share also keeps the tween alive
// for callers that take a plain reference from the returned pointer.
std::shared_ptr<platform::Tween> PiggyBankPopupUI::Keep(std::shared_ptr<platform::Tween> tween) {
    tweens_.push_back(tween);
    return tween;
}

// A count rather than a flag, because animations can overlap: a fill started during a claim raises
// it from 1 to 2, and the close button returns only when both have ended. Each Busy(true)
// therefore needs exactly one Busy(false).
void PiggyBankPopupUI::Busy(bool busy) {
    animating_ += busy ? 1 : -1;
    if (_closeButton) _closeButton->interactable = animating_ == 0;
}

void PiggyBankPopupUI::PlaySound(const char* name) const {
    if (services_.audio) services_.audio->PlayOneShot(SoundBank, name);
}

void PiggyBankPopupUI::Show() {
    // A popup shown again over its own fill or break lets that animation finish first.
    if (!services_.controller || !services_.model || Animating()) return;
    // The animation controller must know this popup before CheckPiggyPurchased runs at the end of
    // Show.
    if (auto* animations = _piggyBankAnimationController.get()) animations->SetPopupUI(*this);
    // Comes before SetUI because SetUI may start a fill, which hides the claim buttons; setting
    // them up afterwards would bring them back in the middle of it.
    SetUpClaimButton();
    const bool purchased = services_.controller->PiggyBankPurchased();
    // After a purchase the current step has already moved on, so the popup goes back one: with
    // current step 3, the bought step 2 is shown and broken.
    SetUI(services_.model->CurrentStep() - (purchased ? 1 : 0));
    if (auto* animations = _piggyBankAnimationController.get()) animations->CheckPiggyPurchased();
}

// The four buttons share one place, so all are hidden first and then one is shown, chosen by
// whether the checkpoint is passed and whether the step is paid. A completed bank, or a purchase
// still to be played out, shows the free grey button whatever the step.
void PiggyBankPopupUI::SetUpClaimButton() {
    const auto& controller = *services_.controller;
    for (const auto& part : {_freeClaimButton, _paidClaimButton, _freeGreyButton, _paidGreyButton})
        PiggyShowPart(part, false);
    if (controller.IsPiggyBankCompleted() || controller.PiggyBankPurchased()) {
        PiggyShowPart(_freeGreyButton, true);
        return;
    }
    const bool passed = controller.CheckPointPassed();
    const bool paid = controller.GetCurrentStepData().PaidStep;
    PiggyShowPart(_freeClaimButton, passed && !paid);
    PiggyShowPart(_paidClaimButton, passed && paid);
    PiggyShowPart(_freeGreyButton, !passed && !paid);
    PiggyShowPart(_paidGreyButton, paid && !passed);
    // Only a paid step has a product to ask the price of; a free step's buttons show no price.
    if (paid)
        for (const auto& price : _priceTexts) PiggySetText(price, PriceText());
}

// Tries the sources in order: an initialised store gives its own price string, a store that is not
// ready gives the default price behind a dollar sign, and with no store or no default price the
// label reads BUY.
std::string PiggyBankPopupUI::PriceText() const {
    const auto& step = services_.controller->GetCurrentStepData();
    const std::string id = step.PiggyBankStepProductID.GetProductID();
    float price = 0.0f;
    if (!services_.store || !services_.store->GetProductDefaultPrice(id, price)) return "BUY";
    if (services_.store->IsInitialized()) {
        store::IAPProduct product;
        product.ProductID = id;
        product.DefaultPrice = price;
        return services_.store->GetProductPriceString(product);
    }
    return "$" + store::FormatDefaultPrice(price);
}

void PiggyBankPopupUI::SetUI(int32_t step) {
    const auto& controller = *services_.controller;
    // A finished bank has no step left to fill, so it gets its own view. If the last purchase has
    // yet to be played out, the normal view is kept so that there is a whole piggy to break.
    if (controller.IsPiggyBankCompleted() && !controller.PiggyBankPurchased()) {
        CompletedUI();
        return;
    }
    auto [progress, checkPoints] = controller.GetStepProgress();
    const auto& shown = controller.GetStepData(step);
    // A purchase just paid out shows the bought step, whose checkpoints the break drains.
    if (controller.PiggyBankPurchased()) checkPoints = shown.CheckPoints;
    // Kept for CheckAnimations, so that the fill is measured against the same checkpoints as the
    // bar drawn here.
    _uiCheckPoints = checkPoints;
    // The last checkpoint is the bar's full length: with checkpoints 50 and 120, a progress of 30
    // fills a quarter.
    const int32_t last = checkPoints.empty() ? 0 : checkPoints.back();
    shownFirst_ = checkPoints.empty() ? 0 : checkPoints.front();
    PiggySetText(_progressText, std::to_string(progress));
    if (_progressBar) _progressBar->setFillAmount(PiggyPopupShare(progress, last));
    // The shown number stays between 1 and the step count, so step 0 reads 1. The inner max keeps
    // the upper bound at 1 or more even with no steps, as clamp requires.
    PiggySetText(_stepText, std::to_string(std::clamp(step, 1, std::max(1, controller.StepCount()))));
    // A paid step with several checkpoints gets a mark for the first. If that is 50, a progress of
    // 30 shows the number 50 and a progress of 50 shows the tick instead.
    if (shown.CheckPoints.size() > 1 && shown.PaidStep) {
        PiggyShowPart(_midReward, true);
        const bool below = progress < shown.First();
        PiggyShowPart(_midRewardGameObject, !below);
        if (_midRewardText) {
            _midRewardText->gameObject().setActive(below);
            _midRewardText->text = std::to_string(checkPoints.front());
        }
    } else {
        PiggyShowPart(_midReward, false);
    }
    PiggySetText(_finalRewardText, std::to_string(last));
    // Clears what an earlier break may have left on screen before the whole piggy is shown.
    if (_mainCrackedPiggyImage) _mainCrackedPiggyImage->gameObject().setActive(false);
    if (_breakEffect) _breakEffect->gameObject().setActive(false);
    if (_piggy) {
        _piggy->gameObject().setActive(true);
        _piggy->sprite.name = controller.GetPiggyVisual(step);
        _piggy->transform().setLocalScale({2.0f, 2.0f, 2.0f});
        // The large piggy is the shown step's, so it always wears the current look.
        if (auto* visual = _piggy->gameObject().getComponent<PiggyBankVisualController>())
            visual->SetPiggyMaterial(step, step, controller);
    }
    // Runs last, because the fill starts from the bar amount and the mid mark that were set above.
    CheckAnimations();
}

// Shows a full bar, the tick and the cracked piggy of the last step. It does not go through
// CheckAnimations, so no fill starts here.
void PiggyBankPopupUI::CompletedUI() {
    const auto& controller = *services_.controller;
    PiggyShowPart(_midReward, true);
    PiggyShowPart(_midRewardGameObject, true);
    if (_midRewardText) _midRewardText->gameObject().setActive(false);
    if (_progressBar) _progressBar->setFillAmount(1.0f);
    // The text shows the stored progress, while the bar is full regardless of that number.
    PiggySetText(_progressText, std::to_string(services_.model->CurrentStepProgress()));
    PiggySetText(_finalRewardText, std::to_string(controller.GetStepData(controller.StepCount()).Last()));
    HidePiggy();
    SetPiggyCrackedImage();
    if (_mainCrackedPiggyImage) _mainCrackedPiggyImage->gameObject().setActive(true);
}

// The glow is a sibling of the piggy under the panel, not its child, so switching the piggy off
// would leave the glow on screen.
void PiggyBankPopupUI::HidePiggy() {
    if (!_piggy) return;
    _piggy->gameObject().setActive(false);
    // Its glow goes with it.
    if (auto* visual = _piggy->gameObject().getComponent<PiggyBankVisualController>(); visual && visual->_glowGO)
        visual->_glowGO->setActive(false);
}

// Picks the image by the kind of the step before the current one, which is the one just broken. A
// kind beyond the list takes the last image: kind 5 with three images uses index 2. A negative
// kind becomes a huge size_t and ends there too.
void PiggyBankPopupUI::SetPiggyCrackedImage() {
    if (!_mainCrackedPiggyImage || _crackedPiggyImages.empty()) return;
    const auto kind =
        static_cast<size_t>(services_.controller->GetCurrentPiggyObjectListIndex(services_.model->CurrentStep() - 1));
    _mainCrackedPiggyImage->sprite.name = _crackedPiggyImages[std::min(kind, _crackedPiggyImages.size() - 1)];
}

// Starts a fill when the temporary progress is ahead of the stored one, for example from 40 to 70.
// Nothing runs when they are equal or while a purchase waits to be played out.
void PiggyBankPopupUI::CheckAnimations() {
    const int32_t progress = services_.model->CurrentStepProgress();
    const int32_t temp = services_.model->CurrentStepTempProgress();
    if (services_.controller->PiggyBankPurchased() || progress >= temp) return;
    const int32_t first = _uiCheckPoints.empty() ? 0 : _uiCheckPoints.front();
    const int32_t last = _uiCheckPoints.empty() ? 0 : _uiCheckPoints.back();
    ProgressBarAnimationCor(progress, temp, first, last);
    // Called straight after the tweens start, not when they end. The fill was given its start and
    // end by value, so a change to the model cannot disturb it.
    services_.controller->SynchronizeProgress();
}

// Rounds down, so a value of 49.9 on the way to 50 still reads 49. The animations set the exact
// end value themselves once they finish.
void PiggyBankPopupUI::SetCounter(float value) {
    PiggySetText(_progressText, std::to_string(static_cast<int64_t>(std::floor(value))));
}

// Runs two tweens of equal length, one for the bar and one for the number, and returns at once.
// Only the number's tween has a completion step, which stands for both.
void PiggyBankPopupUI::ProgressBarAnimationCor(int32_t from, int32_t to, int32_t first, int32_t last) {
    Busy(true);
    // The claim buttons stay hidden until the fill ends, when SetUpClaimButton decides again which
    // one belongs there.
    PiggyShowPart(_freeClaimButton, false);
    PiggyShowPart(_paidClaimButton, false);
    platform::Ref<platform::Image> bar = _progressBar;
    Keep(platform::TweenManager::main().to<float>([bar] { return bar ? bar->fillAmount() : 0.0f; },
                                                  [bar](const float& value) {
                                                      if (bar) bar->setFillAmount(value);
                                                  },
                                                  PiggyPopupShare(to, last), FillSeconds));
    // Shared by the getter and the setter, which both run long after this function has returned.
    auto counter = std::make_shared<float>(static_cast<float>(from));
    // Read once at the start: the tick may appear during the fill only if SetUI showed the mid
    // mark for this step.
    const bool paidMark = _midReward && _midReward->activeSelf();
    auto& tween =
        *Keep(platform::TweenManager::main().to<float>([counter] { return *counter; },
                                                       [this, counter, first, paidMark](const float& value) {
                                                           *counter = value;
                                                           SetCounter(value);
                                                           // Swaps the number for the tick as the counter
                                                           // passes the first checkpoint, so a fill from 30 to
                                                           // 70 with a first checkpoint of 50 changes it on the
                                                           // way.
                                                           if (paidMark && value >= static_cast<float>(first)) {
                                                               PiggyShowPart(_midRewardGameObject, true);
                                                               if (_midRewardText)
                                                                   _midRewardText->gameObject().setActive(false);
                                                           }
                                                       },
                                                       static_cast<float>(to), FillSeconds));
    tween.onComplete([this, to, last] {
        SetCounter(static_cast<float>(to));
        // The full effect and its sound belong to the last checkpoint alone; with checkpoints 50
        // and 120, a fill that stops at 50 ends quietly.
        if (to == last) {
            PiggyShowPart(_progressBarFullParticle, true);
            PlaySound("ProgressFull");
        }
        SetUpClaimButton();
        Busy(false);
    });
}

// The button is hidden before the reward is asked for. If GiveReward refuses, SetUpClaimButton
// puts back whichever button fits the state; if it succeeds, the animation controller takes over.
void PiggyBankPopupUI::OnFreeClaim() {
    if (Animating() || !services_.controller) return;
    PiggyShowPart(_freeClaimButton, false);
    if (services_.controller->GiveReward()) {
        if (auto* animations = _piggyBankAnimationController.get()) animations->StartPiggyClaimSequence();
        return;
    }
    SetUpClaimButton();
}

void PiggyBankPopupUI::OnBuy() {
    if (Animating() || !services_.controller || !services_.model) return;
    auto& controller = *services_.controller;
    controller.SendClickEvent();
    using Lists = systems::analytics::analyticsevent::EventListsData;
    // The popup source and the step are set before the store is called, so they are in place when
    // the purchase starts.
    ombanalytics::EventAnalyticAdditionalParameters::SetAdditionalParameters(
        Lists(std::make_shared<Lists::TextList>(Lists::TextList{{"popup_source", controller.PopupSource()}}),
              std::make_shared<Lists::LongList>(Lists::LongList{{"step", services_.model->CurrentStep()}}),
              std::make_shared<Lists::DoubleList>()));
    if (services_.store && services_.store->IsInitialized()) {
        // The bank pays the step's coins itself: the product carries nothing more.
        services_.store->OnPurchaseClicked(controller.GetCurrentStepData().PiggyBankStepProductID.GetProductID(),
                                           std::make_shared<data::ConsumableData>());
        return;
    }
    // A store that is absent or not initialised opens the no-connection popup instead of starting
    // a purchase.
    if (services_.popups) services_.popups->OpenPopupAdditively(PiggyBankPopupNames::NoConnection, true);
}

// The grey buttons give no reward; a click only floats a localized text, and does nothing without
// the text service.
void PiggyBankPopupUI::OnGrey() {
    if (!services_.texts) return;
    services_.texts->GenerateText(localization::GetTranslationFromLocalizedTexts::GetLocalizedText(GreyKey));
}

// Breaks the piggy, drains the bar, then slides in the next one. The busy state is released once
// on either path: here when the bank is complete, leaving the cracked piggy in view, or at the end
// of SwitchPiggyImageCor.
void PiggyBankPopupUI::PiggyClaimAnimationCor(int32_t coinAmount) {
    Busy(true);
    BreakPiggy();
    UpdateUICoin(coinAmount, [this] {
        if (services_.controller->IsPiggyBankCompleted()) {
            Busy(false);
            return;
        }
        SwitchPiggyImageCor();
    });
}

void PiggyBankPopupUI::BreakPiggy() {
    PlaySound("Break");
    // By now the model has moved to the next step, so the broken piggy is the one before: current
    // step 4 breaks piggy 3.
    const int32_t broken = services_.model->CurrentStep() - 1;
    if (_breakEffect) {
        _breakEffect->sprite.name = services_.controller->GetBreakParticle(broken);
        _breakEffect->gameObject().setActive(true);
    }
    PiggyShowPart(_progressBarFullParticle, false);
    HidePiggy();
    // Stays off until the next piggy has slid in; SwitchPiggyImageCor turns it on again.
    if (_piggyBankInfoButton) _piggyBankInfoButton->interactable = false;
    SetPiggyCrackedImage();
    if (_mainCrackedPiggyImage) _mainCrackedPiggyImage->gameObject().setActive(true);
    SetUpClaimButton();
}

// Pays the coins into the interface and drains the bar and the number together, then calls done.
// An amount of zero or less pays nothing, but the drain still runs and done is still called, so
// the chain does not stall.
void PiggyBankPopupUI::UpdateUICoin(int32_t coinAmount, std::function<void()> done) {
    data::ConsumableData coins;
    coins.ConsumableItems.push_back(
        std::make_shared<data::ConsumableItem>(PiggyBankController::Coins, coinAmount, data::ConsumableItem::NoCap));
    if (services_.coinFlight && services_.flightReferences && coinAmount > 0) {
        economy::flights::InOutController::EndAction landed;
        // The piggy is already hidden at this point, but its transform still gives the place where
        // it stood, and the coins start there.
        const auto start = _piggy ? _piggy->transform().position() : platform::Vector3{};
        services_.coinFlight->StartInoutSequence(coins, start, landed, services_.flightReferences, "",
                                                 economy::flights::InOutController::kDefaultLayerOrder);
    } else if (services_.uiPlayerData && coinAmount > 0) {
        // With no flight to carry the coins, they are added to the interface's player data at
        // once. The two branches exclude each other, so the coins are not counted twice.
        services_.uiPlayerData->consumableData()->Add(coins);
    }
    platform::Ref<platform::Image> bar = _progressBar;
    Keep(platform::TweenManager::main().to<float>([bar] { return bar ? bar->fillAmount() : 0.0f; },
                                                  [bar](const float& value) {
                                                      if (bar) bar->setFillAmount(value);
                                                  },
                                                  0.0f, DrainSeconds));
    auto counter = std::make_shared<float>(static_cast<float>(coinAmount));
    auto& tween = *Keep(platform::TweenManager::main().to<float>([counter] { return *counter; },
                                                                 [this, counter](const float& value) {
                                                                     *counter = value;
                                                                     SetCounter(value);
                                                                 },
                                                                 0.0f, DrainSeconds));
    tween.onComplete([this, done = std::move(done)] {
        SetCounter(0.0f);
        if (done) done();
    });
}

// Slides the cracked piggy out to one side, then brings the next one in from the other. Its
// callbacks hold the position and the slide function by copy, because this function returns before
// the first tween ends.
void PiggyBankPopupUI::SwitchPiggyImageCor() {
    platform::Ref<platform::GameObject> cracked =
        _mainCrackedPiggyImage ? platform::Ref<platform::GameObject>(&_mainCrackedPiggyImage->gameObject()) : nullptr;
    auto position = std::make_shared<float>(0.0f);
    // Makes a setter that moves one part along x and keeps its y and z. Both slides use it with
    // the same shared position.
    const auto slide = [position](const platform::Ref<platform::GameObject>& part) {
        return [position, part](const float& value) {
            *position = value;
            if (!part) return;
            auto place = part->transform().localPosition();
            place.x = value;
            part->transform().setLocalPosition(place);
        };
    };
    ScalePopover(0.0f, PopoverShrinkSeconds, platform::Ease::InCubic);
    auto& out = *Keep(platform::TweenManager::main().to<float>([position] { return *position; }, slide(cracked),
                                                               SlideDistance, SlideSeconds));
    out.onComplete([this, position, slide] {
        if (_mainCrackedPiggyImage) {
            auto& crackedObject = _mainCrackedPiggyImage->gameObject();
            crackedObject.setActive(false);
            auto place = crackedObject.transform().localPosition();
            // Back to the centre while hidden, so the next break shows the cracked piggy where the
            // whole one stood.
            place.x = 0.0f;
            crackedObject.transform().setLocalPosition(place);
        }
        if (_breakEffect) _breakEffect->gameObject().setActive(false);
        const int32_t next = services_.model->CurrentStep();
        platform::Ref<platform::GameObject> piggy =
            _piggy ? platform::Ref<platform::GameObject>(&_piggy->gameObject()) : nullptr;
        if (_piggy) {
            _piggy->sprite.name = services_.controller->GetPiggyVisual(next);
            _piggy->gameObject().setActive(true);
        }
        *position = -SlideDistance;
        // Puts the piggy at its starting side before the tween's first update, so it is not seen
        // standing in the centre first.
        slide(piggy)(*position);
        auto& in = *Keep(platform::TweenManager::main().to<float>([position] { return *position; }, slide(piggy), 0.0f,
                                                                  SlideSeconds));
        in.onComplete([this, next] {
            // Not awaited: the new piggy is usable while its bubble grows back.
            ScalePopover(1.0f, PopoverGrowSeconds, platform::Ease::OutBack);
            if (_piggyBankInfoButton) _piggyBankInfoButton->interactable = true;
            // May start a fill of its own, which raises the busy count before the claim's share is
            // released below, so the close button stays off until that fill ends too.
            SetUI(next);
            SetUpClaimButton();
            Busy(false);
        });
    });
}

// Starts from the bubble's present scale, so shrinking and growing need only a target. Growing
// with OutBack goes slightly past 1 and settles back.
void PiggyBankPopupUI::ScalePopover(float to, float seconds, platform::Ease ease) {
    if (!_piggyBankPopover) return;
    platform::Ref<platform::GameObject> popover = _piggyBankPopover;
    Keep(platform::TweenManager::main().to<float>(
             [popover] { return popover ? popover->transform().localScale().x : 0.0f; },
             [popover](const float& value) {
                 if (popover) popover->transform().setLocalScale({value, value, 1.0f});
             },
             to, seconds))
        ->setEase(ease);
}

// --- the popup's frame and wiring ----------------------------------------------------------------

namespace {

// Builds the parts into each window of the popup as it opens and shows the popup again whenever
// it becomes the visible top.
class PiggyBankPopupWiring final : public platform::Cloneable<PiggyBankPopupWiring> {
public:
    PiggyBankPopupWiring() = default;
    // A clone copies neither the services nor the connection, so it reacts to no popup until
    // Construct is called on it.
    PiggyBankPopupWiring(const PiggyBankPopupWiring& other) : Cloneable(other) {}

    void Construct(PiggyBankPopupServices services) {
        services_ = std::move(services);
        const std::weak_ptr<ui::popups::PopupManager> popups = services_.popups;
        // Fires for popups of other features as well, so the name decides. A popup without an
        // object in the scene is skipped.
        opened_ = services_.popups->PopupOpened.connect([this](const ui::popups::PopupManager::PopupPtr& popup) {
            auto* window = popup ? popup->ObjectInScene.get() : nullptr;
            if (!window) return;
            if (popup->name() == PiggyBankPopupNames::Popup) Opened(*window);
            if (popup->name() == PiggyBankPopupNames::Info) InfoOpened(*window);
        });
    }

private:
    // The "?" screen plays its sound at each showing; its window is built afresh at each open, so
    // each window gets its screen component once. Its Close is the titled popup's own.
    void InfoOpened(platform::GameObject& window) {
        if (!window.getComponent<PiggyBankInfoScreenUI>()) window.addComponent<PiggyBankInfoScreenUI>(services_.audio);
    }

    void Opened(platform::GameObject& window) {
        auto* ui = window.getComponentInChildren<PiggyBankPopupUI>(true);
        // The parts are built only when the window has none yet; a window shown again keeps them
        // and is merely refreshed by Show.
        if (!ui) ui = &Build(window);
        ui->Show();
    }

    PiggyBankPopupUI& Build(platform::GameObject& window) {
        auto* close = PiggyChildNamed(window, PopupParts::Close);
        // The close button's parent is taken as the panel that holds all the parts; without a
        // close button the window itself serves.
        auto& panel = close && close->transform().parent() ? close->transform().parent()->gameObject() : window;
        auto& ui = panel.addComponent<PiggyBankPopupUI>();
        ui.Construct(services_);
        if (close) {
            ui._closeButton = close->getComponent<platform::Button>();
            const std::weak_ptr<ui::popups::PopupManager> popups = services_.popups;
            if (ui._closeButton)
                ui._closeButton->onClick.AddListener([popups] {
                    // The manager is held weakly here, so the listener itself does not prolong its
                    // life and does nothing once it is gone.
                    if (const auto held = popups.lock()) held->ClosePopup(PiggyBankPopupNames::Popup);
                });
        }
        // The current piggy's glow stands behind it.
        auto& glow = ui::ScreenPart(panel, PopupParts::Glow, {0.0f, 160.0f}, {110.0f, 110.0f});
        glow.addComponent<platform::Image>().setColor(PiggyGlow);
        glow.setActive(false);
        auto& piggy = ui::ScreenPart(panel, PopupParts::Piggy, {0.0f, 160.0f}, {70.0f, 70.0f});
        ui._piggy = &piggy.addComponent<platform::Image>();
        auto& visual = piggy.addComponent<PiggyBankVisualController>();
        visual._piggyMainImage = ui._piggy;
        visual._glowGO = &glow;
        visual._piggyBankNormalMaterials = PiggyLooks("Normal", PiggyPink);
        visual._piggyBankDarkMaterials = PiggyLooks("Dark", PiggyDark);
        auto& popover = ui::ScreenPart(panel, PopupParts::Popover, {120.0f, 200.0f}, {120.0f, 44.0f});
        popover.addComponent<platform::Image>().setColor(PiggyBubble);
        ui::ScreenLabel(ui::AnchoredScreenPart(popover, "Label", {0.0f, 0.0f}, {1.0f, 1.0f}), "Break me!", 18.0f,
                        palette::Ink);
        ui._piggyBankPopover = &popover;
        auto& cracked = ui::ScreenPart(panel, PopupParts::Cracked, {0.0f, 160.0f}, {140.0f, 140.0f});
        ui._mainCrackedPiggyImage = &cracked.addComponent<platform::Image>();
        cracked.setActive(false);
        auto& effect = ui::ScreenPart(panel, PopupParts::BreakEffect, {0.0f, 160.0f}, {200.0f, 200.0f});
        ui._breakEffect = &effect.addComponent<platform::Image>();
        effect.setActive(false);
        auto& stepText = ui::ScreenPart(panel, PopupParts::StepText, {-170.0f, 250.0f}, {60.0f, 40.0f});
        ui._stepText = &ui::ScreenLabel(stepText, "", 26.0f, palette::TitleInk);

        auto& track = ui::ScreenPart(panel, "PiggyBarTrack", {0.0f, 50.0f}, {360.0f, 36.0f});
        track.addComponent<platform::Image>().setColor(PiggyBarTrack);
        auto& bar = ui::AnchoredScreenPart(track, PopupParts::Bar, {0.0f, 0.0f}, {1.0f, 1.0f});
        ui._progressBar = &bar.addComponent<platform::Image>();
        ui._progressBar->setColor(PiggyBarFill);
        // SetUI and the tweens move the bar through its fill amount, so the image has to be of the
        // filled type; its rectangle always covers the whole track.
        ui._progressBar->type = platform::Image::Type::Filled;
        auto& progress = ui::AnchoredScreenPart(track, PopupParts::Progress, {0.0f, 0.0f}, {1.0f, 1.0f});
        ui._progressText = &ui::ScreenLabel(progress, "0", 24.0f, palette::Label);
        auto& full = ui::ScreenPart(track, PopupParts::FullEffect, {0.0f, 0.0f}, {380.0f, 56.0f});
        full.addComponent<platform::Image>().setColor(palette::Lit);
        full.setActive(false);
        ui._progressBarFullParticle = &full;
        auto& mid = ui::ScreenPart(panel, PopupParts::MidReward, {-60.0f, 10.0f}, {80.0f, 36.0f});
        ui._midReward = &mid;
        auto& midText = ui::AnchoredScreenPart(mid, PopupParts::MidText, {0.0f, 0.0f}, {1.0f, 1.0f});
        ui._midRewardText = &ui::ScreenLabel(midText, "", 22.0f, palette::Ink);
        auto& tick = ui::ScreenPart(mid, PopupParts::MidTick, {0.0f, 0.0f}, {32.0f, 32.0f});
        tick.addComponent<platform::Image>().sprite.name = "CrownTick";
        ui._midRewardGameObject = &tick;
        auto& finalText = ui::ScreenPart(panel, PopupParts::FinalText, {150.0f, 10.0f}, {100.0f, 36.0f});
        ui._finalRewardText = &ui::ScreenLabel(finalText, "", 22.0f, palette::Ink);

        // The week's ladder under the buttons, in a window of its own width.
        auto& scroller = AddPiggyBankLadder(panel, {0.0f, -160.0f}, {420.0f, 80.0f});
        scroller.SetUI(services_.controller, services_.model, services_.texts, services_.audio);
        // The popup and the animation controller both point to this one ladder, so they act on the
        // same view of the week.
        ui._piggyBankScrollerController = &scroller;
        auto& animations = panel.addComponent<PiggyBankAnimationController>();
        animations.Construct(services_.controller, services_.model);
        animations._piggyBankScrollerController = &scroller;
        ui._piggyBankAnimationController = &animations;

        // Finds a button that the popup's frame already made and attaches the action to it. The
        // names must match those in AddPiggyBankPopup; an unmatched name gives null, which the
        // show helper tolerates. The listener tests its reference before acting, in case the popup
        // component is gone.
        const auto wire = [&](const char* name, auto action) -> platform::GameObject* {
            auto* part = PiggyChildNamed(panel, name);
            if (!part) return nullptr;
            if (auto* button = part->getComponent<platform::Button>())
                button->onClick.AddListener([ref = platform::Ref<PiggyBankPopupUI>(&ui), action] {
                    if (ref) action(*ref);
                });
            return part;
        };
        ui._freeClaimButton = wire(PopupParts::FreeClaim, [](PiggyBankPopupUI& popup) { popup.OnFreeClaim(); });
        ui._paidClaimButton = wire(PopupParts::Buy, [](PiggyBankPopupUI& popup) { popup.OnBuy(); });
        ui._freeGreyButton = wire(PopupParts::FreeGrey, [](PiggyBankPopupUI& popup) { popup.OnGrey(); });
        ui._paidGreyButton = wire(PopupParts::PaidGrey, [](PiggyBankPopupUI& popup) { popup.OnGrey(); });
        if (auto* info = PiggyChildNamed(panel, PopupParts::Info)) {
            auto& listener = info->addComponent<PiggyBankScreenInfoButtonListener>();
            // The qualified names are needed because two classes in the hierarchy each have a
            // Construct: this one takes the popup manager, the next one the audio.
            listener.PiggyBankPopupInfoButtonListener::Construct(services_.popups);
            listener.ui::AbstractButtonListener::Construct(services_.audio);
            ui._piggyBankInfoButton = info->getComponent<platform::Button>();
        }
        // Both the buy button and its grey twin carry the price, so it can be read before the
        // checkpoint is reached.
        for (const char* priced : {PopupParts::Buy, PopupParts::PaidGrey})
            if (auto* part = PiggyChildNamed(panel, priced))
                if (auto* label = part->getComponentInChildren<platform::UIText>(true)) ui._priceTexts.push_back(label);
        return ui;
    }

    PiggyBankPopupServices services_;
    platform::Connection opened_;
};

}  // namespace

// Both popups go into the catalog in any case, but the wiring that fills them is added only with a
// popup manager, whose signal it listens to.
void AddPiggyBankPopup(ui::popups::PopupCatalog& catalog, platform::GameObject& host,
                       const PiggyBankPopupServices& services) {
    ui::popups::TitledPopupSpec spec;
    spec.name = PiggyBankPopupNames::Popup;
    spec.contentName = "Content_Popup_PiggyBank";
    spec.title = "Piggy Bank";
    spec.panelSize = {440.0f, 620.0f};
    spec.titleAt = {0.0f, 265.0f};
    spec.titleSize = {300.0f, 50.0f};
    spec.titleFont = 30.0f;
    spec.titleColour = palette::TitleInk;
    spec.buttonName = PopupParts::Close;
    spec.buttonLabel = "Close";
    spec.buttonAt = {0.0f, -260.0f};
    spec.buttonSize = {140.0f, 56.0f};
    spec.buttonColour = palette::Muted;
    spec.labelColour = platform::Color::white();
    // The first four lie on the same spot, since SetUpClaimButton shows one at a time. The two
    // paid ones have an empty label that is later given the price.
    spec.moreButtons = {
        {PopupParts::FreeClaim, "Claim", false, {0.0f, -60.0f}, {200.0f, 64.0f}, std::nullopt, palette::Go},
        {PopupParts::Buy, "", true, {0.0f, -60.0f}, {200.0f, 64.0f}, std::nullopt, PiggyBuy},
        {PopupParts::FreeGrey, "Claim", false, {0.0f, -60.0f}, {200.0f, 64.0f}, std::nullopt, PiggyGrey},
        {PopupParts::PaidGrey, "", true, {0.0f, -60.0f}, {200.0f, 64.0f}, std::nullopt, PiggyGrey},
        {PopupParts::Info, "?", false, {180.0f, 265.0f}, {48.0f, 48.0f}, std::nullopt, palette::Action},
    };
    catalog.Add(ui::popups::MakeTitledPopup(spec));

    ui::popups::TitledPopupSpec info;
    info.name = PiggyBankPopupNames::Info;
    info.contentName = "Content_Screen_PiggyBank_Info";
    info.title = "Fill the piggy with the coins of won levels, then break it!";
    info.panelSize = {420.0f, 260.0f};
    info.titleFont = 22.0f;
    info.titleSize = {380.0f, 120.0f};
    info.buttonName = PopupParts::Close;
    info.buttonLabel = "Close";
    info.buttonColour = palette::Muted;
    // The "?" screen's Close takes it off the stack, back to the popup it was opened over.
    info.closesThrough = services.popups;
    catalog.Add(ui::popups::MakeTitledPopup(info));
    if (services.popups) host.addComponent<PiggyBankPopupWiring>().Construct(services);
}

}  // namespace ombrix::features::liveevents
