#pragma once
// The spread rules: when a hit that carries no jelly of its own meets jelly, the rule of the
// hit's kind says which cells of the hit group take new jelly. A match or a disco hit that
// touches jelly fills its whole group; a bomb pushes jelly outward from each jelly cell of its
// blast, never past the blast; a rocket fills its line behind the nearest jelly on each side,
// cell by cell as its wave gets there; the two-disco blast shoots rays from its centre through
// the jelly (NodeBombNodeBombMergeInfectionHelper). Rules are shared objects kept by the
// factory for the level: each request sets the centre it judges, so a rule serves one hit at a
// time.
#include <map>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/geometry/int2.h"
#include "match3/rules/ports/JellyPort.h"

namespace platform {
class Instantiator;
}

namespace ombrix::gameplay::match3 {
class Slot;
}

namespace ombrix::gameplay::match3::obstacles {

class InfectionController;

class InfectionHelper {
public:
    virtual ~InfectionHelper() = default;

    // The controller that asked last.
    InfectionController* infectionController = nullptr;
    std::shared_ptr<Slot> centerSlot;
    int2 centerCoordinate = int2::zero;
    InfectionType infectionType = InfectionType::Match;
    // Above 0 the rule's cells wait for the hit's wave to reach them; only the sign counts.
    float addInfectionWaitTime = 0.0f;

    // The cells that take new jelly, possibly the group itself.
    virtual std::vector<std::shared_ptr<Slot>> FindInfectionSlots(
        const std::vector<std::shared_ptr<Slot>>& hitGroup) = 0;
};

class MatchInfectionHelper final : public InfectionHelper {
public:
    void Construct(std::shared_ptr<InfectionController> controller) { _infectionController = std::move(controller); }
    std::vector<std::shared_ptr<Slot>> FindInfectionSlots(const std::vector<std::shared_ptr<Slot>>& hitGroup) override;

private:
    // Injected when the rule is made; the asking controller stands in for a missing one. Held
    // weakly: the controller keeps its rules.
    std::weak_ptr<InfectionController> _infectionController;
};

class BombInfectionHelper final : public InfectionHelper {
public:
    // Blasts of more cells than this use the big table.
    static constexpr size_t SmallBlastSlots = 25;
    using OffsetTable = std::map<int2, std::vector<int2>>;

    BombInfectionHelper();
    std::vector<std::shared_ptr<Slot>> FindInfectionSlots(const std::vector<std::shared_ptr<Slot>>& hitGroup) override;

    // Offsets from the centre: a jelly cell at the key sends jelly to the cells of its value.
    const OffsetTable dataDictSmall;
    const OffsetTable dataDictBig;

private:
    std::vector<std::shared_ptr<Slot>> newJellySlotsHashSet;
};

class LinedBombInfectionHelper final : public InfectionHelper {
public:
    static constexpr float WaitTime = 0.05f;

    LinedBombInfectionHelper() { addInfectionWaitTime = WaitTime; }
    std::vector<std::shared_ptr<Slot>> FindInfectionSlots(const std::vector<std::shared_ptr<Slot>>& hitGroup) override;
};

class NodeBombInfectionHelper final : public InfectionHelper {
public:
    std::vector<std::shared_ptr<Slot>> FindInfectionSlots(const std::vector<std::shared_ptr<Slot>>& hitGroup) override;
};

// The seeking bomb and the lollipop only ever send hits that carry jelly.
class JumpingBombLandInfectionHelper final : public InfectionHelper {
public:
    std::vector<std::shared_ptr<Slot>> FindInfectionSlots(const std::vector<std::shared_ptr<Slot>>& hitGroup) override {
        return hitGroup;
    }
};

class LolipopBoosterInfectionHelper final : public InfectionHelper {
public:
    std::vector<std::shared_ptr<Slot>> FindInfectionSlots(const std::vector<std::shared_ptr<Slot>>& hitGroup) override {
        return hitGroup;
    }
};

// The drill spreads only once it carries jelly, through its own placement rule.
class E_Collector_21InfectionHelper final : public InfectionHelper {
public:
    std::vector<std::shared_ptr<Slot>> FindInfectionSlots(const std::vector<std::shared_ptr<Slot>>&) override {
        return {};
    }
};

class InfectionHelperFactory {
public:
    InfectionHelperFactory();
    ~InfectionHelperFactory();

    // The rule of the hit kind, set to judge this centre. A kind outside the nine fails with
    // std::invalid_argument naming the value.
    InfectionHelper& CreateInfectionHelper(InfectionType type, const std::shared_ptr<Slot>& centerSlot,
                                           InfectionController& controller, int2 centerCoordinate,
                                           const std::shared_ptr<platform::Instantiator>& instantiator);
    // Forgets every rule; the next request makes its rule again.
    void Clear() { infectionHelpers.clear(); }
    size_t CachedCount() const { return infectionHelpers.size(); }

private:
    void AddNewHelperToDict(std::type_index type, std::unique_ptr<InfectionHelper> helper);

    std::unordered_map<std::type_index, std::unique_ptr<InfectionHelper>> infectionHelpers;
};

}  // namespace ombrix::gameplay::match3::obstacles
