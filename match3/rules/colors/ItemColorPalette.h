#pragma once
// The display colours of a board: colour id n shows as entry n. A content without a body that
// the board adds once its colour settings are made; coloured contents repaint through it.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "match3/model/contents/ItemColorInfo.h"
#include "match3/model/contents/LevelContent.h"
#include "platform/base/Color.h"

namespace platform {
class GameObject;
}

namespace ombrix::gameplay::match3 {

namespace dataholders {
class ItemColorPaletteData;
}

class ItemColorPalette : public LevelContent {
public:
    std::shared_ptr<const dataholders::ItemColorPaletteData> _itemColorPaletteData;
    std::vector<platform::Color> colors;

    std::type_index GetContentBaseType() const override { return typeid(ItemColorPalette); }
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    // White for an id the palette has no colour for.
    platform::Color Get(int32_t colorID) const;

    std::string ClassName() const override { return "ItemColorPalette"; }
};

struct ItemColorPaletteExtensions {
    // A failing repaint is reported and swallowed: a wrong colour must not stop the board.
    static void Repaint(platform::GameObject& object, const ItemColorPalette& palette, ItemColorInfo color);
};

}  // namespace ombrix::gameplay::match3
