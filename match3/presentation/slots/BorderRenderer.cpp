/*
 * Draws a textured frame round a set of cells as loose quads: strips on the open cell sides, then
 * squares at the corners. Rebuild and AddPoints only store cells and mark the shape dirty;
 * FillMesh makes the geometry later and records the hash of what it drew, so an unchanged list can
 * be skipped. The part table is resolved before any quad is made, and a side or corner without an
 * entry stays bare. Strips come before corners because each corner square shortens the two strips
 * that run into it.
 */
#include "match3/presentation/slots/BorderRenderer.h"

#include <algorithm>
#include <array>
#include <map>

#include "match3/presentation/slots/RoundedSlotMesh.h"

namespace ombrix::gameplay::match3 {

namespace {

using platform::Vector2;

constexpr float HalfSlot = RoundedSlotMesh::SlotSize / 2.0f;

bool HasFlag(PartType flags, int32_t flag) { return (static_cast<int32_t>(flags) & flag) == flag; }
bool Has(Side flags, Side side) { return (flags & side) == side; }

// One strip or corner square: its corners by diagonal, in the order bottom-left, bottom-right,
// top-left, top-right, with their texture coordinates.
struct BorderFace {
    int2 slot;
    Side side = Side::Null;
    std::array<Vector2, 4> corners;
    std::array<Vector2, 4> uvs;

    static size_t Index(Side corner) {
        switch (corner) {
            case Side::BottomLeft: return 0;
            case Side::BottomRight: return 1;
            case Side::TopLeft: return 2;
            default: return 3;
        }
    }
    Vector2& At(Side corner) { return corners[Index(corner)]; }
    Vector2& UV(Side corner) { return uvs[Index(corner)]; }

    void Shape(Vector2 centre, Vector2 half) {
        At(Side::BottomLeft) = {centre.x - half.x, centre.y - half.y};
        At(Side::BottomRight) = {centre.x + half.x, centre.y - half.y};
        At(Side::TopLeft) = {centre.x - half.x, centre.y + half.y};
        At(Side::TopRight) = {centre.x + half.x, centre.y + half.y};
    }

    // Each corner takes the rectangle's corner that the part's turn brings round to it.
    void GenerateUV(const platform::Rect& rect, int32_t rotation) {
        const float hw = rect.width / 2.0f, hh = rect.height / 2.0f;
        // A diagonal's vector is plus or minus 1 on both axes, so centre plus half size lands on a
        // rectangle corner. With rotation 2, a quarter turn, the quad's bottom-right corner takes
        // the picture's top-right, and the quad's right edge shows the picture's top.
        for (const Side q : Sides::slanted) {
            const Vector2 u = Sides::ToVector2(Sides::Rotate(q, rotation));
            UV(q) = {rect.x + hw + hw * u.x, rect.y + hh + hh * u.y};
        }
    }

    // A strip cut to a corner square: the named points take the square's x on a horizontal
    // strip and its y on a vertical one.
    void CutTo(Side a, Side b, Vector2 m) {
        const bool horizontal = side == Side::Top || side == Side::Bottom;
        for (const Side corner : {a, b}) {
            if (horizontal)
                At(corner).x = m.x;
            else
                At(corner).y = m.y;
        }
    }
};

}  // namespace

bool BorderRenderer::Part::Overlaps(match3::Side side, bool inner) const {
    const auto value = static_cast<int32_t>(side);
    if (Sides::IsStraight(side)) return HasFlag(partType, value);
    // TopRight is 16: as an inner corner it tests 16, as an outer one 16 * 16 = 256, which is
    // OuterTopRight. A combined type such as Outer, 3840, contains that bit and matches too.
    if (Sides::IsSlanted(side)) return HasFlag(partType, inner ? value : value * 16);
    return false;
}

void BorderRenderer::Rebuild(const std::vector<int2>& coordinates) {
    points = coordinates;
    // GetHash never returns NoHash, so while no hash is recorded this holds for any list and a
    // pending change isn't lost.
    if (GetHash() != pointsHash) SetDirty();
}

void BorderRenderer::RebuildImmediate(const std::vector<int2>& coordinates) {
    points = coordinates;
    SetDirty();
    RebuildImmediate();
}

// The search also sees cells added earlier in the same loop, so repeats within the input are
// dropped. A null list adds nothing but still marks the shape dirty.
void BorderRenderer::AddPoints(const std::vector<int2>* coordinates) {
    if (coordinates)
        for (const int2 c : *coordinates)
            if (std::find(points.begin(), points.end(), c) == points.end()) points.push_back(c);
    SetDirty();
}

// Answers from the keys FillMesh stored, so after Rebuild or AddPoints it still describes an
// earlier fill until the mesh is filled again.
bool BorderRenderer::IsThereSlot(int2 c) const { return slotHash.contains(RoundedSlotMesh::Key(c)); }

match3::Side BorderRenderer::GetFillAtPoint(int2 c) const { return RoundedSlotMesh::FillAt(slotHash, c); }

int32_t BorderRenderer::GetHash() const {
    if (points.empty()) return 0;
    uint32_t h = 0;
    for (const int2 p : points) {
        const auto value = static_cast<uint32_t>(p.GetHashCode());
        h ^= value + 0x9e3779b9u + (h << 6) + (h >> 2);
    }
    // 0 and the no-hash mark stand for no cells and for nothing drawn; a list of cells never
    // takes either.
    const auto hash = static_cast<int32_t>(h);
    return hash == 0 || hash == NoHash ? 1 : hash;
}

// Skips the fill only when the cells are the ones last drawn: any change that went round the
// dirty mark (cleared points, an animation frame) still draws.
bool BorderRenderer::IsCached() const { return pointsHash != NoHash && pointsHash == GetHash(); }

platform::Vector2 BorderRenderer::CoordToVector(int2 c) const {
    const float h = fromSlotCenter ? 0.0f : 0.5f;
    return {(static_cast<float>(c._x) + h) * RoundedSlotMesh::SlotSize,
            (static_cast<float>(c._y) + h) * RoundedSlotMesh::SlotSize};
}

// Resolves up to twelve entries: four straight sides, four inner corners and four outer ones. The
// first matching row of parts wins, so the table's order is its priority.
void BorderRenderer::CalcPartData() {
    if (!partData) partData.emplace();
    partData->clear();
    auto resolve = [this](match3::Side side, bool inner) {
        for (const auto& part : parts) {
            if (part.partType == PartType::None || !part.Overlaps(side, inner)) continue;
            const int32_t rotation = part.textureSide == match3::Side::Null
                                         ? 0
                                         : Sides::GetDirectionIndex(part.textureSide) - Sides::GetDirectionIndex(side);
            partData->push_back({side, inner, part.rect, rotation, part.scale, part.offset});
            return;
        }
    };
    for (const auto side : Sides::straight) resolve(side, false);
    for (const auto side : Sides::slanted) resolve(side, true);
    for (const auto side : Sides::slanted) resolve(side, false);
}

bool BorderRenderer::GetPartData(match3::Side side, bool inner, PartData& data) const {
    data = {};
    if (!partData) return false;
    for (const auto& entry : *partData) {
        if (entry.side != side || entry.inner != inner) continue;
        data = entry;
        return true;
    }
    return false;
}

void BorderRenderer::OnValidate() {
    // FillMesh resolves the table only when there is none, so edited parts would go unseen without
    // this call.
    CalcPartData();
    // A new part table draws anew even over the same cells.
    SetDirty();
    Shape2DBehaviour::OnValidate();
}

void BorderRenderer::Color(const platform::Color32& color) {
    if (color == Color()) return;
    m_Color = color.ToColor();
    SetDirty();
}

// Kept whole: one pass over the border's parts that writes the mesh, the order of its writes
// being the mesh's layout.
void BorderRenderer::FillMesh(MeshBuilder& builder) {
    if (!partData) CalcPartData();
    // Recorded before the empty check, so an empty list also counts as drawn, with hash 0.
    pointsHash = GetHash();
    if (points.empty()) return;
    slotHash.clear();
    for (const int2 c : points) slotHash.insert(RoundedSlotMesh::Key(c));
    std::map<int64_t, int2> ordered;
    // Sorts by row, then by x, and drops duplicates, which would otherwise double their strips.
    // Cell (3, 2) gets key 20003; keys stay distinct while the x values span less than 10000.
    for (const int2 c : points) ordered.emplace(static_cast<int64_t>(c._x) + static_cast<int64_t>(c._y) * 10000, c);
    std::vector<std::pair<int2, match3::Side>> slots;
    for (const auto& [key, c] : ordered) slots.emplace_back(c, GetFillAtPoint(c));

    std::vector<BorderFace> faces;
    if (m_BorderSize > 0.0f) {
        std::map<std::pair<int64_t, int32_t>, size_t> stripAt;
        auto stripKey = [](int2 c, match3::Side s) {
            return std::make_pair(static_cast<int64_t>(c._x) * 100000 + c._y, static_cast<int32_t>(s));
        };
        for (const auto s : Sides::straight) {
            PartData data;
            if (!GetPartData(s, false, data)) continue;
            const Vector2 v = Sides::ToVector2(s);
            // Half the thickness: size 0.1 at scale 1 gives 0.05. The strip is centred on the
            // cell's edge, so without offsets half of it lies over the cell and half outside.
            const float across = m_BorderSize * data.scale / 2.0f;
            const Vector2 half = Sides::IsVertical(s) ? Vector2(HalfSlot, across) : Vector2(across, HalfSlot);
            for (const auto& [c, fill] : slots) {
                if (Has(fill, s)) continue;
                BorderFace face{c, s, {}, {}};
                face.Shape(CoordToVector(c) + v * (m_Offset + HalfSlot + data.offset), half);
                face.GenerateUV(data.uv, data.rotation);
                stripAt.emplace(stripKey(c, s), faces.size());
                faces.push_back(face);
            }
        }
        auto strip = [&](int2 c, match3::Side s) -> BorderFace* {
            const auto found = stripAt.find(stripKey(c, s));
            return found == stripAt.end() ? nullptr : &faces[found->second];
        };
        // Kept apart from faces, because growing that vector could move the strips that the
        // pointers from strip() address.
        std::vector<BorderFace> corners;
        auto square = [&](int2 c, match3::Side s, const PartData& data, float size, float shift) {
            BorderFace face{c, s, {}, {}};
            const float half = size * data.scale / 2.0f;
            face.Shape(CoordToVector(c) + Sides::ToVector2(s) * (m_Offset + HalfSlot + data.offset + shift),
                       {half, half});
            face.GenerateUV(data.uv, data.rotation);
            return face;
        };
        for (const auto s : Sides::slanted) {
            const auto sL = Sides::Rotate(s, 1), sR = Sides::Rotate(s, -1);
            for (const auto& [c, fill] : slots) {
                PartData data;
                // Both side neighbours are absent, so the cell juts out, even if another touches
                // it diagonally. With fromSlotCenter, no offsets, size 0.1 and scale 1, the
                // top-right square of cell (0, 0) is centred half a slot out, and the top strip's
                // right end moves back to HalfSlot - 0.05.
                if (!Has(fill, sL) && !Has(fill, sR)) {
                    if (m_OuterCornerSize <= 0.0f || !GetPartData(s, false, data)) continue;
                    auto face = square(c, s, data, m_OuterCornerSize, m_OuterCornerOffset);
                    const Vector2 m = face.At(Sides::Mirror(s));
                    if (auto* left = strip(c, sL)) left->CutTo(s, Sides::Rotate(s, -2), m);
                    if (auto* right = strip(c, sR)) right->CutTo(s, Sides::Rotate(s, 2), m);
                    corners.push_back(face);
                } else if (!Has(fill, s) && Has(fill, sL) && Has(fill, sR)) {
                    // A notch: both side neighbours exist but the diagonal one doesn't. The edges
                    // meeting here belong to those neighbours, so at a top-right notch the square
                    // cuts the right strip of the cell above and the top strip of the cell to the
                    // right.
                    if (!GetPartData(s, true, data)) continue;
                    auto face = square(c, s, data, m_InnerCornerSize, m_InnerCornerOffset);
                    const Vector2 m = face.At(s);
                    const auto n = Sides::Mirror(s);
                    if (auto* left = strip(c + sL, sR)) left->CutTo(n, Sides::Rotate(n, 2), m);
                    if (auto* right = strip(c + sR, sL)) right->CutTo(n, Sides::Rotate(n, -2), m);
                    corners.push_back(face);
                }
            }
        }
        faces.insert(faces.end(), corners.begin(), corners.end());
    }

    const auto color = Color();
    for (auto& face : faces) {
        // Quads share no vertices, since neighbouring ones need their own texture coordinates.
        // This corner order makes both triangles clockwise.
        const int first = builder.currentVertCount();
        for (const auto corner :
             {match3::Side::BottomLeft, match3::Side::TopLeft, match3::Side::BottomRight, match3::Side::TopRight})
            builder.AddVert(face.At(corner), color, face.UV(corner), Vector2(), platform::Vector3(0, 0, 1),
                            platform::Vector4(1, 1, 1, 1));
        builder.AddTriangle(first, first + 1, first + 2);
        builder.AddTriangle(first + 1, first + 3, first + 2);
    }
    builder.Optimize(optimizeMesh);
}

}  // namespace ombrix::gameplay::match3
