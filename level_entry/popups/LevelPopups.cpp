/*
 * Fills the level popups' goals, header, life icon and texts from the level data, the player's
 * data and the localized texts, and stores the level typed by hand. LevelPlayPopupUI copies a goal
 * template once per goal, and a goal item on waking picks its entry from the same provider by its
 * sibling index, so child order is the only link between the two. The goal items share one flow:
 * the base awake finds the entry, then a virtual update draws it, with subclasses adding to the
 * base drawing. The onCloned overrides pass a copy's references through the clone map.
 */
#include "level_entry/popups/LevelPopups.h"

#include <charconv>

#include <fmt/format.h>

#include "foundation/data/ConsumableItemExtensions.h"
#include "foundation/data/ConsumableItemNames.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace ombrix::systems::levels {

namespace {

using Texts = localization::GetTranslationFromLocalizedTexts;

}  // namespace

// Both tests are needed: TryGetMission answers true for an index in range even if the entry stored
// there is null. The two calls are virtual, so a subclass changes the lookup or the drawing
// without its own awake.
void MissionObjectUIBase::awake() {
    std::shared_ptr<gameplay::match3::IMissionEntry> entry;
    if (TryGetMission(entry) && entry) UpdateMissionObjectUI(*entry);
}

// An override that maps further references must call this one too, or missionImage would stay
// unmapped in the copy.
void MissionObjectUIBase::onCloned(const platform::CloneMap& map) { missionImage = map.map(missionImage); }

// Without a provider the list is empty, so the lookup ends in its logged refusal instead of a null
// dereference.
gameplay::integration::MissionEntries MissionObjectUIBase::GetMissionEntries() {
    return _levelDataProvider ? _levelDataProvider->GetMissionEntries() : gameplay::integration::MissionEntries{};
}

bool MissionObjectUIBase::TryGetMission(std::shared_ptr<gameplay::match3::IMissionEntry>& missionEntry) {
    missionEntry = nullptr;
    const auto entries = GetMissionEntries();
    // With three entries, sibling index 2 takes the third goal, while index 3 logs NoGoalLine and
    // returns false with a null entry.
    const size_t index = gameObject().siblingIndex();
    if (index < entries.size()) {
        missionEntry = entries[index];
        return true;
    }
    platform::Log::error(NoGoalLine);
    return false;
}

void MissionObjectUIBase::UpdateMissionObjectUI(gameplay::match3::IMissionEntry& missionEntry) {
    auto* image = missionImage.get();
    if (!image) return;
    // An entry without a sprite leaves the image as the template had it.
    if (const auto sprite = missionEntry.GetSprite()) image->sprite = *sprite;
}

void MissionObjectUILevelPlay::UpdateMissionObjectUI(gameplay::match3::IMissionEntry& missionEntry) {
    MissionObjectUIBase::UpdateMissionObjectUI(missionEntry);
    if (auto* text = targetCountText.get()) text->text = std::to_string(missionEntry.GetMaxAmount());
}

void MissionObjectUILevelPlay::onCloned(const platform::CloneMap& map) {
    MissionObjectUIBase::onCloned(map);
    targetCountText = map.map(targetCountText);
}

bool MissionObjectUIRetryLevel::TryGetMission(std::shared_ptr<gameplay::match3::IMissionEntry>& missionEntry) {
    missionEntry = nullptr;
    return MissionObjectUIBase::TryGetMission(missionEntry);
}

void MissionObjectUIRetryLevel::UpdateMissionObjectUI(gameplay::match3::IMissionEntry& missionEntry) {
    MissionObjectUIBase::UpdateMissionObjectUI(missionEntry);
    // Both marks are set explicitly, so whichever of them the template left active, exactly one
    // shows when both are assigned.
    const bool reached = missionEntry.IsMissionCompleted();
    if (auto* tick = missionCompletedTick.get()) tick->setActive(reached);
    if (auto* cross = missionFailedCross.get()) cross->setActive(!reached);
}

void MissionObjectUIRetryLevel::onCloned(const platform::CloneMap& map) {
    MissionObjectUIBase::onCloned(map);
    missionCompletedTick = map.map(missionCompletedTick);
    missionFailedCross = map.map(missionFailedCross);
}

void LevelPlayPopupUI::awake() {
    SetPopupHeader();
    InstantiateMissionObjects();
    ResetMenuPlayPowerUps();
}

// The goal template is not mapped: it is a shared, read-only object that lies outside the popup's
// own references.
void LevelPlayPopupUI::onCloned(const platform::CloneMap& map) {
    missionsInstantiateParent = map.map(missionsInstantiateParent);
    popupHeaderText = map.map(popupHeaderText);
}

void LevelPlayPopupUI::SetPopupHeader() {
    auto* header = popupHeaderText.get();
    if (!header) return;
    // Without the data model the header is still written, with level 0.
    const int level = _coreDataModel ? _coreDataModel->currentLevel() : 0;
    // The header's text comes from the text table: one that is no valid format shows the key and
    // says so, instead of ending the popup's opening.
    const std::string text = Texts::GetLocalizedText(HeaderKey);
    try {
        header->text = utilities::common::extensions::StringExtensions::Format(text, level);
    } catch (const platform::FormatException& e) {
        platform::Log::error(std::string("Key :") + HeaderKey + " has a text that is not a valid format: " + e.what());
        header->text = HeaderKey;
    }
}

void LevelPlayPopupUI::InstantiateMissionObjects() {
    auto* parent = missionsInstantiateParent.get();
    if (!parent || !missionObjectTemplate || !_levelDataProvider || !parent->scene()) return;
    // The count and the entries come from two separate provider calls and must agree: a count of 4
    // over 3 entries would make a fourth item that logs NoGoalLine and keeps its template look.
    const int32_t count = _levelDataProvider->GetMissionsCount();
    for (int32_t i = 0; i < count; ++i) {
        // Each copy wakes as the container's last child, so the i-th made shows the i-th goal.
        parent->scene()->instantiate(*missionObjectTemplate, parent);
    }
}

void LevelPlayPopupUI::ResetMenuPlayPowerUps() {
    if (_menuPlayPowerUps) _menuPlayPowerUps->ResetData();
}

void GameLiteLevelPlayPopupUI::awake() {
    // The listener captures this component by raw pointer, so it may only run while the component
    // is alive.
    if (auto* button = levelPlayButton.get()) button->onClick.AddListener([this] { SetLevelToData(); });
    if (auto* field = levelInputField.get(); field && _coreDataModel)
        field->setText(std::to_string(_coreDataModel->currentLevel() - 1));
}

void GameLiteLevelPlayPopupUI::onCloned(const platform::CloneMap& map) {
    levelInputField = map.map(levelInputField);
    levelPlayButton = map.map(levelPlayButton);
}

void GameLiteLevelPlayPopupUI::SetLevelToData() {
    auto* field = levelInputField.get();
    if (!field || !_coreDataModel) return;
    const std::string typed = field->text();
    int level = 0;
    const auto* end = typed.data() + typed.size();
    // Reads the whole text strictly, without skipping spaces or accepting a plus sign. "12"
    // passes; "12a" stops before the end, "99999999999" reports out of range, and "0" or "-3"
    // falls below 1.
    const auto [at, error] = std::from_chars(typed.data(), end, level);
    // A level is a whole number from 1 up; the typed text is shown as typed, but never bigger.
    if (typed.empty() || error != std::errc() || at != end || level < 1) {
        // Keeps the log line short: 16 characters are shown whole, while 17 or more are cut to the
        // first 16 plus three dots.
        const std::string shown = typed.size() > 16 ? typed.substr(0, 16) + "..." : typed;
        // The runtime format is not checked at compile time, so the placeholders in RefusedLine
        // must keep matching these two arguments.
        platform::Log::warning(fmt::format(fmt::runtime(RefusedLine), shown, _coreDataModel->currentLevel()));
        return;
    }
    _coreDataModel->SetCurrentLevel(level);
}

void LevelQuitPopupUI::CheckLifeTypeAndChangeUI() {
    // Stays false when the player data, its consumables or the item is missing, so the popup then
    // shows the normal life. Icon and text both follow this one flag and cannot disagree.
    bool unlimited = false;
    if (_playerData && _playerData->consumableData())
        if (const auto item = (*_playerData->consumableData())[data::ConsumableItemNames::UnlimitedEnergy])
            unlimited = data::ConsumableItemExtensions::HasUnlimited(*item);
    if (auto* image = lifeImage.get()) image->sprite = unlimited ? unlimitedLifeIcon : normalLifeIcon;
    if (auto* text = descriptionText.get())
        text->text = Texts::GetLocalizedText(unlimited ? UnlimitedLifeKey : NormalLifeKey);
}

void LevelQuitPopupUI::onCloned(const platform::CloneMap& map) {
    lifeImage = map.map(lifeImage);
    descriptionText = map.map(descriptionText);
}

}  // namespace ombrix::systems::levels
