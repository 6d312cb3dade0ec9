// The text reader's parse over nested and over wide text: the time per character should not
// grow with the depth of the blocks (each character is seen by the innermost level only) nor
// with the length of the text.
#include <benchmark/benchmark.h>

#include <string>

#include "core/serialization/Reader.h"

namespace {

using brintel::serialization::Reader;

// Blocks nested `depth` deep, each holding one keyed entry beside the next block.
std::string Nested(int64_t depth) {
    std::string text;
    for (int64_t level = 0; level < depth; ++level) text += R"({"n":"1","k":)";
    text += "{}";
    text += std::string(static_cast<size_t>(depth), '}');
    return text;
}

// One block of `items` small blocks side by side.
std::string Wide(int64_t items) {
    std::string text = "{";
    for (int64_t i = 0; i < items; ++i) text += R"({"n":")" + std::to_string(i) + R"("},)";
    return text + "}";
}

void ParseNested(benchmark::State& state) {
    const std::string text = Nested(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(Reader::Parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(ParseNested)->Arg(16)->Arg(64)->Arg(Reader::maxBlockDepth - 1);

void ParseWide(benchmark::State& state) {
    const std::string text = Wide(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(Reader::Parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(ParseWide)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
