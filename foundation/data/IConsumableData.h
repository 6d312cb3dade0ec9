#pragma once
// The item-list contract transactions stage their changes through: apply a change set by
// adding, removing or setting it, copy the list, and tell whether amounts went below zero.
#include <memory>

#include "foundation/data/IHasOnChangedEvent.h"

namespace ombrix::data {

template <class T>
class IConsumableData : public IHasOnChangedEvent<T> {
public:
    virtual void Add(const T& other) = 0;
    virtual void Remove(const T& other) = 0;
    virtual void Set(const T& other) = 0;
    virtual std::shared_ptr<T> Copy() const = 0;
    // No item has a negative amount; an empty list is valid.
    virtual bool IsValid() const = 0;
    // No item that the change set names has a negative amount here: what a transaction checks,
    // so that one item already below zero does not block every later change.
    virtual bool IsValidFor(const T& changeSet) const = 0;
    // The first name of the change set this list holds no item of, or empty when it holds all.
    virtual std::string FirstMissingName(const T& changeSet) const = 0;
};

}  // namespace ombrix::data
