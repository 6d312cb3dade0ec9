#pragma once
// The drag-chain mode of a board: the player drags over neighbouring pieces of one colour to
// chain them, steps back onto the previous piece to take the last one off again, and lets go to
// play the chain. A chain of two or more is a move: its pieces are hit from the last chained to
// the first, one after another, and a long enough chain leaves a power-up in its first ordinary
// chip's slot. Two chained pieces that form a mix recipe are mixed instead.
//
// No board builds this mode: every board plays the match-three mode. It exists beside it and is
// made through the container by whoever asks for it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/geometry/Side.h"
#include "core/serialization/ISerializable.h"
#include "match3/model/contents/ItemColorInfo.h"
#include "match3/model/dataholders/CombinationData.h"
#include "match3/model/dataholders/ContentSubRecords.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "platform/base/Event.h"
#include "platform/base/Vector.h"

namespace platform {
class Instantiator;
}

namespace ombrix::gameplay::match3 {

class AudioController;
class GameplayItemCreator;
class GameplayPrefabsContainer;
class Slot;
class TouchStory;

// One row of the chain mode's table of chain shapes that leave a power-up: the power-up's content
// id, the least number of chained slots and the least numbers of rows and columns it covers.
struct ChainCombination : brintel::serialization::ISerializable {
    std::string bomb;
    int32_t count = 0;
    int32_t verticalCount = 0;
    int32_t horizontalCount = 0;

    bool Fits(const std::vector<std::shared_ptr<Slot>>& chain) const;
    void Serialize(brintel::serialization::Writer& writer) const override;
    void Deserialize(const brintel::serialization::Reader& reader) override;
};

class MatchChainGameplay : public LevelGameplay {
public:
    // The sides a potential turn looks at: every pair of neighbours is seen once from one of them.
    static constexpr std::array<Side, 2> sidesToCheck{Side::Right, Side::Bottom};
    // The finger is held to a slot's width from the last chained slot, so a fast drag reaches only
    // its neighbours.
    static constexpr float MaxReach = 0.7f;
    // The chained slots are hit one by one, this far apart in board time.
    static constexpr float HitSpacing = 0.05f;
    // The first of two mixed pieces travels onto the second for this long.
    static constexpr float MixApproachDuration = 0.3f;

    MatchChainGameplay();
    ~MatchChainGameplay() override;

    // Makes the mode known to the container; nothing in the game asks for it.
    static void Register(platform::Instantiator& instantiator);

    void Construct(std::shared_ptr<match3::GameplayPrefabsContainer> prefabsContainer,
                   std::shared_ptr<match3::GameplayItemCreator> itemCreator,
                   std::shared_ptr<match3::AudioController> audioController);

    dataholders::ExplosionParametersData selectBouncing;
    dataholders::ExplosionParametersData unselectBouncing;
    // The chain's colour: the first known colour of its slots' pieces.
    ItemColorInfo stackColor = ItemColorInfo::None();
    // A chain is being dragged.
    bool stackFilling = false;
    // The chained slots, first first.
    std::vector<std::shared_ptr<Slot>> stack;
    platform::Event<int32_t> onStackCountChanged;
    platform::Event<> onStartFillingStack;
    platform::Event<> onReleaseStack;
    // The chain line the presentation draws by this name: the chained slots' positions in order.
    std::string lineName;
    std::vector<platform::Vector2> line;
    std::vector<ChainCombination> combinations;
    std::vector<dataholders::ChipMixRecipeData> mixes;

    std::shared_ptr<IColorBake> GetColorBake() override;

    // A press on a slot with a piece, while playing, not complete and not over the interface,
    // starts a chain there.
    void OnTouchBegin(const std::shared_ptr<TouchStory>& story);
    // The finger over the next slot: it joins the chain, or, when it is the previous one, the last
    // chained slot is taken off.
    void OnTouch(const std::shared_ptr<TouchStory>& story);
    // Plays the chain (when it is two or more long and a move is allowed) or drops it.
    void OnTouchEnd(const std::shared_ptr<TouchStory>& story);

    // Whether the slot may join the chain now: a straight neighbour of the last chained slot, not
    // chained yet, whose piece has a matchable colour that every chained piece matches, or whose
    // piece forms a mix recipe with the single chained one.
    bool CanJoin(const std::shared_ptr<Slot>& slot) const;
    // The first row of the table the chain fits; none without one.
    const ChainCombination* GetCombo(const std::vector<std::shared_ptr<Slot>>& chain) const;

    // A coloured piece whose right or lower neighbour matches its colour.
    bool IsThereAnyPotentialTurns() override;
    // The mode has no lines to find.
    bool IsThereAnySolutions() override { return false; }
    // Raises platform::InvalidOperationException: the mode has no shuffle patterns.
    std::pair<std::vector<std::shared_ptr<Slot>>, std::shared_ptr<Slot>> GetSlotsForPredeterminedShuffleSolution(
        const std::shared_ptr<Slot>& slot, int32_t maxSameColorCount) override;

    std::string ClassName() const override { return "MatchChainGameplay"; }

protected:
    std::shared_ptr<IChipColorStrategy> CreateChipColorStrategy() override;
    void SetupControl(TouchControl& control) override;
    void ClearControl(TouchControl& control) override;

private:
    void Select(std::shared_ptr<Slot> slot);
    void UnselectLast();
    // The colour and the line follow the chain; its length is announced.
    void OnStackChanged();
    platform::Routine HitChain(std::vector<std::shared_ptr<Slot>> chain, ItemColorInfo colour);

    std::shared_ptr<match3::GameplayPrefabsContainer> _prefabsContainer;
    int stackFinger = 0;
    platform::Connection touchBegan, touchMoved, touchEnded;
};

}  // namespace ombrix::gameplay::match3
