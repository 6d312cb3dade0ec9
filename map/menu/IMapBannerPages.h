#pragma once
// The pages that the features above the map add to the store page's carousel, after the map's
// own. Each page is made as a template under `templates` (out of sight in the map's scene): an
// object with a carousel page component whose first child is its content. The carousel asks each
// page once, when the map opens, whether it shows.
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "ui/banner/ScrollViewBannerElement.h"

namespace ombrix::map::menu {

class IMapBannerPages {
public:
    virtual ~IMapBannerPages() = default;
    virtual void AddPages(platform::GameObject& templates,
                          std::vector<platform::Ref<ui::banner::ScrollViewBannerElement>>& pages) = 0;
};

}  // namespace ombrix::map::menu
