/*
 * Fills debug labels from the application's version and the player's data. VersionText writes its
 * label once on waking, while the test-user texts go through Listen, which refreshes at once and
 * then follows the model. UpdateComponent does the shared work and leaves the wording and the
 * visible length to the subclasses.
 */
#include "ui/texts/DebugTexts.h"

#include "foundation/common/CommitHashLoader.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/utility/AppStateListeners.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/CloneMap.h"

namespace ombrix::ui::texts {

// The reference goes through the clone map so that a clone writes to its own label and not to the
// source's.
void VersionText::onCloned(const platform::CloneMap& map) { verisonText = map.map(verisonText); }

void VersionText::awake() {
    if (verisonText) verisonText->text = "Version: " + utility::VersionHelper::CurrentVersion();
}

void TestUserText::onCloned(const platform::CloneMap& map) { tmpText = map.map(tmpText); }

void TestUserText::Listen(const std::shared_ptr<data::CoreDataModel>& model) {
    _coreDataModel = model;
    // Drops the earlier connection first, so a repeated Construct does not leave two handlers. A
    // null model ends the listening and leaves the label as it was.
    coreDataChanged_.disconnect();
    if (!_coreDataModel) return;
    UpdateComponent(*_coreDataModel);
    coreDataChanged_ =
        _coreDataModel->OnChanged().connect([this](data::CoreDataModel& newData, const data::CoreDataModel& oldData) {
            OnCoreDataModelChanged(newData, oldData);
        });
}

void TestUserText::UpdateComponent(const data::CoreDataModel& model) {
    if (!tmpText) return;
    tmpText->setEnabled(model.isTestUser());
    // The label holds the full text and limits what it shows: with a length of 8, a 40-character
    // hash shows its first 8.
    tmpText->maxVisibleCharacters = VisibleCharacters();
    tmpText->text = TextFor(model);
}

void TestUserText::OnCoreDataModelChanged(const data::CoreDataModel& newData, const data::CoreDataModel& oldData) {
    if (newData.isTestUser() != oldData.isTestUser()) UpdateComponent(newData);
}

void CommitHashText::Construct(std::shared_ptr<utilities::common::CommitHashLoader> commitHashLoader,
                               std::shared_ptr<data::CoreDataModel> coreDataModel) {
    // Must be set before Listen, which calls TextFor at once and would otherwise get an empty
    // string.
    _commitHashLoader = std::move(commitHashLoader);
    Listen(coreDataModel);
}

std::string CommitHashText::TextFor(const data::CoreDataModel&) const {
    return _commitHashLoader ? _commitHashLoader->commitHash() : std::string();
}

void CurrentLevelDebugText::Construct(std::shared_ptr<data::CoreDataModel> coreDataModel) { Listen(coreDataModel); }

std::string CurrentLevelDebugText::TextFor(const data::CoreDataModel& model) const {
    return "Level " + std::to_string(model.currentLevel());
}

}  // namespace ombrix::ui::texts
