// Shrinks a failing sequence of steps to a short one that still fails, for a person to read.
#pragma once

#include <QElapsedTimer>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// Steps fail at index FailedAt. Replay runs a sequence from the start and gives the index of
// its first failure, or nothing. The sequence is cut after the failure, then ever smaller runs
// of steps are dropped while the rest still fails. Bounded in replays and in time, so that a
// failure is reported in minutes even when every replay fails late.
template <typename TStep>
std::vector<TStep>
ShrinkFailing(std::vector<TStep> Steps, std::size_t FailedAt,
              const std::function<std::optional<std::size_t>(const std::vector<TStep> &)> &Replay)
{
    Steps.resize(FailedAt + 1);
    QElapsedTimer Clock;
    Clock.start();
    int Budget = 3000;
    for (std::size_t Chunk = Steps.size() / 2; Chunk >= 1 && Budget > 0; Chunk /= 2) {
        for (std::size_t Begin = 0; Begin < Steps.size() && Budget > 0;) {
            std::vector<TStep> Shorter = Steps;
            Shorter.erase(Shorter.begin() + std::ptrdiff_t(Begin),
                          Shorter.begin()
                                  + std::ptrdiff_t(std::min(Begin + Chunk, Shorter.size())));
            if (--Budget == 0 || Clock.hasExpired(180000))
                Budget = 0;
            if (const std::optional<std::size_t> Failed = Replay(Shorter)) {
                Shorter.resize(*Failed + 1);
                Steps = std::move(Shorter);
            } else {
                Begin += Chunk;
            }
        }
        if (Chunk == 1)
            break;
    }
    return Steps;
}
