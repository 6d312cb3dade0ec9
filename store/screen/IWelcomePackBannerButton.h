#pragma once
// The buy button of the store's welcome-pack banner, as the pack's offer sells it. The store lays
// the banner out (its picture, title, the button with its price label and the label of the price
// before the discount) and hands the parts to the offer once, on the banner's template: the offer
// puts its own listener on the button (the pack's discount, its analytics source in the store)
// and may keep the banner only while the pack is still for the player. Every banner the list
// makes is a copy; the store then gives its button the purchase service and binds the pack's
// product, which writes the prices. Without the offer the button is the store's plain one.
namespace platform {
class GameObject;
class UIText;
}  // namespace platform

namespace ombrix::store {

class InAppBuyButtonListener;

class IWelcomePackBannerButton {
public:
    struct Parts {
        platform::GameObject& banner;
        platform::GameObject& button;
        platform::UIText& price;
        platform::UIText& beforeDiscount;
    };

    virtual ~IWelcomePackBannerButton() = default;
    // The listener the offer put on `parts.button`.
    virtual InAppBuyButtonListener& AddBuyButton(const Parts& parts) = 0;
};

}  // namespace ombrix::store
