#pragma once
// The references bundle both scenes hand to every tutorial step: the plain bundle plus the UI
// copy of the inventory and the map's feature services the feature steps drive. Each service
// member stays empty where the scene binds nothing of its kind (the level scene has no sliding
// menu, and the battle pass and piggy bank bind none until they are built); the steps that need
// an empty one start nothing and end. The UI copy is bound in every scene that makes the bundle.
#include <memory>

#include "foundation/data/PlayerData.h"
#include "gameplay/loop/ports/WinRewardServices.h"
#include "map/tutorials/TutorialReferences.h"
#include "ui/slider/ISliderMenuController.h"

namespace ombrix::map::sequence {
// The room-completion steps that slide the map's meta buttons in and out; no tutorial step uses
// them, the bundle only carries them.
class ConceptSlideInMetaButtons;
class ConceptSlideOutMetaButtons;
}  // namespace ombrix::map::sequence

namespace ombrix::map::tutorials {

// The decoration screen's listed map elements, moved between their default and new places.
// `dialog` picks the list for dialogues while an item is inspected, else the main list; the
// moves are tweens and the calls return at once.
class ConceptSlideListedItems {
public:
    virtual ~ConceptSlideListedItems() = default;
    virtual void ToNewPosition(bool dialog) = 0;
    virtual void ToDefaultPosition(bool dialog) = 0;
};

class Match3TutorialReferences final : public TutorialReferences {
public:
    Match3TutorialReferences* AsMatch3() override { return this; }

    std::shared_ptr<gameplay::loop::BattlePassController> battlePassController;
    std::shared_ptr<sequence::ConceptSlideInMetaButtons> SlideInMetaButtons;
    std::shared_ptr<sequence::ConceptSlideOutMetaButtons> SlideOutMetaButtons;
    std::shared_ptr<tutorials::ConceptSlideListedItems> ConceptSlideListedItems;
    std::shared_ptr<gameplay::loop::PiggyBankController> PiggyBankController;
    std::shared_ptr<ui::slider::ISliderMenuController> SliderMenuController;
    // The inventory the interface shows (bound by the id "UIPlayerData").
    std::shared_ptr<data::PlayerData> UIPlayerData;
};

}  // namespace ombrix::map::tutorials
