/*
 * Each SetLevelState here first calls the base version, which refreshes _levelState from the
 * lists, and then writes the value for that state into its element, skipping an element whose
 * reference is empty. Where a holder is asked with the element's present value as fallback, a
 * state of 0 leaves the look alone. The onCloned overrides map references through the clone map,
 * so that a copy restyles its own elements and not those of its source.
 */
#include "features/challenges/hard_levels/HardLevelViews.h"

#include "gameplay/loop/ports/HardLevelsPort.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"

namespace ombrix::features::challenges {

namespace {

void HardLevelViewsHide(const platform::Ref<platform::GameObject>& object) {
    if (object) object->setActive(false);
}

}  // namespace

void HardGO::CloseGO() const {
    HardLevelViewsHide(normal);
    HardLevelViewsHide(hard);
    HardLevelViewsHide(super);
}

// Without lists the state drops back to 0, also when an earlier call had read a real one.
void HardLevelAbstractFeature::SetLevelState() { _levelState = _hardLevelSO ? _hardLevelSO->GetLevelState() : 0; }

// ---- HardLevelText ----

void HardLevelText::onEnable() {
    // Looked up before SetLevelState, which writes the key into it; a call made before the first
    // enable reaches only the plain text.
    _localization = gameObject().getComponent<localization::Localization>();
    SetLevelState();
}

void HardLevelText::onCloned(const platform::CloneMap& map) {
    text = map.map(text);
    currentText = map.map(currentText);
    // The copied reference would still lead to the source's component; the copy finds its own when
    // it is enabled.
    _localization = {};
}

void HardLevelText::SetLevelState() {
    HardLevelAbstractFeature::SetLevelState();
    const HardText* keys = text.get();
    if (!keys) return;
    if (currentText)
        currentText->text = HardValueOf(_levelState, keys->normal, keys->hard, keys->super, currentText->text);
    if (auto* localized = _localization.get())
        localized->SetLocalizedTextKey(_levelState == 2 ? keys->super : _levelState == 1 ? keys->hard : keys->normal);
}

// ---- HardLevelTextMaterial ----

void HardLevelTextMaterial::onCloned(const platform::CloneMap& map) {
    for (auto& element : _hardLevelTextMaterials) element.Text = map.map(element.Text);
}

void HardLevelTextMaterial::SetLevelState() {
    HardLevelAbstractFeature::SetLevelState();
    for (const auto& element : _hardLevelTextMaterials)
        if (auto* shown = element.Text.get())
            shown->material = element.Material.GetCurrentHardColor(_levelState, shown->material);
}

// ---- HardLevelTextColor ----

void HardLevelTextColor::onCloned(const platform::CloneMap& map) { textColor = map.map(textColor); }

void HardLevelTextColor::SetLevelState() {
    HardLevelAbstractFeature::SetLevelState();
    if (auto* shown = textColor.get()) shown->setColor(color.GetCurrentHardColor(_levelState, shown->color()));
}

// ---- HardLevelImage ----

void HardLevelImage::onCloned(const platform::CloneMap& map) {
    for (auto& element : _hardLevelImages) element.currentImage = map.map(element.currentImage);
}

void HardLevelImage::SetLevelState() {
    HardLevelAbstractFeature::SetLevelState();
    for (const auto& element : _hardLevelImages) {
        auto* shown = element.currentImage.get();
        if (!shown) continue;
        shown->sprite = element.image.GetCurrentHardImage(_levelState, shown->sprite);
        // The sprite is written straight into the field, so the image has to be told to rebuild.
        shown->setVerticesDirty();
    }
}

// ---- HardLevelGameObject ----

void HardLevelGameObject::onCloned(const platform::CloneMap& map) {
    gameobject.normal = map.map(gameobject.normal);
    gameobject.hard = map.map(gameobject.hard);
    gameobject.super = map.map(gameobject.super);
    currentGO = map.map(currentGO);
}

void HardLevelGameObject::SetLevelState() {
    HardLevelAbstractFeature::SetLevelState();
    // Hiding comes before showing: if currentGO is also the object for this state, it still ends
    // up active. States 0 and 3 both show the normal object.
    HardLevelViewsHide(currentGO);
    gameobject.CloseGO();
    const auto& shown = _levelState == 1 ? gameobject.hard : _levelState == 2 ? gameobject.super : gameobject.normal;
    if (shown) shown->setActive(true);
}

// ---- HardLevelColor ----

void HardLevelColor::SetLevelState() {
    HardLevelAbstractFeature::SetLevelState();
    currentColor = color.GetCurrentHardColor(_levelState, currentColor);
}

}  // namespace ombrix::features::challenges
