/*
 * Builds the daily reward popup as a template and runs its claim. The template holds seven day
 * cells, a track of big rewards, a hidden chest and one button, and its components share a single
 * DailyRewardPopupServices. When enabled, the cells and the track draw themselves from the model.
 * A claim grants the day, flies its items, then updates the cells, the ticks and the chest in
 * timed steps before the button may close the popup. References set on the template name its own
 * parts, so onCloned has to point them at the copy's.
 */
#include "features/live_events/daily_reward/DailyRewardPopup.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "economy/flights/ConsumableVisuals.h"
#include "economy/flights/InOutController.h"
#include "economy/flights/RewardPopoverTemplate.h"
#include "features/live_events/daily_reward/DailyRewardBigRewardViews.h"
#include "features/live_events/daily_reward/DailyRewardData.h"
#include "features/live_events/daily_reward/DailyRewardDataModel.h"
#include "features/live_events/daily_reward/DailyRewardRules.h"
#include "features/live_events/daily_reward/DailyRewardSteps.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "gameplay/integration/ports/ShownTutorialsPort.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UIText.h"
#include "platform/di/DiContainer.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/TweenManager.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/popovers/PopoverUI.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupContainer.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::features::liveevents::dailyreward {

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;

// These four are lookup keys for Localized, not the shown text itself. DayKey carries the
// placeholder that SetDayIndexText fills.
constexpr const char* ContinueKey = "Continue";
constexpr const char* ClaimKey = "Claim";
constexpr const char* DayKey = "Day {0}";
constexpr const char* TitleKey = "Daily Reward";
// Item images of one cell: a day pays at most this many kinds at a glance.
constexpr int CellItemSlots = 3;
// A step of 145 between cells of 130 leaves a gap of 15.
constexpr float CellSize = 130.0f;
constexpr float CellStep = 145.0f;
constexpr float TrackWidth = 520.0f;
// Every big reward of the shipped record holds at most four items.
constexpr int ChestPopoverSlots = 4;

constexpr Color PanelColour{0.97f, 0.94f, 0.88f, 1.0f};
// The alpha of 0.45 keeps a claimed day's items visible under the shade.
constexpr Color ClaimedShade{0.0f, 0.0f, 0.0f, 0.45f};
constexpr Color TickColour{0.25f, 0.7f, 0.35f, 1.0f};
constexpr Color TrackColour{0.3f, 0.28f, 0.36f, 1.0f};
constexpr Color TrackFillColour{0.35f, 0.78f, 0.4f, 1.0f};
constexpr Color ChestColour{0.72f, 0.45f, 0.2f, 1.0f};
constexpr Color MarkAheadColour{0.3f, 0.5f, 0.9f, 1.0f};
constexpr Color MarkReachedColour{0.3f, 0.75f, 0.4f, 1.0f};

std::string Localized(const std::string& key) {
    return localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
}

// Switches the whole game object, so children of the image go with it. An empty reference is
// skipped, which lets callers pass optional parts unchecked.
void Show(const platform::Ref<platform::Image>& image, bool shown) {
    if (image) image->gameObject().setActive(shown);
}

// Replaces each reference in place, so the list keeps its length and order and its indices still
// match those of the parallel lists.
template <class T>
void RemapAll(std::vector<platform::Ref<T>>& refs, const platform::CloneMap& map) {
    for (auto& ref : refs) ref = map.map(ref);
}

// The returned component belongs to the object, so callers may keep its address as a reference for
// as long as the object lives.
platform::Image& Painted(GameObject& object, Color colour) {
    auto& image = object.addComponent<platform::Image>();
    image.setColor(colour);
    return image;
}

}  // namespace

// --- The cells ---

void DailyRewardPopupGrid::CloseRewardDataImages() {
    for (const auto& image : RewardDataImage) Show(image, false);
    for (const auto& text : RewardDataText)
        if (text) text->gameObject().setActive(false);
}

// Shows the first count slots, up to the number that exist. With three slots, a count of 5 logs
// the error and shows three; a count of 2 shows two. It does not hide the rest, so
// CloseRewardDataImages has to run first.
void DailyRewardPopupGrid::OpenRewardDataImages(size_t count) {
    if (RewardDataImage.size() < count) platform::Log::error("DailyReward data is invalid");
    const size_t shown = std::min(count, RewardDataImage.size());
    for (size_t k = 0; k < shown; ++k) {
        Show(RewardDataImage[k], true);
        if (k < RewardDataText.size() && RewardDataText[k]) RewardDataText[k]->gameObject().setActive(true);
    }
}

// The shade and the tick go together; a cell counts as claimed on screen when both are shown.
void DailyRewardPopupGrid::SetStateClaimedImages(bool state) {
    Show(RewardDarkBackground, state);
    Show(RewardTick, state);
}

// Every reference of the cell needs its line here: one left out would keep pointing at the
// template, and the copy would then repaint the template's cell.
void DailyRewardPopupGrid::Remap(const platform::CloneMap& map) {
    RemapAll(RewardDataImage, map);
    RemapAll(RewardDataText, map);
    RewardBackground = map.map(RewardBackground);
    RewardDarkBackground = map.map(RewardDarkBackground);
    RewardTick = map.map(RewardTick);
}

// The services pointer is left alone on purpose of sharing: the copy works with the same services
// as the template, and only references to scene parts are mapped.
void DailyRewardPopupManager::onCloned(const platform::CloneMap& map) {
    for (auto& grid : _dailyRewardPopupGridList) grid.Remap(map);
    RemapAll(_dailyRewardDayIndexList, map);
}

// Redraws the cells from the model each time the popup is enabled. The order matters:
// SetConsumableDatas clears the claimed marks, so the loop that sets them must follow it. With an
// index of 3, cells 0 to 2 are marked claimed and cell 3 gets the current background. The day
// counter restarts at 1 because SetDayIndexText advances it; without that a second opening would
// start at Day 8.
void DailyRewardPopupManager::onEnable() {
    _dayIndex = 1;
    _currentDailyRewardIndex = services && services->claim.model ? services->claim.model->DailyRewardIndex() : 0;
    SetConsumableDatas();
    SetRewardBackgrounds();
    for (int i = 0; i < _currentDailyRewardIndex && i < static_cast<int>(_dailyRewardPopupGridList.size()); ++i)
        _dailyRewardPopupGridList[static_cast<size_t>(i)].SetStateClaimedImages(true);
    SetDayIndexText();
}

// Fills each cell with the pictures and amounts of its day's first bundle. A cell is emptied
// before its data is looked up, so a day without a bundle, or without visuals, stays blank and
// shows nothing from an earlier opening.
void DailyRewardPopupManager::SetConsumableDatas() {
    const auto* handler = services ? services->claim.dataHandler.get() : nullptr;
    for (size_t i = 0; i < _dailyRewardPopupGridList.size(); ++i) {
        auto& cell = _dailyRewardPopupGridList[i];
        cell.CloseRewardDataImages();
        cell.SetStateClaimedImages(false);
        // Without a handler this is an empty list, and the reference keeps the temporary alive for
        // the pass. A non-empty list also means that services is set, which the next line relies
        // on when it reads the visuals.
        const auto& bundles = handler ? handler->GetSelectedIndexReward(static_cast<int>(i)) : Bundles{};
        if (bundles.empty() || !bundles.front() || !services->visuals) continue;
        economy::flights::VisualTexts pairs;
        try {
            pairs = services->visuals->GetConsumableItemByDataString(*bundles.front());
        } catch (const std::exception& cause) {
            // One day without its pictures leaves the other days and the claim as they are.
            platform::Log::error(std::string("DailyRewardPopupManager (SetConsumableDatas) | Day ") +
                                 std::to_string(i + 1) + " shows no items: " + cause.what());
            continue;
        }
        // More pairs than slots are cut off here and in the loop below, so a day with too many
        // kinds shows its first ones.
        cell.OpenRewardDataImages(pairs.size());
        for (size_t k = 0; k < pairs.size() && k < cell.RewardDataImage.size(); ++k) {
            if (cell.RewardDataImage[k] && pairs[k].first) cell.RewardDataImage[k]->sprite = pairs[k].first->sprite;
            if (k < cell.RewardDataText.size() && cell.RewardDataText[k])
                cell.RewardDataText[k]->text = pairs[k].second;
        }
    }
}

// The index counts from 0, like the cells. An index outside the list highlights no cell.
void DailyRewardPopupManager::SetRewardBackgrounds() {
    for (size_t i = 0; i < _dailyRewardPopupGridList.size(); ++i)
        if (const auto& background = _dailyRewardPopupGridList[i].RewardBackground)
            background->setColor(static_cast<int>(i) == _currentDailyRewardIndex ? CurrentRewardBackground
                                                                                 : DefaultRewardBackground);
}

// Replaces the first {0} of the translated format, three characters long, with the day's number:
// "Day {0}" becomes "Day 1" for the first label. A translation without the placeholder is shown
// unchanged. The number advances past an empty label too, so the labels after it keep their right
// day.
void DailyRewardPopupManager::SetDayIndexText() {
    const std::string format = Localized(DayKey);
    for (const auto& label : _dailyRewardDayIndexList) {
        std::string text = format;
        if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(_dayIndex));
        if (label) label->text = text;
        ++_dayIndex;
    }
}

// Must run after the grant, since it compares the index remembered from onEnable with the one the
// model holds now. For example, with 2 remembered and 3 in the model, cell 2 is marked claimed and
// the current background moves to cell 3. The remembered index is then replaced, so a later call
// starts from the new day.
void DailyRewardPopupManager::SetUIAfterClaim() {
    const int claimed = _currentDailyRewardIndex;
    const int next = services && services->claim.model ? services->claim.model->DailyRewardIndex() : 0;
    if (claimed >= 0 && claimed < static_cast<int>(_dailyRewardPopupGridList.size()))
        _dailyRewardPopupGridList[static_cast<size_t>(claimed)].SetStateClaimedImages(true);
    _currentDailyRewardIndex = next;
    SetRewardBackgrounds();
    // After the seventh day every cell stays marked; otherwise the days before the new one are.
    if (claimed == DailyRewardData::DayCount - 1) return;
    for (int i = 0; i < next && i < static_cast<int>(_dailyRewardPopupGridList.size()); ++i)
        _dailyRewardPopupGridList[static_cast<size_t>(i)].SetStateClaimedImages(true);
}

// --- The track ---

DailyRewardBigRewardUIManager::~DailyRewardBigRewardUIManager() { platform::TweenManager::main().kill(this); }

// The three lists stay parallel after the copy: entry i of the marks, of the level labels and of
// the widgets belongs to big reward i.
void DailyRewardBigRewardUIManager::onCloned(const platform::CloneMap& map) {
    _slider = map.map(_slider);
    for (auto& mark : _sliderProperties) {
        mark.Tick = map.map(mark.Tick);
        mark.GreenBackground = map.map(mark.GreenBackground);
        mark.BlueBackground = map.map(mark.BlueBackground);
        mark.StreakIndexGO = map.map(mark.StreakIndexGO);
    }
    RemapAll(_streakIndex, map);
    for (auto& widget : _dailyRewardBigRewardsList) {
        widget.RewardImage = map.map(widget.RewardImage);
        widget.RewardCountText = map.map(widget.RewardCountText);
    }
}

// InitValues comes first because the next two steps read the levels it collects. The slider's
// start is set before FillSlider, whose tween begins at whatever value the slider holds.
void DailyRewardBigRewardUIManager::onEnable() {
    InitValues();
    SetRewardSliderTargetValues();
    SetStreakIndexes();
    SetInitSliderValue();
    FillSlider();
}

// The tween is registered under this component's address, so this ends the fill and nothing moves
// the slider of a hidden popup.
void DailyRewardBigRewardUIManager::onDisable() { platform::TweenManager::main().kill(this); }

// The list is rebuilt on each enable, hence the clear. Without a data handler it stays empty, and
// SetRewardSliderTargetValues then hides all the places.
void DailyRewardBigRewardUIManager::InitValues() {
    _bigRewardStreakIndexes.clear();
    if (!services || !services->claim.dataHandler) return;
    for (const auto& entry : services->claim.dataHandler->GetBigRewardConsumableDatas())
        _bigRewardStreakIndexes.push_back(entry.BigDailyRewardLevel);
}

// Places each big reward along the track in proportion to its streak level and hides the places
// the record does not use. On a track 520 wide, a level of half MaxDailyRewardIndex gives 0.5 and
// stands at x = 0, and a level equal to it stands at 260, the right end. The clamp holds a higher
// level at that end.
void DailyRewardBigRewardUIManager::SetRewardSliderTargetValues() {
    for (size_t i = 0; i < _dailyRewardBigRewardsList.size(); ++i) {
        auto& widget = _dailyRewardBigRewardsList[i];
        const bool used = i < _bigRewardStreakIndexes.size();
        if (widget.RewardImage) widget.RewardImage->gameObject().setActive(used);
        // StreakIndexGO is the level label, and its parent is the whole mark. Switching the parent
        // hides the backgrounds and the tick as well.
        if (i < _sliderProperties.size() && _sliderProperties[i].StreakIndexGO)
            _sliderProperties[i].StreakIndexGO->transform().parent()->gameObject().setActive(used);
        if (!used) continue;
        widget.SliderRewardProgress = static_cast<float>(_bigRewardStreakIndexes[i]) / MaxDailyRewardIndex;
        // The widget and its mark stand on the track at the reward's level.
        const float x = (std::clamp(widget.SliderRewardProgress, 0.0f, 1.0f) - 0.5f) * trackWidth;
        for (GameObject* part : {widget.RewardImage ? &widget.RewardImage->gameObject() : nullptr,
                                 i < _sliderProperties.size() && _sliderProperties[i].StreakIndexGO
                                     ? &_sliderProperties[i].StreakIndexGO->transform().parent()->gameObject()
                                     : nullptr})
            if (auto* rect = part ? part->getComponent<platform::RectTransform>() : nullptr)
                rect->anchoredPosition.x = x;
        // The index is in range because the levels were collected from this same list. The label
        // counts item entries, not their amounts: two bundles with 2 and 1 entries show x3.
        const auto& bundles = services->claim.dataHandler->GetBigRewardConsumableDatas()[i].ConsumableDataReward;
        int64_t count = 0;
        for (const auto& bundle : bundles)
            if (bundle) count += static_cast<int64_t>(bundle->ConsumableItems.size());
        if (widget.RewardCountText) widget.RewardCountText->text = "x" + std::to_string(count);
    }
}

void DailyRewardBigRewardUIManager::SetStreakIndexes() {
    for (size_t i = 0; i < _streakIndex.size() && i < _bigRewardStreakIndexes.size(); ++i)
        if (_streakIndex[i]) _streakIndex[i]->text = std::to_string(_bigRewardStreakIndexes[i]);
}

// A lost streak starts from the stored last value, so the player sees the bar run down; otherwise
// the bar starts empty and fills up. A stored value of 5 starts at 5 / MaxDailyRewardIndex.
// FillSlider chooses the matching end of the movement from the same flag.
void DailyRewardBigRewardUIManager::SetInitSliderValue() {
    if (!_slider) return;
    const auto& model = services->claim.model;
    _slider->setValue(
        model->DailyRewardLoseStreak()
            ? std::clamp(static_cast<float>(model->DailyRewardSliderLastValue()) / MaxDailyRewardIndex, 0.0f, 1.0f)
            : 0.0f);
}

// Runs the bar to its target: 0 for a lost streak, otherwise the streak's share of
// MaxDailyRewardIndex. The earlier tween is ended first so that two never write the same slider.
// The callbacks hold a raw slider pointer and this, which is why the tween carries an id that
// onDisable and the destructor can end it by.
void DailyRewardBigRewardUIManager::FillSlider() {
    if (!_slider || !services) return;
    const auto model = services->claim.model;
    _fillSliderValue =
        model->DailyRewardLoseStreak() ? 0.0f : static_cast<float>(model->DailyRewardStreak()) / MaxDailyRewardIndex;
    platform::TweenManager::main().kill(this);
    platform::Slider* slider = _slider.get();
    platform::TweenManager::main()
        .to<float>([slider] { return slider->value(); }, [slider](const float& value) { slider->setValue(value); },
                   _fillSliderValue, FillSeconds)
        ->setId(this)
        .onComplete([this, model] {
            // The exact comparison works because a lost or zero streak yields exactly 0, and then
            // there is nothing to tick. The flag and the last value are cleared only here, after
            // the run-down, because SetInitSliderValue and the target above both depend on them.
            if (_fillSliderValue != 0.0f) SetTicks();
            model->SetDailyRewardLoseStreak(false);
            model->SetDailyRewardSliderLastValue(0);
        });
}

// Marks the big rewards whose level the streak has reached; it runs at the end of the fill and
// again after a claim. It counts the levels reached and ticks that many marks from the left, which
// relies on the levels being in ascending order. With levels 3, 7 and 14 and a streak of 7, the
// count is 2 and marks 0 and 1 are ticked.
void DailyRewardBigRewardUIManager::SetTicks() {
    for (const auto& mark : _sliderProperties) Show(mark.Tick, false);
    const int32_t streak = services && services->claim.model ? services->claim.model->DailyRewardStreak() : 0;
    const auto reached =
        static_cast<size_t>(std::count_if(_bigRewardStreakIndexes.begin(), _bigRewardStreakIndexes.end(),
                                          [streak](int level) { return level <= streak; }));
    for (size_t i = 0; i < reached && i < _sliderProperties.size(); ++i) {
        const auto& mark = _sliderProperties[i];
        Show(mark.Tick, true);
        Show(mark.GreenBackground, true);
        Show(mark.BlueBackground, false);
        if (mark.StreakIndexGO) mark.StreakIndexGO->setActive(false);
    }
}

// Looks for the level equal to the streak, not the highest one passed. With levels 3, 7 and 14, a
// streak of 7 gives 1, while a streak of 8 matches none and gives 0. The answer therefore means
// something only on a day that has just reached a big reward.
int DailyRewardBigRewardUIManager::GetCurrentBigRewardChestIndex() const {
    const int32_t streak = services && services->claim.model ? services->claim.model->DailyRewardStreak() : 0;
    const auto found = std::find(_bigRewardStreakIndexes.begin(), _bigRewardStreakIndexes.end(), streak);
    const int index =
        found == _bigRewardStreakIndexes.end() ? 0 : static_cast<int>(found - _bigRewardStreakIndexes.begin());
    // A record of more big rewards than widgets is refused; the clamp keeps a stale one in bounds.
    return std::clamp(index, 0, std::max(0, static_cast<int>(_dailyRewardBigRewardsList.size()) - 1));
}

// --- The button ---

DailyRewardClaimButtonListener::~DailyRewardClaimButtonListener() { platform::TweenManager::main().kill(this); }

void DailyRewardClaimButtonListener::onCloned(const platform::CloneMap& map) {
    _buttonText = map.map(_buttonText);
    _dailyRewardPopupManager = map.map(_dailyRewardPopupManager);
    _dailyRewardBigRewardUIManager = map.map(_dailyRewardBigRewardUIManager);
    _dailyRewardBigRewardClaimController = map.map(_dailyRewardBigRewardClaimController);
}

// Grants the day's reward and starts what the player sees of it. A grant that was not committed
// returns with the button's listeners still in place, so the claim can be tried again. After a
// committed one the sequence continues in OnInoutEnded, either when the flight ends or at once
// when there is no flight.
void DailyRewardClaimButtonListener::ClaimTreasureRewards() {
    if (!services) return;
    _bigRewardAvailable = false;
    // The flight rises from today's cell, read before the claim moves the day on.
    platform::Vector3 start = transform().position();
    if (_dailyRewardPopupManager) {
        const auto& cells = _dailyRewardPopupManager->GetRewardGrids();
        // A negative index becomes a huge unsigned number, so the one comparison below rejects
        // both ends. The flight then starts from the button's own position, as it does when the
        // cell shows no image.
        const auto today = static_cast<size_t>(services->claim.model->DailyRewardIndex());
        if (today < cells.size())
            for (const auto& image : cells[today].RewardDataImage)
                if (image && image->gameObject().activeSelf()) {
                    start = image->transform().position();
                    break;
                }
    }
    const auto grant = GrantDailyReward(services->claim);
    if (!grant.committed) return;
    _bigRewardAvailable = grant.bigRewardAvailable;
    // From here until AddCloseListener the button has no listeners, so a second tap can neither
    // claim again nor close the popup during the animation.
    if (auto* button = Button()) button->onClick.RemoveAllListeners();
    if (!services->floatFlight || !services->references) {
        OnInoutEnded();
        return;
    }
    // The flight can outlast the popup, so its end callback holds a reference that it checks, not
    // a bare this.
    const platform::Ref<DailyRewardClaimButtonListener> self(this);
    economy::flights::InOutController::EndAction ended = [self] {
        if (auto* button = self.get()) button->OnInoutEnded();
    };
    services->floatFlight->StartInoutSequence(*grant.dayBundle, start, ended, services->references, "",
                                              FlightLayerOrder);
}

// Shows the result in steps: the label and the cells at once, the ticks after StepSeconds, and a
// big reward's chest after another StepSeconds. The button can close the popup after one step
// without a big reward and after two with one, so the chest has always been started before the
// popup can be closed by it.
void DailyRewardClaimButtonListener::OnInoutEnded() {
    if (_buttonText) _buttonText->text = Localized(ContinueKey);
    if (_dailyRewardPopupManager) _dailyRewardPopupManager->SetUIAfterClaim();
    After(StepSeconds, [this] {
        if (_dailyRewardBigRewardUIManager) _dailyRewardBigRewardUIManager->SetTicks();
        if (!_bigRewardAvailable) {
            AddCloseListener();
            return;
        }
        After(StepSeconds, [this] {
            StartBigRewardChest();
            AddCloseListener();
        });
    });
}

// The chest's object is built inactive, so activating it is what sets its controller going.
void DailyRewardClaimButtonListener::StartBigRewardChest() {
    if (auto* chest = _dailyRewardBigRewardClaimController.get()) chest->gameObject().setActive(true);
}

// The popup manager is captured as a weak pointer, by value. The callback thus needs neither this
// component nor the services, and does nothing if the manager is gone by the time of the tap.
void DailyRewardClaimButtonListener::AddCloseListener() {
    auto* button = Button();
    if (!button) return;
    const auto popups = services->popups;
    // Only the closing: the claim's click sound is not heard again.
    button->onClick.AddListener([popups] {
        if (const auto stack = popups.lock()) stack->ClosePopup(DailyRewardSequenceControllerNew::SequencePopup);
    });
}

// A tween with no getter or setter serves as a plain timer. It carries this component's id, so the
// destructor ends waiting steps, whose callbacks use a bare this.
void DailyRewardClaimButtonListener::After(float seconds, std::function<void()> then) {
    platform::TweenManager::main().to<float>(nullptr, nullptr, 0.0f, seconds)->setId(this).onComplete(std::move(then));
}

// --- The template ---

std::shared_ptr<ui::popups::Popup> MakeDailyRewardPopup(std::shared_ptr<const DailyRewardPopupServices> services) {
    // The root is made outside any scene. It serves as the template, so texts that depend on the
    // model are left empty here and written in onEnable.
    auto content = GameObject::createDetached(DailyRewardSequenceControllerNew::SequencePopup);
    content->addComponent<platform::RectTransform>().sizeDelta = {640.0f, 780.0f};
    content->addComponent<ui::popups::FitsAcrossWindow>();
    Painted(*content, PanelColour);
    ui::ScreenLabel(ui::ScreenPart(*content, "Title", {0.0f, 345.0f}, {560.0f, 50.0f}), Localized(TitleKey), 36.0f,
                    ui::palette::Ink);

    auto& cells = content->addComponent<DailyRewardPopupManager>();
    cells.services = services;
    for (int day = 0; day < DailyRewardData::DayCount; ++day) {
        // Four days above, three below.
        const int row = day < 4 ? 0 : 1;
        const int inRow = row == 0 ? day : day - 4;
        // Each row is centred on x = 0. The four upper cells stand at -217.5, -72.5, 72.5 and
        // 217.5, and the three lower ones at -145, 0 and 145. Day 5 has index 4, so it is first in
        // the lower row.
        const float rowStart = row == 0 ? -1.5f * CellStep : -1.0f * CellStep;
        GameObject& cell = ui::ScreenPart(*content, "Day" + std::to_string(day + 1),
                                          {rowStart + CellStep * static_cast<float>(inRow), row == 0 ? 215.0f : 60.0f},
                                          {CellSize, CellSize});
        DailyRewardPopupGrid grid;
        grid.RewardBackground = &Painted(cell, DailyRewardPopupManager::DefaultRewardBackground);
        for (int k = 0; k < CellItemSlots; ++k) {
            // Puts the three slots at -38, 0 and 38, each amount under its image. Images and
            // amounts are added in pairs, so slot k of one list belongs to slot k of the other.
            const float x = 38.0f * static_cast<float>(k - 1);
            GameObject& image = ui::ScreenPart(cell, "Item" + std::to_string(k + 1), {x, 4.0f}, {40.0f, 40.0f});
            grid.RewardDataImage.emplace_back(&image.addComponent<platform::Image>());
            GameObject& amount = ui::ScreenPart(cell, "Amount" + std::to_string(k + 1), {x, -38.0f}, {44.0f, 24.0f});
            grid.RewardDataText.emplace_back(&ui::ScreenLabel(amount, "", 18.0f, ui::palette::Ink));
        }
        GameObject& label = ui::ScreenPart(cell, "DayLabel", {0.0f, 48.0f}, {120.0f, 26.0f});
        // Labels are added in day order, which SetDayIndexText relies on for its numbering.
        cells._dailyRewardDayIndexList.emplace_back(&ui::ScreenLabel(label, "", 20.0f, ui::palette::Ink));
        GameObject& shade = ui::AnchoredScreenPart(cell, "Claimed", {0.0f, 0.0f}, {1.0f, 1.0f});
        grid.RewardDarkBackground = &Painted(shade, ClaimedShade);
        GameObject& tick = ui::ScreenPart(cell, "Tick", {0.0f, 0.0f}, {48.0f, 48.0f});
        grid.RewardTick = &Painted(tick, TickColour);
        cells._dailyRewardPopupGridList.push_back(std::move(grid));
    }

    // The big rewards' bubble, hidden in the popup until a chest shows it.
    auto& chestPopover = economy::flights::MakeRewardPopoverTemplate(*content, services->visuals, ChestPopoverSlots);
    auto& track = content->addComponent<DailyRewardBigRewardUIManager>();
    track.services = services;
    track.trackWidth = TrackWidth;
    GameObject& bar = ui::ScreenPart(*content, "StreakTrack", {0.0f, -120.0f}, {TrackWidth, 22.0f});
    Painted(bar, TrackColour);
    // The fill starts with no width at the track's left edge, and the slider drives it through
    // fillRect.
    GameObject& fill = ui::AnchoredScreenPart(bar, "Fill", {0.0f, 0.0f}, {0.0f, 1.0f});
    Painted(fill, TrackFillColour);
    auto& slider = bar.addComponent<platform::Slider>();
    slider.fillRect = fill.getComponent<platform::RectTransform>();
    track._slider = &slider;
    // Builds a chest and a mark for every place, all at x = 0. SetRewardSliderTargetValues moves
    // them to their levels and hides the unused ones on enable.
    for (int i = 0; i < DailyRewardData::BigRewardPlaces; ++i) {
        const std::string n = std::to_string(i + 1);
        GameObject& chest = ui::ScreenPart(bar, "BigReward" + n, {0.0f, 62.0f}, {60.0f, 60.0f});
        DailyRewardBigRewardUIManager::DailyRewardBigRewards widget;
        widget.RewardImage = &Painted(chest, ChestColour);
        // A tap on the chest shows its items in a bubble that opens toward the popup's middle.
        auto& popover = chest.addComponent<DailyRewardPopover>();
        popover.Construct(services->popovers, services->claim.dataHandler);
        popover.chestButtons = &chest.addComponent<platform::Button>();
        // All the chests share this one bubble; only the arrow and side positions are their own.
        popover.dailyRewardChestPopover = &chestPopover;
        popover.popoverArrowPosition = &ui::ScreenPart(chest, "PopoverArrow", {0.0f, 34.0f}, {4.0f, 4.0f}).transform();
        popover.popoverRightTransform =
            &ui::ScreenPart(chest, "PopoverRight", {70.0f, 110.0f}, {4.0f, 4.0f}).transform();
        popover.popoverLeftTransform =
            &ui::ScreenPart(chest, "PopoverLeft", {-70.0f, 110.0f}, {4.0f, 4.0f}).transform();
        popover._index = i;
        GameObject& count = ui::ScreenPart(chest, "Count", {0.0f, -6.0f}, {60.0f, 24.0f});
        widget.RewardCountText = &ui::ScreenLabel(count, "", 18.0f, Color::white());
        track._dailyRewardBigRewardsList.push_back(widget);

        GameObject& mark = ui::ScreenPart(bar, "Mark" + n, {0.0f, 0.0f}, {34.0f, 34.0f});
        DailyRewardBigRewardUIManager::DailyRewardBigSlider properties;
        GameObject& blue = ui::AnchoredScreenPart(mark, "Ahead", {0.0f, 0.0f}, {1.0f, 1.0f});
        properties.BlueBackground = &Painted(blue, MarkAheadColour);
        GameObject& green = ui::AnchoredScreenPart(mark, "Reached", {0.0f, 0.0f}, {1.0f, 1.0f});
        properties.GreenBackground = &Painted(green, MarkReachedColour);
        // A mark starts as not reached, with blue showing and green and the tick hidden; SetTicks
        // turns it over.
        green.setActive(false);
        GameObject& level = ui::ScreenPart(mark, "Level", {0.0f, 0.0f}, {34.0f, 30.0f});
        track._streakIndex.emplace_back(&ui::ScreenLabel(level, "", 18.0f, Color::white()));
        // The label must stay a direct child of the mark, because the track moves and hides the
        // mark through this object's parent.
        properties.StreakIndexGO = &level;
        GameObject& tick = ui::ScreenPart(mark, "Tick", {0.0f, 0.0f}, {22.0f, 22.0f});
        properties.Tick = &Painted(tick, TickColour);
        tick.setActive(false);
        track._sliderProperties.push_back(properties);
    }

    // The streak in days on a slider of its own under the track.
    GameObject& days = ui::ScreenPart(*content, "StreakDays", {0.0f, -165.0f}, {TrackWidth, 8.0f});
    Painted(days, TrackColour);
    GameObject& daysFill = ui::AnchoredScreenPart(days, "Fill", {0.0f, 0.0f}, {0.0f, 1.0f});
    Painted(daysFill, MarkAheadColour);
    auto& daysSlider = days.addComponent<platform::Slider>();
    // This slider takes the streak in whole days, so its maximum is MaxDailyRewardIndex, while the
    // track above works with shares from 0 to 1.
    daysSlider.maxValue = DailyRewardBigRewardUIManager::MaxDailyRewardIndex;
    daysSlider.fillRect = daysFill.getComponent<platform::RectTransform>();
    days.addComponent<DailyRewardBigRewardSliderController>().Construct(services->claim.model);

    // The chest of a paid big reward, started by the claim.
    GameObject& bigClaim = ui::ScreenPart(*content, "BigRewardClaim", {0.0f, 0.0f}, {10.0f, 10.0f});
    // Made inactive before its controller is added, so the chest waits for StartBigRewardChest.
    bigClaim.setActive(false);
    auto& chestClaim = bigClaim.addComponent<DailyRewardBigRewardClaimController>();
    chestClaim.Construct(services->claim.bigPackageController, services->references);
    chestClaim._chestInOutControllerReferences = services->chestFlight;
    chestClaim._dailyRewardBigRewardUIManager = &track;

    GameObject& claim = ui::ScreenPart(*content, "Continue", {0.0f, -300.0f}, {260.0f, 76.0f});
    Painted(claim, ui::palette::Go);
    claim.addComponent<platform::Button>();
    auto& listener = claim.addComponent<DailyRewardClaimButtonListener>();
    listener.services = services;
    listener._buttonText = &ui::ScreenLabel(ui::ScreenPart(claim, "Label", {0.0f, 0.0f}, {240.0f, 60.0f}),
                                            Localized(ClaimKey), 30.0f, ui::palette::Label);
    // The button reaches the cells, the track and the chest only through these three references,
    // so it is wired after they exist.
    listener._dailyRewardPopupManager = &cells;
    listener._dailyRewardBigRewardUIManager = &track;
    listener._dailyRewardBigRewardClaimController = &chestClaim;
    return ui::popups::PopupFrom(DailyRewardSequenceControllerNew::SequencePopup, std::move(content));
}

// Puts the popup into the catalog and binds the sequence step that goes with it. Without the
// manager or the catalog neither is done, so there is never a step without its popup.
void DailyRewardMapInstaller::InstallBindings(platform::DiContainer& container) {
    const auto manager = container.tryResolve<DailyRewardManager>();
    const auto catalog = container.tryResolve<ui::popups::PopupCatalog>();
    if (!manager || !catalog) return;
    auto services = std::make_shared<DailyRewardPopupServices>();
    // The values are matched to the fields by position, so their order must follow the declaration
    // of the claim's struct. The second one comes from tryResolve and can be empty.
    services->claim = {container.resolve<DailyRewardDataModel>(),
                       container.tryResolve<data::PlayerData>(),
                       container.resolve<DailyRewardConsumableDataHandler>(),
                       container.resolve<DailyRewardEventHandler>(),
                       container.resolve<DailyRewardBigPackageController>(),
                       container.resolve<DailyRewardAnalyticsEventHandler>()};
    services->visuals = visuals_;
    const auto popups = container.tryResolve<ui::popups::PopupManager>();
    services->popups = popups;
    services->references = container.tryResolve<economy::flights::InOutControllerReferences>();
    services->floatFlight = floatFlight_;
    services->chestFlight = chestFlight_;
    services->popovers = container.tryResolve<ui::popovers::PopoverProvider>();
    // The services must be filled before this call: the builder reads the visuals, the popover
    // provider, the flight references and the chest flight out of them at once, and a later
    // assignment would not reach those parts.
    catalog->Add(MakeDailyRewardPopup(services));
    container.bindInstance<map::sequence::NewSequenceElement>(
        std::make_shared<DailyRewardSequenceControllerNew>(
            popups, manager, container.tryResolve<gameplay::integration::TutorialDataModel>()),
        DailyRewardSequenceControllerNew::kName);
}

}  // namespace ombrix::features::liveevents::dailyreward
