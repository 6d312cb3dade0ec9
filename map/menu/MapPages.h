#pragma once
// The map's strip of pages, as the player swipes through it: the store page (0), the map itself
// (1, where the map opens) and the events page (2), one screen apart.
// - The slider menu moves the map's camera a page at a time (a swipe of at least PercentThreshold
//   of the screen's width, on the map or on a page, slides one page on or back; the bottom bar's
//   buttons slide too); the pages' strip follows the camera, as pages seen through it would.
// - The store page carries the banner carousel, which slides by itself only while the menu shows
//   the store page, with a banner for the campaign theme and the pages the features above the
//   map add (IMapBannerPages, bound in the scene's container); a tap on a banner opens its popup.
// - The events page's info button opens a popover that explains the page, and its list scrolls
//   over a background layer that follows the list at a slower pace (the parallax effect).
// - The store page shows the game's version; the map, for test users only, the current level.
//   The pages' buttons shrink a little while pressed.
// Build runs before the map's menu (MapMenu), which finds the slider in the scene's container.
#include "map/scene/MapRows.h"

namespace ombrix::map::menu {

struct MapPages {
    static constexpr const char* CanvasName = "MapPagesCanvas";
    static constexpr const char* StripName = "MapPageStrip";
    static constexpr const char* SliderName = "SliderMenuController";
    static constexpr const char* PageNames[] = {"StorePage", "MainPage", "EventsPage"};
    static constexpr const char* BannerName = "BannerCarousel";
    // The campaign theme's page: the theme's snowy backdrop.
    static constexpr const char* ThemeBannerSprite = "CampaignTheme_Winter_BuyerBg";
    static constexpr const char* ThemeBannerName = "CampaignThemeBanner";
    static constexpr const char* InfoButtonName = "EventsInfo";
    static constexpr const char* EventsListName = "EventsList";
    static constexpr const char* ParallaxName = "EventsParallax";
    static constexpr const char* VersionName = "VersionText";
    static constexpr const char* LevelDebugName = "CurrentLevelDebugText";
    static constexpr int DefaultPage = 1;
    // Above the map's own canvas, below its bars and popups.
    static constexpr int SortingOrder = 100;
    static constexpr float PercentThreshold = 0.3f;
    static constexpr float SlideSeconds = 0.3f;
    static constexpr float ParallaxSpeed = 100.0f;
    static constexpr float BannerWaitSeconds = 3.0f;

    static void Build(MapRows& rows);
};

}  // namespace ombrix::map::menu
