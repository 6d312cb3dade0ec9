/*
 * Turns the concept loader's (completed, total) pair into a slider value, a text and a row of
 * markers. SetUI is the full rebuild and runs each time the ConceptStarted signal fires: it reads
 * the pair into _currentProgress and _capacity, which the other methods then share, so they show
 * correct values only after it. SetProgressBar(int) is the animated step between rebuilds, and its
 * completion callback reads the loader again. Markers and reward steps live in two parallel lists,
 * matched by index.
 */
#include "gameplay/integration/decoration/DecorationLotusProgressBarUI.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "foundation/extensions/ContainerExtensions.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/ports/RoomProgressPort.h"
#include "gameplay/integration/rewards/MetaRewardController.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/TweenManager.h"

namespace ombrix::gameplay::integration {

namespace {

// A number in its shortest form: 3 is "3", 2.5 is "2.5".
std::string ShortNumber(float value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating zero, so the string is built from the range up to end.
    return error == std::errc{} ? std::string(text, end) : std::string("0");
}

}  // namespace

// Copies just the fields that are set up from outside. The services, the signal subscription, the
// markers, the progress numbers and the running fill start out empty, so a clone needs its own
// Construct and SetUI before it shows anything.
DecorationLotusProgressBarUI::DecorationLotusProgressBarUI(const DecorationLotusProgressBarUI& other)
    : Cloneable(other),
      progressBarSlider(other.progressBarSlider),
      progressBarText(other.progressBarText),
      progressBarFillDuration(other.progressBarFillDuration),
      chestContainer(other.chestContainer),
      chestPrefab(other.chestPrefab),
      tickSprite(other.tickSprite),
      chestSprite(other.chestSprite) {}

// The three scene references go through the clone map, while the prefab and the two sprites stay
// shared with the source of the clone.
void DecorationLotusProgressBarUI::onCloned(const platform::CloneMap& map) {
    progressBarSlider = map.map(progressBarSlider);
    progressBarText = map.map(progressBarText);
    chestContainer = map.map(chestContainer);
}

void DecorationLotusProgressBarUI::Construct(platform::DiContainer& instantiator,
                                             std::shared_ptr<ConceptLoader> conceptLoader,
                                             std::shared_ptr<MetaRewardController> metaRewardController,
                                             std::shared_ptr<platform::SignalBus> signalBus) {
    _instantiator = &instantiator;
    _conceptLoader = std::move(conceptLoader);
    _metaRewardController = std::move(metaRewardController);
    _signalBus = std::move(signalBus);
    // The handler captures a bare this, which is why onDestroy has to unsubscribe it. Nothing is
    // drawn here: the bar is first filled when a room starts or when SetUI is called directly.
    if (_signalBus)
        conceptStarted_ = _signalBus->Subscribe<signals::IConceptEvents::ConceptStarted>([this] { SetUI(); });
}

void DecorationLotusProgressBarUI::onDestroy() {
    conceptStarted_.unsubscribe();
    // The fill's completion callback also uses this, so the tween must not outlive the component.
    if (fill_) fill_->kill();
}

// With 12 quests, 3 completed give 0.25. The result is not clamped, so a count above the capacity
// gives more than 1.
float DecorationLotusProgressBarUI::Share(float completed) const {
    return _capacity > 0.0f ? completed / _capacity : 0.0f;
}

// The order matters: the two numbers are read first because the bar, the text and the marker
// spacing use them, and the markers must exist before SetRewardUI picks their sprites.
void DecorationLotusProgressBarUI::SetUI() {
    if (!_conceptLoader) return;
    const auto [completed, total] = _conceptLoader->GetConceptProgress();
    _currentProgress = static_cast<float>(completed);
    _capacity = static_cast<float>(total);
    if (progressBarSlider) progressBarSlider->setValue(0.0f);
    if (chestContainer) {
        platform::GameObject& container = chestContainer->gameObject();
        for (size_t i = 0; i < container.childCount(); ++i) container.child(i).destroy();
    }
    // GenerateRewardChests only appends, so the list is emptied here to keep index i of the
    // markers on index i of the reward steps.
    _chestObjects.clear();
    SetProgressBar();
    SetProgressText(0);
    GenerateRewardChests();
    SetRewardUI();
}

void DecorationLotusProgressBarUI::SetProgressBar() {
    if (progressBarSlider) progressBarSlider->setValue(Share(_currentProgress));
}

// Animates from wherever the slider stands now to the share of the current progress plus offset:
// at 3 of 12, an offset of 1 fills towards 4 / 12, about 0.33.
void DecorationLotusProgressBarUI::SetProgressBar(int offset) {
    if (!progressBarSlider) return;
    // Two live tweens would both write the slider, so the earlier one is stopped first.
    if (fill_) fill_->kill();
    platform::Ref<platform::Slider> slider = progressBarSlider;
    fill_ = platform::TweenManager::main().to<float>([slider] { return slider ? slider->value() : 0.0f; },
                                                     [slider](const float& value) {
                                                         if (slider) slider->setValue(value);
                                                     },
                                                     Share(_currentProgress + static_cast<float>(offset)),
                                                     progressBarFillDuration);
    // The text is written before the progress is read again. From 3 with offset 1 it shows 4, and
    // then _currentProgress becomes the loader's count; in the other order a loader already at 4
    // would make the text show 5.
    fill_->onComplete([this, offset] {
        SetProgressText(offset);
        if (_conceptLoader) _currentProgress = static_cast<float>(_conceptLoader->GetConceptProgress().first);
    });
}

void DecorationLotusProgressBarUI::SetProgressText(int offset) {
    if (!progressBarText) return;
    progressBarText->text = ShortNumber(_currentProgress + static_cast<float>(offset)) + "/" + ShortNumber(_capacity);
}

std::vector<int> DecorationLotusProgressBarUI::GetRewardSteps() const {
    if (!_metaRewardController || !_conceptLoader) return {};
    std::vector<int> steps;
    for (const int32_t quest : _metaRewardController->GetRewardIndexListForConcept(_conceptLoader->ConceptIndex()))
        steps.push_back(quest);
    // Ascending order makes the markers run from left to right; a quest listed twice stays twice
    // and gets two markers in the same place.
    std::sort(steps.begin(), steps.end());
    return steps;
}

// The width of one quest on the bar: a container 600 wide with 12 quests gives 50. Without a
// container or quests it is 0, which also avoids the division by zero.
float DecorationLotusProgressBarUI::GetOneStepPartWidth(int stepCount) const {
    const float width = chestContainer ? chestContainer->rect().width : 0.0f;
    return stepCount > 0 ? width / static_cast<float>(stepCount) : 0.0f;
}

void DecorationLotusProgressBarUI::GenerateRewardChests() {
    // Stored before the early returns below, so the list can be longer than the list of markers;
    // SetRewardUI allows for that by taking the smaller size.
    _currentDecorationRewardStepsList = GetRewardSteps();
    if (!chestPrefab || !chestContainer || !_instantiator) return;
    platform::Scene* scene = chestContainer->gameObject().scene();
    if (!scene) return;
    const float step = GetOneStepPartWidth(static_cast<int>(_capacity));
    for (const int quest : _currentDecorationRewardStepsList) {
        platform::Transform& made = extentionsassembly::ContainerExtensions::InstantiatePrefab(
            *_instantiator, chestPrefab->transform(), *scene, &chestContainer->gameObject());
        platform::GameObject& marker = made.gameObject();
        _chestObjects.emplace_back(&marker);
        marker.transform().setLocalScale({1.0f, 1.0f, 0.0f});
        // With a step of 50, the marker for quest 4 sits at x = 200.
        if (auto* rect = marker.getComponent<platform::RectTransform>())
            rect->anchoredPosition = {static_cast<float>(quest) * step, 0.0f};
    }
}

// Can be called on its own to refresh the sprites, as it creates and moves nothing.
void DecorationLotusProgressBarUI::SetRewardUI() {
    const int last = _conceptLoader ? _conceptLoader->LastCompletedQuestIndex() : 0;
    const size_t count = std::min(_chestObjects.size(), _currentDecorationRewardStepsList.size());
    for (size_t i = 0; i < count; ++i) {
        if (!_chestObjects[i]) continue;
        auto* image = _chestObjects[i]->getComponent<platform::Image>();
        if (!image) continue;
        // A step equal to the last completed quest counts as done: with last = 4, step 4 gets the
        // tick and step 5 the chest.
        image->sprite = last < _currentDecorationRewardStepsList[i] ? chestSprite : tickSprite;
    }
}

}  // namespace ombrix::gameplay::integration
