#pragma once
// The room a scene shows, as the scene's buttons and heads-up elements reach it: the map's loaded
// room or the preview's room; none while nothing is loaded. It lives as long as its scene. The
// map's loaded room also says where it stands in the catalogue.
namespace ombrix::decoration {

class ConceptController;

class IRoomOnScreen {
public:
    virtual ~IRoomOnScreen() = default;
    virtual ConceptController* GetConceptController() const = 0;
};

class ILoadedRoom : public IRoomOnScreen {
public:
    // The loaded room's number (0 before the first load).
    virtual int CurrentConceptIndex() const = 0;
    // Whether the loaded room is the catalogue's last.
    virtual bool IsLastConcept() const = 0;
};

}  // namespace ombrix::decoration
