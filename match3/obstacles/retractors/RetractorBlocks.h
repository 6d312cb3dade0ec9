#pragma once
// What the pieces and the sources of both retractor families have alike, written once: a piece
// knows its source's number and its chain's, a source its own number; both answer a click with
// the "_OnClick" trigger on their animator, earn the score of their record's destroyable part and
// go without an animation of their own. A source also plays its special haptic each time one of
// its pieces starts to move, for as long as it is on the board. Each family keeps its chains,
// its hit rules and its steps (Retractor.h, SingleRetractor.h).
#include <cstdint>
#include <memory>

#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/ports/Block.h"
#include "match3/model/ports/HapticsPort.h"
#include "match3/pieces/powerups/SeekingTargets.h"
#include "match3/rules/ports/IOnClickAnimation.h"
#include "platform/anim/Animator.h"
#include "platform/base/Event.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {

class RetractorPieceBlock : public Block,
                            public IOnClickAnimation,
                            public ISourceObjectChild,
                            public IJumpingBombTarget,
                            public virtual IDestroyable {
public:
    static constexpr int32_t OnClickTrigger = platform::Animator::StringToHash("_OnClick");

    // Counts the piece's motions: a newer one stops the older.
    std::shared_ptr<int32_t> motionToken = std::make_shared<int32_t>(0);

    int32_t SourceParentID() const override { return sourceParentID_; }
    void SetSourceParentID(int32_t value) override { sourceParentID_ = value; }
    int32_t SideID() const override { return sideID_; }
    void SetSideID(int32_t value) override { sideID_ = value; }
    int32_t scoreReward() const override { return scoreReward_; }
    void SetScoreReward(int32_t value) override { scoreReward_ = value; }
    platform::Enumerator Destroying() override { return nullptr; }
    bool CanSlotBeTargeted(const Slot&, int32_t& maxHitCount) const override {
        maxHitCount = 1;
        return CanBeTargeted();
    }
    virtual platform::Animator* GetAnimator();
    void DoOnClickAnimation() override {
        if (platform::Animator* shown = GetAnimator()) shown->SetTrigger(OnClickTrigger);
    }

protected:
    template <class Record>
    void LoadDestroyable(const Record& record) {
        LoadOwnDestroyableData(*this, scoreReward_, record.DestroyableData);
    }

    platform::Ref<platform::Animator> animator_;

private:
    int32_t sourceParentID_ = 0;
    int32_t sideID_ = 0;
    int32_t scoreReward_ = 0;
};

class RetractorSourceBlock : public Block,
                             public IOnClickAnimation,
                             public ISourceObject,
                             public IGameplaySpecialHaptic,
                             public virtual IDestroyable {
public:
    static constexpr int32_t OnClickTrigger = platform::Animator::StringToHash("_OnClick");

    int32_t SourceId() const override { return sourceId_; }
    void SetSourceId(int32_t value) override { sourceId_ = value; }
    int32_t scoreReward() const override { return scoreReward_; }
    void SetScoreReward(int32_t value) override { scoreReward_ = value; }
    platform::Enumerator Destroying() override { return nullptr; }
    virtual platform::Animator* GetAnimator();
    void DoOnClickAnimation() override {
        if (platform::Animator* shown = GetAnimator()) shown->SetTrigger(OnClickTrigger);
    }
    void PlaySpecialHaptic() override;
    void SubscribeToSpecialHaptic() override;
    void UnSubscribeToSpecialHaptic() override;
    void OnRemoveFromSpace(Space& space) override;

protected:
    // The family's event raised for each piece that starts to move, and the source the haptic
    // controller hears the haptic from.
    virtual platform::Event<>& PieceAnimateEvent() = 0;
    virtual GameplayHapticSource SpecialHapticSource() const = 0;
    // The destroyable and special-haptic parts of the source's record.
    template <class Record>
    void LoadSourceRecord(const Record& record) {
        LoadOwnDestroyableData(*this, scoreReward_, record.DestroyableData);
        if (const auto& haptic = record.SpecialHapticData) SpecialGameHapticSo = haptic->SpecialGameHapticSo;
    }

    // A killed source waits for no board and shakes no more.
    void DisconnectFromBoard() {
        fieldInitialized_.disconnect();
        specialHaptic_.disconnect();
    }

    int32_t sourceId_ = 0;
    platform::Ref<platform::Animator> animator_;
    // Held until the board is built and the source has found its chains.
    platform::Connection fieldInitialized_;

private:
    int32_t scoreReward_ = 0;
    platform::Connection specialHaptic_;
};

}  // namespace ombrix::gameplay::match3
