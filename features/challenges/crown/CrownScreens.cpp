#include "features/challenges/crown/CrownScreens.h"

#include <string>

#include "features/challenges/crown/CrownDataModel.h"
#include "features/challenges/crown/CrownManager.h"
#include "features/challenges/crown/CrownTutorial.h"
#include "foundation/data/CoreDataModel.h"
#include "level_entry/popups/LevelEntryScreens.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupAssets.h"

namespace ombrix::features::challenges {

namespace {

constexpr const char* CrownTutorialText =
    "Win levels in a row to raise your crown: each stage brings power-ups to your next level!";

bool IsCrownTutorialForm(const std::string& name) { return name.find("TutorialLevelPlay") != std::string::npos; }

void AddCrownTutorialBanner(platform::GameObject& panel, const std::shared_ptr<CrownManager>& crown,
                            platform::DiContainer& project) {
    auto& banner = ui::AnchoredScreenPart(panel, CrownScreenParts::Tutorial, {0.0f, 1.01f}, {1.0f, 1.15f});
    banner.addComponent<platform::Image>().setColor(ui::palette::TitleInk);
    auto& text = ui::AnchoredScreenPart(banner, "Text", {0.04f, 0.05f}, {0.96f, 0.95f});
    ui::ScreenLabel(text, CrownTutorialText, 20.0f, ui::palette::Lit);
    banner.addComponent<CrownTutorial>().Construct(crown, project.tryResolve<data::CoreDataModel>(),
                                                   project.tryResolve<CrownDataModel>());
}

}  // namespace

void AddCrownLevelPlayParts(ui::popups::PopupCatalog& catalog, platform::DiContainer& project) {
    const auto crown = project.tryResolve<CrownManager>();
    if (!crown) return;
    for (const auto& form : systems::levels::LevelPlayPopupNames()) {
        const auto popup = catalog.LoadPopup(form);
        if (!popup || !popup->ContentTemplate()) continue;
        auto& panel = const_cast<platform::GameObject&>(*popup->ContentTemplate());
        if (IsCrownTutorialForm(form)) AddCrownTutorialBanner(panel, crown, project);
    }
}

}  // namespace ombrix::features::challenges
