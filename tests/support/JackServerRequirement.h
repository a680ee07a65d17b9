#pragma once

#include <cstdlib>
#include <gtest/gtest.h>

// The test script starts a JACK server for the tests that need one and sets
// AS1_JACK_REQUIRED: a server that does not answer then fails those tests
// instead of letting them pass by not running. Without the variable (a
// developer's run without a server) they skip.
inline bool jackServerRequired()
{
    return std::getenv("AS1_JACK_REQUIRED") != nullptr;
}

// In a test's SetUp (or body): ends the test when no server answers.
#define AS1_NEED_JACK_SERVER(running)                                                                                  \
    do {                                                                                                               \
        if (!(running)) {                                                                                              \
            if (jackServerRequired())                                                                                  \
                FAIL() << "the JACK server the test script started does not answer";                                   \
            GTEST_SKIP() << "no JACK server is running; scripts/test starts a dummy one for the JACK tests";           \
        }                                                                                                              \
    } while (false)
