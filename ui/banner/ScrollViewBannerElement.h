#pragma once
// A page of a banner carousel (an offer, the battle pass, a campaign shop). The page decides
// itself whether it is shown when the carousel is built, and tells the carousel when it goes
// away (its offer ended). Its first child is its content, active only while the page is shown.
#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace ombrix::ui::banner {

class ScrollViewBannerElement : public platform::Component {
public:
    ScrollViewBannerElement() = default;
    // A copy starts without listeners: the carousel subscribes to the pages it made.
    ScrollViewBannerElement(const ScrollViewBannerElement& other) : Component(other) {}

    // Whether this page is to be shown now.
    virtual bool BannerOpenCondition() = 0;

    // Raised with the page's object when it is being destroyed.
    platform::Event<platform::GameObject&> BannerDestroyed;

protected:
    void onDestroy() override { BannerDestroyed.raise(gameObject()); }
};

}  // namespace ombrix::ui::banner
