#pragma once
// The player's saved decoration progress as the map's steps see it: the current room and whether
// its completion reward was paid. The decoration game's saved model answers it.
namespace ombrix::map {

class IConceptDataModel {
public:
    virtual ~IConceptDataModel() = default;
    // The player's current room, counted from 1.
    virtual int CurrentConcept() const = 0;
    virtual bool RewardClaimed() const = 0;
    // Stores the flag and raises the model's change (so it is saved).
    virtual void SetRewardClaimed(bool value) = 0;
};

}  // namespace ombrix::map
