#pragma once
// The looks of a level's popups and bars by the current level's mark (hard, super-hard, normal):
// small components that restyle one element each time they are enabled, each reading its value
// from a three-way holder. What they restyle is read once per enable: a component that stays
// enabled keeps its look through a level change until it is enabled again.
//
// - HardLevelText: the key of the mark into its text and into the Localization on its object,
//   which shows the key's translation when it is enabled after this component;
// - HardLevelTextMaterial / HardLevelTextColor: a text's font material or colour;
// - HardLevelImage: an image's sprite;
// - HardLevelGameObject: one of three objects shown, the others and the default one hidden;
// - HardLevelColor: keeps the mark's colour for whoever reads it; nothing is drawn with it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/localization/Localization.h"
#include "platform/base/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class Image;
class UIText;
}  // namespace platform

namespace ombrix::gameplay::loop {
class HardLevelsBaseSO;
}

namespace ombrix::features::challenges {

// A value by level state: 1 hard, 2 super-hard, 3 normal, `fallback` for any other state.
template <class T>
const T& HardValueOf(int32_t levelState, const T& normal, const T& hard, const T& superHard, const T& fallback) {
    switch (levelState) {
        case 1: return hard;
        case 2: return superHard;
        case 3: return normal;
        default: return fallback;
    }
}

struct HardGO {
    platform::Ref<platform::GameObject> normal;
    platform::Ref<platform::GameObject> hard;
    platform::Ref<platform::GameObject> super;

    void CloseGO() const;
};

struct HardImage {
    platform::Sprite normal;
    platform::Sprite hard;
    platform::Sprite super;

    const platform::Sprite& GetCurrentHardImage(int32_t levelState, const platform::Sprite& defaultValue) const {
        return HardValueOf(levelState, normal, hard, super, defaultValue);
    }
};

struct HardColor {
    platform::Color normal;
    platform::Color hard;
    platform::Color super;

    const platform::Color& GetCurrentHardColor(int32_t levelState, const platform::Color& defaultValue) const {
        return HardValueOf(levelState, normal, hard, super, defaultValue);
    }
};

struct HardMaterial {
    std::shared_ptr<platform::Material> normal;
    std::shared_ptr<platform::Material> hard;
    std::shared_ptr<platform::Material> super;

    // Named as the colour holder's reader; it answers a material.
    const std::shared_ptr<platform::Material>& GetCurrentHardColor(
        int32_t levelState, const std::shared_ptr<platform::Material>& defaultValue) const {
        return HardValueOf(levelState, normal, hard, super, defaultValue);
    }
};

// The three text keys, as a keyed component so the key pickers list them.
class HardText final : public platform::Cloneable<HardText, localization::LocalizedBehaviour> {
public:
    std::string normal;
    std::string hard;
    std::string super;
};

struct HardLevelTextMaterialElement {
    HardMaterial Material;
    platform::Ref<platform::UIText> Text;
};

struct HardLevelImageElement {
    HardImage image;
    platform::Ref<platform::Image> currentImage;
};

class HardLevelAbstractFeature : public platform::Component {
public:
    void Construct(std::shared_ptr<const gameplay::loop::HardLevelsBaseSO> hardLevelsBaseSo) {
        _hardLevelSO = std::move(hardLevelsBaseSo);
    }
    int32_t levelState() const { return _levelState; }

    // Reads the state; each override then applies it.
    virtual void SetLevelState();

protected:
    void onEnable() override { SetLevelState(); }

    // 0 until read (and without lists): every holder then keeps what its element shows.
    int32_t _levelState = 0;
    std::shared_ptr<const gameplay::loop::HardLevelsBaseSO> _hardLevelSO;
};

class HardLevelText final : public platform::Cloneable<HardLevelText, HardLevelAbstractFeature> {
public:
    void SetLevelState() override;

    platform::Ref<HardText> text;
    platform::Ref<platform::UIText> currentText;

protected:
    void onEnable() override;
    void onCloned(const platform::CloneMap& map) override;

private:
    platform::Ref<localization::Localization> _localization;
};

class HardLevelTextMaterial final : public platform::Cloneable<HardLevelTextMaterial, HardLevelAbstractFeature> {
public:
    void SetLevelState() override;

    std::vector<HardLevelTextMaterialElement> _hardLevelTextMaterials;

protected:
    void onCloned(const platform::CloneMap& map) override;
};

class HardLevelTextColor final : public platform::Cloneable<HardLevelTextColor, HardLevelAbstractFeature> {
public:
    void SetLevelState() override;

    HardColor color;
    platform::Ref<platform::UIText> textColor;

protected:
    void onCloned(const platform::CloneMap& map) override;
};

class HardLevelImage final : public platform::Cloneable<HardLevelImage, HardLevelAbstractFeature> {
public:
    void SetLevelState() override;

    std::vector<HardLevelImageElement> _hardLevelImages;

protected:
    void onCloned(const platform::CloneMap& map) override;
};

class HardLevelGameObject final : public platform::Cloneable<HardLevelGameObject, HardLevelAbstractFeature> {
public:
    void SetLevelState() override;

    HardGO gameobject;
    platform::Ref<platform::GameObject> currentGO;

protected:
    void onCloned(const platform::CloneMap& map) override;
};

class HardLevelColor final : public platform::Cloneable<HardLevelColor, HardLevelAbstractFeature> {
public:
    void SetLevelState() override;

    HardColor color;
    platform::Color currentColor;
};

}  // namespace ombrix::features::challenges
