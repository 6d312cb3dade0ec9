/*
 * Plays one dialogue through routines that wait on each other. start() fills a queue of lines,
 * fixes which speaker holds which side and launches DialogueRoutine, which ends by calling
 * DisplayNextDialogueLine. Each such call takes one line off the queue and starts DisplayLine,
 * which waits for a tween group and then for Typewriter, which in turn waits for Typing. From then
 * on taps drive the flow: HandleNextButtonClick reads _isTypingComplete to choose between
 * finishing the text and taking the next line. The two coroutine handles are kept so that a tap
 * can stop a line midway. The skip control at the end listens to the line events of the same
 * controller.
 */
#include "map/dialogue/DialogueController.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "foundation/common/WaitFor.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/render/Graphic.h"
#include "platform/routine/Waits.h"
#include "platform/tween/Sequence.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::map::dialogue {

namespace {

namespace tweens = ombrix::ui::tweens;

// Byte offsets of every character start, and the end: a cut never splits a UTF-8 sequence.
std::vector<size_t> DialogueCharacterStarts(const std::string& text) {
    std::vector<size_t> starts;
    // A byte of the form 10xxxxxx continues a character, so it is no start. For "aé" (bytes 61 C3
    // A9) the result is 0, 1, 3; for an empty text it is the single offset 0.
    for (size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0u) != 0x80u) starts.push_back(i);
    starts.push_back(text.size());
    return starts;
}

// A killed or missing tween counts as ended; otherwise a routine waiting on it would hang for
// good. The lambda holds its own shared pointer, so the tween lives as long as the wait does.
std::shared_ptr<platform::WaitUntil> DialogueTweenEnd(const std::shared_ptr<platform::Tween>& tween) {
    return platform::waitUntil([tween] { return !tween || tween->isComplete() || tween->isKilled(); });
}

std::optional<int> DialogueKeyPart(const std::string& part) {
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The whole part must be the number: "3a" stops before its end and an empty part fails to
    // parse, and both give none.
    if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    return value;
}

}  // namespace

// Fields are copied by hand, so a new scene setting has to be added to this list or a clone falls
// back to its default. The services are shared with the original. The scene references still name
// the original's parts until onCloned runs.
DialogueController::DialogueController(const DialogueController& other)
    : platform::Cloneable<DialogueController, platform::RoutineBehaviour>(other),
      _mainCharacter(other._mainCharacter),
      _dialogueText(other._dialogueText),
      _speakerImage1(other._speakerImage1),
      _speakerImage2(other._speakerImage2),
      _dialogueArrow(other._dialogueArrow),
      _dialogueCircle(other._dialogueCircle),
      _topBlack(other._topBlack),
      _botBlack(other._botBlack),
      _headerLeft(other._headerLeft),
      _headerRight(other._headerRight),
      transitionEase(other.transitionEase),
      _typewriterSpeed(other._typewriterSpeed),
      _speakerTransitionDuration(other._speakerTransitionDuration),
      _slideBlackAreasDuration(other._slideBlackAreasDuration),
      _activeSpeakerScale(other._activeSpeakerScale),
      _inactiveSpeakerScale(other._inactiveSpeakerScale),
      _inactiveSpeakerColor(other._inactiveSpeakerColor),
      _dialogueDatabase(other._dialogueDatabase),
      _conceptLoader(other._conceptLoader),
      _popupManager(other._popupManager) {}

// Each scene reference copied by the constructor is remapped here. One left out would keep the
// clone driving the template's object.
void DialogueController::onCloned(const platform::CloneMap& map) {
    _dialogueText = map.map(_dialogueText);
    _speakerImage1 = map.map(_speakerImage1);
    _speakerImage2 = map.map(_speakerImage2);
    _dialogueArrow = map.map(_dialogueArrow);
    _dialogueCircle = map.map(_dialogueCircle);
    _topBlack = map.map(_topBlack);
    _botBlack = map.map(_botBlack);
    _headerLeft = map.map(_headerLeft);
    _headerRight = map.map(_headerRight);
}

// Has to run before start(), because LoadLines reads the database and the room there. With either
// of them null the queue stays empty and the dialogue ends at once.
void DialogueController::Construct(std::shared_ptr<DialogueDatabase> dialogueDatabase,
                                   std::shared_ptr<IDialogueRoom> conceptLoader,
                                   std::shared_ptr<ombrix::ui::popups::PopupManager> popupManager) {
    _dialogueDatabase = std::move(dialogueDatabase);
    _conceptLoader = std::move(conceptLoader);
    _popupManager = std::move(popupManager);
}

// The event is built on first use, so a subscriber can connect before any dialogue screen exists.
platform::Event<>& DialogueController::OnDialogueStarted() {
    static platform::Event<> event;
    return event;
}

platform::Event<>& DialogueController::OnDialogueEnded() {
    static platform::Event<> event;
    return event;
}

// The line is stored before the event goes out, so a handler that asks CurrentLine() gets the new
// one. LoadLines and DisplayNextDialogueLine set the field without raising anything.
void DialogueController::SetCurrentLine(const DialogueLine& line) {
    _currentLine = line;
    OnDialogueLineChanged.raise(line);
}

// The order matters: SetUpPortraits reads the front of the queue, hence the check, and the header
// step needs the left speaker it chose. StartDialogue runs even with an empty queue, since
// DialogueRoutine is what closes the screen then.
void DialogueController::start() {
    LoadLines();
    if (!_currentDialogueLines.empty()) SetUpPortraits();
    SetUpHeaderAndIndicator();
    StartDialogue();
}

void DialogueController::StartDialogue() { StartCoroutine(DialogueRoutine()); }

void DialogueController::LoadLines() {
    _currentDialogueLines.clear();
    if (!_dialogueDatabase || !_conceptLoader) return;
    const auto* lines =
        _dialogueDatabase->GetDialogue(_conceptLoader->ConceptIndex(), _conceptLoader->LastCompletedQuestIndex());
    if (!lines || lines->empty()) return;
    // The lines are copied because playing removes them from the queue, while the database stays
    // as it is.
    _currentDialogueLines.assign(lines->begin(), lines->end());
    // Set ahead of the first display because SetIndicator takes the side from _currentLine.
    _currentLine = _currentDialogueLines.front();
}

void DialogueController::SetUpPortraits() {
    const auto& lines = _currentDialogueLines;
    _isMainCharacterInDialogue = std::any_of(
        lines.begin(), lines.end(), [this](const DialogueLine& line) { return line.Speaker == _mainCharacter; });
    // The portrait of a side at the start is the one on its speaker's first line, or an empty
    // sprite if that speaker has no line.
    const auto startPortrait = [&lines](Speaker speaker) {
        for (const DialogueLine& line : lines)
            if (line.Speaker == speaker) return line.SpeakerSprite;
        return platform::Sprite{};
    };
    // Without the main character the left goes to the first line that names a speaker. It stays
    // None when every line is None.
    Speaker left = Speaker::None;
    if (_isMainCharacterInDialogue) {
        left = _mainCharacter;
    } else {
        for (const DialogueLine& line : lines)
            if (line.Speaker != Speaker::None) {
                left = line.Speaker;
                break;
            }
    }
    // None counts as a speaker of its own here: lines by Ilsa and None make two, so the second
    // portrait is kept.
    std::set<Speaker> distinct;
    for (const DialogueLine& line : lines) distinct.insert(line.Speaker);
    const bool oneSpeaker = distinct.size() == 1;

    Speaker right = Speaker::None;
    // Needed beside `right`, because None can be a speaker really found in the lines as well as
    // the value for nobody found.
    bool rightFound = false;
    if (!oneSpeaker) {
        if (_isMainCharacterInDialogue) {
            for (const DialogueLine& line : lines)
                if (line.Speaker != _mainCharacter) {
                    right = line.Speaker;
                    rightFound = true;
                    break;
                }
        } else {
            const auto first = std::find_if(lines.begin(), lines.end(),
                                            [left](const DialogueLine& line) { return line.Speaker == left; });
            // The search begins after the left speaker's first line. For the lines None, Ilsa the
            // left is Ilsa and nothing follows her, so the right keeps None and an empty sprite.
            for (auto it = first == lines.end() ? first : std::next(first); it != lines.end(); ++it)
                if (it->Speaker != left) {
                    right = it->Speaker;
                    rightFound = true;
                    break;
                }
        }
    }
    _currentLeftSpeaker = left;
    _currentLeftSprite = startPortrait(left);
    _currentRightSpeaker = right;
    _currentRightSprite = rightFound ? startPortrait(right) : platform::Sprite{};
    // Seeding these from the first line keeps DisplayLine from seeing a speaker change on it, so
    // the header already in place does not grow in a second time.
    _currentSpeaker = lines.front().Speaker;
    _currentSprite = lines.front().SpeakerSprite;

    if (_speakerImage1) {
        _speakerImage1->sprite = _currentLeftSprite;
        _speakerImage1->setVerticesDirty();
        _speakerImage1->gameObject().setActive(true);
    }
    // With one speaker there is nobody to dim, so the second portrait is hidden and the dimming
    // below is skipped.
    if (oneSpeaker) {
        if (_speakerImage2) _speakerImage2->gameObject().setActive(false);
        return;
    }
    if (_speakerImage2) {
        _speakerImage2->sprite = _currentRightSprite;
        _speakerImage2->setVerticesDirty();
        _speakerImage2->gameObject().setActive(true);
    }
    // The side that does not open the dialogue starts out dimmed, without a tween.
    if (_currentSpeaker == _currentLeftSpeaker) {
        if (_speakerImage2) DimAtOnce(*_speakerImage2, true);
    } else if (_speakerImage1) {
        DimAtOnce(*_speakerImage1, false);
    }
}

void DialogueController::DimAtOnce(platform::Image& image, bool right) {
    // The colour tween works on the image and the scale tween on its transform, so both are
    // killed; one still running would overwrite the values set below.
    platform::TweenManager::main().kill(&image);
    platform::TweenManager::main().kill(&image.transform());
    const float x = right ? -_inactiveSpeakerScale : _inactiveSpeakerScale;
    image.transform().setLocalScale({x, _inactiveSpeakerScale, 1.0f});
    image.setColor(_inactiveSpeakerColor);
}

// With no lines both headers and both indicators are switched off, so nothing set in the scene
// shows while the screen closes.
void DialogueController::SetUpHeaderAndIndicator() {
    if (_currentDialogueLines.empty()) {
        for (auto* header : {_headerLeft.get(), _headerRight.get()})
            if (header) header->setActive(false);
        for (auto* indicator : {_dialogueArrow.get(), _dialogueCircle.get()})
            if (indicator) indicator->gameObject().setActive(false);
        return;
    }
    const DialogueLine& first = _currentDialogueLines.front();
    ShowHeader(first.Speaker == _currentLeftSpeaker, first.Speaker);
    SetIndicator(first);
}

void DialogueController::ShowHeader(bool left, Speaker speaker) {
    platform::GameObject* shown = left ? _headerLeft.get() : _headerRight.get();
    platform::GameObject* hidden = left ? _headerRight.get() : _headerLeft.get();
    // The opposite header goes off even when the one to show is missing, so a former speaker's
    // name does not linger.
    if (hidden) hidden->setActive(false);
    if (!shown) return;
    shown->setActive(true);
    if (auto* name = shown->getComponentInChildren<platform::UIText>(true))
        name->text = std::string(SpeakerName(speaker));
}

// The type comes from the argument but the side from _currentLine, so _currentLine must already
// hold the same line. A type other than Normal or Bubble hides both indicators.
void DialogueController::SetIndicator(const DialogueLine& line) {
    if (_dialogueArrow) _dialogueArrow->gameObject().setActive(line.DialogueType == DialogueType::Normal);
    if (_dialogueCircle) _dialogueCircle->gameObject().setActive(line.DialogueType == DialogueType::Bubble);
    const bool left = _currentLine && _currentLine->Speaker == _currentLeftSpeaker;
    for (auto* indicator : {_dialogueArrow.get(), _dialogueCircle.get()})
        if (indicator) indicator->transform().setLocalScale({left ? 1.0f : -1.0f, 1.0f, 1.0f});
}

// Builds the tween without playing it, so DisplayLine can run it together with the others. Scale
// and colour are joined and take the same time; on the right the default scale ends at (-0.8, 0.8,
// 1).
std::shared_ptr<platform::Tween> DialogueController::Deactivation(platform::Image& image, bool right) {
    const float x = right ? -_inactiveSpeakerScale : _inactiveSpeakerScale;
    auto group = std::make_shared<platform::Sequence>();
    auto scale = tweens::Scale(image.transform(), {x, _inactiveSpeakerScale, 1.0f}, _speakerTransitionDuration);
    scale->setEase(transitionEase);
    group->append(scale);
    group->join(tweens::ColorTo(image, _inactiveSpeakerColor, _speakerTransitionDuration));
    return group;
}

std::shared_ptr<platform::Tween> DialogueController::Activation(platform::Image& image, bool right,
                                                                const platform::Sprite& sprite) {
    // The new sprite appears and the image drops to the dimmed look at once, while the group is
    // being built. A speaker who merely changes portrait therefore lights up over the full range
    // too: with the defaults, x runs from 0.8 to 1 on the left and from -0.8 to -1 on the right.
    image.sprite = sprite;
    image.setVerticesDirty();
    image.gameObject().setActive(true);
    const float sign = right ? -1.0f : 1.0f;
    image.transform().setLocalScale({sign * _inactiveSpeakerScale, _inactiveSpeakerScale, 1.0f});
    image.setColor(_inactiveSpeakerColor);
    auto group = std::make_shared<platform::Sequence>();
    auto scale = tweens::Scale(image.transform(), {sign * _activeSpeakerScale, _activeSpeakerScale, 1.0f},
                               _speakerTransitionDuration);
    scale->setEase(transitionEase);
    group->append(scale);
    group->join(tweens::ColorTo(image, platform::Color::white(), _speakerTransitionDuration));
    return group;
}

// The switch of headers happens at the call; the returned tween just grows the new one from zero.
// Null means there is no header on that side, and the caller's `add` passes over it.
std::shared_ptr<platform::Tween> DialogueController::HeaderChange(bool left, Speaker speaker) {
    ShowHeader(left, speaker);
    platform::GameObject* shown = left ? _headerLeft.get() : _headerRight.get();
    if (!shown) return nullptr;
    shown->transform().setLocalScale(platform::Vector3::zero());
    return tweens::Scale(shown->transform(), platform::Vector3::one(), _speakerTransitionDuration);
}

void DialogueController::SetText(const std::string& text) {
    if (!_dialogueText) return;
    _dialogueText->text = text;
    _dialogueText->setVerticesDirty();
}

// Text holds a localization key and not the words themselves; UnlocksSkip parses that same key.
std::string DialogueController::Localized(const DialogueLine& line) {
    return ombrix::localization::GetTranslationFromLocalizedTexts::GetLocalizedText(line.Text);
}

platform::Routine DialogueController::DialogueRoutine() {
    if (_currentDialogueLines.empty()) {
        const int room = _conceptLoader ? _conceptLoader->ConceptIndex() : 0;
        const int placed = _conceptLoader ? _conceptLoader->LastCompletedQuestIndex() : 0;
        platform::Log::info(fmt::format("No dialogue found for concept {0}, sequence {1}", room, placed));
        EndDialogue();
        co_return;
    }
    OnDialogueStarted().raise();
    auto slide = SlideBlackAreas();
    co_yield slide;
    // Set after the slide has finished, so IsDialogueActive() stays false while the black areas
    // move.
    _isDialogueActive = true;
    DisplayNextDialogueLine();
}

platform::Routine DialogueController::SlideBlackAreas() {
    if (_topBlack) tweens::Play(tweens::AnchorMove(*_topBlack, {0.0f, 0.0f}, _slideBlackAreasDuration));
    // The next frame's routines run before that frame's tween step: a tween started there would
    // move in the same frame as the top one. Past that frame's end it moves a frame later.
    co_yield nullptr;
    const auto frameEnd = utilities::common::WaitFor::EndOfFrame();
    co_yield frameEnd;
    if (!_botBlack) co_return;
    // Waiting for the bottom area is enough: it starts later than the top one and takes equally
    // long.
    std::shared_ptr<platform::Tween> bottom =
        tweens::Play(tweens::AnchorMove(*_botBlack, {0.0f, 0.0f}, _slideBlackAreasDuration));
    const auto end = DialogueTweenEnd(bottom);
    co_yield end;
}

void DialogueController::DisplayNextDialogueLine() {
    if (_currentDialogueLines.empty()) {
        EndDialogue();
        return;
    }
    // Copied before the pop, which destroys the element at the front.
    DialogueLine line = _currentDialogueLines.front();
    _currentDialogueLines.pop_front();
    _currentLine = line;
    // The former line's routine is stopped before the new one starts, so two routines do not write
    // to the same text.
    if (_currentDisplayCoroutine) StopCoroutine(_currentDisplayCoroutine);
    _currentDisplayCoroutine = StartCoroutine(DisplayLine(std::move(line)));
}

// The line is taken by value because the routine goes on after its caller has returned; a
// reference could dangle across the yields.
platform::Routine DialogueController::DisplayLine(DialogueLine line) {
    SetCurrentLine(line);
    OnDialogueLineStarted.raise(line);
    // From here a tap goes to SkipTypewriter instead of taking another line from the queue.
    _isTypingComplete = false;
    SetText({});
    SetIndicator(line);

    const bool onLeft = line.Speaker == _currentLeftSpeaker;
    platform::Image* self = onLeft ? _speakerImage1.get() : _speakerImage2.get();
    platform::Image* other = onLeft ? _speakerImage2.get() : _speakerImage1.get();
    const platform::Sprite& lastOnSide = onLeft ? _currentLeftSprite : _currentRightSprite;
    const bool speakerChanged = line.Speaker != _currentSpeaker;
    // The same speaker with a new sprite lights the portrait up again but leaves the header alone.
    // The same speaker with the same sprite triggers neither, and just the other side's dimming is
    // added.
    const bool portraitChanged = speakerChanged || line.SpeakerSprite != lastOnSide;
    auto group = std::make_shared<platform::Sequence>();
    bool first = true;
    // The first tween is appended and later ones are joined to it, so they all run at once
    // whichever of them exist.
    const auto add = [&group, &first](std::shared_ptr<platform::Tween> tween) {
        if (!tween) return;
        if (first)
            group->append(std::move(tween));
        else
            group->join(std::move(tween));
        first = false;
    };
    // The other side is the right one exactly when this line is on the left.
    if (other) add(Deactivation(*other, onLeft));
    if (portraitChanged && self) add(Activation(*self, !onLeft, line.SpeakerSprite));
    if (speakerChanged) add(HeaderChange(onLeft, line.Speaker));
    std::shared_ptr<platform::Tween> played = tweens::Play(group);
    const auto transition = DialogueTweenEnd(played);
    co_yield transition;

    (onLeft ? _currentLeftSprite : _currentRightSprite) = line.SpeakerSprite;
    // The next line is compared with these to decide what has changed.
    _currentSpeaker = line.Speaker;
    _currentSprite = line.SpeakerSprite;
    auto typing = Typewriter(Localized(line));
    co_yield typing;
    // Reached when the typing runs to its end; a skip stops this routine and sets the flag itself.
    _isTypingComplete = true;
}

platform::Routine DialogueController::Typewriter(std::string text) {
    _canSkipWriter = true;
    SetText({});
    _typewriterCoroutine = StartCoroutine(Typing(std::move(text)));
    // Typing clears the member when it finishes, so the wait holds a handle of its own.
    const std::shared_ptr<platform::Coroutine> running = _typewriterCoroutine;
    if (running) co_yield running;
}

platform::Routine DialogueController::Typing(std::string text) {
    const std::vector<size_t> starts = DialogueCharacterStarts(text);
    for (const size_t cut : starts) {
        // The tag is left open, so it hides everything after the cut. For "Hey" the second step is
        // "H", the tag, then "ey"; the three characters take four steps, about 0.2 seconds at the
        // default speed.
        SetText(text.substr(0, cut) + HiddenRestTag + text.substr(cut));
        const auto wait = utilities::common::WaitFor::Seconds(_typewriterSpeed);
        co_yield wait;
    }
    // Cleared before the event, so its handlers see IsTypewriterActive() as false.
    // _isTypingComplete is still false at that moment, as DisplayLine sets it afterwards.
    _typewriterCoroutine = nullptr;
    OnTypewriterCompleted.raise();
}

void DialogueController::HandleNextButtonClick() {
    if (_isTypingComplete)
        DisplayNextDialogueLine();
    else
        SkipTypewriter();
}

void DialogueController::SkipTypewriter() {
    // False until the first Typewriter runs and again after a skip, until the next Typewriter.
    if (!_canSkipWriter) return;
    if (_currentDisplayCoroutine) StopCoroutine(_currentDisplayCoroutine);
    // Typing was started as a coroutine of its own, so it is stopped separately; left running, its
    // next step would put a partly hidden text over the full one.
    if (_typewriterCoroutine) StopCoroutine(_typewriterCoroutine);
    if (_currentLine) SetText(Localized(*_currentLine));
    _typewriterCoroutine = nullptr;
    _isTypingComplete = true;
    _canSkipWriter = false;
    OnTypewriterCompleted.raise();
}

// Reached from an empty queue and from the skip control alike. The flag drops before the event, so
// handlers already see the dialogue as inactive, and the event goes out even without a popup
// manager.
void DialogueController::EndDialogue() {
    _isDialogueActive = false;
    OnDialogueEnded().raise();
    if (_popupManager) _popupManager->ClosePopup(PopupName, false);
}

bool DiaogueEndDialogueButtonListener::UnlocksSkip(const std::string& key) {
    // Empty pieces are kept, so positions hold: "a..b" gives "a", "" and "b", and the empty middle
    // then fails as a number.
    const auto parts = [](const std::string& text) {
        std::vector<std::string> split;
        size_t from = 0;
        for (size_t dot = text.find('.'); dot != std::string::npos; dot = text.find('.', from)) {
            split.push_back(text.substr(from, dot - from));
            from = dot + 1;
        }
        split.push_back(text.substr(from));
        return split;
    };
    const auto line = parts(key);
    const auto gate = parts(SKIP_ACTIVATION_DIALOGUE);
    if (line.size() < 3) return false;
    const auto second = DialogueKeyPart(line[1]);
    const auto third = DialogueKeyPart(line[2]);
    if (!second || !third) return false;
    // The gate's parts are used unchecked, so the constant must keep numbers in its second and
    // third places. Against 0 and 3, "DLG_1.0.2" fails both tests, "DLG_1.0.3" passes by its third
    // number and "DLG_1.1.0" by its second.
    return *second > *DialogueKeyPart(gate[1]) || *third >= *DialogueKeyPart(gate[2]);
}

void DiaogueEndDialogueButtonListener::start() {
    AbstractButtonListener::start();
    // Without a data model this is false, so the skip is on from the start.
    if (OnLevelOne()) {
        _isSkipButtonActive = false;
        // The handler captures this object, so the connection is kept for onDestroy to cut. It
        // also cuts itself after the first unlocking line, since the skip does not go off again.
        if (_dialogueController)
            lineChanged_ = _dialogueController->OnDialogueLineChanged.connect([this](const DialogueLine& line) {
                if (!OnLevelOne() || !UnlocksSkip(line.Text)) return;
                _isSkipButtonActive = true;
                ApplyState();
                lineChanged_.disconnect();
            });
    } else {
        _isSkipButtonActive = true;
    }
    ApplyState();
}

void DiaogueEndDialogueButtonListener::ApplyState() {
    if (auto* button = Button()) button->interactable = _isSkipButtonActive;
    if (_skipText) _skipText->gameObject().setActive(_isSkipButtonActive);
    // The button's plate shows with its caption only: no blank button stands there meanwhile.
    if (auto* plate = gameObject().getComponent<platform::Image>()) plate->setEnabled(_isSkipButtonActive);
}

}  // namespace ombrix::map::dialogue
