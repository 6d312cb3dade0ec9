/*
 * Fills the steps popup's recycling list and dresses each row that comes into view. One frame
 * after start the panel copies the current event's steps into its own records, reloads the list
 * and jumps to the stored step's row. From then on the list asks the panel for counts, heights and
 * views through the delegate calls. A view is given its services first and its step record second,
 * because the record sets off the whole set-up: reward, state look, big prize, in that order.
 * Views are reused, so what a row shows has to come from the record it was last given.
 */
#include "features/live_events/daily_event/DailyEventStageList.h"

#include <string>

#include "economy/flights/InOutAssets.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/signals/GameSignals.h"
#include "platform/anim/Animator.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/texts/FloatingText.h"
#include "ui/timers/TimerFormatter.h"

namespace ombrix::features::liveevents {

namespace {

// An unset part is skipped, so a row laid out without some of its parts can still be set up.
void Show(const platform::Ref<platform::GameObject>& part, bool on) {
    if (part) part->setActive(on);
}

void Dress(const platform::Ref<platform::UIText>& text, const std::shared_ptr<platform::Material>& material) {
    // With no material the text keeps the look it already has. Otherwise the material's colour is
    // copied onto the text too, so the two change together.
    if (!text || !material) return;
    text->material = material;
    text->setColor(material->color);
}

}  // namespace

// --- The panel ---

void DailyEventPanel::Construct(std::shared_ptr<DailyEventDataModel> dataModel,
                                std::shared_ptr<DailyEventManager> manager,
                                std::shared_ptr<platform::SignalBus> signalBus, platform::DiContainer* container) {
    // Needed before start() runs: the hints are built there only if a container is known, and the
    // rows filled a frame later come from the manager.
    _dailyEventDataModel = std::move(dataModel);
    _dailyEventManager = std::move(manager);
    _signalBus = std::move(signalBus);
    _container = container;
}

// The copy constructor took over the source's references. Here they are exchanged for their
// counterparts in the cloned tree, or the copy would drive the source's list. The records and the
// filled flag are not copied, so a clone fills itself.
void DailyEventPanel::onCloned(const platform::CloneMap& map) {
    theList = map.map(theList);
    rowTemplate = map.map(rowTemplate);
}

void DailyEventPanel::start() {
    if (auto* list = theList.get()) list->SetDelegate(*this);
    // Without a container there are no hints: the rows then receive a null provider, and a tap on
    // a lock only plays its animation. The label is created with empty text because the words are
    // passed with each GenerateText call.
    if (_container) {
        auto settings = std::make_shared<ui::texts::FloatingTextSettings>();
        std::shared_ptr<platform::GameObject> label = platform::GameObject::createDetached("DailyEventLockText");
        ui::PlaceScreenPart(*label, {0.0f, 0.0f}, {420.0f, 50.0f});
        ui::ScreenLabel(*label, "", 24.0f, ui::palette::Ink);
        label->addComponent<ui::texts::FloatingTextUI>();
        settings->text = label;
        settings->moveDistance = 50.0f;
        _hints = std::make_shared<ui::texts::FloatingTextProvider>(settings, transform(), *_container);
    }
    StartCoroutine(FillAfterAFrame());
}

platform::Routine DailyEventPanel::FillAfterAFrame() {
    // During this frame the list has no rows to show, since _data is still empty, and Filled()
    // stays false.
    co_yield nullptr;
    RetrieveData();
    filled_ = true;
    auto* list = theList.get();
    if (!list) co_return;
    // The reload has to come before the jump: ScrollIndexTest gives up on a list with no cells and
    // clamps to the list's cell count.
    list->ReloadData();
    const int count = static_cast<int>(
        _dailyEventManager ? _dailyEventManager->DailyEventController().CurrentEvent().eventSteps.size() : 0);
    ScrollIndexTest(DailyEventStageScrollRow(count, StoredStep()));
}

// The data model wins over the controller's player data, and 0 stands in when neither is there.
// SetUpRow picks its step in the same order, so the row scrolled to and the row marked as in
// progress go by one value.
int32_t DailyEventPanel::StoredStep() const {
    if (_dailyEventDataModel) return _dailyEventDataModel->EventStep();
    return _dailyEventManager ? _dailyEventManager->DailyEventController().PlayerData.currentStep : 0;
}

void DailyEventPanel::RetrieveData() {
    // Clearing first lets this run again without doubling the rows; with no manager the list ends
    // up empty.
    _data.clear();
    if (!_dailyEventManager) return;
    for (auto& row : DailyEventStageRows(_dailyEventManager->DailyEventController().CurrentEvent()))
        _data.push_back(std::move(row));
}

void DailyEventPanel::ScrollIndexTest(int row) {
    // The row is kept as asked, before the clamp and even if the list cannot scroll yet. With 10
    // rows and no step done, the asked row is 10, the jump goes to min(10, 9) = 9, and
    // ScrolledRow() still says 10.
    scrolledRow_ = row;
    auto* list = theList.get();
    if (!list || list->NumberOfCells() == 0) return;
    // One past the last row (no step done yet) is the list's end.
    list->JumpToDataIndex(std::min(row, list->NumberOfCells() - 1));
}

void DailyEventPanel::PopulateItem(platform::RecyclingCellView& item, int rowIndex) {
    if (rowIndex < 0 || rowIndex >= static_cast<int>(_data.size())) return;
    // The cast is unchecked. It holds because GetCellView takes its views from rowTemplate, which
    // is a DailyEventStageView; another caller must pass the same type.
    auto& view = static_cast<DailyEventStageView&>(item);
    // The services go in before the record, since SetDailyEventStepData reads the manager and the
    // data model at once.
    view.Construct(_dailyEventManager, _dailyEventDataModel, _signalBus, _hints);
    view.SetDailyEventStepData(_data[static_cast<size_t>(rowIndex)]);
}

int DailyEventPanel::GetNumberOfCells(platform::RecyclingScroller&) { return static_cast<int>(_data.size()); }

float DailyEventPanel::GetCellViewSize(platform::RecyclingScroller&, int) { return rowHeight; }

// A view from the scroller may be new or may have shown another step, so it is populated on each
// request, before the list gets it back.
platform::RecyclingCellView* DailyEventPanel::GetCellView(platform::RecyclingScroller& scroller, int dataIndex, int) {
    auto* row = rowTemplate.get();
    if (!row) return nullptr;
    auto& view = scroller.GetCellView(*row);
    PopulateItem(view, dataIndex);
    return &view;
}

// --- A row ---

void DailyEventStageView::Construct(std::shared_ptr<DailyEventManager> manager,
                                    std::shared_ptr<DailyEventDataModel> dataModel,
                                    std::shared_ptr<platform::SignalBus> signalBus,
                                    std::shared_ptr<ui::texts::FloatingTextProvider> floatingTextProvider) {
    _manager = std::move(manager);
    _dataModel = std::move(dataModel);
    _signalBus = std::move(signalBus);
    _floatingTextProvider = std::move(floatingTextProvider);
}

void DailyEventStageView::onCloned(const platform::CloneMap& map) {
    // The loop takes pointers to the members, so each one is replaced in place. The materials are
    // left out on purpose of the mapping: they are shared pointers, and clones go on using the
    // same ones.
    for (auto* part :
         {&inProgressStep, &completedStep, &lockStep, &texTick, &texLock, &rewardParents, &chest, &normalBackground,
          &normalBackgroundGreen, &currentStepParticle, &bigPrizeBackground, &bigPrizeBadge})
        *part = map.map(*part);
    step = map.map(step);
    lockAnimator = map.map(lockAnimator);
    rewardSprite = map.map(rewardSprite);
    rewardAmount = map.map(rewardAmount);
    lockButton = map.map(lockButton);
    animationTextPosition = map.map(animationTextPosition);
    popoverButton = map.map(popoverButton);
    rewardPopoverSpawn = map.map(rewardPopoverSpawn);
}

void DailyEventStageView::SetDailyEventStepData(const EventStepData& data) {
    // The row keeps its own copy, because the panel clears its records on the next RetrieveData
    // while the chest's tap still reads the gifts from here.
    _data = data;
    SetUpRow();
}

void DailyEventStageView::SetUpRow() {
    const int32_t current = _dataModel ? _dataModel->EventStep()
                            : _manager ? _manager->DailyEventController().PlayerData.currentStep
                                       : 0;
    const int32_t count =
        _manager ? static_cast<int32_t>(_manager->DailyEventController().CurrentEvent().eventSteps.size()) : 0;
    const auto look = DailyEventStageLookOf(_data.stepIndex, current, count);
    if (step) step->text = std::to_string(look.number);
    // A recycled row goes by the step it shows now.
    gameObject().setName("Step" + std::to_string(look.number));
    // The reward goes first: SetRewardUI hooks up the chest's tap and SetLook drops it again for a
    // completed step. The other way round, a completed step's chest would open.
    SetRewardUI();
    SetLook(look.state);
    SetBigPrize(look.bigPrize);
}

void DailyEventStageView::SetLook(DailyEventStageState state) {
    _state = state;
    const bool completed = state == DailyEventStageState::Completed;
    const bool current = state == DailyEventStageState::InProgress;
    const bool locked = state == DailyEventStageState::Locked;
    Show(lockStep, locked);
    Show(completedStep, completed);
    Show(inProgressStep, current);
    Show(texTick, completed);
    if (!completed) Show(rewardParents, true);
    Show(texLock, locked);
    Show(normalBackgroundGreen, completed);
    Show(normalBackground, !completed);
    Dress(step, completed ? completedTextMaterial : current ? normalTextMaterial : lockTextMaterial);
    Show(currentStepParticle, current);
    if (auto* button = lockButton.get()) {
        // A reused view may still carry the listener of an earlier step. Without this, a view set
        // up as locked three times would float three hints for one tap, and an unlocked row would
        // still answer.
        button->onClick.RemoveAllListeners();
        if (locked) button->onClick.AddListener([this] { PlayLockFeedback(); });
    }
    // The gifts of a completed step are the player's already: its chest opens nothing.
    if (completed)
        if (auto* button = popoverButton.get()) button->onClick.RemoveAllListeners();
}

void DailyEventStageView::SetBigPrize(bool on) {
    Show(bigPrizeBadge, on);
    Show(bigPrizeBackground, on);
    // It runs after the state's look and has the last word on the plain background.
    Show(normalBackground, !on);
    Dress(rewardAmount, on ? bigPrizeTextMaterial : normalTextRewardMaterial);
}

void DailyEventStageView::SetRewardUI() {
    const auto& gifts = _data.stepGifts;
    // Missing gifts are treated like an empty list: no chest and a blank amount.
    const auto* items = gifts ? &gifts->ConsumableItems : nullptr;
    if (items && items->size() > 1) {
        Show(rewardParents, false);
        Show(chest, true);
        if (auto* button = popoverButton.get()) {
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([this] {
                // The position and the gifts are read at the tap, not at set-up, so the popover
                // opens where the row has scrolled to. A row with no spawn point uses its own
                // place.
                OpenPopoverForChest(rewardPopoverSpawn ? rewardPopoverSpawn->position() : transform().position(),
                                    _data.stepGifts);
            });
        }
        return;
    }
    Show(rewardParents, true);
    Show(chest, false);
    if (!items || items->empty()) {
        if (rewardAmount) rewardAmount->text = "";
        return;
    }
    const auto& item = items->front();
    if (rewardSprite)
        rewardSprite->sprite = platform::Sprite{
            economy::flights::FlightSpriteOf(economy::flights::KindOfConsumable(item->name(), item->isUnlimited()))};
    // An unlimited gift counts seconds of play: it reads as the time it gives.
    if (rewardAmount)
        rewardAmount->text = item->isUnlimited() ? ui::timers::TimerFormatter::GetFormattedTimeForReward(item->amount())
                                                 : std::to_string(item->amount());
}

void DailyEventStageView::OpenPopoverForChest(platform::Vector3 position, std::shared_ptr<data::ConsumableData> gifts) {
    // The row opens no popover itself; it announces the gifts and the place on the signal bus.
    // Without a bus or gifts nothing is fired.
    if (!_signalBus || !gifts) return;
    signals::IDailyEventOpenChestPopoverEvent::DailyEventOpenChestPopoverEvent open;
    open.Gifts = std::move(gifts);
    open.Position = position;
    _signalBus->TryFire(open);
}

void DailyEventStageView::PlayLockFeedback() {
    // The animation and the hint do not depend on each other, so a row lacking one still gives the
    // other. The hint is translated at each tap.
    if (auto* animator = lockAnimator.get()) animator->SetTrigger(ClickTrigger);
    if (_floatingTextProvider)
        _floatingTextProvider->GenerateText(localization::GetTranslationFromLocalizedTexts::GetLocalizedText(HintKey),
                                            nullptr, animationTextPosition.get());
}

}  // namespace ombrix::features::liveevents
