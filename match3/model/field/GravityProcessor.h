#pragma once
// The board's refill loop: decides when the chips of a board must fall, lets the generators
// drop new chips in, paces the restarts of the chips' own fall simulations, and reports a
// settled board through the gameplay's GravityStable flag and the hub's onFieldGetStable. The
// fall itself belongs to each chip's simulation and the chip physics of the match rules.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/utilities/DelayedAccess.h"
#include "match3/model/contents/LevelContent.h"
#include "platform/base/Event.h"
#include "platform/base/Vector.h"

namespace ombrix::gameplay::match3 {

class BoardVersion;
class Chip;
class ChipPhysic;
class IChipGeneratorController;
class LiveContext;
class Slot;
class SlotContent;
class Slots;

class GravityProcessor : public LevelContent {
public:
    std::shared_ptr<Slots> slots;
    std::shared_ptr<ChipPhysic> physic;
    std::shared_ptr<IChipGeneratorController> generator;
    brintel::utilities::DelayedAccess slotBakeDA{0.025, brintel::utilities::DelayedAccess::AccessMoment::Delayed};
    bool slotBakeDirty = false;
    float _waitBetweenFallingSlots = 0.0f;

    // Runs the generators once: false when one made a chip, else whether no live chip of the
    // board can fall.
    bool IsStable();
    void SlotsBake();
    void OnSlotContentDestroyed(SlotContent& content) {}
    // The state of the grid's locks and of every chip of a shown cell, for the support report:
    // texts by part number from 1, one part per ten chips (the first part ends after the first
    // chip), so that no single log line grows too long.
    std::map<int32_t, std::string> GetDebugLog();

    // The processor is filed under no base type of its own.
    std::type_index GetContentBaseType() const override { return typeid(void); }
    std::string ClassName() const override { return "GravityProcessor"; }

    void OnAddToSpace(Space& space) override;
    void OnRemoveFromSpace(Space& space) override;

private:
    static platform::Routine Logic(std::shared_ptr<GravityProcessor> self);
    static platform::Routine SlotBakeLogic(std::shared_ptr<GravityProcessor> self);

    platform::Connection onSlotContentDestroyed;
    // What the places kept tell of the board while only places changed since the last still
    // answer: every chip still, a live chip found falling (the whole scan would find one too), or
    // nothing, when something else changed or a chip is not among the places.
    enum class Stillness { Still, Falling, Unknown };
    Stillness StillAfterShifts(const LiveContext& owner, const BoardVersion& version);

    // The board version of the last scan that found every chip still; 0 for none.
    uint64_t stableVersion = 0;
    // The cell each chip of the context stood by (in the context's order, which stands while no
    // chip joins or leaves it) and the place counts (GameEntity::placeChanges) of the chip and of
    // that cell, when all were last found still, with the board's shift and contents counts then.
    // The scan runs on every frame in which anything on the board moved, and reads the context's
    // list in place. While every change since was a shift (see BoardVersion) or another item's
    // joining or leaving, a chip whose two counts stand is where it was and still as it was: every
    // change of a chip's position, module or trial swap moves its count, and of a cell's position
    // the cell's. Only the others are asked again, and none when no place changed. Swaps, trial
    // swaps and locks change a few chips or none on frames in which the board otherwise rests;
    // effects and flights come and go on many of them.
    struct Place {
        const Slot* cell = nullptr;
        uint64_t chipMoves = 0;
        uint64_t cellMoves = 0;
    };
    static void WritePlace(Place& place, const Chip& chip);
    std::vector<Place> places_;
    size_t placesSeen_ = 0;  // the entries of `places_` the last scan wrote; those after are stale
    bool placesKnown_ = false;
    uint64_t placesShifts_ = 0;
    uint64_t placesContents_ = 0;
    // Items other than chips joining or leaving the context since it was made, and their count at
    // the last still answer: each moves the board once without touching the chips' list or cells.
    uint64_t otherItemChanges_ = 0;
    uint64_t placesOthers_ = 0;
    const LiveContext* chipsOf_ = nullptr;  // the context that tells of joins and leaves
    bool chipsKnown_ = false;
    platform::Connection onItemAdded_;
    platform::Connection onItemRemoved_;

    // Takes the dead contents out of the cells after each fall. A content in a cell dies by its
    // kill, which takes it out of the context first when it is a member, or it is filed dead,
    // which stamps the cell (Slot::changedAt). So a cell unstamped since its last sweep, that held
    // only members of the context then and is not the cell of a content that left the context and
    // died since, holds nothing dead, and the sweep passes over it; the others are swept as before,
    // in the cells' order. A content that left the context alive may die unseen: it is looked at
    // at every sweep until it is gone or a member again.
    void RemoveDeadContents();
    struct SweptCell {
        const Slot* cell = nullptr;
        uint64_t stampAt = 0;  // the cell's stamp after its last sweep; `unswept` for none
    };
    static constexpr uint64_t unswept = UINT64_MAX;  // a stamp no cell reaches
    std::vector<SweptCell> swept_;                   // by place in the cells' order, while that order stands
    bool sweptKnown_ = false;
    std::vector<std::weak_ptr<SlotContent>> leftContext_;  // contents that left since, while held
    std::vector<const Slot*> deadCells_;                   // the cells of those that died
};

}  // namespace ombrix::gameplay::match3
