#pragma once
// The one-day tournament's debug panel: five buttons set the streak index (X1Set to X100Set give
// 0 to 4; MultiplierIndexButton stays), and a field sets the reward step being filled: a whole
// number is taken and the field then reads "Donedır"; any other text changes nothing.
#include <memory>

#include "platform/canvas/InputField.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ombrix::features::tournaments::endless1d {

class TE1DDataModel;
class TE1DMultiplierController;

class TE1DTestPanel final : public platform::Cloneable<TE1DTestPanel> {
public:
    static constexpr const char* DoneText = "Donedır";

    TE1DTestPanel() = default;
    TE1DTestPanel(const TE1DTestPanel& other)
        : Cloneable(other), inputField(other.inputField), _multiplier(other._multiplier), _model(other._model) {}

    void Construct(std::shared_ptr<TE1DMultiplierController> multiplier, std::shared_ptr<TE1DDataModel> model) {
        _multiplier = std::move(multiplier);
        _model = std::move(model);
    }
    void X1Set();
    void X5Set();
    void X10Set();
    void X20Set();
    void X100Set();
    void TE1DProgressBarSetIndex();

    platform::Ref<platform::InputField> inputField;

private:
    std::shared_ptr<TE1DMultiplierController> _multiplier;
    std::shared_ptr<TE1DDataModel> _model;
};

}  // namespace ombrix::features::tournaments::endless1d
