#pragma once
// The sources of new chips: a generator sits in a cell and, whenever the cell is free, puts a
// new chip into it and starts it falling. The controller drives every generator of a board for
// the gravity; the default generator makes ordinary chips of the level's colours, the extended
// one draws from a weighted table of chip kinds that the board's limiters may switch off.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/geometry/Side.h"
#include "match3/model/contents/ContentInfo.h"
#include "match3/model/contents/ItemColorInfo.h"
#include "match3/model/contents/LevelContent.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/dataholders/VariableDataRecords.h"
#include "match3/model/ports/chips/ChipGenerator.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/ports/chips/IChipGeneratorController.h"
#include "platform/base/Event.h"
#include "platform/base/Rect.h"
#include "platform/base/Vector.h"

namespace ombrix::gameplay::match3 {

class ChipGeneratorController;
class ChipLimiter;
class IChipColorStrategy;
class ChipColorStrategyWeightedRandom;
class Level;
class LevelColorSettings;
class BoardVersion;
class Slot;
class SlotInfo;

// What a generator needs of the board's falling rules: the start speed of a new chip.
class IChipGenerationPhysic {
public:
    virtual ~IChipGenerationPhysic() = default;
    virtual float speedInitialGen() const = 0;
};

// The current speed of a falling chip, so the next one never overtakes it.
class IChipVelocity {
public:
    virtual ~IChipVelocity() = default;
    virtual float Velocity() const = 0;
};

// The common part of every generator (the board's ChipGenerator family names the base type).
class ChipGeneratorBase : public ChipGenerator {
public:
    static constexpr float VELOCITY_OFFSET = 0.5f;
    static constexpr float GRAVITY_OFFSET = 0.25f;

    std::shared_ptr<LevelColorSettings> colorSettings;
    std::weak_ptr<ChipGeneratorController> controller;
    std::shared_ptr<IChipGenerationPhysic> physic;
    std::weak_ptr<Chip> lastChip;

    virtual std::optional<ContentInfo> GetNextChipInfo() = 0;

    bool IsActual() const;
    bool IsEmpty() const;
    bool IsReadyToGenerate() const;
    // IsReadyToGenerate for a generator whose kept answer was just found not to stand (StillFull).
    bool IsReadyToGenerateAnew() const;
    // Whether the last IsReadyToGenerate found a chip filling the generator's cell of a board of
    // this version and kept that answer: it stands until the cell is stamped again.
    bool KeptFull(const BoardVersion* version) const { return filledCell_ != nullptr && filledVersion_ == version; }
    // Whether that kept answer still stands: the generator is where it was and its cell unstamped.
    bool StillFull() const;
    std::optional<ContentInfo> GetNext();
    // The chip made from the record and started falling, or none.
    std::shared_ptr<Chip> Generate(const std::optional<ContentInfo>& info);
    // Against the fall of the cell, a quarter unit: the chip appears just behind its cell.
    platform::Vector2 GetPositionOffset() const;

    void OnAddToSpace(Space& space) override;
    void OnRemoveFromSpace(Space& space) override;
    void OnChangeSlot() override;

protected:
    // A generator placed from a level record is made without injection: it makes its chips
    // with the board's own makers, which the gameplay holds.
    void BorrowMakersFromGameplay();

private:
    // Notes the cell the generator stands in when a chip fills it.
    void KeepFilled(const Slot* cell) const;

    // The cell a chip was last found filling, with the board's contents count then. The
    // controller asks every generator on every frame of a fall, and the top cells are full
    // nearly always: while the cell is the generator's and unchanged since (every filing and
    // removal stamps it), a chip still fills it and the generator is not ready.
    mutable const Slot* filledCell_ = nullptr;
    mutable const BoardVersion* filledVersion_ = nullptr;
    mutable uint64_t filledAt_ = 0;
};

class DefaultChipGenerator final : public ChipGeneratorBase {
public:
    // Shared by every default generator of the level.
    static inline std::shared_ptr<IChipColorStrategy> ChipColorStrategy;

    static constexpr int32_t colorCount = 6;

    // Filled when the generator joins a board.
    ContentInfo defaultChipInfo;
    ItemColorInfo defaultColorInfo{ItemColor::KnownRandom, 0};
    std::vector<ContentInfo> colorInfos;

    DefaultChipGenerator();
    std::optional<ContentInfo> GetNextChipInfo() override;
    // A chip record of colour index id (0 to 5; others are argument errors).
    ContentInfo CreateChipInfo(int32_t id) const;
    // The default generator of the content storage: tools that fill new cells take it.
    StorageElementFlags storageElementFlags() const override { return StorageElementFlags::DefaultElement; }
    // For tools that place default contents: a default generator belongs in the top row.
    bool IsSuitableForNewSlot(const Level& level, const SlotInfo& slot) const;
    void OnAddToSpace(Space& space) override;
    std::string ClassName() const override { return "DefaultChipGenerator"; }

private:
    // The strategy last seen and, when it is the weighted one, the strategy as that kind. The
    // weak share keeps its control block, so a new strategy can never pass for the one seen.
    std::weak_ptr<IChipColorStrategy> strategyOwner_;
    const IChipColorStrategy* strategySeen_ = nullptr;
    ChipColorStrategyWeightedRandom* weighted_ = nullptr;
};

class ExtendedChipGenerator final : public ChipGeneratorBase, public ISlotRectModifier {
public:
    struct ECGCase {
        float weight = 1.0f;
        ContentInfo info;
        bool enabled = true;

        void LoadData(const dataholders::ExtendedChipGeneratorCaseData& data);
        dataholders::ExtendedChipGeneratorCaseData SaveData() const;
    };

    // The side towards which the chips of the generator's cell fall; Null without a fall.
    Side orientationSide = Side::Null;
    std::vector<ECGCase> cases;

    std::optional<ContentInfo> GetNextChipInfo() override;
    // The cell reaches one cell further back against the fall, where new chips come from.
    platform::Rect ModifySlotRect(platform::Rect rect) override;
    // The mini icons of the kinds the generator emits, most likely first.
    std::vector<std::string> GetIcons() const;

    std::vector<VariableType> GetVariblesTypes() const override;
    void SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) override;
    void OnChangeSlot() override;
    // A generator that shows no kind takes no body.
    void OnEmitBody(SpaceObject& body) override;
    std::string ClassName() const override { return "ExtendedChipGenerator"; }

private:
    void OnCalculateFallingSlot();

    platform::Connection fallingCalculated;
};

class ChipGeneratorController : public LevelContent, public IChipGeneratorController {
public:
    // Changed through Join and Leave, which the generators call as they join and leave the board.
    std::vector<std::weak_ptr<ChipGeneratorBase>> generators;
    std::vector<std::weak_ptr<ChipLimiter>> limiters;

    bool Generate() override;
    bool IsReadyToGenerate() override;
    // Every limiter of the board allows the content.
    bool IsAllowed(const LevelContent& content) const;
    void Join(const std::shared_ptr<ChipGeneratorBase>& generator);
    void Leave(const ChipGeneratorBase& generator);

    std::type_index GetContentBaseType() const override { return typeid(ChipGeneratorController); }
    std::string ClassName() const override { return "ChipGeneratorController"; }

private:
    // Whether the answer kept by the last ask, that every generator's cell is full of a chip,
    // still stands.
    bool AllFullStands();
    // The index of the first generator ready to make a chip and in play, or none.
    static constexpr size_t none = static_cast<size_t>(-1);
    size_t FirstReady();

    // The board's contents count when every generator was last found with a chip filling its
    // cell, and the generators then. Gravity asks on every frame while the board waits and most
    // frames change no cell: while the count and the list stand, no cell of a generator was
    // stamped since, each generator's own kept answer stands, and none is ready.
    // When the count moved, each generator (in the list's order, which stood) is asked whether its
    // own kept answer stands, without taking a share of it. `full_` holds the generators as the
    // asks since the list last changed found them, by place (null for one expired or not reached
    // yet): a generator whose own kept answer stands is passed over by every ask, all full or not.
    const BoardVersion* fullVersion_ = nullptr;
    uint64_t fullAt_ = 0;
    uint64_t fullList_ = 0;
    uint64_t listChanges_ = 0;
    std::vector<const ChipGeneratorBase*> full_;
};

}  // namespace ombrix::gameplay::match3
