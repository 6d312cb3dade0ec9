#pragma once
// The buttons of the item bar with which the player places a decoration item: a variation
// button per variation, the confirm button, the abort button and the play-a-level button shown
// in the confirm's place when the stars are short, with the preview's variation and confirm
// buttons beside them.
//
// Confirm in the decoration view, in this order:
//   1. an item placed before pays nothing and goes to 5;
//   2. no variation shown: the "unsuccessful" line names the price and the stars held, the item
//      returns to no variation and the choice ends as aborted;
//   3. the "successful" line with the room's list is written before the payment, whatever it does;
//   4. the price leaves the persistent inventory in one transaction; a refusal ends the click
//      with nothing changed and the bar open; a payment leaves the interface's copy at once;
//   5. the choice is stored and its end sequence runs.
#include <memory>
#include <string>

#include "platform/scene/Ref.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace ombrix::data {
class PlayerData;
}  // namespace ombrix::data

namespace ombrix::systems::levels {
class ILevelPlayOpener;
}  // namespace ombrix::systems::levels

namespace ombrix::decoration {

class ConceptDataModel;
class IRoomOnScreen;
class DecorationCompleteSequenceController;
class DecorationPreviewCompleteSequenceController;

class ConceptVariationSelectButtonListener final
    : public platform::Cloneable<ConceptVariationSelectButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(const IRoomOnScreen* conceptLoader) { _conceptLoader = conceptLoader; }
    // Cross-fades the inspected item to `_index` and shows the highlight on this button.
    void OnClickListener() override;

    int _index = 1;
    platform::Ref<platform::GameObject> selectBackgroundObject;

private:
    const IRoomOnScreen* _conceptLoader = nullptr;
};

class ConceptPreviewVariationSelectButtonListener final
    : public platform::Cloneable<ConceptPreviewVariationSelectButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(const IRoomOnScreen* conceptPreviewController) {
        _conceptPreviewController = conceptPreviewController;
    }
    // As in the decoration view, but the highlight only moves: it is never shown here.
    void OnClickListener() override;

    int index = 1;
    platform::Ref<platform::GameObject> selectBackgroundObject;

private:
    const IRoomOnScreen* _conceptPreviewController = nullptr;
};

class ConceptVariationSelectCompleteButtonListener final
    : public platform::Cloneable<ConceptVariationSelectCompleteButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(const IRoomOnScreen* conceptLoader, std::shared_ptr<ConceptDataModel> conceptDataModel,
                   std::shared_ptr<data::PlayerData> playerData, std::shared_ptr<data::PlayerData> uiPlayerData);
    void OnClickListener() override;
    // "Completed Quests List: " and "<position>-<variation>, " for each item of the current room.
    std::string GetCompletedQuests() const;

    platform::Ref<DecorationCompleteSequenceController> _decorationCompleteSequenceController;

private:
    const IRoomOnScreen* _conceptLoader = nullptr;
    std::shared_ptr<ConceptDataModel> _conceptDataModel;
    std::shared_ptr<data::PlayerData> _playerData;
    std::shared_ptr<data::PlayerData> _uiPlayerData;
};

// The preview shows only finished rooms: its confirm never pays.
class ConceptPreviewVariationSelectCompleteButtonListener final
    : public platform::Cloneable<ConceptPreviewVariationSelectCompleteButtonListener, ui::AbstractButtonListener> {
public:
    void OnClickListener() override;

    platform::Ref<DecorationPreviewCompleteSequenceController> decorationPreviewCompleteSequenceController;
};

class ConceptVariationSelectAbortButtonListener final
    : public platform::Cloneable<ConceptVariationSelectAbortButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(const IRoomOnScreen* conceptLoader) { _conceptLoader = conceptLoader; }
    void OnClickListener() override;

    platform::Ref<DecorationCompleteSequenceController> _decorationCompleteSequenceController;

private:
    const IRoomOnScreen* _conceptLoader = nullptr;
};

// Aborts the choice, closes the decoration view and asks for the current level's play popup.
class DecorationOpenLevelPlayPopupButtonListener final
    : public platform::Cloneable<DecorationOpenLevelPlayPopupButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(std::shared_ptr<systems::levels::ILevelPlayOpener> levelPlayOpener,
                   const IRoomOnScreen* conceptLoader);
    void OnClickListener() override;

    platform::Ref<DecorationCompleteSequenceController> _decorationCompleteSequenceController;

private:
    std::shared_ptr<systems::levels::ILevelPlayOpener> _levelPlayOpener;
    const IRoomOnScreen* _conceptLoader = nullptr;
};

}  // namespace ombrix::decoration
