#pragma once
// The social-page buttons' reward flight: the settings' port answered by a consumables flight
// controller with its references, as the map's other reward flights fly.
#include <functional>
#include <memory>
#include <string>

#include "economy/flights/InOutController.h"
#include "ui/settings/SocialMediaRewards.h"

namespace ombrix::economy::flights {

class SocialMediaRewardFlight final : public ui::settings::ISocialMediaRewardFlight {
public:
    SocialMediaRewardFlight(std::shared_ptr<InOutController> controller,
                            std::shared_ptr<InOutControllerReferences> references)
        : controller_(std::move(controller)), references_(std::move(references)) {}

    void StartInoutSequence(std::shared_ptr<const data::ConsumableData> data, platform::Vector3 startPosition,
                            std::function<void()> onEnded, const std::string& source, int layerOrder) override {
        if (!controller_ || !data) return;
        InOutController::EndAction ended = std::move(onEnded);
        controller_->StartInoutSequence(*data, startPosition, ended, references_, source, layerOrder);
    }

private:
    std::shared_ptr<InOutController> controller_;
    std::shared_ptr<InOutControllerReferences> references_;
};

}  // namespace ombrix::economy::flights
