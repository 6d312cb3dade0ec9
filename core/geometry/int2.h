#pragma once
// A cell coordinate of the board (x to the right, y upward), or the null coordinate that stands
// for no cell. Reading x or y of the null coordinate is a mistake and raises NullReferenceError.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/geometry/Asix3D.h"
#include "core/utilities/NullReferenceError.h"
#include "platform/base/Vector.h"

namespace ombrix::gameplay::match3 {

enum class Side : int32_t;

struct int2 {
    enum class DistanceType : int32_t { Four = 0, Eight = 1 };

    int32_t _x = 0;
    int32_t _y = 0;
    bool isNull = false;

    static const int2 zero;
    static const int2 right;
    static const int2 up;
    static const int2 left;
    static const int2 down;
    static const int2 one;
    static const int2 Null;
    static constexpr std::string_view nullText = "null";

    constexpr int2() = default;
    constexpr int2(int32_t x, int32_t y) : _x(x), _y(y) {}

    int32_t X() const { return isNull ? throw brintel::NullReferenceError() : _x; }
    int32_t Y() const { return isNull ? throw brintel::NullReferenceError() : _y; }
    void X(int32_t x) {
        if (isNull) throw brintel::NullReferenceError();
        _x = x;
    }
    void Y(int32_t y) {
        if (isNull) throw brintel::NullReferenceError();
        _y = y;
    }

    bool operator==(const int2& d) const {
        if (isNull || d.isNull) return isNull == d.isNull;
        return _x == d._x && _y == d._y;
    }
    bool Equals(const int2& d) const { return *this == d; }

    int2 operator*(int32_t k) const { return {X() * k, Y() * k}; }
    friend int2 operator*(int32_t k, const int2& c) { return c * k; }
    int2 operator+(const int2& d) const { return {X() + d.X(), Y() + d.Y()}; }
    int2 operator-(const int2& d) const { return {X() - d.X(), Y() - d.Y()}; }
    int2 operator+(Side side) const;
    int2 operator-(Side side) const;

    bool IsItHit(int32_t minX, int32_t minY, int32_t maxX, int32_t maxY) const {
        return minX <= X() && X() <= maxX && minY <= Y() && Y() <= maxY;
    }
    int32_t FourSideDistanceTo(const int2& d) const;
    int32_t EightSideDistanceTo(const int2& d) const;
    int32_t DistanceTo(const int2& d, DistanceType type) const;

    // By x, then by y.
    int32_t CompareTo(const int2& d) const;
    bool operator<(const int2& d) const { return CompareTo(d) < 0; }

    int32_t GetHashCode() const;
    std::string ToString() const;
    // "null" or the first "(x, y)" anywhere in the text; otherwise std::invalid_argument.
    static int2 Parse(std::string_view text);

    int2 XtoY() const { return {Y(), X()}; }
    platform::Vector2 ToVector2() const { return {static_cast<float>(X()), static_cast<float>(Y())}; }
    explicit operator platform::Vector2() const { return ToVector2(); }
    // The cell laid into a plane at depth 0; inverse swaps x and y first. An unknown plane
    // gives the zero vector.
    platform::Vector3 ToVector3(brintel::Asix3D plane, bool inverse) const;

    // Moving the null coordinate gives the null coordinate.
    int2 Up(int32_t s) const { return isNull ? Null : int2(_x, _y + s); }
    int2 Down(int32_t s) const { return isNull ? Null : int2(_x, _y - s); }
    int2 Right(int32_t s) const { return isNull ? Null : int2(_x + s, _y); }
    int2 Left(int32_t s) const { return isNull ? Null : int2(_x - s, _y); }

private:
    static constexpr int2 makeNull() {
        int2 n;
        n.isNull = true;
        return n;
    }
};

inline constexpr int2 int2::zero{0, 0};
inline constexpr int2 int2::right{1, 0};
inline constexpr int2 int2::up{0, 1};
inline constexpr int2 int2::left{-1, 0};
inline constexpr int2 int2::down{0, -1};
inline constexpr int2 int2::one{1, 1};
inline constexpr int2 int2::Null = int2::makeNull();

}  // namespace ombrix::gameplay::match3

template <>
struct std::hash<ombrix::gameplay::match3::int2> {
    size_t operator()(const ombrix::gameplay::match3::int2& c) const noexcept {
        return static_cast<size_t>(static_cast<uint32_t>(c.GetHashCode()));
    }
};
