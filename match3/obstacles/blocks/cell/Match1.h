#pragma once
// The one-hit chip-like obstacle, and the base of its family: it falls and swaps like a chip
// (when its record lets it), carries no colour and so never lines up with anything, and is worn
// down by the matches straight beside it and by power-up pieces. A hit that gives no reason at
// all never reaches it. It shares the plain one-hit chip's animator, targeting and disco answers.
#include <memory>
#include <string>

#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/pieces/chips/B_Match1.h"

namespace ombrix::gameplay::match3 {

class Match1 : public B_Match1, public INearHitDestroyable {
public:
    std::shared_ptr<const dataholders::Match1Data> match1Data;

    // Leaves its cell as its destruction begins and waits one frame, so the pieces above may
    // fall in while the destroying effect still plays where it was.
    platform::Enumerator Destroying() override;
    bool CanBeHit(const HitContext& hit) const override;
    void OnNearHit(const std::shared_ptr<HitContext>& hit) override { SlotContent::OnNearHit(hit); }

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    std::string ClassName() const override { return "Match1"; }
};

}  // namespace ombrix::gameplay::match3
