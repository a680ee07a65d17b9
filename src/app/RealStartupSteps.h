#pragma once

#include "app/StartupSteps.h"

#include <QString>
#include <functional>
#include <vector>

// The start-up steps of a real run.
class RealStartupSteps : public StartupSteps {
public:
    // The name the knob film strip is registered under in the artwork.
    static constexpr const char* kKnobFilmName = "basicrez.dat";

    // resourceFolder ends with the separator; by default the "resources"
    // folder beside the program.
    RealStartupSteps();
    explicit RealStartupSteps(QString resourceFolder);

    void buildBackgrounds() override;
    void createLibrary() override;
    void createUndoStacks() override;
    void loadBankCopies() override;
    void loadParameters() override;
    void readMainSettings() override;
    void readPreferences() override;
    void buildKnobFilmStrip() override;
    void createEditBuffer() override;
    void createPhantomBanks() override;
    void startMidi() override;
    void makeDeferredArtwork() override;

private:
    struct DeferredArtwork {
        const char* step;
        std::function<void()> make;
    };

    QString resourceFolder_;
    std::vector<DeferredArtwork> deferredArtwork_;
};
