/*
 * Feeds a test's listed numbers to the random draws, installed as the source on construction and
 * putting the earlier source back on destruction.
 */
#include "ScriptedRandomSource.h"

#include <algorithm>
#include <gtest/gtest.h>

ScriptedRandomSource::ScriptedRandomSource(std::initializer_list<int> values)
    : values_(values)
    , previous_(installRandomSource(this))
{
}

ScriptedRandomSource::~ScriptedRandomSource()
{
    installRandomSource(previous_);
}

int ScriptedRandomSource::uniform(int lo, int hi)
{
    // Counted before any check, so the failure messages number every draw from 1.
    ++draws_;
    // Reversed bounds work: uniform(6, 1) is checked as 1 to 6, and a scripted 7 fails and answers
    // 1.
    const int low = std::min(lo, hi);
    const int high = std::max(lo, hi);
    if (values_.empty()) {
        ADD_FAILURE() << "random draw " << draws_ << " from " << low << " to " << high << " is not in the script";
        return low;
    }
    const int value = values_.front();
    values_.pop_front();
    if (value < low || value > high) {
        ADD_FAILURE() << "random draw " << draws_ << " from " << low << " to " << high << " was scripted as " << value;
        return low;
    }
    return value;
}
