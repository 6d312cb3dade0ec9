/*
 * Builds the widget trees of two tournament popups, the leaderboard and the entry-reward window,
 * and gives them their behaviour. The popup builders create named parts, and the wiring functions
 * then find those parts by name, store them in the screen components and call Construct last, so a
 * renamed part has to change in both places. The leaderboard takes its users from the controller,
 * works out the player's own index, turns the users into list rows and, once the tournament has
 * finished, switches to the paid or unpaid layout. The claim listener runs a coroutine that can
 * outlive its button.
 */
#include "features/tournaments/two_dimensional/TournamentEndless2DScreens.h"

#include <utility>

#include "economy/flights/RewardPopoverTemplate.h"
#include "features/tournaments/two_dimensional/TournamentEndless2DController.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "online/profile/NakamaProfileController.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/RectMask.h"
#include "platform/canvas/ScrollWidgets.h"
#include "platform/scene/RectTransform.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/texts/FloatingText.h"
#include "ui/timers/TimerFormatter.h"

namespace ombrix::features::tournaments {

namespace {

namespace palette = ui::palette;
using platform::GameObject;

constexpr platform::Color ScreenFace{0.1f, 0.2f, 0.45f, 1.0f};
// The badges and chests of ranks 1 to 3, then the default chest.
constexpr platform::Color RankColours[4] = {
    {1.0f, 0.8f, 0.15f, 1.0f}, {0.78f, 0.8f, 0.85f, 1.0f}, {0.8f, 0.5f, 0.25f, 1.0f}, {0.55f, 0.4f, 0.25f, 1.0f}};

// The image is added here, so callers that want a button add it to the returned object, which then
// has a coloured face.
GameObject& Part(GameObject& parent, const std::string& name, platform::Vector2 min, platform::Vector2 max,
                 platform::Color colour) {
    auto& part = ui::AnchoredScreenPart(parent, name, min, max);
    part.addComponent<platform::Image>().setColor(colour);
    return part;
}

platform::UIText& Text(GameObject& parent, const std::string& name, platform::Vector2 min, platform::Vector2 max,
                       const std::string& text, float size) {
    return ui::ScreenLabel(ui::AnchoredScreenPart(parent, name, min, max), text, size, palette::Label);
}

// Finds a part by exact name, so "Claim" does not match "ClaimGroup". Passing true brings in
// inactive parts, which the wiring relies on because the finished group, the loading content and
// the row template are hidden when it runs. The first match wins, so repeated names such as
// "Label" or "Rank" must be looked up from their own button or row, not from the window.
GameObject* Child(GameObject& parent, const std::string& name) {
    for (auto* rect : parent.getComponentsInChildren<platform::RectTransform>(true))
        if (rect->gameObject().name() == name) return &rect->gameObject();
    return nullptr;
}

// Gives null both when no part has the name and when the first part with that name lacks the
// component; it does not go on to a later part of the same name.
template <class T>
T* ChildComponent(GameObject& parent, const std::string& name) {
    auto* child = Child(parent, name);
    return child ? child->getComponent<T>() : nullptr;
}

constexpr const char* RowName = "Row";
constexpr const char* StickyName = "Sticky";
constexpr const char* StickyBottomName = "StickyBottom";
constexpr const char* ContentName = "ListContent";
constexpr const char* PopoverTopName = "PopoverTop";
constexpr const char* PopoverBottomName = "PopoverBottom";

// Gives the list's row template and the pinned row the same parts, so both look alike and RowParts
// can bind either. The part names here must match those in RowParts, and the badge shares the rank
// text's rectangle.
void BuildRow(GameObject& row) {
    row.addComponent<platform::Image>().setColor(TournamentEndless2DScreenUI::Blue);
    Part(row, "RankBadge", {0.02f, 0.1f}, {0.12f, 0.9f}, RankColours[0]);
    Text(row, "Rank", {0.02f, 0.1f}, {0.12f, 0.9f}, "", 22.0f);
    ui::AnchoredScreenPart(row, "Avatar", {0.14f, 0.08f}, {0.24f, 0.92f}).addComponent<platform::Image>();
    Text(row, "Name", {0.26f, 0.1f}, {0.6f, 0.9f}, "", 22.0f);
    Text(row, "Score", {0.62f, 0.1f}, {0.8f, 0.9f}, "", 22.0f);
    auto& chest = Part(row, "Chest", {0.84f, 0.1f}, {0.96f, 0.9f}, RankColours[3]);
    chest.addComponent<platform::Button>();
}

// Expects a row that BuildRow has already filled; a part that is not found leaves its field null.
// The background is the image on the row object itself, not on a child.
TournamentEndless2DScrollerCellView& RowParts(GameObject& row) {
    auto& view = row.addComponent<TournamentEndless2DScrollerCellView>();
    view.cellIdentifier = RowName;
    view.background = row.getComponent<platform::Image>();
    view.rankText = ChildComponent<platform::UIText>(row, "Rank");
    view.rankBadge = ChildComponent<platform::Image>(row, "RankBadge");
    view.usernameText = ChildComponent<platform::UIText>(row, "Name");
    view.avatarImage = ChildComponent<platform::Image>(row, "Avatar");
    view.scoreText = ChildComponent<platform::UIText>(row, "Score");
    view.chestButton = ChildComponent<platform::Button>(row, "Chest");
    view.chestImage = ChildComponent<platform::Image>(row, "Chest");
    return view;
}

}  // namespace

// --- claim ----------------------------------------------------------------------------------------

void TournamentEndless2DClaimRewardButtonListener::Construct(
    std::shared_ptr<TournamentEndless2DController> controller, std::shared_ptr<ui::popups::PopupManager> popupManager,
    std::shared_ptr<ui::texts::FloatingTextProvider> floatingTextProvider, TournamentRewardFlights::Items flight) {
    _tournamentController = std::move(controller);
    _popupManager = std::move(popupManager);
    _floatingTextProvider = std::move(floatingTextProvider);
    _multipleInOutController = std::move(flight);
}

// The button is disabled before the request starts, so a second press cannot start another claim
// while one is running. ClaimAsync undoes these three changes when the claim fails; after a
// success they stay, since the window closes.
void TournamentEndless2DClaimRewardButtonListener::OnClickListener() {
    if (!_tournamentController) return;
    if (auto* button = Button()) button->interactable = false;
    if (loadingObject) loadingObject->setActive(true);
    if (buttonText) buttonText->setActive(false);
    utilities::common::extensions::async::TaskExtensions::FireAndForget(ClaimAsync());
}

// The part after the await may run when this component is already gone, so whatever it needs until
// the check of alive is held in locals.
platform::Task<> TournamentEndless2DClaimRewardButtonListener::ClaimAsync() {
    // A copy of the shared flag, not of its value: the destructor sets the flag to false, and this
    // copy keeps it readable after the component's memory is released.
    const auto alive = _alive;
    const auto controller = _tournamentController;
    // Created before the request starts and read after it succeeds, so that it spans the
    // crediting. It is declared after the local controller pointer and so is destroyed before that
    // pointer lets go.
    CreditedReward credited(*controller);
    auto giving = controller->GiveReward(std::make_shared<platform::CancellationTokenSource>());
    const bool ok = co_await giving;
    // From here on members are used, so a destroyed button has to end the coroutine first; in that
    // case there is no flight, no closing and no message.
    if (!*alive) co_return;
    if (ok) {
        // The flight is started before the popup is closed, and is skipped when nothing was
        // credited or no flight was supplied.
        if (_multipleInOutController && !credited.bundle().ConsumableItems.empty())
            _multipleInOutController(credited.bundle(), FlightLayerOrder);
        if (_popupManager) _popupManager->ClosePopup(controller->GetTournamentPopupNames().MainScreen);
        co_return;
    }
    // On failure the notice appears at this button, and the button gets back its label and its
    // press so that the player can try again.
    if (_floatingTextProvider)
        _floatingTextProvider->GenerateText(
            localization::GetTranslationFromLocalizedTexts::GetLocalizedText(NoConnectionKey), nullptr, &transform());
    if (auto* button = Button()) button->interactable = true;
    if (loadingObject) loadingObject->setActive(false);
    if (buttonText) buttonText->setActive(true);
}

// --- leaderboard ----------------------------------------------------------------------------------

void TournamentEndless2DScreenUI::Construct(
    std::shared_ptr<TournamentEndless2DController> controller,
    std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection) {
    // The controller must not be null, as it is used straight away. A null connection checker is
    // accepted and counts as offline.
    _tournamentController = std::move(controller);
    _networkConnectionChecker = std::move(connection);
    auto& c = *_tournamentController;
    const bool online = _networkConnectionChecker && _networkConnectionChecker->CanConnect();
    const bool finished = c.IsJoinedTournamentFinished();
    // Shared by the immediate path and both event paths. Ready has to come first because
    // UpdateUIForTournamentStatus reads the UserCellIndex it sets. The finished state is asked
    // again on each run, since a reply can arrive after the tournament has ended.
    const auto refill = [this] {
        Ready();
        if (_tournamentController->IsJoinedTournamentFinished()) UpdateUIForTournamentStatus();
    };
    // A finished tournament without its result waits for it, even when offline. This test comes
    // first, so the finished layout is not filled before the final ranks exist.
    if (finished && !c.TournamentResultData()) {
        if (loadingContent) loadingContent->setActive(true);
        if (scrollerContent) scrollerContent->setActive(false);
        subscriptions_ +=
            c.OnTournamentResultReady.connect([refill](const std::optional<NakamaTournamentData>&) { refill(); });
        return;
    }
    // A running tournament waits only when it is online and has had no reply yet; offline it goes
    // on and shows the local board. The connection stays in place after the first reply, so later
    // replies refill the list too.
    if (!finished && online && !c.LastRequestData()) {
        if (loadingContent) loadingContent->setActive(true);
        if (scrollerContent) scrollerContent->setActive(false);
        subscriptions_ += c.OnRequestDataChangedSuccess.connect([refill](const NakamaTournamentData&) { refill(); });
        return;
    }
    refill();
}

// The index has to be found before the rows are made, because InitializeScroller uses it to mark
// the own row and passes it on to the scroller.
void TournamentEndless2DScreenUI::Ready() {
    if (loadingContent) loadingContent->setActive(false);
    if (scrollerContent) scrollerContent->setActive(true);
    GetUserIndex();
    InitializeScroller();
}

// Chooses the board: the local one when offline, otherwise the final result or the last reply,
// depending on whether the tournament has finished. It returns a reference, so the empty fallback
// is static to remain valid after the return.
const std::vector<User>& TournamentEndless2DScreenUI::Shown() const {
    static const std::vector<User> none;
    const auto& c = *_tournamentController;
    const bool online = _networkConnectionChecker && _networkConnectionChecker->CanConnect();
    if (!online) return _local;
    if (c.IsJoinedTournamentFinished()) return c.TournamentResultData() ? c.TournamentResultData()->leaderboard : none;
    return c.LastRequestData() ? c.LastRequestData()->leaderboard : none;
}

// The local board is refreshed before Shown() is called, because offline Shown() returns exactly
// that vector.
void TournamentEndless2DScreenUI::GetUserIndex() {
    _local = _tournamentController->GetSortedLocalLeaderBoard();
    const std::string self = _tournamentController->OwnPlayerId();
    const auto& shown = Shown();
    // Reset first, so that a player who is no longer on the board does not keep the index of an
    // earlier fill; -1 means not listed.
    UserCellIndex = -1;
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i].userId == self) {
            UserCellIndex = static_cast<int32_t>(i);
            break;
        }
}

// Turns the shown board into row data. Rank comes from position alone, so the board must already
// be in order, best first.
void TournamentEndless2DScreenUI::InitializeScroller() {
    const auto& shown = Shown();
    const auto& c = *_tournamentController;
    std::vector<TournamentEndless2DScrollerData> made;
    made.reserve(shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        TournamentEndless2DScrollerData row;
        // Indexes start at 0 and ranks at 1: the user at index 0 gets rank 1, and the reward
        // lookup takes the rank, not the index.
        row.Rank = static_cast<int32_t>(i) + 1;
        data::ConsumableData reward;
        // Rewards stays null for a rank that pays nothing.
        if (c.TryGetGivenRankReward(row.Rank, reward)) row.Rewards = std::make_shared<data::ConsumableData>(reward);
        row.Username = shown[i].displayName.empty() ? shown[i].username : shown[i].displayName;
        row.Score = shown[i].level;
        // An index of -1 matches no row, so an unlisted player simply has no row marked as their
        // own.
        row.IsMainUser = static_cast<int32_t>(i) == UserCellIndex;
        // The own row shows the picture the player has now; the server's copy may lag behind it.
        if (const auto& profile = c.NakamaProfileController())
            row.Avatar = row.IsMainUser ? profile->GetUserSprite()
                                        : profile->GetUserSprite(std::optional<std::string>(shown[i].avatarUrl));
        made.push_back(std::move(row));
    }
    if (scroller) scroller->InitializeScroller(std::move(made), UserCellIndex, c.GetRankRewardCount());
    // Runs even without a scroller, and comes last, when the reference obtained from Shown() is no
    // longer being read.
    _tournamentController->SyncTournamentData();
}

// Swaps the normal layout for the finished one and then chooses between paid and unpaid. It needs
// a UserCellIndex from the current board, so GetUserIndex must have run before it.
void TournamentEndless2DScreenUI::UpdateUIForTournamentStatus() {
    if (!_tournamentController->IsJoinedTournamentFinished()) return;
    if (normalGroupParent) normalGroupParent->setActive(false);
    if (finishedGroupParent) finishedGroupParent->setActive(true);
    // The paid height is the starting point; the unpaid branch below replaces it with the taller
    // one.
    SetListHeight(RunningHeight);
    if (finishedGroupRankText) finishedGroupRankText->text = "#" + std::to_string(UserCellIndex + 1);
    // Compares the number of paying ranks with the own rank. With 3 paying ranks, index 2 is rank
    // 3 and 3 < 3 is false, so it pays; index 3 is rank 4 and 3 < 4 is true, so it does not.
    if (_tournamentController->GetRankRewardCount() < UserCellIndex + 1) {
        SetListHeight(UnpaidHeight);
        if (chestImage) chestImage->gameObject().setActive(false);
        if (claimGroupParent) claimGroupParent->setActive(false);
        if (lineObject) lineObject->setActive(true);
        // The connections are dropped before the data is reset, so that an event raised by the
        // reset cannot refill this screen, which goes on showing the final board.
        subscriptions_.clear();
        _tournamentController->ResetTournamentData();
        return;
    }
    if (claimGroupParent) claimGroupParent->setActive(true);
    if (lineObject) lineObject->setActive(false);
    if (chestImage) {
        chestImage->gameObject().setActive(true);
        // The order matters, because the array is indexed directly with UserCellIndex: index 0
        // takes the first rank's chest.
        const platform::Sprite* chests[] = {&firstRankChestSprite, &secondRankChestSprite, &thirdRankChestSprite};
        // The range check guards the array access: indexes 0 to 2 have their own chest, and index
        // 3 or higher takes the default.
        chestImage->sprite = UserCellIndex >= 0 && UserCellIndex < 3 ? *chests[UserCellIndex] : defaultChestSprite;
        // White replaces the brown fill that Endless2DScreenPopup gave this image while it had no
        // sprite.
        chestImage->setColor(platform::Color::white());
    }
}

// The height is recorded even when there is no rectangle to resize, so listHeight() still reports
// the chosen layout.
void TournamentEndless2DScreenUI::SetListHeight(float height) {
    _listHeight = height;
    if (!scrollerRectTransform) return;
    auto& rect = *scrollerRectTransform;
    // The bottom anchor stays and the top one moves. With the bottom at 0.14, a height of 1196
    // gives 1196 / 2300 = 0.52 and a top of 0.66; 1450 gives about 0.63 and a top of about 0.77,
    // just under the finished group at 0.78.
    rect.anchorMax.y = rect.anchorMin.y + height / DesignHeight;
    // With no extra size on top of the anchors, the height is exactly the share set above.
    rect.sizeDelta.y = 0.0f;
}

void TournamentEndless2DCancelRequestButtonListener::OnClickListener() {
    if (_tournamentController) _tournamentController->CancelLastRequest();
}

// --- entry reward ---------------------------------------------------------------------------------

std::string TournamentEndless2DStartedScreenUI::AmountText(const data::ConsumableItem& item) {
    // For these items the amount is a length of time and is formatted as a duration. The names are
    // compared exactly, so an unlimited item missing from this list would show its bare number.
    static constexpr const char* Unlimited[] = {"UnlimitedEnergy", "MPPowerUpUnlimited1", "MPPowerUpUnlimited2",
                                                "MPPowerUpUnlimited3"};
    for (const char* name : Unlimited)
        if (item.name() == name) return ui::timers::TimerFormatter::GetFormattedTimeForReward(item.amount());
    return std::to_string(item.amount());
}

// The old row objects are destroyed before their pointers are dropped, as _rows is the only record
// of them here. Null entries in the bundle are skipped.
void TournamentEndless2DStartedScreenUI::SetRewardRows(const data::ConsumableData& reward) {
    for (auto* row : _rows)
        if (row) row->gameObject().destroy();
    _rows.clear();
    _shown.clear();
    for (const auto& held : reward.ConsumableItems) {
        if (!held) continue;
        // Recorded before the check for a row maker, so the amounts are available through
        // shownAmounts() even when no rows can be made; _shown can therefore be longer than _rows.
        _shown.push_back(AmountText(*held));
        if (!rewardObjectPrefab || !layoutGroupParent) continue;
        auto& row = rewardObjectPrefab(*layoutGroupParent);
        _rows.push_back(&row);
        if (row.rewardText) row.rewardText->text = _shown.back();
        if (!row.rewardImage || !consumableItemUIHelper) continue;
        // The row and its amount are already in place, so a failed picture lookup affects this one
        // picture and the loop goes on with the next item.
        try {
            const auto visual = consumableItemUIHelper->GetSingleItemDataString(*held).first;
            if (visual) row.rewardImage->sprite = visual->sprite;
        } catch (const std::exception&) {
            // An item without a picture keeps the row's own look; the amount still shows.
        }
    }
}

// The grant happens here, when the window opens, not when the claim is pressed. The fields for the
// row maker, the layout group and the claim button must be set beforehand, because they are used
// during this call.
void TournamentEndless2DStartedScreenUI::Construct(std::shared_ptr<TournamentEndless2DController> controller,
                                                   std::shared_ptr<ui::popups::PopupManager> popupManager,
                                                   TournamentRewardFlights::Single flight) {
    _tournamentController = std::move(controller);
    _popupManager = std::move(popupManager);
    const std::string own = _tournamentController->GetTournamentPopupNames().StartScreen;
    // A refused grant ends here: no rows are made and the claim button gets no listener.
    if (!_tournamentController->GiveEntryReward()) {
        if (_popupManager) _popupManager->ClosePopup(own);
        return;
    }
    data::ConsumableData reward;
    _tournamentController->TryGetEntryReward(reward);
    SetRewardRows(reward);
    if (claimButton) {
        // The reward is in the inventory already: the claim only flies the interface's copy.
        claimButton->onClick.RemoveAllListeners();
        // The listener lives in a button of the popup, so it holds the manager weakly and does not
        // prolong its life; if the manager is gone, the press closes nothing.
        const std::weak_ptr<ui::popups::PopupManager> weak = _popupManager;
        const platform::Ref<platform::GameObject> from = layoutGroupParent;
        // Captures copies and not this, so the press does not depend on the screen component.
        claimButton->onClick.AddListener([weak, own, flight = std::move(flight), reward, from] {
            // The start position is read at the press, before the popup closes, and falls back to
            // the zero vector if the layout group no longer exists.
            if (flight && !reward.ConsumableItems.empty())
                flight(reward, from ? from->transform().position() : platform::Vector3{}, FlightLayerOrder);
            if (const auto held = weak.lock()) held->ClosePopup(own);
        });
    }
}

// --- window ---------------------------------------------------------------------------------------

std::shared_ptr<ui::popups::Popup> Endless2DScreenPopup(const std::string& name) {
    // Creates the static tree; the buttons and the list do nothing until WireEndless2DScreen has
    // run. The anchor pairs are fractions of the parent, so {0.05, 0.91} to {0.95, 0.98} is a
    // strip near the panel's top.
    std::shared_ptr<GameObject> panel = GameObject::createDetached("Content_" + name);
    ui::AnchorScreenPart(*panel, {0.05f, 0.08f}, {0.95f, 0.92f});
    panel->addComponent<platform::Image>().setColor(ScreenFace);
    Text(*panel, "Title", {0.05f, 0.91f}, {0.95f, 0.98f}, "Endless Tournament", 32.0f);
    // The normal layout, while the tournament runs; the finished one takes its place at the end.
    auto& normal = ui::AnchoredScreenPart(*panel, "Normal", {0.05f, 0.78f}, {0.95f, 0.9f});
    Text(normal, "Goal", {0.0f, 0.0f}, {1.0f, 1.0f}, "Win levels to climb the board!", 26.0f);
    // Takes the same rectangle as the normal group, so one of the two must be hidden at any time;
    // this one starts hidden.
    auto& finished = ui::AnchoredScreenPart(*panel, "Finished", {0.05f, 0.78f}, {0.95f, 0.9f});
    Text(finished, "FinishedRank", {0.0f, 0.0f}, {0.3f, 1.0f}, "", 36.0f);
    Part(finished, "FinishedChest", {0.35f, 0.05f}, {0.5f, 0.95f}, RankColours[3]);
    // Lies across the places of the chest and the claim group, which is why it starts hidden and
    // is shown when the unpaid layout hides those two.
    Part(finished, "Line", {0.35f, 0.45f}, {1.0f, 0.55f}, palette::Label).setActive(false);
    auto& claimGroup = ui::AnchoredScreenPart(finished, "ClaimGroup", {0.55f, 0.05f}, {1.0f, 0.95f});
    auto& claim = Part(claimGroup, "Claim", {0.0f, 0.0f}, {1.0f, 1.0f}, palette::Go);
    claim.addComponent<platform::Button>();
    Text(claim, "Label", {0, 0}, {1, 1}, "Claim", 24.0f);
    // Covers the same area as the label; the claim listener shows one and hides the other while a
    // request runs.
    Text(claim, "Busy", {0, 0}, {1, 1}, "...", 24.0f).gameObject().setActive(false);
    claimGroup.setActive(false);
    finished.setActive(false);
    auto& list = ui::AnchoredScreenPart(*panel, "List", {0.05f, 0.14f}, {0.95f, 0.77f});
    auto& viewport = ui::AnchoredScreenPart(list, "ListViewport", {0, 0}, {1, 1});
    viewport.addComponent<platform::RectMask>();
    auto& content = viewport.createChild(ContentName);
    auto& contentRect = ui::PlaceScreenPart(content, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Stretched along the viewport's top edge with the pivot at the top left, so the content stays
    // at the top and grows downwards as its height increases.
    contentRect.anchorMin = {0.0f, 1.0f};
    contentRect.anchorMax = {1.0f, 1.0f};
    contentRect.pivot = {0.0f, 1.0f};
    auto& scroll = list.addComponent<platform::ScrollRect>();
    scroll.content = &contentRect;
    scroll.viewport = viewport.getComponent<platform::RectTransform>();
    list.addComponent<platform::RecyclingScroller>().scrollRect = &scroll;
    // The template is a child of the list and not of the scrolled content, and stays inactive;
    // WireEndless2DList hands it to the scroller as the cell to use. Both vertical anchors are 1,
    // so its height comes entirely from sizeDelta.
    auto& row = ui::AnchoredScreenPart(list, RowName, {0, 1}, {1, 1});
    row.getComponent<platform::RectTransform>()->sizeDelta = {0.0f, TournamentEndless2DScrollerController::CellSize};
    BuildRow(row);
    row.setActive(false);
    // Where a row's chest popover opens: above the rows, or below the top rows.
    ui::AnchoredScreenPart(list, PopoverTopName, {0.5f, 0.5f}, {0.5f, 0.5f});
    ui::AnchoredScreenPart(list, PopoverBottomName, {0.5f, 0.75f}, {0.5f, 0.75f});
    // Half a cell above the list's bottom edge, so a row centred on this point ends level with
    // that edge.
    auto& bottom = ui::AnchoredScreenPart(list, StickyBottomName, {0.5f, 0.0f}, {0.5f, 0.0f});
    bottom.getComponent<platform::RectTransform>()->anchoredPosition = {
        0.0f, TournamentEndless2DScrollerController::CellSize * 0.5f};
    // A child of the panel, outside the list's mask, so it is neither clipped nor scrolled with
    // the rows. It has the list's left and right anchors, which keeps its columns in line with
    // theirs.
    auto& sticky = ui::AnchoredScreenPart(*panel, StickyName, {0.05f, 0.14f}, {0.95f, 0.14f});
    sticky.getComponent<platform::RectTransform>()->sizeDelta = {0.0f, TournamentEndless2DScrollerController::CellSize};
    BuildRow(sticky);
    sticky.addComponent<platform::Button>();
    sticky.setActive(false);
    // Occupies the same area as the list; Construct and Ready show one and hide the other.
    auto& loading = ui::AnchoredScreenPart(*panel, "Loading", {0.05f, 0.14f}, {0.95f, 0.77f});
    Text(loading, "Label", {0.2f, 0.5f}, {0.8f, 0.65f}, "Loading...", 26.0f);
    auto& cancel = Part(loading, "Cancel", {0.3f, 0.3f}, {0.7f, 0.42f}, palette::Muted);
    cancel.addComponent<platform::Button>();
    Text(cancel, "Label", {0, 0}, {1, 1}, "Cancel", 24.0f);
    loading.setActive(false);
    auto& close = Part(*panel, "Close", {0.3f, 0.02f}, {0.7f, 0.11f}, palette::Muted);
    close.addComponent<platform::Button>();
    Text(close, "Label", {0, 0}, {1, 1}, "Close", 24.0f);
    return ui::popups::PopupFrom(name, std::move(panel));
}

// The slot follows from the number of children before this one is added, so the parent should hold
// nothing but reward rows.
TournamentEndless2DStartedScreenRewardUI& MakeEndless2DRewardRow(GameObject& parent) {
    // Up to four rows side by side; a fifth starts a second line.
    const float left = 0.02f + 0.245f * static_cast<float>(parent.childCount() % 4);
    // With 5 children already there, the column is 5 % 4 = 1, giving left 0.265, and the line is 5
    // / 4 = 1, giving top 0.48 and bottom 0.02.
    const float top = 0.98f - 0.5f * static_cast<float>(parent.childCount() / 4 % 2);
    auto& row = ui::AnchoredScreenPart(parent, "Reward", {left, top - 0.46f}, {left + 0.225f, top});
    auto& made = row.addComponent<TournamentEndless2DStartedScreenRewardUI>();
    auto& picture = ui::AnchoredScreenPart(row, "RewardImage", {0.1f, 0.3f}, {0.9f, 1.0f});
    made.rewardImage = &picture.addComponent<platform::Image>();
    made.rewardText = &Text(row, "RewardAmount", {0.0f, 0.0f}, {1.0f, 0.3f}, "", 24.0f);
    return made;
}

std::shared_ptr<ui::popups::Popup> Endless2DStartedPopup(const std::string& name) {
    std::shared_ptr<GameObject> panel = GameObject::createDetached("Content_" + name);
    ui::AnchorScreenPart(*panel, {0.15f, 0.3f}, {0.85f, 0.7f});
    panel->addComponent<platform::Image>().setColor(ScreenFace);
    Text(*panel, "Title", {0.05f, 0.82f}, {0.95f, 0.97f}, "You Joined!", 32.0f);
    // Left empty, so that the first row made by MakeEndless2DRewardRow sees a child count of 0 and
    // takes the top left slot.
    ui::AnchoredScreenPart(*panel, "Rewards", {0.1f, 0.3f}, {0.9f, 0.78f});
    auto& claim = Part(*panel, "Claim", {0.3f, 0.06f}, {0.7f, 0.24f}, palette::Go);
    claim.addComponent<platform::Button>();
    Text(claim, "Label", {0, 0}, {1, 1}, "Claim", 24.0f);
    return ui::popups::PopupFrom(name, std::move(panel));
}

void WireEndless2DStarted(GameObject& window, const std::shared_ptr<ui::popups::PopupManager>& popups,
                          std::shared_ptr<TournamentEndless2DController> controller,
                          TournamentRewardFlights::Single flight,
                          std::shared_ptr<const economy::flights::ConsumableItemUIHelper> visuals) {
    // Construct asks for the entry reward, so a window that already has its screen component is
    // left alone; wiring it again would ask a second time.
    if (!controller || window.getComponent<TournamentEndless2DStartedScreenUI>()) return;
    auto& screen = window.addComponent<TournamentEndless2DStartedScreenUI>();
    screen.consumableItemUIHelper = std::move(visuals);
    screen.rewardObjectPrefab = MakeEndless2DRewardRow;
    screen.claimButton = ChildComponent<platform::Button>(window, "Claim");
    screen.layoutGroupParent = Child(window, "Rewards");
    // Must follow the assignments above, since it builds the rows and binds the claim button at
    // once.
    screen.Construct(std::move(controller), popups, std::move(flight));
}

TournamentEndless2DScrollerController* WireEndless2DList(GameObject& window, const TournamentRewardPopovers& popovers) {
    auto* list = Child(window, "List");
    if (!list) return nullptr;
    // One popover template is made for the window and shared by the row template and the pinned
    // row.
    const ui::popovers::PopoverUI* popover = &economy::flights::MakeRewardPopoverTemplate(window, popovers.visuals);
    auto* top = Child(*list, PopoverTopName);
    auto* bottom = Child(*list, PopoverBottomName);
    // Captures by reference, which is fine as it is called only within this function. A missing
    // anchor leaves the view's position field as it was.
    const auto give = [&](TournamentEndless2DScrollerCellView& view) {
        view.popoverPrefab = popover;
        view.popoverProvider = popovers.provider;
        if (top) view.chestPopoverTopPosition = &top->transform();
        if (bottom) view.chestPopoverBottomPosition = &bottom->transform();
    };
    auto& rows = list->addComponent<TournamentEndless2DScrollerController>();
    rows.scroller = list->getComponent<platform::RecyclingScroller>();
    if (auto* row = Child(*list, RowName)) {
        auto& view = RowParts(*row);
        give(view);
        rows.cellPrefab = &view;
    }
    // Searched from the window, because the pinned row is not a child of the list.
    if (auto* sticky = Child(window, StickyName)) {
        auto& view = RowParts(*sticky);
        give(view);
        rows.stickyCell = &view;
    }
    if (auto* anchor = Child(*list, StickyBottomName)) rows.stickyCellBottomPosition = &anchor->transform();
    return &rows;
}

void WireEndless2DScreen(GameObject& window, const std::shared_ptr<ui::popups::PopupManager>& popups,
                         std::shared_ptr<TournamentEndless2DController> controller,
                         std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection,
                         std::shared_ptr<ui::texts::FloatingTextProvider> notices, TournamentRewardFlights flights,
                         TournamentRewardPopovers popovers) {
    if (!controller) return;
    auto& screen = window.addComponent<TournamentEndless2DScreenUI>();
    screen.scrollerContent = Child(window, "List");
    screen.scroller = WireEndless2DList(window, popovers);
    screen.loadingContent = Child(window, "Loading");
    screen.finishedGroupParent = Child(window, "Finished");
    screen.normalGroupParent = Child(window, "Normal");
    screen.finishedGroupRankText = ChildComponent<platform::UIText>(window, "FinishedRank");
    screen.claimGroupParent = Child(window, "ClaimGroup");
    screen.lineObject = Child(window, "Line");
    screen.chestImage = ChildComponent<platform::Image>(window, "FinishedChest");
    screen.firstRankChestSprite = platform::Sprite{"TE1DChest_1"};
    screen.secondRankChestSprite = platform::Sprite{"TE1DChest_2"};
    screen.thirdRankChestSprite = platform::Sprite{"TE1DChest_3"};
    screen.defaultChestSprite = platform::Sprite{"TE1DChest_4"};
    screen.scrollerRectTransform = ChildComponent<platform::RectTransform>(window, "List");
    if (auto* claim = Child(window, "Claim")) {
        auto& listener = claim->addComponent<TournamentEndless2DClaimRewardButtonListener>();
        listener.loadingObject = Child(*claim, "Busy");
        // Looked up under the claim button, because the cancel and close buttons have a "Label" of
        // their own.
        listener.buttonText = Child(*claim, "Label");
        listener.Construct(controller, popups, notices, std::move(flights.items));
    }
    if (auto* cancel = Child(window, "Cancel"))
        cancel->addComponent<TournamentEndless2DCancelRequestButtonListener>().Construct(controller);
    if (auto* close = ChildComponent<platform::Button>(window, "Close")) {
        const std::weak_ptr<ui::popups::PopupManager> weak = popups;
        // The name is copied now, both for the listener to keep and because the controller pointer
        // is moved away below.
        const std::string own = controller->GetTournamentPopupNames().MainScreen;
        close->onClick.AddListener([weak, own] {
            if (const auto held = weak.lock()) held->ClosePopup(own);
        });
    }
    // Comes last because it may fill the list and switch the layout immediately, which needs the
    // references set above. It is also the last use of the controller, so the pointer can be moved
    // here; the listeners were given copies.
    screen.Construct(std::move(controller), std::move(connection));
}

}  // namespace ombrix::features::tournaments
