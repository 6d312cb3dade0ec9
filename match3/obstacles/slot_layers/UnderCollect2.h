#pragma once
// A layered goal item under the piece of a cell, worn down one layer per hit that reaches it;
// like the flower, the cell passes hits down to it only from a piece that may reach beneath, or
// when nothing stands on it. A sheet is one goal item, counted at its destruction whatever its
// layers: the emitters raise the goal by one for each sheet they throw, so counting layers
// would complete the goal with sheets still on the board. A seeking piece may send as many
// flights as it has layers left.
//
// Sheets join the look of neighbouring sheets with as many layers left: two, or any other count
// as one group. Each hit that takes a layer moves the sheet from one group to the other, and it
// and its neighbours are drawn again.
#include <memory>
#include <typeindex>

#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/ports/SlotModifier.h"
#include "match3/obstacles/framework/LayeredObstacle.h"
#include "match3/obstacles/framework/Seamless.h"

namespace ombrix::gameplay::match3 {

namespace dataholders {
class UnderCollect2Data;
}

class UnderCollect2 : public LayeredObstacle<SlotModifier>, public IUnderCollect, public ISeamlessable {
public:
    // The joining kinds: a sheet with two layers left, and one with any other count.
    struct Jelly2 {};
    struct Jelly1 {};

    UnderCollect2();

    void Construct(std::shared_ptr<SeamlessController> seamlessController) {
        _seamlessController = std::move(seamlessController);
    }

    std::shared_ptr<const dataholders::UnderCollect2Data> underCollect2Data;
    // Which neighbours hold sheets of its kind, as last drawn.
    match3::SeamlessSideBools SeamlessSideBools;
    match3::SeamlessCrossSideBools SeamlessCrossSideBools;

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    // A hit that takes a layer moves the sheet to the group of its new layer count.
    int32_t Hit(const std::shared_ptr<HitContext>& hit) override;
    // Leaves its cell and the joined look, then gives the board one frame before it is gone.
    platform::Enumerator Destroying() override;
    // Each layer left stands in the way of one hit the cell sends on.
    int32_t GetHitOrdersCount() const override { return layer(); }
    void OnAddToSpace(Space& space) override;

    std::type_index GetType() const override { return layer() == 2 ? typeid(Jelly2) : typeid(Jelly1); }
    // Its cell's coordinate; (0, 0) without one.
    int2 Coordinate() const override;
    int32_t GroupID() const override { return 0; }
    const Field* GetField() const override { return field.lock().get(); }
    void SetSeamlessLooking(const SeamlessPieces& sameKind) override;
    SeamlessBehaviour* seamlessBehaviour() const { return seamlessBehaviour_.get(); }

    std::string ClassName() const override { return "UnderCollect2"; }

protected:
    void OnSetBody() override;
    // A killed sheet leaves the joined look, which holds it only by address.
    void OnKill() override;

private:
    static platform::Routine Joining(std::weak_ptr<UnderCollect2> weak);
    // The look of its current layer: the joined look of the layer's visual, when the layer's
    // first trigger makes one.
    void TakeLayerLook();
    void JoinSeamless();
    // Leaves the joined look and lets its former neighbours draw without it.
    void LeaveSeamless();

    std::shared_ptr<SeamlessController> _seamlessController;
    platform::Ref<SeamlessBehaviour> seamlessBehaviour_;
    SeamlessEntry seamless_;
};

}  // namespace ombrix::gameplay::match3
