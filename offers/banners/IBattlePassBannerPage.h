#pragma once
// The battle pass's part of a carousel's battle-pass page, which the pass's feature adds: the tap
// on the page's content starts the pass's analytics sequence with `eventSource` and opens its
// purchase popup (the play-on form inside a level), and the page goes once the pass is bought.
#include <string>

namespace platform {
class GameObject;
}

namespace ombrix::offers {

class IBattlePassBannerPage {
public:
    virtual ~IBattlePassBannerPage() = default;
    virtual void Dress(platform::GameObject& page, platform::GameObject& content, const std::string& eventSource) = 0;
};

}  // namespace ombrix::offers
