// The map's own steps: the load screen, the update notice, the sign-in results, the campaigns,
// the two tutorial steps, and the post-level flights of a won level's stars, coins and
// level-reach items into the top bar.
#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/flights/DefaultInOutController.h"
#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "map/sequence/GameWinRewardSteps.h"
#include "map/sequence/MapSessionSteps.h"
#include "map/tutorials/TutorialControllerInstaller.h"
#include "map/tutorials/TutorialControllers.h"
#include "platform/di/DiContainer.h"
#include "tests/economy/FlightScene.h"
#include "tests/map/SequenceFixture.h"
#include "tests/support/Inventory.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

using namespace ombrix::map::sequence;
namespace signals = ombrix::signals;
namespace tut = ombrix::map::tutorials;
using ombrix::ui::popups::PopupCatalog;
using ombrix::ui::popups::PopupManager;
using Lines = std::vector<std::string>;

// Remote values by key, read as integers the way the game's service reads them.
class StepsTestRemote final : public ombrix::config::IRemoteConfig {
public:
    // A key that is not in the map counts as absent: HasKey and TryGetInt both return false for
    // it.
    std::map<std::string, std::string> values;

    // The handler is dropped and the connection is empty. That is enough here because the fetch
    // reports itself complete and successful from the start, so nobody has to wait for the event.
    platform::Connection OnFetchCompleted(ombrix::config::FetchCompletedHandler) override { return {}; }
    bool IsFetchComplete() const override { return true; }
    bool IsFetchSuccessful() const override { return true; }
    bool HasKey(const std::string& key) const override { return values.count(key) != 0; }
    // The getters of the other types always fail. A step that read its value through one of them
    // would see no value at all, even with the key set.
    bool TryGetBool(const std::string&, bool&) const override { return false; }
    // Accepts a value only if the whole text is a number: "1" gives 1, while "x" and an empty text
    // fail. A text such as "12a" returns false although value already holds 12, so callers must go
    // by the return value.
    bool TryGetInt(const std::string& key, int32_t& value) const override {
        const auto found = values.find(key);
        if (found == values.end()) return false;
        const auto& text = found->second;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size();
    }
    bool TryGetLong(const std::string&, int64_t&) const override { return false; }
    bool TryGetFloat(const std::string&, float&) const override { return false; }
    bool TryGetDouble(const std::string&, double&) const override { return false; }
    bool TryGetString(const std::string&, std::string&) const override { return false; }
};

class StepsTestCampaigns final : public IRewardedCampaignSystem {
public:
    bool AnyRewardedCampaignAvailable() const override { return available; }
    bool IsCurrentCampaignPopupShown() const override { return shown; }
    // The step writes this flag when it shows the popup, and the tests read it back. One object is
    // handed to both the session and the map step, so a popup shown by one is seen by the other.
    void SetIsCurrentCampaignPopupShown(bool value) override { shown = value; }
    int RewardedCampaignPopupCloseCount() const override { return closings; }
    bool available = true;
    bool shown = false;
    // How often the player has closed the campaign popup. The map step still acts at 10 and no
    // longer at 11; the session step acts at 11 as well.
    int closings = 0;
};

class StepsTestTheme final : public ICampaignThemeDataModel {
public:
    bool IsActive() const override { return active; }
    bool CanPopupShow() const override { return canPopupShow; }
    bool HasPlayerBought() const override { return bought; }
    void SetCanPopupShow(bool value) override { canPopupShow = value; }
    bool active = true;
    // The step acts while this is false and sets it to true when it shows the popup, so true means
    // that the popup has had its turn. Setting it back to false would let it show again.
    bool canPopupShow = false;
    bool bought = false;
};

class MapSessionStepsTest : public ::testing::Test, public SequenceBed {
protected:
    // Puts a popup manager with empty windows on the bed. Popup_Other belongs to none of the
    // steps; tests open and close it to show that a step waits for its own popup.
    MapSessionStepsTest() {
        bus->DeclareSignal<signals::ILoadingEffectEvent::OnFadeOut>();
        bus->DeclareSignal<signals::ICampaignSystem::OnRewardedCampaignWatched>();
        bus->DeclareSignal<signals::ICampaignSystem::OnRewardedCampaignInoutAnimationFinish>();
        auto& runner = runnerObject.addComponent<ombrix::utilities::common::CoroutineRunner>();
        for (const char* name :
             {"Popup_Update", "Popup_SignInSuccessful", "Popup_SignInDisconnect", "Popup_DeleteAccountSuccess",
              "Popup_RewardedCampaign", "Popup_CampaignTheme", "Popup_Other"})
            catalog->Add(EmptyWindowPopup(name));
        popups = std::make_shared<PopupManager>(layer.transform(), nullptr, runner, container, catalog);
        // Records the name of each opened popup in order, so a test can check both which popup a
        // step chose and that no other one came up.
        opened = popups->PopupOpened.connect([this](const auto& popup) { shown.push_back(popup->name()); });
    }
    // The three flags are static and outlive the fixture. Resetting them here, and not at the end
    // of a test body, also covers a test that stops early at a failed assertion; otherwise the
    // next test would find a sign-in result waiting.
    ~MapSessionStepsTest() override {
        LoginLogoutSequenceControllerNew::SetLoginSequence(false);
        LoginLogoutSequenceControllerNew::SetLogoutSequence(false);
        LoginLogoutSequenceControllerNew::SetDeleteSequence(false);
    }
    // Gives the popup 300 ms to finish closing, so that the state of the step's task can be
    // checked right after the call.
    void Close(const char* name) {
        popups->ClosePopup(name);
        Millis(300);
    }

    platform::GameObject& runnerObject = ui.scene.createGameObject("Runner");
    platform::GameObject& layer = ui.Rect("Popups");
    platform::DiContainer container;
    std::shared_ptr<PopupCatalog> catalog = std::make_shared<PopupCatalog>();
    std::shared_ptr<PopupManager> popups;
    platform::Connection opened;
    Lines shown;
    // The token source handed to the steps. No test cancels it, so a step here ends by its own
    // doing or by a kill.
    platform::CancellationTokenSource source;
};

TEST_F(MapSessionStepsTest, TheLoadScreenFadesOutAfter300ms) {
    int fades = 0;
    auto heard = bus->Subscribe<signals::ILoadingEffectEvent::OnFadeOut>([&] { ++fades; });
    MapLoadScreenController step(bus, tasks);
    // With no action to report, this step does not lock the buttons, although it takes 300 ms.
    EXPECT_FALSE(step.HasAction());
    auto task = step.StartTaskAsync(source.token());
    // The two waits stand on either side of the limit: nothing at 290 ms, one fade at 310 ms.
    Millis(290);
    EXPECT_EQ(fades, 0);
    Millis(20);
    EXPECT_EQ(fades, 1);
    EXPECT_TRUE(task.isCompletedSuccessfully());
    EXPECT_EQ(LinesWith("Sequence load screen closed").size(), 1u);
}

// A map loaded again at once ends the first map's step before its wait: that wait then fires
// nothing on the bus and writes nothing.
TEST_F(MapSessionStepsTest, TheLoadScreenStepGoneBeforeItsWaitEndsFadesNothing) {
    int fades = 0;
    auto heard = bus->Subscribe<signals::ILoadingEffectEvent::OnFadeOut>([&] { ++fades; });
    auto step = std::make_unique<MapLoadScreenController>(bus, tasks);
    auto task = step->StartTaskAsync(source.token());
    Millis(100);
    // The step goes at 100 ms and the clock then runs on to 500 ms, well past the moment at which
    // the wait would have fired its fade.
    step.reset();
    Millis(400);
    EXPECT_EQ(fades, 0);
    EXPECT_TRUE(LinesWith("Sequence load screen closed").empty());
}

TEST_F(MapSessionStepsTest, TheUpdateNoticeShowsOnlyForAPositiveValueAndEndsWhenItsPopupCloses) {
    auto remote = std::make_shared<StepsTestRemote>();
    // Three ways of having no update: a zero, a text that is not a number, and no key at all. The
    // empty string marks the last case; the line that fills the map skips it, so the key stays
    // absent.
    for (const char* value : {"0", "x", ""}) {
        remote->values.clear();
        if (*value) remote->values["IsUpdateAvailable"] = value;
        UpdateControllerSequenceElement step(popups, remote);
        EXPECT_FALSE(step.HasAction()) << value;
        // A step with nothing to show must come back completed, since the run goes on only when
        // the task ends.
        EXPECT_TRUE(step.StartTaskAsync(source.token()).isCompleted()) << value;
    }
    EXPECT_TRUE(shown.empty());

    remote->values["IsUpdateAvailable"] = "1";
    UpdateControllerSequenceElement step(popups, remote);
    EXPECT_TRUE(step.HasAction());
    auto task = step.StartTaskAsync(source.token());
    Millis(300);
    EXPECT_EQ(shown, Lines{"Popup_Update"});
    EXPECT_EQ(LinesWith("Update Popup Open").size(), 1u);
    // Opens and closes another popup on top. The step must compare the closed popup with its own;
    // if it took any closing as its end, the task would be completed two lines too early.
    popups->OpenPopup("Popup_Other");
    Millis(300);
    Close("Popup_Other");
    EXPECT_FALSE(task.isCompleted());
    Close("Popup_Update");
    EXPECT_TRUE(task.isCompletedSuccessfully());
}

TEST_F(MapSessionStepsTest, AMissingPopupEndsTheStepAtOnceWithALogLine) {
    // An emptied catalog makes the popup impossible to open. Without the early end, the step would
    // wait for a closing that can never come, and the run would hang with it.
    catalog->Clear();
    LoginLogoutSequenceControllerNew::SetLoginSequence(true);
    LoginLogoutSequenceControllerNew step(popups);
    auto task = step.StartTaskAsync(source.token());
    EXPECT_TRUE(task.isCompletedSuccessfully());
    EXPECT_EQ(LinesWith("Sequence: LoginLogoutSequence found no popup Popup_SignInSuccessful").size(), 1u);
}

// Both flags are set before the first visit, but one step shows one popup. The sign-in result
// comes first and uses up its flag, the deletion follows on the next visit, and the third visit
// finds nothing.
TEST_F(MapSessionStepsTest, OneSignInResultShowsPerVisitAndALaterFlagWaitsForTheNextSession) {
    LoginLogoutSequenceControllerNew::SetLoginSequence(true);
    LoginLogoutSequenceControllerNew::SetDeleteSequence(true);
    const char* expected[] = {"Popup_SignInSuccessful", "Popup_DeleteAccountSuccess"};
    for (const char* popup : expected) {
        shown.clear();
        // A new step for each visit, so the remaining flag can only have come through the static
        // state and not through the object.
        LoginLogoutSequenceControllerNew visit(popups);
        EXPECT_TRUE(visit.HasAction());
        auto task = visit.StartTaskAsync(source.token());
        Millis(300);
        EXPECT_EQ(shown, Lines{popup});
        Close(popup);
        EXPECT_TRUE(task.isCompletedSuccessfully());
    }
    LoginLogoutSequenceControllerNew later(popups);
    EXPECT_FALSE(later.HasAction());
    EXPECT_TRUE(later.StartTaskAsync(source.token()).isCompleted());
}

TEST_F(MapSessionStepsTest, TheThemeCampaignShowsAfterLevelThirteenOnceUntilTheCampaignResets) {
    auto theme = std::make_shared<StepsTestTheme>();
    auto core = std::make_shared<ombrix::data::CoreDataModel>();
    // Level 13 is still too low and 14 is the first that counts. The purchase is then tested at
    // level 14, where it is the one reason left for the step not to act.
    core->SetCurrentLevel(13);
    EXPECT_FALSE(CampaignThemeSequenceControllerNew(popups, theme, core).HasAction());
    core->SetCurrentLevel(14);
    theme->bought = true;
    EXPECT_FALSE(CampaignThemeSequenceControllerNew(popups, theme, core).HasAction());
    theme->bought = false;
    CampaignThemeSequenceControllerNew step(popups, theme, core);
    ASSERT_TRUE(step.HasAction());
    auto task = step.StartTaskAsync(source.token());
    Millis(300);
    EXPECT_EQ(shown, Lines{"Popup_CampaignTheme"});
    EXPECT_TRUE(theme->canPopupShow);
    Close("Popup_CampaignTheme");
    EXPECT_TRUE(task.isCompletedSuccessfully());
    // Theme, level and purchase are as they were when the step acted; the flag set on showing is
    // what now turns the answer to false.
    EXPECT_FALSE(CampaignThemeSequenceControllerNew(popups, theme, core).HasAction());
}

TEST_F(MapSessionStepsTest, AWatchedCampaignAdEndsTheStepOnlyWhenItsRewardHasFlown) {
    auto campaigns = std::make_shared<StepsTestCampaigns>();
    // At 11 closings the map step has given up while the session step still acts. At 10 the map
    // step acts too, which pins the limit between the two values.
    campaigns->closings = 11;
    EXPECT_TRUE(RewardedCampaignSessionSequenceControllerNew(popups, campaigns, bus).HasAction());
    EXPECT_FALSE(RewardedCampaignMapSequenceControllerNew(popups, campaigns, bus).HasAction());
    campaigns->closings = 10;
    RewardedCampaignMapSequenceControllerNew step(popups, campaigns, bus);
    ASSERT_TRUE(step.HasAction());
    auto task = step.StartTaskAsync(source.token());
    Millis(300);
    EXPECT_EQ(shown, Lines{"Popup_RewardedCampaign"});
    EXPECT_TRUE(campaigns->shown);
    // The popup has been shown for the current campaign, so the session step has nothing to do
    // either, even though the number of closings does not stop it.
    EXPECT_FALSE(RewardedCampaignSessionSequenceControllerNew(popups, campaigns, bus).HasAction());
    // The ad is reported as watched before the popup closes. That changes what the closing means:
    // the step now waits for the reward's flight to finish, and only that second signal ends it.
    bus->Fire(signals::ICampaignSystem::OnRewardedCampaignWatched{});
    Close("Popup_RewardedCampaign");
    EXPECT_FALSE(task.isCompleted());
    bus->Fire(signals::ICampaignSystem::OnRewardedCampaignInoutAnimationFinish{});
    EXPECT_TRUE(task.isCompletedSuccessfully());
    // The test itself subscribes to nothing on the bus, so a count of zero means that the finished
    // step has dropped both of its signals.
    EXPECT_EQ(bus->subscriptionCount(), 0u);
}

TEST_F(MapSessionStepsTest, AClosedCampaignPopupWithoutAnAdEndsTheStepAtOnce) {
    auto campaigns = std::make_shared<StepsTestCampaigns>();
    RewardedCampaignSessionSequenceControllerNew step(popups, campaigns, bus);
    auto task = step.StartTaskAsync(source.token());
    Millis(300);
    // A popup opened above it and closed is not the campaign's.
    popups->OpenPopup("Popup_Other");
    Millis(300);
    Close("Popup_Other");
    EXPECT_FALSE(task.isCompleted());
    // No watched signal was fired, so there is no reward flight to wait for and the closing ends
    // the step directly.
    Close("Popup_RewardedCampaign");
    EXPECT_TRUE(task.isCompletedSuccessfully());
}

// A tutorial whose one step waits until the test ends it.
class StepsTestTutorialStep final : public tut::TutorialStepAbstract {
public:
    // Resets the flag when the routine begins, so the step can be shown again after it was closed.
    // A close that comes before the routine first runs is undone by this and leaves the step
    // waiting.
    platform::Routine ShowTutorialStep(std::shared_ptr<tut::TutorialReferences>) override {
        isTutorialStepFinished = false;
        while (!isTutorialStepFinished) co_yield nullptr;
    }
    void CloseTutorialStep() override { isTutorialStepFinished = true; }
};

// Adds a tutorial controller to the popup fixture, at level 4. Tutorials are put into the shared
// container after Construct, so a test can decide step by step what is due.
struct MapTutorialStepsTest : MapSessionStepsTest {
    MapTutorialStepsTest() {
        // The references must hold the record before they are handed to the controller, which gets
        // both of them in Construct.
        references->TutorialDataModel = record;
        core->SetCurrentLevel(4);
        controller = &ui.scene.createGameObject("Tutorials").addComponent<tut::GameTutorialController>();
        controller->Construct(core, record, references, game);
        // The component belongs to its game object, but the steps take a shared pointer; the
        // wrapper supplies one for an object that is owned elsewhere.
        shared = tut::TutorialControllerInstaller::Unowned(*controller);
    }
    // With waits set to false the tutorial has no steps, so it ends in the same call that starts
    // it. With true it has one step, which holds until the test closes it.
    std::shared_ptr<tut::TutorialMultiSteps> Tutorial(const std::string& name, bool waits) {
        auto tutorial = std::make_shared<tut::TutorialMultiSteps>();
        tutorial->tutorialName = name;
        if (waits) tutorial->tutorialSteps.push_back(std::make_shared<StepsTestTutorialStep>());
        return tutorial;
    }
    // Lists the tutorial under level 4, the level the fixture sets, which makes it due now.
    // Repeated calls add further entries for the same level and replace nothing.
    void Due(std::shared_ptr<tut::TutorialAbstract> tutorial) {
        auto list = std::make_shared<tut::TutorialList>();
        list->Tutorials = {std::move(tutorial)};
        game->tutorials.emplace_back(4, std::move(list));
    }

    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<tut::TutorialDataModel> record = std::make_shared<tut::TutorialDataModel>();
    std::shared_ptr<tut::TutorialReferences> references = std::make_shared<tut::TutorialReferences>();
    std::shared_ptr<tut::GameTutorialsContainer> game = std::make_shared<tut::GameTutorialsContainer>();
    tut::GameTutorialController* controller = nullptr;
    std::shared_ptr<tut::TutorialControllerBase> shared;
};

TEST_F(MapTutorialStepsTest, TheMapTutorialEndsWithTheTutorialOrAtOnceWhenNoneStarts) {
    // Nothing is listed for the level yet, so no tutorial can start. The task must then be
    // completed on return, or the run would wait for an end that no tutorial reports.
    MapTutorialSequenceController none(shared);
    EXPECT_FALSE(none.HasAction());
    EXPECT_TRUE(none.StartTaskAsync(source.token()).isCompleted());

    auto tutorial = Tutorial("Tutorial_Map", true);
    Due(tutorial);
    MapTutorialSequenceController step(shared);
    EXPECT_TRUE(step.HasAction());
    auto task = step.StartTaskAsync(source.token());
    ui.Step(3);
    EXPECT_FALSE(task.isCompleted());
    // Closing the tutorial's one step ends the tutorial, and that in turn ends the sequence step a
    // few frames later.
    tutorial->tutorialSteps[0]->CloseTutorialStep();
    ui.Step(3);
    EXPECT_TRUE(task.isCompletedSuccessfully());
}

TEST_F(MapTutorialStepsTest, TheDecorationStepStartsOnlyItsOwnTutorialAndHearsOneThatEndsAtOnce) {
    const auto decoration = Tutorial("Tutorial_Decoration", false);
    Due(Tutorial("Tutorial_Other", true));
    DecorationTutorialSequenceController other(decoration, shared);
    // Another tutorial is due: nothing starts, but the buttons stay locked for the run.
    EXPECT_TRUE(other.HasAction());
    EXPECT_TRUE(other.StartTaskAsync(source.token()).isCompleted());
    // The task could also complete if the other tutorial had been started and ignored; the missing
    // current tutorial rules that out.
    EXPECT_EQ(controller->GetCurrentTutorial(), nullptr);

    // Takes Tutorial_Other off the list; otherwise it would still be listed for level 4 ahead of
    // the decoration tutorial.
    game->tutorials.clear();
    // The asset on the installer is another object of the same name; its steps never wait.
    Due(Tutorial("Tutorial_Decoration", false));
    DecorationTutorialSequenceController step(decoration, shared);
    auto task = step.StartTaskAsync(source.token());
    // The tutorial starts and ends inside StartTaskAsync, with no frame in between. The step must
    // be listening before it starts the tutorial, or it would miss the end and never complete.
    EXPECT_TRUE(task.isCompletedSuccessfully());
    EXPECT_TRUE(controller->HasShownGivenTutorial("Tutorial_Decoration"));
}

// The post-level flights on a map-like scene: a controller that notes each flight it is asked
// for and flies it with the default flight.
class StepsTestFlights final : public ombrix::economy::flights::InOutController {
public:
    explicit StepsTestFlights(std::shared_ptr<ombrix::economy::flights::DefaultInOutController> inner)
        : inner_(std::move(inner)) {}
    // Notes the flight before passing it on, as the inner controller may move or change things.
    // The data is kept as text, so later changes to the amounts do not alter the record. The
    // vectors grow together, and one index means the same flight in all of them.
    void StartInoutSequence(const ombrix::data::ConsumableData& data, platform::Vector3 startPosition,
                            EndAction& onEnded,
                            std::shared_ptr<ombrix::economy::flights::InOutControllerReferences> references,
                            const std::string& source, int layerOrder) override {
        flights.push_back(data.ToString());
        starts.push_back(startPosition);
        // The start point is read at the moment of the call and not when the test ends, so the
        // check still holds if the object moves in between. Without a start object a zero position
        // is recorded.
        startObjectAt.push_back(startObject ? startObject->position() : platform::Vector3{});
        layers.push_back(layerOrder);
        inner_->StartInoutSequence(data, startPosition, onEnded, std::move(references), source, layerOrder);
    }
    // Kills are passed on without being noted; the tests see them through the amounts shown in the
    // top bar.
    void KillSequence(ombrix::utilities::common::CoroutineRunner* runner) override { inner_->KillSequence(runner); }

    std::vector<std::string> flights;
    std::vector<platform::Vector3> starts;
    // Where the map's currency start point stood when each flight was asked for.
    const platform::Transform* startObject = nullptr;
    std::vector<platform::Vector3> startObjectAt;
    std::vector<int> layers;

private:
    std::shared_ptr<ombrix::economy::flights::DefaultInOutController> inner_;
};

struct PostLevelStepsTest : ::testing::Test {
    PostLevelStepsTest() {
        platform::Log::setConsoleEnabled(false);
        start = &scene.holderObject.createChild("CurrencyStart").transform();
        // A position away from zero, so that a flight started from a default position would be
        // told apart from one started at the map's currency point.
        start->setPosition({0, -200, 0});
        scene.holder->mapCurrencyInOutStartPosition = start;
        flights->startObject = start;
    }
    ~PostLevelStepsTest() override { platform::Log::setConsoleEnabled(true); }
    // What the game scene's win handed over: the stars, the coins and the level-reach items,
    // merged by name.
    void Won(std::initializer_list<std::pair<const char*, int64_t>> items) {
        auto bundle = std::make_shared<ombrix::data::ConsumableData>();
        for (const auto& [name, amount] : items) {
            auto one = Inventory({{name, amount}});
            bundle->Add(one);
        }
        carrier->Data = bundle;
    }
    // Runs the three steps one after another, as the list does, within a bound of frames.
    bool RunAll() {
        for (auto* step : steps) {
            auto task = step->StartTaskAsync(source.token());
            for (int i = 0; i < 600 && !task.isCompleted(); ++i) scene.ui.Step();
            if (!task.isCompletedSuccessfully()) return false;
        }
        return true;
    }
    // Needs a carrier with data and an entry of that name, as both are dereferenced without a
    // check. After a full win run the data is null, so this is for use while a reward is still
    // being carried.
    int64_t Carried(const char* name) const { return (*carrier->Data)[name]->amount(); }

    // The scene comes first because the flights and the three steps are initialized from it. The
    // steps also take flights and carrier, which therefore have to stay above them.
    FlightScene scene;
    platform::Transform* start = nullptr;
    std::shared_ptr<StepsTestFlights> flights = std::make_shared<StepsTestFlights>(scene.assets.Default());
    std::shared_ptr<GameWinRewardsCarrier> carrier = std::make_shared<GameWinRewardsCarrier>();
    // The three steps share one carrier: each flies its own part of the bundle, and what one of
    // them changes there is seen by the next. The vector below keeps them in the order of the map
    // list.
    GameWinRewardMetaCurrencySequenceController stars{flights, scene.references, carrier};
    GameWinRewardVirtualCurrencySequenceController coins{flights, scene.references, carrier};
    LevelReachRewardSequenceController levelReach{flights, scene.references, carrier};
    std::vector<NewSequenceElement*> steps{&stars, &coins, &levelReach};
    platform::CancellationTokenSource source;
};

TEST_F(PostLevelStepsTest, AWinFliesTheStarThenTheMergedCoinsThenAnEmptyLevelReachFlight) {
    Won({{"MetaCurrency", 1}, {"VirtualCurrency", 40}, {"VirtualCurrency", 10}});
    // None of them reports an action, so a reward on its own does not lock the map's buttons.
    for (auto* step : steps) EXPECT_FALSE(step->HasAction());
    ASSERT_TRUE(RunAll());
    // Three flights although nothing was won for the level reach: the last one is asked for with
    // nothing in it. The text checks show that each flight carries its own part, as "Currency"
    // occurs in both other names.
    ASSERT_EQ(flights->flights.size(), 3u);
    EXPECT_NE(flights->flights[0].find("MetaCurrency"), std::string::npos);
    EXPECT_NE(flights->flights[1].find("50"), std::string::npos);
    EXPECT_EQ(flights->flights[1].find("MetaCurrency"), std::string::npos);
    EXPECT_EQ(flights->flights[2].find("Currency"), std::string::npos);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(flights->layers[i], -1);
        // Compares with the place noted at the time of the call, not with the -200 set in the
        // constructor, so a layout that moves the point does not break the check.
        EXPECT_FLOAT_EQ(flights->starts[i].y, flights->startObjectAt[i].y);
        EXPECT_FLOAT_EQ(flights->starts[i].x, flights->startObjectAt[i].x);
    }
    // The top bar starts at 12 stars and 100 coins: 12 + 1 = 13 and 100 + 50 = 150. The bundle is
    // gone after the last step, so the same reward cannot be flown by a later run.
    EXPECT_EQ(scene.Ui("MetaCurrency"), 13);
    EXPECT_EQ(scene.Ui("VirtualCurrency"), 150);
    EXPECT_EQ(carrier->Data, nullptr);
    EXPECT_FALSE(scene.references->HasAnyInOutActive());
}

TEST_F(PostLevelStepsTest, ALossFliesNothing) {
    // First with no bundle at all, then with an empty one. In both cases each step must complete
    // without asking for a flight, and the top bar keeps its 12 and 100.
    ASSERT_TRUE(RunAll());
    carrier->Data = std::make_shared<ombrix::data::ConsumableData>();
    for (auto* step : steps) EXPECT_TRUE(step->StartTaskAsync(source.token()).isCompleted());
    EXPECT_TRUE(flights->flights.empty());
    EXPECT_EQ(scene.Ui("MetaCurrency"), 12);
    EXPECT_EQ(scene.Ui("VirtualCurrency"), 100);
}

TEST_F(PostLevelStepsTest, AKillDuringTheStarFlightShowsTheWholeRewardAtOnceAndZeroesTheCarriedStar) {
    Won({{"MetaCurrency", 3}, {"VirtualCurrency", 40}});
    auto task = stars.StartTaskAsync(source.token());
    scene.ui.Step(2);
    // The kill has to hit a flight that is still in the air; had it landed already, the checks
    // below would pass without testing the kill.
    ASSERT_FALSE(task.isCompleted());
    stars.KillElement();
    EXPECT_TRUE(task.isCompletedSuccessfully());
    // All three stars are shown at once: 12 + 3 = 15. The carried star amount drops to 0, so it
    // cannot be paid again, while the 40 coins stay for the step that flies them.
    EXPECT_EQ(scene.Ui("MetaCurrency"), 15);
    EXPECT_EQ(Carried("MetaCurrency"), 0);
    EXPECT_EQ(Carried("VirtualCurrency"), 40);
    // A second kill, or one of a step that flies nothing, changes nothing.
    stars.KillElement();
    levelReach.KillElement();
    // Gives any leftover of the killed flight 200 frames to land. A late arrival would raise the
    // 15; the bundle also stays, as the coins have yet to be flown.
    scene.ui.Step(200);
    EXPECT_EQ(scene.Ui("MetaCurrency"), 15);
    EXPECT_NE(carrier->Data, nullptr);
}

}  // namespace
}  // namespace velmora_test
