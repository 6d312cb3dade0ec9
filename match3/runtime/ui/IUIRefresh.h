#pragma once

namespace ombrix::gameplay::match3 {

// A piece of UI that shows game state and is repainted with the rest by UIRefresh.
class IUIRefresh {
public:
    virtual ~IUIRefresh() = default;
    virtual bool visible() const = 0;
    virtual void Refresh() = 0;
};

}  // namespace ombrix::gameplay::match3
