/*
 * Keeps the local profile model in step with the account on the game server and sends name and
 * avatar changes to it. A start-up run reads the account, keeps it in _apiAccount and mirrors its
 * user into the model; UpdateAccount needs that account for the user name. Connection changes and
 * scene loads start another run while the service is not initialised, and a login or logout does
 * so in any state. Runs are numbered through _runs, so that only the newest one settles the
 * initialised state. Avatar references are turned into pictures from the config lists.
 */
#include "online/profile/NakamaProfileController.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "foundation/async/TaskExtensions.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/scenes/SceneLoader.h"
#include "online/accounts/Authenticator.h"
#include "online/nakama/NakamaSystem.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace ombrix::nakama {

namespace {

using utilities::common::extensions::async::TaskExtensions;

constexpr const char* ProfileLog = "NakamaProfileController";

// Compares in lower case, so "Forbidden Name" matches as well. The unsigned char parameter
// matters: std::tolower is undefined for negative char values.
bool HoldsForbiddenName(const std::string& message) {
    static constexpr std::string_view Words = "forbidden name";
    std::string lower = message;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find(Words) != std::string::npos;
}

// The server leaves empty fields out of its replies, so an empty text there is no value at all.
NakamaDataModel::Text ServerText(const std::string& text) {
    return text.empty() ? NakamaDataModel::Text() : NakamaDataModel::Text(text);
}

// A decimal integer with an optional sign and white space around it; none for anything else.
std::optional<int> AvatarPosition(const std::optional<std::string>& avatarUrl) {
    // std::from_chars takes neither leading white space nor a plus sign, so both are stripped
    // first: " +7 " gives 7. "7a" gives none because parsing stops before the end, and a number
    // too large for int gives none through the error code.
    if (!avatarUrl) return std::nullopt;
    std::string_view text = *avatarUrl;
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

NakamaProfileController::NakamaProfileController(
    std::shared_ptr<::nakama::IClient> client, std::shared_ptr<NakamaSystem> nakamaSystem,
    std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connectionChecker,
    std::shared_ptr<systems::SceneLoader> sceneLoader, std::shared_ptr<Authenticator> authenticator,
    std::shared_ptr<NakamaDataModel> model, std::shared_ptr<NakamaProfileConfig> config, platform::FrameTasks& timers)
    : InitializeSystemAsync(timers),
      _client(std::move(client)),
      _nakamaSystem(std::move(nakamaSystem)),
      _connectionChecker(std::move(connectionChecker)),
      _sceneLoader(std::move(sceneLoader)),
      _authenticator(std::move(authenticator)),
      _model(std::move(model)),
      _config(std::move(config)) {
    // These four are used without further null checks. The connection checker, scene loader and
    // authenticator may be null; their events are then simply not subscribed.
    if (!_client || !_nakamaSystem || !_model || !_config)
        throw std::invalid_argument("the profile service needs the client, the session, the profile and its pictures");
    if (_connectionChecker)
        _subscriptions += _connectionChecker->CanConnectChanged().connect([this](bool canConnect) {
            if (canConnect && !IsInitialized()) Restart();
        });
    if (_sceneLoader)
        _subscriptions += _sceneLoader->OnSceneLoading.connect([this](const systems::SceneLoadEventArgs&) {
            if (!IsInitialized()) Restart();
        });
    if (_authenticator) {
        // Unlike the two triggers above, login and logout do not ask IsInitialized(): the account
        // may now be another one, so it must be read again.
        _subscriptions += _authenticator->OnLoginSuccess().connect([this](bool) {
            platform::Log::info(std::string(ProfileLog) + " | OnLoginSuccess");
            OnUserChange();
        });
        _subscriptions += _authenticator->OnLogout().connect([this](bool) {
            platform::Log::info(std::string(ProfileLog) + " | OnLogout");
            OnUserChange();
        });
    }
}

NakamaProfileController::~NakamaProfileController() {
    *_alive = false;
    Dispose();
}

// The handlers capture this, so the subscriptions must not outlive the object; the destructor
// comes through here as well.
void NakamaProfileController::Dispose() { _subscriptions.clear(); }

::nakama::SessionPtr NakamaProfileController::Session() const { return _nakamaSystem->Session(); }

// An update stores the name it sent, even an empty one, while a read from the server turns empty
// into absent. Both count as having no name.
bool NakamaProfileController::HasDisplayName() const {
    return _model->DisplayName().has_value() && !_model->DisplayName()->empty();
}

std::pair<std::string, platform::Sprite> NakamaProfileController::GetUserDisplayInfo() const {
    return {_model->DisplayName().value_or(std::string()), GetUserSprite()};
}

platform::Sprite NakamaProfileController::GetUserSprite() const { return GetUserSprite(_model->AvatarURL()); }

platform::Sprite NakamaProfileController::GetUserSprite(const std::optional<std::string>& avatarUrl) const {
    return PictureOf(_config->ProfileAvatar, avatarUrl);
}

platform::Sprite NakamaProfileController::GetTeamSprite(const std::optional<std::string>& avatarUrl) const {
    return PictureOf(_config->TeamAvatar, avatarUrl);
}

platform::Sprite NakamaProfileController::PictureOf(const NakamaProfileAvatar& avatars,
                                                    const std::optional<std::string>& avatarUrl) {
    // A designed list is never empty; a damaged asset (logged when read) shows no picture.
    if (avatars.Count() == 0) return {};
    // An absent or unreadable reference gets a random picture, drawn anew on each call, so two
    // calls may differ. With 12 pictures, "3" gives place 3 and "14" wraps to place 2.
    const auto position = AvatarPosition(avatarUrl);
    if (!position) return avatars[platform::Random::Range(0, avatars.Count())];
    // Inside the list the place itself; past it (another player's longer list) the list wraps.
    return avatars[*position];
}

platform::Task<> NakamaProfileController::InitializeInternalAsync() { return StartUp(++_runs); }

platform::Task<> NakamaProfileController::StartUp(uint64_t run) {
    const auto alive = _alive;
    std::exception_ptr failure;
    try {
        auto reading = GetAccountInfoRequestAsync();
        co_await reading;
    } catch (...) {
        failure = std::current_exception();
    }
    // The order matters: _runs is a member and may be read only once the flag shows that the
    // controller still exists. A run that was replaced leaves here, so its late success or failure
    // does not touch the newer run's state.
    if (!*alive || run != _runs) co_return;
    if (!failure) {
        SetIsInitialized(true);
        platform::Log::info(std::string(ProfileLog) + " | InitializeInternalAsync : system initialized.");
        co_return;
    }
    platform::Log::error(
        std::string(ProfileLog) +
        " | InitializeInternalAsync : system initialize failed. Exception : " + platform::describeError(failure));
    // The failure ends here, logged and not rethrown. While IsInitialized() is false, the next
    // connection or scene load starts another run.
    ClearInitializeTask();
}

void NakamaProfileController::Restart() {
    // A run still under way is not cancelled. The new run raises _runs, by which the older one
    // finds itself replaced when its read returns.
    ClearInitializeTask();
    TaskExtensions::FireAndForget(InitializeAsync());
}

void NakamaProfileController::OnUserChange() {
    platform::Log::info(std::string(ProfileLog) + " | OnUserChange : User change successful system reset.");
    // Until the new run has read an account, UpdateAccount refuses to send, so the former
    // account's user name is not used for the new one.
    _apiAccount.reset();
    Restart();
}

platform::Task<::nakama::ApiAccountPtr> NakamaProfileController::GetAccountInfoRequestAsync() {
    const auto alive = _alive;
    ::nakama::ApiAccountPtr account;
    std::exception_ptr failure;
    try {
        auto reading = _client->GetAccountAsync(Session());
        account = co_await reading;
        // A reply without a user counts as a failure, so the code below can dereference
        // account->User.
        if (!account || !account->User) throw std::runtime_error("Api Account is null.");
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        platform::Log::error(std::string(ProfileLog) + " -> GetAccountInfoRequestAsync " +
                             platform::describeError(failure));
        std::rethrow_exception(failure);
    }
    // When the controller is gone, the awaiting caller still gets the account, but no member is
    // written.
    if (*alive) {
        _apiAccount = account;
        MirrorAccount(*account->User);
    }
    co_return account;
}

void NakamaProfileController::MirrorAccount(const ::nakama::ApiUser& user) {
    // Equal values are skipped because each write raises the change event. An empty server text
    // becomes absent before the comparison: a stored "Ann" is cleared by an empty name, while an
    // already absent name raises nothing.
    if (const auto id = ServerText(user.Id); id != _model->UserID()) _model->SetUserID(id);
    if (const auto name = ServerText(user.DisplayName); name != _model->DisplayName()) _model->SetDisplayName(name);
    if (const auto avatar = ServerText(user.AvatarUrl); avatar != _model->AvatarURL()) _model->SetAvatarURL(avatar);
}

platform::Task<> NakamaProfileController::UpdateAccountRequestAsync(std::string displayName, bool nameChangedFree) {
    // The nullopt means that no avatar is given: the client receives none, and the model keeps its
    // present reference.
    return UpdateAccount(std::move(displayName), std::nullopt, nameChangedFree);
}

platform::Task<> NakamaProfileController::UpdateAccountRequestAsync(std::string displayName, std::string avatarUrl,
                                                                    bool nameChangedFree) {
    return UpdateAccount(std::move(displayName), std::move(avatarUrl), nameChangedFree);
}

platform::Task<> NakamaProfileController::UpdateAccount(std::string displayName, std::optional<std::string> avatarUrl,
                                                        bool nameChangedFree) {
    const auto alive = _alive;
    std::exception_ptr failure;
    try {
        // The update carries the account's user name, which only a read gives.
        if (!_apiAccount || !_apiAccount->User) throw std::runtime_error("no account read yet");
        auto sending = _client->UpdateAccountAsync(Session(), _apiAccount->User->Username, displayName, avatarUrl);
        co_await sending;
        auto reading = _client->GetAccountAsync(Session());
        auto account = co_await reading;
        // The model is written only after both the update and the read have succeeded; a failure
        // in either leaves the name, avatar and flag as they were.
        if (!account || !account->User) throw std::runtime_error("Api Account is null.");
        if (*alive) {
            _apiAccount = account;
            // The flag is only ever raised here. Passing false leaves it alone, so a later avatar
            // save does not give the free change back.
            if (nameChangedFree) _model->SetNameChangedFree(true);
            _model->SetDisplayName(displayName);
            if (avatarUrl) _model->SetAvatarURL(*avatarUrl);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    const std::string message = platform::describeError(failure);
    platform::Log::error(std::string(ProfileLog) + " -> UpdateAccountRequestAsync " + message);
    // A refused name gets its own exception type, carrying the first failure, so that callers can
    // tell it from other errors, which are rethrown unchanged.
    if (HoldsForbiddenName(message)) throw ForbiddenNameException(message, failure);
    std::rethrow_exception(failure);
}

platform::Task<::nakama::ApiUser> NakamaProfileController::GetUsersRequestAsync(std::string userId) {
    std::vector<::nakama::ApiUser> users;
    std::exception_ptr failure;
    try {
        auto reading = _client->GetUsersAsync(Session(), {userId});
        users = co_await reading;
        // One id is asked for and the first user is returned, so an empty reply must become an
        // error before front() is reached.
        if (users.empty()) throw std::runtime_error("Api Users is null.");
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        platform::Log::error(std::string(ProfileLog) + " -> GetUsersRequestAsync " + platform::describeError(failure));
        std::rethrow_exception(failure);
    }
    co_return users.front();
}

}  // namespace ombrix::nakama
