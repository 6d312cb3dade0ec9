// The online back end in the running game: off by default (nothing of it is bound and the map
// has no account area, so no request leaves), and on by its setting against the loopback game
// server, where the boot signs the device in and the map's Google button links the identity.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/composition/GameComposition.h"
#include "app/composition/GameRoot.h"
#include "app/composition/OnlineComposition.h"
#include "online/accounts/Authenticator.h"
#include "online/accounts/NakamaDataSynchronizerMain.h"
#include "online/nakama/NakamaSystem.h"
#include "online/profile/AvatarSelectionController.h"
#include "online/profile/NakamaProfileConfig.h"
#include "online/profile/NakamaProfileController.h"
#include "online/profile/ProfilePopups.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UICanvas.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/SignInProviders.h"
#include "tests/support/NetTestSupport.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/TempDataFolder.h"
#include "tools/game_server/GameServer.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {

namespace {

using velmora::app::GameComposition;
using velmora::app::OnlineComposition;

const std::filesystem::path OnlineAssets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";

// A loopback game server on a free port and the settings that turn the game's server on and point
// it there, for the device of that id.
struct OnlineServer {
    explicit OnlineServer(const char* deviceId) : device("VELMORA_GAMESERVER_DEVICEID", deviceId) {}
    velmora::tools::GameServer server;
    std::string port = std::to_string(server.start());
    ScopedSetting enabled{"VELMORA_GAMESERVER_ENABLED", "true"};
    ScopedSetting production{"VELMORA_GAMESERVER_PRODUCTIONPORT", port};
    ScopedSetting test{"VELMORA_GAMESERVER_TESTPORT", port};
    ScopedSetting device;
};

// The boot's watchdog counts game time, and the loopback server answers in wall time: until the
// cloud save's start has ended, each frame waits up to 20 ms of wall time for the network, so a
// loaded machine does not run the boot's 15 s of frames out before the server has answered.
bool OnlineReachMap(GameComposition& game) {
    const auto start = game.root->Project().tryResolve<ombrix::nakama::NakamaDataSynchronizerMain>();
    for (int frame = 0; frame < 1000 && !game.root->InMapScene(); ++frame) {
        game.Frame();
        if (start)
            stepWhileNetwork(
                game.loop, [&] { return !start->IsInitialized(); }, std::chrono::milliseconds(20));
    }
    return game.root->InMapScene();
}

TEST(OnlineCompositionTest, ByDefaultTheGameServerIsOff) {
    TempDataFolder data;
    platform::PlayerPrefs::DeleteAll();
    EXPECT_FALSE(OnlineComposition::Enabled());
    GameComposition game(OnlineAssets, 1);
    EXPECT_FALSE(game.root->Project().tryResolve<ombrix::nakama::Authenticator>());
    EXPECT_FALSE(game.root->Project().tryResolve<ombrix::nakama::NakamaSystem>());
    game.root->StartBoot();
    ASSERT_TRUE(OnlineReachMap(game));
    EXPECT_EQ(game.root->Scenes().activeScene()->find(OnlineComposition::AccountAreaName), nullptr);
}

TEST(OnlineCompositionTest, OnTheBootSignsInAndTheMapsGoogleButtonLinksTheDevice) {
    TempDataFolder data;
    platform::PlayerPrefs::DeleteAll();
    OnlineServer online("online-composition-device-01");
    auto& server = online.server;
    ASSERT_GT(server.port(), 0);
    GameComposition game(OnlineAssets, 1);
    auto& project = game.root->Project();
    const auto system = project.tryResolve<ombrix::nakama::NakamaSystem>();
    const auto start = project.tryResolve<ombrix::nakama::NakamaDataSynchronizerMain>();
    ASSERT_TRUE(system && start && project.tryResolve<ombrix::nakama::Authenticator>());
    const auto avatars = project.tryResolve<ombrix::nakama::NakamaProfileConfig>();
    ASSERT_TRUE(avatars);
    EXPECT_GT(avatars->ProfileAvatar.Count(), 0);
    EXPECT_EQ(project.tryResolve<ombrix::nakama::NakamaProfileConfig>(), avatars);
    game.root->StartBoot();
    ASSERT_TRUE(stepUntilNetwork(game.loop, [&] { return system->IsAuthenticated(); }));
    ASSERT_TRUE(system->IsInitialized());
    // The profile is bound once the sign-in run has ended, and reads the account.
    const auto profile = project.tryResolve<ombrix::nakama::NakamaProfileController>();
    ASSERT_TRUE(profile);
    EXPECT_EQ(project.tryResolve<ombrix::nakama::NakamaDataModel>(), profile->Model());
    ASSERT_TRUE(stepUntilNetwork(game.loop, [&] { return profile->IsInitialized(); }));
    EXPECT_EQ(profile->Model()->UserID(), system->Session()->UserId);
    // The cloud-save start looks at the session every 10 ms, then reads the server's copies.
    game.Frame();
    ASSERT_TRUE(stepUntilNetwork(game.loop, [&] { return start->IsInitialized(); }));
    ASSERT_TRUE(OnlineReachMap(game));
    for (int frame = 0; frame < 5; ++frame) game.Frame();  // the buttons start
    EXPECT_EQ(server.accountCount(), 1u);
    const std::string deviceUser = system->Session()->UserId;

    auto* scene = game.root->Scenes().activeScene();
    auto* area = scene->find(OnlineComposition::AccountAreaName);
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->activeInHierarchy());
    auto* login = scene->find(OnlineComposition::GoogleLoginName);
    auto* logout = scene->find(OnlineComposition::GoogleLogoutName);
    ASSERT_TRUE(login && logout);
    EXPECT_TRUE(login->activeSelf());
    EXPECT_FALSE(logout->activeSelf());
    EXPECT_FALSE(scene->find(OnlineComposition::AppleLoginName)->activeSelf());
    EXPECT_TRUE(scene->find(OnlineComposition::DeleteAccountName)->activeSelf());
    // What the window draws of the map: the shown buttons' captions, not the hidden ones'.
    std::vector<std::string> texts;
    for (const auto& item : platform::CanvasSystem::BuildDrawList(*scene))
        if (item.kind == platform::CanvasDrawKind::Text) texts.push_back(item.text);
    const auto drawn = [&](const std::string& text) { return std::count(texts.begin(), texts.end(), text); };
    EXPECT_EQ(drawn("Sign in with Google"), 1);
    EXPECT_EQ(drawn("Delete account"), 1);
    EXPECT_EQ(drawn("Sign out of Google"), 0);
    EXPECT_EQ(drawn("Sign in with Apple"), 0);

    project.resolve<platform::services::ScriptedGoogleSignIn>()->ScriptSuccess("google-online-composition");
    login->getComponent<platform::Button>()->OnPointerClick({});
    // The waiting popup opens at once; the package answers on the next frame.
    EXPECT_EQ(project.resolve<platform::services::ScriptedGoogleSignIn>()->record().count("signIn"), 1u);
    ASSERT_TRUE(stepUntilNetwork(game.loop, [&] { return platform::PlayerPrefs::GetInt("GoogleLoggedIn") == 1; }));
    EXPECT_EQ(server.userOf("google", "google-online-composition"), deviceUser);
    // A second later the sign-in synchronises (an upload: the device's own account) and ends.
    for (int frame = 0; frame < 60; ++frame) game.Frame();
    ASSERT_TRUE(stepUntilNetwork(game.loop, [&] { return platform::PlayerPrefs::GetInt("LogoutNakama", -1) == 0; }));
    EXPECT_TRUE(server.object(deviceUser, "player_data", "core"));
    platform::PlayerPrefs::DeleteAll();
}

// The profile on the map: the account area's Profile button opens the profile popup on the map's
// stack, drawn with the name, the avatar and the grid's rows of three, a pressed cell framed; and
// the headless player answers the first-name and first-picture popups as a player would.
TEST(OnlineCompositionTest, TheMapsProfileButtonAndTheHeadlessAnswersOfTheFirstName) {
    TempDataFolder data;
    platform::PlayerPrefs::DeleteAll();
    OnlineServer online("online-composition-device-02");
    auto& server = online.server;
    ASSERT_GT(server.port(), 0);
    GameComposition game(OnlineAssets, 1);
    auto& project = game.root->Project();
    std::vector<std::string> named;
    game.mapPlayer.OnProfileName([&](const std::string& name) { named.push_back(name); });
    game.root->StartBoot();
    const auto system = project.tryResolve<ombrix::nakama::NakamaSystem>();
    ASSERT_TRUE(system && stepUntilNetwork(game.loop, [&] { return system->IsAuthenticated(); }));
    ASSERT_TRUE(OnlineReachMap(game));
    ASSERT_TRUE(game.mapPlayer.PassMap([&] { game.Frame(); }, 3000));
    const auto profile = project.tryResolve<ombrix::nakama::NakamaProfileController>();
    ASSERT_TRUE(profile && stepUntilNetwork(game.loop, [&] { return profile->IsInitialized(); }));
    ASSERT_TRUE(server.setDisplayName(system->Session()->UserId, "Mapper"));
    profile->Model()->SetDisplayName(std::string("Mapper"));
    const auto popups = game.root->SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();

    auto* scene = game.root->Scenes().activeScene();
    auto* button = scene->find(OnlineComposition::ProfileButtonName);
    ASSERT_TRUE(button && button->activeInHierarchy());
    button->getComponent<platform::Button>()->OnPointerClick({});
    for (int frame = 0; frame < 10; ++frame) game.Frame();
    ASSERT_TRUE(popups->ActivePopup());
    ASSERT_EQ(popups->ActivePopup()->name(), ombrix::nakama::NakamaProfilePopupNames::ProfilePopup);
    auto& window = *popups->ActivePopup()->ObjectInScene;
    auto cells = window.getComponentsInChildren<ombrix::nakama::AvatarCellView>(false);
    ASSERT_GE(cells.size(), 3u);
    cells[1]->gameObject().getComponent<platform::Button>()->OnPointerClick({});
    game.Frame();
    std::vector<std::string> texts;
    std::vector<std::string> sprites;
    std::map<const platform::GameObject*, int> rows;
    std::set<const platform::GameObject*> framed;
    for (const auto& item : platform::CanvasSystem::BuildDrawList(*scene)) {
        if (item.kind == platform::CanvasDrawKind::Text) texts.push_back(item.text);
        if (item.kind != platform::CanvasDrawKind::Image || !item.object) continue;
        sprites.push_back(item.sprite.name);
        // The picker's rows only: the map's store page under the popup draws pictures of its own.
        if (item.object->name() == "Picture")
            if (const auto& row = item.object->transform().parent()->parent()->gameObject();
                row.name().rfind("AvatarRow", 0) == 0)
                ++rows[&row];
        if (item.object->name() == "SelectionFrame") framed.insert(item.object);
    }
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Mapper"), texts.end());
    EXPECT_NE(std::find(sprites.begin(), sprites.end(), "ProfileAvatar_2"), sprites.end());
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.begin()->second, 3);
    EXPECT_EQ(framed.size(), 1u);
    popups->ClosePopup(ombrix::nakama::NakamaProfilePopupNames::ProfilePopup);
    for (int frame = 0; frame < 10; ++frame) game.Frame();

    // A step that finds no name opens the first-name popup; the player answers it and the picture.
    popups->OpenPopup(ombrix::nakama::NakamaProfilePopupNames::SetUsernamePopup);
    // Both popups close on the server's answer, which comes in wall time: while one is on top,
    // each frame waits up to 20 ms of wall time for it, so that a loaded machine does not run the
    // player's frames out first.
    const auto waitsForTheServer = [&] {
        const auto top = popups->ActivePopup();
        return top && (top->name() == ombrix::nakama::NakamaProfilePopupNames::SetUsernamePopup ||
                       top->name() == ombrix::nakama::NakamaProfilePopupNames::SetProfilePicturePopup);
    };
    const auto frame = [&] {
        game.Frame();
        stepWhileNetwork(game.loop, waitsForTheServer, std::chrono::milliseconds(20));
    };
    ASSERT_TRUE(game.mapPlayer.EnterLevel(frame, 3000)) << game.mapPlayer.stuck();
    ASSERT_EQ(named.size(), 1u);
    EXPECT_TRUE(named.front().starts_with("Player"));
    EXPECT_EQ(server.displayName(system->Session()->UserId), named.front());
    EXPECT_EQ(server.avatarUrl(system->Session()->UserId), "0");
    platform::PlayerPrefs::DeleteAll();
}

// The first-picture popup whose Save is still with the server when another popup opens over it
// (the map's run goes on meanwhile): only the top popup closes, so the picture's stays, and its
// Save is given back, so that once it is on top again a second Save closes it.
TEST(OnlineCompositionTest, APicturePopupCoveredWhileItsSaveRunsTakesASecondSave) {
    TempDataFolder data;
    platform::PlayerPrefs::DeleteAll();
    OnlineServer online("online-composition-device-03");
    auto& server = online.server;
    GameComposition game(OnlineAssets, 1);
    auto& project = game.root->Project();
    game.root->StartBoot();
    const auto system = project.tryResolve<ombrix::nakama::NakamaSystem>();
    ASSERT_TRUE(system && stepUntilNetwork(game.loop, [&] { return system->IsAuthenticated(); }));
    ASSERT_TRUE(OnlineReachMap(game));
    ASSERT_TRUE(game.mapPlayer.PassMap([&] { game.Frame(); }, 3000));
    const auto profile = project.tryResolve<ombrix::nakama::NakamaProfileController>();
    ASSERT_TRUE(profile && stepUntilNetwork(game.loop, [&] { return profile->IsInitialized(); }));
    const auto popups = game.root->SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
    using Names = ombrix::nakama::NakamaProfilePopupNames;
    popups->OpenPopup(Names::SetProfilePicturePopup);
    for (int frame = 0; frame < 10; ++frame) game.Frame();
    ASSERT_TRUE(popups->ActivePopup());
    ASSERT_EQ(popups->ActivePopup()->name(), Names::SetProfilePicturePopup);
    auto* window = popups->ActivePopup()->ObjectInScene.get();
    auto* picture = window->getComponentInChildren<ombrix::nakama::SetProfilePicturePopupUI>();
    ASSERT_TRUE(picture && picture->saveButton);
    auto cells = window->getComponentsInChildren<ombrix::nakama::AvatarCellView>(false);
    ASSERT_FALSE(cells.empty());
    cells[0]->OnAvatarClicked();
    auto* save = picture->saveButton.get();

    server.setReply("PUT /v2/account", velmora::tools::GameServerReply::Hold);
    save->OnPointerClick({});
    EXPECT_FALSE(save->interactable) << "one save at a time";
    popups->OpenPopup(Names::ProfilePopup);
    for (int frame = 0; frame < 10; ++frame) game.Frame();
    server.clearReplies();
    server.release();
    ASSERT_TRUE(stepUntilNetwork(game.loop, [&] { return save->interactable; })) << "the Save is given back";
    EXPECT_TRUE(popups->IsPopupInStack(popups->GetPopupWithGiveName(Names::SetProfilePicturePopup)));
    popups->ClosePopup(Names::ProfilePopup);
    for (int frame = 0; frame < 10; ++frame) game.Frame();
    ASSERT_EQ(popups->ActivePopup()->name(), Names::SetProfilePicturePopup);
    save->OnPointerClick({});
    ASSERT_TRUE(stepUntilNetwork(game.loop, [&] {
        const auto top = popups->ActivePopup();
        return !top || top->name() != Names::SetProfilePicturePopup;
    }));
    EXPECT_EQ(server.avatarUrl(system->Session()->UserId), "0");
    platform::PlayerPrefs::DeleteAll();
}

}  // namespace

}  // namespace velmora_test
