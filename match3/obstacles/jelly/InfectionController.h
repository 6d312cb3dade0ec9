#pragma once
// The one keeper of the scene's jelly. Per board it maps each cell that holds jelly to its jelly
// piece; it answers the jelly questions of the swap, the matching, the power-ups and the
// seeking pieces; after a hit it asks the spread rule of the hit's kind which cells take new
// jelly, lays it there (a rocket's cells only as its waves reach them), and reports every new
// jelly to the jelly goal. Between levels it forgets it all.
//
// Which contents let jelly show, count as a source of it, or may have jelly laid under them
// follows the current content of a cell (the first in layer order); a cell whose only content is
// its jelly is a source, though its jelly does not count as showing there.
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/geometry/int2.h"
#include "match3/rules/ports/JellyPort.h"
#include "platform/base/InsertionMap.h"

namespace platform {
class Instantiator;
}

namespace ombrix::gameplay::match3 {
class ContentCollectionGoal;
class ContentInfo;
class Field;
class GameplayItemCreator;
class GameplayPrefabsContainer;
class Slot;
class SlotContent;
}  // namespace ombrix::gameplay::match3

namespace ombrix::gameplay::match3::obstacles {

class InfectionHelperFactory;
class Spread;

class InfectionController final : public match3::InfectionController {
public:
    // The content id the jelly's prototype goes by.
    static constexpr const char* EMIT_CONTENT_ID = "Spread";

    using JellyMap = platform::InsertionMap<int2, std::weak_ptr<Spread>>;

    InfectionController();
    ~InfectionController() override;

    void Construct(std::shared_ptr<platform::Instantiator> instantiator,
                   std::shared_ptr<GameplayPrefabsContainer> gameplayPrefabsContainer,
                   std::shared_ptr<GameplayItemCreator> gameplayItemCreator);

    using match3::InfectionController::SlotHasInfection;
    bool HasAnyInfectionInBoard() const override;
    bool SlotHasInfection(int2 coordinate) const override;
    bool SlotHasInfectionNoContentCheck(int2 coordinate) const override;
    bool CanSlotGetInfected(int2 coordinate) const override;
    // The jelly sources of a hit group, in its order, each as the cell its content stands by:
    // both cells of a two-cell content report its anchor cell.
    std::vector<std::shared_ptr<Slot>> GetHasInfectionSlots(const std::vector<std::shared_ptr<Slot>>& hitGroup) const;

    void CheckInfect(const InfectionHitContext& hit) override;
    void CheckInfectAfterWait(const std::shared_ptr<Slot>& slot, bool checkDestroying,
                              const std::shared_ptr<const void>& waitScope) override;
    // A jelly piece stands in its cell: it joins its board's map under the key and, when the key
    // was free, counts for the jelly goal.
    void AddInfectionToHashMap(int2 key, const std::shared_ptr<Spread>& piece);
    void CollectInfection(Spread& piece);
    // The goal that counts the jelly of the board in play, found through its first jelly piece.
    std::shared_ptr<ContentCollectionGoal> GetGoal();
    void ResetInfectionsData() override;

    // The board in play: the first board of the first puzzle space; none outside a level.
    static std::shared_ptr<Field> CurrentField();
    // The jelly map of a board, none before the board had any.
    const JellyMap* InfectionsOf(const Field& field) const;
    // The cells waiting for a rocket's wave, in the order they were set aside.
    size_t WaitingCount() const { return waitCheckInfectCanInfectSlots.size(); }
    std::shared_ptr<platform::Instantiator> instantiator() const { return _instantiator.lock(); }
    InfectionHelperFactory& helperFactory() { return *helperFactory_; }

private:
    // What jelly does with a cell's current content, by the content's class.
    struct JellyKind {
        bool shows = false;
        bool isSource = false;
        bool receives = false;
    };
    struct WaitingSlot {
        std::weak_ptr<Slot> slot;
        std::weak_ptr<const void> scope;
    };
    struct FieldInfections {
        std::weak_ptr<Field> field;
        JellyMap infections;
    };

    JellyKind KindOf(const SlotContent* content) const;
    const JellyMap* CurrentInfections() const;
    JellyMap* InfectionsOf(const std::shared_ptr<Field>& field, bool create);
    // The slot of the board at the coordinate, none off the board.
    static std::shared_ptr<Slot> SlotAt(const Field& field, int2 coordinate);

    std::shared_ptr<ContentCollectionGoal> GetGoal(const std::shared_ptr<Field>& board);
    void DropUnreachable();
    void CheckCanInfectSlot(const std::shared_ptr<Slot>& slot, bool checkDestroying);
    void CheckCanInfectSlotDrill(const std::shared_ptr<Slot>& slot);
    void CreateNewInfectionItem(const std::shared_ptr<Slot>& slot);

    std::vector<FieldInfections> allFieldInfections;
    std::vector<WaitingSlot> waitCheckInfectCanInfectSlots;
    std::shared_ptr<ContentInfo> contentInfo;
    std::shared_ptr<const int> lastHitContext;
    std::weak_ptr<ContentCollectionGoal> goal;
    // The scene's container holds this controller: held weakly, or neither would ever go.
    std::weak_ptr<platform::Instantiator> _instantiator;
    std::shared_ptr<GameplayPrefabsContainer> _gameplayPrefabsContainer;
    std::shared_ptr<GameplayItemCreator> _gameplayItemCreator;
    std::unique_ptr<InfectionHelperFactory> helperFactory_;
    // A content's class never changes, so its jelly kind is worked out once per class.
    mutable std::unordered_map<std::type_index, JellyKind> kindsByClass_;
};

}  // namespace ombrix::gameplay::match3::obstacles
