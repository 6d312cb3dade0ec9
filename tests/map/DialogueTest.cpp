// The dialogues: the database's lookups and its reading of the asset, and the dialogue screen
// played on a popup stack from its own template: the typewriter's timeline and events, taps, the
// sides of the portraits, the skip control's gate, the end without lines, and the dialogue step.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/CoreDataModel.h"
#include "map/dialogue/DialogueChecker.h"
#include "map/dialogue/DialogueController.h"
#include "map/dialogue/DialogueDatabase.h"
#include "map/dialogue/DialogueInstaller.h"
#include "map/dialogue/DialogueScreen.h"
#include "map/dialogue/DialogueSequenceElement.h"
#include "map/ports/IDialogueChecker.h"
#include "map/sequence/SequenceElementBase.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/di/DiContainer.h"
#include "platform/json/Json.h"
#include "platform/scene/Ref.h"
#include "tests/support/NamedObject.h"
#include "tests/ui/UiScene.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

namespace dlg = ombrix::map::dialogue;
// Millis turns milliseconds into whole frames of this length, so Millis(300) runs 30 frames, or
// 0.303 s, and a typing step of 0.05 s is over after 5 frames (0.0505 s).
constexpr float kDialogueFrame = 0.0101f;
using dlg::DialogueLine;
using dlg::DialogueType;
using dlg::Speaker;
using Parts = dlg::DialogueScreenParts;
using Texts = std::vector<std::string>;

// An empty portrait falls back to the speaker's name, so Said(Speaker::Ilsa, "one") carries the
// sprite "Ilsa". A line without a sprite name can therefore not be built here.
DialogueLine Said(Speaker speaker, std::string text, std::string portrait = {},
                  DialogueType type = DialogueType::Normal) {
    DialogueLine line;
    line.Speaker = speaker;
    line.Text = std::move(text);
    line.SpeakerSprite.name = portrait.empty() ? std::string(dlg::SpeakerName(speaker)) : std::move(portrait);
    line.DialogueType = type;
    return line;
}

// Appends without looking for the key, so the same key can be entered twice. The fixture hands its
// database to the installer before a test adds anything; the additions reach the screen because
// the object is shared.
void AddDialogue(dlg::DialogueDatabase& database, std::string key, std::vector<DialogueLine> lines) {
    auto list = std::make_shared<dlg::DialogueLineList>();
    list->Lines = std::move(lines);
    database.Dialogues.push_back({std::move(key), std::move(list)});
}

Texts TextsOf(const std::vector<DialogueLine>& lines) {
    Texts texts;
    for (const auto& line : lines) texts.push_back(line.Text);
    return texts;
}

// The entries go in out of order on purpose. Room 1 must come out as 1.0, 1.2, 1.10, which sorting
// the keys as text would break, since "1.10" sorts before "1.2". The key "10.0" must stay out
// although it too begins with "1".
TEST(DialogueDatabase, LooksUpByTheExactKeyAndJoinsARoomInTheNumericOrderOfItsCounts) {
    dlg::DialogueDatabase database;
    AddDialogue(database, "1.2", {Said(Speaker::Ilsa, "a")});
    AddDialogue(database, "10.0", {Said(Speaker::Ilsa, "ten")});
    AddDialogue(database, "1.0", {Said(Speaker::Ilsa, "b"), Said(Speaker::Bram, "c")});
    AddDialogue(database, "1.10", {Said(Speaker::Ilsa, "d")});
    AddDialogue(database, "2.1", {Said(Speaker::Tove, "first")});
    AddDialogue(database, "2.1", {Said(Speaker::Tove, "second")});
    AddDialogue(database, "3.0", {});
    // An entry may have a key and no list at all. Lookups must treat it like the empty list of
    // "3.0" and not follow the null pointer.
    database.Dialogues.push_back({"4.0", nullptr});

    // Key "1.0" gives b and c, "1.2" gives a and "1.10" gives d. Lines within one dialogue keep
    // their own order.
    EXPECT_EQ(TextsOf(database.GetAllDialoguesForConcept(1)), (Texts{"b", "c", "a", "d"}));
    EXPECT_TRUE(database.GetAllDialoguesForConcept(5).empty());
    // With a key entered twice the earlier entry wins, so "second" cannot be reached through
    // GetDialogue.
    EXPECT_EQ(TextsOf(*database.GetDialogue(2, 1)), Texts{"first"});
    EXPECT_EQ(dlg::DialogueDatabase::Key(12, 5), "12.5");

    // The checker gets its own copy of the database, so entries added to the local one after this
    // line would be unknown to it.
    const dlg::DialogueChecker checker(std::make_shared<dlg::DialogueDatabase>(database));
    EXPECT_TRUE(checker.IsDialogueExists(1, 0));
    EXPECT_TRUE(checker.IsDialogueExists("2.1"));
    // Finding a key and having something to say are two questions: GetDialogue returns an empty
    // list for these keys, while the checker answers no. Code that only tests the pointer would
    // start a dialogue without lines.
    for (const char* key : {"3.0", "4.0"}) {
        ASSERT_NE(database.GetDialogue(key), nullptr) << key;
        EXPECT_TRUE(database.GetDialogue(key)->empty()) << key;
        EXPECT_FALSE(checker.IsDialogueExists(key)) << key;
    }
    // Keys are compared as text. "1.00" names the same numbers as "1.0" and still finds nothing,
    // and blanks are not trimmed. An unknown key gives a null pointer, unlike the empty list
    // above.
    for (const char* key : {"1.00", " 1.0", "1.0 ", "5.0"}) {
        EXPECT_EQ(database.GetDialogue(key), nullptr) << key;
        EXPECT_FALSE(checker.IsDialogueExists(key)) << key;
    }
}

// One bad member drops its whole dialogue but not its neighbours. Of the nine entries "1.0" and
// "1.5" are kept; the other seven are refused for their key, their speaker, their dialogue type, a
// list that is no object, or for being no object themselves.
TEST(DialogueDatabase, ReadsTheAssetAndLeavesOutWhatBreaksARuleWithOneLineEach) {
    platform::LogCapture log;
    const auto parsed = platform::parseJsonText(R"({"Dialogues": [
        {"Key": "1.0", "Lines": {"Lines": [
            {"Speaker": 1, "SpeakerSprite": "ilsa_smile", "Text": "DLG_1.0.1", "DialogueType": 1},
            {"Speaker": 2, "Text": "DLG_1.0.2"}]}},
        {"Key": "1.x", "Lines": {"Lines": []}},
        {"Key": "-1.0", "Lines": {"Lines": []}},
        {"Key": "1.1", "Lines": {"Lines": [{"Speaker": 9, "Text": "DLG_1.1.1"}]}},
        {"Key": "1.2", "Lines": {"Lines": [{"Speaker": 1, "DialogueType": 2}]}},
        {"Key": "1.3", "Lines": {"Lines": [{"Speaker": "Ilsa"}]}},
        {"Key": "1.4", "Lines": 7},
        {"Key": "1.5"},
        "stray"]})");
    // Stops here with the parser's message if the literal itself is malformed, so that a typing
    // slip in it is not mistaken for a refused entry.
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const auto database = dlg::DialogueDatabase::FromJson(parsed.json);
    ASSERT_EQ(database->Dialogues.size(), 2u);
    const auto* opening = database->GetDialogue("1.0");
    ASSERT_NE(opening, nullptr);
    ASSERT_EQ(opening->size(), 2u);
    // Compares every member that the line's equality covers in one go, including the sprite and
    // the type given as the number 1.
    EXPECT_EQ((*opening)[0], Said(Speaker::Ilsa, "DLG_1.0.1", "ilsa_smile", DialogueType::Bubble));
    // The reader does not fall back to the speaker's name as Said does. That is why the second
    // line is checked member by member and not against a line built by Said.
    EXPECT_EQ((*opening)[1].SpeakerSprite.name, "");
    EXPECT_EQ((*opening)[1].DialogueType, DialogueType::Normal);
    // An entry naming no line list is kept and has no lines.
    ASSERT_NE(database->GetDialogue("1.5"), nullptr);
    EXPECT_TRUE(database->GetDialogue("1.5")->empty());
    // Nine entries less the two kept leaves seven, so a refused entry logs exactly once, even when
    // it is refused for something deep inside a line.
    EXPECT_EQ(log.count(platform::LogLevel::Error, dlg::DialogueDatabase::LogPrefix), 7u);

    // A root of the wrong shape still yields a database, only an empty one, so callers need no
    // null check. The capture still holds the seven earlier errors, hence the count by message
    // text.
    const auto broken = dlg::DialogueDatabase::FromJson(platform::Json::array());
    EXPECT_TRUE(broken->Dialogues.empty());
    EXPECT_EQ(log.count(platform::LogLevel::Error, "holds no list Dialogues"), 1u);
}

TEST(DialogueDatabase, TooManyLinesLeaveTheDialogueOut) {
    platform::LogCapture log;
    platform::Json lines = platform::Json::array();
    // The loop runs up to and including the limit and so makes one line too many: 257 for the 256
    // that the message names. With < in place of <= the dialogue would be accepted.
    for (size_t i = 0; i <= dlg::DialogueDatabase::MaxLinesPerDialogue; ++i) lines.push_back({{"Speaker", 1}});
    // The additional braces around the entry make Dialogues a list with one object in it. The
    // inner Lines is the object that wraps the list, the same nesting as in the asset text above.
    platform::Json json = {{"Dialogues", {{{"Key", "1.0"}, {"Lines", {{"Lines", lines}}}}}}};
    EXPECT_TRUE(dlg::DialogueDatabase::FromJson(json)->Dialogues.empty());
    EXPECT_EQ(log.count(platform::LogLevel::Error, "more than 256 lines"), 1u);
}

// Stands in for the room that picks the dialogue: its two numbers form the key, so the defaults
// select "1.0", and room 2 with placed 3 selects "2.3". The members are read on each call, so a
// test can change them through the shared pointer after the room has been bound.
class DialogueTestRoom final : public dlg::IDialogueRoom {
public:
    int ConceptIndex() const override { return room; }
    int LastCompletedQuestIndex() const override { return placed; }
    int room = 1;
    int placed = 0;
};

// The screen opened from its template on a popup stack. Frames are a hair over 10 ms, so a wait of
// whole hundredths of a second ends on a whole number of frames instead of on float rounding.
class DialogueScreenTest : public ::testing::Test {
protected:
    // Order matters here. The template is in the catalog and the manager, room and core are bound
    // before the installer runs. The started and ended signals belong to the class and not to one
    // controller, so they are hooked before a screen exists and catch what fires while it opens.
    DialogueScreenTest() {
        platform::Log::setConsoleEnabled(false);
        auto& runner = ui.scene.createGameObject("Runner").addComponent<ombrix::utilities::common::CoroutineRunner>();
        catalog->Add(dlg::MakeDialogueScreen());
        popups =
            std::make_shared<ombrix::ui::popups::PopupManager>(layer.transform(), nullptr, runner, container, catalog);
        container.bindInstance(popups);
        container.bindInstance<dlg::IDialogueRoom>(room);
        container.bindInstance(core);
        dlg::DialogueInstaller(database).InstallBindings(container);
        closed = popups->PopupClosed.connect([this](const auto& popup) { closedNames.push_back(popup->name()); });
        started = dlg::DialogueController::OnDialogueStarted().connect([this] { events.push_back("started"); });
        ended = dlg::DialogueController::OnDialogueEnded().connect([this] { events.push_back("ended"); });
    }
    // The body runs before the members are destroyed, so the template leaves the catalog while the
    // scene still exists. The console switch is static and outlives the fixture; left off, it
    // would silence the tests that follow.
    ~DialogueScreenTest() override {
        catalog->Clear();
        platform::Log::setConsoleEnabled(true);
    }

    // Opens the screen and hooks the controller's own events.
    dlg::DialogueController& Open() {
        // The signals hooked below belong to the controller instance, which exists only once the
        // popup is open. Anything they fired during OpenPopup would be missed, unlike the
        // class-wide started and ended. Dialogues, room numbers and level must be set before this
        // call, since they decide what the screen shows.
        popups->OpenPopup(dlg::DialogueController::PopupName, false);
        auto popup = popups->GetPopupWithGiveName(dlg::DialogueController::PopupName);
        window = popup->ObjectInScene.get();
        controller = window->getComponentInChildren<dlg::DialogueController>(true);
        lineChanged = controller->OnDialogueLineChanged.connect(
            [this](const DialogueLine& line) { events.push_back("changed " + line.Text); });
        lineStarted = controller->OnDialogueLineStarted.connect([this](const DialogueLine& line) {
            events.push_back("line " + line.Text);
            lineStartedAt.push_back(ui.Now());
        });
        typed = controller->OnTypewriterCompleted.connect([this] {
            events.push_back("typed");
            typedAt.push_back(ui.Now());
        });
        return *controller;
    }
    // Runs ms / 10 frames and drops a remainder, so Millis(15) is one frame. The text is sampled
    // after each frame while the window lives; once the screen has closed, the loop goes on
    // stepping without sampling.
    void Millis(int ms) {
        for (int i = 0; i < ms / 10; ++i) {
            ui.loop.step(kDialogueFrame);
            if (window && text()) Seen(text()->text);
        }
    }
    // Drops only a repeat of the last value. A text that stands for five frames gives one entry,
    // while a text that returns after another one is entered again.
    void Seen(const std::string& value) {
        if (shown.empty() || shown.back() != value) shown.push_back(value);
    }
    // Needs an open screen and an existing name, as neither the window nor the search result is
    // checked. Millis looks at window first for this reason.
    platform::GameObject& Part(const char* name) { return *FindNamedObject(*window, name); }
    platform::UIText* text() { return Part(Parts::Text).getComponent<platform::UIText>(); }
    platform::Image& Image(const char* name) { return *Part(name).getComponent<platform::Image>(); }
    platform::Vector3 ScaleOf(const char* name) { return Part(name).transform().localScale(); }
    std::string HeaderName(const char* name) { return Part(name).getComponentInChildren<platform::UIText>(true)->text; }
    // Raises the button's click event directly instead of sending a pointer through the canvas, so
    // the tap takes effect before this returns. During typing it completes the line; afterwards it
    // moves to the next line or ends the dialogue.
    void Tap() { Part(Parts::Next).getComponent<platform::Button>()->onClick.Invoke(); }

    // Declared first because the initializer of layer already uses it, and so also destroyed last,
    // after the popup manager and the container whose objects live in its scene.
    UiScene ui;
    platform::GameObject& layer = ui.Rect("Popups");
    platform::DiContainer container;
    std::shared_ptr<ombrix::ui::popups::PopupCatalog> catalog = std::make_shared<ombrix::ui::popups::PopupCatalog>();
    std::shared_ptr<ombrix::ui::popups::PopupManager> popups;
    std::shared_ptr<dlg::DialogueDatabase> database = std::make_shared<dlg::DialogueDatabase>();
    std::shared_ptr<DialogueTestRoom> room = std::make_shared<DialogueTestRoom>();
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    platform::LogCapture log;
    // Read as none once the screen has closed.
    platform::Ref<platform::GameObject> window;
    platform::Ref<dlg::DialogueController> controller;
    Texts events;
    Texts closedNames;
    Texts shown;
    std::vector<double> lineStartedAt;
    std::vector<double> typedAt;
    // Declared after the lists their handlers write to, so they are destroyed before those lists.
    platform::Connection closed, started, ended, lineChanged, lineStarted, typed;
};

TEST_F(DialogueScreenTest, ALineTypesInOneStepACharacterAfterThePortraitGroupAndTheEventsComeInOrder) {
    const std::string line = "abcdefghijklmnopqrst";  // 20 characters, shown as its own key
    AddDialogue(*database, "1.0", {Said(Speaker::Ilsa, line), Said(Speaker::Bram, "xy")});
    Open();
    // After one frame the dialogue has started but no line has changed yet, because the black
    // areas slide in first.
    Millis(10);
    EXPECT_EQ(events, Texts{"started"});
    // Three seconds are ample for the 0.3 s slide, the 0.5 s portrait group and the 1.05 s of
    // typing, so the line stands complete without a tap.
    Millis(3000);
    ASSERT_EQ(lineStartedAt.size(), 1u);
    ASSERT_EQ(typedAt.size(), 1u);
    // 0.5 s of portraits, then 21 steps of 0.05 s; a few frames either way are the frames' size.
    EXPECT_NEAR(typedAt[0] - lineStartedAt[0], 0.5 + 1.05, 0.03);
    // The text is blank at first. Then the tag moves through the line one character a step, from
    // before "a" to after "t": i runs from 0 to 20 and gives 21 entries, 22 with the blank one.
    // Equality also proves that no step was skipped or came twice.
    Texts expected{""};
    for (size_t i = 0; i <= line.size(); ++i)
        expected.push_back(line.substr(0, i) + dlg::DialogueController::HiddenRestTag + line.substr(i));
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(controller->IsDialogueActive());
    EXPECT_FALSE(controller->IsTypewriterActive());

    // The line is complete, so this tap moves on to "xy", which needs 0.5 s and three steps of
    // 0.05 s. The tap after that finds no further line and ends the dialogue.
    Tap();
    Millis(2000);
    Tap();
    Millis(500);
    EXPECT_EQ(events, (Texts{"started", "changed " + line, "line " + line, "typed", "changed xy", "line xy", "typed",
                             "ended"}));
    EXPECT_EQ(closedNames, Texts{dlg::DialogueController::PopupName});
}

TEST_F(DialogueScreenTest, ATapWhileTypingShowsTheWholeLineAndAnEmptyTextTakesOneStep) {
    AddDialogue(*database, "1.0", {Said(Speaker::Ilsa, "a long line to type"), Said(Speaker::Ilsa, "")});
    Open();
    // The slide takes 300 ms and the portraits 500 ms, which leaves 200 ms or about four typing
    // steps. The line has 19 characters and needs 20 steps, so the tap is sure to land while it
    // types.
    Millis(300 + 500 + 200);
    ASSERT_TRUE(controller->IsTypewriterActive());
    Tap();
    // A completed line carries no tag here, unlike one that typed to its end. The completion event
    // is raised within the tap, before another frame runs.
    EXPECT_EQ(text()->text, "a long line to type");
    EXPECT_EQ(typedAt.size(), 1u);
    EXPECT_FALSE(controller->IsTypewriterActive());
    // Another 200 ms would be four more steps. The unchanged text shows that the typewriter has
    // really stopped and does not write over the whole line.
    Millis(200);
    EXPECT_EQ(text()->text, "a long line to type");

    Tap();
    // An empty text still takes the group and one step, 0.55 s together. 54 frames are 0.545 s,
    // just short of it, and the three frames below bring it to 0.576 s.
    Millis(500 + 40);
    EXPECT_EQ(typedAt.size(), 1u);
    Millis(30);
    EXPECT_EQ(typedAt.size(), 2u);
    EXPECT_EQ(text()->text, dlg::DialogueController::HiddenRestTag);
    EXPECT_TRUE(closedNames.empty());
    Tap();
    Millis(500);
    EXPECT_EQ(closedNames, Texts{dlg::DialogueController::PopupName});
}

TEST_F(DialogueScreenTest, TheBlackAreasSlideInTheBottomOneAFrameAfterTheTop) {
    AddDialogue(*database, "1.0", {Said(Speaker::Ilsa, "hi")});
    Open();
    auto& top = *Part(Parts::TopBlack).getComponent<platform::RectTransform>();
    auto& bottom = *Part(Parts::BotBlack).getComponent<platform::RectTransform>();
    // Frame numbers at which each area first moved and first stood at (0, 0).
    int topMoved = -1, topIn = -1, bottomMoved = -1, bottomIn = -1, firstLine = -1;
    // Sixty frames are about 0.6 s, twice the length of the slide. Positions are read after the
    // frame has run, so the values are the frames in which a change first showed.
    for (int frame = 0; frame < 60; ++frame) {
        Millis(10);
        if (topMoved < 0 && top.anchoredPosition.y != Parts::BlackHeight) topMoved = frame;
        if (bottomMoved < 0 && bottom.anchoredPosition.y != -Parts::BlackHeight) bottomMoved = frame;
        if (topIn < 0 && top.anchoredPosition == platform::Vector2{0, 0}) topIn = frame;
        if (bottomIn < 0 && bottom.anchoredPosition == platform::Vector2{0, 0}) bottomIn = frame;
        if (firstLine < 0 && !lineStartedAt.empty()) firstLine = frame;
    }
    // The marks start at -1, so a top area that never moved would satisfy the next check if the
    // bottom one moved in frame 0. This rules that out.
    ASSERT_GE(topMoved, 0);
    EXPECT_EQ(bottomMoved, topMoved + 1);
    EXPECT_EQ(bottomIn, topIn + 1);
    // Both end frames count, hence the + 1: 30 frames of 0.0101 s make 0.303 s.
    EXPECT_NEAR((topIn - topMoved + 1) * kDialogueFrame, 0.3f, 2 * kDialogueFrame);
    // The first line waits for the bottom area, not the top one.
    EXPECT_GE(firstLine, bottomIn);
    EXPECT_LE(firstLine, bottomIn + 1);
}

TEST_F(DialogueScreenTest, TheMainCharacterAloneTakesTheLeftAndTheRightStaysHidden) {
    AddDialogue(*database, "1.0", {Said(Speaker::Ilsa, "one"), Said(Speaker::Ilsa, "two")});
    Open();
    // One frame is enough, as the sides are chosen when the dialogue starts, before the areas are
    // in and the first line types.
    Millis(10);
    EXPECT_EQ(controller->LeftSpeaker(), Speaker::Ilsa);
    EXPECT_EQ(controller->RightSpeaker(), Speaker::None);
    EXPECT_EQ(Image(Parts::LeftPortrait).sprite.name, "Ilsa");
    EXPECT_FALSE(Part(Parts::RightPortrait).activeSelf());
    EXPECT_EQ(HeaderName(Parts::HeaderLeft), "Ilsa");
    EXPECT_FALSE(Part(Parts::HeaderRight).activeSelf());
}

// Ilsa goes left whenever she takes part, even if she does not speak first, so the opening speaker
// Tove has to stand on the right.
TEST_F(DialogueScreenTest, TheMainCharacterSpeakingSecondStartsLeftAndDimmedAndTheFirstSpeakerRight) {
    AddDialogue(*database, "1.0", {Said(Speaker::Tove, "first"), Said(Speaker::Ilsa, "second")});
    Open();
    Millis(10);
    EXPECT_EQ(controller->LeftSpeaker(), Speaker::Ilsa);
    EXPECT_EQ(controller->RightSpeaker(), Speaker::Tove);
    // The side that is not speaking is shown at 0.8 of its size and in half grey. The right
    // portrait is mirrored by a negative x scale, so its full size reads as -1 and not 1.
    EXPECT_EQ(ScaleOf(Parts::LeftPortrait), (platform::Vector3{0.8f, 0.8f, 1.0f}));
    EXPECT_EQ(Image(Parts::LeftPortrait).color(), (platform::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(ScaleOf(Parts::RightPortrait), (platform::Vector3{-1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(Image(Parts::RightPortrait).color(), platform::Color::white());
    EXPECT_EQ(Image(Parts::RightPortrait).sprite.name, "Tove");
    EXPECT_TRUE(Part(Parts::HeaderRight).activeSelf());
    EXPECT_FALSE(Part(Parts::HeaderLeft).activeSelf());
    EXPECT_EQ(HeaderName(Parts::HeaderRight), "Tove");
    // The right speaker's indicator turns to the right.
    EXPECT_EQ(ScaleOf(Parts::Arrow).x, -1.0f);
}

// Without Ilsa the first speaker takes the left and the next one the right. Osric finds both sides
// taken and replaces Tove, while Bram keeps the left.
TEST_F(DialogueScreenTest, AThirdSpeakerTakesTheMirroredRightPortraitWithItsNameInTheRightHeader) {
    AddDialogue(
        *database, "1.0",
        {Said(Speaker::Bram, "b1"), Said(Speaker::Tove, "t1", {}, DialogueType::Bubble), Said(Speaker::Osric, "o1")});
    Open();
    Millis(10);
    EXPECT_EQ(controller->LeftSpeaker(), Speaker::Bram);
    EXPECT_EQ(controller->RightSpeaker(), Speaker::Tove);
    Millis(300 + 700);
    // A normal line is marked by the arrow and a bubble line by the circle, and only one of them
    // is on. The sign of its x scale tells the side: 1 for Bram on the left, -1 for Tove on the
    // right.
    EXPECT_TRUE(Part(Parts::Arrow).activeSelf());
    EXPECT_FALSE(Part(Parts::Circle).activeSelf());
    EXPECT_EQ(ScaleOf(Parts::Arrow).x, 1.0f);
    Tap();
    Millis(700);
    EXPECT_TRUE(Part(Parts::Circle).activeSelf());
    EXPECT_FALSE(Part(Parts::Arrow).activeSelf());
    EXPECT_EQ(ScaleOf(Parts::Circle).x, -1.0f);
    EXPECT_EQ(ScaleOf(Parts::LeftPortrait), (platform::Vector3{0.8f, 0.8f, 1.0f}));
    Tap();
    Millis(700);
    EXPECT_EQ(Image(Parts::RightPortrait).sprite.name, "Osric");
    EXPECT_EQ(ScaleOf(Parts::RightPortrait), (platform::Vector3{-1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(HeaderName(Parts::HeaderRight), "Osric");
    EXPECT_FALSE(Part(Parts::HeaderLeft).activeSelf());
}

TEST_F(DialogueScreenTest, TheSameSpeakerAndPortraitAgainMovesNeitherPortraitNorHeaderYetWaitsTheGroup) {
    AddDialogue(*database, "1.0",
                {Said(Speaker::Ilsa, "a"), Said(Speaker::Ilsa, "b"), Said(Speaker::Bram, "c"),
                 Said(Speaker::Ilsa, "d", "ilsa_laughing")});
    Open();
    Millis(1000);
    ASSERT_EQ(typedAt.size(), 1u);
    Tap();
    // Ten frames are about 0.1 s, well inside the 0.5 s portrait group, where a restarted
    // animation would show a scale other than 1.
    Millis(100);
    // Mid-group: the speaking side keeps its full size and its header is not scaled from 0.
    EXPECT_EQ(ScaleOf(Parts::LeftPortrait), (platform::Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(ScaleOf(Parts::HeaderLeft), (platform::Vector3{1.0f, 1.0f, 1.0f}));
    Millis(600);
    ASSERT_EQ(lineStartedAt.size(), 2u);
    ASSERT_EQ(typedAt.size(), 2u);
    // The group's 0.5 s pass although nothing moves, and then the single character of "b" takes
    // two steps of 0.05 s.
    EXPECT_NEAR(typedAt[1] - lineStartedAt[1], 0.5 + 0.1, 0.03);

    // Bram's line comes between so that the left side is dimmed to 0.8 before Ilsa speaks again
    // with another portrait.
    Tap();
    Millis(700);
    Tap();
    Millis(100);
    // A new portrait of the left speaker lights up from the dimmed size.
    EXPECT_EQ(Image(Parts::LeftPortrait).sprite.name, "ilsa_laughing");
    EXPECT_GT(ScaleOf(Parts::LeftPortrait).x, 0.8f);
    EXPECT_LT(ScaleOf(Parts::LeftPortrait).x, 1.0f);
}

TEST_F(DialogueScreenTest, WithoutLinesTheScreenEndsAtOnceWithoutStartingAndLogsTheKey) {
    // The key "2.3" exists but its list is empty, and the screen treats that like a missing
    // dialogue. Ended is raised without started, so a listener must not count on the two coming in
    // pairs.
    room->room = 2;
    room->placed = 3;
    AddDialogue(*database, "2.3", {});
    Open();
    Millis(500);
    EXPECT_EQ(events, Texts{"ended"});
    EXPECT_EQ(closedNames, Texts{dlg::DialogueController::PopupName});
    EXPECT_EQ(log.countAny("No dialogue found for concept 2, sequence 3"), 1u);
}

// The last two parts are compared as numbers, the count first: 1.0 passes the gate because count 1
// is beyond 0, and 12 passes although "12" sorts before "3" as text. The part before the first dot
// need not be a number, as "X.0.7" shows. A missing, blank or non-numeric part keeps the skip
// locked.
TEST(DialogueSkipGate, OnlyKeysFromTheGateOnUnlockTheSkip) {
    const std::pair<const char*, bool> cases[] = {
        {"DLG_1.0.3", true},  {"DLG_1.0.2", false}, {"DLG_1.1.0", true},  {"X.0.7", true}, {"DLG_1.0", false},
        {"DLG_1.a.3", false}, {"DLG_1.0.", false},  {"DLG_1.0.12", true}, {"", false},     {"DLG_2.-1.2", false}};
    for (const auto& [key, unlocks] : cases)
        EXPECT_EQ(dlg::DiaogueEndDialogueButtonListener::UnlocksSkip(key), unlocks) << key;
}

TEST_F(DialogueScreenTest, OnLevelOneTheSkipWaitsForTheGateLineAndElsewhereItIsOnFromTheStart) {
    AddDialogue(*database, "1.0",
                {Said(Speaker::Ilsa, "DLG_1.0.1"), Said(Speaker::Bram, "DLG_1.0.2"), Said(Speaker::Ilsa, "DLG_1.0.3")});
    Open();
    Millis(10);
    auto& skip = *Part(Parts::Skip).getComponent<platform::Button>();
    EXPECT_FALSE(skip.interactable);
    EXPECT_FALSE(Part(Parts::SkipLabel).activeSelf());
    // The slide, the portraits and the ten steps for nine characters take 1.3 s. The wait has to
    // exceed that, or the tap would only complete the line and not move on.
    Millis(1500);
    Tap();
    EXPECT_FALSE(skip.interactable) << "DLG_1.0.2 is before the gate";
    Millis(1500);
    // Moves to DLG_1.0.3. The skip unlocks within the tap, as soon as the line changes, and not
    // when its text is complete.
    Tap();
    EXPECT_TRUE(skip.interactable);
    EXPECT_TRUE(Part(Parts::SkipLabel).activeSelf());
    // The third line is still typing, so the skip must also end a dialogue in the middle of a
    // line.
    skip.onClick.Invoke();
    Millis(500);
    EXPECT_EQ(events.back(), "ended");
    EXPECT_EQ(closedNames, Texts{dlg::DialogueController::PopupName});
}

TEST_F(DialogueScreenTest, PastLevelOneTheSkipIsOnAtOnce) {
    // Set before the screen opens. The line's key is still before the gate, so it is the level
    // alone that turns the skip on.
    core->SetCurrentLevel(2);
    AddDialogue(*database, "1.0", {Said(Speaker::Ilsa, "DLG_1.0.1")});
    Open();
    Millis(10);
    EXPECT_TRUE(Part(Parts::Skip).getComponent<platform::Button>()->interactable);
    EXPECT_TRUE(Part(Parts::SkipLabel).activeSelf());
}

TEST_F(DialogueScreenTest, TheStepOpensTheScreenWithoutBackgroundAndCompletesWhenItCloses) {
    AddDialogue(*database, "1.1", {Said(Speaker::Ilsa, "hi")});
    auto& object = ui.scene.createGameObject("DialogueStep");
    auto& step = object.addComponent<dlg::DialogueSequenceElement>();
    // The connector is not passed to Construct; the step reports through it because both sit on
    // the same object.
    auto& connector = object.addComponent<ombrix::map::sequence::SequenceElementBase>();
    Texts reports;
    connector.OnElementComplete.push_back([&] { reports.push_back("complete"); });
    connector.OnElementNoAction.push_back([&] { reports.push_back("none"); });
    step.Construct(container.resolve<dlg::DialogueChecker>(), popups, room);
    // The room-completion lists ask the same checker through the map's port.
    const auto port = container.resolve<ombrix::map::IDialogueChecker>();
    // Both types must resolve to one object, so that the room lists and the step cannot disagree
    // about which dialogues exist.
    EXPECT_EQ(port.get(), container.resolve<dlg::DialogueChecker>().get());
    EXPECT_TRUE(port->IsDialogueExists(1, 1));
    EXPECT_FALSE(port->IsDialogueExists(1, 0));

    // Placed is 0 and only "1.1" exists, so the step reports no action at once and opens nothing.
    // A sequence waiting for this step would otherwise hang.
    step.StartElementSequence();
    EXPECT_EQ(reports, Texts{"none"});
    EXPECT_EQ(log.count(platform::LogLevel::Warning, "No dialogue found for concept 1, sequence 0"), 1u);
    EXPECT_TRUE(popups->PopupStack().empty());

    // The step reads the room when it starts, so the new number selects "1.1" without constructing
    // the step again.
    room->placed = 1;
    step.StartElementSequence();
    ASSERT_EQ(popups->PopupStack().size(), 1u);
    EXPECT_EQ(popups->PopupStack().back()->name(), dlg::DialogueController::PopupName);
    Millis(500);
    EXPECT_EQ(reports, Texts{"none"});
    // The step opened this screen, not Open(), so window is still unset. Millis therefore samples
    // no text here, and the controller has to be fetched by hand.
    controller = popups->ActivePopupObjectInScene()->getComponentInChildren<dlg::DialogueController>(true);
    // Ending the dialogue only begins the closing. Completion is reported once the popup is gone,
    // hence the frames that follow.
    controller->EndDialogue();
    Millis(500);
    EXPECT_EQ(reports, (Texts{"none", "complete"}));

    // A screen that cannot open holds nothing: no action at once, with one line.
    catalog->Clear();
    step.StartElementSequence();
    EXPECT_EQ(reports, (Texts{"none", "complete", "none"}));
    EXPECT_EQ(log.count(platform::LogLevel::Warning, "found no popup Screen_Dialogue"), 1u);
}

}  // namespace
}  // namespace velmora_test
