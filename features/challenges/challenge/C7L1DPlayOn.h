#pragma once
// The seven-level challenge in the play-on offer of a lost level:
// - C7L1DPlayOnLoseItemsUI writes the run's stage over the seven ("3/7") each time it is enabled;
// - C7L1DPlayOnLoss answers the offer's questions about the run (its state and stage) from the
//   challenge's model, and hands it the template of that stage line, which the offer places on its
//   challenge object only while a run is being played.
#include <cstdint>
#include <memory>
#include <string>

#include "offers/playon/PlayOnPorts.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class UIText;
}  // namespace platform

namespace ombrix::features::challenges {

class C7L1DDataModel;

class C7L1DPlayOnLoseItemsUI final : public platform::Cloneable<C7L1DPlayOnLoseItemsUI> {
public:
    static constexpr int32_t TotalStages = 7;

    void Construct(std::shared_ptr<const C7L1DDataModel> dataModel) { _dataModel = std::move(dataModel); }
    // "{stage}/7".
    static std::string StatusText(int32_t stage);

    platform::Ref<platform::UIText> statusText;

protected:
    void onEnable() override;
    void onCloned(const platform::CloneMap& map) override;

private:
    std::shared_ptr<const C7L1DDataModel> _dataModel;
};

class C7L1DPlayOnLoss final : public playon::IPlayOnChallenge {
public:
    explicit C7L1DPlayOnLoss(std::shared_ptr<const C7L1DDataModel> dataModel);

    int32_t State() const override;
    int32_t Stage() const override;
    std::shared_ptr<const platform::GameObject> LoseItemTemplate() const override { return template_; }

private:
    std::shared_ptr<const C7L1DDataModel> _dataModel;
    std::shared_ptr<const platform::GameObject> template_;
};

}  // namespace ombrix::features::challenges
