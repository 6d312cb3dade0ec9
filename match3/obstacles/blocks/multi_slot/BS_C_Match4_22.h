#pragma once
// The shelled box with children: a two-by-two block whose children sit under a shell. Only a
// power-up piece or the player's own action opens the shell (its top layer, no goal item, the
// open sound); after that it loses children as the dynamite box does, without the hit
// animation. It ends quietly: no blast, no place in the register of reacting bombs, and a hit
// never passes through it.
#include <cstdint>
#include <memory>

#include "match3/obstacles/blocks/multi_slot/E_C_Match8_22.h"

namespace ombrix::gameplay::match3 {

class BS_C_Match4_22 : public E_C_Match8_22 {
public:
    std::shared_ptr<const dataholders::BS_C_Match4_22Data> bSCMatch422Data;
    platform::Ref<BS_C_Match4_22ChildBehaviour> cocktailManager;

    void OnAddToSpace(Space& space) override;
    void OnStartDestroyingBeforeDelay() override {
        LayeredObstacle<BigSimpleBlockBase>::OnStartDestroyingBeforeDelay();
    }
    void PlayBreakSound() override;
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    std::string ClassName() const override { return "BS_C_Match4_22"; }

    platform::Enumerator Destroying() override { return nullptr; }
    bool Destroying() const override { return destroying(); }
    std::shared_ptr<HitContext> GetHitContext() override { return nullptr; }
    bool CanExplosionable() override { return false; }

protected:
    int32_t HitChildren(const std::shared_ptr<HitContext>& given) override;
    int32_t ShellLayers() const override { return 1; }
    // The layered hit of the shelled box: the break sound and event come first, the last layer
    // ends it without a close sound.
    int32_t HitBase(const std::shared_ptr<HitContext>& given);
};

}  // namespace ombrix::gameplay::match3
