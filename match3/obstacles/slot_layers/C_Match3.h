#pragma once
// The colour jar: a coloured, layered chip-like obstacle that falls and swaps like a chip but
// never lines up (its colour is its own, not a chip's). While it is whole only a match of its own
// colour opens it; once it has lost a layer any match wears it, and power-up pieces and every
// other reason hit it at any time. Its first lost layer bursts in its colour and plays its open
// sound; later ones play its break sound.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/obstacles/framework/IMultiHitWiths.h"
#include "match3/obstacles/framework/LayeredObstacle.h"
#include "match3/pieces/chips/Chip.h"
#include "match3/rules/ports/ISwipeableWithDisco.h"

namespace ombrix::gameplay::match3 {

class C_Match3 : public LayeredObstacle<pieces::Chip>,
                 public INearHitDestroyable,
                 public IMultiHitWiths,
                 public ISwipeableWithDisco {
public:
    std::shared_ptr<const dataholders::C_Match3Data> cMatch3Data;

    // The burst of the first lost layer for a colour id; none for a colour without one.
    static std::string GetLayerEffect(int32_t colorId);

    // Nothing of its own to wait for: the destroying effect follows at once.
    platform::Enumerator Destroying() override { return nullptr; }
    // Kept for the masks contract only: the jar's own colour rule decides its hits.
    const std::vector<int32_t>& HitWiths() const override { return hitWiths_; }
    void SetHitWiths(std::vector<int32_t> value) override { hitWiths_ = std::move(value); }
    bool CanSwipeableWithDisco() const override { return false; }

    bool CanBeHit(const HitContext& hit) const override;
    int32_t Hit(const std::shared_ptr<HitContext>& hit) override;
    void OnNearHit(const std::shared_ptr<HitContext>& hit) override { SlotContent::OnNearHit(hit); }
    void PlayBreakSound() override;

    // The jar takes its colour from the level although it is no coloured piece (a coloured one
    // would line up with the chips of its colour).
    std::vector<VariableType> GetVariblesTypes() const override;
    void SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) override;
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    void OnAddToSpace(Space& space) override;
    std::string ClassName() const override { return "C_Match3"; }

private:
    // Two layers of any reason, a third of bombs and same-colour matches.
    std::vector<int32_t> hitWiths_{
        HitReasonMask::Any, HitReasonMask::Any,
        static_cast<int32_t>(HitReason::BombExplosion) | static_cast<int32_t>(HitReason::SameColorMatching)};
};

}  // namespace ombrix::gameplay::match3
