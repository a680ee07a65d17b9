#pragma once

#include "platform/core/RandomSource.h"

#include <deque>
#include <initializer_list>

// A random source that gives the numbers a test lists, in order, for as long
// as it lives (it is the source in use meanwhile). A draw the script does not
// cover, or a listed number outside the range asked for, fails the test and
// answers the low bound, so a test learns exactly which draw went wrong.
class ScriptedRandomSource : public RandomSource {
public:
    explicit ScriptedRandomSource(std::initializer_list<int> values = {});
    ~ScriptedRandomSource() override;
    ScriptedRandomSource(const ScriptedRandomSource&) = delete;
    ScriptedRandomSource& operator=(const ScriptedRandomSource&) = delete;

    void add(int value) { values_.push_back(value); }
    int draws() const { return draws_; }
    bool allUsed() const { return values_.empty(); }

    int uniform(int lo, int hi) override;

private:
    std::deque<int> values_;
    int draws_ = 0;
    RandomSource* previous_;
};
