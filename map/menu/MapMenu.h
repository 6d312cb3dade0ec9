#pragma once
// The map's ways to its store and its campaign, as a player reaches them:
// - the bottom bar along the screen's bottom edge, one button a page of the map's sliding menu
//   (the store, the map, the events), with the highlight behind the page shown (the labels do
//   not animate yet: see MapMenu.cpp);
// - the taps on the top bar's counters: the coins slide the menu to the store page and record
//   the visit, the stars open "Popup_NotEnoughStar";
// - the campaign theme button, which opens "Popup_CampaignTheme": the theme sale's popup with its
//   package, discount and buy button, and a close button; the sale shows the button only while it
//   is open to the player (a run without the sale keeps a plain popup whose buy button reads
//   "BUY").
// Build adds them to the active map scene after the top bar and the menu slider are there; the
// store's parts come through its port.
#include "map/ports/IMapStoreOpening.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/Scene.h"

namespace ombrix::map::menu {

class MapMenu {
public:
    static constexpr const char* BottomBarName = "MapBottomBar";
    static constexpr const char* HighlightName = "MapBottomBarHighlight";
    static constexpr const char* CampaignThemeButtonName = "CampaignThemeButton";
    static constexpr const char* CampaignThemeProduct = "campaign_theme";
    static constexpr const char* BuyButtonName = "Buy";
    static constexpr const char* CloseButtonName = "Close";
    // The pages of the menu, by index.
    static constexpr const char* PageNames[] = {"Store", "Map", "Events"};
    static constexpr int SortingOrder = 500;
    // How long the highlight takes to move under another page's button.
    static constexpr float HighlightSeconds = 0.2f;
    // The selected page's label, against the others' 1.
    static constexpr float SelectedLabelScale = 1.2f;

    static void Build(platform::Scene& scene, platform::DiContainer& project, platform::DiContainer& sceneContainer,
                      IMapStoreOpening& store);
};

}  // namespace ombrix::map::menu
