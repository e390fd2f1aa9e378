/*
 * Compares parsing a JSON object with parsing an array that has as many elements and as many
 * bytes, so that the ratio shows what the member names cost and not the length of the text.
 */
#include "base/format.h"
#include "base/json.h"
#include "support/ratio.h"

#include <cstdint>
#include <string>

namespace {

using namespace Base;

const int kMembers = Bench::Sized(100'000, 1'000);

/// `{"k100000":0,...}`: twelve bytes a member.
std::string ObjectText() {
    std::string text = "{";
    for (int i = 0; i < kMembers; ++i) {
        // Counting from 100,000 keeps the keys distinct and at six digits, up to k199999.
        text += Format("\"k{0}\":0,", 100'000 + i);
    }
    // The closing brace replaces the last comma, which needs at least one member.
    text.back() = '}';
    return text;
}

/// `[10000000000,...]`: twelve bytes a number, as long as the object.
std::string ArrayText() {
    std::string text = "[";
    for (int i = 0; i < kMembers; ++i) {
        text += Format("{0},", std::int64_t{10'000'000'000} + i);
    }
    text.back() = ']';
    return text;
}

void Parse(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseJson(text));
    }
    // Done once, outside the timing: members lost or merged in parsing would make the object look
    // cheaper than it is.
    if (ParseJson(text).size() != static_cast<std::size_t>(kMembers)) {
        state.SkipWithError("the text lost members");
    }
}

void ParseObject(benchmark::State& state) {
    const std::string text = ObjectText();
    if (text.size() != ArrayText().size()) {
        state.SkipWithError("the object and the array differ in size");
    }
    Parse(state, text);
}
BENCHMARK(ParseObject);

void ParseArray(benchmark::State& state) {
    Parse(state, ArrayText());
}
BENCHMARK(ParseArray);

} // namespace

int main(int argc, char** argv) {
    return Bench::Run(
        argc, argv,
        {{"JSON object of 100,000 members / array of the same size", "ParseObject", "ParseArray", 3}});
}
