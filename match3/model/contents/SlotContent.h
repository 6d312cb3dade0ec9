#pragma once
// The base of everything that sits in a cell: chips and power-up pieces, blocks, overlays,
// modifiers under chips, generators and portals. It adds to a level content its place on the
// board (a slot module), its colour, its rating for targeting, its sounds and haptics, and the
// common life of a piece under hits: taking a hit, losing a layer, and the destruction sequence
// with its delay, events, sound, animation and effect.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/geometry/Side.h"
#include "match3/model/contents/ItemColorInfo.h"
#include "match3/model/contents/LevelContent.h"
#include "match3/model/contents/LevelContentAnimator.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/ports/EffectCreator.h"
#include "match3/model/ports/HapticsPort.h"
#include "match3/model/ports/LayerTrigger.h"
#include "platform/base/Color.h"
#include "platform/base/Event.h"
#include "platform/di/Instantiator.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {

namespace dataholders {
class SlotContentData;
}

class BombChipBase;
class Chip;
class Effect;
class HitContext;
class IChipFixTime;
class IChipImpulse;
class IChipMotion;
class ItemColorPalette;
class Slot;
class SingleSlotModule;
class SlotContentSoundContainer;
class SlotModule;

class SlotContent : public LevelContent {
public:
    // How the content came onto the board.
    enum class EmitType : int32_t { Unknown = 0, Matching = 1, Generated = 2, Script = 4 };

    SlotContent();
    ~SlotContent() override;

    void Construct(std::shared_ptr<EffectCreator> effectCreator,
                   std::shared_ptr<GameplayHapticController> hapticController);

    // Makes a slot-content class known to the container. Both bases are listed: this class's
    // Construct hides the level content's, and the container reaches a hidden Construct only
    // through a listed base, so a content made from the container gets both sets of services.
    template <class T>
    static void Register(platform::Instantiator& instantiator) {
        static_assert(std::is_base_of_v<SlotContent, T>, "only slot contents register here");
        instantiator.registerClass<T, SlotContent, LevelContent>();
    }

    std::shared_ptr<const dataholders::SlotContentData> _slotContentData;
    EmitType emitType = EmitType::Unknown;
    int64_t solutionID = 0;
    platform::Ref<match3::SlotContentSoundContainer> SlotContentSoundContainer;
    std::string miniIcon;
    std::string flyingEffect;
    platform::Event<const std::shared_ptr<Slot>&> OnChangedSlot;
    platform::Event<> OnObjectBreak;
    platform::Event<> OnObjectDestroyed;
    std::string shortName;
    platform::Color color = platform::Color::white();
    float MissionMultiplier = 0.0f;
    std::shared_ptr<EffectCreator> effectCreator;
    float destroyingDelay = 0.2f;
    std::shared_ptr<HitContext> hitContext;
    int32_t lastHitFromNodeBombAndBombMixId = 0;
    using AnimationLayer = std::shared_ptr<LevelContentAnimator::OpenLoopCloseLayer>;
    AnimationLayer flashingAnimationLayer;
    AnimationLayer selectionAnimationLayer;
    std::shared_ptr<GameplayHapticController> gameplayHapticController;
    // Wall-clock microseconds of the last tap; the creation time until then.
    int64_t lastInteractionTime = 0;
    std::string OnClickGameHapticSo;
    std::string BreakGameHapticSo;
    std::string DestroyGameHapticSo;

    // What the content is, for the code that asks every frame in place of a type search: a
    // content's class never changes once it is made, so the casts run once, on the first ask,
    // and their answers are kept. Null where the content is not of that kind.
    struct Kinds {
        match3::Chip* chip = nullptr;
        IChipMotion* motion = nullptr;
        IChipFixTime* fixTime = nullptr;
        IChipImpulse* impulse = nullptr;
        IColored* colored = nullptr;
        IDestroyable* destroyable = nullptr;
        ILayered* layered = nullptr;
        // A power-up piece, with its family.
        match3::BombChipBase* powerUp = nullptr;
        INearHitDestroyable* nearHitDestroyable = nullptr;
    };
    const Kinds& kinds() const {
        if (!kindsKnown) FindKinds();
        return kinds_;
    }

    // Capabilities.
    virtual bool CanPlayOnClickSound() const { return true; }
    virtual Side gravityFlags() const { return _gravityFlags; }
    virtual int32_t DefaultRating() const { return defaultRating; }
    virtual void SetDefaultRating(int32_t value) { defaultRating = value; }
    virtual int32_t GetRating(bool inMission) const;
    // Whether a cell holds at most one content of this base type.
    virtual bool IsUniqueContent() const = 0;
    virtual void OnChangeSlot();
    virtual void InitializeColor();
    virtual void OnColorInfoChanged() {}
    virtual int32_t GetHitOrdersCount() const;
    virtual std::string destroyingEffect() const { return destroyingEffect_; }
    virtual void SetDestroyingEffect(std::string value) { destroyingEffect_ = std::move(value); }
    // The points the hit earns; 0 when the content cannot take it.
    virtual int32_t Hit(const std::shared_ptr<HitContext>& hit);
    virtual void PlayBreakSound();
    virtual void PlayDestroySound();
    virtual void PlayCloseSound();
    virtual bool CanBeHit(const HitContext& hit) const;
    virtual void OnNearHit(const std::shared_ptr<HitContext>& hit);
    virtual bool destroying() const { return destroying_; }
    virtual void MarkAsDestroyed() {
        destroyed = true;
        BoardChanged();
    }
    virtual void TryPlayDestroySound(bool fromPowerUpMerge);
    virtual platform::Routine TryPlayDestroyAnimAndParticle(bool fromMergeForPowerUp, IDestroyable& destroyable);
    virtual void OnStartDestroying() {}
    virtual void OnStartDestroyingBeforeDelay() {}
    virtual void OnEndDestroying() {}
    virtual void OnCreateDestroyingEffect(const std::shared_ptr<Effect>& effect) {}
    virtual EffectCreator::Callbacks GetDestroyingEffectCallbacks() const;
    virtual void OnRepaint(const ItemColorPalette& palette) {}
    // Read by the cell and the colour code only for a content that is IColored.
    virtual ItemColorInfo colorInfo() const { return colorInfo_; }
    virtual void SetColorInfo(ItemColorInfo value) {
        colorInfo_ = value;
        BoardChanged();
    }
    virtual void OnSelect();
    virtual void OnUnselect();

    // The module the content stands by: the temporary one during a trial swap.
    SlotModule* slotModule() const { return _isTempSwapOn && _tempModule != nullptr ? _tempModule : _slotModule; }
    // The cell the content stands in now: its module's slot, none while it is in no cell.
    std::shared_ptr<Slot> currentSlot() const;
    // The same cell without taking a share of it, for the checks a falling chip makes many times a
    // frame: valid while the cell holds the content (the board owns its cells).
    Slot* currentCell() const;
    void SetSlotModule(SlotModule* module) {
        _slotModule = module;
        PlaceChanged();
    }
    platform::Vector2 localPosition() const;
    void SetLocalPosition(platform::Vector2 value);

    void TurnOnTempSwap(SlotModule& module);
    void TurnOffTempSwap();
    // Leaves every cell the content stands in.
    void BreakParent(bool fromHintCalculation);
    void HideAndKill() override;
    void HitAndScore(const std::shared_ptr<HitContext>& hit) { Hit(hit); }
    void DestroyWithoutCollect() { HideAndKill(); }
    bool GetIsDestroyed() const { return destroyed; }
    platform::Routine DestroyingBase(bool invokeCollectEvent, bool fromMergeForPowerUp);
    // The sound container's tap sound; empty without a container.
    std::string OnClickSound() const;
    void PlaySoundOnClick();
    void Interact();
    void Flashing();
    void StopFlashing();

    void PlayOnClickHaptic();
    void PlayBreakHaptic();
    void PlayDestroyHaptic();
    void SubscribeToBreakHaptic();
    void UnSubscribeToBreakHaptic();
    void SubscribeToDestroyHaptic();
    void UnSubscribeToDestroyHaptic();

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    std::vector<VariableType> GetVariblesTypes() const override;
    void SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) override;

    std::string ClassName() const override { return "SlotContent"; }

    void OnAddToSpace(Space& space) override;
    void OnRemoveFromSpace(Space& space) override;

    // A simulation that allows no bodies gives the content none.
    void OnEmitBody(SpaceObject& body) override;

    // The module again when it is a single one, for a piece that reads its cell inline many times
    // a frame (see currentCell) and for the cell that files a chip handed on to it.
    SingleSlotModule* singleSlotModule() const { return singleModule_; }

protected:
    void OnSetBody() override;
    // A killed content lets go of the hit that last reached it: a power-up set off by the player
    // is the driver of that very hit, and the pair would keep each other, and through the hit's
    // slots the whole board, alive.
    void OnKill() override;

    Side _gravityFlags = Side::Bottom;
    // One sound of the board's bank; a blank name plays nothing.
    void PlaySound(const std::string& name);

private:
    void StartLayer(AnimationLayer& layer, const std::string& open, const std::string& loop, const std::string& close,
                    int priority);
    void StopLayer(AnimationLayer& layer);
    // Every animation of the content's animator stops at once.
    void StopAnimations();
    static platform::Routine Destruction(std::shared_ptr<SlotContent> self, bool invokeCollectEvent,
                                         bool fromMergeForPowerUp);

    void FindKinds() const;

    mutable Kinds kinds_;
    mutable bool kindsKnown = false;
    int32_t defaultRating = 0;
    std::string destroyingEffect_;
    SlotModule* _slotModule = nullptr;
    // The module again when it is a single one, whose cell is read without a virtual call.
    SingleSlotModule* singleModule_ = nullptr;
    bool _isTempSwapOn = false;
    SlotModule* _tempModule = nullptr;
    bool destroying_ = false;
    bool destroyed = false;
    ItemColorInfo colorInfo_{ItemColor::KnownRandom, 0};
    platform::Connection breakHaptic;
    platform::Connection destroyHaptic;
};

}  // namespace ombrix::gameplay::match3
