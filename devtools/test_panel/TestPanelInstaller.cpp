/*
 * Builds the panel and its helpers on one new object, with services taken from the scene's
 * container. The order matters: the panel is constructed before the helpers are handed to it,
 * since taking the offer tier field writes into the panel's feature services. The two text fields
 * made here sit on child objects and carry text between the panel and its helpers. The hidden
 * buttons are made last, and only when there is a bar to hold them; their clicks reach the panel
 * through its listener class, not through a pointer kept here.
 */
#include "devtools/test_panel/TestPanelInstaller.h"

#include <memory>

#include "devtools/helpers/PlayerDataEditorOnly.h"
#include "devtools/helpers/SpriteRendererMaterialFinder.h"
#include "devtools/test_panel/TestPopupActivationButtonListener.h"
#include "devtools/test_panel/TestPopupManager.h"
#include "features/tournaments/one_day/TE1DControllers.h"
#include "features/tournaments/one_day/TE1DDataModel.h"
#include "features/tournaments/one_day/TE1DTestPanel.h"
#include "foundation/audio/AudioController.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/PlayerDataHandler.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/InputField.h"
#include "platform/di/DiContainer.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"

namespace ombrix::devtools {

namespace {

// The share of the bar's width each hidden button takes at its end.
constexpr float HiddenButtonShare = 0.03f;

// `left` is a share of the bar's width, not pixels, and `index` is what the listener reports to
// the panel on a click.
void HiddenButton(platform::Scene& scene, platform::GameObject& bar, const char* name, int index, float left,
                  platform::DiContainer& container) {
    auto& object = scene.createGameObject(name, &bar);
    auto& rect = object.addComponent<platform::RectTransform>();
    // With a zero size delta the anchors alone set the rectangle: `left` 0.0 covers 0 to 0.03 of
    // the width, 0.97 covers 0.97 to 1, at the bar's full height.
    rect.anchorMin = {left, 0.0f};
    rect.anchorMax = {left + HiddenButtonShare, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    // Clear, but it takes the touches on its part of the bar.
    object.addComponent<platform::Image>().setColor({0.0f, 0.0f, 0.0f, 0.0f});
    object.addComponent<platform::Button>();
    auto& listener = object.addComponent<TestPopupActivationButtonListener>();
    // The listener's index defaults to 1, so without this line the right button would count as the
    // left one.
    listener._testButtonIndex = index;
    listener.Construct(container.tryResolve<audio::AudioController>());
}

}  // namespace

TestPopupManager& InstallTestPanel(platform::Scene& scene, platform::DiContainer& sceneContainer,
                                   platform::GameObject* topBar) {
    auto& object = scene.createGameObject("TestPopupManager");
    auto& panel = object.addComponent<TestPopupManager>();
    panel.Construct(sceneContainer);
    // The developer's inventory hand lives beside the panel, for the controls that drive it.
    object.addComponent<PlayerDataEditorOnly>().Construct(
        sceneContainer.tryResolve<data::PlayerData>(),
        sceneContainer.tryResolve<data::PlayerData>(data::PlayerData::UIPlayerDataId),
        sceneContainer.tryResolve<data::PlayerDataSynchronizer>());
    // So is the one-day tournament's own testers' panel, which the panel's one-day cheats use.
    auto& oneDay = object.addComponent<features::tournaments::endless1d::TE1DTestPanel>();
    oneDay.Construct(sceneContainer.tryResolve<features::tournaments::endless1d::TE1DMultiplierController>(),
                     sceneContainer.tryResolve<features::tournaments::endless1d::TE1DDataModel>());
    // The one-day panel reads its number from this field; TE1DProgressBarSetIndex copies the text
    // in and the reply back out.
    auto& field = scene.createGameObject("TE1DTestPanelField", &object);
    oneDay.inputField = platform::Ref<platform::InputField>(&field.addComponent<platform::InputField>());
    panel.UseOneDayPanel(oneDay);
    panel.UseMaterialFinder(object.addComponent<SpriteRendererMaterialFinder>());
    auto& tier = scene.createGameObject("OffersTierField", &object);
    panel.UseOfferTierField(tier.addComponent<platform::InputField>());
    if (topBar) {
        HiddenButton(scene, *topBar, LeftTestButtonName, 1, 0.0f, sceneContainer);
        HiddenButton(scene, *topBar, RightTestButtonName, 2, 1.0f - HiddenButtonShare, sceneContainer);
    }
    return panel;
}

}  // namespace ombrix::devtools
