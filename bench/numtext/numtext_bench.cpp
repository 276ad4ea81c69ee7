// Number text against the standard library's conversions on the same inputs, one class of
// input at a time, each as a ratio to the library measured in the same run. Goals: DoubleToStr
// within 1.6x of to_chars at 17 digits (the expansion it starts from), StrToDouble within 1.5x
// of from_chars on every class of text.
//
// Unless told otherwise, every benchmark runs 9 times in a shuffled order and the medians are
// compared, so that a busy machine slows both sides of a ratio alike.
#include "numtext/DoubleSt.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A fixed mix: values a user types, values the conversion computes, and doubles of every
// magnitude.
std::vector<double> MakeDoubles()
{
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
}

const std::vector<double> Doubles = MakeDoubles();

// What a user types: one to seven digits, a separator somewhere in some of them.
std::vector<std::string> TypedTexts()
{
    std::vector<std::string> T;
    std::mt19937 Random(3);
    while (T.size() < 4096) {
        std::string Text = std::to_string(1 + Random() % 9999999).substr(0, 1 + Random() % 7);
        const std::size_t Point = Random() % (Text.size() + 3);
        if (Point < Text.size())
            Text.insert(Point, Point == 0 ? "0." : ".");
        T.push_back(Text);
    }
    return T;
}

// What the numeric fields write and read back: 15 significant digits at most.
std::vector<std::string> WrittenTexts()
{
    std::vector<std::string> T;
    for (double X : Doubles)
        T.push_back(DoubleToStr(X, '.'));
    return T;
}

// How other programs write doubles: 17 significant digits.
std::vector<std::string> SeventeenDigitTexts()
{
    std::vector<std::string> T;
    char Buffer[32];
    for (double X : Doubles)
        T.emplace_back(
                Buffer,
                std::to_chars(Buffer, Buffer + sizeof Buffer, X, std::chars_format::scientific, 16)
                        .ptr);
    return T;
}

// "0." and random digits, Length characters in all.
std::vector<std::string> LongTexts(std::size_t Length)
{
    std::vector<std::string> T;
    std::mt19937 Random(7);
    for (int I = 0; I < 16; ++I) {
        std::string Text = "0.";
        while (Text.size() < Length)
            Text += static_cast<char>('0' + Random() % 10);
        T.push_back(Text);
    }
    return T;
}

void StrToDoubleOn(benchmark::State &State, const std::vector<std::string> &Texts)
{
    std::size_t I = 0, Bytes = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(StrToDouble(Texts[I], 0.0, '.'));
        Bytes += Texts[I].size();
        I = (I + 1) % Texts.size();
    }
    State.SetBytesProcessed(static_cast<std::int64_t>(Bytes));
}

void FromCharsOn(benchmark::State &State, const std::vector<std::string> &Texts)
{
    std::size_t I = 0, Bytes = 0;
    for (auto _ : State) {
        double X = 0;
        const std::string &Text = Texts[I];
        std::from_chars(Text.data(), Text.data() + Text.size(), X);
        benchmark::DoNotOptimize(X);
        Bytes += Text.size();
        I = (I + 1) % Texts.size();
    }
    State.SetBytesProcessed(static_cast<std::int64_t>(Bytes));
}

void DoubleToStrOn(benchmark::State &State)
{
    std::size_t I = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(DoubleToStr(Doubles[I], '.'));
        I = (I + 1) % Doubles.size();
    }
}

void ToCharsOn(benchmark::State &State)
{
    std::size_t I = 0;
    char Buffer[32];
    for (auto _ : State) {
        const auto R = std::to_chars(Buffer, Buffer + sizeof Buffer, Doubles[I],
                                     std::chars_format::scientific, 16);
        benchmark::DoNotOptimize(R.ptr);
        benchmark::ClobberMemory();
        I = (I + 1) % Doubles.size();
    }
}

// Names are "Class/ours" and "Class/library"; the ratio table pairs them up.
void RegisterAll()
{
    benchmark::RegisterBenchmark("write/DoubleToStr", DoubleToStrOn);
    benchmark::RegisterBenchmark("write/to_chars", ToCharsOn);
    static const std::vector<std::pair<std::string, std::vector<std::string>>> Classes = {
        { "typed", TypedTexts() },
        { "written", WrittenTexts() },
        { "17-digit", SeventeenDigitTexts() },
        { "100-digit", LongTexts(100) },
        { "1000-digit", LongTexts(1000) },
        { "32767-digit", LongTexts(32767) },
    };
    for (const auto &[Name, Texts] : Classes) {
        benchmark::RegisterBenchmark(("read " + Name + "/StrToDouble").c_str(), StrToDoubleOn,
                                     Texts);
        benchmark::RegisterBenchmark(("read " + Name + "/from_chars").c_str(), FromCharsOn, Texts);
    }
}

// Prints as usual, and at the end each class's time per call beside the library's, with
// their ratio (the median of the repetitions where there are several).
class TRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &Runs) override
    {
        ConsoleReporter::ReportRuns(Runs);
        for (const Run &R : Runs) {
            const bool Median = R.run_type == Run::RT_Aggregate && R.aggregate_name == "median";
            const std::string Name = R.run_name.function_name;
            if (Median || (R.run_type == Run::RT_Iteration && !Times.count(Name)))
                Times[Name] = R.GetAdjustedCPUTime();
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-22s %14s %14s %8s\n", "class", "ours ns", "library ns", "ratio");
        for (const auto &[Name, Ours] : Times) {
            const std::size_t Slash = Name.find('/');
            const std::string Class = Name.substr(0, Slash);
            const std::string_view Who = std::string_view(Name).substr(Slash + 1);
            if (Who != "DoubleToStr" && Who != "StrToDouble")
                continue;
            const auto Library =
                    Times.find(Class + (Who == "DoubleToStr" ? "/to_chars" : "/from_chars"));
            if (Library == Times.end())
                continue;
            std::printf("%-22s %14.1f %14.1f %8.2f\n", Class.c_str(), Ours, Library->second,
                        Ours / Library->second);
        }
    }

private:
    std::map<std::string, double> Times;
};

} // namespace

int main(int argc, char **argv)
{
    std::vector<char *> Args(argv, argv + argc);
    bool Repetitions = false;
    for (const char *A : Args)
        Repetitions = Repetitions || std::string_view(A).starts_with("--benchmark_repetitions");
    char Repeat[] = "--benchmark_repetitions=9";
    char Shuffle[] = "--benchmark_enable_random_interleaving=true";
    char AggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    if (!Repetitions)
        Args.insert(Args.begin() + 1, { Repeat, Shuffle, AggregatesOnly });
    int Count = static_cast<int>(Args.size());
    benchmark::Initialize(&Count, Args.data());
    if (benchmark::ReportUnrecognizedArguments(Count, Args.data()))
        return 1;
    RegisterAll();
    TRatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    return 0;
}
