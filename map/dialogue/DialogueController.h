#pragma once
// The dialogue screen ("Screen_Dialogue") and its two controls. When the screen starts it takes
// the dialogue of the loaded room's key, sets up the two sides and plays:
//   1. no line for the key: "No dialogue found for concept {0}, sequence {1}", then the end
//      (OnDialogueEnded without OnDialogueStarted) and the screen closes;
//   2. OnDialogueStarted, the top black area slides in, a frame later the bottom one; their end
//      makes the dialogue active and shows the first line;
//   3. each line: OnDialogueLineChanged, OnDialogueLineStarted, the portrait group (the other
//      side dims; this side lights up when its speaker or portrait changes; the header moves when
//      the speaker does), then the typewriter: step i shows the first i characters and keeps the
//      rest behind "<color=#00000000>", so the line's layout is the whole line's from the first
//      step; n + 1 steps of `_typewriterSpeed`, then OnTypewriterCompleted;
//   4. a tap finishes the typing, or once the line is complete shows the next line, or after the
//      last one ends the dialogue (OnDialogueEnded, the screen closes).
// The sides are fixed at the start: the main character takes the left whenever it speaks; a
// speaker who holds neither side speaks from the right portrait. The right portrait is always
// mirrored (negative horizontal scale).
//
// The typewriter counts characters (UTF-8 code points), never splitting one; tags inside a line's
// text count as ordinary characters, as the designers' texts carry none.
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "foundation/data/CoreDataModel.h"
#include "map/dialogue/DialogueDatabase.h"
#include "map/dialogue/IDialogueRoom.h"
#include "platform/base/Color.h"
#include "platform/base/Event.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/routine/Routine.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Ref.h"
#include "platform/scene/RoutineBehaviour.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::map::dialogue {

class DialogueController final : public platform::Cloneable<DialogueController, platform::RoutineBehaviour> {
public:
    static constexpr const char* PopupName = "Screen_Dialogue";
    // The untyped rest of a line: present for the layout, fully transparent.
    static constexpr const char* HiddenRestTag = "<color=#00000000>";

    DialogueController() = default;
    // A copy takes the scene settings; run-time state and handlers belong to the original's run.
    DialogueController(const DialogueController& other);

    void Construct(std::shared_ptr<DialogueDatabase> dialogueDatabase, std::shared_ptr<IDialogueRoom> conceptLoader,
                   std::shared_ptr<ombrix::ui::popups::PopupManager> popupManager);

    void StartDialogue();
    void HandleNextButtonClick();
    void SkipTypewriter();
    void DisplayNextDialogueLine();
    void EndDialogue();

    bool IsDialogueActive() const { return _isDialogueActive; }
    void SetIsDialogueActive(bool value) { _isDialogueActive = value; }
    bool IsTypewriterActive() const { return _typewriterCoroutine != nullptr; }
    const std::optional<DialogueLine>& CurrentLine() const { return _currentLine; }
    // Raises OnDialogueLineChanged with the new line.
    void SetCurrentLine(const DialogueLine& line);

    // Process-wide: every dialogue screen raises these; subscribers disconnect when destroyed.
    static platform::Event<>& OnDialogueStarted();
    static platform::Event<>& OnDialogueEnded();
    platform::Event<const DialogueLine&> OnDialogueLineStarted;
    platform::Event<const DialogueLine&> OnDialogueLineChanged;
    platform::Event<> OnTypewriterCompleted;

    // Scene settings.
    Speaker _mainCharacter = Speaker::None;
    platform::Ref<platform::UIText> _dialogueText;
    platform::Ref<platform::Image> _speakerImage1;
    platform::Ref<platform::Image> _speakerImage2;
    platform::Ref<platform::Image> _dialogueArrow;
    platform::Ref<platform::Image> _dialogueCircle;
    platform::Ref<platform::RectTransform> _topBlack;
    platform::Ref<platform::RectTransform> _botBlack;
    platform::Ref<platform::GameObject> _headerLeft;
    platform::Ref<platform::GameObject> _headerRight;
    platform::Ease transitionEase = platform::kDefaultEase;
    float _typewriterSpeed = 0.05f;
    float _speakerTransitionDuration = 0.5f;
    float _slideBlackAreasDuration = 0.3f;
    float _activeSpeakerScale = 1.0f;
    float _inactiveSpeakerScale = 0.8f;
    platform::Color _inactiveSpeakerColor{0.5f, 0.5f, 0.5f, 1.0f};

    // Who holds each side, fixed at the start.
    Speaker LeftSpeaker() const { return _currentLeftSpeaker; }
    Speaker RightSpeaker() const { return _currentRightSpeaker; }

    // A screen cloned from its template points at its own parts.
    void onCloned(const platform::CloneMap& map) override;

protected:
    void start() override;

private:
    void LoadLines();
    void SetUpPortraits();
    void SetUpHeaderAndIndicator();
    void DimAtOnce(platform::Image& image, bool right);
    void SetIndicator(const DialogueLine& line);
    void ShowHeader(bool left, Speaker speaker);
    std::shared_ptr<platform::Tween> Deactivation(platform::Image& image, bool right);
    std::shared_ptr<platform::Tween> Activation(platform::Image& image, bool right, const platform::Sprite& sprite);
    std::shared_ptr<platform::Tween> HeaderChange(bool left, Speaker speaker);
    void SetText(const std::string& text);
    static std::string Localized(const DialogueLine& line);

    platform::Routine DialogueRoutine();
    platform::Routine SlideBlackAreas();
    platform::Routine DisplayLine(DialogueLine line);
    platform::Routine Typewriter(std::string text);
    platform::Routine Typing(std::string text);

    std::shared_ptr<DialogueDatabase> _dialogueDatabase;
    std::shared_ptr<IDialogueRoom> _conceptLoader;
    std::shared_ptr<ombrix::ui::popups::PopupManager> _popupManager;

    std::deque<DialogueLine> _currentDialogueLines;
    std::optional<DialogueLine> _currentLine;
    bool _isTypingComplete = true;
    bool _canSkipWriter = false;
    bool _isDialogueActive = false;
    std::shared_ptr<platform::Coroutine> _typewriterCoroutine;
    std::shared_ptr<platform::Coroutine> _currentDisplayCoroutine;
    Speaker _currentLeftSpeaker = Speaker::None;
    Speaker _currentRightSpeaker = Speaker::None;
    platform::Sprite _currentLeftSprite;
    platform::Sprite _currentRightSprite;
    bool _isMainCharacterInDialogue = false;
    Speaker _currentSpeaker = Speaker::None;
    platform::Sprite _currentSprite;
};

// The next-line control: a tap finishes the typing or goes on.
class DialogueNextLineButtonListener final
    : public platform::Cloneable<DialogueNextLineButtonListener, ombrix::ui::AbstractButtonListener> {
public:
    void OnClickListener() override {
        if (_dialogueController) _dialogueController->HandleNextButtonClick();
    }
    void onCloned(const platform::CloneMap& map) override { _dialogueController = map.map(_dialogueController); }
    platform::Ref<DialogueController> _dialogueController;
};

// The skip control. Before the player's first win (level 1) it stays off, its label hidden, until
// a line keyed past "DLG_1.0.3" comes up: a second number above 0 or a third of 3 or more (the
// prefix is not compared; a key it cannot read changes nothing). On any other level it is on.
class DiaogueEndDialogueButtonListener final
    : public platform::Cloneable<DiaogueEndDialogueButtonListener, ombrix::ui::AbstractButtonListener> {
public:
    static constexpr const char* SKIP_ACTIVATION_DIALOGUE = "DLG_1.0.3";

    DiaogueEndDialogueButtonListener() = default;
    DiaogueEndDialogueButtonListener(const DiaogueEndDialogueButtonListener& other)
        : platform::Cloneable<DiaogueEndDialogueButtonListener, ombrix::ui::AbstractButtonListener>(other),
          _dialogueController(other._dialogueController),
          _skipText(other._skipText),
          _coreDataModel(other._coreDataModel) {}

    void Construct(std::shared_ptr<data::CoreDataModel> coreDataModel) { _coreDataModel = std::move(coreDataModel); }
    void OnClickListener() override {
        if (_dialogueController) _dialogueController->EndDialogue();
    }
    bool IsSkipButtonActive() const { return _isSkipButtonActive; }
    // Whether a line of this key turns the skip on ("DLG_1.0.3" and later).
    static bool UnlocksSkip(const std::string& key);
    void onCloned(const platform::CloneMap& map) override {
        _dialogueController = map.map(_dialogueController);
        _skipText = map.map(_skipText);
    }

    platform::Ref<DialogueController> _dialogueController;
    platform::Ref<platform::UIText> _skipText;

protected:
    void start() override;
    void onDestroy() override { lineChanged_.disconnect(); }

private:
    bool OnLevelOne() const { return _coreDataModel && _coreDataModel->currentLevel() == 1; }
    void ApplyState();

    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    bool _isSkipButtonActive = false;
    platform::Connection lineChanged_;
};

}  // namespace ombrix::map::dialogue
