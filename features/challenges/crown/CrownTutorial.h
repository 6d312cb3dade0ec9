#pragma once
// The crown's one-time tutorial on the crown-tutorial forms of the level-play popup. Each time it
// is enabled: on the crown's opening level, not yet shown, it shows its object and marks the
// tutorial shown (the model saves); once shown it hides its object; otherwise (another level, not
// yet shown) it leaves its object as it is.
#include <memory>

#include "platform/scene/Component.h"

namespace ombrix::data {
class CoreDataModel;
}

namespace ombrix::features::challenges {

class CrownDataModel;
class CrownManager;

class CrownTutorial final : public platform::Cloneable<CrownTutorial> {
public:
    void Construct(std::shared_ptr<CrownManager> crownManager, std::shared_ptr<data::CoreDataModel> coreDataModel,
                   std::shared_ptr<CrownDataModel> crownDataModel);
    void TutorialAction();

protected:
    void onEnable() override { TutorialAction(); }

private:
    std::shared_ptr<CrownManager> _crownManager;
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    std::shared_ptr<CrownDataModel> crownDataModel;
};

}  // namespace ombrix::features::challenges
