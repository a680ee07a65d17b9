#pragma once

// The one source of chance in the editor. Everything random (the program
// generators above all) draws from the source in use, so a test can install
// a fixed seed or a scripted sequence and get the same programs every run.
//
// Use from the user-interface thread only.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // A whole number from lo to hi inclusive, each equally likely. Bounds
    // given the wrong way round are taken as the same range.
    virtual int uniform(int lo, int hi) = 0;
};

// The source in use: one seeded from the clock at first use unless another
// one was installed.
RandomSource& randomSource();

// Makes `replacement` the source in use (nullptr: the clock-seeded one
// again) and returns the one it replaces. The caller keeps ownership.
RandomSource* installRandomSource(RandomSource* replacement);
