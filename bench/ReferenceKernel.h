#pragma once
// A plain match-3 kernel that shares no code with the game: a grid of colour ids, the search for
// every swap that makes a line, and one swap resolved to rest (match, clear, drop, refill from a
// seeded generator, again until nothing matches). It is the yardstick the board benchmarks divide
// by, so that their figures read the same on a fast machine and a slow one: each reports how many
// times this kernel's work one frame or one move of the real board costs.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmora_bench {

// A small seeded generator (SplitMix64): the kernel's boards and refills are the same in every run.
class KernelRandom {
public:
    explicit KernelRandom(uint64_t seed) : state_(seed) {}
    // A colour id in [0, colours).
    uint8_t Colour(int colours);

private:
    uint64_t state_;
};

struct KernelSwap {
    int x = 0;
    int y = 0;
    // To the right neighbour when true, to the one below otherwise.
    bool horizontal = true;
    bool operator==(const KernelSwap&) const = default;
};

// A rectangle of colour ids, row after row; `empty` marks a cleared cell during a resolve.
class ColourGrid {
public:
    static constexpr uint8_t empty = 0xFF;
    // A line of this many of one colour, in a row or a column, matches.
    static constexpr int matchLength = 3;

    ColourGrid(int width, int height)
        : width_(width), height_(height), cells_(std::size_t(width) * std::size_t(height), empty) {}
    // Filled from the generator with no line standing at the start.
    static ColourGrid Seeded(int width, int height, int colours, KernelRandom& random);

    int width() const { return width_; }
    int height() const { return height_; }
    uint8_t at(int x, int y) const { return cells_[Index(x, y)]; }
    void set(int x, int y, uint8_t colour) { cells_[Index(x, y)] = colour; }

    // Every swap of two neighbours that leaves a line behind, row by row.
    std::vector<KernelSwap> FindSwaps() const;
    // Plays the swap and resolves the board to rest; the number of cascade passes it took.
    int Resolve(const KernelSwap& swap, int colours, KernelRandom& random);

private:
    std::size_t Index(int x, int y) const { return std::size_t(y) * std::size_t(width_) + std::size_t(x); }
    void Swap(const KernelSwap& swap);
    // Whether the cell stands in a line of its colour.
    bool InLine(int x, int y) const;
    // Marks every cell of every line; false when there is none.
    bool MarkLines(std::vector<uint8_t>& marked) const;
    // Cleared cells are filled by the cells above them falling, then from the generator at the top.
    void DropAndRefill(int colours, KernelRandom& random);

    int width_;
    int height_;
    std::vector<uint8_t> cells_;
};

}  // namespace velmora_bench
