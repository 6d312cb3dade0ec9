#pragma once
// The testers' two challenge actions: start the challenge over, and put the run at the stage
// typed into the field. The developer test panel offers the same two through this rule.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class InputField;
}

namespace ombrix::features::challenges {

class C7L1DDataModel;

class C7L1DTestPopupScript final : public platform::Cloneable<C7L1DTestPopupScript> {
public:
    static constexpr const char* DoneText = "Done";

    void Construct(std::shared_ptr<C7L1DDataModel> c7L1DDataModel) { _c7L1DDataModel = std::move(c7L1DDataModel); }

    void ResetC7L1D();
    // A whole number in the field sets the stage and the field then reads "Done"; anything else
    // changes nothing.
    void SetC7L1DStage();

    // The number in `text` (spaces around it and a leading '+' allowed), if it is a whole one.
    static std::optional<int32_t> ParseStage(std::string_view text);
    // Sets the parsed stage on `model`, logs it and answers "Done" for the field; nothing when the
    // text is no whole number.
    static std::optional<std::string> SetStage(C7L1DDataModel& model, std::string_view text);

    platform::Ref<platform::InputField> c7L1DStageInputField;

protected:
    void onCloned(const platform::CloneMap& map) override;

private:
    std::shared_ptr<C7L1DDataModel> _c7L1DDataModel;
};

}  // namespace ombrix::features::challenges
