/*
 * Builds a grid of colours with no line in it, finds the swaps that make one and plays a swap to
 * rest. Seeding, swap search and cascade passes share one line test, so they agree on what a match
 * is. Colours come from the caller's generator, which advances one step per draw, so the same seed
 * and order of draws give the same cascade.
 */
#include "bench/ReferenceKernel.h"

namespace velmora_bench {

namespace {

// A cascade ends with probability one; this bound only keeps a broken kernel from spinning.
constexpr int maxPasses = 1000;

}  // namespace

uint8_t KernelRandom::Colour(int colours) {
    state_ += 0x9E3779B97F4A7C15ull;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // `colours` must be 1 to 255: zero would divide by zero, and 256 could yield 255, the id of
    // `empty`.
    return static_cast<uint8_t>(z % static_cast<uint64_t>(colours));
}

ColourGrid ColourGrid::Seeded(int width, int height, int colours, KernelRandom& random) {
    ColourGrid grid(width, height);
    // The row can rule out one colour and the column another, so three colours always leave one
    // that fits; with two the redraw might never end.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            // Cells before this one hold no line, so a line here must end here.
            do grid.set(x, y, random.Colour(colours));
            while (grid.InLine(x, y));
    return grid;
}

bool ColourGrid::InLine(int x, int y) const {
    const uint8_t colour = at(x, y);
    if (colour == empty) return false;
    int run = 1;
    for (int left = x - 1; left >= 0 && at(left, y) == colour; --left) ++run;
    for (int right = x + 1; right < width_ && at(right, y) == colour; ++right) ++run;
    if (run >= matchLength) return true;
    // Counted afresh: two in the row and two in the column make no line.
    run = 1;
    for (int up = y - 1; up >= 0 && at(x, up) == colour; --up) ++run;
    for (int down = y + 1; down < height_ && at(x, down) == colour; ++down) ++run;
    return run >= matchLength;
}

void ColourGrid::Swap(const KernelSwap& swap) {
    const int otherX = swap.horizontal ? swap.x + 1 : swap.x;
    const int otherY = swap.horizontal ? swap.y : swap.y + 1;
    const uint8_t first = at(swap.x, swap.y);
    set(swap.x, swap.y, at(otherX, otherY));
    set(otherX, otherY, first);
}

std::vector<KernelSwap> ColourGrid::FindSwaps() const {
    std::vector<KernelSwap> found;
    ColourGrid trial = *this;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            for (const bool horizontal : {true, false}) {
                const KernelSwap swap{x, y, horizontal};
                const int otherX = horizontal ? x + 1 : x;
                const int otherY = horizontal ? y : y + 1;
                if (otherX >= width_ || otherY >= height_ || at(x, y) == at(otherX, otherY)) continue;
                trial.Swap(swap);
                if (trial.InLine(x, y) || trial.InLine(otherX, otherY)) found.push_back(swap);
                // The same swap again restores the trial board for the next pair.
                trial.Swap(swap);
            }
    return found;
}

bool ColourGrid::MarkLines(std::vector<uint8_t>& marked) const {
    bool any = false;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            // Nothing is cleared while marking, so a cell where a row and a column cross counts
            // for both.
            const bool inLine = InLine(x, y);
            marked[Index(x, y)] = inLine ? 1 : 0;
            any = any || inLine;
        }
    return any;
}

void ColourGrid::DropAndRefill(int colours, KernelRandom& random) {
    for (int x = 0; x < width_; ++x) {
        // `landing` is the lowest unfilled row. In a column of five with colours only in rows 0
        // and 2, row 2 falls to 4, row 0 to 3, and rows 2 to 0 are refilled.
        int landing = height_ - 1;
        for (int y = height_ - 1; y >= 0; --y) {
            const uint8_t colour = at(x, y);
            if (colour == empty) continue;
            set(x, landing, colour);
            if (landing != y) set(x, y, empty);
            --landing;
        }
        for (int y = landing; y >= 0; --y) set(x, y, random.Colour(colours));
    }
}

int ColourGrid::Resolve(const KernelSwap& swap, int colours, KernelRandom& random) {
    // The swap is not checked: one that makes no line stays played and gives 0 passes.
    Swap(swap);
    std::vector<uint8_t> marked(cells_.size(), 0);
    int passes = 0;
    while (passes < maxPasses && MarkLines(marked)) {
        for (std::size_t i = 0; i < cells_.size(); ++i)
            if (marked[i]) cells_[i] = empty;
        DropAndRefill(colours, random);
        ++passes;
    }
    return passes;
}

}  // namespace velmora_bench
