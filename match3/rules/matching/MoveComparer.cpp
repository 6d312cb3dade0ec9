#include "match3/rules/matching/MoveComparer.h"

#include <functional>

namespace ombrix::gameplay::match3 {

namespace {

// Boost's combiner: cheap, and it spreads the bits of small coordinates.
size_t Combine(size_t seed, size_t value) { return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2)); }

size_t HashOf(int2 coordinate) { return std::hash<int2>{}(coordinate); }

// By x, then by y; a null coordinate (which has neither) after any other.
bool ComesFirst(int2 a, int2 b) {
    if (a.isNull || b.isNull) return !a.isNull && b.isNull;
    return a.X() < b.X() || (a.X() == b.X() && a.Y() < b.Y());
}

}  // namespace

bool MoveComparer::Equals(const Move* x, const Move* y) const {
    if (x == y) return true;
    if (x == nullptr || y == nullptr) return false;
    return (x->A == y->A && x->B == y->B) || (x->A == y->B && x->B == y->A);
}

size_t MoveComparer::GetHashCode(const Move& move) const {
    const bool aFirst = ComesFirst(move.A, move.B);
    const int2 first = aFirst ? move.A : move.B;
    const int2 second = aFirst ? move.B : move.A;
    return Combine(HashOf(first), HashOf(second));
}

}  // namespace ombrix::gameplay::match3
