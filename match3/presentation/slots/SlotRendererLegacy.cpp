/*
 * Builds a flat background mesh for a list of board cells and hands it to the object's mesh filter
 * and renderer. Adding or replacing cells only raises the dirty flag, and the next update does one
 * rebuild. A rebuild lays out a quad for each distinct cell, merges the points neighbours share,
 * finds the open sides and corners, applies the insets, then hangs textured strips and corner
 * pieces on the moved points. That order matters: the border search reads neighbour flags that the
 * corner-contact stage may clear, and pieces are placed from points already inset.
 */
#include "match3/presentation/slots/SlotRendererLegacy.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <stdexcept>

#include "match3/presentation/slots/RoundedSlotMesh.h"
#include "platform/render/Renderers.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

namespace {

using platform::Vector2;
using platform::Vector3;

constexpr float Cell = RoundedSlotMesh::SlotSize;

struct Point {
    Vector3 position;
    Vector2 uv2;
};

// Four point indices and the key the triangles are ordered by; pieces index a list of their own
// until it is appended.
struct Face {
    int32_t sortID = 0;
    int32_t bl = 0, br = 0, tl = 0, tr = 0;
    bool visible = true;

    // Returns the face's own index slot, so a caller can repoint that corner; null for a straight
    // side.
    int32_t* Corner(Side side) {
        switch (side) {
            case Side::TopRight: return &tr;
            case Side::TopLeft: return &tl;
            case Side::BottomRight: return &br;
            case Side::BottomLeft: return &bl;
            default: return nullptr;
        }
    }
    // The two points of a straight side.
    std::optional<std::pair<int32_t, int32_t>> Border(Side side) const {
        switch (side) {
            case Side::Right: return std::make_pair(br, tr);
            case Side::Left: return std::make_pair(bl, tl);
            case Side::Top: return std::make_pair(tr, tl);
            case Side::Bottom: return std::make_pair(bl, br);
            default: return std::nullopt;
        }
    }
};

// near holds the sides where a neighbour was found; a side missing from it is open. A diagonal
// flag can be cleared later though the neighbour exists, so that both cells treat that corner as
// open.
struct Cellish {
    int2 coord;
    Side near = Side::Null;
    int32_t sortID = 0;
    Face face;
};

// cell is an index because the cell list grows while borders are being added. outer tells a convex
// corner from a concave one and is not read for straight sides.
struct Border {
    size_t cell;
    Side side;
    bool outer;
};

bool LegacyHasSide(Side flags, Side side) { return (flags & side) == side; }

// Moves a point on a straight side by that side's amount: in from the right and the top, out
// to the right and up from the left and the bottom.
void MoveOnSide(Vector3& position, Side side, float right, float left, float top, float bottom) {
    if (side == Side::Right) position.x -= Cell * right;
    if (side == Side::Left) position.x += Cell * left;
    if (side == Side::Top) position.y -= Cell * top;
    if (side == Side::Bottom) position.y += Cell * bottom;
}

}  // namespace

void SlotRendererLegacy::AddSlot(int2 c) {
    // A cell already held leaves both the list and the dirty flag as they are.
    if (std::find(slots.begin(), slots.end(), c) != slots.end()) return;
    slots.push_back(c);
    isDirty = true;
}

void SlotRendererLegacy::AddSlots(const std::vector<int2>& coordinates) {
    for (const int2 c : coordinates) AddSlot(c);
    isDirty = true;
}

void SlotRendererLegacy::Rebuild(const std::vector<int2>& coordinates) {
    slots = coordinates;
    isDirty = true;
}

void SlotRendererLegacy::Test() { Rebuild(RoundedSlotMesh::TestShapeSlots()); }

platform::Mesh& SlotRendererLegacy::MeshToWrite() {
    if (!mesh) mesh = std::make_shared<platform::Mesh>(gameObject().name() + "_SRMesh");
    return *mesh;
}

// The dirty flag stays as it was, so a rebuild already asked for still runs at the next update.
void SlotRendererLegacy::Clear() {
    slots.clear();
    MeshToWrite().clear();
    auto* filter = gameObject().getComponent<platform::MeshFilter>();
    if (!filter) filter = &gameObject().addComponent<platform::MeshFilter>();
    filter->mesh = mesh;
}

void SlotRendererLegacy::update() {
    if (isDirty) RebuildImmediate();
}

float SlotRendererLegacy::BorderSize(Side side) const {
    switch (side) {
        case Side::Right: return sizeRight;
        case Side::Left: return sizeLeft;
        case Side::Top: return sizeTop;
        case Side::Bottom: return sizeBottom;
        default: return 0.0f;
    }
}

// The corner tables are read from the piece's point of view: a convex top-right corner shows the
// atlas's bottom-right piece.
const platform::Rect& SlotRendererLegacy::OuterCornerRect(Side side) const {
    switch (side) {
        case Side::TopRight: return oBR;
        case Side::TopLeft: return oBL;
        case Side::BottomRight: return oTR;
        case Side::BottomLeft: return oTL;
        default: throw std::invalid_argument("The side is straight");
    }
}

const platform::Rect& SlotRendererLegacy::InnerCornerRect(Side side) const {
    switch (side) {
        case Side::TopRight: return iTL;
        case Side::TopLeft: return iTR;
        case Side::BottomRight: return iBL;
        case Side::BottomLeft: return iBR;
        default: throw std::invalid_argument("The side is straight");
    }
}

const platform::Rect& SlotRendererLegacy::BorderRect(Side side) const {
    switch (side) {
        case Side::Right: return BR;
        case Side::Left: return BL;
        case Side::Top: return BT;
        case Side::Bottom: return BB;
        default: throw std::invalid_argument("The side is not straight");
    }
}

// Kept whole: its stages (each opened by a comment) rework the same point and face lists in
// turn, and the order they run in is the mesh's layout.
void SlotRendererLegacy::RebuildImmediate() {
    auto& target = MeshToWrite();
    target.clear();

    // Cells in list order, each with four points of its own for now.
    std::vector<Point> points;
    std::vector<Cellish> cells;
    std::map<std::pair<int32_t, int32_t>, size_t> cellAt;
    for (const int2 c : slots) {
        if (cellAt.contains({c._x, c._y})) continue;
        // Ascending keys order the faces from the top row down and left to right within a row: (2,
        // 3) gives -298, (3, 3) gives -297 and (0, 2) gives -200. This holds while the cells span
        // fewer than 100 columns.
        Cellish cell{c, Side::Null, c._x - 100 * c._y, {}};
        // Neighbours are looked up in the full slot list, since the cell list holds only the cells
        // handled so far.
        for (const Side s : Sides::all)
            if (std::find(slots.begin(), slots.end(), c + s) != slots.end()) cell.near |= s;
        cell.face = {cell.sortID,
                     static_cast<int32_t>(points.size()),
                     static_cast<int32_t>(points.size() + 1),
                     static_cast<int32_t>(points.size() + 2),
                     static_cast<int32_t>(points.size() + 3),
                     innerMesh};
        const float x = static_cast<float>(c._x) * Cell, y = static_cast<float>(c._y) * Cell;
        points.push_back({{x, y, 0}, {}});
        points.push_back({{x + Cell, y, 0}, {}});
        points.push_back({{x, y + Cell, 0}, {}});
        points.push_back({{x + Cell, y + Cell, 0}, {}});
        cellAt.emplace(std::make_pair(c._x, c._y), cells.size());
        cells.push_back(cell);
    }

    // One point per position, in order of first appearance.
    {
        std::vector<Point> shared;
        std::map<std::pair<float, float>, int32_t> at;
        std::vector<int32_t> remap(points.size());
        for (size_t i = 0; i < points.size(); ++i) {
            const auto key = std::make_pair(points[i].position.x, points[i].position.y);
            const auto found = at.find(key);
            if (found != at.end()) {
                remap[i] = found->second;
                continue;
            }
            remap[i] = static_cast<int32_t>(shared.size());
            at.emplace(key, remap[i]);
            shared.push_back(points[i]);
        }
        // Two cells side by side go from eight points to six: the right cell's bl, index 4,
        // becomes 1, the left cell's br. Moving a shared point then moves both faces, so no gap
        // opens between them.
        points = std::move(shared);
        for (auto& cell : cells)
            for (int32_t* corner : {&cell.face.bl, &cell.face.br, &cell.face.tl, &cell.face.tr})
                *corner = remap[*corner];
    }

    auto cellOf = [&](int2 c) -> Cellish* {
        const auto found = cellAt.find({c._x, c._y});
        return found == cellAt.end() ? nullptr : &cells[found->second];
    };
    const bool anyOffset = offsetLeft > 0 || offsetRight > 0 || offsetTop > 0 || offsetBottom > 0;
    const bool noOffset = offsetLeft == 0 && offsetRight == 0 && offsetTop == 0 && offsetBottom == 0;

    // Cells that touch only at a corner keep apart when the sides are pulled in.
    if (anyOffset) {
        // Only the two upper diagonals are tried, so a contact is handled once, from its lower
        // cell. That cell takes a copy of the touching point and the upper one keeps the original.
        // Both lose the diagonal flag, so the border search finds a convex corner on each.
        for (auto& cell : cells) {
            for (const auto& [diagonal, side] :
                 {std::make_pair(Side::TopRight, Side::Right), std::make_pair(Side::TopLeft, Side::Left)}) {
                if (!LegacyHasSide(cell.near, diagonal) || LegacyHasSide(cell.near, side) ||
                    LegacyHasSide(cell.near, Side::Top))
                    continue;
                int32_t* corner = cell.face.Corner(diagonal);
                points.push_back(points[static_cast<size_t>(*corner)]);
                *corner = static_cast<int32_t>(points.size() - 1);
                if (auto* other = cellOf(cell.coord + diagonal)) other->near &= ~Sides::Mirror(diagonal);
                cell.near &= ~diagonal;
            }
        }
    }

    // A lone cell yields four straight sides and four convex corners. Of two cells side by side,
    // each yields three sides and two corners, because the outline runs straight on where they
    // meet.
    std::vector<Border> borders;
    for (size_t i = 0; i < cells.size(); ++i) {
        const Side near = cells[i].near;
        for (const Side s : Sides::all) {
            if (LegacyHasSide(near, s)) continue;
            const bool left = !LegacyHasSide(near, Sides::Rotate(s, 1)),
                       right = !LegacyHasSide(near, Sides::Rotate(s, -1));
            // With just one of the two adjoining straight sides open, the outline passes this
            // corner in a straight line and needs no piece. With both open the corner is convex,
            // with neither it is concave, so left alone tells which.
            if (Sides::IsSlanted(s) && left != right) continue;
            borders.push_back({i, s, left});
        }
    }

    // With no insets, the two empty quarters beside a corner contact take concave pieces.
    if (noOffset) {
        const size_t original = cells.size();
        // A filler stands for an empty cell and lends only the one corner that its border reads;
        // its other corner indices stay 0.
        auto filler = [&](int2 c, Side corner, int32_t point) {
            Cellish made{c, Side::Null, 0, {}};
            *made.face.Corner(corner) = point;
            cells.push_back(made);
            borders.push_back({cells.size() - 1, corner, false});
        };
        for (size_t i = 0; i < original; ++i) {
            // Copied, because adding a filler can reallocate the list.
            const Cellish cell = cells[i];
            if (LegacyHasSide(cell.near, Side::TopRight) && !LegacyHasSide(cell.near, Side::Right) &&
                !LegacyHasSide(cell.near, Side::Top)) {
                // A piece goes diagonally outward from its corner: the filler on the right, at its
                // top left, draws into the empty quarter above the cell, and the filler above
                // draws into the quarter on the right.
                filler(cell.coord + Side::Right, Side::TopLeft, cell.face.tr);
                filler(cell.coord + Side::Top, Side::BottomRight, cell.face.tr);
            }
            if (LegacyHasSide(cell.near, Side::TopLeft) && !LegacyHasSide(cell.near, Side::Left) &&
                !LegacyHasSide(cell.near, Side::Top)) {
                filler(cell.coord + Side::Left, Side::TopRight, cell.face.tl);
                filler(cell.coord + Side::Top, Side::BottomLeft, cell.face.tl);
            }
        }
    }

    // Insets: each point of an open side moves once, shared points move every face they serve.
    for (const Side s : Sides::straight) {
        // Cells (0, 0) and (1, 0) with open tops share the point at (0.7, 0.7). With offsetTop 0.1
        // its y goes down to 0.63 once; moving it for each border would take it to 0.56.
        std::vector<int32_t> moving;
        for (const auto& border : borders) {
            if (border.side != s) continue;
            const auto ends = cells[border.cell].face.Border(s);
            for (const int32_t p : {ends->first, ends->second})
                if (std::find(moving.begin(), moving.end(), p) == moving.end()) moving.push_back(p);
        }
        for (const int32_t p : moving)
            MoveOnSide(points[static_cast<size_t>(p)].position, s, offsetRight, offsetLeft, offsetTop, offsetBottom);
    }

    std::vector<Face> pieces;
    std::vector<Point> piecePoints;
    // Adds a w by h quad around centre, its corners mapped to the corners of rect, and returns its
    // index so that the caller can still trim it.
    auto piece = [&](int32_t sortID, Vector2 centre, float w, float h, const platform::Rect& rect) {
        const auto first = static_cast<int32_t>(piecePoints.size());
        piecePoints.push_back({{centre.x - w / 2, centre.y - h / 2, 0}, {rect.x, rect.y}});
        piecePoints.push_back({{centre.x + w / 2, centre.y - h / 2, 0}, {rect.x + rect.width, rect.y}});
        piecePoints.push_back({{centre.x - w / 2, centre.y + h / 2, 0}, {rect.x, rect.y + rect.height}});
        piecePoints.push_back({{centre.x + w / 2, centre.y + h / 2, 0}, {rect.x + rect.width, rect.y + rect.height}});
        pieces.push_back({sortID, first, first + 1, first + 2, first + 3, true});
        return pieces.size() - 1;
    };

    for (const Side d : Sides::slanted) {
        if (BorderSize(Sides::Horizontal(d)) == 0 || BorderSize(Sides::Vertical(d)) == 0) continue;
        const float sx = static_cast<float>(Sides::X(d)), sy = static_cast<float>(Sides::Y(d));
        // With sizeRight 0.2 and sizeTop 0.1, a convex corner at (0.7, 0.7) gets a piece 0.14 by
        // 0.07 centred at (0.77, 0.735), which fills the gap between the ends of the two strips.
        const float w = Cell * (sx > 0 ? sizeRight : sizeLeft), h = Cell * (sy > 0 ? sizeTop : sizeBottom);
        for (const auto& border : borders) {
            if (border.side != d) continue;
            auto& cell = cells[border.cell];
            const int32_t* corner = cell.face.Corner(d);
            const auto& p = points[static_cast<size_t>(*corner)].position;
            piece(cell.sortID, {p.x + sx * w / 2, p.y + sy * h / 2}, w, h,
                  border.outer ? OuterCornerRect(d) : InnerCornerRect(d));
        }
    }

    for (const Side s : Sides::straight) {
        const float size = BorderSize(s);
        if (size == 0) continue;
        const Vector2 out = Sides::ToVector2(s);
        for (const auto& border : borders) {
            if (border.side != s) continue;
            const auto& cell = cells[border.cell];
            const auto ends = cell.face.Border(s);
            const auto& p0 = points[static_cast<size_t>(ends->first)].position;
            const auto& p1 = points[static_cast<size_t>(ends->second)].position;
            const bool across = Sides::IsVertical(s);
            // Measured between the inset points, so the strip is as long as the side has become.
            const float w = across ? std::fabs(p0.x - p1.x) : Cell * size;
            const float h = across ? Cell * size : std::fabs(p0.y - p1.y);
            const Vector2 centre = Vector2((p0.x + p1.x) / 2, (p0.y + p1.y) / 2) + out * (0.5f * Cell * size);
            const size_t made = piece(cell.sortID, centre, w, h, BorderRect(Sides::Mirror(s)));
            // A concave corner follows at an end: the strip leaves the corner square free.
            for (const int k : {-1, 1}) {
                if (!LegacyHasSide(cell.near, Sides::Rotate(s, k))) continue;
                // For a right side with a neighbour at the top right, the end is the top: its two
                // points come down by sizeBottom, the width of the strip under that neighbour.
                const Side end = Sides::Rotate(s, 2 * k);
                const auto endPoints = pieces[made].Border(end);
                // An end gives way by the width of the strip that meets it across the corner.
                for (const int32_t p : {endPoints->first, endPoints->second})
                    MoveOnSide(piecePoints[static_cast<size_t>(p)].position, end, sizeLeft, sizeRight, sizeBottom,
                               sizeTop);
            }
        }
    }

    // Fillers get no face: their coordinates are empty cells, which the lookup does not hold.
    std::vector<Face> faces;
    for (size_t i = 0; i < cells.size(); ++i)
        if (cellAt.contains({cells[i].coord._x, cells[i].coord._y}) &&
            cellAt.at({cells[i].coord._x, cells[i].coord._y}) == i)
            faces.push_back(cells[i].face);
    // Taken before the piece points are appended: after 6 cell points, a piece's index 0 becomes
    // 6.
    const auto offset = static_cast<int32_t>(points.size());
    for (auto& made : pieces) {
        for (int32_t* corner : {&made.bl, &made.br, &made.tl, &made.tr}) *corner += offset;
        faces.push_back(made);
    }
    // Only cell points are marked, before the piece points join, so the pieces keep their atlas
    // coordinates.
    for (auto& point : points) point.uv2 = Vector2(-1.0f, 0.0f);
    points.insert(points.end(), piecePoints.begin(), piecePoints.end());

    std::vector<Vector3> vertices;
    std::vector<Vector2> uv1, uv2;
    for (const auto& point : points) {
        vertices.push_back(point.position);
        uv1.emplace_back(point.position.x / Cell, point.position.y / Cell);
        uv2.push_back(point.uv2);
    }
    // Pieces were made one side at a time, and this gathers a cell's pieces behind its face. The
    // sort has to be stable: equal keys keep the order face, corners, strips.
    std::stable_sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) { return a.sortID < b.sortID; });
    std::vector<int32_t> triangles;
    for (const auto& face : faces) {
        if (!face.visible) continue;
        // Both triangles turn clockwise with y up and share the edge from br to tl.
        triangles.insert(triangles.end(), {face.br, face.bl, face.tl, face.tl, face.tr, face.br});
    }
    // Vertices go first, because the colour list is sized by the count they give the mesh.
    target.setVertices(std::move(vertices));
    target.setColors(std::vector<platform::Color32>(target.vertexCount(), platform::Color32::FromColor(color)));
    target.setTriangles(std::move(triangles));
    target.setUVs(0, std::move(uv1));
    target.setUVs(1, std::move(uv2));
    target.recalculateNormals();

    auto* filter = gameObject().getComponent<platform::MeshFilter>();
    if (!filter) filter = &gameObject().addComponent<platform::MeshFilter>();
    filter->mesh = mesh;
    auto* renderer = gameObject().getComponent<platform::MeshRenderer>();
    if (!renderer) renderer = &gameObject().addComponent<platform::MeshRenderer>();
    // With the flag off, the renderer keeps the material it has; one added just above gets none
    // from here.
    if (rewriteMaterial) renderer->sharedMaterial = material;
    renderer->sortingLayerID = sorting.layerID;
    renderer->sortingOrder = sorting.order;
    isDirty = false;
}

}  // namespace ombrix::gameplay::match3
