#pragma once
// The charged thrower: a one-slot block that hits never destroy. Every accepted hit, a match
// beside it included, charges it; at its charge size it throws `emitCount` new pieces of one
// content id onto other slots, each flying there, replacing what stood there and falling. How
// many pieces may still come is the budget of that id on the board, shared by every thrower of
// it and set by the level's collection goal; once the budget is spent the thrower closes for
// the rest of the level.
//
// `P_Gen3_Match2` throws only while a goal that is not an "all" goal asks for its pieces.
// `P_Gen3_Chip` throws pieces of colour id 4 and never onto a piece that already has it.
//
// When too few slots can take a piece, the missing ones are counted for the goal at once without
// being placed: the goal stays reachable and nothing already on the board is touched.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match3/model/contents/ItemColorInfo.h"
#include "match3/model/ports/Block.h"
#include "match3/model/ports/IGenerator.h"
#include "match3/obstacles/framework/IUnderCollectBlocker.h"
#include "match3/pieces/powerups/SeekingTargets.h"
#include "match3/rules/ports/IOnClickAnimation.h"
#include "platform/anim/Animator.h"
#include "platform/base/Event.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {

namespace dataholders {
class P_Gen3_Match2Data;
}

class ContentCollectionGoal;
class ContentInfo;
class CountController;
class Field;
class Slot;

class P_Gen3_Match2 : public Block,
                      public IGenerator,
                      public INearHitDestroyable,
                      public IOnClickAnimation,
                      public IJumpingBombTarget,
                      public IUnderCollectBlocker {
public:
    static constexpr int32_t OnClickTrigger = platform::Animator::StringToHash("_OnClick");
    // The look a closed thrower shows.
    static constexpr int32_t ClosedLook = -1;

    std::shared_ptr<const dataholders::P_Gen3_Match2Data> pGen3Match2Data;
    std::string nodeEffect;
    int32_t emitCount = 3;
    int32_t chargeSize = 3;
    std::string emitContentID;
    std::shared_ptr<ContentInfo> emitContentInfo;
    ItemColorInfo ThrowingItemColor;
    std::shared_ptr<CountController> countController;
    std::shared_ptr<SlotContent> content;
    bool open = true;
    int32_t charge = 0;
    std::weak_ptr<Field> startField;
    std::weak_ptr<ContentCollectionGoal> goal;
    int32_t missingContentCount = 0;
    bool isAnyContentMissing = false;
    std::vector<platform::Ref<LayerTrigger>> layerTriggers;
    platform::Vector2 emitEffectStartPosition;

    int32_t ChargeHitNeedCount() const { return chargeSize - charge; }

    const std::shared_ptr<ContentInfo>& EmitContentInfo() const { return emitContentInfo; }
    // One charge; the charge that reaches the charge size throws.
    virtual void Generate();
    // Closes the thrower for good; raised once.
    virtual void StopToGenerate();
    platform::Event<IGenerator&>& OnStopGenerating() override { return onStopGenerating_; }

    platform::Enumerator Destroying() override { return nullptr; }
    int32_t scoreReward() const override { return scoreReward_; }
    void SetScoreReward(int32_t value) override { scoreReward_ = value; }
    platform::Animator* animator() const { return animator_.get(); }
    void SetAnimator(platform::Animator* value) { animator_ = value; }
    bool CanBeTargeted() const override;
    bool CanSlotBeTargeted(const Slot& slot, int32_t& maxHitCount) const override;
    bool CanUnderCollectAddable() const override { return false; }
    void DoOnClickAnimation() override;
    void OnNearHit(const std::shared_ptr<HitContext>& hit) override { SlotContent::OnNearHit(hit); }

    virtual platform::Routine Emit(std::shared_ptr<Slot> target);
    virtual ItemColorInfo SetThrowingItemColorInfo() const { return ItemColorInfo{ItemColor::None, 0}; }
    // What a new piece becomes before it is placed.
    virtual void GeneratingObjectSettings(SlotContent& piece) const;
    virtual bool CheckObjectInGoal(const ContentCollectionGoal* found) const;
    virtual std::shared_ptr<ContentInfo> GetEmitContentInfo() const { return emitContentInfo; }
    virtual platform::Animator* GetAnimator();

    void OnAddToSpace(Space& space) override;
    int32_t Hit(const std::shared_ptr<HitContext>& hit) override;
    int32_t GetRating(bool inMission) const override;
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    std::string ClassName() const override { return "P_Gen3_Match2"; }

    // The slots one throw aims at, at most `emitCount`, in random order; records what is missing.
    std::vector<std::shared_ptr<Slot>> GetTargetChip(ItemColorInfo throwingColor);
    // Counts the pieces no slot could take for the goal, as if they had landed and been collected.
    void CollectMissingContents();

protected:
    // The emit to a slot the base way: flight, then the new piece in place of what stood there.
    platform::Routine EmitTo(std::shared_ptr<Slot> target);
    // A new piece of the content info, with its design and settings; none when none was made.
    std::shared_ptr<SlotContent> CreatePiece(const std::shared_ptr<ContentInfo>& info);
    void Refresh();
    void ShowLook(int32_t look);
    std::shared_ptr<ContentCollectionGoal> FindGoal();
    void PlayThrowSound();

    platform::Ref<platform::Animator> animator_;

private:
    static platform::Routine Throw(std::shared_ptr<P_Gen3_Match2> self);
    // Clears the target slot for the piece: a power-up leaves quietly, any other chip is hit
    // by the player and made to leave the slot, a layered content loses all its layers.
    static void ClearForPiece(const std::shared_ptr<Slot>& slot);

    int32_t scoreReward_ = 0;
    platform::Event<IGenerator&> onStopGenerating_;
};

class P_Gen3_Chip : public P_Gen3_Match2 {
public:
    // The colour its pieces take.
    static constexpr int32_t ThrowingColorID = 4;

    ItemColorInfo SetThrowingItemColorInfo() const override { return ItemColorInfo{ItemColor::Known, ThrowingColorID}; }
    void GeneratingObjectSettings(SlotContent& piece) const override;
    std::string ClassName() const override { return "P_Gen3_Chip"; }
};

}  // namespace ombrix::gameplay::match3
