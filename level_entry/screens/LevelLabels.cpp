/*
 * Fills two labels from stored progress, each on a lifecycle call: the title turns transparent in
 * awake and gets its motto and fade in start, the level number is written in onEnable. A missing
 * label or data source leaves out the write. On cloning, both map their label reference so that
 * the clone writes to its own label.
 */
#include "level_entry/screens/LevelLabels.h"

#include <algorithm>

#include "foundation/data/CoreDataModel.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "level_entry/ports/IConceptRooms.h"
#include "platform/base/Random.h"
#include "platform/canvas/UIText.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/CloneMap.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::systems::levels {

void LoadingScreenTitle::awake() {
    if (auto* title = titleUI.get()) {
        auto color = title->color();
        color.a = 0.0f;
        title->setColor(color);
    }
}

void LoadingScreenTitle::onCloned(const platform::CloneMap& map) { titleUI = map.map(titleUI); }

void MapLevelButtonUI::onCloned(const platform::CloneMap& map) { _levelText = map.map(_levelText); }

void LoadingScreenTitle::start() {
    SetRandomTitleText();
    FadeIn();
}

int LoadingScreenTitle::GetOpenedRoomsIndex() { return platform::PlayerPrefs::GetInt(OpenedRoomKey, 1); }

void LoadingScreenTitle::SetRandomTitleText() {
    const int opened = GetOpenedRoomsIndex();
    // With one room or fewer opened nothing is drawn and the first room is used. A draw of 4
    // against a list of three rooms ends at index min(4, 2) = 2.
    const int drawn = opened > 1 ? platform::Random::Range(0, opened) : 0;
    const auto rooms =
        _conceptReferenceHolder ? _conceptReferenceHolder->Concepts() : std::vector<bundles::ConceptRoom>{};
    // This must come before the index: size() - 1 of an empty list would wrap to a huge value.
    if (rooms.empty()) return;
    // A stored room beyond the list (a newer save on an older build) shows the last room.
    const size_t index = std::min(static_cast<size_t>(drawn), rooms.size() - 1);
    randomTitleLocKey = rooms[index].ConceptMotto;
    if (auto* title = titleUI.get())
        title->text = localization::GetTranslationFromLocalizedTexts::GetLocalizedText(randomTitleLocKey);
}

void LoadingScreenTitle::FadeIn() {
    if (auto* title = titleUI.get()) ui::tweens::Play(ui::tweens::FadeTo(*title, 1.0f, FadeSeconds));
}

void MapLevelButtonUI::onEnable() {
    if (auto* label = _levelText.get(); label && _coreDataModel)
        label->text = std::to_string(_coreDataModel->currentLevel());
}

}  // namespace ombrix::systems::levels
