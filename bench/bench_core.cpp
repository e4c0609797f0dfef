// SPDX-License-Identifier: MIT
#include "core/tagtext.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Times the building of FONT and link tags around texts of 10 to 1,000,000 characters.
std::u16string Text(benchmark::State& state)
{
    return std::u16string(static_cast<std::size_t>(state.range(0)), u'あ');
}

void BM_BuildFontTag(benchmark::State& state)
{
    // Made before the loop, so that filling the text is not timed.
    const auto text = Text(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(core::BuildFontTag(text, 3, u"red", u"\""));
    // Counts characters rather than tags, so the rates at different lengths can be compared.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_BuildLinkTag(benchmark::State& state)
{
    const auto text = Text(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(core::BuildLinkTag(text, u"http://example.jp/", u"\""));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_BuildFontTag)->Arg(10)->Arg(1'000)->Arg(1'000'000);
BENCHMARK(BM_BuildLinkTag)->Arg(10)->Arg(1'000)->Arg(1'000'000);

}  // namespace

BENCHMARK_MAIN();
