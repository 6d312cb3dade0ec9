/*
 * Builds the filled background of a set of cells: a quad per cell, pulled in from its open sides,
 * and round them a border of strips and rounded corner fans. Fill hands the work to an Outline,
 * whose quads refer to a common list of points by index, so moving a point moves each quad that
 * holds it. The order of steps matters: corners are shared before they are inset, strips copy the
 * inset edges, and corners then move the strips' outer ends to where the arcs begin and stop. Fans
 * go to the builder at once, ahead of the cells and strips.
 */
#include "match3/presentation/slots/RoundedSlotMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <unordered_map>

#include "core/geometry/Side.h"

namespace ombrix::gameplay::match3 {

namespace {

using platform::Vector2;

constexpr float DegToRad = 3.14159265358979f / 180.0f;
// A fan moves a little more than one even step each time, so rounding never leaves a sliver
// of an extra step at the end of the arc.
constexpr float ArcStepSlack = 0.1f;

// A corner point of the outline: where the grid puts it, and how far it was pulled in.
struct MeshPoint {
    Vector2 position;
    Vector2 offset;
    Vector2 Position() const { return position + offset; }
    // Takes the offset back out, so that Position() then returns the given place.
    void SetPosition(Vector2 value) { position = value - offset; }
};

// Four point indices of a quad; a negative index is a corner not made yet.
struct Quad {
    std::array<int32_t, 4> corners{-1, -1, -1, -1};

    // Only the diagonal sides name a corner.
    static int Slot(Side side) {
        switch (side) {
            case Side::BottomLeft: return 0;
            case Side::BottomRight: return 1;
            case Side::TopLeft: return 2;
            case Side::TopRight: return 3;
            default: return -1;
        }
    }
    int32_t At(Side side) const {
        const int slot = Slot(side);
        return slot < 0 ? -1 : corners[static_cast<size_t>(slot)];
    }
    void Set(Side side, int32_t point) {
        const int slot = Slot(side);
        if (slot >= 0) corners[static_cast<size_t>(slot)] = point;
    }
};

struct CellFace {
    Quad quad;
    int2 coord;
    Side fill = Side::Null;
};

struct Strip {
    Quad quad;
    int32_t face = 0;
    Side side = Side::Null;
};

bool HasSide(Side flags, Side side) { return (flags & side) == side; }

// The signed shortest turn from a to b, in (-180, 180].
float ShortestTurn(float a, float b) {
    // fmod keeps the sign of b - a, so a negative result is first lifted by a full turn. From 0 to
    // 270 gives -90, and from 350 to 10 gives 20.
    float turn = std::fmod(b - a, 360.0f);
    if (turn < 0.0f) turn += 360.0f;
    return turn > 180.0f ? turn - 360.0f : turn;
}

Vector2 OnArc(Vector2 c, float rho, float degrees) {
    return {c.x + rho * std::cos(degrees * DegToRad), c.y + rho * std::sin(degrees * DegToRad)};
}

// Good for one Build only, since faces, points and strips pile up in the members and are not
// cleared. Points are held by index because points_ grows while quads are being made.
class Outline {
public:
    Outline(MeshBuilder& builder, const RoundedSlotMeshSettings& settings) : builder_(builder), settings_(settings) {}

    RoundedSlotMesh::Fitted Build(const std::vector<int2>& points, const std::vector<int2>& excluded,
                                  std::unordered_set<int32_t>& slotHash) {
        slotHash.clear();
        for (const int2 c : points) slotHash.insert(RoundedSlotMesh::Key(c));
        const auto fitted = Fit();
        MakeFaces(points, slotHash);
        ShareCorners();
        Inset(excluded, fitted.borderSize);
        if (fitted.borderSize > 0.0f) {
            MakeStrips(fitted.borderSize);
            MakeCorners(fitted);
        }
        for (const auto& face : faces_) Emit(face.quad);
        for (const auto& strip : strips_) Emit(strip.quad);
        builder_.Optimize(settings_.optimizeMesh);
        builder_.sizeForUVGeneration = 0.0f;
        builder_.GenerateUVBurst();
        return fitted;
    }

private:
    // The radii may not pass half of what the offset leaves of a cell; a negative radius counts
    // as none. An offset past half a cell leaves a negative limit, and so no border at all.
    RoundedSlotMesh::Fitted Fit() const {
        const float limit = (RoundedSlotMesh::SlotSize - 2.0f * settings_.offset) / 2.0f;
        auto clamp = [limit](float r) { return r < 0.0f ? 0.0f : std::min(r, limit); };
        RoundedSlotMesh::Fitted fitted;
        fitted.outerCornerRadius = clamp(settings_.outerCornerRadius);
        fitted.innerCornerRadius = clamp(settings_.innerCornerRadius);
        // Outer radius 0.2 and inner radius 0.1, both within the limit, give max(0.025, 0.1) =
        // 0.1. A border of at least half the outer radius also keeps the outer arc beyond the
        // point its fan starts from.
        fitted.borderSize = std::max(fitted.innerCornerRadius * 0.25f, fitted.outerCornerRadius * 0.5f);
        return fitted;
    }

    void MakeFaces(const std::vector<int2>& points, const std::unordered_set<int32_t>& cells) {
        std::map<int64_t, int2> ordered;
        // Orders the faces by row, then by x, and drops duplicates, so faceAt_ and faces_ stay in
        // step. Keys are distinct while the x values span less than 10000.
        for (const int2 c : points) ordered.emplace(static_cast<int64_t>(c._x) + static_cast<int64_t>(c._y) * 10000, c);
        for (const auto& [key, c] : ordered) {
            faceAt_.emplace(c, static_cast<int32_t>(faces_.size()));
            faces_.push_back({Quad{}, c, RoundedSlotMesh::FillAt(cells, c)});
        }
    }

    int32_t NewPoint(MeshPoint point = {}) {
        points_.push_back(point);
        return static_cast<int32_t>(points_.size() - 1);
    }

    // The second quad's corner if it has one, else the first's, else a new point; both quads
    // then hold that one point.
    void PairPoints(Quad& a, Side sideA, Quad& b, Side sideB) {
        int32_t shared = b.At(sideB);
        if (shared < 0) shared = a.At(sideA);
        if (shared < 0) shared = NewPoint();
        a.Set(sideA, shared);
        b.Set(sideB, shared);
    }

    // Each face links only to its right and top neighbours; the links to its left and bottom are
    // made from those cells' side. In a full two by two block the middle becomes one point held by
    // four quads, while two cells that touch only diagonally keep separate points.
    void ShareCorners() {
        const bool centred = settings_.fromSlotCenter;
        for (auto& face : faces_) {
            if (HasSide(face.fill, Side::Right)) {
                // at() throws for a cell without a face; the fill and faceAt_ must come from the
                // same points.
                auto& right = faces_[static_cast<size_t>(faceAt_.at(face.coord + int2::right))];
                PairPoints(face.quad, Side::TopRight, right.quad, Side::TopLeft);
                PairPoints(face.quad, Side::BottomRight, right.quad, Side::BottomLeft);
            }
            if (HasSide(face.fill, Side::Top)) {
                auto& top = faces_[static_cast<size_t>(faceAt_.at(face.coord + int2::up))];
                PairPoints(face.quad, Side::TopRight, top.quad, Side::BottomRight);
                PairPoints(face.quad, Side::TopLeft, top.quad, Side::BottomLeft);
            }
            for (auto& corner : face.quad.corners)
                if (corner < 0) corner = NewPoint();
            const int2 c = face.coord;
            Point(face.quad.At(Side::BottomLeft)).position = RoundedSlotMesh::CoordToVector(c, centred);
            Point(face.quad.At(Side::BottomRight)).position = RoundedSlotMesh::CoordToVector(c + int2::right, centred);
            Point(face.quad.At(Side::TopLeft)).position = RoundedSlotMesh::CoordToVector(c + int2::up, centred);
            Point(face.quad.At(Side::TopRight)).position = RoundedSlotMesh::CoordToVector(c + int2::one, centred);
        }
    }

    float InsetOf(const std::vector<int2>& excluded, int2 neighbour, float borderSize) const {
        // In this mode the cell retreats by the border as well, so the strip's outer edge stops at
        // the plain offset. Otherwise the border reaches out past the inset edge, and only then do
        // excluded neighbours matter.
        if (settings_.inset == RoundedSlotMeshSettings::Inset::OffsetAndBorder) return settings_.offset + borderSize;
        const bool facesExcluded = std::find(excluded.begin(), excluded.end(), neighbour) != excluded.end();
        return facesExcluded ? settings_.excludedOffset : settings_.offset;
    }

    // Only the named component is written: a shared corner takes its x from one face and its y
    // from another, which is what pulls a concave corner in on both axes.
    void Inset(const std::vector<int2>& excluded, float borderSize) {
        // Take cells (0, 0), (1, 0) and (0, 1) with an inset of 0.1. The point all three share
        // gets y -0.1 from the open top of (1, 0) and x -0.1 from the open right side of (0, 1),
        // while (0, 0) writes nothing to it.
        for (const auto& face : faces_) {
            const auto& q = face.quad;
            const int2 c = face.coord;
            if (!HasSide(face.fill, Side::Right)) {
                const float v = InsetOf(excluded, c + int2::right, borderSize);
                Point(q.At(Side::BottomRight)).offset.x = -v;
                Point(q.At(Side::TopRight)).offset.x = -v;
            }
            if (!HasSide(face.fill, Side::Left)) {
                const float v = InsetOf(excluded, c + int2::left, borderSize);
                Point(q.At(Side::BottomLeft)).offset.x = v;
                Point(q.At(Side::TopLeft)).offset.x = v;
            }
            if (!HasSide(face.fill, Side::Top)) {
                const float v = InsetOf(excluded, c + int2::up, borderSize);
                Point(q.At(Side::TopLeft)).offset.y = -v;
                Point(q.At(Side::TopRight)).offset.y = -v;
            }
            if (!HasSide(face.fill, Side::Bottom)) {
                const float v = InsetOf(excluded, c + int2::down, borderSize);
                Point(q.At(Side::BottomLeft)).offset.y = v;
                Point(q.At(Side::BottomRight)).offset.y = v;
            }
        }
    }

    // Each strip's inner edge is the face's own edge; its outer edge is a copy moved out by
    // the border.
    void MakeStrips(float borderSize) {
        for (const Side s : Sides::straight) {
            const Vector2 out = Sides::ToVector2(s) * borderSize;
            for (size_t f = 0; f < faces_.size(); ++f) {
                if (HasSide(faces_[f].fill, s)) continue;
                Strip strip{Quad{}, static_cast<int32_t>(f), s};
                const Side left = Sides::Rotate(s, 1), right = Sides::Rotate(s, -1);
                auto& faceQuad = faces_[f].quad;
                PairPoints(faceQuad, left, strip.quad, Sides::Rotate(Sides::Mirror(s), -1));
                PairPoints(faceQuad, right, strip.quad, Sides::Rotate(Sides::Mirror(s), 1));
                // The outer points belong to this strip alone, even where the next strip ends at
                // the same place, so a corner can move one end without dragging a neighbour along.
                strip.quad.Set(left, MovedCopy(faceQuad.At(left), out));
                strip.quad.Set(right, MovedCopy(faceQuad.At(right), out));
                stripAt_.emplace(StripKey(strip.face, s), static_cast<int32_t>(strips_.size()));
                strips_.push_back(strip);
            }
        }
    }

    int32_t MovedCopy(int32_t from, Vector2 by) {
        // The copy keeps the point's offset, so the outer edge follows the inset only if Inset has
        // already run.
        MeshPoint copy = points_[static_cast<size_t>(from)];
        copy.position += by;
        return NewPoint(copy);
    }

    static int64_t StripKey(int32_t face, Side side) {
        return static_cast<int64_t>(face) * 256 + static_cast<int64_t>(side);
    }
    // Null when the coordinate is no cell or that side has a neighbour. The pointer goes into
    // strips_, so it is usable only once MakeStrips has finished adding.
    Strip* StripOf(int2 coord, Side side) {
        const auto face = faceAt_.find(coord);
        if (face == faceAt_.end()) return nullptr;
        const auto strip = stripAt_.find(StripKey(face->second, side));
        return strip == stripAt_.end() ? nullptr : &strips_[static_cast<size_t>(strip->second)];
    }

    void MakeCorners(const RoundedSlotMesh::Fitted& fitted) {
        for (const Side d : Sides::slanted) {
            const Side sL = Sides::Rotate(d, 1), sR = Sides::Rotate(d, -1);
            for (const auto& face : faces_) {
                const int32_t p = face.quad.At(d);
                if (!HasSide(face.fill, sL) && !HasSide(face.fill, sR)) {
                    OuterCorner(p, d, StripOf(face.coord, sL), StripOf(face.coord, sR), fitted);
                } else if (!HasSide(face.fill, d) && HasSide(face.fill, sL) && HasSide(face.fill, sR)) {
                    // At a notch the strips belong to the neighbours: for a top-right one, the
                    // right strip of the cell above and the top strip of the cell to the right.
                    InnerCorner(p, d, StripOf(face.coord + sL, sR), StripOf(face.coord + sR, sL), fitted);
                }
            }
        }
    }

    void MoveTo(const Strip* strip, Side corner, Vector2 to) {
        if (strip) Point(strip->quad.At(corner)).SetPosition(to);
    }

    void OuterCorner(int32_t point, Side d, const Strip* left, const Strip* right,
                     const RoundedSlotMesh::Fitted& fitted) {
        const float r = fitted.outerCornerRadius, b = fitted.borderSize;
        const Vector2 p = Point(point).Position();
        // Places the centre so that the arc touches both strips' outer edges. For a top-right
        // corner with p (0, 0), b 0.1 and r 0.2, c is (-0.1, -0.1) and the arc runs from (-0.1,
        // 0.1) to (0.1, -0.1). Those become the strips' outer ends, and the fan from p fills the
        // wedge between them.
        const Vector2 c = p + Sides::ToVector2(d) * (b - r);
        // Without a radius c is where the two outer edges cross, so moving both strip ends there
        // closes the corner with no fan.
        if (r <= 0.0f) {
            MoveTo(left, d, c);
            MoveTo(right, d, c);
            return;
        }
        const auto alpha = static_cast<float>(Sides::ToAngle(Sides::Rotate(d, 1)));
        const auto beta = static_cast<float>(Sides::ToAngle(Sides::Rotate(d, -1)));
        MoveTo(left, d, OnArc(c, r, alpha));
        MoveTo(right, d, OnArc(c, r, beta));
        RoundedSlotMesh::AddFan(builder_, p, c, r, alpha, beta, settings_.outerCornerDetails, settings_.color);
    }

    void InnerCorner(int32_t point, Side d, const Strip* left, const Strip* right,
                     const RoundedSlotMesh::Fitted& fitted) {
        const float r = fitted.innerCornerRadius, b = fitted.borderSize;
        const Vector2 p = Point(point).Position();
        // The centre lies outside the cells and the arc bulges back toward p. For a top-right
        // notch with p (0, 0), b 0.1 and r 0.2, c is (0.3, 0.3) and the arc runs from (0.1, 0.3)
        // to (0.3, 0.1).
        const Vector2 c = p + Sides::ToVector2(d) * (b + r);
        const Side leftCorner = Sides::Rotate(d, -2), rightCorner = Sides::Rotate(d, 2);
        if (r <= 0.0f) {
            MoveTo(left, leftCorner, c);
            MoveTo(right, rightCorner, c);
            return;
        }
        const Side back = Sides::Mirror(d);
        // The sweep is opposite to OuterCorner's, 180 to 270 degrees against 90 to 0 at a
        // top-right corner. With the centre on the far side of the arc, both fans still wind
        // clockwise like the quads.
        const auto alpha = static_cast<float>(Sides::ToAngle(Sides::Rotate(back, -1)));
        const auto beta = static_cast<float>(Sides::ToAngle(Sides::Rotate(back, 1)));
        MoveTo(left, leftCorner, OnArc(c, r, alpha));
        MoveTo(right, rightCorner, OnArc(c, r, beta));
        RoundedSlotMesh::AddFan(builder_, p, c, r, alpha, beta, settings_.innerCornerDetails, settings_.color);
    }

    void Emit(const Quad& quad) {
        // Each quad writes its own four vertices, so sharing a point keeps places equal but does
        // not share a vertex here.
        const int first = builder_.currentVertCount();
        for (const Side corner : {Side::BottomLeft, Side::TopLeft, Side::BottomRight, Side::TopRight})
            builder_.AddVert(Point(quad.At(corner)).Position(), settings_.color);
        builder_.AddTriangle(first, first + 1, first + 2);
        builder_.AddTriangle(first + 1, first + 3, first + 2);
    }

    MeshPoint& Point(int32_t index) { return points_[static_cast<size_t>(index)]; }

    MeshBuilder& builder_;
    const RoundedSlotMeshSettings& settings_;
    std::vector<MeshPoint> points_;
    std::vector<CellFace> faces_;
    std::unordered_map<int2, int32_t> faceAt_;
    std::vector<Strip> strips_;
    std::unordered_map<int64_t, int32_t> stripAt_;
};

}  // namespace

platform::Vector2 RoundedSlotMesh::CoordToVector(int2 c, bool fromSlotCenter) {
    // The result is the cell's bottom-left corner, whereas BorderRenderer's CoordToVector gives
    // the centre.
    const float h = fromSlotCenter ? 0.5f : 0.0f;
    return {(static_cast<float>(c._x) - h) * SlotSize, (static_cast<float>(c._y) - h) * SlotSize};
}

// c need not be in the set itself; the result has a bit for each neighbour that is, diagonals
// included.
Side RoundedSlotMesh::FillAt(const std::unordered_set<int32_t>& cells, int2 c) {
    Side fill = Side::Null;
    for (const Side s : Sides::all)
        if (cells.contains(Key(c + s))) fill |= s;
    return fill;
}

RoundedSlotMesh::Fitted RoundedSlotMesh::Fill(MeshBuilder& builder, const std::vector<int2>& points,
                                              const std::vector<int2>& excluded,
                                              const RoundedSlotMeshSettings& settings,
                                              std::unordered_set<int32_t>& slotHash) {
    // slotHash is emptied and left holding the keys of the points, ready for the caller's own
    // neighbour tests. The returned radii are the ones used after limiting.
    return Outline(builder, settings).Build(points, excluded, slotHash);
}

const std::vector<int2>& RoundedSlotMesh::TestShapeSlots() {
    // Twelve cells with a hole at (1, 1) and a single cell on top at (1, 3), so both outer and
    // inner corners occur.
    static const std::vector<int2> slots{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {2, 1},
                                         {3, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}, {1, 3}};
    return slots;
}

const std::vector<int2>& RoundedSlotMesh::TestLineSlots() {
    // One straight row, which has outer corners at its two ends and no inner ones.
    static const std::vector<int2> slots{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
    return slots;
}

void RoundedSlotMesh::AddFan(MeshBuilder& builder, platform::Vector2 q, platform::Vector2 c, float rho, float alpha,
                             float beta, int32_t steps, platform::Color32 color) {
    const int hub = builder.currentVertCount();
    builder.AddVert(q, color);
    // No steps draw the arc as one chord.
    const float step = steps == 0 ? std::numeric_limits<float>::infinity()
                                  : std::fabs(ShortestTurn(alpha, beta) / static_cast<float>(steps)) + ArcStepSlack;
    int arc = 0;
    float theta = alpha;
    // A 90 degree arc from 90 to 0 in 4 steps has a step of 22.6 and puts points at 90, 67.4, 44.8
    // and 22.2. The 22.2 left is less than a step, so theta becomes beta itself, and that exact
    // assignment lets the float comparison end the loop. With the last point added below, five arc
    // points make four triangles.
    while (theta != beta) {
        builder.AddVert(OnArc(c, rho, theta), color);
        ++arc;
        const float remaining = ShortestTurn(theta, beta);
        theta = std::fabs(remaining) < step ? beta : theta + (remaining < 0.0f ? -step : step);
    }
    builder.AddVert(OnArc(c, rho, beta), color);
    ++arc;
    for (int j = 1; j < arc; ++j) builder.AddTriangle(hub, hub + j, hub + j + 1);
}

}  // namespace ombrix::gameplay::match3
