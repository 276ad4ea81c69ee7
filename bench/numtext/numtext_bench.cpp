// Number text against the standard library's conversions on the same inputs. Goals: DoubleToStr
// within 1.5x of to_chars at 17 digits (the expansion it starts from), StrToDouble within 3x of
// from_chars, and reading time linear in the length of the text.
#include "DoubleSt.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// A fixed mix: values a user types, values the conversion computes, and doubles of every
// magnitude.
const std::vector<double> &Doubles()
{
    static const std::vector<double> Values = [] {
        std::vector<double> V = { 25.4, 200000, 0.5, 10, 2, 1000000, 20000, 0.0393700787401575 };
        std::mt19937_64 Random(42);
        std::uniform_real_distribution<double> Mantissa(1.0, 10.0);
        std::uniform_int_distribution<int> Decade(-20, 20);
        std::uniform_int_distribution<int> Places(0, 4);
        while (V.size() < 4096) {
            switch (V.size() % 4) {
            case 0: // a few decimals, as typed
                V.push_back(std::round(Mantissa(Random) * 1e4) / std::pow(10.0, Places(Random)));
                break;
            case 1: // a computed result
                V.push_back(Mantissa(Random) * std::pow(10.0, Decade(Random)));
                break;
            case 2: // any magnitude
                V.push_back(Mantissa(Random) * std::pow(10.0, 30 * Decade(Random) / 2));
                break;
            default: { // any finite bit pattern
                const double X = std::bit_cast<double>(Random());
                if (std::isfinite(X))
                    V.push_back(X);
                break;
            }
            }
        }
        return V;
    }();
    return Values;
}

const std::vector<std::string> &Texts()
{
    static const std::vector<std::string> Values = [] {
        std::vector<std::string> T;
        for (double X : Doubles())
            T.push_back(DoubleToStr(X, '.'));
        return T;
    }();
    return Values;
}

void BM_DoubleToStr(benchmark::State &State)
{
    const auto &Values = Doubles();
    std::size_t I = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(DoubleToStr(Values[I], '.'));
        I = (I + 1) % Values.size();
    }
}
BENCHMARK(BM_DoubleToStr);

void BM_ToCharsScientific17(benchmark::State &State)
{
    const auto &Values = Doubles();
    std::size_t I = 0;
    char Buffer[32];
    for (auto _ : State) {
        const auto R = std::to_chars(Buffer, Buffer + sizeof Buffer, Values[I],
                                     std::chars_format::scientific, 17);
        benchmark::DoNotOptimize(R.ptr);
        benchmark::ClobberMemory();
        I = (I + 1) % Values.size();
    }
}
BENCHMARK(BM_ToCharsScientific17);

void BM_StrToDouble(benchmark::State &State)
{
    const auto &Values = Texts();
    std::size_t I = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(StrToDouble(Values[I], 0.0, '.'));
        I = (I + 1) % Values.size();
    }
}
BENCHMARK(BM_StrToDouble);

void BM_FromChars(benchmark::State &State)
{
    const auto &Values = Texts();
    std::size_t I = 0;
    for (auto _ : State) {
        double X = 0;
        const std::string &Text = Values[I];
        std::from_chars(Text.data(), Text.data() + Text.size(), X);
        benchmark::DoNotOptimize(X);
        I = (I + 1) % Values.size();
    }
}
BENCHMARK(BM_FromChars);

// Texts of N significant digits: the time per character should stay flat.
void BM_StrToDoubleLong(benchmark::State &State)
{
    const auto Length = static_cast<std::size_t>(State.range(0));
    std::string Text = "0.";
    std::mt19937 Random(7);
    while (Text.size() < Length)
        Text += static_cast<char>('0' + Random() % 10);
    for (auto _ : State)
        benchmark::DoNotOptimize(StrToDouble(Text, 0.0, '.'));
    State.SetComplexityN(static_cast<std::int64_t>(Length));
    State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * Length));
}
BENCHMARK(BM_StrToDoubleLong)->Arg(100)->Arg(1000)->Arg(32767)->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
