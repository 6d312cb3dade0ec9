#pragma once
// The tap mode of a board: the player taps a piece and the whole group of same-coloured pieces
// joined to it through straight neighbours goes at once, pulled into the tapped slot. A group of
// two or more is a move; a big enough group leaves a power-up behind in its colour. A tapped
// power-up that forms a mix recipe with a neighbour is mixed with it; one without a partner goes
// off on its own when a tap may set it off.
//
// No board builds this mode: every board plays the match-three mode. It exists beside it and is
// made through the container by whoever asks for it.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/serialization/ISerializable.h"
#include "match3/model/dataholders/CombinationData.h"
#include "match3/model/dataholders/ContentSubRecords.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "platform/base/Event.h"

namespace platform {
class Instantiator;
}

namespace ombrix::gameplay::match3 {

class AudioController;
class GameplayItemCreator;
class GameplayPrefabsContainer;
class Slot;
class TouchStory;

// How far a group reaches: its pieces, and the spans of its rows and columns (largest minus
// smallest coordinate).
struct GroupShape {
    int32_t pieces = 0;
    int32_t rowSpan = 0;
    int32_t columnSpan = 0;

    static GroupShape Of(const std::vector<std::shared_ptr<Slot>>& group);
    // At least `count` pieces, `vertical` rows and `horizontal` columns (in the measure the caller
    // gives), and, unless the two are equal, the larger one along the group's longer side. A
    // square group counts as upright.
    static bool Fits(int32_t pieces, int32_t rows, int32_t columns, int32_t count, int32_t vertical,
                     int32_t horizontal);
};

// One row of the tap mode's table of group shapes that leave a power-up: the power-up's content
// id, the least number of pieces and the least row and column spans.
struct ClickCombination : brintel::serialization::ISerializable {
    std::string bomb;
    int32_t count = 0;
    int32_t vertCount = 0;
    int32_t horizCount = 0;

    bool Fits(const GroupShape& shape) const;
    void Serialize(brintel::serialization::Writer& writer) const override;
    void Deserialize(const brintel::serialization::Reader& reader) override;
};

class MatchClickGameplay : public LevelGameplay {
public:
    // The group is pulled into the tapped slot in a seventh of a second of the engine's unscaled
    // time: the pull is the player's feedback and runs at the same pace in a slowed board.
    static constexpr float PullSpeed = 7.0f;
    // The neighbour of a tapped power-up travels onto it for this long before they mix.
    static constexpr float MixApproachDuration = 0.2f;

    MatchClickGameplay();
    ~MatchClickGameplay() override;

    // Makes the mode known to the container; nothing in the game asks for it.
    static void Register(platform::Instantiator& instantiator);

    void Construct(std::shared_ptr<match3::GameplayPrefabsContainer> prefabsContainer,
                   std::shared_ptr<match3::GameplayItemCreator> itemCreator,
                   std::shared_ptr<match3::AudioController> audioController);

    dataholders::ExplosionParametersData clickBouncing;
    dataholders::ExplosionParametersData matchBouncing;
    // The slot the player tapped last, until the matching takes it.
    std::weak_ptr<Slot> matchingSlot;
    std::vector<dataholders::ChipMixRecipeData> mixes;
    std::vector<ClickCombination> combinations;

    std::shared_ptr<IColorBake> GetColorBake() override;
    void InitializeAsActive() override;

    // A press on a slot: within a slot's width of the touch, not over the interface, while the
    // level is not complete. The slot becomes the matching slot and gives the click's push.
    void OnTouchBegin(const std::shared_ptr<TouchStory>& story);

    // The slot and every slot reached from it through straight neighbours whose pieces match the
    // colour of its piece, the slot first; only the slot when its piece has no matchable colour,
    // nothing for an empty slot.
    std::vector<std::shared_ptr<Slot>> GetGroup(const std::shared_ptr<Slot>& slot) const;
    // The first row of the table the group fits; none without one.
    const ClickCombination* GetCombo(const std::vector<std::shared_ptr<Slot>>& group) const;

    // Plays the tapped slot, once, as one turn: a power-up mixed with a neighbour or set off, or
    // a group of two or more matched. A single chip, or a blocked turn, is no move.
    platform::Routine Matching() override;
    // A coloured piece with a straight neighbour of its colour, or any power-up.
    bool IsThereAnyPotentialTurns() override;
    // The mode has no lines to find.
    bool IsThereAnySolutions() override { return false; }
    // Raises platform::InvalidOperationException: the mode has no shuffle patterns.
    std::pair<std::vector<std::shared_ptr<Slot>>, std::shared_ptr<Slot>> GetSlotsForPredeterminedShuffleSolution(
        const std::shared_ptr<Slot>& slot, int32_t maxSameColorCount) override;

    std::string ClassName() const override { return "MatchClickGameplay"; }

protected:
    std::shared_ptr<IChipColorStrategy> CreateChipColorStrategy() override;
    std::shared_ptr<LevelContent> CreateMatchingProcessor() override;
    void SetupControl(TouchControl& control) override;
    void ClearControl(TouchControl& control) override;
    // The pieces' overlays are cleared whenever the board starts or stops waiting for a turn.
    void OnStateChanged(State previous, State current) override;

private:
    platform::Routine MatchGroup(std::shared_ptr<Slot> tapped, std::vector<std::shared_ptr<Slot>> group);
    platform::Routine MixWith(std::shared_ptr<Slot> tapped, std::shared_ptr<Slot> partner, std::string mixId);
    // The first straight neighbour whose piece forms a recipe with the tapped power-up.
    std::pair<std::shared_ptr<Slot>, const dataholders::ChipMixRecipeData*> FindMixPartner(const Slot& tapped) const;

    std::shared_ptr<match3::GameplayPrefabsContainer> _prefabsContainer;
    platform::Connection touchBegan;
};

}  // namespace ombrix::gameplay::match3
