#include "platform/sdl/BoardSketch.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <set>

#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/dataholders/ChipData.h"
#include "match3/model/field/Field.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "platform/scene/Transform.h"
#include "platform/sdl/SceneDrawer.h"

namespace platform::sdl {

using namespace ombrix::gameplay::match3;

namespace {

// A slot's side in the board's own units, before the board's scale.
constexpr float slotSize = Slot::Offset;
// The border shows as a rim of this much around the board's outer slots.
constexpr float borderSize = 1.14f;
// Pieces sit a little inside their tile, so that neighbours read apart.
constexpr float pieceSize = 0.86f;
// The plain chip's record id: its look is the icon of its colour.
constexpr const char* plainChip = "Chip";
constexpr Rgba opaque{255, 255, 255, 255};

Vector3 World(const Field& board, Vector2 local) {
    return board.root ? board.root->TransformPoint(Vector3(local.x, local.y, 0.0f)) : Vector3(local.x, local.y, 0.0f);
}

// The tiles' key keeps positions to a sixteenth of a pixel: finer moves redraw nothing visible.
constexpr float keySteps = 16.0f;

// A content the records give no body (a chip generator) is never seen; one that has its body
// already is drawn by the scene.
bool Shown(const SlotContent& content) {
    return !content.bodyName.empty() && content.bodyName != "NULL" && content.body() == nullptr;
}

float BoardScale(const Field& board) { return board.root ? board.root->lossyScale().x : 1.0f; }

}  // namespace

BoardSketch::BoardSketch(SDL_Renderer* renderer, const GameplayPrefabsContainer* container, Rgba backdrop)
    : renderer_(renderer), backdrop_(backdrop) {
    std::shared_ptr<dataholders::SimpleChipData> chip;
    if (container != nullptr && container->TryGetData(plainChip, chip)) chipIcons_ = chip->Icons;
}

BoardSketch::~BoardSketch() {
    if (tiles_ != nullptr) SDL_DestroyTexture(tiles_);
}

std::string BoardSketch::SpriteOf(const SlotContent& content) const {
    const ItemColorInfo colour = content.colorInfo();
    if (content.ID() == plainChip && colour.IsKnown() && colour.ID >= 0 &&
        static_cast<size_t>(colour.ID) < chipIcons_.size())
        return chipIcons_[static_cast<size_t>(colour.ID)];
    return content.ID();
}

// Where the board settles, not where it is now: it grows into place when it starts, and the
// camera fitted to it must not follow that.
Rect BoardSketch::Bounds(const Field& board) {
    if (!board.slots) return {};
    Field::FieldTransform fitted;
    if (!board.GetTransform(fitted)) {
        if (!board.root) return {};
        fitted.position = Vector2(board.root->position().x, board.root->position().y);
        fitted.scale = BoardScale(board);
    }
    bool any = false;
    Vector2 low;
    Vector2 high;
    const float half = slotSize * 0.5f;
    for (const auto& slot : board.slots->GetAllVisible()) {
        for (const Vector2 corner : {slot->position() - Vector2(half, half), slot->position() + Vector2(half, half)}) {
            const Vector2 w = fitted.position + corner * fitted.scale;
            low = any ? Vector2(std::min(low.x, w.x), std::min(low.y, w.y)) : w;
            high = any ? Vector2(std::max(high.x, w.x), std::max(high.y, w.y)) : w;
            any = true;
        }
    }
    return any && fitted.scale > 0.0f ? Rect(low.x, low.y, high.x - low.x, high.y - low.y) : Rect{};
}

void BoardSketch::DrawTiles(const std::vector<Tile>& tiles, SceneDrawer& drawer, const View& view) {
    std::vector<int> key;
    key.reserve(tiles.size() * 3);
    int left = view.width;
    int top = view.height;
    int right = 0;
    int bottom = 0;
    for (const Tile& tile : tiles) {
        const Vector2 centre = view.ToPixel(tile.centre);
        const int half = static_cast<int>(std::ceil(tile.size * view.pixelsPerUnit() * 0.5f));
        key.insert(key.end(), {static_cast<int>(std::lround(centre.x * keySteps)),
                               static_cast<int>(std::lround(centre.y * keySteps)),
                               static_cast<int>(std::lround(tile.size * view.pixelsPerUnit() * keySteps))});
        left = std::min(left, static_cast<int>(centre.x) - half - 1);
        top = std::min(top, static_cast<int>(centre.y) - half - 1);
        right = std::max(right, static_cast<int>(centre.x) + half + 1);
        bottom = std::max(bottom, static_cast<int>(centre.y) + half + 1);
    }
    if (tiles.empty() || right <= left || bottom <= top) return;
    if (key != tilesKey_ || tiles_ == nullptr) {
        if (tiles_ != nullptr) SDL_DestroyTexture(tiles_);
        tiles_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, right - left, bottom - top);
        tilesKey_.clear();
        if (tiles_ == nullptr) return;
        // Opaque on the backdrop: the copy each frame is then a plain copy, with nothing to blend.
        SDL_SetTextureBlendMode(tiles_, SDL_BLENDMODE_NONE);
        SDL_Texture* before = SDL_GetRenderTarget(renderer_);
        SDL_SetRenderTarget(renderer_, tiles_);
        SDL_SetRenderDrawColor(renderer_, backdrop_.r, backdrop_.g, backdrop_.b, 255);
        SDL_RenderClear(renderer_);
        View inTexture = view;
        inTexture.origin = view.origin + Vector2(static_cast<float>(left), static_cast<float>(top));
        for (const Tile& tile : tiles)
            drawer.DrawSprite(tile.border ? borderSprite : slotSprite, tile.centre, Vector2(tile.size, tile.size), 0.0f,
                              opaque, inTexture);
        SDL_SetRenderTarget(renderer_, before);
        tilesKey_ = std::move(key);
        tilesArea_ = {left, top, right - left, bottom - top};
    }
    const SDL_Rect where{tilesArea_.x, tilesArea_.y, tilesArea_.width, tilesArea_.height};
    SDL_RenderCopy(renderer_, tiles_, nullptr, &where);
}

void BoardSketch::Draw(const Field& board, SceneDrawer& drawer, const View& view) {
    if (!board.slots) return;
    const float scale = BoardScale(board);
    const auto cells = board.slots->GetAllVisible();
    // Every border tile first, a little larger than its slot: together they outline the board.
    std::vector<Tile> tiles;
    tiles.reserve(cells.size() * 2);
    for (const bool border : {true, false})
        for (const auto& slot : cells)
            if (!slot->SpriteRenderer)
                tiles.push_back(
                    {World(board, slot->position()), (border ? borderSize : 1.0f) * slotSize * scale, border});
    DrawTiles(tiles, drawer, view);

    // A content over several cells is filed in each of them and drawn once. A cell lists its
    // contents top first (overlay, block, chip, modifier), so they are drawn from the last: the
    // grass under a chip must not hide it.
    std::set<const SlotContent*> drawn;
    for (const auto& slot : cells) {
        const auto contents = slot->GetAllContent();
        for (auto it = contents.rbegin(); it != contents.rend(); ++it) {
            const auto& content = *it;
            if (!content || !Shown(*content) || !drawn.insert(content.get()).second) continue;
            drawer.DrawSprite(SpriteOf(*content), World(board, content->position()),
                              Vector2(pieceSize, pieceSize) * slotSize * scale * content->size(), 0.0f, opaque, view);
        }
    }
}

}  // namespace platform::sdl
