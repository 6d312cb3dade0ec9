/*
 * Builds the challenge's six popups as detached windows and brings each one to life when the popup
 * manager opens it. A wiring component on the owner hears the opening, finds the window's parts by
 * name, adds the view and the button handlers, and then starts the view. Part names are the one
 * link between the builders and the wiring, so a name has to change in both places. The model
 * keeps the stage and state last shown beside the real ones, and the main screen animates the
 * difference. Motions carry their view's address as id, so that the view can kill them when it is
 * destroyed.
 */
#include "features/challenges/challenge/C7L1DScreens.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <type_traits>
#include <utility>

#include "economy/flights/ConsumableItemInOut.h"
#include "economy/flights/RewardPopoverTemplate.h"
#include "features/challenges/challenge/C7L1DActivation.h"
#include "features/challenges/challenge/C7L1DCoinInOut.h"
#include "features/challenges/challenge/C7L1DPopupViews.h"
#include "features/challenges/challenge/C7L1DStageViews.h"
#include "features/challenges/challenge/C7L1DSystemController.h"
#include "features/challenges/challenge/C7L1DTimers.h"
#include "features/challenges/challenge/C7L1DViews.h"
#include "foundation/audio/AudioController.h"
#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/Transaction.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIParticle.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"
#include "ui/haptics/UIHaptics.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popovers/PopoverUI.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::features::challenges {

namespace {

namespace palette = ui::palette;
using platform::Vector2;
using platform::Vector3;

// The challenge's colours: a sea-blue stage, sand platforms, a coral start and a gold prize.
constexpr platform::Color ChallengeSea{0.12f, 0.35f, 0.6f, 1.0f};
constexpr platform::Color ChallengePlatform{0.85f, 0.72f, 0.45f, 1.0f};
constexpr platform::Color ChallengeStartPlatform{0.9f, 0.45f, 0.35f, 1.0f};
constexpr platform::Color ChallengeGold{1.0f, 0.8f, 0.2f, 1.0f};
constexpr platform::Color ChallengePlayer{0.95f, 0.3f, 0.55f, 1.0f};
constexpr platform::Color ChallengeCrowd{0.45f, 0.75f, 0.9f, 1.0f};
constexpr platform::Color ChallengeCoin{1.0f, 0.85f, 0.1f, 1.0f};
constexpr platform::Color ChallengeWindow{0.2f, 0.25f, 0.45f, 1.0f};

std::string Loc(const std::string& key) {
    return localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
}

std::string WithArgument(std::string text, const std::string& value) {
    return C7L1DWithArgument(std::move(text), value);
}

std::string N0(int64_t value) { return C7L1DNumberText(value); }

// The first match wins, so a repeated name yields one object; the lobby's crowd, twelve avatars of
// one name, is therefore collected by its own loop in Wire. Parts that start hidden must be found
// too, such as the main screen's continue button, hence the true passed to the search. An object
// without a RectTransform is not seen.
platform::GameObject* ChildNamed(platform::GameObject& window, const std::string& name) {
    for (auto* rect : window.getComponentsInChildren<platform::RectTransform>(true))
        if (rect->gameObject().name() == name) return &rect->gameObject();
    return nullptr;
}

// Gives null both when the part is missing and when it carries no text. The views accept an empty
// reference and skip that text, so a renamed label shows up as a blank line and not as a crash.
platform::UIText* TextNamed(platform::GameObject& window, const std::string& name) {
    auto* object = ChildNamed(window, name);
    return object ? object->getComponent<platform::UIText>() : nullptr;
}

platform::RectTransform* Rect(const platform::Ref<platform::GameObject>& object) {
    return object ? object->getComponent<platform::RectTransform>() : nullptr;
}

platform::GameObject& Block(platform::GameObject& parent, const std::string& name, Vector2 at, Vector2 size,
                            platform::Color colour) {
    auto& part = ui::ScreenPart(parent, name, at, size);
    part.addComponent<platform::Image>().setColor(colour);
    return part;
}

platform::UIText& Label(platform::GameObject& parent, const std::string& name, Vector2 at, Vector2 size, float font,
                        platform::Color colour = palette::Label) {
    // The text starts empty on purpose: what it says comes later from a view or from Wire, once
    // the window is open and the translations are asked for.
    return ui::ScreenLabel(ui::ScreenPart(parent, name, at, size), "", font, colour);
}

platform::GameObject& ButtonPart(platform::GameObject& parent, const std::string& name, const std::string& text,
                                 Vector2 at, Vector2 size, platform::Color colour) {
    auto& button = Block(parent, name, at, size, colour);
    button.addComponent<platform::Button>();
    ui::ScreenLabel(ui::AnchoredScreenPart(button, "Label", {0, 0}, {1, 1}), text, 24.0f, palette::Label);
    return button;
}

void OnClick(platform::GameObject* object, std::function<void()> action) {
    auto* button = object ? object->getComponent<platform::Button>() : nullptr;
    if (!button) return;
    // The old listeners go first, so that installing a handler twice still leaves one. The info
    // window depends on this: it has no view to show that it was wired before, so it passes
    // through here at each opening.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

// The platforms left to right over the sea, the start platform first.
Vector2 PlatformPosition(int index) {
    // Platforms stand 120 apart, the odd ones 30 higher. Index 0 lands at (-420, -40), index 1 at
    // (-300, -10) and index 7 at (420, -10), so eight platforms are centred on the stage. Wire
    // computes the jump and fall points from the same function, which keeps them over the drawn
    // platforms.
    return {-420.0f + 120.0f * static_cast<float>(index), -40.0f + (index % 2 == 0 ? 0.0f : 30.0f)};
}

// The avatar view on an avatar's object (every avatar of the layouts carries one).
C7L1DAvatarUI* AvatarView(const platform::Ref<platform::GameObject>& avatar) {
    return avatar ? avatar->getComponent<C7L1DAvatarUI>() : nullptr;
}

void SetAvatarOf(const platform::Ref<platform::GameObject>& avatar, const platform::Sprite& sprite) {
    if (auto* view = AvatarView(avatar)) view->SetAvatar(sprite);
}

using Tweens = platform::TweenManager;

// The start value is read from the object when the tween asks for it, not when this helper is
// called, so a move chained after a jump can begin where the jump ended. The reference is captured
// by value and looked up at each step: once the object is gone, the setter does nothing.
std::shared_ptr<platform::Tween> MoveTo(const platform::Ref<platform::GameObject>& object, Vector2 to, float duration,
                                        platform::Ease ease) {
    auto tween = std::make_shared<platform::ValueTween<Vector2>>(
        [object] {
            auto* rect = Rect(object);
            return rect ? rect->anchoredPosition : Vector2{};
        },
        [object](const Vector2& value) {
            if (auto* rect = Rect(object)) rect->anchoredPosition = value;
        },
        to, duration);
    tween->setEase(ease);
    return tween;
}

std::shared_ptr<platform::Tween> ScaleTo(const platform::Ref<platform::GameObject>& object, Vector3 to, float duration,
                                         platform::Ease ease) {
    auto tween = std::make_shared<platform::ValueTween<Vector3>>(
        [object] { return object ? object->transform().localScale() : Vector3::one(); },
        [object](const Vector3& value) {
            if (object) object->transform().setLocalScale(value);
        },
        to, duration);
    tween->setEase(ease);
    return tween;
}

// The z angle kept beside the transform: a rotation reached the short way from the last one set.
std::shared_ptr<platform::Tween> RotateTo(const platform::Ref<platform::GameObject>& object,
                                          std::shared_ptr<float> angle, float to, float duration, platform::Ease ease) {
    // All turns of one avatar share the same float, so each begins at the exact angle the last one
    // wrote. After a turn to -4 the next one to 3 covers 7 degrees; starting from the equal angle
    // 356 it would swing almost all the way round.
    auto tween = std::make_shared<platform::ValueTween<float>>(
        [angle] { return *angle; },
        [object, angle](const float& value) {
            *angle = value;
            if (object) object->transform().setLocalEulerAngles({0.0f, 0.0f, value});
        },
        to, duration);
    tween->setEase(ease);
    return tween;
}

// One hop from where the object stands to `to`, `height` canvas units above the straight line.
std::shared_ptr<platform::Tween> JumpTo(const platform::Ref<platform::GameObject>& object, Vector2 to, float height,
                                        float duration) {
    auto from = std::make_shared<Vector2>();
    // The tween runs a plain progress from 0 to 1, and its getter doubles as the moment the
    // take-off point is stored. That is why the getter has a side effect: without it `from` stays
    // at the origin and the object would leap there first.
    auto tween = std::make_shared<platform::ValueTween<float>>(
        [object, from] {
            if (auto* rect = Rect(object)) *from = rect->anchoredPosition;
            return 0.0f;
        },
        [object, from, to, height](const float& t) {
            auto* rect = Rect(object);
            if (!rect) return;
            Vector2 at = *from + (to - *from) * t;
            // A parabola that is zero at both ends and reaches `height` halfway: at t = 0.25 it
            // adds 0.75 of the height, at 0.5 all of it, at 1 nothing, so the object lands exactly
            // on `to`. The ease is linear because the arc already shapes the motion.
            at.y += height * 4.0f * t * (1.0f - t);
            rect->anchoredPosition = at;
        },
        1.0f, duration);
    tween->setEase(platform::Ease::Linear);
    return tween;
}

}  // namespace

// --- Main screen ---

void C7L1DMainScreenUI::Construct(C7L1DScreenServices services) { services_ = std::move(services); }

void C7L1DMainScreenUI::Play(const std::string& sound) {
    // The name is noted before the audio check, so the list also grows when there is no audio
    // controller.
    sounds_.push_back(sound);
    if (services_.audio) services_.audio->PlayOneShot(C7L1DScreenNames::Sounds, sound);
}

void C7L1DMainScreenUI::Open() {
    const auto& model = *services_.controller->model();
    const auto& keys = services_.controller->dataProvider()->GetLocalizationKey();
    // 1. The top block slides in from its offset.
    if (auto* rect = Rect(topContentGroup)) {
        // The laid-out position has to be read before the block is shifted, as it is the slide's
        // goal. Both branches below then start from the shifted place.
        const Vector2 home = rect->anchoredPosition;
        rect->anchoredPosition = home + animationSettings.topContentOffset;
        const auto& s = animationSettings;
        const bool curved = s.topContentEaseOption == C7L1DAnimationSettings::EaseOption::UseAnimationCurve;
        std::shared_ptr<platform::Tween> slide;
        if (curved) {
            const platform::Ref<platform::GameObject> top = topContentGroup;
            const Vector2 from = rect->anchoredPosition;
            const auto curve = s.topContentEaseCurve;
            // With a custom curve the tween itself only counts from 0 to 1 and the curve bends
            // that progress. Values above 1 carry the block past its goal, and it comes to rest at
            // home only if the curve ends at 1.
            slide = std::make_shared<platform::ValueTween<float>>([] { return 0.0f; },
                                                                  [top, from, home, curve](const float& t) {
                                                                      if (auto* moved = Rect(top))
                                                                          moved->anchoredPosition =
                                                                              from + (home - from) * curve.Evaluate(t);
                                                                  },
                                                                  1.0f, s.topContentAnimationDuration);
            slide->setEase(platform::Ease::Linear);
        } else {
            slide = MoveTo(topContentGroup, home, s.topContentAnimationDuration, s.topContentPresetEase);
        }
        slide->setId(this);
        Tweens::main().add(slide);
    }
    // 2. The platforms already left behind.
    for (int i = 1; i < model.CurrentUIStage() && i < static_cast<int>(steps.size()); ++i)
        if (steps[static_cast<size_t>(i)].stepTransform) steps[static_cast<size_t>(i)].stepTransform->setActive(false);
    // 3. Texts.
    const int stage = model.CurrentStage();
    // The stage the player last saw, as against the stage the run has reached. After a third win
    // not yet shown, stage is 3 and uiStage is 2: the texts already speak of the new stage while
    // the avatars still stand on platform 2, ready to jump.
    const int uiStage = model.CurrentUIStage();
    const auto state = model.CurrentState();
    if (headerText) headerText->text = Loc(keys.Challenge7Level1DHeaderText);
    // The start platform is no stage, so it is taken off the count: eight platforms at stage 3
    // read "3/7".
    if (levelsText) levelsText->text = std::to_string(stage) + "/" + std::to_string(static_cast<int>(steps.size()) - 1);
    if (playersText)
        playersText->text = std::to_string(services_.controller->GetRemainingUserCount(stage)) + "/" +
                            std::to_string(services_.controller->dataProvider()->GetTotalUserCount());
    if (descriptionText) {
        // The start text is the fallback, and the order of the tests matters. A full run wins over
        // all else; then a stage gained but not yet shown while playing; then a wait or a loss
        // with no stage gained. A run in play with nothing new to show keeps the start text,
        // whatever its stage.
        std::string key = keys.MainScreenDescriptionOnStartStatusText;
        if (stage == C7L1DSystemController::StageCount)
            key = keys.MainScreenDescriptionOnFinishStatusText;
        else if (uiStage < stage && state == C7L1DState::Playing)
            key = keys.MainScreenDescriptionOnLevelUpStatusText;
        else if (uiStage == stage && (state == C7L1DState::Waiting || state == C7L1DState::Lose))
            key = keys.MainScreenDescriptionOnLoseStatusText;
        descriptionText->text = Loc(key);
    }
    // 4. The pictures: the player's own, the crowd's drawn from the avatar list.
    const auto list = services_.profile ? services_.profile->ProfileAvatar() : std::vector<platform::Sprite>{};
    // Index 0 is the player here and in the transition; the rest are the crowd. Crowd pictures are
    // drawn independently of each other, so two avatars may show the same one. With an empty list
    // the crowd keeps the pictures it has.
    for (size_t i = 0; i < avatars.size(); ++i) {
        if (i == 0) {
            if (services_.profile) SetAvatarOf(avatars[0], services_.profile->GetUserSprite());
            continue;
        }
        if (list.empty()) {
            platform::Log::warning("Avatar list is empty!");
            continue;
        }
        SetAvatarOf(avatars[i],
                    list[static_cast<size_t>(services_.random->Range(0, static_cast<int32_t>(list.size()) - 1))]);
    }
    // 5. The avatars on the platform last shown.
    if (uiStage >= 0 && uiStage < static_cast<int>(steps.size())) {
        const auto& shown = steps[static_cast<size_t>(uiStage)];
        // Avatars share the platform's standing points in turn: with five points, avatar 5 stands
        // where avatar 0 does. A platform without points takes them all at its centre.
        for (size_t i = 0; i < avatars.size(); ++i)
            if (auto* rect = Rect(avatars[i]))
                rect->anchoredPosition =
                    shown.jumpTargets.empty() ? shown.position : shown.jumpTargets[i % shown.jumpTargets.size()];
    }
    // 6. The transition, when the challenge has moved on since the screen last showed it.
    if (stage != uiStage || state != model.CurrentUIState())
        PlayTransition(uiStage, state == C7L1DState::Lose ? stage + 1 : stage);
    else
        InstallContinue();  // nothing to watch: the player may leave at once
}

// Splits the avatars into those who jump on and those who fall, schedules both groups, and ends
// with the button that lets the player leave. On a loss `to` is one past the player's stage:
// beaten at stage 2, the crowd jumps from platform 2 to 3 while the player falls from 2.
void C7L1DMainScreenUI::PlayTransition(int from, int to) {
    auto& model = *services_.controller->model();
    // The state counts as shown from the start, the stage only in EndTransition. A win whose
    // screen is closed midway therefore leaves the two stages unequal, and the next Open plays the
    // jump again.
    model.SetCurrentUIState(model.CurrentState());
    transitionPlayed_ = true;
    transition_ = {};
    transition_.from = from;
    transition_.to = to;
    transition_.loss = model.CurrentState() == C7L1DState::Lose;
    const int platforms = static_cast<int>(steps.size());
    // A stage without a platform would index past the steps below, so such a transition ends at
    // once.
    if (from < 0 || from >= platforms || to < 0 || to >= platforms) {
        // Nothing to animate, but the player must still be able to leave the screen.
        EndTransition(to);
        return;
    }
    const int n = static_cast<int>(avatars.size());
    auto& random = *services_.random;
    // The draw is capped at one less than there are avatars, so that somebody can move on: three
    // avatars and a draw of 4 give 2 fallers. A single avatar gives none.
    const int fallers = std::min(random.Range(2, 4), std::max(n - 1, 0));
    std::vector<std::pair<double, int>> keyed;
    // Shuffles by giving each avatar a random key and sorting by it. The sort is stable, so equal
    // keys keep the avatars' order and the result depends on nothing but the random source.
    for (int i = 0; i < n; ++i) keyed.emplace_back(random.Fraction(), i);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> shuffled;
    for (const auto& [key, index] : keyed) shuffled.push_back(index);
    // On a loss with ten avatars and three fallers, seven of the nine others fill the winners, and
    // the remaining two fall together with the player. The three still add up.
    const int kept = n - fallers;
    if (transition_.loss) {
        // The player is passed over wherever the shuffle put it, so the drawn number falls with it.
        for (int index : shuffled)
            if (index != 0 && static_cast<int>(transition_.winners.size()) < kept) transition_.winners.push_back(index);
    } else {
        // On a win the first `kept` of the shuffle move on. If the player is not among them, it
        // takes the place of a random one, who falls instead, so the number of fallers stays as
        // drawn.
        std::vector<int> taken(shuffled.begin(), shuffled.begin() + kept);
        if (std::find(taken.begin(), taken.end(), 0) == taken.end() && !taken.empty())
            taken[static_cast<size_t>(random.Range(0, kept - 1))] = 0;
        // The player goes first in the list, since the first winner jumps without delay and takes
        // the first standing point.
        transition_.winners.push_back(0);
        for (int index : taken)
            if (index != 0) transition_.winners.push_back(index);
    }
    // Whoever is not a winner falls. The limit on a loss is n and not the drawn number because a
    // lone player draws 0 fallers and still has to fall.
    for (int index : shuffled) {
        if (static_cast<int>(transition_.losers.size()) >= (transition_.loss ? n : fallers)) break;
        if (std::find(transition_.winners.begin(), transition_.winners.end(), index) == transition_.winners.end())
            transition_.losers.push_back(index);
    }
    const auto& s = animationSettings;
    const auto& next = steps[static_cast<size_t>(to)];
    const int winners = static_cast<int>(transition_.winners.size());
    crowdSoundPlayed_ = false;
    // The first winner leaves at once, the second after mainToOthersDelay, and each later one a
    // further subsequentWinnerDelay behind. Landing points are dealt by place in this order, not
    // by avatar number, and start again from the first when they run out.
    for (int k = 0; k < winners; ++k) {
        const float delay = k == 0 ? 0.0f : s.mainToOthersDelay + s.subsequentWinnerDelay * static_cast<float>(k - 1);
        const Vector2 target = next.jumpTargets.empty()
                                   ? next.position
                                   : next.jumpTargets[static_cast<size_t>(k) % next.jumpTargets.size()];
        const int avatar = transition_.winners[static_cast<size_t>(k)];
        // The player's own jump sound belongs to a win. On a loss the first jumper is one of the
        // crowd, so the crowd's sound opens the scene.
        StartWinner(k, avatar, target, delay, avatar == 0 && !transition_.loss, avatar != 0);
    }
    // This lies one subsequentWinnerDelay beyond the last winner's own start: with seven winners
    // the last one waits five such steps, while this counts six. With fewer than two winners there
    // is no crowd to wait for.
    const float h =
        winners < 2 ? 0.0f : s.mainToOthersDelay + s.subsequentWinnerDelay * static_cast<float>(winners - 1);
    // The fall is held back by a squash, a stretch, a jump and a further 0.4 seconds, so that the
    // eye can follow the winners first. All losers get this same time and go down together.
    const float fallAt = h + s.squashDuration + s.stretchDuration + s.jumpDuration + 0.4f;
    transition_.losersFallAt = fallAt;
    for (size_t j = 0; j < transition_.losers.size(); ++j)
        StartLoser(static_cast<int>(j), transition_.losers[j], from, fallAt);
    auto end = Tweens::main().sequence();
    end->setId(this);
    // The end runs on its own clock and does not listen to the other motions. Its time leaves out
    // the losers' short squash, tilt and settle steps, so the continue button may appear while the
    // last avatars are still sinking. It also fires when nobody falls.
    end->appendInterval(fallAt + s.fallDuration + s.loserSinkDuration);
    end->appendCallback([this, to] { EndTransition(to); });
}

// Plays one avatar's jump: wait, squash, tilt, jump, squash on landing, settle. Appended steps
// follow one another, while joined ones run beside the step appended last, which is how the
// stretch and the counter-tilt happen in the air.
void C7L1DMainScreenUI::StartWinner(int, int avatar, Vector2 target, float delay, bool playerSound, bool crowdSound) {
    const auto& s = animationSettings;
    const platform::Ref<platform::GameObject> object = avatars[static_cast<size_t>(avatar)];
    auto angle = std::make_shared<float>(0.0f);
    auto sequence = Tweens::main().sequence();
    sequence->setId(this);
    sequence->appendInterval(delay);
    sequence->appendCallback([this, playerSound, crowdSound] {
        if (playerSound)
            Play("C7L1D_MainPlayerJumpNext");
        else if (crowdSound && !crowdSoundPlayed_) {
            // The crowd's jump sound is played for the first of them that leaves the platform; the
            // flag silences the others. PlayTransition clears it for the next transition.
            crowdSoundPlayed_ = true;
            Play("C7L1D_OtherPlayersJumpNext");
        }
    });
    sequence->append(ScaleTo(object, {1.08f, 0.92f, 1.0f}, s.squashDuration, platform::Ease::OutQuad));
    sequence->append(RotateTo(object, angle, 3.0f, s.squashDuration, platform::Ease::InQuad));
    auto jump = JumpTo(object, target, s.jumpHeight, s.jumpDuration);
    // The callback hangs on the jump and not on the sequence, so it runs at touchdown, before the
    // landing squash. The event is raised for each winner that lands, crowd included, and the
    // haptics listen to it.
    jump->onComplete([this] {
        Play("C7L1D_PlayerLand");
        OnPlayerJump.raise();
    });
    sequence->append(jump);
    sequence->join(RotateTo(object, angle, -4.0f, s.stretchDuration, platform::Ease::OutQuad));
    sequence->join(ScaleTo(object, {0.95f, 1.05f, 1.0f}, s.squashDuration, platform::Ease::OutSine));
    sequence->append(ScaleTo(object, {1.05f, 0.95f, 1.0f}, s.squashDuration, platform::Ease::OutQuad));
    sequence->join(RotateTo(object, angle, 3.0f, s.squashDuration, platform::Ease::OutQuad));
    // The last step returns to full size and angle 0, so that no distortion is left on an avatar
    // that stays on the stage.
    sequence->append(ScaleTo(object, {1.0f, 1.0f, 1.0f}, s.squashDuration, platform::Ease::OutQuad));
    sequence->join(RotateTo(object, angle, 0.0f, s.squashDuration, platform::Ease::OutQuad));
}

// Plays one avatar's fall: wait, squash, tilt, a low jump into the water, then sinking and fading
// until the avatar is hidden. `order` is its place among the losers and spreads them over the
// splash points.
void C7L1DMainScreenUI::StartLoser(int order, int avatar, int from, float at) {
    const auto& s = animationSettings;
    const auto& old = steps[static_cast<size_t>(from)];
    Vector2 splash = old.position;
    if (!old.fallTargets.empty()) {
        // No more than the first four fall points are used, and losers take them in turn: the
        // fifth lands where the first did. Without fall points all of them drop at the platform's
        // centre.
        const int usable = std::min(static_cast<int>(old.fallTargets.size()), 4);
        const int point = order % usable;
        splash = old.fallTargets[static_cast<size_t>(point)];
        transition_.fallPoints.push_back(point);
        platform::Log::debug("Chose fall point " + std::to_string(point) + " -- FallTarget (" +
                             std::to_string(splash.x) + ", " + std::to_string(splash.y) + ")");
    }
    // A fraction of 0 tilts by -10 degrees, 0.25 by -5 and 0.5 not at all, so the losers lean
    // differently as they go.
    const float tilt = static_cast<float>(-10.0 + 20.0 * services_.random->Fraction());
    const platform::Ref<platform::GameObject> object = avatars[static_cast<size_t>(avatar)];
    auto angle = std::make_shared<float>(0.0f);
    auto sequence = Tweens::main().sequence();
    sequence->setId(this);
    sequence->appendInterval(at);
    sequence->appendCallback([this, from] {
        Play("C7L1D_JumpFail");
        // The start platform stays up when players fall from it; any other goes down with them.
        if (from != 0) CollapseStep(from);
    });
    sequence->append(ScaleTo(object, {1.08f, 0.92f, 1.0f}, 0.1f, platform::Ease::OutQuad));
    sequence->append(RotateTo(object, angle, tilt, 0.1f, platform::Ease::Linear));
    auto jump = JumpTo(object, splash, s.jumpHeight * 0.5f, s.fallDuration);
    // The splash belongs to the moment the avatar meets the water: sound, effect and event come
    // together there, before the sinking starts.
    jump->onComplete([this, object] {
        Play("C7L1D_WaterSplash");
        if (auto* view = AvatarView(object)) view->GetParticle();
        OnLoserFall.raise();
    });
    sequence->append(jump);
    sequence->join(RotateTo(object, angle, tilt, 0.2f, platform::Ease::Linear));
    sequence->append(ScaleTo(object, {1.0f, 1.0f, 1.0f}, s.squashDuration, platform::Ease::OutQuad));
    // The sinking starts from the splash point itself, so the avatar goes straight down; its mask
    // closes alongside. The object is switched off only after that, as a hidden one would cut the
    // fade short.
    sequence->append(MoveTo(object, {splash.x, splash.y - s.sinkDepth}, s.loserSinkDuration, platform::Ease::InCubic));
    if (auto* view = AvatarView(object)) sequence->join(view->AnimateMask(1.2f, s.loserFadeDuration));
    sequence->join(RotateTo(object, angle, tilt, s.loserSinkDuration, platform::Ease::Linear));
    sequence->appendCallback([object] {
        if (object) object->setActive(false);
    });
}

void C7L1DMainScreenUI::CollapseStep(int index) {
    // Index 0 is refused as well as anything past the end, because the start platform has neither
    // a view nor a sinking.
    if (index < 1 || index >= static_cast<int>(steps.size())) return;
    transition_.collapsed = true;
    const auto& step = steps[static_cast<size_t>(index)];
    // The view list leaves out the start platform and so runs one behind the steps: platform 3 has
    // its view at index 2. A platform without a view still sinks, just without effect and fade.
    auto* view = static_cast<size_t>(index) <= stepsUI.size() ? stepsUI[static_cast<size_t>(index - 1)].get() : nullptr;
    // The platform's picture goes through its own material, so that its mask can hide it.
    if (view && view->stepImage) view->SetStepUI(view->stepImage->sprite);
    Play("C7L1D_PlayersAndPlatformSink");
    if (view) view->GetStepParticle();
    const auto object = step.stepTransform;
    auto* rect = Rect(object);
    if (!rect) return;
    auto sequence = Tweens::main().sequence();
    sequence->setId(this);
    // The offset is added to the height, so its sign decides the direction: a negative one takes
    // the platform down.
    sequence->append(MoveTo(object,
                            {rect->anchoredPosition.x, rect->anchoredPosition.y + animationSettings.stepSinkOffset},
                            animationSettings.stepSinkDuration, platform::Ease::Linear));
    if (view) sequence->join(view->AnimateMask(1.0f, animationSettings.stepFadeDuration));
    // Hidden for good on this window. A later window reaches the same picture through Open, which
    // switches off the platforms before the shown stage.
    sequence->appendCallback([object] {
        if (object) object->setActive(false);
    });
}

void C7L1DMainScreenUI::EndTransition(int to) {
    // From here on the new stage counts as seen, so the next opening finds nothing left to animate
    // for it.
    services_.controller->model()->SetCurrentUIStage(to);
    InstallContinue();
}

// Shows the way out and decides where it leads. It is reached at once when there is nothing to
// watch, and otherwise from the end of the transition, so a tap cannot skip the scene.
void C7L1DMainScreenUI::InstallContinue() {
    if (tapToContinueButton) tapToContinueButton->setActive(true);
    const auto services = services_;
    const auto names = services_.controller->dataProvider()->GetPopupNames();
    // The handler carries copies of the services and names instead of the screen. Whether the run
    // is finished is asked at the click: a finished run goes on to the win screen, any other just
    // closes this one.
    OnClick(tapToContinueButton.get(), [services, names] {
        const auto popups = services.popups.lock();
        if (!popups) return;
        if (services.controller->IsAtFinishState())
            popups->CloseThenOpenPopup(names.MainScreeName, names.WinScreenName, true);
        else
            popups->ClosePopup(names.MainScreeName);
    });
}

void C7L1DMainScreenUI::onDestroy() {
    // The screen's motions end with it: their callbacks would touch a closed screen.
    Tweens::main().kill(this);
    // A loss turns into the wait when the screen goes away, not when the player loses, so the run
    // is still in its lose state while the fall is being shown.
    if (services_.controller && services_.controller->IsAtLoseState()) services_.controller->WaitingChallenge();
}

// --- Lobby ---

void C7L1DLobbyScreenUI::Construct(C7L1DScreenServices services) {
    services_ = std::move(services);
    // Read once here, so Construct has to run before Open, whose counter runs up to this number.
    maxPlayer = services_.controller->dataProvider()->GetTotalUserCount();
}

void C7L1DLobbyScreenUI::Open() {
    auto& model = *services_.controller->model();
    // The join is marked as shown here. Otherwise the main screen, which the lobby leads to, would
    // find a state it had not shown and start a transition with no stage gained.
    model.SetCurrentUIState(model.CurrentState());
    shown_ = 0;
    if (playerCounterText) playerCounterText->text = "0/" + std::to_string(maxPlayer);
    auto counter = std::make_shared<platform::ValueTween<float>>(
        [] { return 0.0f; },
        [this](const float& value) {
            // The tween's fraction is rounded to the nearest whole player, so the text ends on
            // maxPlayer exactly.
            const int32_t count = static_cast<int32_t>(std::nearbyint(value));
            if (playerCounterText) playerCounterText->text = std::to_string(count) + "/" + std::to_string(maxPlayer);
            // The slow start of the ease gives many steps the same number, and those raise
            // nothing. A step that skips numbers, say from 40 to 55, raises the event once, so
            // listeners hear increases and not players.
            if (count > shown_) {
                shown_ = count;
                OnLobbyCountIncremented.raise();
            }
        },
        static_cast<float>(maxPlayer), animationDuration);
    counter->setEase(platform::Ease::InExpo).setId(this);
    Tweens::main().add(counter);
    const auto audio = services_.audio;
    // Brings one avatar in: shown, shrunk to nothing, then grown to full size after its delay. The
    // player's sound comes when its pop is done, the crowd's as each pop starts.
    const auto pop = [this, audio](const platform::Ref<platform::GameObject>& avatar, float delay, bool soundAtStart) {
        if (!avatar) return;
        avatar->setActive(true);
        avatar->transform().setLocalScale(Vector3::zero());
        auto scale = ScaleTo(avatar, Vector3::one(), 0.5f, platform::Ease::OutBack);
        scale->setDelay(delay).setId(this);
        const auto sound = [audio] {
            if (audio) audio->PlayOneShot(C7L1DScreenNames::Sounds, "C7L1D_PlayerAvatarCountPop");
        };
        if (soundAtStart)
            scale->onStart(sound);
        else
            scale->onComplete(sound);
        Tweens::main().add(scale);
    };
    if (services_.profile) SetAvatarOf(mainPlayerAvatar, services_.profile->GetUserSprite());
    pop(mainPlayerAvatar, 0.0f, false);
    const auto list = services_.profile ? services_.profile->ProfileAvatar() : std::vector<platform::Sprite>{};
    // The half second taken off is the length of one pop, so that the last avatar is full-size as
    // the counter ends. For example, 3.5 seconds and 13 profiles give a spacing of 0.25: the
    // twelfth other starts at 3.0 and is done at 3.5. The lower bound of 1 avoids a division by
    // zero for a single profile.
    const float spacing = (animationDuration - 0.5f) / static_cast<float>(std::max(maxDisplayedProfiles - 1, 1));
    for (size_t i = 0; i < otherPlayerAvatars.size(); ++i) {
        if (!list.empty())
            SetAvatarOf(otherPlayerAvatars[i],
                        list[static_cast<size_t>(services_.random->Range(0, static_cast<int32_t>(list.size()) - 1))]);
        pop(otherPlayerAvatars[i], spacing * static_cast<float>(i + 1), true);
    }
}

void C7L1DLobbyScreenUI::onDestroy() { Tweens::main().kill(this); }

// --- Win screen ---

void C7L1DWinScreenUI::Construct(C7L1DScreenServices services) { services_ = std::move(services); }

// Shows the prize and prepares the claim; nothing is paid here. The coin counter follows the
// inventory meant for display, while Claim pays into the player's own.
void C7L1DWinScreenUI::Open() {
    const auto& keys = services_.controller->dataProvider()->GetLocalizationKey();
    const int32_t reward = services_.controller->GetWinningReward();
    if (titleText) titleText->text = Loc(keys.WinScreenCongratulationsText);
    if (rewardAmountText) rewardAmountText->text = N0(reward);
    // The player is one of those left after stage 7 and is taken off: with 5 remaining, the text
    // says 4.
    if (rewardShareText)
        rewardShareText->text = WithArgument(Loc(keys.WinScreenRewardShareText),
                                             std::to_string(services_.controller->GetRemainingUserCount(7) - 1));
    if (claimText) claimText->text = Loc("Tap to Claim");
    if (services_.audio) services_.audio->PlayOneShot(C7L1DScreenNames::Sounds, "C7L1D_WinStinger");
    const auto shownCoins = [this]() -> std::shared_ptr<data::ConsumableItem> {
        const auto items = services_.uiPlayerData ? services_.uiPlayerData->consumableData() : nullptr;
        return items ? (*items)["VirtualCurrency"] : nullptr;
    };
    if (const auto coins = shownCoins()) {
        if (coinText) coinText->text = std::to_string(coins->amount());
        // Whoever changes the displayed coins makes the counter run from the old amount to the new
        // one within a second. Going from 100 to 250 it reads 175 halfway. In this screen the
        // change comes from the coins' landing.
        coinItem_ = coins->OnChanged().connect([this](data::ConsumableItem& updated, const data::ConsumableItem& old) {
            const int64_t from = old.amount();
            const int64_t to = updated.amount();
            auto count = std::make_shared<platform::ValueTween<float>>(
                [] { return 0.0f; },
                [this, from, to](const float& t) {
                    if (coinText)
                        coinText->text = std::to_string(static_cast<int64_t>(
                            std::floor(static_cast<double>(from) + static_cast<double>(to - from) * t)));
                },
                1.0f, 1.0f);
            count->setEase(platform::Ease::Linear).setId(this);
            Tweens::main().add(count);
        });
    }
    // The prize pops in while its amount counts up; the claim waits for both.
    if (rewardContainer) {
        rewardContainer->setActive(true);
        rewardContainer->transform().setLocalScale(Vector3::zero());
    }
    if (rewardAmountText) rewardAmountText->text = "0";
    // The pop takes 0.3 seconds and the count beside it 0.8, and the callback waits for the longer
    // one. A claim is thus accepted from 0.8 seconds on; earlier clicks fall through Claim's first
    // check.
    auto popIn = Tweens::main().sequence();
    popIn->setId(this);
    popIn->append(ScaleTo(rewardContainer, Vector3::one(), 0.3f, platform::Ease::OutBack));
    const platform::Ref<platform::UIText> amount = rewardAmountText;
    auto counting = std::make_shared<platform::ValueTween<float>>([] { return 0.0f; },
                                                                  [amount](const float& value) {
                                                                      if (amount)
                                                                          amount->text =
                                                                              N0(static_cast<int64_t>(value));
                                                                  },
                                                                  static_cast<float>(reward), 0.8f);
    counting->setEase(platform::Ease::Linear);
    popIn->join(counting);
    popIn->appendCallback([this] { readyForClick = true; });
}

// One button with two meanings: it claims the prize until the prize has shrunk away, then it
// closes the screen. Clicks between the two reach Claim and are turned away there.
void C7L1DWinScreenUI::OnButton() {
    if (continueInstalled) {
        if (const auto popups = services_.popups.lock())
            popups->ClosePopup(services_.controller->dataProvider()->GetPopupNames().WinScreenName);
        return;
    }
    Claim();
}

void C7L1DWinScreenUI::Claim() {
    if (!readyForClick || rewardClaimed) return;
    // Cleared before anything is paid, so a second click cannot enter while the first is being
    // handled. It is not set again after a failure: the player goes on to continue.
    readyForClick = false;
    const auto reward = services_.controller->GetConsumableReward();
    const auto items = services_.playerData ? services_.playerData->consumableData() : nullptr;
    const auto& model = services_.controller->model();
    // This mark belongs to the run and is kept in the model, whereas rewardClaimed knows about
    // this screen alone. A null inventory or a mark already set stops the grant before any
    // transaction begins.
    const bool paidBefore = model && model->IsPrizeClaimed();
    // The claimed mark is written as the grant is found valid, before the inventory changes, so
    // that no later opening of this screen (nor a restart) can pay the run's prize twice.
    const bool granted = !paidBefore && items && data::Transaction<data::ConsumableData>(*items, [&model] {
                                                     if (model) model->SetIsPrizeClaimed(true);
                                                 }).AddThenCommit(*reward);
    // Three outcomes. A prize paid earlier counts as claimed but brings no coins; a fresh grant is
    // reported and heard; a failed one is logged and leaves rewardClaimed unset. In all three
    // cases the prize then shrinks away and the player can leave.
    if (paidBefore) {
        rewardClaimed = true;
        platform::Log::info("C7L1DWinScreenUI (Claim) | the prize of this run was claimed before");
    } else if (granted) {
        rewardClaimed = true;
        services_.controller->SendEarnVirtualCurrency(*reward);
        if (services_.audio) services_.audio->PlayOneShot(C7L1DScreenNames::Sounds, "C7L1D_WinCoinReward");
    } else {
        platform::Log::error(data::transactionFailedLine("C7L1DWinScreenUI", "Claim"));
    }
    auto shrink = Tweens::main().sequence();
    shrink->setId(this);
    shrink->append(ScaleTo(rewardContainer, Vector3::zero(), 0.3f, platform::Ease::InBack));
    // The reward is captured by shared pointer so that it lives on until the coins land. Continue
    // is unlocked only here, once the prize is gone, so a quick double click does not close the
    // screen.
    shrink->appendCallback([this, granted, reward] {
        if (rewardContainer) rewardContainer->setActive(false);
        if (granted) StartCoinFlight(reward);
        if (claimText) claimText->text = Loc("Tap to Continue");
        continueInstalled = true;
    });
}

// Pure show: the prize was already paid in Claim, so a missing parent, prefab or scene skips the
// flight without any effect on the payment.
void C7L1DWinScreenUI::StartCoinFlight(const std::shared_ptr<data::ConsumableData>& reward) {
    if (!coinSpawnParent || !coinPrefab || !coinSpawnParent->scene()) return;
    auto& made = coinSpawnParent->scene()->instantiate(*coinPrefab, coinSpawnParent.get());
    constexpr float unit = economy::flights::ConsumableItemInOut::kPixelsPerUnit;
    // The offset is given in world units and the spawn point in canvas pixels, hence the
    // conversion before they are added.
    if (auto* rect = made.getComponent<platform::RectTransform>())
        rect->anchoredPosition = coinSpawnPoint + Vector2{coinSpawnOffset.x * unit, coinSpawnOffset.y * unit};
    const platform::Ref<C7L1DCoinInOut> coins(made.getComponent<C7L1DCoinInOut>());
    if (coins) coins->Construct(services_.audio);
    if (coinBar) coinBar->setActive(true);
    // The counter pulses as the coins set off: up and back twice, then a smaller settle twice.
    auto pulse = Tweens::main().sequence();
    pulse->setId(this);
    auto grow = ScaleTo(coinBar, {1.2f, 1.2f, 1.0f}, 0.15f, platform::Ease::OutQuad);
    // Two yoyo loops make one trip out and one back. The growth takes 0.3 seconds in all and the
    // settling 0.2, so the bar pulses for half a second.
    grow->setLoops(2, platform::LoopType::Yoyo);
    pulse->append(grow);
    auto settle = ScaleTo(coinBar, Vector3::one(), 0.1f, platform::Ease::OutQuad);
    settle->setLoops(2, platform::LoopType::Yoyo);
    pulse->append(settle);

    auto flight = Tweens::main().sequence();
    flight->setId(this);
    flight->appendInterval(0.2f);
    const auto shown = services_.uiPlayerData;
    const platform::Ref<platform::Transform> target = targetTransform;
    // The coins and their target are looked up again after the wait, as either may be gone by
    // then; in that case the flight is dropped.
    flight->appendCallback([this, coins, target, shown, reward] {
        if (!coins || !target) return;
        coins->PlayDefaultAnimation(
            [this, shown, reward] {
                platform::Log::info("Coins reached target!");
                // The player's own inventory has held the prize since the claim, and the displayed
                // one catches up now. This addition fires the change listener set in Open, so the
                // counter starts running as the coins arrive.
                if (shown && shown->consumableData()) shown->consumableData()->Add(*reward);
                OnCoinsReachedTarget.raise();
            },
            *target);
    });
}

void C7L1DWinScreenUI::onDestroy() {
    // Both the tweens and the inventory listener hold a bare pointer to this screen. The inventory
    // outlives the window, so without the disconnect a later coin change would call into a
    // destroyed view.
    Tweens::main().kill(this);
    coinItem_.disconnect();
}

// --- The popups ---

namespace {

// An effect of the stage, hidden until its view shows it.
platform::GameObject& Effect(platform::GameObject& parent, const std::string& name, platform::Color colour) {
    auto& part = ui::ScreenPart(parent, name, {0.0f, -10.0f}, {60.0f, 60.0f});
    auto& burst = part.addComponent<platform::UIParticle>();
    burst.setColor(colour);
    // The effect lies over its element and must not take the taps meant for it, as platforms and
    // avatars open info bubbles.
    burst.raycastTarget = false;
    part.setActive(false);
    return part;
}

// An avatar of a layout with its view; on the stage it also makes a splash in the water.
C7L1DAvatarUI& AvatarPart(platform::GameObject& avatar, bool splash) {
    auto& view = avatar.addComponent<C7L1DAvatarUI>();
    // The object must already carry its image, which holds for parts made by Block. The view draws
    // the avatar's picture through it.
    view.avatarImage = avatar.getComponent<platform::Image>();
    if (splash) view.fallParticle = &Effect(avatar, C7L1DScreenNames::SplashEffect, ChallengeSea);
    return view;
}

std::shared_ptr<platform::GameObject> Window(const std::string& name, Vector2 size) {
    std::shared_ptr<platform::GameObject> content = platform::GameObject::createDetached("Content_" + name);
    ui::PlaceScreenPart(*content, {0.0f, 0.0f}, size);
    content->addComponent<platform::Image>().setColor(ChallengeWindow);
    return content;
}

// The part names used here and in the other builders are looked up by Wire. The reward's texts sit
// inside their own block, and Wire searches that block alone for them.
std::shared_ptr<ui::popups::Popup> StartPopup(const C7L1DPopupNamesSO& names) {
    auto content = Window(names.StartPopupName, {460.0f, 340.0f});
    Label(*content, "Title", {0.0f, 130.0f}, {420.0f, 50.0f}, 32.0f);
    Label(*content, "Description", {0.0f, 60.0f}, {420.0f, 70.0f}, 20.0f);
    auto& reward = Block(*content, "C7L1DReward", {0.0f, -10.0f}, {240.0f, 56.0f}, ChallengeGold);
    Block(reward, "RewardIcon", {-90.0f, 0.0f}, {48.0f, 48.0f}, platform::Color::white());
    Label(reward, "RewardTitle", {25.0f, 14.0f}, {180.0f, 24.0f}, 16.0f, palette::Ink);
    Label(reward, "Reward", {25.0f, -12.0f}, {180.0f, 30.0f}, 22.0f, palette::Ink);
    Label(*content, "Timer", {0.0f, -60.0f}, {300.0f, 30.0f}, 20.0f);
    ButtonPart(*content, C7L1DScreenNames::StartButton, "Start", {-80.0f, -120.0f}, {140.0f, 56.0f}, palette::Go);
    ButtonPart(*content, C7L1DScreenNames::CloseButton, "Close", {80.0f, -120.0f}, {140.0f, 56.0f}, palette::Muted);
    ButtonPart(*content, C7L1DScreenNames::InfoButton, "?", {190.0f, 130.0f}, {50.0f, 50.0f}, palette::Action);
    return ui::popups::PopupFrom(names.StartPopupName, content);
}

std::shared_ptr<ui::popups::Popup> LobbyPopup(const C7L1DPopupNamesSO& names) {
    auto content = Window(names.LobbyScreenName, {560.0f, 420.0f});
    Label(*content, "Title", {0.0f, 170.0f}, {500.0f, 50.0f}, 32.0f);
    Label(*content, "Description", {0.0f, 120.0f}, {500.0f, 40.0f}, 20.0f);
    Label(*content, "PlayerCounter", {0.0f, 70.0f}, {300.0f, 50.0f}, 34.0f, ChallengeGold);
    auto& main = AvatarPart(Block(*content, "C7L1DLobbyPlayer", {0.0f, 0.0f}, {70.0f, 70.0f}, ChallengePlayer), false)
                     .gameObject();
    main.setActive(false);
    for (int i = 0; i < 12; ++i) {
        // Twelve avatars 40 apart run from -220 to 220, centred in the window. They start hidden,
        // as the player's does, and the lobby view pops them in one after another.
        const float x = -220.0f + 40.0f * static_cast<float>(i);
        auto& other =
            AvatarPart(Block(*content, "C7L1DLobbyAvatar", {x, -80.0f}, {34.0f, 34.0f}, ChallengeCrowd), false)
                .gameObject();
        other.setActive(false);
    }
    ButtonPart(*content, C7L1DScreenNames::TapToContinue, "Continue", {0.0f, -170.0f}, {200.0f, 56.0f}, palette::Go);
    return ui::popups::PopupFrom(names.LobbyScreenName, content);
}

std::shared_ptr<ui::popups::Popup> MainPopup(const C7L1DPopupNamesSO& names) {
    auto content = Window(names.MainScreeName, {1000.0f, 560.0f});
    auto& top = ui::ScreenPart(*content, "TopContent", {0.0f, 200.0f}, {960.0f, 140.0f});
    Label(top, "Title", {0.0f, 40.0f}, {900.0f, 50.0f}, 32.0f);
    Label(top, "Description", {0.0f, 0.0f}, {900.0f, 36.0f}, 20.0f);
    // Near enough the middle to stay on a narrow window, where the stage runs off its sides.
    Label(top, "Levels", {-130.0f, -40.0f}, {160.0f, 36.0f}, 24.0f, ChallengeGold);
    Label(top, "Players", {130.0f, -40.0f}, {160.0f, 36.0f}, 24.0f, ChallengeGold);
    auto& stage = ui::ScreenPart(*content, C7L1DScreenNames::Stage, {0.0f, -60.0f}, {980.0f, 320.0f});
    Block(stage, C7L1DScreenNames::Backdrop, {0.0f, 0.0f}, {980.0f, 320.0f}, platform::Color::white());
    Block(stage, "C7L1DWater", {0.0f, -110.0f}, {980.0f, 100.0f}, ChallengeSea);
    // The pot waits over the last platform.
    auto& prize = Block(stage, C7L1DScreenNames::Prize,
                        PlatformPosition(C7L1DScreenNames::PlatformCount - 1) + Vector2{0.0f, 70.0f}, {56.0f, 56.0f},
                        platform::Color::white());
    Label(prize, "PrizeAmount", {0.0f, -38.0f}, {120.0f, 22.0f}, 16.0f, ChallengeGold);
    for (int i = 0; i < C7L1DScreenNames::PlatformCount; ++i) {
        // The name ends in the platform's number, which is how Wire puts the platforms back in
        // order. The start is coral, number 7 gold, those between sand.
        auto& platform =
            Block(stage, C7L1DScreenNames::Platform + std::to_string(i), PlatformPosition(i), {100.0f, 24.0f},
                  i == 0 ? ChallengeStartPlatform : (i == 7 ? ChallengeGold : ChallengePlatform));
        auto* image = platform.getComponent<platform::Image>();
        image->sprite.name = C7L1DScreenNames::PlatformSprite;
        // The start platform never sinks; the others carry their view and their sink effect.
        if (i == 0) continue;
        auto& view = platform.addComponent<C7L1DStepUI>();
        view.stepImage = image;
        view.fallParticle = &Effect(platform, C7L1DScreenNames::SinkEffect, ChallengePlatform);
    }
    // The whole field begins on the start platform's centre; Open moves the avatars to the stage
    // last shown before anything is animated. Number 0 is the player and gets its own colour.
    for (int i = 0; i < C7L1DScreenNames::AvatarCount; ++i)
        AvatarPart(Block(stage, C7L1DScreenNames::Avatar + std::to_string(i), PlatformPosition(0), {26.0f, 26.0f},
                         i == 0 ? ChallengePlayer : ChallengeCrowd),
                   true);
    auto& tap = ButtonPart(*content, C7L1DScreenNames::TapToContinue, "Tap to Continue", {0.0f, -240.0f},
                           {260.0f, 50.0f}, palette::Go);
    // Hidden until the screen has nothing left to play; InstallContinue shows it.
    tap.setActive(false);
    return ui::popups::PopupFrom(names.MainScreeName, content);
}

// The prize's five coins, turning through the win coin's frames, with a burst for each landing;
// made once and shared by every win screen.
std::shared_ptr<const platform::GameObject> C7L1DCoinTemplate() {
    // A function-local static is built at the first call and then shared. It is handed out as
    // const, so a win screen has to make its own instance instead of changing the template.
    static const std::shared_ptr<const platform::GameObject> made = [] {
        constexpr int coinFrames = 8;
        constexpr int flyingCoins = 5;
        std::shared_ptr<platform::GameObject> root = platform::GameObject::createDetached("C7L1DCoins");
        ui::PlaceScreenPart(*root, {0.0f, 0.0f}, {40.0f, 40.0f});
        auto& coins = root->addComponent<C7L1DCoinInOut>();
        coins.animationValues.moveAnimationInterval = 0.1f;
        coins.animationValues.moveType = platform::Ease::InQuad;
        for (int frame = 0; frame < coinFrames; ++frame)
            coins.mainImgAnimationFrames.push_back(platform::Sprite{"GameWinCoin_" + std::to_string(frame)});
        for (int i = 0; i < flyingCoins; ++i) {
            auto& coin = ui::ScreenPart(*root, "C7L1DCoin", {0.0f, 0.0f}, {36.0f, 36.0f});
            auto& image = coin.addComponent<platform::Image>();
            image.sprite = coins.mainImgAnimationFrames.front();
            image.raycastTarget = false;
            // The coins wait hidden inside the template, so that nothing lies on the window
            // between the making of the instance and the flight.
            coin.setActive(false);
            coins.coinImages.emplace_back(&image);
        }
        std::shared_ptr<platform::GameObject> burst = platform::GameObject::createDetached("C7L1DCoinBurst");
        ui::PlaceScreenPart(*burst, {0.0f, 0.0f}, {60.0f, 60.0f});
        burst->addComponent<platform::UIParticle>().setColor(ChallengeCoin);
        // The burst is a template of its own and not a child of the coins, so instantiating the
        // coins does not place one on the window by itself.
        coins.UIParticle = burst;
        return std::shared_ptr<const platform::GameObject>(std::move(root));
    }();
    return made;
}

std::shared_ptr<ui::popups::Popup> WinPopup(const C7L1DPopupNamesSO& names) {
    auto content = Window(names.WinScreenName, {520.0f, 560.0f});
    Label(*content, "Title", {0.0f, 230.0f}, {480.0f, 50.0f}, 32.0f);
    Block(*content, "C7L1DWinPlayer", {0.0f, 150.0f}, {80.0f, 80.0f}, ChallengePlayer);
    auto& prize = Block(*content, "RewardContainer", {0.0f, 40.0f}, {260.0f, 90.0f}, ChallengeGold);
    Label(prize, "RewardAmount", {0.0f, 0.0f}, {240.0f, 70.0f}, 40.0f, palette::Ink);
    Label(*content, "RewardShare", {0.0f, -40.0f}, {480.0f, 40.0f}, 20.0f);
    auto& bar = Block(*content, "CoinBar", {0.0f, 200.0f}, {200.0f, 40.0f}, palette::Offer);
    auto& icon = ui::ScreenPart(bar, "CoinIcon", {-76.0f, 0.0f}, {32.0f, 32.0f}).addComponent<platform::Image>();
    icon.sprite = platform::Sprite{"FlightCoin"};
    icon.raycastTarget = false;
    Label(bar, "CoinText", {16.0f, 0.0f}, {150.0f, 36.0f}, 22.0f);
    // The button has no text yet because its label changes: the win view writes the claim text on
    // opening and the continue text once the prize is gone.
    ButtonPart(*content, C7L1DScreenNames::WinButton, "", {0.0f, -200.0f}, {240.0f, 60.0f}, palette::Go);
    return ui::popups::PopupFrom(names.WinScreenName, content);
}

std::shared_ptr<ui::popups::Popup> WaitingPopup(const C7L1DPopupNamesSO& names) {
    auto content = Window(names.WaitingPopupName, {440.0f, 300.0f});
    Label(*content, "Title", {0.0f, 110.0f}, {400.0f, 50.0f}, 32.0f);
    Label(*content, "Description", {0.0f, 40.0f}, {400.0f, 60.0f}, 20.0f);
    Label(*content, "Countdown", {0.0f, -20.0f}, {300.0f, 50.0f}, 34.0f, ChallengeGold);
    ButtonPart(*content, C7L1DScreenNames::CloseButton, "Close", {0.0f, -100.0f}, {160.0f, 56.0f}, palette::Muted);
    return ui::popups::PopupFrom(names.WaitingPopupName, content);
}

std::shared_ptr<ui::popups::Popup> InfoPopup(const C7L1DPopupNamesSO& names) {
    auto content = Window(names.InfoScreenName, {520.0f, 400.0f});
    // The lines stand at heights 140, 80, 20 and -40. Their names count from 1, and Wire fills
    // them with the same numbering.
    for (int i = 0; i < 4; ++i)
        Label(*content, "InfoText" + std::to_string(i + 1), {0.0f, 140.0f - 60.0f * static_cast<float>(i)},
              {480.0f, 50.0f}, 20.0f);
    ButtonPart(*content, C7L1DScreenNames::CloseButton, "Close", {0.0f, -150.0f}, {160.0f, 56.0f}, palette::Muted);
    return ui::popups::PopupFrom(names.InfoScreenName, content);
}

// The screens' events as the UI haptics hear them. Each lives on the screen's own window, with
// the haptic component that asks for the events when it is enabled.
class C7L1DMainScreenHapticEvents final : public ui::haptics::IChallengeMainScreenEvents {
public:
    // The screen is held by reference and not owned. The adapter passes on the screen's own event
    // object, so a listener connected through it hears exactly what the screen raises.
    explicit C7L1DMainScreenHapticEvents(C7L1DMainScreenUI& screen) : screen_(screen) {}
    platform::Event<>& OnPlayerJump() override { return screen_.OnPlayerJump; }
    platform::Event<>& OnLoserFall() override { return screen_.OnLoserFall; }

private:
    C7L1DMainScreenUI& screen_;
};

class C7L1DLobbyHapticEvents final : public ui::haptics::IChallengeLobbyEvents {
public:
    explicit C7L1DLobbyHapticEvents(C7L1DLobbyScreenUI& lobby) : lobby_(lobby) {}
    platform::Event<>& OnLobbyCountIncremented() override { return lobby_.OnLobbyCountIncremented; }

private:
    C7L1DLobbyScreenUI& lobby_;
};

// A haptic component of the window, enabled once it has its pattern, its services and its events.
template <class Haptic, class Events, class Screen>
Haptic& AddHaptic(platform::GameObject& window, Screen& screen, const C7L1DScreenServices& services,
                  std::shared_ptr<const ui::haptics::UIHapticConstantScriptableObject> pattern,
                  utilities::common::CoroutineRunner* runner) {
    auto& haptic = window.addComponent<Haptic>();
    // The component asks for its events as it is enabled, so it is switched off while its fields
    // are still empty. Switching it on has to stay the last step, or it would ask before there is
    // anything to connect to.
    haptic.setEnabled(false);
    haptic.hapticConstantScriptableObject = std::move(pattern);
    haptic.Construct(services.settings, runner, services.haptics);
    // The two haptics name their event source differently. The choice must be made at compile
    // time, because the branch not taken would refer to a member that the other type lacks.
    if constexpr (std::is_same_v<Events, C7L1DLobbyHapticEvents>)
        haptic.lobbyScreenUI = std::make_shared<Events>(screen);
    else
        haptic.mainScreenUI = std::make_shared<Events>(screen);
    haptic.setEnabled(true);
    return haptic;
}

// The pot's label: its picture, amount and title from the record.
C7L1DRewardLabelUI& AddRewardLabel(platform::GameObject& object, const C7L1DScreenServices& services,
                                   platform::GameObject* icon, platform::UIText* count, platform::UIText* title) {
    // Icon and title are optional. The start popup passes both, while the prize on the stage
    // serves as its own picture and has no title.
    auto& label = object.addComponent<C7L1DRewardLabelUI>();
    label.rewardSprite = platform::Sprite{C7L1DScreenNames::RewardIcon};
    if (icon) label.rewardImage = icon->getComponent<platform::Image>();
    label.rewardCountText = count;
    label.rewardTitleText = title;
    label.Construct(services.controller->dataProvider());
    return label;
}

// The stage's info bubbles: the player's avatar tells how many players are left, each platform
// how to reach it, the prize how to win it. Each bubble opens below its element.
void AddStageBubbles(platform::GameObject& window, const C7L1DScreenServices& services) {
    if (!services.popovers) return;
    // One bubble template serves all the elements of the stage; what a bubble says follows from
    // the type given to its listener.
    auto& popover = economy::flights::MakeRewardPopoverTemplate(window, nullptr);
    const platform::Ref<ui::popovers::PopoverUI> bubble(&popover);
    const auto add = [&](platform::GameObject* object, C7L1DStepButtonListener::ButtonType type, float below) {
        if (!object) return;
        auto* button = object->getComponent<platform::Button>();
        // Platforms, avatars and the prize are plain images, so they get a button here to become
        // tappable. A button that is already there is kept, since handlers may hang on it.
        if (!button) button = &object->addComponent<platform::Button>();
        // The bubble is tied to a tiny child below the element, and as a child it moves along when
        // the avatar jumps or the platform sinks.
        auto& anchor = ui::ScreenPart(*object, C7L1DScreenNames::BubbleAnchor, {0.0f, -below}, {1.0f, 1.0f});
        auto& listener = object->addComponent<C7L1DStepButtonListener>();
        listener.popoverPrefab = bubble;
        listener.parentTransform = &anchor.transform();
        listener.buttonType = type;
        listener.popoverButton = button;
        listener.Construct(services.controller, services.popovers);
    };
    using Type = C7L1DStepButtonListener::ButtonType;
    add(ChildNamed(window, C7L1DScreenNames::Avatar + std::string("0")), Type::Avatar, 80.0f);
    for (int i = 0; i < C7L1DScreenNames::PlatformCount; ++i)
        add(ChildNamed(window, C7L1DScreenNames::Platform + std::to_string(i)), Type::Step, 80.0f);
    add(ChildNamed(window, C7L1DScreenNames::Prize), Type::Reward, 100.0f);
}

// Gives each opened challenge popup its view and its buttons' handlers.
class C7L1DScreensWiring final : public platform::Cloneable<C7L1DScreensWiring> {
public:
    C7L1DScreensWiring() = default;
    // Neither the services, the runner nor the subscription is copied. A cloned owner thus does
    // not wire each window a second time; its copy stays idle until it is constructed.
    C7L1DScreensWiring(const C7L1DScreensWiring& other) : Cloneable(other) {}

    // The routine runner of the screens' vibrations, which outlives each window.
    platform::Ref<utilities::common::CoroutineRunner> runner;

    void Construct(C7L1DScreenServices services) {
        services_ = std::move(services);
        // The manager is kept weakly and the subscription stored beside the services. When no
        // manager exists, nothing is connected and the windows stay bare.
        if (const auto popups = services_.popups.lock())
            opened_ =
                popups->PopupOpened.connect([this](const ui::popups::PopupManager::PopupPtr& popup) { Wire(popup); });
    }

private:
    // Turns a bare window into a working popup. The order is the same in most branches: leave
    // early if the window was wired before, add the view, fill its references, then open it,
    // because Open writes and animates through those references at once.
    void Wire(const ui::popups::PopupManager::PopupPtr& popup) {
        auto* window = popup ? popup->ObjectInScene.get() : nullptr;
        if (!window) return;
        const auto& names = services_.controller->dataProvider()->GetPopupNames();
        const auto& keys = services_.controller->dataProvider()->GetLocalizationKey();
        const auto& name = popup->name();
        const auto services = services_;
        // Captures copies of the services and the popup's name, since the click comes long after
        // this call has returned.
        const auto close = [services, name] {
            if (const auto popups = services.popups.lock()) popups->ClosePopup(name);
        };
        if (name == names.StartPopupName) {
            // A window shown again keeps its views and its buttons' listeners.
            if (auto* shown = window->getComponent<C7L1DStartPopupUI>()) return shown->Open();
            auto& start = window->addComponent<C7L1DStartPopupUI>();
            start.titleText = TextNamed(*window, "Title");
            start.descriptionText = TextNamed(*window, "Description");
            start.Construct(services_.controller->dataProvider(), services_.controller->model());
            start.Open();
            if (auto* reward = ChildNamed(*window, "C7L1DReward"))
                AddRewardLabel(*reward, services_, ChildNamed(*reward, "RewardIcon"), TextNamed(*reward, "Reward"),
                               TextNamed(*reward, "RewardTitle"));
            if (auto* text = TextNamed(*window, "Timer")) {
                auto& timer = text->gameObject().addComponent<C7L1DTimerUI>();
                timer.timerText = text;
                timer.Construct(services_.controller);
            }
            if (auto* button = ChildNamed(*window, C7L1DScreenNames::StartButton)) {
                auto& listener = button->addComponent<C7L1DStartButtonListener>();
                // The listener's own Construct hides the base class's one of the same name, so the
                // base version, which takes the audio, has to be called by its qualified name.
                // Both calls are needed.
                listener.ui::AbstractButtonListener::Construct(services_.audio);
                listener.Construct(services_.controller, services_.profile, services_.popups);
            }
            OnClick(ChildNamed(*window, C7L1DScreenNames::CloseButton), close);
            if (auto* button = ChildNamed(*window, C7L1DScreenNames::InfoButton)) {
                auto& listener = button->addComponent<C7L1DInfoButtonListener>();
                listener.ui::AbstractButtonListener::Construct(services_.audio);
                listener.Construct(services_.controller->dataProvider(), services_.popups);
            }
        } else if (name == names.LobbyScreenName) {
            // A lobby wired before is left as it is: adding a second view would run a second
            // counter and pop the avatars again.
            if (window->getComponentInChildren<C7L1DLobbyScreenUI>()) return;
            if (auto* title = TextNamed(*window, "Title")) title->text = Loc(keys.Challenge7Level1DHeaderText);
            if (auto* text = TextNamed(*window, "Description")) text->text = Loc(keys.LobbyScreenDescriptionText);
            auto& lobby = window->addComponent<C7L1DLobbyScreenUI>();
            lobby.Construct(services_);
            lobby.playerCounterText = TextNamed(*window, "PlayerCounter");
            lobby.mainPlayerAvatar = ChildNamed(*window, "C7L1DLobbyPlayer");
            for (auto* rect : window->getComponentsInChildren<platform::RectTransform>(true))
                if (rect->gameObject().name() == "C7L1DLobbyAvatar")
                    lobby.otherPlayerAvatars.emplace_back(&rect->gameObject());
            OnClick(ChildNamed(*window, C7L1DScreenNames::TapToContinue), [services, names] {
                if (const auto popups = services.popups.lock())
                    popups->CloseThenOpenPopup(names.LobbyScreenName, names.MainScreeName, false);
            });
            // Added before Open, so that the haptics are connected before the counter raises its
            // first event.
            AddHaptic<ui::haptics::C7L1DPlayerCounterUIHaptic, C7L1DLobbyHapticEvents>(
                *window, lobby, services_, services_.lobbyCounterPattern, runner.get());
            lobby.Open();
        } else if (name == names.MainScreeName) {
            if (window->getComponentInChildren<C7L1DMainScreenUI>()) return;
            auto& screen = window->addComponent<C7L1DMainScreenUI>();
            screen.Construct(services_);
            screen.topContentGroup = ChildNamed(*window, "TopContent");
            screen.headerText = TextNamed(*window, "Title");
            screen.descriptionText = TextNamed(*window, "Description");
            screen.levelsText = TextNamed(*window, "Levels");
            screen.playersText = TextNamed(*window, "Players");
            screen.tapToContinueButton = ChildNamed(*window, C7L1DScreenNames::TapToContinue);
            for (int i = 0; i < C7L1DScreenNames::PlatformCount; ++i) {
                C7L1DStepData step;
                step.stepTransform = ChildNamed(*window, C7L1DScreenNames::Platform + std::to_string(i));
                step.position = PlatformPosition(i);
                // Five standing points at x offsets -36, -18, 0, 18 and 36, each 26 above the
                // centre. A platform is 24 high and an avatar 26, so half of each makes 25 and the
                // avatars stand just on the top edge.
                for (int p = 0; p < 5; ++p)
                    step.jumpTargets.push_back(step.position + Vector2{-36.0f + 18.0f * static_cast<float>(p), 26.0f});
                // Four splash points at x offsets -45, -15, 15 and 45, each 75 below the
                // platform's centre. For the start platform at (-420, -40) the first one is (-465,
                // -115).
                for (int p = 0; p < 4; ++p)
                    step.fallTargets.push_back(step.position + Vector2{-45.0f + 30.0f * static_cast<float>(p), -75.0f});
                screen.steps.push_back(std::move(step));
            }
            // Starts at 1, as the start platform has no view. A missing view is stored as an empty
            // entry and not skipped, since CollapseStep relies on the view of platform i being at
            // i - 1.
            for (int i = 1; i < C7L1DScreenNames::PlatformCount; ++i) {
                auto* platform = screen.steps[static_cast<size_t>(i)].stepTransform.get();
                screen.stepsUI.emplace_back(platform ? platform->getComponent<C7L1DStepUI>() : nullptr);
            }
            // Collected by number, because the position in the list carries meaning: entry 0 is
            // treated as the player in Open and in the transition.
            for (int i = 0; i < C7L1DScreenNames::AvatarCount; ++i)
                screen.avatars.emplace_back(ChildNamed(*window, C7L1DScreenNames::Avatar + std::to_string(i)));
            if (auto* backdrop = ChildNamed(*window, C7L1DScreenNames::Backdrop)) {
                auto& background = backdrop->addComponent<C7L1DBackgroundController>();
                background.eventBackground = platform::Sprite{C7L1DScreenNames::EventBackground};
                background.defaultBackground = platform::Sprite{C7L1DScreenNames::DefaultBackground};
                background.SetBackgroundComponent(backdrop->getComponent<platform::Image>());
                background.Construct(services_.controller, services_.controller->model());
            }
            if (auto* prize = ChildNamed(*window, C7L1DScreenNames::Prize))
                AddRewardLabel(*prize, services_, prize, TextNamed(*prize, "PrizeAmount"), nullptr);
            AddStageBubbles(*window, services_);
            AddHaptic<ui::haptics::C7L1DMainScreenUIHaptic, C7L1DMainScreenHapticEvents>(
                *window, screen, services_, services_.mainScreenPattern, runner.get());
            // Has to come last: Open reads the steps and avatars straight away and may already
            // start the transition with them.
            screen.Open();
        } else if (name == names.WinScreenName) {
            if (window->getComponentInChildren<C7L1DWinScreenUI>()) return;
            auto& screen = window->addComponent<C7L1DWinScreenUI>();
            screen.Construct(services_);
            screen.titleText = TextNamed(*window, "Title");
            screen.rewardShareText = TextNamed(*window, "RewardShare");
            screen.rewardAmountText = TextNamed(*window, "RewardAmount");
            screen.rewardContainer = ChildNamed(*window, "RewardContainer");
            screen.coinText = TextNamed(*window, "CoinText");
            screen.coinBar = ChildNamed(*window, "CoinBar");
            if (auto* icon = ChildNamed(*window, "CoinIcon")) {
                screen.coinImage = icon->getComponent<platform::Image>();
                screen.targetTransform = &icon->transform();
            }
            screen.coinPrefab = C7L1DCoinTemplate();
            // The coins are made as children of the window itself, so they fly above the prize's
            // block and go away with the window.
            screen.coinSpawnParent = window;
            if (auto* button = ChildNamed(*window, C7L1DScreenNames::WinButton)) {
                screen.claimText = TextNamed(*button, "Label");
                const platform::Ref<C7L1DWinScreenUI> view(&screen);
                // The handler holds a reference that can tell when the view is gone, and a late
                // click then does nothing.
                OnClick(button, [view] {
                    if (view) view->OnButton();
                });
            }
            screen.Open();
        } else if (name == names.WaitingPopupName) {
            // A reopened wait only has its texts written again. Its timer and close handler were
            // added at the first opening and still stand.
            if (auto* shown = window->getComponent<C7L1DWaitingPopupUI>()) return shown->Open();
            auto& waiting = window->addComponent<C7L1DWaitingPopupUI>();
            waiting.titleText = TextNamed(*window, "Title");
            waiting.descriptionText = TextNamed(*window, "Description");
            waiting.countdownTimerText = TextNamed(*window, "Countdown");
            waiting.Construct(services_.controller);
            waiting.Open();
            if (waiting.countdownTimerText) {
                auto& timer = waiting.countdownTimerText->gameObject().addComponent<C7L1DWaitingTimerUI>();
                timer.timerText = waiting.countdownTimerText;
                timer.Construct(services_.controller);
            }
            OnClick(ChildNamed(*window, C7L1DScreenNames::CloseButton), close);
        } else if (name == names.InfoScreenName) {
            // The order of this list is the order on the window: three content lines, then the
            // general description. With no view to mark the window as wired, the texts are written
            // at each opening.
            const std::string texts[] = {keys.InfoScreenContentDescriptionFirst,
                                         keys.InfoScreenContentDescriptionSecond,
                                         keys.InfoScreenContentDescriptionThird, keys.InfoScreenDescriptionText};
            for (int i = 0; i < 4; ++i)
                if (auto* text = TextNamed(*window, "InfoText" + std::to_string(i + 1))) text->text = Loc(texts[i]);
            OnClick(ChildNamed(*window, C7L1DScreenNames::CloseButton), close);
        }
    }

    C7L1DScreenServices services_;
    platform::Connection opened_;
};

}  // namespace

// Registers the windows and the component that wires them. Without a controller nothing is added,
// neither popups nor wiring, which is why the views can use the controller without checking it
// when they open.
void AddC7L1DScreens(ui::popups::PopupCatalog& catalog, platform::GameObject& owner, C7L1DScreenServices services) {
    if (!services.controller) return;
    const auto& names = services.controller->dataProvider()->GetPopupNames();
    catalog.Add(StartPopup(names));
    catalog.Add(LobbyPopup(names));
    catalog.Add(MainPopup(names));
    catalog.Add(WinPopup(names));
    catalog.Add(WaitingPopup(names));
    catalog.Add(InfoPopup(names));
    auto& wiring = owner.addComponent<C7L1DScreensWiring>();
    // The runner sits on the owner and not on a window, and it is set before Construct subscribes,
    // so the first opened window already finds it.
    wiring.runner = &owner.addComponent<utilities::common::CoroutineRunner>();
    // The services are moved away last, because the popup names used above come from their
    // controller.
    wiring.Construct(std::move(services));
}

}  // namespace ombrix::features::challenges
