#pragma once
// The map elements that slide away while a room is shown: to their new place and back. With
// `dialog` set and an item being inspected the dialogue's list moves, else the main list. The
// moves are tweens; the calls return at once.
namespace ombrix::map {

class IConceptSlideListedItems {
public:
    virtual ~IConceptSlideListedItems() = default;
    virtual void ToNewPosition(bool dialog) = 0;
    virtual void ToDefaultPosition(bool dialog) = 0;
};

}  // namespace ombrix::map
