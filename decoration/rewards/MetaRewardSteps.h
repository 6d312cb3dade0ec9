#pragma once
// The two steps of the map's lists that pay the reward promised for the loaded room's latest
// placed item (key "<room>.<placed items>"):
//   GiveMetaReward        pays it into the persistent inventory by transaction; done when there
//                         is none to pay or it committed, no action when the inventory refused it
//   MetaRewardChestClaim  flies it into the counters (source "meta_reward", from (0, 0, 0),
//                         layer -1, the map's buttons left alone), moving only the interface's
//                         copy; done when the flight ends, no action when there is no reward
#include <memory>

#include "map/sequence/AbstractSequenceElement.h"

namespace ombrix::gameplay::integration {
class MetaRewardController;
}
namespace ombrix::economy::flights {
class InOutController;
class InOutControllerReferences;
}  // namespace ombrix::economy::flights
namespace ombrix::map {
class IConceptLoader;
}

namespace ombrix::decoration {

class GiveMetaReward final : public platform::Cloneable<GiveMetaReward, map::sequence::AbstractSequenceElement> {
public:
    void Construct(std::shared_ptr<gameplay::integration::MetaRewardController> metaRewardController,
                   std::shared_ptr<map::IConceptLoader> conceptLoader) {
        _metaRewardController = std::move(metaRewardController);
        _conceptLoader = std::move(conceptLoader);
    }
    void StartElementSequence() override;

private:
    std::shared_ptr<gameplay::integration::MetaRewardController> _metaRewardController;
    std::shared_ptr<map::IConceptLoader> _conceptLoader;
};

class MetaRewardChestClaim final
    : public platform::Cloneable<MetaRewardChestClaim, map::sequence::AbstractSequenceElement> {
public:
    static constexpr const char* Source = "meta_reward";
    static constexpr int LayerOrder = -1;

    void Construct(std::shared_ptr<gameplay::integration::MetaRewardController> metaRewardController,
                   std::shared_ptr<economy::flights::InOutControllerReferences> inOutControllerReferences,
                   std::shared_ptr<map::IConceptLoader> conceptLoader) {
        _metaRewardController = std::move(metaRewardController);
        _inOutControllerReferences = std::move(inOutControllerReferences);
        _conceptLoader = std::move(conceptLoader);
    }
    void StartElementSequence() override;

    // Scene data: the flight of consumable bundles.
    std::shared_ptr<economy::flights::InOutController> conceptChestInOutController;

private:
    std::shared_ptr<gameplay::integration::MetaRewardController> _metaRewardController;
    std::shared_ptr<economy::flights::InOutControllerReferences> _inOutControllerReferences;
    std::shared_ptr<map::IConceptLoader> _conceptLoader;
};

}  // namespace ombrix::decoration
