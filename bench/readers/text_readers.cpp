/*
 * Measures how the time to parse a flat JSON object changes with its number of members, by running
 * one benchmark at two sizes and naming it in a ratio.
 */
#include "base/format.h"
#include "base/json.h"
#include "growth.h"

#include <string>

namespace {

using namespace Base;

const int kBaseMembers = Bench::Sized(100, 50);

/// An object of that many members: the shape whose keys once cost their square.
std::string ObjectText(int members) {
    std::string text = "{";
    for (int i = 0; i < members; ++i) {
        text += Format("\"k{0}\":0,", 100'000'000 + i);
    }
    // The comma after the last member becomes the closing brace. This relies on at least one
    // member, since otherwise the last character is the opening brace.
    text.back() = '}';
    return text;
}

void ParseObjectMembers(benchmark::State& state) {
    const std::string text = ObjectText(kBaseMembers * static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseJson(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ParseObjectMembers)->Arg(Readers::kOnce)->Arg(Readers::kHundred);

} // namespace

std::vector<Bench::Ratio> Readers::TextRatios() {
    return {Growth("JSON object, members", "ParseObjectMembers")};
}
