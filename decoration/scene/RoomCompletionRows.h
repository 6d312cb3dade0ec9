#pragma once
// The end of a room in the map: the completion screens in the map's popup catalogue, the room's
// new-room button, the steps of the room-completion list and of the dialogue list, and the
// starter that runs them when an item's choice ends.
//
// "ConceptCompleteSequence", one step a list, in this order:
//    1 MapButtonDeactivator                the map's buttons locked
//    2 ConceptSlideOutMetaButtons          the meta UI slides away
//    3 ConceptAnimateAllDecorations        the finished room replayed item by item
//    4 ConceptWaitForAnimation             a pause of RoomCompletionRow::ReplayPause seconds
//    5 ConceptScreenshotController         the room's photo "Decoration_<room>_ScreenShot"
//    6 ConceptClaimRewards                 the room's reward into the inventory, once
//    7 ConceptChestClaimController         and its flight to the counters
//    8 ConceptAreaCompleteScreenController "Screen_AreaCompleted" until it closes
//    9 ConceptMotto                        "Screen_DecorationMotto" until it closes
//   10 ConceptAreaCompletedPhotoController "Screen_AreaCompletedPhoto" until it closes
//   11 ConceptSlideInMetaButtons           the meta UI back
//   12 MapButtonsActivator                 the map's buttons free again
//   13 ConceptNextAreaOpen                 the finished room reported (the loader reloads it and
//                                          fetches the next one)
//   14 ConceptNewRoomButtonController      the new-room button, until the screen it opens closes
//   15 DecorationOpenRateUs                in the room just opened, the rating offer
//   16 ConceptStartDialogueSequence        in the room just opened, its first dialogue
// "DialogMetaRewardSequence": the meta UI slides away for the dialogue, the dialogue step, back.
// The older session list "SessionSequence" (SequenceStarter, once the room of a map entered from
// the boot has loaded) holds ConceptStartDialogueSequence: a room with no item placed opens with its dialogue.
#include <string>
#include <vector>

#include "decoration/unlock/DecorationUnlockNewRoomButtonListener.h"
#include "map/ports/ICameraToTexture.h"
#include "map/ports/IConceptLoader.h"
#include "map/scene/MapRows.h"
#include "map/sequence/SequenceStarters.h"
#include "platform/scene/Component.h"

namespace ombrix::decoration {

// The completion list's photo step asks the component beside it: this one keeps the names it was
// asked for and hands each to the map's camera photo when the map has one (a run without a
// renderer writes none, and the photo screen shows the room's finished picture).
class RoomPhotoRequests final : public platform::Cloneable<RoomPhotoRequests>, public ombrix::map::ICameraToTexture {
public:
    void Construct(std::shared_ptr<ombrix::map::ICameraToTexture> camera) { camera_ = std::move(camera); }
    void GetScreenshotFromCamera(const std::string& fileName) override;
    const std::vector<std::string>& asked() const { return asked_; }

private:
    std::vector<std::string> asked_;
    std::shared_ptr<ombrix::map::ICameraToTexture> camera_;
};

// Starts the map's older session or post-level list once the map's room has loaded, in the first
// frames of the map, ahead of the awaited run's second step: a dialogue it opens holds that run
// until it closes.
class MapListsStarter final : public platform::Cloneable<MapListsStarter> {
public:
    void Construct(ombrix::map::sequence::SequenceStarter& starter,
                   std::shared_ptr<ombrix::map::IConceptLoader> conceptLoader) {
        starter_ = &starter;
        conceptLoader_ = std::move(conceptLoader);
    }
    bool started() const { return started_; }

protected:
    void update() override;

private:
    platform::Ref<ombrix::map::sequence::SequenceStarter> starter_;
    std::shared_ptr<ombrix::map::IConceptLoader> conceptLoader_;
    bool started_ = false;
};

struct RoomCompletionRow {
    static constexpr const char* ListsName = "ConceptSequenceStarter";
    static constexpr const char* NewRoomButtonName =
        ombrix::decoration::DecorationUnlockNewRoomButtonListener::ObjectName;
    static constexpr const char* ScreenshotStepName = "ConceptScreenshotController";
    static constexpr const char* NewRoomStepName = "ConceptNewRoomButtonController";
    static constexpr const char* SessionListsName = "SequenceStarter";
    // The first item of room 1, which the decoration tutorial points at.
    static constexpr const char* TutorialQuestName = "Sofa";
    static constexpr float ReplayPause = 0.5f;
};

// After the room, the dialogues and the run of the map's steps.
void RoomCompletionRows(map::MapRows& rows);

}  // namespace ombrix::decoration
