#pragma once

#include "platform/core/RandomSource.h"

#include <deque>
#include <utility>
#include <vector>

// A random source for the engine's headless tests: it answers the listed
// numbers in order (then the low bound) and records every request with its
// bounds, so a test sees exactly what was asked, in which order.
class RecordingRandom : public RandomSource {
public:
    explicit RecordingRandom(std::deque<int> answers = {})
        : answers_(std::move(answers))
    {
    }

    int uniform(int lo, int hi) override
    {
        requests.emplace_back(lo, hi);
        if (answers_.empty())
            return lo;
        const int value = answers_.front();
        answers_.pop_front();
        return value;
    }

    std::vector<std::pair<int, int>> requests;

private:
    std::deque<int> answers_;
};
