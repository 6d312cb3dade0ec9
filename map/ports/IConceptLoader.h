#pragma once
// The decoration room loader as the map's steps and starters see it: the loaded room and
// whether all of its items are placed. The decoration game's loader answers it.
namespace ombrix::map {

class IConceptController;

class IConceptLoader {
public:
    virtual ~IConceptLoader() = default;
    // The loaded room; none while no room is loaded. A reload replaces it.
    virtual IConceptController* ConceptController() const = 0;
    virtual bool ConceptIsComplete() const = 0;
};

}  // namespace ombrix::map
