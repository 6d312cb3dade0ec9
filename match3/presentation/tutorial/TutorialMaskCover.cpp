/*
 * Takes a body from the pool named after it, parents it under the slots body and has its mask
 * rebuilt over the given cells. The caller gets a handle that owns the loan: removing or
 * destroying it returns the body. Cover is CoverAround with no excluded cells.
 */
#include "match3/presentation/tutorial/TutorialMaskCover.h"

#include "match3/model/ports/SlotsBody.h"
#include "match3/presentation/tutorial/TutorialMaskRenderer.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

namespace {

class PooledCover final : public BoardCover {
public:
    PooledCover(std::shared_ptr<GenericObjectPool> pool, platform::Ref<SpaceObject> body)
        : pool_(std::move(pool)), body_(body) {}
    ~PooledCover() override { Remove(); }

    void Remove() override {
        SpaceObject* shown = body_.get();
        // Cleared before the release, so a second Remove, such as the destructor's after an
        // explicit one, finds nothing and cannot release the body twice.
        body_ = {};
        if (shown && pool_) pool_->Release(*shown);
    }

private:
    std::shared_ptr<GenericObjectPool> pool_;
    platform::Ref<SpaceObject> body_;
};

}  // namespace

std::shared_ptr<BoardCover> TutorialMaskCover::Cover(const std::string& bodyName, SlotsBody* slotsBody,
                                                     const std::vector<int2>& cells) {
    return CoverAround(bodyName, slotsBody, cells, {});
}

std::shared_ptr<BoardCover> TutorialMaskCover::CoverAround(const std::string& bodyName, SlotsBody* slotsBody,
                                                           const std::vector<int2>& cells,
                                                           const std::vector<int2>& excluded) {
    if (!pools_ || !slotsBody) return nullptr;
    const auto pool = pools_->GetOrCreatePool(bodyName, bodyName);
    if (!pool) return nullptr;
    const platform::Ref<SpaceObject> body = pool->Get();
    if (!body) return nullptr;
    // Made before the mask lookup on purpose: if no mask is found, the early return destroys this
    // handle, which gives the body back to the pool.
    auto cover = std::make_shared<PooledCover>(pool, body);
    platform::GameObject& object = body->gameObject();
    auto* mask = object.getComponent<TutorialMaskRenderer>();
    if (!mask) mask = object.getComponentInChildren<TutorialMaskRenderer>(true);
    if (!mask) return nullptr;
    object.setParent(&slotsBody->gameObject(), false);
    mask->Rebuild(cells, excluded);
    return cover;
}

}  // namespace ombrix::gameplay::match3
