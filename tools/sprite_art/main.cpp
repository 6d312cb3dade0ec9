// Draws the sprites the shipped records name (the six chip colours, the power-ups, the obstacles
// the shipped levels use, their mini icons, the slot tile and its border, the store's pictures, the reward flights'
// icons, the profile's avatars) as small PNG files.
// The game has no art of its own: each sprite is a plain shape in its colour, and every chip
// colour has a shape of its own so that the board reads without telling colours apart.
//
// usage: sprite_art <folder>
#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Every sprite is one square tile; the renderer scales it to the slot.
constexpr int tileSize = 64;
constexpr float pi = 3.14159265f;

// Four bytes in the order r, g, b, a, with straight alpha: the colour is not multiplied by it.
// Tile::Save() hands an array of these to SDL as RGBA32 with 4 bytes a pixel, so changing the
// fields' order, type or number breaks the files.
struct Rgba {
    uint8_t r, g, b, a;
};

// A shape answers, for a point of the tile in -1..1 (y up), how far inside it lies: above 0 is
// inside, and the value near the edge gives the edge its smoothing.
using Shape = std::function<float(float x, float y)>;

// A canvas that starts fully transparent. Paint() and Stamp() lay colour over what is already
// there, like coats of paint: the last call lies on top, so the order of the calls in a drawing is
// part of the picture. A copy has pixels of its own, which lets one sprite start from another's
// finished tile and paint on.
class Tile {
public:
    Tile() : pixels_(static_cast<size_t>(tileSize * tileSize), Rgba{0, 0, 0, 0}) {}

    // Paints the shape over what is there, edges smoothed over about one pixel.
    void Paint(const Shape& inside, Rgba colour) {
        // The tile is 2 units wide, so a pixel is 2 / 64 = 0.03125 units. Dividing a shape's value
        // by this turns units into pixels.
        const float pixel = 2.0f / tileSize;
        for (int py = 0; py < tileSize; ++py) {
            for (int px = 0; px < tileSize; ++px) {
                // The shape is asked at pixel centres: column 0 gives x = -0.984375, column 63
                // gives 0.984375. Rows count downwards while y points up, hence the reversed
                // formula for y: row 0 gives 0.984375.
                const float x = (static_cast<float>(px) + 0.5f) * pixel - 1.0f;
                const float y = 1.0f - (static_cast<float>(py) + 0.5f) * pixel;
                // A value of 0, right on the edge, gives cover 0.5; half a pixel (0.015625) inside
                // gives 1, half a pixel outside gives 0. That is true as far as the value is a
                // distance in tile units. A shape shrunk by dividing its coordinates therefore has
                // its value multiplied back by the same factor, or its edge would become sharper
                // than the others.
                const float cover = std::clamp(inside(x, y) / pixel + 0.5f, 0.0f, 1.0f);
                if (cover > 0.0f) Blend(pixels_[static_cast<size_t>(py * tileSize + px)], colour, cover);
            }
        }
    }

    // Paints another tile over this one, shrunk by `scale` about the point (cx, cy) of this
    // tile (-1..1, y up), each pixel taken from the nearest pixel of the other.
    void Stamp(const Tile& other, float cx, float cy, float scale) {
        // Works backwards, from each pixel of this tile to the point of the other that lands on
        // it, so no holes appear at any scale. `scale` is a divisor and must not be 0. With the
        // centre (-0.26, 0.18) and scale 0.62 that MixSprites uses, the other tile fills x from
        // -0.88 to 0.36 and y from -0.44 to 0.80.
        const float pixel = 2.0f / tileSize;
        for (int py = 0; py < tileSize; ++py) {
            for (int px = 0; px < tileSize; ++px) {
                const float x = ((static_cast<float>(px) + 0.5f) * pixel - 1.0f - cx) / scale;
                const float y = (1.0f - (static_cast<float>(py) + 0.5f) * pixel - cy) / scale;
                // Reverses the pixel-centre formula: x = -0.984375 gives 0.5 and so column 0.
                // floor() counts just beyond the left and top sides, where a plain cast would turn
                // -0.3 into 0 and smear the first column or row outwards. floor() gives -1, which
                // the check below skips.
                const int sx = static_cast<int>(std::floor((x + 1.0f) / pixel));
                const int sy = static_cast<int>(std::floor((1.0f - y) / pixel));
                if (sx < 0 || sy < 0 || sx >= tileSize || sy >= tileSize) continue;
                const Rgba over = other.pixels_[static_cast<size_t>(sy * tileSize + sx)];
                // Full cover, so the other tile's own alpha decides: its smoothed edges and
                // see-through parts stay as soft as they were drawn. Fully transparent pixels are
                // passed over and leave this tile as it is.
                if (over.a > 0) Blend(pixels_[static_cast<size_t>(py * tileSize + px)], over, 1.0f);
            }
        }
    }

    bool Save(const std::string& file) const {
        // The surface borrows the pixels instead of copying them, so freeing it leaves pixels_
        // intact. SDL asks for a non-const pointer, hence the cast; saving just reads. 32 is the
        // bits of a pixel, tileSize * 4 = 256 the bytes of a row, and RGBA32 means the bytes r, g,
        // b, a in that order on any machine, as Rgba has them.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels_.data()), tileSize, tileSize,
                                                                  32, tileSize * 4, SDL_PIXELFORMAT_RGBA32);
        if (surface == nullptr) return false;
        // IMG_SavePNG answers 0 on success. The result is held in a variable so that the surface
        // is freed whether or not the file was written.
        const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
        SDL_FreeSurface(surface);
        return saved;
    }

private:
    // Source-over blending with straight alpha: `a` is the weight of the new colour, `keep` what
    // is left of the old one, `out` the alpha of both together. White at alpha 140 with full cover
    // over an opaque pixel of red 232: a = 0.549, keep = 0.451, out = 1, and the new red is 255 *
    // 0.549 + 232 * 0.451 = 245.
    static void Blend(Rgba& under, Rgba over, float cover) {
        const float a = over.a / 255.0f * cover;
        const float keep = under.a / 255.0f * (1.0f - a);
        const float out = a + keep;
        // Nothing above and nothing below: the pixel stays empty, and mix() never divides by zero.
        if (out <= 0.0f) return;
        const auto mix = [&](uint8_t top, uint8_t bottom) {
            // Dividing by `out` takes the alpha back out of the colour. On an empty pixel `keep`
            // is 0, so the new colour goes in unchanged and just the alpha is partial: an opaque
            // red at cover 0.5 becomes the same red with alpha 128. Without the division the empty
            // pixel's black would darken every smoothed edge.
            return static_cast<uint8_t>(std::lround((top * a + bottom * keep) / out));
        };
        under = {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b),
                 static_cast<uint8_t>(std::lround(out * 255.0f))};
    }

    // Row after row from the top, pixel (px, py) at py * tileSize + px. SDL surfaces use the same
    // order, so Save() needs no flip.
    std::vector<Rgba> pixels_;
};

// The distance to the rim, positive inside: at the centre it equals the radius. Like the other
// shape makers here, it copies its arguments into the function it returns, as that function is
// called long after this call has ended.
Shape Circle(float cx, float cy, float radius) {
    return [=](float x, float y) { return radius - std::hypot(x - cx, y - cy); };
}

// A rectangle with round corners, measured as a signed distance. halfWidth and halfHeight reach
// from the centre to the sides with the corners included, so a larger rounding cuts into the
// corners and does not make the box bigger.
Shape Box(float cx, float cy, float halfWidth, float halfHeight, float rounding) {
    return [=](float x, float y) {
        // dx and dy are measured from an inner box that is smaller by the rounding on each side.
        // The outline is where the distance to that inner box equals the rounding.
        const float dx = std::abs(x - cx) - (halfWidth - rounding);
        const float dy = std::abs(y - cy) - (halfHeight - rounding);
        // `outside` counts beyond the inner box, the min() term within it. For Box(0, 0, 0.74f,
        // 0.74f, 0.2f) the point (0.74, 0) has dx = 0.2, dy = -0.54 and outside = 0.2, so the
        // result is 0: on the edge. The centre gives 0.2 + 0.54 = 0.74. The corner (0.74, 0.74)
        // has outside = 0.283 and gives -0.083, so it is cut off round.
        const float outside = std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f));
        return rounding - outside - std::min(std::max(dx, dy), 0.0f);
    };
}

// A regular polygon with `sides` corners, the first straight up.
Shape Polygon(int sides, float radius, float turn) {
    // With `turn` 0 a corner points straight up; a positive turn, in radians, goes
    // counter-clockwise. So a triangle turned by pi points down, one turned by -pi / 2 points
    // right, and a square turned by pi / 4 lies flat on a side where an unturned one stands on a
    // corner.
    return [=](float x, float y) {
        // `radius` reaches to the corners, the apothem to the middle of a side. With 4 sides and
        // radius 0.9 the apothem is 0.9 * cos(45 degrees) = 0.636.
        const float apothem = radius * std::cos(pi / static_cast<float>(sides));
        float least = 1e9f;
        for (int i = 0; i < sides; ++i) {
            // The direction that side i faces, half a step on from its corner. For 4 sides without
            // a turn these are 135, 225, 315 and 405 degrees, which puts the corners at 90, 180,
            // 270 and 0: a diamond.
            const float angle =
                turn + pi / 2.0f + (2.0f * static_cast<float>(i) + 1.0f) * pi / static_cast<float>(sides);
            // The point's reach in the side's direction, taken from the apothem, is its distance
            // to that side. The least of them decides, as a point is inside the figure only when
            // it is on the inner side of every edge. The start value has just to be larger than
            // any distance on the tile.
            least = std::min(least, apothem - (x * std::cos(angle) + y * std::sin(angle)));
        }
        return least;
    };
}

Shape Ring(float radius, float width) {
    return [=](float x, float y) { return width * 0.5f - std::abs(std::hypot(x, y) - radius); };
}

// Darkens with a factor below 1 and lightens with one above; alpha stays, so a see-through colour
// remains see-through.
Rgba Shade(Rgba c, float f) {
    // The clamp keeps a lightened channel from passing what a byte holds: 215 * 1.25 = 268.75
    // becomes 255. The cast drops the fraction, so 232 * 0.62 = 143.84 becomes 143.
    const auto s = [&](uint8_t v) { return static_cast<uint8_t>(std::clamp(v * f, 0.0f, 255.0f)); };
    return {s(c.r), s(c.g), s(c.b), c.a};
}

// A chip: its shape, a darker rim and a highlight, so it reads as a piece.
Tile Chip(const Shape& shape, Rgba colour) {
    Tile tile;
    // The first coat covers the whole shape in the dark tone; the rim is the part of it that the
    // second, smaller coat leaves uncovered. Swapping the two would hide the bright colour.
    tile.Paint(shape, Shade(colour, 0.62f));
    // Dividing the coordinates shrinks the shape to 86 percent about the tile's centre, and
    // multiplying the value turns it back into a distance, so this edge is as soft as the outer
    // one. A circle of radius 0.8 is bright out to 0.688, which leaves a rim of 0.112, between
    // three and four pixels. The capture by reference is fine here, as Paint() is done with the
    // function before it returns.
    tile.Paint([&](float x, float y) { return shape(x / 0.86f, y / 0.86f) * 0.86f; }, colour);
    // Placed on the tile, not on the shape: the same spot and size for each chip, and not cut to
    // the outline. Whatever a caller paints on the returned tile lies over it.
    tile.Paint(Circle(-0.28f, 0.32f, 0.16f), Rgba{255, 255, 255, 140});
    return tile;
}

// A picture that has not been drawn yet: `name` becomes the name of its file, `draw` makes the
// tile each time it is called. Holding the recipe instead of pixels lets one sprite call another's
// `draw` and paint more on top, which is how the ringed icons, the clock faces, the pairs and the
// layer pips are made.
struct Sprite {
    std::string name;
    std::function<Tile()> draw;
};

// The chip colours are the shipped palette's, in the records' icon order.
const std::array<Rgba, 6> palette = {{{232, 56, 64, 255},
                                      {51, 120, 237, 255},
                                      {69, 199, 84, 255},
                                      {250, 204, 41, 255},
                                      {153, 84, 217, 255},
                                      {247, 140, 38, 255}}};

// Kept whole: a table of the game's pictures, one entry a sprite; split, it would only scatter
// the table.
std::vector<Sprite> Sprites() {
    // The drawings below copy these colours through [=]. They are called after this function has
    // returned, so a capture by reference would point at variables that no longer exist. palette
    // lies at namespace scope and needs no capture.
    const Rgba white{255, 255, 255, 255};
    const Rgba ink{34, 34, 46, 255};
    // A name here must not occur in another table of this tool, as main() writes a file per name
    // and the later would replace the earlier. Other code finds these entries by exact name too:
    // the mini icons, the pairs, the power-up icons and the layer counts. Renaming one without its
    // uses drops those pictures, and only the layer counts report it.
    return {
        {"ChipRed", [=] { return Chip(Circle(0, 0, 0.8f), palette[0]); }},
        {"ChipBlue", [=] { return Chip(Box(0, 0, 0.74f, 0.74f, 0.2f), palette[1]); }},
        {"ChipGreen", [=] { return Chip(Polygon(4, 0.9f, 0.0f), palette[2]); }},
        {"ChipYellow", [=] { return Chip(Polygon(5, 0.86f, 0.0f), palette[3]); }},
        {"ChipPurple", [=] { return Chip(Polygon(6, 0.84f, pi / 6.0f), palette[4]); }},
        {"ChipOrange", [=] { return Chip(Polygon(3, 0.92f, pi / 3.0f), palette[5]); }},
        {"Bomb",
         [=] {
             // The fuse and its spark come first so that the body covers the fuse's foot: the box
             // starts at y = 0.42, while the body's rim at x = 0.3 lies at about 0.55, and so the
             // fuse seems to grow out of it.
             Tile t;
             t.Paint(Box(0.3f, 0.62f, 0.1f, 0.2f, 0.04f), Rgba{150, 110, 60, 255});
             t.Paint(Circle(0.38f, 0.84f, 0.1f), Rgba{255, 196, 40, 255});
             t.Paint(Circle(0, -0.1f, 0.72f), ink);
             t.Paint(Circle(-0.26f, 0.16f, 0.16f), Rgba{255, 255, 255, 110});
             return t;
         }},
        {"RocketH",
         [=] {
             Tile t;
             // A rounding of 0.3 on a half height of 0.36 makes the ends nearly half circles. The
             // upright rocket uses the same figures with width and height swapped, plus another
             // colour, so a change to one belongs in the other.
             t.Paint(Box(0, 0, 0.86f, 0.36f, 0.3f), Rgba{220, 50, 60, 255});
             t.Paint(Box(0, 0, 0.24f, 0.36f, 0.02f), white);
             return t;
         }},
        {"RocketV",
         [=] {
             Tile t;
             t.Paint(Box(0, 0, 0.36f, 0.86f, 0.3f), Rgba{50, 110, 230, 255});
             t.Paint(Box(0, 0, 0.36f, 0.24f, 0.02f), white);
             return t;
         }},
        {"Propeller",
         [=] {
             Tile t;
             t.Paint(Box(0, 0, 0.86f, 0.2f, 0.18f), Rgba{90, 200, 220, 255});
             t.Paint(Box(0, 0, 0.2f, 0.86f, 0.18f), Rgba{90, 200, 220, 255});
             // The hub goes on last and hides the place where the two blades cross.
             t.Paint(Circle(0, 0, 0.26f), ink);
             return t;
         }},
        {"Disco",
         [=] {
             Tile t;
             t.Paint(Circle(0, 0, 0.84f), Rgba{60, 60, 80, 255});
             // Six dots, one for each palette colour, 60 degrees apart on a circle of radius 0.5,
             // from the right and counter-clockwise. Neighbours are 0.5 apart and 0.4 across, so
             // they do not touch. The count is tied to the palette, whose index is not checked.
             for (int i = 0; i < 6; ++i) {
                 const float a = static_cast<float>(i) * pi / 3.0f;
                 t.Paint(Circle(0.5f * std::cos(a), 0.5f * std::sin(a), 0.2f), palette[static_cast<size_t>(i)]);
             }
             t.Paint(Circle(0, 0, 0.22f), white);
             return t;
         }},
        {"PowerUpOverlay",
         [=] {
             Tile t;
             t.Paint(Ring(0.9f, 0.08f), Rgba{255, 255, 255, 180});
             return t;
         }},
        {"Box",
         [=] {
             Tile t;
             // The inner box leaves a frame of 0.92 - 0.72 = 0.2 of the outer one. The bar repeats
             // the frame's colour and has the inner box's half width, so it joins the frame at
             // both ends. Box2 is built the same way in darker tones and has a second, upright
             // bar, which tells the two apart without colour.
             t.Paint(Box(0, 0, 0.92f, 0.92f, 0.1f), Rgba{150, 100, 55, 255});
             t.Paint(Box(0, 0, 0.72f, 0.72f, 0.04f), Rgba{190, 135, 80, 255});
             t.Paint(Box(0, 0, 0.72f, 0.08f, 0.02f), Rgba{150, 100, 55, 255});
             return t;
         }},
        {"Box2",
         [=] {
             Tile t;
             t.Paint(Box(0, 0, 0.92f, 0.92f, 0.1f), Rgba{110, 70, 40, 255});
             t.Paint(Box(0, 0, 0.72f, 0.72f, 0.04f), Rgba{160, 110, 65, 255});
             t.Paint(Box(0, 0, 0.72f, 0.08f, 0.02f), Rgba{110, 70, 40, 255});
             t.Paint(Box(0, 0, 0.08f, 0.72f, 0.02f), Rgba{110, 70, 40, 255});
             return t;
         }},
        {"Cover",
         [=] {
             Tile t;
             // Painted on an empty tile, the colour keeps its alpha of 150, so the saved picture
             // is see-through and shows what it is laid over. The ring, at 200, is a little
             // denser.
             t.Paint(Box(0, 0, 0.96f, 0.96f, 0.14f), Rgba{200, 225, 245, 150});
             t.Paint(Ring(0.7f, 0.06f), Rgba{255, 255, 255, 200});
             return t;
         }},
        // The roller at a run's fixed end lies under the chip: a frame around the cell shows
        // through the cover where the blinds roll up.
        {"CoverFixedLooking",
         [=] {
             Tile t;
             t.Paint(Box(0, 0, 0.96f, 0.96f, 0.14f), Rgba{70, 110, 165, 255});
             t.Paint(Box(0, 0, 0.8f, 0.8f, 0.1f), Rgba{40, 70, 115, 255});
             return t;
         }},
        {"Grass",
         [=] {
             Tile t;
             // The loop below turns 0 to 3 into four places: i % 2 picks left or right, i < 2 the
             // lower or the upper row, giving (-0.45, -0.45), (0.45, -0.45), (-0.45, 0.45) and
             // (0.45, 0.45). The same two conditions place the four dots of other tiles in these
             // tables.
             t.Paint(Box(0, 0, 0.98f, 0.98f, 0.12f), Rgba{70, 150, 60, 255});
             // Tufts in a lighter green, so grass reads apart from a plain green chip.
             for (int i = 0; i < 4; ++i)
                 t.Paint(Circle(i % 2 == 0 ? -0.45f : 0.45f, i < 2 ? -0.45f : 0.45f, 0.22f), Rgba{110, 195, 90, 255});
             return t;
         }},
        // The obstacles of the later levels. A block over several slots is one tile drawn at its
        // size, so its lines are few and bold enough to read when scaled up.
        {"Match12_22",
         [=] {
             Tile t;
             t.Paint(Box(0, 0, 0.94f, 0.94f, 0.12f), Rgba{40, 110, 110, 255});
             t.Paint(Box(0, 0, 0.76f, 0.76f, 0.06f), Rgba{70, 160, 150, 255});
             t.Paint(Box(0, 0, 0.76f, 0.07f, 0.02f), Rgba{40, 110, 110, 255});
             t.Paint(Box(0, 0, 0.07f, 0.76f, 0.02f), Rgba{40, 110, 110, 255});
             return t;
         }},
        {"BS_Match6_22",
         [=] {
             Tile t;
             t.Paint(Box(0, 0, 0.96f, 0.96f, 0.14f), Rgba{150, 156, 170, 255});
             t.Paint(Box(0, 0, 0.7f, 0.7f, 0.06f), Rgba{170, 120, 70, 255});
             // The dots sit at 0.82, within the grey frame that the brown box, with its half size
             // of 0.7, leaves showing up to 0.96.
             for (int i = 0; i < 4; ++i)
                 t.Paint(Circle(i % 2 == 0 ? -0.82f : 0.82f, i < 2 ? -0.82f : 0.82f, 0.08f), Rgba{90, 94, 110, 255});
             return t;
         }},
        {"B_Match5_22",
         [=] {
             Tile t;
             t.Paint(Box(0, 0, 0.94f, 0.94f, 0.2f), Rgba{96, 100, 112, 255});
             t.Paint(Box(0, 0, 0.72f, 0.72f, 0.14f), Rgba{128, 132, 146, 255});
             // The diamond takes the colour of the outer box, so it looks cut through the lighter
             // layer above it.
             t.Paint(Polygon(4, 0.4f, 0.0f), Rgba{96, 100, 112, 255});
             return t;
         }},
        {"Match10_B5_33",
         [=] {
             Tile t;
             t.Paint(Box(0, 0, 0.96f, 0.96f, 0.1f), Rgba{70, 60, 80, 255});
             t.Paint(Box(0, 0, 0.8f, 0.8f, 0.06f), Rgba{110, 96, 126, 255});
             t.Paint(Box(0, 0, 0.46f, 0.46f, 0.04f), Rgba{70, 60, 80, 255});
             return t;
         }},
        {"S_Match2_22",
         [=] {
             Tile t;
             t.Paint(Box(0, 0, 0.96f, 0.96f, 0.2f), Rgba{150, 205, 235, 200});
             for (int i = 0; i < 4; ++i)
                 t.Paint(Circle(i % 2 == 0 ? -0.46f : 0.46f, i < 2 ? -0.46f : 0.46f, 0.34f), Rgba{210, 240, 255, 230});
             return t;
         }},
        {"B_Blocker",
         [=] {
             // A bright frame and bars, the chip showing between them: the frame stays in sight
             // whichever of the two is drawn over the other.
             Tile t;
             // The ring covers radii from 0.80 to 0.96. The bars' half height of 0.84 takes their
             // ends into that band, so no gap opens between a bar and the frame. Between the bars
             // the tile stays transparent.
             t.Paint(Ring(0.88f, 0.16f), Rgba{215, 220, 235, 255});
             for (const float x : {-0.45f, 0.0f, 0.45f})
                 t.Paint(Box(x, 0, 0.06f, 0.84f, 0.03f), Rgba{215, 220, 235, 220});
             return t;
         }},
        {"Match1",
         [=] {
             return Chip(Circle(0, 0, 0.7f), Rgba{160, 150, 140, 255});
         }},
        {"Match2",
         [=] {
             // Begins with a finished chip, so rim and highlight are there already and the ring
             // goes over them. The other tile made from this same chip differs in its ring alone:
             // here a dark one from 0.41 to 0.51, there a pale one from 0.63 to 0.77, over the
             // chip's rim.
             Tile t = Chip(Circle(0, 0, 0.76f), Rgba{140, 128, 118, 255});
             t.Paint(Ring(0.46f, 0.1f), Rgba{100, 90, 82, 255});
             return t;
         }},
        {"BS_Match2",
         [=] {
             Tile t = Chip(Circle(0, 0, 0.76f), Rgba{140, 128, 118, 255});
             t.Paint(Ring(0.7f, 0.14f), Rgba{180, 186, 200, 255});
             return t;
         }},
        {"B_Match3",
         [=] {
             return Chip(Polygon(6, 0.82f, 0.0f), Rgba{86, 80, 96, 255});
         }},
        {"C_Match3",
         [=] {
             Tile t;
             t.Paint(Box(0, -0.1f, 0.66f, 0.78f, 0.3f), Rgba{225, 235, 245, 200});
             t.Paint(Box(0, 0.76f, 0.46f, 0.14f, 0.05f), Rgba{170, 120, 70, 255});
             t.Paint(Circle(-0.28f, 0.1f, 0.12f), Rgba{255, 255, 255, 160});
             return t;
         }},
        // A board's fall direction, pointing down as drawn: the slot turns it to its gravity.
        {"GravityArrow",
         [=] {
             Tile t;
             const Rgba pale{235, 240, 255, 210};
             t.Paint(Box(0, 0.25f, 0.14f, 0.4f, 0.05f), pale);
             // Adding 0.3 to y moves the triangle down by 0.3. Turned by pi, it has its point at y
             // = -0.8 and its flat side at -0.3 + 0.25 = -0.05. The shaft ends at -0.15, so the
             // two overlap and no gap shows.
             t.Paint([](float x, float y) { return Polygon(3, 0.5f, pi)(x, y + 0.3f); }, pale);
             return t;
         }},
        // The board tutorial's pointing hand: a palm with the finger up, its tip at the middle
        // of the tile, where the taught piece is.
        {"TutorialHand",
         [=] {
             Tile t;
             const Rgba skin{255, 224, 196, 255};
             const Rgba knuckle{236, 196, 166, 255};
             t.Paint(Box(0.08f, -0.5f, 0.42f, 0.34f, 0.16f), skin);
             t.Paint(Box(-0.22f, -0.05f, 0.12f, 0.5f, 0.11f), skin);
             for (const float x : {0.02f, 0.24f, 0.44f}) t.Paint(Circle(x, -0.16f, 0.12f), knuckle);
             t.Paint(Box(-0.42f, -0.55f, 0.12f, 0.22f, 0.1f), skin);
             t.Paint(Ring(0.16f, 0.04f), Rgba{255, 255, 255, 200});
             return t;
         }},
        {"Slot",
         [=] {
             Tile t;
             t.Paint(Box(0, 0, 0.97f, 0.97f, 0.12f), Rgba{58, 66, 96, 255});
             return t;
         }},
        // The move hint's frame around a chip that would match: a gold frame, open in the middle.
        {"MoveHintBorder",
         [=] {
             Tile t;
             const Shape outer = Box(0, 0, 0.98f, 0.98f, 0.24f);
             const Shape inner = Box(0, 0, 0.8f, 0.8f, 0.14f);
             // The smaller of two values is positive only where both are, and -inner is positive
             // outside the inner box. So this paints what is inside `outer` and not inside
             // `inner`: a frame from 0.80 to 0.98 along the sides, with an empty middle. A box
             // painted in a clear colour could not do this, since blending never removes what is
             // there.
             t.Paint([=](float x, float y) { return std::min(outer(x, y), -inner(x, y)); }, Rgba{255, 214, 70, 255});
             t.Paint(
                 [=](float x, float y) {
                     // A light line within the frame. Multiplying the coordinates by 1.08 shrinks
                     // `outer` to 0.98 / 1.08 = 0.907, so the line runs from 0.907 to 0.92. That
                     // is thinner than a pixel (0.031), and the smoothing shows it as a faint
                     // gleam and not as a hard line.
                     return std::min(Box(0, 0, 0.92f, 0.92f, 0.2f)(x, y), -outer(x * 1.08f, y * 1.08f));
                 },
                 Rgba{255, 250, 210, 200});
             return t;
         }},
        {"SlotBorder",
         [=] {
             Tile t;
             // A filled plate and not a frame. With a half size of 1.0 the outermost pixel centres
             // (0.984375) are exactly half a pixel inside, so the straight sides are opaque to the
             // tile's last pixel; just the corners are rounded.
             t.Paint(Box(0, 0, 1.0f, 1.0f, 0.2f), Rgba{200, 206, 226, 255});
             return t;
         }},
    };
}

// The kinds of the later levels, each a plain figure of its own: the figure tells the family
// (a block, a piece under the chip, a thrower, a collector), the colours the kind within it.
enum class Figure { Block, Plate, Round, Thrower, Collector, Track, Sheet, Marker };

// One row of the table below, turned into a picture by DrawLater(): `figure` picks the drawing,
// `body` is its ground and `mark` its sign. `name` becomes the sprite's name, and main() adds
// "Icon" to it for a second file with the same picture.
struct LaterKind {
    const char* name;
    Figure figure;
    Rgba body;
    Rgba mark;
};

const std::vector<LaterKind>& LaterKinds() {
    // Built at the first call and kept to the end of the program, so the reference handed out
    // stays valid. A new kind is one more row. If it also shows layers, it needs a row of the same
    // spelling in LayeredKinds().
    static const std::vector<LaterKind> kinds = {
        {"BMCollector", Figure::Collector, {60, 120, 200, 255}, {230, 240, 255, 255}},
        {"PMCollector", Figure::Collector, {150, 70, 190, 255}, {245, 225, 255, 255}},
        {"M_Collector", Figure::Collector, {200, 120, 40, 255}, {255, 240, 210, 255}},
        {"E_Collector_21", Figure::Collector, {90, 96, 110, 255}, {250, 200, 60, 255}},
        {"E_Collector_22", Figure::Collector, {40, 150, 130, 255}, {230, 255, 245, 255}},
        {"Cover_Collector", Figure::Collector, {70, 110, 165, 255}, {200, 225, 245, 255}},
        {"BS_C_Match4_22", Figure::Block, {120, 126, 140, 255}, {232, 56, 64, 255}},
        {"C_Match4_22", Figure::Block, {200, 215, 230, 220}, {90, 150, 200, 255}},
        {"E_C_Match8_22", Figure::Block, {110, 80, 60, 255}, {250, 204, 41, 255}},
        {"NG_C_Match4", Figure::Block, {90, 130, 90, 255}, {200, 240, 200, 255}},
        {"B_Box", Figure::Block, {120, 80, 50, 255}, {210, 215, 225, 255}},
        {"BigSimpleBlock", Figure::Block, {100, 100, 120, 255}, {160, 160, 185, 255}},
        {"CustomBigSimpleBlock", Figure::Block, {120, 100, 140, 255}, {180, 160, 205, 255}},
        {"Chip_Blocker", Figure::Round, {200, 210, 225, 200}, {90, 96, 110, 255}},
        {"Match2_Regen", Figure::Round, {120, 170, 110, 255}, {60, 110, 55, 255}},
        {"OpenCloseItem", Figure::Round, {230, 160, 60, 255}, {120, 70, 20, 255}},
        {"LineCollect", Figure::Round, {240, 210, 150, 255}, {170, 110, 60, 255}},
        {"Infected", Figure::Round, {150, 200, 60, 255}, {80, 120, 30, 255}},
        {"Gen3_Linecollect_22", Figure::Thrower, {170, 110, 60, 255}, {240, 210, 150, 255}},
        {"Gen4_Match2_22", Figure::Thrower, {96, 90, 110, 255}, {140, 128, 118, 255}},
        {"Genx_Undercollect1", Figure::Thrower, {60, 130, 60, 255}, {110, 195, 90, 255}},
        {"Genx_Undercollect2_22", Figure::Thrower, {30, 120, 120, 255}, {90, 210, 200, 255}},
        {"P_Gen3_Chip", Figure::Thrower, {180, 60, 120, 255}, {255, 255, 255, 255}},
        {"P_Gen3_Match2", Figure::Thrower, {120, 60, 180, 255}, {140, 128, 118, 255}},
        {"Cannon_B", Figure::Thrower, {60, 64, 80, 255}, {232, 56, 64, 255}},
        {"Cannon_P", Figure::Thrower, {60, 64, 80, 255}, {153, 84, 217, 255}},
        {"Cannon_R", Figure::Thrower, {60, 64, 80, 255}, {51, 120, 237, 255}},
        {"GroupBlock_Stacked3", Figure::Block, {160, 120, 80, 255}, {230, 200, 150, 255}},
        {"GroupBlock_Stacked3Source", Figure::Thrower, {160, 120, 80, 255}, {230, 200, 150, 255}},
        {"Groupblock", Figure::Block, {130, 90, 50, 255}, {90, 60, 30, 255}},
        {"Groupblock_Conveyor", Figure::Track, {80, 84, 96, 255}, {220, 200, 60, 255}},
        {"Groupblock_Divided", Figure::Block, {170, 140, 100, 255}, {230, 225, 210, 255}},
        {"Retractor", Figure::Track, {140, 60, 60, 255}, {240, 200, 200, 255}},
        {"RetractorSource", Figure::Thrower, {140, 60, 60, 255}, {240, 200, 200, 255}},
        {"Single_Retractor", Figure::Track, {180, 90, 60, 255}, {250, 220, 190, 255}},
        {"Single_RetractorSource", Figure::Thrower, {180, 90, 60, 255}, {250, 220, 190, 255}},
        {"B_Single_Retractor", Figure::Track, {90, 60, 140, 255}, {220, 200, 250, 255}},
        {"B_Single_RetractorSource", Figure::Thrower, {90, 60, 140, 255}, {220, 200, 250, 255}},
        {"Overlay", Figure::Plate, {180, 220, 250, 150}, {255, 255, 255, 220}},
        {"Spread", Figure::Sheet, {230, 90, 170, 170}, {255, 180, 220, 220}},
        {"UnderCollect1", Figure::Sheet, {70, 150, 60, 255}, {110, 195, 90, 255}},
        {"UnderCollect2", Figure::Sheet, {30, 120, 110, 255}, {90, 210, 200, 255}},
        {"Exit_LineCollect", Figure::Marker, {240, 210, 150, 255}, {170, 110, 60, 255}},
        {"RetractorUnderlay", Figure::Sheet, {120, 82, 52, 200}, {200, 150, 95, 230}},
        {"Cover_CollectorFixedPart", Figure::Plate, {50, 80, 125, 235}, {150, 190, 230, 255}},
        {"CannonBP", Figure::Thrower, {86, 72, 64, 255}, {153, 84, 217, 255}},
        {"CannonBR", Figure::Thrower, {86, 72, 64, 255}, {51, 120, 237, 255}},
    };
    return kinds;
}

Tile DrawLater(const LaterKind& kind) {
    Tile t;
    // There is a case for each value of Figure and no default, so a new figure needs a case here;
    // without one its kinds would come out as empty tiles.
    switch (kind.figure) {
        case Figure::Block:
            // A block fills its footprint edge to edge, so a block over several slots covers them.
            t.Paint(Box(0, 0, 0.97f, 0.97f, 0.12f), kind.body);
            // Lightened by a quarter, with 255 as the ceiling: a body of 120, 80, 50 gives a field
            // of 150, 100, 62. The diamond on it has its corners at 0.42, well inside the field's
            // 0.7.
            t.Paint(Box(0, 0, 0.7f, 0.7f, 0.08f), Shade(kind.body, 1.25f));
            t.Paint(Polygon(4, 0.42f, 0.0f), kind.mark);
            break;
        case Figure::Plate:
            t.Paint(Box(0, 0, 0.97f, 0.97f, 0.16f), kind.body);
            t.Paint(Ring(0.8f, 0.07f), kind.mark);
            break;
        case Figure::Round:
            // Replaces the empty tile with a finished chip. The mark then covers part of the
            // highlight: their centres are 0.425 apart, while their radii add up to 0.5.
            t = Chip(Circle(0, 0, 0.8f), kind.body);
            t.Paint(Circle(0, 0, 0.34f), kind.mark);
            break;
        case Figure::Thrower:
            t.Paint(Box(0, 0, 0.95f, 0.95f, 0.3f), kind.body);
            for (int i = 0; i < 3; ++i) {
                // Starts at the top and goes on by 120 degrees, so the three dots lie at 90, 210
                // and 330 degrees, as a triangle with its point up.
                const float a = pi / 2.0f + static_cast<float>(i) * 2.0f * pi / 3.0f;
                t.Paint(Circle(0.45f * std::cos(a), 0.45f * std::sin(a), 0.2f), kind.mark);
            }
            break;
        case Figure::Collector:
            t.Paint(Box(0, 0, 0.96f, 0.96f, 0.3f), kind.body);
            t.Paint(Circle(0, 0, 0.62f), Shade(kind.body, 0.6f));
            // The ring is centred on the dark circle's rim (0.57 to 0.67 around 0.62) and so hides
            // the step between circle and body.
            t.Paint(Ring(0.62f, 0.1f), kind.mark);
            break;
        case Figure::Track:
            t.Paint(Box(0, 0, 0.97f, 0.97f, 0.08f), kind.body);
            // Three bars across the tile, evenly spaced, with a half width of 0.8 that stays
            // inside the body's 0.97.
            for (const float y : {-0.5f, 0.0f, 0.5f}) t.Paint(Box(0, y, 0.8f, 0.07f, 0.02f), kind.mark);
            break;
        case Figure::Sheet:
            t.Paint(Box(0, 0, 0.99f, 0.99f, 0.1f), kind.body);
            for (int i = 0; i < 4; ++i)
                t.Paint(Circle(i % 2 == 0 ? -0.45f : 0.45f, i < 2 ? -0.45f : 0.45f, 0.16f), kind.mark);
            break;
        case Figure::Marker:
            // Turned by -pi / 2, so the triangle points to the right. No ground is painted for
            // this figure: apart from triangle and ring the tile is transparent, and it can lie
            // over another picture.
            t.Paint(Polygon(3, 0.6f, -pi / 2.0f), kind.body);
            t.Paint(Ring(0.9f, 0.05f), kind.mark);
            break;
    }
    return t;
}

// The layers a kind shows, as the shipped records and levels give them. Each count has a sprite
// of its own, "<kind>_<layers left>": the kind's figure with one pip per layer along its foot,
// so two soils of 3 and 2 layers read apart.
struct LayeredKind {
    // Must match the name of a sprite that main() already has in its list, letter for letter and
    // in upper and lower case. Otherwise main() prints a message and the program ends with 1.
    const char* name;
    // The highest count, which has its picture as well: 3 gives the sprites ending in _1, _2 and
    // _3. No picture is made for 0.
    int layers;
};

const std::vector<LayeredKind>& LayeredKinds() {
    static const std::vector<LayeredKind> kinds = {
        {"BS_C_Match4_22", 5},
        {"BS_Match2", 2},
        {"BS_Match6_22", 7},
        {"B_Blocker", 3},
        {"B_Box", 2},
        {"B_Match3", 3},
        {"B_Match5_22", 5},
        {"Box", 1},
        {"Box2", 2},
        {"C_Match3", 3},
        {"C_Match4_22", 4},
        {"Chip_Blocker", 2},
        {"E_C_Match8_22", 4},
        {"Gen3_Linecollect_22", 3},
        {"Gen4_Match2_22", 3},
        {"Genx_Undercollect1", 2},
        {"Genx_Undercollect2_22", 2},
        {"GroupBlock_Stacked3", 2},
        {"GroupBlock_Stacked3Source", 3},
        {"Groupblock", 3},
        {"Groupblock_Conveyor", 3},
        {"Match10_B5_33", 10},
        {"Match12_22", 12},
        {"Match2", 2},
        {"Match2_Regen", 3},
        {"NG_C_Match4", 3},
        {"UnderCollect2", 2},
    };
    return kinds;
}

// Pips in rows of up to six along the foot of the tile, inside it however many there are.
void PaintLayerPips(Tile& t, int layers) {
    // Paints onto the tile it is given, which already bears the kind's figure. Light pips with
    // dark rims read on light and on dark bodies alike.
    const Rgba pip{255, 255, 255, 235};
    const Rgba rim{20, 20, 30, 255};
    constexpr int perRow = 6;
    for (int i = 0; i < layers; ++i) {
        // Rows fill from the foot upwards, the full ones first. With 7 layers row 0 holds 6 pips
        // and row 1 the one that is left; the table's largest count, 12, fills two rows.
        const int row = i / perRow;
        // How many pips this pip's own row has, needed to centre it. For 7 layers row 0 gives
        // min(6, 7) = 6 and row 1 gives min(6, 7 - 6) = 1.
        const int inRow = std::min(perRow, layers - row * perRow);
        const int column = i % perRow;
        // Centres the row about x = 0 in steps of 0.28. Six pips run from -0.70 to 0.70, two lie
        // at -0.14 and 0.14, and a single one at 0. The widest row reaches 0.70 + 0.12 = 0.82 with
        // its rims, inside the tile.
        const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) * 0.5f) * 0.28f;
        const float y = -0.72f + static_cast<float>(row) * 0.28f;
        // Rim before pip: the smaller light circle leaves 0.04 of the dark one around it. Rims are
        // 0.24 across and 0.28 apart, so neighbours stay separate and can be counted.
        t.Paint(Circle(x, y, 0.12f), rim);
        t.Paint(Circle(x, y, 0.08f), pip);
    }
}

// The decoration rooms' art: a background and three room-list pictures per room, and for every
// item each of its variations in a colour of its own, its shape telling the items apart.
struct RoomItemArt {
    const char* name;
    Shape shape;
};

std::vector<Sprite> RoomSprites() {
    // Indexed by variation and by room further down, without a check. A fourth variation or a
    // fourth room needs an entry here first.
    const std::array<Rgba, 3> variationColours = {{{196, 120, 72, 255}, {84, 140, 196, 255}, {140, 180, 92, 255}}};
    const std::array<Rgba, 3> walls = {{{238, 222, 196, 255}, {206, 226, 236, 255}, {226, 214, 236, 255}}};
    // The outer list is the rooms in order, numbered from 1 in the names. Each item's shape is
    // used again for all of its variations, so what separates two variations is the colour alone.
    const std::vector<std::vector<RoomItemArt>> rooms = {
        {{"Sofa", Box(0, -0.2f, 0.9f, 0.5f, 0.2f)},
         {"Lamp", Circle(0, 0.3f, 0.45f)},
         {"Plant", Polygon(5, 0.8f, 0.0f)},
         {"Rug", Ring(0.7f, 0.25f)},
         {"Table", Box(0, 0, 0.9f, 0.3f, 0.05f)}},
        {{"Bed", Box(0, -0.1f, 0.95f, 0.6f, 0.15f)},
         {"Wardrobe", Box(0, 0, 0.55f, 0.95f, 0.05f)},
         {"Mirror", Ring(0.6f, 0.18f)},
         {"Nightstand", Polygon(4, 0.7f, 0.0f)}},
        {{"Stove", Box(0, 0, 0.8f, 0.8f, 0.1f)},
         {"Fridge", Box(0, 0, 0.5f, 0.95f, 0.15f)},
         {"Sink", Polygon(6, 0.8f, 0.0f)},
         {"Shelf", Box(0, 0.4f, 0.95f, 0.15f, 0.02f)},
         {"Clock", Circle(0, 0, 0.6f)},
         {"Stool", Polygon(3, 0.85f, 0.0f)}},
    };
    std::vector<Sprite> sprites;
    for (size_t r = 0; r < rooms.size(); ++r) {
        const std::string room = "Room" + std::to_string(r + 1);
        const Rgba wall = walls[r];
        sprites.push_back({room + "_Background", [wall] {
                               Tile t;
                               // The wall reaches under the floor's edge, so the seam between
                               // them is opaque and the window copies the room without blending.
                               t.Paint(Box(0, 0.18f, 1.0f, 0.82f, 0.0f), wall);
                               // The floor's top edge lies at -0.6 and the wall goes on down to
                               // -0.64. Half widths of 1.0 without rounding fill the tile to its
                               // last pixel at the sides, so the finished background has no
                               // see-through pixels.
                               t.Paint(Box(0, -0.8f, 1.0f, 0.2f, 0.0f), Shade(wall, 0.7f));
                               return t;
                           }});
        sprites.push_back({room + "_Empty", [wall] {
                               Tile t;
                               // The empty, started and full pictures share one rounded square in
                               // the room's wall colour, here darkened to 45 percent. That keeps
                               // the three states of a room recognisable as the same room.
                               t.Paint(Box(0, 0, 0.9f, 0.9f, 0.2f), Shade(wall, 0.45f));
                               return t;
                           }});
        sprites.push_back({room + "_InProgress", [wall] {
                               Tile t;
                               t.Paint(Box(0, 0, 0.9f, 0.9f, 0.2f), wall);
                               // Darkens the left half: the box spans x from -0.9 to 0 and has the
                               // same rounding as the square under it, so the outer corners
                               // coincide.
                               t.Paint(Box(-0.45f, 0, 0.45f, 0.9f, 0.2f), Shade(wall, 0.6f));
                               return t;
                           }});
        sprites.push_back({room + "_Full", [wall] {
                               Tile t;
                               t.Paint(Box(0, 0, 0.9f, 0.9f, 0.2f), wall);
                               t.Paint(Circle(0, 0, 0.4f), Rgba{250, 204, 41, 255});
                               return t;
                           }});
        // The first room offers three variations of each item, the others two. With four pictures
        // a room besides, the first comes to 4 + 5 * 3 = 19 sprites and the second to 4 + 4 * 2 =
        // 12.
        const size_t variations = r == 0 ? 3 : 2;
        for (const auto& item : rooms[r]) {
            for (size_t v = 0; v < variations; ++v) {
                // Copied out of the table, as `rooms` ends with this function while the drawings
                // are called later. The same goes for the colour.
                const Shape shape = item.shape;
                const Rgba colour = variationColours[v];
                // Gives names such as Room1_Sofa_2: the variation counts from 1 in the name and
                // from 0 in the colour table.
                sprites.push_back({room + "_" + item.name + "_" + std::to_string(v + 1), [shape, colour] {
                                       Tile t;
                                       t.Paint(shape, Shade(colour, 0.65f));
                                       // Drawn as a chip is, with a dark shape under a shrunk
                                       // bright one, but at 88 percent and without the highlight.
                                       // The value is multiplied back by 0.88 to keep the edge one
                                       // pixel soft.
                                       t.Paint([&](float x, float y) { return shape(x / 0.88f, y / 0.88f) * 0.88f; },
                                               colour);
                                       return t;
                                   }});
            }
        }
    }
    return sprites;
}

// A round plate of the colour, a darker rim around it.
Tile Plate(Rgba colour) {
    // Returns a tile to paint on. The bright face ends at 0.84 and the rim at 0.94, so a tool that
    // stays within 0.84 of the centre lies on the face alone.
    Tile t;
    t.Paint(Circle(0, 0, 0.94f), Shade(colour, 0.6f));
    t.Paint(Circle(0, 0, 0.84f), colour);
    return t;
}

// The boosters the player buys and uses: each its own tool on a round plate of its own colour, so
// the booster bar, the level-play popup's box, the store and the offers show which one is which.
std::vector<Sprite> BoosterSprites() {
    // Copied into the drawings that use them, since those are called after this function has
    // ended.
    const Rgba white{255, 255, 255, 255};
    const Rgba wood{150, 100, 55, 255};
    const Rgba steel{120, 130, 150, 255};
    std::vector<Sprite> sprites;
    sprites.push_back({"GPBooster1", [=] {
                           // The hammer: a wooden handle under a steel head.
                           Tile t = Plate(Rgba{240, 170, 60, 255});
                           // Handle first, head second: the head spans y from 0.20 to 0.56 and
                           // covers the handle's top, which ends at 0.32. The last box is the
                           // darker striking face at the head's right end.
                           t.Paint(Box(0.1f, -0.2f, 0.1f, 0.52f, 0.05f), wood);
                           t.Paint(Box(0.1f, 0.38f, 0.48f, 0.18f, 0.05f), steel);
                           t.Paint(Box(0.42f, 0.38f, 0.1f, 0.22f, 0.03f), Shade(steel, 0.75f));
                           return t;
                       }});
    sprites.push_back(
        {"Lollipop", [=] {
             // The hammer as it strikes the board: a swirled lollipop on its stick.
             Tile t;
             t.Paint(Box(0, -0.5f, 0.07f, 0.42f, 0.04f), Rgba{245, 240, 230, 255});
             t.Paint(Circle(0, 0.25f, 0.6f), Rgba{230, 70, 120, 255});
             // Ring() is centred on the tile, so y - 0.25f lifts the swirl onto the candy's
             // centre. It runs from 0.30 to 0.42, between the rim of the candy at 0.6 and the dot
             // of 0.12 in the middle.
             t.Paint([](float x, float y) { return Ring(0.36f, 0.12f)(x, y - 0.25f); }, Rgba{255, 200, 220, 255});
             t.Paint(Circle(0, 0.25f, 0.12f), Rgba{255, 200, 220, 255});
             return t;
         }});
    // The rake and the brick as they sweep the board, and the shuffle's bucket as it shakes: each
    // its tool without the plate, tilted to the work.
    sprites.push_back({"HorizontalBooster", [=] {
                           Tile t;
                           t.Paint(Box(0, 0.1f, 0.86f, 0.1f, 0.04f), wood);
                           // Seven teeth from -0.72 to 0.72, 0.24 apart, all within the crossbar's
                           // half width of 0.86. The rake on the plate has five, on a shorter bar
                           // that fits the round face. Changing the number of teeth means changing
                           // the start or the step too, so that the row stays centred.
                           for (int i = 0; i < 7; ++i)
                               t.Paint(Box(-0.72f + 0.24f * static_cast<float>(i), -0.16f, 0.05f, 0.2f, 0.02f), steel);
                           t.Paint(Box(0, 0.5f, 0.07f, 0.34f, 0.02f), wood);
                           return t;
                       }});
    sprites.push_back(
        {"VerticalBooster", [=] {
             Tile t;
             // Bricks at -0.66, -0.22, 0.22 and 0.66. They are 0.38 high and 0.44 apart, so a gap
             // of 0.06, about two pixels, separates them. That gap stays transparent here, while
             // on the plate the blue shows between the bricks.
             for (int i = 0; i < 4; ++i)
                 t.Paint(Box(0, -0.66f + 0.44f * static_cast<float>(i), 0.3f, 0.19f, 0.04f), Rgba{200, 80, 50, 255});
             return t;
         }});
    sprites.push_back(
        {"Shaker", [=] {
             Tile t;
             // The handle is a whole ring. The bucket is painted after it and reaches up to y =
             // 0.25, so just the arch above stays in sight.
             t.Paint(Ring(0.5f, 0.08f), steel);
             t.Paint(Box(0, -0.25f, 0.56f, 0.5f, 0.1f), Rgba{70, 150, 220, 255});
             // Three balls at x = -0.3, 0 and 0.3, the middle one 0.1 higher through i % 2. i * 2
             // takes the palette entries 0, 2 and 4. They are painted over the bucket's edge, so
             // they seem to stand out of it.
             for (int i = 0; i < 3; ++i)
                 t.Paint(Circle(-0.3f + 0.3f * static_cast<float>(i), 0.22f + 0.1f * static_cast<float>(i % 2), 0.15f),
                         palette[static_cast<size_t>(i * 2)]);
             t.Paint(Box(0, -0.25f, 0.56f, 0.06f, 0.02f), white);
             return t;
         }});
    sprites.push_back({"GPBooster2", [=] {
                           // The rake: a row of teeth on a crossbar, clearing a row.
                           Tile t = Plate(Rgba{90, 190, 110, 255});
                           t.Paint(Box(0, 0.15f, 0.62f, 0.09f, 0.03f), wood);
                           for (int i = 0; i < 5; ++i)
                               t.Paint(Box(-0.5f + 0.25f * static_cast<float>(i), -0.1f, 0.045f, 0.18f, 0.02f), steel);
                           t.Paint(Box(0, 0.5f, 0.06f, 0.3f, 0.02f), wood);
                           return t;
                       }});
    sprites.push_back(
        {"GPBooster3", [=] {
             // The brick: an upright stack of bricks, clearing a column.
             Tile t = Plate(Rgba{110, 150, 230, 255});
             for (int i = 0; i < 3; ++i)
                 t.Paint(Box(0, -0.42f + 0.42f * static_cast<float>(i), 0.26f, 0.17f, 0.04f), Rgba{200, 80, 50, 255});
             return t;
         }});
    sprites.push_back({"GPBooster4", [=] {
                           // The bucket that shuffles: a pail with a handle and swirled pieces in it.
                           Tile t = Plate(Rgba{170, 100, 220, 255});
                           // As with the bucket without a plate, the ring is a whole circle whose
                           // lower part disappears behind the pail painted next.
                           t.Paint(Ring(0.42f, 0.07f), steel);
                           t.Paint(Box(0, -0.2f, 0.46f, 0.42f, 0.08f), Rgba{70, 150, 220, 255});
                           t.Paint(Circle(-0.18f, 0.16f, 0.14f), palette[0]);
                           t.Paint(Circle(0.18f, 0.16f, 0.14f), palette[3]);
                           t.Paint(Box(0, -0.2f, 0.46f, 0.05f, 0.02f), white);
                           return t;
                       }});
    return sprites;
}

// The goal and counter icons of pieces the board draws by other means (the chocolate, the slot
// tags, the generators, the throw blocker): small pictures of their own for the goal list.
std::vector<Sprite> PieceIconSprites() {
    const Rgba white{255, 255, 255, 255};
    std::vector<Sprite> sprites;
    // The chocolate the generator throws onto the board, and its goal icon, are one bar.
    const auto chocolate = [] {
        Tile t;
        t.Paint(Box(0, 0, 0.8f, 0.8f, 0.12f), Rgba{90, 50, 30, 255});
        // Four squares at -0.36 and 0.36 in both directions, each 0.6 wide. The dark ground shows
        // as a cross 0.12 wide between them and as a border around them: 0.36 + 0.3 = 0.66 against
        // the ground's 0.8.
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 2; ++col)
                t.Paint(Box(-0.36f + 0.72f * static_cast<float>(col), -0.36f + 0.72f * static_cast<float>(row), 0.3f,
                            0.3f, 0.06f),
                        Rgba{130, 80, 50, 255});
        return t;
    };
    // One drawing under two names. The function captures nothing, so each sprite holds a copy that
    // needs nothing from here.
    sprites.push_back({"ChocolateIcon", chocolate});
    sprites.push_back({"Chocolate", chocolate});
    sprites.push_back({"SlotTagIcon", [=] {
                           Tile t;
                           t.Paint(Box(0.1f, 0, 0.66f, 0.46f, 0.1f), Rgba{240, 200, 80, 255});
                           t.Paint(Polygon(4, 0.46f, 0.0f), Rgba{240, 200, 80, 255});
                           t.Paint(Circle(-0.36f, 0, 0.1f), white);
                           return t;
                       }});
    sprites.push_back({"GeneratorIcon", [=] {
                           Tile t;
                           t.Paint(Box(0, -0.2f, 0.7f, 0.5f, 0.12f), Rgba{90, 96, 110, 255});
                           t.Paint(Box(0, 0.45f, 0.3f, 0.2f, 0.06f), Rgba{60, 64, 80, 255});
                           // The ball takes the blue of the palette, so a change of that colour
                           // shows here as well. The small pale circle gives it a gleam of its
                           // own, as it is not made with Chip().
                           t.Paint(Circle(0, -0.2f, 0.28f), palette[1]);
                           t.Paint(Circle(-0.08f, -0.1f, 0.08f), Rgba{255, 255, 255, 150});
                           return t;
                       }});
    sprites.push_back({"ThrowingObjectBlockerIcon", [] {
                           Tile t;
                           t.Paint(Polygon(6, 0.9f, 0.0f), Rgba{120, 60, 60, 255});
                           t.Paint(Polygon(6, 0.72f, 0.0f), Rgba{200, 90, 80, 255});
                           t.Paint(Box(0, 0, 0.5f, 0.12f, 0.04f), Rgba{255, 255, 255, 230});
                           return t;
                       }});
    return sprites;
}

// The decoration buttons' icons and the room list's padlock.
std::vector<Sprite> DecorationSprites() {
    std::vector<Sprite> sprites;
    sprites.push_back({"DecorationBrush", [] {
                           // A paint brush across a green plate: handle, ferrule, and a dipped tip.
                           Tile t = Plate(Rgba{90, 180, 110, 255});
                           const auto turned = [](const Shape& shape) {
                               // Asks the shape at coordinates turned by 45 degrees, which turns
                               // the drawing clockwise by 45: what is above the centre in the
                               // shape lands to the upper right. The tip at (0, 0.45) appears at
                               // (0.318, 0.318). 0.7071 is the sine and the cosine of 45 degrees,
                               // so lengths and soft edges stay as they are. The shape is copied
                               // into the result because the argument is a temporary.
                               return [shape](float x, float y) { return shape(0.7071f * (x - y), 0.7071f * (x + y)); };
                           };
                           t.Paint(turned(Box(0, -0.3f, 0.1f, 0.4f, 0.06f)), Rgba{150, 100, 55, 255});
                           t.Paint(turned(Box(0, 0.15f, 0.15f, 0.1f, 0.02f)), Rgba{200, 205, 215, 255});
                           t.Paint(turned(Box(0, 0.45f, 0.16f, 0.22f, 0.14f)), Rgba{250, 220, 90, 255});
                           return t;
                       }});
    sprites.push_back({"DecorationHome", [] {
                           // A house on an orange plate: the way back to the map.
                           Tile t = Plate(Rgba{240, 150, 60, 255});
                           t.Paint(Polygon(3, 0.55f, 0.0f), Rgba{200, 60, 50, 255});
                           // Covers the lower part of the roof: the triangle's flat side lies at
                           // -0.275 and the walls begin at -0.10. The door is painted last, over
                           // the walls.
                           t.Paint(Box(0, -0.38f, 0.38f, 0.28f, 0.03f), Rgba{255, 245, 230, 255});
                           t.Paint(Box(0, -0.48f, 0.1f, 0.18f, 0.03f), Rgba{150, 100, 55, 255});
                           return t;
                       }});
    sprites.push_back({"RoomPadlock", [] {
                           // A steel padlock: shackle over a body with a keyhole.
                           Tile t;
                           // min() with y - 0.1f keeps the part of the ring above y = 0.1, which
                           // leaves an arch. The cut does not show, as the body painted next
                           // reaches up to -0.25 + 0.45 = 0.20.
                           t.Paint([](float x, float y) { return std::min(Ring(0.34f, 0.14f)(x, y - 0.2f), y - 0.1f); },
                                   Rgba{170, 175, 190, 255});
                           t.Paint(Box(0, -0.25f, 0.6f, 0.45f, 0.1f), Rgba{235, 185, 50, 255});
                           t.Paint(Circle(0, -0.15f, 0.1f), Rgba{90, 60, 20, 255});
                           t.Paint(Box(0, -0.35f, 0.04f, 0.14f, 0.02f), Rgba{90, 60, 20, 255});
                           return t;
                       }});
    return sprites;
}

// The no-ads pack and the unlimited pre-level power-ups: each power-up's picture with a clock face
// in a corner.
std::vector<Sprite> UnlimitedAndAdSprites(const std::vector<Sprite>& pieces) {
    const Rgba white{255, 255, 255, 255};
    std::vector<Sprite> sprites;
    // The one picture here that takes nothing from `pieces`; it is made whether or not the
    // power-ups are found.
    sprites.push_back({"RemoveAds", [=] {
                           // No more ads: a screen with a play mark, struck through.
                           Tile t = Plate(Rgba{70, 180, 190, 255});
                           t.Paint(Box(0, 0, 0.5f, 0.36f, 0.08f), Rgba{40, 40, 60, 255});
                           t.Paint(Polygon(3, 0.22f, -pi / 2.0f), white);
                           const Shape bar = Box(0, 0, 0.78f, 0.08f, 0.06f);
                           // Turned so that the bar's length follows the line x = y, from the
                           // lower left to the upper right. Its half length of 0.78 puts the ends
                           // at about 0.55 in x and y, still on the plate. The order (x + y, y -
                           // x) decides the diagonal; (x - y, x + y) would give the other one.
                           t.Paint([bar](float x, float y) { return bar(0.7071f * (x + y), 0.7071f * (y - x)); },
                                   Rgba{220, 50, 60, 255});
                           return t;
                       }});
    for (int i = 1; i <= 3; ++i) {
        const std::string powerUp = "MPPowerUp" + std::to_string(i);
        const auto found =
            std::find_if(pieces.begin(), pieces.end(), [&](const Sprite& sprite) { return sprite.name == powerUp; });
        // A power-up that is not in the list is passed over without a message, so the caller has
        // to add those sprites first.
        if (found == pieces.end()) continue;
        // Takes a copy of the drawing and no pointer to the found sprite: main() adds the results
        // to the very list that `pieces` refers to, and its growth moves the elements.
        sprites.push_back({"MPPowerUpUnlimited" + std::to_string(i), [draw = found->draw, white] {
                               Tile t = draw();
                               // A dark disc and a white one 0.07 smaller form the clock's rim.
                               // The disc reaches 0.58 + 0.36 = 0.94 to the right and up, so the
                               // corner clock stays on the tile.
                               t.Paint(Circle(0.58f, 0.58f, 0.36f), Rgba{40, 40, 60, 255});
                               t.Paint(Circle(0.58f, 0.58f, 0.29f), white);
                               // The hands meet near the face's centre (0.58, 0.58): the long one
                               // goes up to 0.80, the short one right to 0.76, which reads as
                               // three o'clock.
                               t.Paint(Box(0.58f, 0.68f, 0.035f, 0.12f, 0.01f), Rgba{40, 40, 60, 255});
                               t.Paint(Box(0.66f, 0.58f, 0.1f, 0.035f, 0.01f), Rgba{40, 40, 60, 255});
                               return t;
                           }});
    }
    return sprites;
}
}  // namespace

// A combination of two power-ups as it plays on the board: the two pieces drawn into each other
// over a burst of light, the first at the back on the left, so each combination reads as its pair.
std::vector<Sprite> MixSprites(const std::vector<Sprite>& pieces) {
    // Name of the result, then the piece at the back and the piece in front. The pieces are looked
    // up by name, and a pair may take the same piece twice.
    const std::vector<std::pair<const char*, std::pair<const char*, const char*>>> mixes = {
        {"BombBombMix", {"Bomb", "Bomb"}},
        {"LineExplosionMix", {"RocketH", "RocketV"}},
        {"RocketBombMix", {"RocketH", "Bomb"}},
        {"JumpingMix", {"Propeller", "Propeller"}},
        {"PropellerBoosterMix", {"Propeller", "RocketV"}},
        {"DiscoBombMix", {"Disco", "Bomb"}},
        {"DiscoRocketMix", {"Disco", "RocketH"}},
        {"DiscoPropellerMix", {"Disco", "Propeller"}},
        {"DiscoDiscoMix", {"Disco", "Disco"}}};
    // Gives a copy of the piece's drawing, or an empty function for an unknown name. Both returns
    // have the same type, which the lambda's deduced result needs.
    const auto drawOf = [&pieces](const char* name) {
        for (const Sprite& sprite : pieces)
            if (sprite.name == name) return sprite.draw;
        return std::function<Tile()>();
    };
    std::vector<Sprite> sprites;
    for (const auto& [name, pair] : mixes) {
        const auto back = drawOf(pair.first);
        const auto front = drawOf(pair.second);
        // An empty std::function counts as false, and calling one would throw. Leaving the pair
        // out avoids that, at the price of no message.
        if (!back || !front) continue;
        // Holds copies of the two drawings, so the sprite stays usable after `pieces` is gone;
        // main() passes a temporary list.
        sprites.push_back(
            {name, [back, front] {
                 Tile t;
                 // The burst: eight rays and a warm glow behind the pair.
                 for (int i = 0; i < 8; ++i) {
                     // Rays 45 degrees apart at 0.72 from the centre. Their outer ends come to
                     // 0.72 + 0.16 = 0.88.
                     const float a = static_cast<float>(i) * pi / 4.0f;
                     t.Paint(Circle(0.72f * std::cos(a), 0.72f * std::sin(a), 0.16f), Rgba{255, 230, 120, 200});
                 }
                 // Painted after the rays and slightly see-through, it covers their inner parts,
                 // so they seem to come from behind the glow.
                 t.Paint(Circle(0, 0, 0.7f), Rgba{255, 245, 190, 170});
                 // Each piece is drawn in full and then shrunk to 62 percent. The second lies on
                 // top where they overlap, in the square from -0.36 to 0.36 in x and about the
                 // same in y. The offsets mirror each other, which keeps the pair centred.
                 t.Stamp(back(), -0.26f, 0.18f, 0.62f);
                 t.Stamp(front(), 0.26f, -0.18f, 0.62f);
                 return t;
             }});
    }
    return sprites;
}

int main(int argc, char** argv) {
    // Exit code 2 means a wrong call, 1 that a picture is missing, 0 that all were written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: sprite_art <folder>\n");
        return 2;
    }
    // Used as it stands, with "/" and the file name added. Nothing here makes the folder, so it
    // has to exist; otherwise each picture is reported as not written.
    const std::string folder = argv[1];
    int failed = 0;
    // Collects recipes; nothing is drawn before the last loop. Later steps search this list by
    // name, so order counts: the power-up icons come before their unlimited forms, and the pieces
    // and later kinds before the layer counts. The loops that add to the list go through fresh
    // results of Sprites(), never through the list itself, as adding would invalidate their
    // iterators.
    std::vector<Sprite> sprites = Sprites();
    // The records' mini icons (goal and counter icons) are the pieces' own pictures.
    for (const char* piece :
         {"Bomb",      "Box",     "Box2",       "Cover",        "Disco",       "Grass",         "Propeller",
          "RocketH",   "RocketV", "Match12_22", "BS_Match6_22", "B_Match5_22", "Match10_B5_33", "S_Match2_22",
          "B_Blocker", "Match1",  "Match2",     "BS_Match2",    "B_Match3",    "C_Match3",      "CoverFixedLooking"})
        for (const Sprite& sprite : Sprites())
            if (sprite.name == piece) sprites.push_back({sprite.name + "Icon", sprite.draw});
    // The pre-level power-ups' icons (the play-on bar's rewards among them): the piece each one
    // places on the board, ringed in a colour of its own.
    const std::vector<std::pair<const char*, std::pair<const char*, Rgba>>> powerUps = {
        {"MPPowerUp1", {"RocketH", Rgba{250, 140, 40, 255}}},
        {"MPPowerUp2", {"Bomb", Rgba{230, 60, 80, 255}}},
        {"MPPowerUp3", {"Disco", Rgba{150, 90, 230, 255}}}};
    for (const auto& [name, look] : powerUps)
        for (const Sprite& sprite : Sprites())
            if (sprite.name == look.first)
                sprites.push_back({name, [draw = sprite.draw, ring = look.second] {
                                       // The whole piece is drawn first and the ring, from 0.87 to
                                       // 0.97, goes over its outer parts. `draw` and `ring` are
                                       // copies, since the sprite they come from belongs to a list
                                       // that ends with this loop.
                                       Tile t = draw();
                                       t.Paint(Ring(0.92f, 0.1f), ring);
                                       return t;
                                   }});
    for (Sprite& mix : MixSprites(Sprites())) sprites.push_back(std::move(mix));
    for (Sprite& booster : BoosterSprites()) sprites.push_back(std::move(booster));
    // Needs MPPowerUp1 to 3 in the list already. The function finishes and returns a list of its
    // own before the first push_back, so adding to `sprites` here does not disturb its search.
    for (Sprite& booster : UnlimitedAndAdSprites(sprites)) sprites.push_back(std::move(booster));
    for (Sprite& icon : PieceIconSprites()) sprites.push_back(std::move(icon));
    for (Sprite& icon : DecorationSprites()) sprites.push_back(std::move(icon));
    // A chip before its colour's icon is set, and the goal icon of any chip: a white chip.
    const auto whiteChip = [] { return Chip(Circle(0, 0, 0.8f), Rgba{255, 255, 255, 255}); };
    // The same picture under two names, for two uses.
    sprites.push_back({"ChipIcon", whiteChip});
    sprites.push_back({"Chip", whiteChip});
    for (const LaterKind& kind : LaterKinds()) {
        // `kind` is captured by value, a copy of the table's row. Both sprites draw the same tile;
        // the second exists for its file name.
        sprites.push_back({kind.name, [kind] { return DrawLater(kind); }});
        sprites.push_back({std::string(kind.name) + "Icon", [kind] { return DrawLater(kind); }});
    }
    // The layer counts, drawn over each kind's own figure.
    const std::vector<Sprite> figures = sprites;
    // The search goes through the copy taken above and not through `sprites`: the inner loop adds
    // to `sprites`, and a growing vector moves its elements, which would leave `figure` pointing
    // at freed memory. The copy must be taken after the later kinds were added, since many of the
    // layered names are theirs.
    for (const LayeredKind& kind : LayeredKinds()) {
        const auto figure = std::find_if(figures.begin(), figures.end(),
                                         [&kind](const Sprite& sprite) { return sprite.name == kind.name; });
        // A name with no figure is a mistake in the tables. It is printed and counted, so the
        // program ends with 1, and the remaining pictures are still made.
        if (figure == figures.end()) {
            std::fprintf(stderr, "sprite_art: no figure for the layered kind %s\n", kind.name);
            ++failed;
            continue;
        }
        // Counts from 1 up to and including the kind's layers. A kind with 2 gets the endings _1
        // and _2 next to its plain picture, which has no pips.
        for (int layers = 1; layers <= kind.layers; ++layers)
            sprites.push_back({std::string(kind.name) + "_" + std::to_string(layers), [draw = figure->draw, layers] {
                                   // Draws the figure anew for each count, so pips of one picture
                                   // never end up in the next.
                                   Tile t = draw();
                                   PaintLayerPips(t, layers);
                                   return t;
                               }});
    }
    for (Sprite& room : RoomSprites()) sprites.push_back(std::move(room));
    // The reward flights' icons: a coin and its edge-on turning frame, a star, a heart for lives,
    // a potion-like booster, and the unlimited forms ringed.
    const auto heart = [](float x, float y) {
        // The larger of two values is positive where either is, which joins the shapes. The two
        // circles meet at x = 0 up to y = 0.42, while their tops are at 0.58: that is the notch of
        // the heart.
        const float lobes = std::max(Circle(-0.3f, 0.22f, 0.36f)(x, y), Circle(0.3f, 0.22f, 0.36f)(x, y));
        // A triangle pointing down, moved down by 0.12: the point is at -0.90, the flat side at
        // -0.12 + 0.39 = 0.27, inside the lobes' height, so the three parts close without a gap.
        const float point = Polygon(3, 0.78f, pi)(x, y + 0.12f);
        return std::max(lobes, point);
    };
    const auto star = [](float x, float y) {
        // Five points: the inside of either of two turned pentagons' spikes.
        const float r = std::hypot(x, y);
        // Measured from straight up, so that one of the five points stands upright.
        const float angle = std::atan2(y, x) - pi / 2.0f;
        // Goes through five full waves in one turn: 1 at each point, -1 halfway between two of
        // them.
        const float spike = std::cos(5.0f * angle);
        // The outline's distance from the centre swings between 0.45 in the valleys and 0.45 + 0.4
        // = 0.85 at the points, in a smooth wave instead of straight edges. The value is measured
        // along the ray from the centre, which serves for the sign and is near enough to a
        // distance for the soft edge.
        return (0.45f + 0.4f * (spike * 0.5f + 0.5f)) - r;
    };
    sprites.push_back({"FlightCoin", [] { return Chip(Circle(0, 0, 0.8f), Rgba{245, 190, 40, 255}); }});
    // The same colour and height as the coin, but with a half width of 0.3, so the two can follow
    // each other as frames of one turning coin.
    sprites.push_back({"FlightCoinEdge", [] { return Chip(Box(0, 0, 0.3f, 0.8f, 0.25f), Rgba{245, 190, 40, 255}); }});
    sprites.push_back({"FlightStar", [=] { return Chip(star, Rgba{250, 215, 60, 255}); }});
    sprites.push_back({"FlightLife", [=] { return Chip(heart, Rgba{230, 60, 80, 255}); }});
    sprites.push_back({"FlightBooster", [] { return Chip(Polygon(6, 0.85f, 0.0f), Rgba{90, 150, 240, 255}); }});
    // The daily event's chest of several gifts: a wooden chest with a domed lid and a gold lock.
    sprites.push_back({"DailyEventChest", [] {
                           Tile t;
                           t.Paint(Box(0, -0.3f, 0.82f, 0.45f, 0.06f), Rgba{120, 70, 35, 255});
                           t.Paint(Box(0, -0.3f, 0.74f, 0.37f, 0.04f), Rgba{165, 100, 50, 255});
                           t.Paint(Box(0, 0.3f, 0.82f, 0.22f, 0.2f), Rgba{140, 85, 40, 255});
                           t.Paint(Box(0, 0.06f, 0.86f, 0.05f, 0.01f), Rgba{235, 185, 50, 255});
                           t.Paint(Box(-0.5f, -0.05f, 0.06f, 0.6f, 0.01f), Rgba{235, 185, 50, 255});
                           t.Paint(Box(0.5f, -0.05f, 0.06f, 0.6f, 0.01f), Rgba{235, 185, 50, 255});
                           t.Paint(Box(0, 0.0f, 0.14f, 0.17f, 0.04f), Rgba{250, 215, 60, 255});
                           t.Paint(Circle(0, 0.02f, 0.05f), Rgba{90, 55, 25, 255});
                           return t;
                       }});
    sprites.push_back({"FlightUnlimitedLife", [=] {
                           // `heart` and `star` are copied by [=]. They capture nothing, so they
                           // can be used in as many drawings as wanted.
                           Tile t = Chip(heart, Rgba{230, 60, 80, 255});
                           t.Paint(Ring(0.9f, 0.1f), Rgba{255, 255, 255, 220});
                           return t;
                       }});
    sprites.push_back({"FlightUnlimitedBooster", [] {
                           Tile t = Chip(Polygon(6, 0.8f, 0.0f), Rgba{90, 150, 240, 255});
                           t.Paint(Ring(0.92f, 0.1f), Rgba{255, 255, 255, 220});
                           return t;
                       }});
    // The lives of the quit popup and the lives widget: a heart on a white disc, ringed in gold
    // when unlimited, and the widget's green plus.
    const auto onDisc = [=](Rgba ring) {
        // Shared by the two lives, which differ in the ring's colour. The ring, from 0.85 to 0.95,
        // ends exactly at the disc's rim.
        Tile t;
        t.Paint(Circle(0, 0, 0.95f), Rgba{255, 255, 255, 255});
        t.Paint(Ring(0.9f, 0.1f), ring);
        // Shrinks the heart to 70 percent about the centre and scales the value back, as Chip()
        // does. Its point comes to -0.63 and so stays clear of the ring.
        t.Paint([=](float x, float y) { return heart(x / 0.7f, y / 0.7f) * 0.7f; }, Rgba{225, 50, 75, 255});
        return t;
    };
    sprites.push_back({"Life", [=] { return onDisc(Rgba{200, 200, 210, 255}); }});
    sprites.push_back({"UnlimitedLife", [=] { return onDisc(Rgba{240, 185, 30, 255}); }});
    sprites.push_back({"LifePlus", [] {
                           Tile t = Chip(Circle(0, 0, 0.85f), Rgba{70, 190, 90, 255});
                           t.Paint(Box(0, 0, 0.5f, 0.13f, 0.05f), Rgba{255, 255, 255, 255});
                           t.Paint(Box(0, 0, 0.13f, 0.5f, 0.05f), Rgba{255, 255, 255, 255});
                           return t;
                       }});
    // The start-up screen's emblem: a house of the decoration game on a gem of the board.
    sprites.push_back({"BootLogo", [] {
                           Tile t = Chip(Polygon(6, 0.95f, 0.0f), Rgba{120, 80, 200, 255});
                           const Shape roof = Polygon(3, 0.5f, 0.0f);
                           // Lifts the roof by 0.22: its tip comes to 0.72 and its flat side to
                           // -0.03, where the walls, which end at -0.02, take over.
                           t.Paint([roof](float x, float y) { return roof(x, y - 0.22f); }, Rgba{250, 215, 80, 255});
                           t.Paint(Box(0, -0.28f, 0.34f, 0.26f, 0.03f), Rgba{255, 245, 225, 255});
                           t.Paint(Box(0, -0.38f, 0.09f, 0.16f, 0.03f), Rgba{150, 100, 55, 255});
                           return t;
                       }});
    // The dialogue's speech tail: a white wedge from its wide foot on the panel up to a point at
    // the top left, toward the speaker; the game tints it as the panel and turns it for the right.
    sprites.push_back(
        {"DialogueTail", [] {
             Tile t;
             // Inside all three edges of the triangle (-0.95, 0.95), (-0.1, -1), (0.9, -1).
             const auto edge = [](float ax, float ay, float bx, float by) {
                 const float length = std::hypot(bx - ax, by - ay);
                 // The signed distance to the line from a to b, positive on its left. Without the
                 // division by the length it would be right in sign but too steep, and the soft
                 // edge would depend on how long the side is.
                 return [=](float x, float y) { return ((bx - ax) * (y - ay) - (by - ay) * (x - ax)) / length; };
             };
             // The corners go round counter-clockwise, so the inside is on the left of all three.
             // In the other direction the values would be negative inside and nothing would be
             // painted. For the bottom edge, b, the value is simply y + 1: at y = -0.5 it is 0.5.
             const auto a = edge(-0.95f, 0.95f, -0.1f, -1.0f);
             const auto b = edge(-0.1f, -1.0f, 0.9f, -1.0f);
             const auto c = edge(0.9f, -1.0f, -0.95f, 0.95f);
             // The least of the three is positive only inside all of them, the same rule that
             // Polygon() uses for its sides.
             t.Paint([=](float x, float y) { return std::min({a(x, y), b(x, y), c(x, y)}); }, Rgba{255, 255, 255, 255});
             return t;
         }});
    // The cross-promoted games' emblems: a lit lantern before a playing card (the solitaire), a
    // sprout over a ploughed field (the farm).
    sprites.push_back({"CrossPromo_Lanternbay", [] {
                           Tile t;
                           t.Paint(Box(0.25f, 0.05f, 0.5f, 0.75f, 0.1f), Rgba{250, 248, 240, 255});
                           t.Paint(Polygon(4, 0.22f, 0.0f), Rgba{210, 50, 60, 255});
                           const Shape glow = Circle(-0.35f, -0.1f, 0.5f);
                           // A see-through disc over the card and before the lantern, so it tints
                           // the card without dimming the lantern itself.
                           t.Paint(glow, Rgba{255, 210, 90, 120});
                           t.Paint(Box(-0.35f, -0.15f, 0.22f, 0.32f, 0.08f), Rgba{250, 200, 60, 255});
                           t.Paint(Box(-0.35f, 0.24f, 0.26f, 0.06f, 0.02f), Rgba{70, 60, 50, 255});
                           t.Paint(Box(-0.35f, -0.52f, 0.26f, 0.06f, 0.02f), Rgba{70, 60, 50, 255});
                           return t;
                       }});
    sprites.push_back({"CrossPromo_Mossgrove", [] {
                           Tile t;
                           t.Paint(Box(0, -0.6f, 0.95f, 0.3f, 0.12f), Rgba{120, 80, 45, 255});
                           for (const float x : {-0.6f, 0.0f, 0.6f})
                               t.Paint(Box(x, -0.6f, 0.05f, 0.25f, 0.02f), Rgba{90, 60, 30, 255});
                           t.Paint(Box(0, -0.1f, 0.05f, 0.4f, 0.02f), Rgba{70, 150, 60, 255});
                           t.Paint(Circle(-0.28f, 0.28f, 0.28f), Rgba{110, 200, 80, 255});
                           t.Paint(Circle(0.28f, 0.4f, 0.3f), Rgba{90, 185, 70, 255});
                           return t;
                       }});
    // A popup's close: a white cross on a red disc.
    sprites.push_back(
        {"CloseCross", [] {
             Tile t = Plate(Rgba{215, 65, 60, 255});
             const Shape bar = Box(0, 0, 0.5f, 0.11f, 0.08f);
             const Rgba white{255, 255, 255, 255};
             // Two copies of one bar along the two diagonals. Here its length follows x = y, from
             // the lower left to the upper right; in the next call, with the signs changed, it
             // runs from the upper left to the lower right. With a half length of 0.5 both stay on
             // the plate's face.
             t.Paint([bar](float x, float y) { return bar(0.7071f * (x + y), 0.7071f * (y - x)); }, white);
             t.Paint([bar](float x, float y) { return bar(0.7071f * (x - y), 0.7071f * (x + y)); }, white);
             return t;
         }});
    // The challenge's stage platforms: a wooden plank with its grain, tinted by each platform.
    sprites.push_back({"C7L1DPlatform", [] {
                           Tile t;
                           t.Paint(Box(0, 0, 0.98f, 0.98f, 0.2f), Rgba{235, 225, 205, 255});
                           t.Paint(Box(0, 0.78f, 0.94f, 0.14f, 0.1f), Rgba{255, 250, 240, 255});
                           for (const float y : {-0.45f, 0.05f})
                               t.Paint(Box(0, y, 0.8f, 0.04f, 0.02f), Rgba{180, 165, 140, 255});
                           return t;
                       }});
    // The decoration's pin on an unplaced item (a map pin, its point down) and the green circle
    // under it.
    sprites.push_back({"DecorationPin", [] {
                           const Shape pin = [](float x, float y) {
                               // A circle and a triangle pointing down, joined by max(). The
                               // triangle, moved down by 0.28, has its tip at -0.90 and its flat
                               // side at 0.03, inside the circle, which reaches down to -0.30.
                               return std::max(Circle(0, 0.25f, 0.55f)(x, y), Polygon(3, 0.62f, pi)(x, y + 0.28f));
                           };
                           // Chip() shrinks the inner coat about the tile's centre and not about
                           // the pin's head, so the rim is wider at the tip, where the bright part
                           // ends at -0.77, than near the centre.
                           Tile t = Chip(pin, Rgba{240, 120, 40, 255});
                           t.Paint(Circle(0, 0.25f, 0.2f), Rgba{255, 255, 255, 255});
                           return t;
                       }});
    sprites.push_back({"DecorationPinGreenCircle", [] {
                           Tile t;
                           t.Paint(Circle(0, 0, 0.9f), Rgba{90, 200, 110, 110});
                           t.Paint(Ring(0.86f, 0.12f), Rgba{60, 170, 80, 255});
                           return t;
                       }});
    // The win coins' turning frames: the coin's width follows the turn, its shadow the same.
    constexpr int winCoinFrames = 8;
    for (int frame = 0; frame < winCoinFrames; ++frame) {
        // Frame 0 faces the viewer, and each further frame turns the coin by 45 degrees.
        const float turn = 2.0f * pi * static_cast<float>(frame) / static_cast<float>(winCoinFrames);
        // The half width seen from the front is 0.8 times the cosine: 0.8, 0.57, then 0.12 and
        // 0.57 for the frames 0 to 3. abs() makes the back look like the front, so frames 4 to 7
        // repeat them. The lower bound of 0.12 keeps the coin visible from the side and the
        // division by `width` below away from zero.
        const float width = std::max(0.12f, 0.8f * std::abs(std::cos(turn)));
        sprites.push_back({"GameWinCoin_" + std::to_string(frame), [width] {
                               const Shape face = [width](float x, float y) {
                                   // Stretches x so that the circle's rim at 0.8 falls on `width`:
                                   // at x = width the circle is asked at exactly 0.8. The height
                                   // stays 0.8 in each frame.
                                   return Circle(0, 0, 0.8f)(x * 0.8f / width, y);
                               };
                               return Chip(face, Rgba{250, 200, 45, 255});
                           }});
        sprites.push_back({"GameWinCoinShadow_" + std::to_string(frame), [width] {
                               Tile t;
                               t.Paint(
                                   [width](float x, float y) { return Circle(0, 0, 0.8f)(x * 0.8f / width, y * 3.0f); },
                                   Rgba{20, 20, 30, 110});
                               return t;
                           }});
    }
    // The dialogue's speakers: a bust each, told apart by the colour of the coat, the hair and
    // its cut (a round head with a cap of hair, or hair falling to the shoulders).
    struct Speaker {
        // The name already has its "Portrait_" part and goes to the file unchanged.
        const char* name;
        Rgba coat;
        Rgba hair;
        bool longHair;
    };
    const Speaker speakers[] = {
        {"Portrait_Ilsa", {200, 70, 90, 255}, {120, 60, 30, 255}, true},
        {"Portrait_Bram", {60, 110, 170, 255}, {60, 40, 25, 255}, false},
        {"Portrait_Tove", {90, 160, 90, 255}, {230, 200, 110, 255}, true},
        {"Portrait_Osric", {110, 80, 140, 255}, {170, 170, 175, 255}, false},
        {"Portrait_Anselm", {150, 110, 60, 255}, {40, 35, 35, 255}, false},
        {"Portrait_Petra", {230, 150, 50, 255}, {170, 60, 40, 255}, true},
    };
    for (const Speaker& speaker : speakers) {
        sprites.push_back({speaker.name, [speaker] {
                               Tile t;
                               // Before the face, so the hair shows just where it stands out: its
                               // half width is 0.42 against the face's 0.36. It goes down to -0.3,
                               // and the coat, painted next, reaches up to -0.4. Painted later it
                               // would cover the face.
                               if (speaker.longHair) t.Paint(Box(0, 0.2f, 0.42f, 0.5f, 0.3f), speaker.hair);
                               t.Paint(Box(0, -0.7f, 0.8f, 0.3f, 0.25f), speaker.coat);
                               t.Paint(Circle(0, 0.3f, 0.36f), Rgba{240, 200, 170, 255});
                               // The cap of hair comes after the face and covers its top, from y =
                               // 0.5 to 0.7. Short and long hair both have it.
                               t.Paint(Box(0, 0.6f, 0.34f, 0.1f, 0.08f), speaker.hair);
                               t.Paint(Circle(-0.13f, 0.32f, 0.05f), Rgba{40, 30, 30, 255});
                               t.Paint(Circle(0.13f, 0.32f, 0.05f), Rgba{40, 30, 30, 255});
                               return t;
                           }});
    }
    // The store's pictures: each package a gift box of its own colour and mark, the badge's tag,
    // the top banner's no-ads sign and the welcome pack's house.
    struct GiftBox {
        const char* name;
        Rgba box;
        Rgba ribbon;
        int mark;  // 0 none, 1 star, 2 heart, 3 a wide chest, 4 a flag
    };
    const GiftBox boxes[] = {
        {"InApp_Pack_Starter", {80, 180, 100, 255}, {250, 235, 120, 255}, 0},
        {"InApp_Pack_Small", {70, 130, 220, 255}, {255, 255, 255, 255}, 0},
        {"InApp_Pack_Large", {140, 80, 190, 255}, {250, 200, 45, 255}, 3},
        {"InApp_Pack_Welcome", {240, 120, 160, 255}, {255, 255, 255, 255}, 2},
        {"InApp_Pack_Campaign", {240, 140, 40, 255}, {200, 40, 50, 255}, 4},
    };
    for (const GiftBox& box : boxes) {
        sprites.push_back(
            {box.name, [=] {
                 Tile t;
                 // The wide chest differs in this one number; body, lid and ribbon all follow from
                 // it. The lid stands out by 0.06 on each side, so the widest reaches 0.91 and
                 // still fits the tile.
                 const float halfWidth = box.mark == 3 ? 0.85f : 0.66f;
                 t.Paint(Box(0, -0.25f, halfWidth, 0.55f, 0.08f), Shade(box.box, 0.7f));
                 t.Paint(Box(0, -0.25f, halfWidth - 0.06f, 0.49f, 0.06f), box.box);
                 t.Paint(Box(0, 0.36f, halfWidth + 0.06f, 0.14f, 0.06f), Shade(box.box, 0.85f));
                 t.Paint(Box(0, -0.1f, 0.1f, 0.6f, 0.02f), box.ribbon);
                 t.Paint(Box(0, -0.25f, halfWidth - 0.06f, 0.09f, 0.02f), box.ribbon);
                 // The two loops of the bow are plain circles above the lid, which ends at y =
                 // 0.50.
                 t.Paint(Circle(-0.2f, 0.6f, 0.16f), box.ribbon);
                 t.Paint(Circle(0.2f, 0.6f, 0.16f), box.ribbon);
                 // The wide chest carries the star too, so 3 means both the width and the star.
                 // The star is shrunk to 0.3 and moved to (0.45, -0.3): first subtract the place,
                 // then divide by the size, then multiply the value back by the size.
                 if (box.mark == 1 || box.mark == 3)
                     t.Paint([=](float x, float y) { return star((x - 0.45f) / 0.3f, (y + 0.3f) / 0.3f) * 0.3f; },
                             Rgba{255, 240, 150, 255});
                 // Placed as the star is, at (0.38, -0.3) with size 0.28. Painted after the
                 // ribbon, it lies over the crossband's right end.
                 if (box.mark == 2)
                     t.Paint([=](float x, float y) { return heart((x - 0.38f) / 0.28f, (y + 0.3f) / 0.28f) * 0.28f; },
                             Rgba{230, 40, 70, 255});
                 if (box.mark == 4) {
                     // A thin pole that stands on the box's right side, with the triangle next to
                     // it turned to point right.
                     t.Paint(Box(0.62f, 0.55f, 0.03f, 0.4f, 0.01f), Rgba{90, 60, 40, 255});
                     t.Paint([](float x, float y) { return Polygon(3, 0.22f, -pi / 2.0f)(x - 0.8f, y - 0.8f); },
                             Rgba{200, 40, 50, 255});
                 }
                 return t;
             }});
    }
    // The watch-an-ad buttons' two looks: a green ground and a bright play sign while an ad is
    // ready, a grey ground and a dimmed sign while none is.
    struct WatchLook {
        // A row gives two sprites, the button's ground and the play sign, so the two looks of a
        // state cannot drift apart in colour.
        const char* button;
        const char* watch;
        Rgba edge;
        Rgba face;
        Rgba sign;
    };
    const WatchLook watchLooks[] = {
        {"Rewarded_Button_Positive",
         "Rewarded_Watch_Positive",
         {40, 120, 50, 255},
         {80, 190, 90, 255},
         {255, 255, 255, 255}},
        {"Rewarded_Button_Negative",
         "Rewarded_Watch_Negative",
         {90, 90, 95, 255},
         {150, 150, 155, 255},
         {205, 205, 210, 255}},
    };
    for (const WatchLook& look : watchLooks) {
        sprites.push_back({look.button, [look] {
                               Tile t;
                               t.Paint(Box(0, 0, 0.96f, 0.6f, 0.25f), look.edge);
                               // The face sits 0.04 higher than the edge box. That leaves 0.12 of
                               // the dark edge below and 0.04 above, which makes the button look
                               // raised.
                               t.Paint(Box(0, 0.04f, 0.9f, 0.52f, 0.22f), look.face);
                               return t;
                           }});
        sprites.push_back({look.watch, [look] {
                               Tile t;
                               t.Paint(Box(0, 0, 0.8f, 0.6f, 0.15f), look.edge);
                               t.Paint(Box(0, 0, 0.72f, 0.52f, 0.12f), look.face);
                               // The triangle points right and reaches from -0.15 to 0.3 about its
                               // own centre. Adding 0.05 to x moves it left, to -0.20 and 0.25,
                               // which brings it nearer to the middle of the sign.
                               t.Paint([](float x, float y) { return Polygon(3, 0.3f, -pi / 2.0f)(x + 0.05f, y); },
                                       look.sign);
                               return t;
                           }});
    }
    sprites.push_back({"InApp_Badge", [] {
                           Tile t;
                           t.Paint(Box(0, 0, 0.95f, 0.6f, 0.25f), Rgba{170, 30, 40, 255});
                           t.Paint(Box(0, 0, 0.88f, 0.53f, 0.2f), Rgba{220, 50, 55, 255});
                           t.Paint(Box(0, 0.3f, 0.7f, 0.06f, 0.03f), Rgba{255, 255, 255, 70});
                           return t;
                       }});
    sprites.push_back(
        {"InApp_RemoveAdsBanner", [] {
             Tile t;
             t.Paint(Box(0, 0, 0.7f, 0.5f, 0.1f), Rgba{110, 120, 140, 255});
             t.Paint(Box(0, 0, 0.6f, 0.4f, 0.06f), Rgba{200, 215, 235, 255});
             t.Paint(Ring(0.8f, 0.16f), Rgba{215, 40, 45, 255});
             // A straight strip on the diagonal where x + y = 0, from the upper left to the lower
             // right, 0.08 to each side. The factor 0.7071 makes the value a true distance to that
             // line. Unlike a turned box, the strip has no ends and runs on to the tile's corners.
             t.Paint([](float x, float y) { return 0.08f - std::abs((x + y) * 0.7071f); }, Rgba{215, 40, 45, 255});
             return t;
         }});
    // The remove-ads campaign's token: a gold disc with a screen crossed out.
    sprites.push_back(
        {"RemoveAdsCampaign_MapButton", [] {
             Tile t;
             t.Paint(Circle(0, 0, 0.94f), Rgba{180, 120, 20, 255});
             t.Paint(Circle(0, 0, 0.84f), Rgba{250, 200, 60, 255});
             t.Paint(Box(0, 0.05f, 0.48f, 0.34f, 0.06f), Rgba{60, 70, 95, 255});
             t.Paint(Box(0, 0.05f, 0.4f, 0.26f, 0.04f), Rgba{150, 200, 240, 255});
             t.Paint(Box(0, -0.4f, 0.2f, 0.05f, 0.02f), Rgba{60, 70, 95, 255});
             t.Paint(Ring(0.62f, 0.1f), Rgba{215, 40, 45, 255});
             // The same kind of strip on the other diagonal: x - y is 0 along the line from the
             // lower left to the upper right.
             t.Paint([](float x, float y) { return 0.07f - std::abs((x - y) * 0.7071f); }, Rgba{215, 40, 45, 255});
             return t;
         }});
    // The store's daily rewards row: a treasure chest for a step of several rewards, a padlock
    // over a locked step, the red mark of the step to claim, and the step's hole, dark while
    // locked and lit once open.
    sprites.push_back({"ShopRewards_Chest", [] {
                           Tile t;
                           t.Paint(Box(0, -0.2f, 0.8f, 0.5f, 0.08f), Rgba{120, 70, 30, 255});
                           t.Paint(Box(0, -0.2f, 0.72f, 0.42f, 0.05f), Rgba{180, 110, 50, 255});
                           t.Paint(Box(0, 0.42f, 0.8f, 0.2f, 0.12f), Rgba{150, 90, 40, 255});
                           t.Paint(Box(0, 0.1f, 0.84f, 0.05f, 0.02f), Rgba{230, 190, 60, 255});
                           t.Paint(Box(0, 0.05f, 0.1f, 0.14f, 0.03f), Rgba{240, 200, 70, 255});
                           return t;
                       }});
    sprites.push_back({"ShopRewards_Lock", [] {
                           Tile t;
                           t.Paint(Ring(0.38f, 0.1f), Rgba{120, 125, 135, 255});
                           // The shackle is a whole ring, and the body, which goes up to y = 0.12,
                           // hides its lower half. The other padlocks drawn from Ring() and Box()
                           // use the same order.
                           t.Paint(Box(0, -0.3f, 0.6f, 0.42f, 0.08f), Rgba{90, 95, 110, 255});
                           t.Paint(Box(0, -0.3f, 0.52f, 0.34f, 0.05f), Rgba{160, 165, 180, 255});
                           t.Paint(Circle(0, -0.25f, 0.1f), Rgba{50, 50, 60, 255});
                           return t;
                       }});
    sprites.push_back({"ShopRewards_Exclamation", [] {
                           Tile t;
                           t.Paint(Circle(0, 0, 0.92f), Rgba{200, 30, 40, 255});
                           t.Paint(Box(0, 0.2f, 0.12f, 0.42f, 0.06f), Rgba{255, 255, 255, 255});
                           t.Paint(Circle(0, -0.5f, 0.13f), Rgba{255, 255, 255, 255});
                           return t;
                       }});
    sprites.push_back({"ShopRewards_HoleLocked", [] {
                           Tile t;
                           t.Paint(Circle(0, 0, 0.9f), Rgba{70, 60, 80, 255});
                           // Moved down by 0.05, the inner circle leaves more of the rim at the
                           // top than at the bottom, 0.17 against 0.07, which gives the hole its
                           // depth. The open hole has the same measures, so the two can replace
                           // each other in place.
                           t.Paint(Circle(0, -0.05f, 0.78f), Rgba{40, 35, 50, 255});
                           return t;
                       }});
    sprites.push_back({"ShopRewards_HoleUnlocked", [] {
                           Tile t;
                           t.Paint(Circle(0, 0, 0.9f), Rgba{230, 180, 60, 255});
                           t.Paint(Circle(0, -0.05f, 0.78f), Rgba{255, 240, 200, 255});
                           t.Paint(Ring(0.6f, 0.04f), Rgba{255, 255, 255, 120});
                           return t;
                       }});
    // The remove-ads campaign popup's stage artwork: a screen with its ad crossed out, on a ground
    // that warms stage by stage, with one more star for each stage.
    const Rgba stageGrounds[] = {{90, 150, 220, 255}, {120, 190, 120, 255}, {240, 170, 70, 255}, {220, 80, 90, 255}};
    // The stages count from 0 in the names, and the loop's 4 must fit the number of grounds above.
    for (int stage = 0; stage < 4; ++stage) {
        const Rgba ground = stageGrounds[stage];
        sprites.push_back({"RemoveAdsCampaign_Stage" + std::to_string(stage), [=] {
                               Tile t;
                               t.Paint(Box(0, 0, 0.95f, 0.95f, 0.2f), ground);
                               t.Paint(Box(0, 0.1f, 0.6f, 0.42f, 0.06f), Rgba{60, 70, 95, 255});
                               t.Paint(Box(0, 0.1f, 0.52f, 0.34f, 0.04f), Rgba{230, 240, 250, 255});
                               t.Paint(Ring(0.3f, 0.07f), Rgba{215, 40, 45, 255});
                               // A strip along the line through (0, 0.1), the screen's centre,
                               // with x and y rising together; 0.05 to each side of it.
                               t.Paint([](float x, float y) { return 0.05f - std::abs((x - (y - 0.1f)) * 0.7071f); },
                                       Rgba{215, 40, 45, 255});
                               // `<=` gives stage 0 one mark and stage 3 four.
                               for (int mark = 0; mark <= stage; ++mark) {
                                   // Marks stand at -0.6, -0.2, 0.2 and 0.6, so they fill the foot
                                   // from the left as the stages rise; with all four the row is
                                   // centred.
                                   const float cx = -0.6f + 0.4f * static_cast<float>(mark);
                                   t.Paint(
                                       [=](float x, float y) { return Polygon(5, 0.12f, pi / 2.0f)(x - cx, y + 0.7f); },
                                       Rgba{255, 230, 90, 255});
                               }
                               return t;
                           }});
    }
    // The welcome pack's map button: a ribboned gift on a warm disc.
    sprites.push_back({"WelcomePack_MapButton", [] {
                           Tile t;
                           t.Paint(Circle(0, 0, 0.94f), Rgba{190, 60, 70, 255});
                           t.Paint(Circle(0, 0, 0.84f), Rgba{250, 215, 170, 255});
                           t.Paint(Box(0, -0.15f, 0.5f, 0.4f, 0.05f), Rgba{220, 70, 80, 255});
                           t.Paint(Box(0, 0.3f, 0.58f, 0.12f, 0.04f), Rgba{240, 100, 110, 255});
                           t.Paint(Box(0, -0.05f, 0.1f, 0.52f, 0.02f), Rgba{255, 235, 120, 255});
                           t.Paint(Ring(0.16f, 0.06f), Rgba{255, 235, 120, 255});
                           return t;
                       }});
    sprites.push_back({"InApp_WelcomeBanner", [=] {
                           Tile t;
                           t.Paint(Box(0, -0.35f, 0.62f, 0.5f, 0.05f), Rgba{240, 220, 190, 255});
                           // Over the walls: the roof's flat side at -0.45 hides their upper part.
                           // The door comes after both and goes up to -0.25, so its top lies on
                           // the roof.
                           t.Paint(Polygon(3, 0.9f, 0.0f), Rgba{200, 80, 70, 255});
                           t.Paint(Box(0, -0.55f, 0.17f, 0.3f, 0.05f), Rgba{130, 85, 50, 255});
                           // The heart is shrunk to 0.22 and set at (0, 0.1), with the value
                           // scaled back by the same 0.22.
                           t.Paint([=](float x, float y) { return heart(x / 0.22f, (y - 0.1f) / 0.22f) * 0.22f; },
                                   Rgba{255, 255, 255, 255});
                           return t;
                       }});
    // The campaigns' pictures: each campaign of the day a sky of its hour behind the popup and a
    // round token of it on the map button; the theme sale's snowy backdrops (a gift for buyers,
    // a sled for the others), its snowflake token and its sale tag.
    struct CampaignSky {
        // One row makes two sprites, the popup's backdrop and the map button's token. Both take
        // the same sky and body colours, so they are seen to belong together.
        const char* popup;
        const char* button;
        Rgba sky;
        Rgba body;
        bool moon;
    };
    const CampaignSky skies[] = {
        {"RewardedCampaign_Morning_PopupBg",
         "RewardedCampaign_Morning_ButtonBg",
         {250, 205, 150, 255},
         {255, 230, 90, 255},
         false},
        {"RewardedCampaign_Afternoon_PopupBg",
         "RewardedCampaign_Afternoon_ButtonBg",
         {120, 190, 240, 255},
         {255, 200, 40, 255},
         false},
        {"RewardedCampaign_Night_PopupBg",
         "RewardedCampaign_Night_ButtonBg",
         {40, 45, 100, 255},
         {235, 235, 210, 255},
         true},
    };
    for (const CampaignSky& sky : skies) {
        // Paints the sun or the moon onto a given tile at the place and size asked for. It copies
        // the row, and the two sprites below copy this function in turn.
        const auto body = [=](Tile& t, float cx, float cy, float r) {
            t.Paint(Circle(cx, cy, r), sky.body);
            // The crescent is made by covering part of the disc with a smaller one in the colour
            // of the sky, moved to the upper right, as painting cannot take colour away. It
            // reaches past the disc, so the ground there must be plain sky. On the button it comes
            // to about 0.63 from the centre, inside the sky's 0.82.
            if (sky.moon) t.Paint(Circle(cx + r * 0.45f, cy + r * 0.3f, r * 0.8f), sky.sky);
        };
        sprites.push_back({sky.popup, [=] {
                               Tile t;
                               t.Paint(Box(0, 0, 0.98f, 0.98f, 0.1f), sky.sky);
                               t.Paint(Box(0, -0.75f, 0.98f, 0.23f, 0.05f), Shade(sky.sky, 0.75f));
                               body(t, 0.55f, 0.55f, 0.25f);
                               return t;
                           }});
        sprites.push_back({sky.button, [=] {
                               Tile t;
                               // The rim is the sky's own colour darkened to 70 percent, so a new
                               // row needs no extra colour for it.
                               t.Paint(Circle(0, 0, 0.92f), Shade(sky.sky, 0.7f));
                               t.Paint(Circle(0, 0, 0.82f), sky.sky);
                               body(t, 0.0f, 0.1f, 0.42f);
                               return t;
                           }});
    }
    const Rgba snow{235, 242, 250, 255};
    const Rgba frost{120, 170, 220, 255};
    sprites.push_back({"CampaignTheme_Winter_BuyerBg", [=] {
                           Tile t;
                           t.Paint(Box(0, 0, 0.98f, 0.98f, 0.1f), frost);
                           t.Paint(Box(0, -0.7f, 0.98f, 0.28f, 0.05f), snow);
                           t.Paint(Box(0.5f, -0.3f, 0.25f, 0.2f, 0.04f), Rgba{200, 40, 50, 255});
                           t.Paint(Box(0.5f, -0.3f, 0.05f, 0.2f, 0.01f), Rgba{250, 210, 60, 255});
                           return t;
                       }});
    sprites.push_back({"CampaignTheme_Winter_NonBuyerBg", [=] {
                           Tile t;
                           t.Paint(Box(0, 0, 0.98f, 0.98f, 0.1f), Shade(frost, 0.85f));
                           t.Paint(Box(0, -0.7f, 0.98f, 0.28f, 0.05f), snow);
                           t.Paint(Box(-0.45f, -0.35f, 0.32f, 0.07f, 0.03f), Rgba{150, 90, 50, 255});
                           t.Paint(Box(-0.45f, -0.48f, 0.38f, 0.03f, 0.02f), Rgba{90, 60, 40, 255});
                           return t;
                       }});
    sprites.push_back({"CampaignTheme_Winter_ButtonBg", [=] {
                           Tile t;
                           t.Paint(Circle(0, 0, 0.92f), Shade(frost, 0.7f));
                           t.Paint(Circle(0, 0, 0.82f), frost);
                           // Three bars 60 degrees apart. Each runs through the centre to both
                           // sides, which makes six arms.
                           for (int arm = 0; arm < 3; ++arm) {
                               const float turn = pi * static_cast<float>(arm) / 3.0f;
                               const float c = std::cos(turn), sn = std::sin(turn);
                               t.Paint(
                                   [=](float x, float y) {
                                       // x * sn - y * c is the distance to the line through the
                                       // centre at the angle `turn`, so the first part is a strip
                                       // 0.07 to each side. The second part is positive within 0.6
                                       // of the centre, and min() cuts the strip to that length.
                                       // For arm 0 the angle is 0 and the strip is simply 0.07 -
                                       // |y|.
                                       return std::min(0.07f - std::abs(x * sn - y * c),
                                                       0.6f - std::sqrt(x * x + y * y));
                                   },
                                   snow);
                           }
                           return t;
                       }});
    sprites.push_back({"CampaignTheme_Winter_Sale", [=] {
                           Tile t;
                           // A square of 4 sides turned by pi / 4 lies flat. Its radius goes to
                           // the corners, so 0.9 gives a half side of 0.636 and the inner 0.78 one
                           // of 0.55. The hole at (-0.45, 0.45) with its 0.1 just fits the inner
                           // square's corner.
                           t.Paint(Polygon(4, 0.9f, pi / 4.0f), Rgba{210, 40, 60, 255});
                           t.Paint(Polygon(4, 0.78f, pi / 4.0f), Rgba{240, 80, 90, 255});
                           t.Paint(Circle(-0.45f, 0.45f, 0.1f), snow);
                           return t;
                       }});
    // The online profile's avatars: a face on a disc, each its own pair of background and hair
    // colours, every third with long hair; the team pictures are shields of their own colour.
    const std::array<std::pair<Rgba, Rgba>, 12> avatarLooks{{
        {{230, 90, 90, 255}, {70, 40, 20, 255}},
        {{80, 150, 230, 255}, {230, 200, 100, 255}},
        {{90, 190, 120, 255}, {40, 30, 30, 255}},
        {{240, 170, 60, 255}, {150, 60, 30, 255}},
        {{160, 100, 220, 255}, {90, 60, 40, 255}},
        {{60, 190, 200, 255}, {200, 200, 205, 255}},
        {{240, 120, 180, 255}, {60, 40, 25, 255}},
        {{130, 130, 140, 255}, {240, 220, 140, 255}},
        {{200, 200, 70, 255}, {110, 50, 30, 255}},
        {{70, 100, 170, 255}, {30, 25, 25, 255}},
        {{190, 110, 70, 255}, {250, 240, 220, 255}},
        {{100, 170, 90, 255}, {180, 80, 40, 255}},
    }};
    for (size_t i = 0; i < avatarLooks.size(); ++i) {
        // Plain copies: a lambda may not capture the names of a structured binding on every compiler.
        const Rgba disc = avatarLooks[i].first;
        const Rgba hair = avatarLooks[i].second;
        // True for the indices 2, 5, 8 and 11, which are the avatars numbered 3, 6, 9 and 12.
        const bool longHair = i % 3 == 2;
        sprites.push_back({"ProfileAvatar_" + std::to_string(i + 1), [disc, hair, longHair] {
                               Tile t;
                               t.Paint(Circle(0, 0, 0.95f), disc);
                               // Painted before the face, so the long hair shows at the sides
                               // alone, where its half width of 0.5 passes the face's 0.45.
                               if (longHair) t.Paint(Box(0, 0.05f, 0.5f, 0.45f, 0.3f), hair);
                               t.Paint(Circle(0, 0.05f, 0.45f), Rgba{240, 200, 170, 255});
                               t.Paint(Box(0, 0.42f, 0.42f, 0.12f, 0.1f), hair);
                               t.Paint(Circle(-0.16f, 0.08f, 0.06f), Rgba{40, 30, 30, 255});
                               t.Paint(Circle(0.16f, 0.08f, 0.06f), Rgba{40, 30, 30, 255});
                               t.Paint(Box(0, -0.18f, 0.16f, 0.04f, 0.03f), Rgba{170, 60, 60, 255});
                               return t;
                           }});
    }
    for (size_t i = 0; i < 6; ++i) {
        // Takes the background colour of every second look: the indices 0, 2, 4, 6, 8 and 10. Six
        // teams use up the twelve entries, so more teams would read past the end.
        const Rgba shield = avatarLooks[i * 2].first;
        sprites.push_back({"TeamAvatar_" + std::to_string(i + 1), [shield, i] {
                               Tile t;
                               t.Paint(Box(0, 0.25f, 0.75f, 0.55f, 0.1f), shield);
                               // The shield's lower end: a triangle with its tip at -0.8 and its
                               // flat side at 0.4, inside the box that covers y from -0.3 to 0.8.
                               // Both have the same opaque colour, so no seam shows.
                               t.Paint(Polygon(3, 0.8f, pi), shield);
                               // The white sign has i + 3 corners, from a triangle for the first
                               // team to an octagon for the sixth, so the shields can be told
                               // apart without colour.
                               t.Paint(Polygon(static_cast<int>(i) + 3, 0.3f, 0.0f), Rgba{255, 255, 255, 255});
                               return t;
                           }});
    }
    // The crown of consecutive wins, one look per stage (a dull grey crown at 0, then bronze,
    // silver and gold), the gift ball it carries onto the board, the info popup's tick and the
    // level-reach chest with its ribbon.
    const Shape crownShape = [](float x, float y) {
        // The band covers y from -0.63 to -0.07. The spikes' flat sides lie just inside it, at
        // -0.05 for the middle one and -0.09 for the two others, near enough for crown and band to
        // join.
        const float band = Box(0, -0.35f, 0.72f, 0.28f, 0.06f)(x, y);
        float spikes = Polygon(3, 0.5f, 0.0f)(x, y - 0.2f);
        // Adding 0.48 to x moves the spike left, subtracting moves it right. The side spikes are
        // smaller and lower: tips at 0.54 against 0.70 for the middle one.
        spikes = std::max(spikes, Polygon(3, 0.42f, 0.0f)(x + 0.48f, y - 0.12f));
        spikes = std::max(spikes, Polygon(3, 0.42f, 0.0f)(x - 0.48f, y - 0.12f));
        // max() joins band and spikes into one shape, so Chip() gives the whole crown a single rim
        // instead of one for each part.
        return std::max(band, spikes);
    };
    const std::array<Rgba, 4> crownColours = {
        {{150, 150, 160, 255}, {205, 127, 50, 255}, {200, 205, 215, 255}, {250, 200, 40, 255}}};
    for (size_t stage = 0; stage < crownColours.size(); ++stage)
        sprites.push_back(
            {"Crown_" + std::to_string(stage), [=] {
                 Tile t = Chip(crownShape, crownColours[stage]);
                 // As many gems as the stage's number: none at 0, and at 3 one each at -0.4, 0 and
                 // 0.4, in the middle of the band.
                 for (size_t gem = 0; gem < stage; ++gem)
                     t.Paint(Circle(-0.4f + 0.4f * static_cast<float>(gem), -0.35f, 0.1f), Rgba{220, 40, 70, 255});
                 return t;
             }});
    sprites.push_back({"CrownGift", [] {
                           Tile t = Chip(Circle(0, 0, 0.8f), Rgba{120, 200, 250, 255});
                           t.Paint(Box(0, 0, 0.1f, 0.8f, 0.02f), Rgba{250, 210, 60, 255});
                           return t;
                       }});
    sprites.push_back({"CrownTick", [] {
                           // A stroke: the distance to the segment from (ax, ay) to (bx, by).
                           const auto stroke = [](float ax, float ay, float bx, float by) -> Shape {
                               return [=](float x, float y) {
                                   const float dx = bx - ax, dy = by - ay;
                                   // How far along the segment the nearest point lies, from 0 at a
                                   // to 1 at b. The clamp stops it at the ends, which gives the
                                   // stroke round ends. The two points must differ, or this
                                   // divides by zero.
                                   const float along =
                                       std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
                                   // The distance to that nearest point, taken from half the
                                   // stroke's thickness. For the stroke from (-0.4, 0) to (-0.1,
                                   // -0.35) the point (-0.4, 0.1) is clamped to the start, lies
                                   // 0.1 from it and gives 0.02: just inside the round end.
                                   return 0.12f - std::hypot(x - ax - along * dx, y - ay - along * dy);
                               };
                           };
                           Tile t = Chip(Circle(0, 0, 0.85f), Rgba{70, 190, 90, 255});
                           // The two strokes share the point (-0.1, -0.35), and their round ends
                           // meet there as a smooth corner.
                           t.Paint(stroke(-0.4f, 0.0f, -0.1f, -0.35f), Rgba{255, 255, 255, 255});
                           t.Paint(stroke(-0.1f, -0.35f, 0.45f, 0.35f), Rgba{255, 255, 255, 255});
                           return t;
                       }});
    // The battle pass: three chests by the size of a paid reward, the padlock of a locked paid
    // cell, the tick of a claimed reward and the key of the pass's first step.
    const std::array<std::pair<const char*, Rgba>, 3> passChests = {{{"BattlePass_Chest_Small", {150, 110, 70, 255}},
                                                                     {"BattlePass_Chest_Medium", {120, 140, 200, 255}},
                                                                     {"BattlePass_Chest_Big", {170, 90, 210, 255}}}};
    for (size_t size = 0; size < passChests.size(); ++size)
        sprites.push_back(
            {passChests[size].first, [colour = passChests[size].second, size] {
                 // Half widths of 0.55, 0.67 and 0.79 from small to big; the heights are the same
                 // for all three.
                 const float half = 0.55f + 0.12f * static_cast<float>(size);
                 Tile t;
                 t.Paint(Box(0, -0.2f, half, 0.45f, 0.1f), colour);
                 t.Paint(Box(0, 0.38f, half, 0.18f, 0.1f), Rgba{250, 210, 70, 255});
                 t.Paint(Box(0, 0.05f, 0.12f, 0.7f, 0.03f), Rgba{250, 210, 70, 255});
                 // One gem more than the index, so 1, 2 and 3. They fill from the left, and the
                 // three of the big chest are centred.
                 for (size_t gem = 0; gem <= size; ++gem)
                     t.Paint(Circle(-0.3f + 0.3f * static_cast<float>(gem), -0.3f, 0.09f), Rgba{255, 255, 255, 220});
                 return t;
             }});
    // The one-day tournament's board: six reward chests growing plainer from first place to sixth
    // (gold, silver, bronze, then wooden ones), the rank badges of the top three, the two score
    // plates, the gift of ranks 4 and 5 and the empty plate of a rank that pays nothing.
    const std::array<Rgba, 6> oneDayChests = {{{245, 190, 40, 255},
                                               {200, 205, 215, 255},
                                               {205, 125, 60, 255},
                                               {150, 100, 60, 255},
                                               {130, 90, 55, 255},
                                               {110, 80, 50, 255}}};
    for (size_t place = 0; place < oneDayChests.size(); ++place)
        sprites.push_back(
            {"TE1DChest_" + std::to_string(place + 1), [colour = oneDayChests[place], place] {
                 Tile t;
                 t.Paint(Box(0, -0.25f, 0.8f, 0.45f, 0.08f), colour);
                 t.Paint(Box(0, 0.35f, 0.8f, 0.2f, 0.18f), colour);
                 t.Paint(Box(0, 0.1f, 0.84f, 0.05f, 0.01f), Rgba{90, 55, 25, 255});
                 t.Paint(Box(0, -0.02f, 0.12f, 0.14f, 0.03f), Rgba{90, 55, 25, 255});
                 // Fewer gems for a lower place: six for the first, one for the sixth. They start
                 // at -0.55 and go on by 0.22, so the six end at 0.55. `place` must stay below 6,
                 // as the subtraction is unsigned and would wrap to a huge count.
                 for (size_t gem = 0; gem < 6 - place; ++gem)
                     t.Paint(Circle(-0.55f + 0.22f * static_cast<float>(gem), -0.45f, 0.07f), Rgba{255, 255, 255, 230});
                 return t;
             }});
    for (size_t place = 0; place < 3; ++place)
        sprites.push_back({"TE1DRankBadge_" + std::to_string(place + 1), [colour = oneDayChests[place], place] {
                               // First place has eight corners, second seven, third six, so the
                               // badges differ in outline too. The colours are the first three of
                               // the chests, which ties a badge to its chest.
                               Tile t = Chip(Polygon(static_cast<int>(8 - place), 0.92f, 0.0f), colour);
                               t.Paint(Ring(0.8f, 0.08f), Rgba{255, 255, 255, 200});
                               return t;
                           }});
    // The two score plates share one shape and differ in colour, so one can take the other's
    // place.
    sprites.push_back({"TE1DScoreOwn", [] { return Chip(Box(0, 0, 0.95f, 0.6f, 0.3f), Rgba{240, 120, 40, 255}); }});
    sprites.push_back({"TE1DScoreOther", [] { return Chip(Box(0, 0, 0.95f, 0.6f, 0.3f), Rgba{40, 90, 110, 255}); }});
    sprites.push_back({"TE1DGift", [] {
                           Tile t = Chip(Box(0, -0.15f, 0.7f, 0.6f, 0.1f), Rgba{200, 60, 120, 255});
                           t.Paint(Box(0, -0.15f, 0.12f, 0.6f, 0.02f), Rgba{250, 215, 60, 255});
                           t.Paint(Circle(-0.2f, 0.6f, 0.18f), Rgba{250, 215, 60, 255});
                           t.Paint(Circle(0.2f, 0.6f, 0.18f), Rgba{250, 215, 60, 255});
                           return t;
                       }});
    sprites.push_back({"TE1DNoReward", [] {
                           Tile t = Chip(Circle(0, 0, 0.85f), Rgba{150, 160, 170, 255});
                           t.Paint(Box(0, 0, 0.5f, 0.1f, 0.05f), Rgba{255, 255, 255, 255});
                           return t;
                       }});
    // The daily event's steps: the tick beside a passed step's number, the badge of the big
    // prize's step and the sparkle that marks the step being played.
    sprites.push_back({"DailyEventStepTick", [] {
                           Tile t = Chip(Circle(0, 0, 0.85f), Rgba{60, 150, 80, 255});
                           t.Paint(Box(-0.2f, -0.1f, 0.09f, 0.28f, 0.04f), Rgba{255, 255, 255, 255});
                           t.Paint(Box(0.14f, 0.06f, 0.09f, 0.48f, 0.04f), Rgba{255, 255, 255, 255});
                           return t;
                       }});
    sprites.push_back({"DailyEventBigPrizeBadge", [] {
                           const auto badgeStar = [](float x, float y) {
                               const float angle = std::atan2(y, x) - pi / 2.0f;
                               // The wave outline of the reward star with other sizes: 0.42 in the
                               // valleys and 0.87 at the five points, which stays within the
                               // disc's 0.92. Taking pi / 2 from the angle puts a point straight
                               // up.
                               return (0.42f + 0.45f * (std::cos(5.0f * angle) * 0.5f + 0.5f)) - std::hypot(x, y);
                           };
                           Tile t = Chip(Circle(0, 0, 0.92f), Rgba{230, 115, 25, 255});
                           t.Paint(badgeStar, Rgba{255, 225, 90, 255});
                           return t;
                       }});
    sprites.push_back({"DailyEventStepSparkle", [] {
                           // Four thin points about a bright centre.
                           const auto sparkle = [](float x, float y) {
                               const float ax = std::abs(x), ay = std::abs(y);
                               // The square roots bend the sides inwards. On an axis the edge lies
                               // where sqrt(x) = 0.9 / 0.95, at x = 0.90, but on the diagonal both
                               // terms count and it lies at x = y = 0.22. The result is four long
                               // thin points. abs() makes the four quarters alike.
                               return 0.9f - (std::sqrt(ax) + std::sqrt(ay)) * 0.95f;
                           };
                           Tile t;
                           t.Paint(sparkle, Rgba{255, 240, 160, 255});
                           t.Paint(Circle(0, 0, 0.22f), Rgba{255, 255, 255, 255});
                           return t;
                       }});
    // The one-day reward steps: the green tick of a passed step and the padlock of a later one.
    sprites.push_back({"TE1DStepTick", [] {
                           Tile t = Chip(Circle(0, 0, 0.85f), Rgba{70, 170, 90, 255});
                           t.Paint(Box(-0.18f, -0.12f, 0.1f, 0.3f, 0.05f), Rgba{255, 255, 255, 255});
                           t.Paint(Box(0.15f, 0.05f, 0.1f, 0.5f, 0.05f), Rgba{255, 255, 255, 255});
                           return t;
                       }});
    // The glow behind the one-day streak meter's window over the current step.
    sprites.push_back({"TE1DStreakGlow", [] {
                           Tile t;
                           t.Paint(Box(0, 0, 0.95f, 0.8f, 0.35f), Rgba{250, 150, 40, 200});
                           // The bright inner box is opaque and the outer one see-through at 200,
                           // so the glow fades towards its border in two steps.
                           t.Paint(Box(0, 0, 0.8f, 0.6f, 0.3f), Rgba{255, 210, 90, 255});
                           return t;
                       }});
    // The one-day board's dartboard and its darts.
    sprites.push_back({"TE1DDartBoard", [] {
                           Tile t = Chip(Circle(0, 0, 0.92f), Rgba{200, 50, 50, 255});
                           // The pale ring runs from 0.55 to 0.69, with the red disc showing on
                           // both sides of it and the gold centre inside.
                           t.Paint(Ring(0.62f, 0.14f), Rgba{245, 240, 225, 255});
                           t.Paint(Circle(0, 0, 0.22f), Rgba{250, 200, 40, 255});
                           return t;
                       }});
    sprites.push_back({"TE1DDart", [] {
                           Tile t;
                           t.Paint(Box(0.1f, 0, 0.7f, 0.08f, 0.02f), Rgba{90, 70, 50, 255});
                           t.Paint(Polygon(3, 0.3f, 0.0f), Rgba{180, 185, 195, 255});
                           t.Paint(Box(0.75f, 0, 0.2f, 0.35f, 0.05f), Rgba{60, 140, 220, 255});
                           return t;
                       }});
    sprites.push_back({"TE1DStepLock", [] {
                           Tile t;
                           t.Paint(Ring(0.38f, 0.1f), Rgba{120, 130, 150, 255});
                           t.Paint(Box(0, -0.3f, 0.7f, 0.5f, 0.1f), Rgba{90, 100, 125, 255});
                           t.Paint(Circle(0, -0.3f, 0.1f), Rgba{30, 35, 45, 255});
                           return t;
                       }});
    sprites.push_back({"BattlePassPadlock", [] {
                           Tile t;
                           t.Paint(Ring(0.42f, 0.12f), Rgba{180, 185, 195, 255});
                           // Covers the lower part of the shackle's ring, as its top lies at y =
                           // 0.12. The keyhole, a circle with a slot under it, has to follow.
                           t.Paint(Box(0, -0.3f, 0.55f, 0.42f, 0.08f), Rgba{230, 170, 40, 255});
                           t.Paint(Circle(0, -0.25f, 0.1f), Rgba{60, 40, 20, 255});
                           t.Paint(Box(0, -0.42f, 0.04f, 0.12f, 0.02f), Rgba{60, 40, 20, 255});
                           return t;
                       }});
    sprites.push_back({"BattlePassTick", [] {
                           Tile t = Chip(Circle(0, 0, 0.85f), Rgba{250, 190, 40, 255});
                           t.Paint(Box(-0.18f, -0.12f, 0.1f, 0.3f, 0.05f), Rgba{255, 255, 255, 255});
                           t.Paint(Box(0.15f, 0.05f, 0.1f, 0.5f, 0.05f), Rgba{255, 255, 255, 255});
                           return t;
                       }});
    sprites.push_back({"BattlePassKey", [] {
                           Tile t;
                           t.Paint(Ring(0.3f, 0.12f), Rgba{250, 200, 60, 255});
                           t.Paint(Box(0.35f, -0.05f, 0.45f, 0.08f, 0.02f), Rgba{250, 200, 60, 255});
                           t.Paint(Box(0.65f, -0.22f, 0.06f, 0.14f, 0.02f), Rgba{250, 200, 60, 255});
                           return t;
                       }});
    sprites.push_back({"LevelReachChest", [] {
                           Tile t;
                           t.Paint(Box(0, -0.2f, 0.8f, 0.5f, 0.1f), Rgba{140, 80, 40, 255});
                           t.Paint(Box(0, 0.42f, 0.8f, 0.2f, 0.1f), Rgba{170, 100, 50, 255});
                           t.Paint(Box(0, 0.1f, 0.14f, 0.8f, 0.03f), Rgba{250, 200, 40, 255});
                           t.Paint(Circle(0, 0.18f, 0.13f), Rgba{250, 230, 120, 255});
                           return t;
                       }});
    // The piggy bank's three piggies (the small pink one of the free steps, the golden one of the
    // paid steps and the big jewelled one), each also cracked in two, and the burst of its break.
    struct PiggyLook {
        // The ending of three sprite names: the whole piggy, the cracked one and the burst.
        const char* kind;
        Rgba body;
        // An alpha of 0 stands for no gem; the colour is then not used.
        Rgba gem;
    };
    const std::array<PiggyLook, 3> piggies = {{{"Free", {245, 150, 180, 255}, {255, 255, 255, 0}},
                                               {"Paid", {250, 200, 60, 255}, {255, 255, 255, 0}},
                                               {"Big", {190, 110, 220, 255}, {90, 220, 230, 255}}}};
    const auto piggy = [](const PiggyLook& look, bool cracked) {
        // The round body comes from Chip() and brings its rim and highlight. Snout, ear and feet
        // are shaded from the same body colour, so a new piggy needs just one colour for all of
        // them.
        Tile t = Chip(Circle(0, -0.05f, 0.72f), look.body);
        t.Paint(Circle(0.62f, -0.05f, 0.22f), Shade(look.body, 0.85f));
        t.Paint(Circle(0.68f, -0.05f, 0.05f), Rgba{90, 40, 60, 255});
        t.Paint(Box(-0.25f, 0.68f, 0.14f, 0.1f, 0.04f), Shade(look.body, 0.8f));
        t.Paint(Box(0.05f, 0.52f, 0.22f, 0.04f, 0.02f), Rgba{80, 40, 50, 255});
        t.Paint(Box(-0.35f, -0.78f, 0.1f, 0.12f, 0.03f), Shade(look.body, 0.75f));
        t.Paint(Box(0.3f, -0.78f, 0.1f, 0.12f, 0.03f), Shade(look.body, 0.75f));
        t.Paint(Circle(0.3f, 0.2f, 0.07f), Rgba{40, 30, 40, 255});
        // Tests the alpha of the row's gem. The diamond sits in the middle of the body, before the
        // crack, which would run over it.
        if (look.gem.a > 0) t.Paint(Polygon(4, 0.16f, 0.0f), look.gem);
        // Three short bars from top to bottom, shifted in turn to -0.05, 0.05 and -0.05, make a
        // jagged crack. They are 0.4 high and 0.35 apart, so each overlaps the next by 0.05 and
        // the crack has no breaks.
        if (cracked)
            for (int bolt = 0; bolt < 3; ++bolt)
                t.Paint(Box(-0.05f + 0.1f * static_cast<float>(bolt % 2), 0.4f - 0.35f * static_cast<float>(bolt),
                            0.05f, 0.2f, 0.01f),
                        Rgba{60, 30, 40, 255});
        return t;
    };
    for (const PiggyLook& look : piggies) {
        // [=] copies both the row and the drawing function. The plain and the cracked piggy come
        // from one function, so they cover each other exactly when the game swaps them.
        sprites.push_back({std::string("PiggyBank_Piggy_") + look.kind, [=] { return piggy(look, false); }});
        sprites.push_back({std::string("PiggyBank_Cracked_") + look.kind, [=] { return piggy(look, true); }});
        sprites.push_back({std::string("PiggyBank_Break_") + look.kind, [=] {
                               Tile t;
                               for (int ray = 0; ray < 8; ++ray) {
                                   // 0.785 is pi / 4 to three places, so the eight dots go once
                                   // round the circle.
                                   const float angle = static_cast<float>(ray) * 0.785f;
                                   t.Paint(Circle(0.6f * std::cos(angle), 0.6f * std::sin(angle), 0.16f), look.body);
                               }
                               t.Paint(Circle(0, 0, 0.3f), Rgba{255, 230, 120, 255});
                               return t;
                           }});
    }
    // The win streak: the ladder's chests (three first ones, four drawn between, the final
    // gold one), the temples, a balloon of the map button, and the cat with one to three balloons.
    const std::array<std::pair<const char*, Rgba>, 8> streakChests = {{{"WinStreak_Chest_Wood", {150, 100, 60, 255}},
                                                                       {"WinStreak_Chest_Copper", {190, 110, 70, 255}},
                                                                       {"WinStreak_Chest_Silver", {190, 195, 205, 255}},
                                                                       {"WinStreak_Chest_Blue", {70, 120, 210, 255}},
                                                                       {"WinStreak_Chest_Green", {70, 170, 90, 255}},
                                                                       {"WinStreak_Chest_Purple", {150, 80, 190, 255}},
                                                                       {"WinStreak_Chest_Red", {200, 60, 60, 255}},
                                                                       {"WinStreak_Chest_Gold", {240, 190, 40, 255}}}};
    for (size_t kind = 0; kind < streakChests.size(); ++kind)
        sprites.push_back(
            {streakChests[kind].first, [colour = streakChests[kind].second, kind] {
                 Tile t;
                 t.Paint(Box(0, -0.2f, 0.7f, 0.45f, 0.12f), colour);
                 t.Paint(Box(0, 0.36f, 0.72f, 0.2f, 0.12f), Rgba{90, 60, 30, 255});
                 t.Paint(Box(0, 0.05f, 0.1f, 0.6f, 0.03f), Rgba{255, 225, 120, 255});
                 // The clasp grows with the chest's place in the table, from 0.08 for the first to
                 // 0.15 for the eighth. Reordering the table therefore changes the pictures as
                 // well.
                 t.Paint(Circle(0, 0.08f, 0.08f + 0.01f * static_cast<float>(kind)), Rgba{255, 255, 255, 230});
                 return t;
             }});
    sprites.push_back({"WinStreakTemple", [] {
                           Tile t;
                           t.Paint(Box(0, -0.55f, 0.85f, 0.12f, 0.02f), Rgba{200, 170, 130, 255});
                           // Columns at -0.55, 0 and 0.55. The last temple has four thinner ones
                           // from -0.6 to 0.6 and a golden ball on its roof.
                           for (int column = 0; column < 3; ++column)
                               t.Paint(Box(-0.55f + 0.55f * static_cast<float>(column), -0.05f, 0.1f, 0.4f, 0.03f),
                                       Rgba{230, 210, 170, 255});
                           t.Paint(Box(0, 0.5f, 0.9f, 0.14f, 0.04f), Rgba{170, 80, 60, 255});
                           return t;
                       }});
    sprites.push_back({"WinStreakTempleFinal", [] {
                           Tile t;
                           t.Paint(Box(0, -0.55f, 0.9f, 0.12f, 0.02f), Rgba{240, 200, 80, 255});
                           for (int column = 0; column < 4; ++column)
                               t.Paint(Box(-0.6f + 0.4f * static_cast<float>(column), -0.05f, 0.08f, 0.4f, 0.03f),
                                       Rgba{250, 230, 150, 255});
                           t.Paint(Box(0, 0.48f, 0.95f, 0.14f, 0.04f), Rgba{220, 150, 30, 255});
                           t.Paint(Circle(0, 0.78f, 0.14f), Rgba{255, 240, 120, 255});
                           return t;
                       }});
    sprites.push_back({"WinStreakBalloon", [] {
                           Tile t;
                           t.Paint(Circle(0, 0.15f, 0.6f), Rgba{230, 70, 90, 255});
                           t.Paint(Circle(-0.2f, 0.35f, 0.14f), Rgba{255, 255, 255, 150});
                           t.Paint(Box(0, -0.6f, 0.03f, 0.3f, 0.01f), Rgba{250, 250, 250, 255});
                           return t;
                       }});
    for (int balloons = 1; balloons <= 3; ++balloons)
        sprites.push_back({"WinStreakCat_" + std::to_string(balloons), [balloons] {
                               Tile t;
                               const Rgba fur{240, 150, 60, 255};
                               for (int b = 0; b < balloons; ++b) {
                                   // 3 - balloons shifts the row so that the places fill from the
                                   // right: one balloon stands at 0.4, two at 0 and 0.4, three at
                                   // -0.4, 0 and 0.4. From picture to picture the balloons that
                                   // remain keep their places.
                                   const float x = -0.4f + 0.4f * static_cast<float>(b + (3 - balloons));
                                   t.Paint(Circle(x, 0.62f, 0.2f), Rgba{230, 70, 90, 255});
                               }
                               // The body and the head follow the balloons and lie over them where
                               // they overlap.
                               t.Paint(Circle(0, -0.35f, 0.45f), fur);
                               t.Paint(Circle(0, 0.1f, 0.32f), fur);
                               t.Paint(Box(-0.2f, 0.4f, 0.08f, 0.1f, 0.02f), fur);
                               t.Paint(Box(0.2f, 0.4f, 0.08f, 0.1f, 0.02f), fur);
                               t.Paint(Circle(-0.12f, 0.13f, 0.05f), Rgba{30, 30, 30, 255});
                               t.Paint(Circle(0.12f, 0.13f, 0.05f), Rgba{30, 30, 30, 255});
                               return t;
                           }});
    // The play-on bar's lanterns: a balloon kept glows, the one the loss would take is dark.
    for (const bool lit : {true, false})
        sprites.push_back({std::string("WinStreakLantern_") + (lit ? "On" : "Off"), [lit] {
                               Tile t;
                               t.Paint(Box(0, 0.72f, 0.25f, 0.08f, 0.02f), Rgba{90, 60, 30, 255});
                               // The lit and the dark lantern have the same outlines and differ in
                               // colour, so one can replace the other in place.
                               t.Paint(Circle(0, 0.0f, 0.62f), lit ? Rgba{255, 200, 70, 255} : Rgba{90, 90, 110, 255});
                               t.Paint(Circle(0, 0.05f, 0.3f), lit ? Rgba{255, 245, 190, 255} : Rgba{60, 60, 75, 255});
                               // The dark lantern also gets a red bar across it, so the two can be
                               // told apart without the glow.
                               if (!lit) t.Paint(Box(0, 0.0f, 0.6f, 0.06f, 0.02f), Rgba{200, 60, 60, 255});
                               t.Paint(Box(0, -0.7f, 0.3f, 0.06f, 0.02f), Rgba{90, 60, 30, 255});
                               return t;
                           }});
    // The endless treasure's steps: three chests growing richer along the chain (wood, silver,
    // gold), the padlock of a later step and the striped blind that covers its rewards.
    const std::array<std::pair<Rgba, Rgba>, 3> treasureChests = {{{{140, 90, 45, 255}, {200, 150, 70, 255}},
                                                                  {{150, 160, 175, 255}, {225, 230, 240, 255}},
                                                                  {{215, 160, 30, 255}, {255, 225, 90, 255}}}};
    for (size_t rank = 0; rank < treasureChests.size(); ++rank)
        sprites.push_back(
            {"EndlessTreasure_Chest_" + std::to_string(rank + 1), [chest = treasureChests[rank], rank] {
                 Tile t;
                 t.Paint(Box(0, -0.25f, 0.8f, 0.45f, 0.1f), chest.first);
                 // Lightened by 15 percent, so the lid stands out from the box in the chest's own
                 // colour: 140, 90, 45 becomes 161, 103, 51.
                 t.Paint(Box(0, 0.35f, 0.82f, 0.22f, 0.2f), Shade(chest.first, 1.15f));
                 t.Paint(Box(0, 0.12f, 0.84f, 0.05f, 0.01f), chest.second);
                 t.Paint(Box(0, -0.25f, 0.07f, 0.45f, 0.02f), chest.second);
                 t.Paint(Box(0, 0.0f, 0.14f, 0.16f, 0.04f), chest.second);
                 // One gem for the first chest, three for the last, from the left at -0.5, 0 and
                 // 0.5.
                 for (size_t gem = 0; gem <= rank; ++gem)
                     t.Paint(Circle(-0.5f + 0.5f * static_cast<float>(gem), -0.5f, 0.09f), Rgba{120, 220, 255, 230});
                 return t;
             }});
    sprites.push_back({"EndlessTreasure_Padlock", [] {
                           Tile t;
                           t.Paint(Ring(0.34f, 0.13f), Rgba{200, 170, 60, 255});
                           t.Paint(Box(0, -0.32f, 0.62f, 0.48f, 0.12f), Rgba{230, 190, 50, 255});
                           t.Paint(Box(0, -0.32f, 0.52f, 0.38f, 0.08f), Rgba{250, 215, 90, 255});
                           t.Paint(Circle(0, -0.24f, 0.11f), Rgba{80, 55, 20, 255});
                           t.Paint(Box(0, -0.45f, 0.04f, 0.14f, 0.02f), Rgba{80, 55, 20, 255});
                           return t;
                       }});
    sprites.push_back({"EndlessTreasure_Cover", [] {
                           Tile t;
                           t.Paint(Box(0, 0, 0.95f, 0.95f, 0.12f), Rgba{120, 70, 40, 255});
                           // Five slats from y = 0.72 down to -0.72, 0.36 apart and 0.26 high, so
                           // 0.10 of the dark ground shows between two of them. The even ones are
                           // lighter, which gives the stripes.
                           for (int slat = 0; slat < 5; ++slat)
                               t.Paint(Box(0, 0.72f - 0.36f * static_cast<float>(slat), 0.88f, 0.13f, 0.05f),
                                       slat % 2 == 0 ? Rgba{175, 110, 60, 255} : Rgba{155, 95, 50, 255});
                           t.Paint(Circle(0, 0, 0.22f), Rgba{250, 230, 170, 255});
                           t.Paint(Box(0, 0.05f, 0.05f, 0.1f, 0.02f), Rgba{120, 70, 40, 255});
                           t.Paint(Circle(0, -0.1f, 0.04f), Rgba{120, 70, 40, 255});
                           return t;
                       }});
    // The seven-level challenge: the prize's pile of coins, and the main screen's backdrop, a
    // sunny sea while a run is being played and a dusky one otherwise.
    sprites.push_back({"C7L1D_Reward", [] {
                           Tile t;
                           for (int coin = 0; coin < 3; ++coin) {
                               const float x = -0.4f + 0.4f * static_cast<float>(coin);
                               // The middle coin is raised to 0.1. The coins are painted from left
                               // to right, so the middle one lies over the left one and the right
                               // one over the middle.
                               const float y = coin == 1 ? 0.1f : -0.25f;
                               t.Paint(Circle(x, y, 0.42f), Rgba{190, 130, 20, 255});
                               // A smaller bright circle on a darker one gives each coin its rim
                               // of 0.08.
                               t.Paint(Circle(x, y, 0.34f), Rgba{250, 200, 50, 255});
                               t.Paint(Box(x, y, 0.06f, 0.2f, 0.02f), Rgba{190, 130, 20, 255});
                           }
                           return t;
                       }});
    for (const bool playing : {true, false})
        sprites.push_back(
            {playing ? "C7L1D_EventBackground" : "C7L1D_DefaultBackground", [playing] {
                 Tile t;
                 t.Paint(Box(0, 0.35f, 1.0f, 0.65f, 0.0f), playing ? Rgba{130, 200, 245, 255} : Rgba{90, 90, 140, 255});
                 // Sun or moon: the same circle in another colour. Both backdrops share all their
                 // shapes, so nothing moves when the game changes from one to the other.
                 t.Paint(Circle(0.6f, 0.6f, 0.2f), playing ? Rgba{255, 230, 90, 255} : Rgba{230, 230, 250, 255});
                 t.Paint(Box(0, -0.65f, 1.0f, 0.35f, 0.0f), playing ? Rgba{40, 130, 200, 255} : Rgba{40, 60, 110, 255});
                 // Four short pale lines at -0.75, -0.25, 0.25 and 0.75, in the sea just under the
                 // horizon at y = -0.3.
                 for (int wave = 0; wave < 4; ++wave)
                     t.Paint(Box(-0.75f + 0.5f * static_cast<float>(wave), -0.45f, 0.15f, 0.025f, 0.02f),
                             Rgba{255, 255, 255, 150});
                 return t;
             }});
    // The enchanted path's reward chests: three enchanted caskets (moss, violet, midnight) with a
    // glowing rune on the lid, one more star for each.
    const std::array<std::pair<Rgba, Rgba>, 3> pathChests = {{{{70, 120, 80, 255}, {170, 230, 150, 255}},
                                                              {{110, 70, 150, 255}, {220, 170, 255, 255}},
                                                              {{40, 50, 110, 255}, {140, 210, 255, 255}}}};
    for (size_t rank = 0; rank < pathChests.size(); ++rank)
        sprites.push_back(
            {"EnchantedPath_Chest_" + std::to_string(rank + 1), [chest = pathChests[rank], rank] {
                 Tile t;
                 t.Paint(Box(0, -0.28f, 0.78f, 0.42f, 0.14f), chest.first);
                 // The rounding of 0.3 is larger than the half height of 0.2. Box() then keeps the
                 // full height in the middle but lets the ends taper to blunt tips at about 0.78
                 // instead of 0.80, which gives the lid its lens shape.
                 t.Paint(Box(0, 0.3f, 0.8f, 0.2f, 0.3f), Shade(chest.first, 1.2f));
                 t.Paint(Box(0, 0.08f, 0.82f, 0.04f, 0.01f), chest.second);
                 t.Paint(Circle(0, 0.32f, 0.13f), chest.second);
                 t.Paint(Circle(0, 0.32f, 0.06f), Rgba{255, 255, 255, 230});
                 t.Paint(Box(0, -0.18f, 0.12f, 0.14f, 0.04f), chest.second);
                 // One light for the first casket, two for the second, three for the third.
                 for (size_t pip = 0; pip <= rank; ++pip)
                     t.Paint(Circle(-0.5f + 0.5f * static_cast<float>(pip), -0.62f, 0.08f), Rgba{255, 240, 150, 235});
                 return t;
             }});
    // The recipes are drawn here, one at a time, and each tile is freed once its file is written,
    // so the memory needed does not grow with the number of sprites.
    for (const Sprite& sprite : sprites) {
        const std::string file = folder + "/" + sprite.name + ".png";
        // A failure is reported and counted, and the loop goes on, so one run names all the files
        // that could not be written.
        if (!sprite.draw().Save(file)) {
            std::fprintf(stderr, "sprite_art: %s could not be written: %s\n", file.c_str(), IMG_GetError());
            ++failed;
        }
    }
    // Layered kinds without a figure count here as well, so a script that checks the exit code
    // learns of a gap in the tables and not just of a failed write.
    return failed == 0 ? 0 : 1;
}
