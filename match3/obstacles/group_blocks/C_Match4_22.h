#pragma once
// The closing container: a two-by-two box with children that wears down exactly as the dynamite
// box does, but closes quietly at its end. It still stands in the register of reacting bombs
// from the start of its destruction until it closes, so mechanisms that wait for blasts wait
// out its destroying delay too; then it plays its close sound and is gone a frame later. No
// blast, no dynamite-box state, and no hit ever passes through it.
#include <memory>

#include "match3/obstacles/blocks/multi_slot/E_C_Match8_22.h"

namespace ombrix::gameplay::match3 {

class C_Match4_22 : public E_C_Match8_22 {
public:
    std::shared_ptr<const dataholders::C_Match4_22Data> cMatch422Data;

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    std::string ClassName() const override { return "C_Match4_22"; }

    platform::Enumerator Destroying() override;
    bool Destroying() const override { return destroying(); }
    std::shared_ptr<HitContext> GetHitContext() override { return nullptr; }
    bool CanExplosionable() override { return false; }

private:
    static platform::Routine Close(std::shared_ptr<C_Match4_22> self);
};

}  // namespace ombrix::gameplay::match3
