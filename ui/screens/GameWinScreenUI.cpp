/*
 * Fills the win screen's coin count and sets up the way out of a finished level.
 * GameWinScreenUI::Construct adds one of two handlers to the continue button's object, and that
 * handler takes over the button and leaves through the scene loader. Both handlers put the
 * curtain's closing and opening around the load as loader steps, the map handler when tapped and
 * the next-level handler already when constructed. The rest reads the pre-win animation's length
 * and picks a caption or a picture by the language found in the environment.
 */
#include "ui/screens/GameWinScreenUI.h"

#include <cctype>
#include <cstdlib>
#include <utility>

#include "foundation/data/ConsumableItemNames.h"
#include "platform/scene/CloneMap.h"

namespace ombrix::ui::screens {

namespace {

// The lives are copied when the step runs, after the curtain has closed.
platform::Task<> CopyLivesStep(std::shared_ptr<data::PlayerDataSynchronizer> synchronizer,
                               std::shared_ptr<data::PlayerData> target, std::shared_ptr<data::PlayerData> source) {
    // The shared pointers are parameters by value, so the coroutine's frame keeps the synchronizer
    // and both data objects alive while this await is pending.
    co_await synchronizer->SynchronizeLifeAsTask(*target, *source);
}

void QueueCurtain(const LevelLeaveServices& services) {
    if (!services.sceneLoader || !services.loadingScreen) return;
    // The step captures its own shared pointer and nothing of `services`, so it does not depend on
    // the handler still existing when the loader runs it.
    const auto curtain = services.loadingScreen;
    services.sceneLoader->AppendBeforeLoad([curtain] { return curtain->CloseAnimationAsync(); });
}

void QueueCurtainOpening(const LevelLeaveServices& services) {
    if (!services.sceneLoader || !services.loadingScreen) return;
    const auto curtain = services.loadingScreen;
    services.sceneLoader->AppendAfterLoad([curtain] { return curtain->OpenAnimationAsync(); });
}

// The button of the handler's own object, its listeners replaced by `close`.
template <class Handler>
void TakeButton(Handler& handler) {
    auto* button = handler.gameObject().template getComponent<platform::Button>();
    if (!button) return;
    button->onClick.RemoveAllListeners();
    // The listener holds the handler by reference, so it must not be called after the handler is
    // gone; both sit on the same object.
    button->onClick.AddListener([&handler] { handler.Close(); });
}

}  // namespace

void GameWinScreenLoadMapButton::Construct(LevelLeaveServices services) {
    services_ = std::move(services);
    TakeButton(*this);
}

void GameWinScreenLoadMapButton::Close() {
    if (!services_.sceneLoader) return;
    // During a load the loader refuses the steps (with its warning) and answers the running load.
    if (!services_.sceneLoader->IsLoading()) {
        // Only the two steps before the load depend on their order: the closing is queued ahead of
        // the copy, so the lives change behind the curtain.
        QueueCurtain(services_);
        if (services_.synchronizer && services_.playerData && services_.uiPlayerData) {
            const auto sync = services_.synchronizer;
            const auto target = services_.uiPlayerData;
            const auto source = services_.playerData;
            services_.sceneLoader->AppendBeforeLoad(
                [sync, target, source] { return CopyLivesStep(sync, target, source); });
        }
        QueueCurtainOpening(services_);
    }
    services_.sceneLoader->LoadScene(MapScene);
}

void GameWinScreenLoadNextLevelButton::Construct(LevelLeaveServices services) {
    services_ = std::move(services);
    TakeButton(*this);
    // Each call of Construct asks the loader for another pair of steps, so it belongs to one run
    // per handler; Close adds none, however often the button is tapped.
    QueueCurtain(services_);
    QueueCurtainOpening(services_);
}

void GameWinScreenLoadNextLevelButton::Close() {
    if (services_.sceneLoader) services_.sceneLoader->LoadScene(NextLevelScene);
}

// The copied refs still name the source's objects until onCloned redirects them. A new ref member
// has to be added in both places, or the clone starts without it or keeps driving the source's
// object.
GameWinScreenUI::GameWinScreenUI(const GameWinScreenUI& other)
    : Cloneable<GameWinScreenUI>(other),
      shouldLoadNextLevel(other.shouldLoadNextLevel),
      tapToSkipButton(other.tapToSkipButton),
      gameWinCoinCountText(other.gameWinCoinCountText) {}

void GameWinScreenUI::onCloned(const platform::CloneMap& map) {
    tapToSkipButton = map.map(tapToSkipButton);
    gameWinCoinCountText = map.map(gameWinCoinCountText);
}

void GameWinScreenUI::Construct(std::shared_ptr<const data::ConsumableData> gameWinRewards,
                                LevelLeaveServices services) {
    int64_t coins = 0;
    if (gameWinRewards)
        if (const auto item = (*gameWinRewards)[data::ConsumableItemNames::VirtualCurrency]) coins = item->amount();
    if (gameWinCoinCountText) gameWinCoinCountText->text = std::to_string(coins);
    // The coin text is already set here, so a screen without a button still shows its coins.
    if (!tapToSkipButton) return;
    platform::GameObject& buttonObject = tapToSkipButton->gameObject();
    // The handler goes on the button's own object because TakeButton looks for the Button there;
    // on another object it would find none and a tap would not reach Close.
    if (shouldLoadNextLevel)
        buttonObject.addComponent<GameWinScreenLoadNextLevelButton>().Construct(std::move(services));
    else
        buttonObject.addComponent<GameWinScreenLoadMapButton>().Construct(std::move(services));
}

PreWinScreenUI::PreWinScreenUI(const PreWinScreenUI& other)
    : Cloneable<PreWinScreenUI>(other), animator(other.animator) {}

void PreWinScreenUI::onCloned(const platform::CloneMap& map) { animator = map.map(animator); }

float PreWinScreenUI::GetAnimLength() const {
    return animator ? animator->GetCurrentAnimatorStateInfo(0).length : 0.0f;
}

GameWinNextButtonLocalizationUI::GameWinNextButtonLocalizationUI(const GameWinNextButtonLocalizationUI& other)
    : Cloneable<GameWinNextButtonLocalizationUI>(other), buttonText(other.buttonText), nextImage(other.nextImage) {}

void GameWinNextButtonLocalizationUI::onCloned(const platform::CloneMap& map) {
    buttonText = map.map(buttonText);
    nextImage = map.map(nextImage);
}

std::string GameWinNextButtonLocalizationUI::SystemLanguage() {
    // This is the POSIX precedence for the language of messages: LC_ALL overrides LC_MESSAGES,
    // which overrides LANG.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string locale(value);
        // Without this test "C.UTF-8" would come out of the loop below as "c", and start would
        // show the picture instead of the English text.
        if (locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return "en";
        std::string code;
        for (const char c : locale) {
            // Stops at the first character that is no letter: "pt_BR.UTF-8" gives "pt". The cast
            // is needed because isalpha is undefined for a negative char.
            if (!std::isalpha(static_cast<unsigned char>(c))) break;
            code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
        // The first variable with a value decides, even when no code can be read from it; later
        // ones are not tried.
        return code.empty() ? "en" : code;
    }
    return "en";
}

void GameWinNextButtonLocalizationUI::start() {
    const bool english = SystemLanguage() == "en";
    if (nextImage) nextImage->setActive(!english);
    if (buttonText) buttonText->gameObject().setActive(english);
}

}  // namespace ombrix::ui::screens
