// The settings screens on a fake-timed popup stack: the map's and the level's settings buttons,
// the in-level switches with their crossing lines, the map's sliding toggles, the link buttons,
// the social-page rewards and the rate-us stars.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/data/ConsumableItem.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/SettingsDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "foundation/utility/AppStateListeners.h"
#include "foundation/utility/SceneManagerEvents.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Toggle.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/UrlOpener.h"
#include "tests/support/RecordingAnalyticsEvent.h"
#include "tests/support/TempDataFolder.h"
#include "tests/ui/PopupStack.h"
#include "ui/settings/SettingsButtons.h"
#include "ui/settings/SettingsToggles.h"
#include "ui/settings/SocialMediaRewards.h"

namespace velmora_test {

namespace {

namespace settings = ombrix::ui::settings;
namespace signals = ombrix::signals;
using ombrix::data::SettingsDataModel;
using ombrix::utility::SceneListener;
using ombrix::utility::SceneManagerEvents;

// Wraps the scene's runner in a shared pointer that owns nothing: it shares control with an empty
// pointer, so it never deletes the runner and does not keep it alive. The scene must outlive every
// user of it. A weak_ptr made from it counts as expired at once, although get() returns the
// runner.
std::shared_ptr<ombrix::utilities::common::CoroutineRunner> SharedSettingsRunner(platform::GameObject& object) {
    return {std::shared_ptr<void>{}, object.getComponent<ombrix::utilities::common::CoroutineRunner>()};
}

// Starts in the scene "Game" with every popup of these tests in the catalog. Tests about the map
// load "Map" themselves before they make their handlers.
class SettingsScreens : public ::testing::Test {
protected:
    // The preferences live in memory for the run: each test starts without the social rewards.
    SettingsScreens() {
        platform::PlayerPrefs::DeleteAll();
        // The scene listener and its events are static and outlast a test, so they are reset
        // first. Subscribing must come before the scene is announced, or the listener would miss
        // it.
        SceneListener::Reset();
        SceneManagerEvents::Reset();
        SceneListener::SubscribeToSceneManager();
        SceneManagerEvents::LoadedAndActivated("Game");
        // These are all the names the tests open or look up by name, since the stack finds popups
        // through the catalog.
        for (const char* name :
             {settings::SettingsScreenNames::SettingsGame, settings::SettingsScreenNames::SettingsMap,
              settings::SettingsScreenNames::LevelQuit, "Popup_Other", "Popup_RateUs"})
            stack.Add(name);
        // Signals are declared before the subscriptions below and before any handler receives the
        // bus.
        bus->DeclareSignal<signals::SignalPauseGameplay>();
        bus->DeclareSignal<signals::SignalContinueGameplay>();
        bus->DeclareSignal<signals::SignalEnableSettingsButton>();
        bus->DeclareSignal<signals::ISocialMediaButtonEvents::SocialMediaButtonsEnd>();
        bus->DeclareSignal<signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency>();
        // Both signals go into one list as text, so a test can compare their order as well as
        // their number.
        heard += bus->Subscribe<signals::SignalPauseGameplay>([this] { signalsHeard.push_back("pause"); });
        heard += bus->Subscribe<signals::SignalContinueGameplay>([this] { signalsHeard.push_back("continue"); });
    }
    // Clears the static scene state and the in-memory preferences again, so that later tests in
    // the same process start without them.
    ~SettingsScreens() override {
        SceneListener::Reset();
        platform::PlayerPrefs::DeleteAll();
    }

    // A button with its handler on one object under the canvas; started on the next step.
    template <class Handler>
    Handler& ButtonWith(const std::string& name) {
        platform::GameObject& object = stack.ui.Rect(name);
        // The button is added first, so it is already on the object when the handler arrives.
        // ButtonOf() relies on the two sharing one object.
        object.addComponent<platform::Button>();
        return object.addComponent<Handler>();
    }
    platform::Button& ButtonOf(platform::Component& handler) {
        // Valid only for a handler whose object has a button, as those from ButtonWith() do,
        // because the result is dereferenced without a check.
        return *handler.gameObject().getComponent<platform::Button>();
    }
    std::string Top() const {
        const auto top = stack.manager->ActivePopup();
        // An empty string means that no popup is open, which lets tests compare with "" instead of
        // handling a null pointer.
        return top ? top->name() : "";
    }

    // Takes over each subscription and holds it for the whole test.
    struct Subscriptions {
        Subscriptions& operator+=(platform::SignalSubscription subscription) {
            list.push_back(std::move(subscription));
            return *this;
        }
        std::vector<platform::SignalSubscription> list;
    };

    // Declared first, so the folder exists before the members below are made and is removed after
    // they are gone.
    TempDataFolder folder;
    PopupStack stack;
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::shared_ptr<SettingsDataModel> model = std::make_shared<SettingsDataModel>();
    std::shared_ptr<platform::RecordingUrlOpener> browser = std::make_shared<platform::RecordingUrlOpener>();
    std::vector<std::string> signalsHeard;
    // Declared after the bus and the list its callbacks write to, so it is destroyed before both.
    Subscriptions heard;
};

TEST_F(SettingsScreens, TheLevelButtonPausesOpensAndOnASecondClickClosesThenLetsTheLevelGoOn) {
    auto& handler = ButtonWith<settings::SettingsGameButtonListener>("SettingsButton");
    handler.Construct(stack.manager, bus, SharedSettingsRunner(stack.runnerObject));
    stack.ui.Step();

    ButtonOf(handler).onClick.Invoke();
    // The pause is heard within the click itself, before any frame has run and so before the popup
    // is open.
    EXPECT_EQ(signalsHeard, (std::vector<std::string>{"pause"}));
    stack.ui.Step(10);
    EXPECT_EQ(Top(), "Screen_SettingsGame");
    EXPECT_TRUE(stack.background.activeSelf());

    ButtonOf(handler).onClick.Invoke();
    // Closing takes several frames. The bound of 30 turns a popup that never closes into a failed
    // assertion instead of an endless loop.
    int framesToClose = 0;
    while (stack.InStack("Screen_SettingsGame") && framesToClose < 30) {
        stack.ui.Step();
        ++framesToClose;
    }
    ASSERT_FALSE(stack.InStack("Screen_SettingsGame"));
    EXPECT_EQ(signalsHeard.size(), 1u) << "the level goes on only after the background is hidden";
    // The exact frame of the second signal is left open: the loop stops as soon as it arrives and
    // gives up after five frames.
    for (int frame = 0; frame < 5 && signalsHeard.size() < 2; ++frame) stack.ui.Step();
    EXPECT_EQ(signalsHeard, (std::vector<std::string>{"pause", "continue"}));
    EXPECT_FALSE(stack.background.activeSelf());
}

TEST_F(SettingsScreens, WithAnotherPopupOnTopTheLevelButtonPausesButOpensAndClosesNothing) {
    auto& handler = ButtonWith<settings::SettingsGameButtonListener>("SettingsButton");
    handler.Construct(stack.manager, bus, SharedSettingsRunner(stack.runnerObject));
    stack.ui.Step();
    stack.manager->OpenPopup(std::string("Screen_SettingsGame"));
    stack.ui.Step(10);
    stack.manager->OpenPopup(std::string("Popup_Other"));
    stack.ui.Step(10);
    // Drops whatever was recorded while the two popups were opened, so that only the click below
    // counts.
    signalsHeard.clear();
    platform::LogCapture log;

    ButtonOf(handler).onClick.Invoke();
    // Long enough for an opening or closing to show up in the stack. As the settings are in the
    // stack but not on top, the click counts as a request to open them, which the stack refuses
    // with a message.
    stack.ui.Step(20);
    EXPECT_EQ(stack.Names(), "Screen_SettingsGame Popup_Other");
    EXPECT_EQ(signalsHeard, (std::vector<std::string>{"pause"}));
    EXPECT_EQ(log.countAny("Popup stack contains Screen_SettingsGame already!"), 1u);
}

TEST_F(SettingsScreens, TheEnableSignalSwitchesTheLevelButtonsClicksOffAndOn) {
    auto& handler = ButtonWith<settings::SettingsGameButtonListener>("SettingsButton");
    handler.Construct(stack.manager, bus, SharedSettingsRunner(stack.runnerObject));
    stack.ui.Step();
    bus->Fire(signals::SignalEnableSettingsButton{false});
    // Goes through the button's pointer entry point. The other tests raise onClick directly, and a
    // switched-off button is to be tested on the way a real click takes.
    ButtonOf(handler).OnPointerClick({});
    stack.ui.Step(10);
    EXPECT_TRUE(signalsHeard.empty());
    EXPECT_EQ(Top(), "");

    bus->Fire(signals::SignalEnableSettingsButton{true});
    ButtonOf(handler).OnPointerClick({});
    stack.ui.Step(10);
    EXPECT_EQ(Top(), "Screen_SettingsGame");
}

TEST_F(SettingsScreens, OnTheMapTheSettingsButtonAlwaysAsksForTheMapPopup) {
    SceneManagerEvents::LoadedAndActivated("Map");
    auto& handler = ButtonWith<settings::SettingsButtonListener>("SettingsButton");
    handler.Construct(stack.manager);
    stack.ui.Step();
    ButtonOf(handler).onClick.Invoke();
    stack.ui.Step(10);
    EXPECT_EQ(stack.Names(), "Popup_SettingsMap");
    // Created after the first opening, so the count covers the second click alone. Unlike the
    // level's button, this one does not close its popup when clicked again.
    platform::LogCapture log;
    ButtonOf(handler).onClick.Invoke();
    stack.ui.Step(10);
    EXPECT_EQ(stack.Names(), "Popup_SettingsMap");
    EXPECT_EQ(log.countAny("Popup stack contains Popup_SettingsMap already!"), 1u);
}

TEST_F(SettingsScreens, InLevelSwitchesDrawTheLineWhileOffAndMusicCountsOnlyAtFullVolume) {
    // A value between the two these switches write. It counts as off, so the first click leads to
    // 100, and only the next one to 0.
    model->SetMusic(50.0f);
    model->SetVibration(false);
    auto& music = ButtonWith<settings::GameSettingsMusicButtonListener>("Music");
    auto& vibration = ButtonWith<settings::GameSettingsVibrationButtonListener>("Vibration");
    music.lineObject = &stack.ui.Rect("MusicLine", &music.gameObject());
    vibration.lineObject = &stack.ui.Rect("VibrationLine", &vibration.gameObject());
    music.Construct(model);
    vibration.Construct(model);
    // The step starts both handlers, which then draw their lines from the model. Model and line
    // objects must be set by then.
    stack.ui.Step();
    EXPECT_TRUE(music.lineObject->activeSelf()) << "50 is no volume these switches write: it shows as off";
    EXPECT_TRUE(vibration.lineObject->activeSelf());

    ButtonOf(music).onClick.Invoke();
    ButtonOf(vibration).onClick.Invoke();
    EXPECT_EQ(model->music(), 100.0f);
    EXPECT_TRUE(model->vibration());
    EXPECT_FALSE(music.lineObject->activeSelf());
    ButtonOf(music).onClick.Invoke();
    EXPECT_EQ(model->music(), 0.0f);
    EXPECT_TRUE(music.lineObject->activeSelf());

    // A value written elsewhere (the map) shows when the screen is enabled again.
    model->SetMusic(100.0f);
    music.gameObject().setActive(false);
    music.gameObject().setActive(true);
    EXPECT_FALSE(music.lineObject->activeSelf());
}

// One map row: the element and the toggle on one object under its row, knob and marks beside.
struct SettingsRow {
    template <class Element>
    static SettingsRow Make(PopupStack& stack, const std::shared_ptr<SettingsDataModel>& model, const char* name) {
        SettingsRow row;
        row.row = &stack.ui.Rect(std::string(name) + "Row");
        platform::GameObject& switchObject = stack.ui.Rect(name, row.row);
        // Inactive until the toggle, element, marks and knob are all in place. The activation at
        // the end then runs them with everything set, so the row already shows the model's state
        // when Make returns.
        switchObject.setActive(false);
        row.offMark = &stack.ui.Rect("Off", row.row);
        // The marks lie 40 to either side of the row's origin, and the knob moves between them.
        row.offMark->transform().setLocalPosition({-40, 0, 0});
        row.onMark = &stack.ui.Rect("On", row.row);
        row.onMark->transform().setLocalPosition({40, 0, 0});
        row.knob = &stack.ui.Rect("Knob", row.row);
        row.background = &stack.ui.Rect("Selected", row.row);
        row.toggle = &switchObject.addComponent<platform::Toggle>();
        // The element gets the model before the row is activated, because the first state shown is
        // read from there.
        switchObject.addComponent<Element>().Construct(model);
        row.ui = &switchObject.addComponent<settings::SettingsToggleUI>();
        row.ui->handlerObject = &row.knob->transform();
        row.ui->selectedBackground = row.background;
        row.ui->offTargetPosition = &row.offMark->transform();
        row.ui->onTargetPosition = &row.onMark->transform();
        switchObject.setActive(true);
        return row;
    }
    // A world position, as are the mark positions it is compared with, so the place of the row on
    // the canvas does not matter.
    float KnobX() const { return knob->transform().position().x; }

    // The scene owns these objects; a row only points to them and can be copied freely.
    platform::GameObject* row = nullptr;
    platform::GameObject* knob = nullptr;
    platform::GameObject* background = nullptr;
    platform::GameObject* offMark = nullptr;
    platform::GameObject* onMark = nullptr;
    platform::Toggle* toggle = nullptr;
    settings::SettingsToggleUI* ui = nullptr;
};

TEST_F(SettingsScreens, AMapToggleMadeWhileOffShowsOffAndWritesNothingAndAFlipWritesAtOnce) {
    model->SetMusic(50.0f);
    int changes = 0;
    // Connected after the value 50 was written, so the count starts at zero and any change made
    // while the toggle is set up would show.
    const auto counted = model->OnChanged().connect([&](auto&&...) { ++changes; });
    const SettingsRow music = SettingsRow::Make<settings::SettingsElementMusic>(stack, model, "Music");
    // No frame has run yet: the knob is put on its mark at once when the row is made, and it
    // slides only after a flip.
    EXPECT_FLOAT_EQ(music.KnobX(), music.offMark->transform().position().x);
    EXPECT_FALSE(music.background->activeSelf());
    EXPECT_FALSE(music.toggle->isOn());
    EXPECT_EQ(changes, 0);

    music.toggle->setIsOn(true);
    // The model and the background change within the flip, while the knob needs the half second
    // below to reach its mark.
    EXPECT_EQ(model->music(), 100.0f);
    EXPECT_TRUE(music.background->activeSelf());
    stack.ui.Seconds(0.5f);
    EXPECT_FLOAT_EQ(music.KnobX(), music.onMark->transform().position().x);
    music.toggle->setIsOn(false);
    EXPECT_EQ(model->music(), 0.0f) << "switching off on the map writes 0 at once";
}

TEST_F(SettingsScreens, TheNotificationRowShowsOnlyOnTheMap) {
    const SettingsRow inLevel = SettingsRow::Make<settings::SettingsElementNotification>(stack, model, "Notification");
    const SettingsRow sound = SettingsRow::Make<settings::SettingsElementSound>(stack, model, "Sound");
    stack.ui.Step();
    // The whole row is hidden and not only the switch, which is why Make puts the switch under a
    // row object of its own.
    EXPECT_FALSE(inLevel.row->activeSelf());
    EXPECT_TRUE(sound.row->activeSelf());

    // Loaded before the next row is made, since the row decides by the current scene. The first
    // row is not looked at again.
    SceneManagerEvents::LoadedAndActivated("Map");
    const SettingsRow onMap = SettingsRow::Make<settings::SettingsElementNotification>(stack, model, "Notification");
    stack.ui.Step();
    EXPECT_TRUE(onMap.row->activeSelf());
}

TEST_F(SettingsScreens, LinkButtonsOpenTheirPopupsAndPages) {
    auto& quit = ButtonWith<settings::SettingsGameScreenQuitButtonListener>("Quit");
    quit.Construct(stack.manager);
    auto& update = ButtonWith<settings::UpdateButtonListener>("Update");
    auto& privacy = ButtonWith<settings::PravicyPolicyButtonListener>("Privacy");
    auto& terms = ButtonWith<settings::TermsOfSeviesButtonListener>("Terms");
    // The three page buttons share a base class, so one loop can hand all of them the recording
    // browser.
    for (settings::OpenPageButtonListener* page :
         std::vector<settings::OpenPageButtonListener*>{&update, &privacy, &terms})
        page->Construct(browser);
    stack.ui.Step();
    platform::LogCapture log;

    ButtonOf(quit).onClick.Invoke();
    stack.ui.Step(10);
    EXPECT_EQ(Top(), "Popup_LevelQuit");
    EXPECT_TRUE(stack.background.activeSelf());

    ButtonOf(update).onClick.Invoke();
    ButtonOf(privacy).onClick.Invoke();
    ButtonOf(terms).onClick.Invoke();
    EXPECT_EQ(log.countAny("Update Button presssed"), 1u);
    // The recorder keeps the addresses in the order of the clicks, so this checks both the targets
    // and that each click opened exactly one page.
    EXPECT_EQ(browser->opened(),
              (std::vector<std::string>{"https://velmora.example.com/store", "https://velmora.example.com/privacy",
                                        "https://velmora.example.com/terms"}));
}

// Needs no fixture, as the check is a static function of the address alone.
TEST(UrlOpener, OpensOnlyHttpAndHttpsAddressesOfPlainCharacters) {
    struct Case {
        const char* url;
        bool openable;
    };
    // The refused cases cover other schemes, a space, a line break and an address that ends after
    // its scheme.
    const Case cases[] = {{"https://a.example/x?y=1", true},
                          {"http://a.example", true},
                          {"file:///etc/passwd", false},
                          {"javascript:alert(1)", false},
                          {"https://a.example/ x", false},
                          {"https://a.example/\n--help", false},
                          {"https://", false},
                          {"", false}};
    // The address is added to the message, because a failure inside the loop would not tell which
    // case it was.
    for (const Case& c : cases) EXPECT_EQ(platform::UrlOpener::IsOpenable(c.url), c.openable) << c.url;
    // The 18 characters of the prefix and 2100 letters make 2118, all of them allowed ones, so
    // only the length can be the reason for the refusal.
    EXPECT_FALSE(platform::UrlOpener::IsOpenable("https://a.example/" + std::string(2100, 'a')));
}

// Notes each flight instead of playing it. The completion callback is dropped and never called, so
// nothing that waits for the end of a flight runs in these tests.
class SocialRewardFlightRecorder final : public settings::ISocialMediaRewardFlight {
public:
    void StartInoutSequence(std::shared_ptr<const ombrix::data::ConsumableData> data, platform::Vector3 start,
                            std::function<void()>, const std::string& source, int layerOrder) override {
        // The amount is read during the call, so later changes to the data do not alter the
        // record. Null data counts as 0 coins; other data must contain a VirtualCurrency item.
        flights.push_back({data ? (*data)["VirtualCurrency"]->amount() : 0, start, source, layerOrder});
    }
    struct Flight {
        int64_t coins;
        platform::Vector3 start;
        std::string source;
        int layerOrder;
    };
    std::vector<Flight> flights;
};

// Adds a player with 10 coins and counts what the bus reports. The subscriptions are members of
// this class and are therefore destroyed before the bus in the base class.
class SocialRewards : public SettingsScreens {
protected:
    SocialRewards() {
        coins = std::make_shared<ombrix::data::ConsumableItem>("VirtualCurrency", 10);
        player->consumableData()->ConsumableItems.push_back(coins);
        earned = bus->Subscribe<signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency>(
            [this](const signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency& signal) {
                sources.push_back(signal.Source);
            });
        ended = bus->Subscribe<signals::ISocialMediaButtonEvents::SocialMediaButtonsEnd>([this] { ++ends; });
    }
    // Button is here the listener type under test, and it hides any other type of that name. The
    // clickable button is therefore written as platform::Button.
    template <class Button>
    Button& Social(const char* name) {
        platform::GameObject& object = stack.ui.Rect(name);
        auto& button = object.addComponent<platform::Button>();
        auto& listener = object.addComponent<Button>();
        // The listener gets its button through this field, and the tests click through the same
        // field.
        listener.mediaRewardButton = &button;
        listener.Construct(player, flight, bus, SharedSettingsRunner(stack.runnerObject), browser);
        return listener;
    }

    std::shared_ptr<ombrix::data::PlayerData> player = std::make_shared<ombrix::data::PlayerData>();
    std::shared_ptr<ombrix::data::ConsumableItem> coins;
    std::shared_ptr<SocialRewardFlightRecorder> flight = std::make_shared<SocialRewardFlightRecorder>();
    std::vector<std::string> sources;
    int ends = 0;
    platform::SignalSubscription earned;
    platform::SignalSubscription ended;
};

TEST_F(SocialRewards, AGivenRewardHidesOnlyItsOwnButton) {
    // Set before the listener is made, because it looks for an earlier reward when it starts. Each
    // network has its own key, so Instagram stays visible.
    platform::PlayerPrefs::SetInt("FacebookGetReward", 1);
    auto& facebook = Social<settings::FacebookRewardButtonListener>("Facebook");
    auto& instagram = Social<settings::InstagramRewardButtonListener>("Instagram");
    stack.ui.Step();
    EXPECT_FALSE(facebook.gameObject().activeSelf());
    EXPECT_TRUE(instagram.gameObject().activeSelf());
}

TEST_F(SocialRewards, AClickStoresHidesOpensPaysOnceAndFliesThreeSecondsLater) {
    auto& instagram = Social<settings::InstagramRewardButtonListener>("Instagram");
    stack.ui.Step();
    instagram.mediaRewardButton->onClick.Invoke();
    // Everything up to the payment happens within the click, before another frame runs. The rating
    // of steps matters to a player: the reward is stored already when the page opens.
    EXPECT_TRUE(settings::InstagramRewardButtonListener::InstagramGetReward());
    EXPECT_FALSE(instagram.gameObject().activeSelf());
    EXPECT_EQ(browser->opened(), (std::vector<std::string>{"https://www.instagram.com/velmora.game"}));
    EXPECT_EQ(ends, 1);
    // The 10 coins from the fixture plus the reward of 100.
    EXPECT_EQ((*player->consumableData())["VirtualCurrency"]->amount(), 110);
    EXPECT_EQ(sources, (std::vector<std::string>{"socialMediaButton"}));

    // Together the two waits enclose the three seconds: nothing after 2.9, one flight after 3.1.
    // The wait goes on although the button's object is already inactive, because the runner sits
    // on another object.
    stack.ui.Seconds(2.9f);
    EXPECT_TRUE(flight->flights.empty());
    stack.ui.Seconds(0.2f);
    ASSERT_EQ(flight->flights.size(), 1u);
    EXPECT_EQ(flight->flights[0].coins, 100);
    EXPECT_EQ(flight->flights[0].start, (platform::Vector3{0, 0, 0}));
    EXPECT_EQ(flight->flights[0].source, "socialMediaButton");
    EXPECT_EQ(flight->flights[0].layerOrder, 20);
}

TEST_F(SocialRewards, ARefusedPaymentReportsNothingButTheFlightStillRuns) {
    player->consumableData()->ConsumableItems.clear();  // no coin item: the transaction refuses
    auto& facebook = Social<settings::FacebookRewardButtonListener>("Facebook");
    stack.ui.Step();
    facebook.mediaRewardButton->onClick.Invoke();
    stack.ui.Seconds(3.2f);
    EXPECT_TRUE(sources.empty());
    // The player has no coin item left, yet the recorder finds one in the flight's data, so the
    // flight carries its own data and not the player's.
    EXPECT_EQ(flight->flights.size(), 1u);
}

class RateUs : public SettingsScreens {
protected:
    // The rate is the value of the star, while the second argument is how many images it may
    // light. They are separate so that a test can give fewer images than the rate asks for.
    settings::RateUsOpenShopButtonListener& Star(uint8_t rate, size_t stars) {
        auto& star = ButtonWith<settings::RateUsOpenShopButtonListener>("Star" + std::to_string(rate));
        star.rate = rate;
        for (size_t index = 0; index < stars; ++index) {
            platform::GameObject& image = stack.ui.Rect("Image" + std::to_string(index));
            // All images start dark, so Lit() counts only those the click has switched on.
            image.setActive(false);
            star.starObjects.emplace_back(&image);
        }
        // The handler is not started here; a test has to run at least one step before it clicks.
        star.Construct(analytics, core, stack.manager, browser);
        return star;
    }
    size_t Lit(const settings::RateUsOpenShopButtonListener& star) const {
        size_t lit = 0;
        for (const auto& image : star.starObjects) lit += image->activeSelf() ? 1 : 0;
        return lit;
    }

    std::shared_ptr<RecordingAnalyticsEvent> analytics = std::make_shared<RecordingAnalyticsEvent>();
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
};

TEST_F(RateUs, FourStarsStoreTheRatingAndCloseWithoutEventOrStorePage) {
    auto& four = Star(4, 5);
    stack.manager->OpenPopup(std::string("Popup_RateUs"));
    // These frames finish the opening and also start the star's handler.
    stack.ui.Step(10);
    ButtonOf(four).onClick.Invoke();
    stack.ui.Step(10);
    EXPECT_EQ(core->ratingByUser(), 4);
    EXPECT_FALSE(stack.InStack("Popup_RateUs"));
    // Four stars stay below the threshold: the rating is kept in the core data, but neither the
    // analytics nor the browser hears of it.
    EXPECT_TRUE(analytics->sent().empty());
    EXPECT_TRUE(browser->opened().empty());
    EXPECT_EQ(Lit(four), 4u);
}

TEST_F(RateUs, FiveStarsReportTheRatingAndOpenTheStorePage) {
    auto& five = Star(5, 5);
    stack.ui.Step();
    // The rating popup was never opened here, so the click must also work when there is nothing to
    // close.
    ButtonOf(five).onClick.Invoke();
    // Asserted, because the next two checks read the first event.
    ASSERT_EQ(analytics->sent().size(), 1u);
    EXPECT_EQ(analytics->sent()[0].eventName, "RateUs");
    EXPECT_EQ(analytics->sent()[0].parameters,
              (RecordingAnalyticsEvent::EventListsData::TextList{{"DefaultValue", "1"}}));
    EXPECT_EQ(browser->opened(), (std::vector<std::string>{"https://velmora.example.com/store"}));
    EXPECT_EQ(core->ratingByUser(), 5);
}

TEST_F(RateUs, OneStarLightsOneAndARateBeyondTheStarsLightsOnlyThoseThere) {
    auto& one = Star(1, 5);
    // Five stars with only three images: lighting has to stop at the end of the list, so three are
    // lit and not five.
    auto& five = Star(5, 3);
    stack.ui.Step();
    ButtonOf(one).onClick.Invoke();
    EXPECT_EQ(Lit(one), 1u);
    ButtonOf(five).onClick.Invoke();
    EXPECT_EQ(Lit(five), 3u);
}

}  // namespace

}  // namespace velmora_test
