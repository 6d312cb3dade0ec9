#pragma once
// The rows of a package card: each controller asks its card for one group of the package's
// consumables and makes one gift item per consumable, with the consumable's picture and amount;
// a group the package lacks hides its row. The base serves every card type of the game (T is the
// card component, found on the controller's object or above it when the controller starts).
#include <memory>
#include <string>
#include <utility>

#include "economy/flights/ConsumableVisuals.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"

namespace ombrix::store {

class InAppPackageUI;

class InAppGiftObject final : public platform::Cloneable<InAppGiftObject> {
public:
    void onCloned(const platform::CloneMap& map) override {
        GiftImage = map.map(GiftImage);
        GiftText = map.map(GiftText);
    }
    platform::Ref<platform::Image> GiftImage;
    platform::Ref<platform::UIText> GiftText;
};

template <class T>
class ContentControllerAbstract : public platform::Component {
public:
    using Entries = economy::flights::VisualTexts;
    // Gift items sit this far apart, centred on the row: four fit a quarter of a card.
    static constexpr float GiftSpacing = 52.0f;

    void start() override {
        for (platform::GameObject* object = &gameObject(); object && !PackageUI; object = object->parent())
            PackageUI = object->getComponent<T>();
    }
    virtual void InitialGiftObjects(const Entries& entries) {
        if (entries.empty()) {
            gameObject().setActive(false);
            return;
        }
        auto* scene = gameObject().scene();
        if (!scene || !giftObjectPrefab) return;
        platform::GameObject* target = instantiateTarget.get() ? instantiateTarget.get() : &gameObject();
        for (size_t index = 0; index < entries.size(); ++index) {
            platform::GameObject& copy = scene->instantiate(*giftObjectPrefab, target);
            if (auto* rect = copy.getComponent<platform::RectTransform>())
                rect->anchoredPosition = {
                    (static_cast<float>(index) - (static_cast<float>(entries.size()) - 1.0f) / 2.0f) * GiftSpacing,
                    0.0f};
            ChangeGiftUI(entries[index], copy);
        }
    }
    virtual void ChangeGiftUI(const std::pair<economy::flights::VisualRef, std::string>& entry,
                              platform::GameObject& giftObject) {
        auto* gift = giftObject.getComponent<InAppGiftObject>();
        if (!gift) return;
        if (auto* image = gift->GiftImage.get(); image && entry.first) image->sprite = entry.first->sprite;
        if (auto* text = gift->GiftText.get()) text->text = entry.second;
    }
    void onCloned(const platform::CloneMap& map) override { instantiateTarget = map.map(instantiateTarget); }

    std::shared_ptr<const platform::GameObject> giftObjectPrefab;
    platform::Ref<platform::GameObject> instantiateTarget;
    T* PackageUI = nullptr;
    Entries GiftDictionary;
};

using InAppContentControllerAbstract = ContentControllerAbstract<InAppPackageUI>;

// Coins, then unlimited lives.
class InAppVirtualCurrencyAndEnergyContentController final
    : public platform::Cloneable<InAppVirtualCurrencyAndEnergyContentController, InAppContentControllerAbstract> {
public:
    void start() override;
};

// The in-level boosters, "x" and the count.
class InAppGameplayBoostersContentController final
    : public platform::Cloneable<InAppGameplayBoostersContentController, InAppContentControllerAbstract> {
public:
    void start() override;
    void ChangeGiftUI(const std::pair<economy::flights::VisualRef, std::string>& entry,
                      platform::GameObject& giftObject) override;
};

class InAppMenuPlayBoostersContentController final
    : public platform::Cloneable<InAppMenuPlayBoostersContentController, InAppContentControllerAbstract> {
public:
    void start() override;
};

class InAppUnlimitedMenuPlayBoostersContentController final
    : public platform::Cloneable<InAppUnlimitedMenuPlayBoostersContentController, InAppContentControllerAbstract> {
public:
    void start() override;
};

}  // namespace ombrix::store
