/*
 * Declares the quit-time saves as overrides of QuitSavesLink. There is one method per file, each
 * returning an outcome, plus takeWindowRectangle, which returns nothing.
 */
#pragma once

#include "base/QuitSavesLink.h"

// The saves of a real quit.
class RealQuitSaves : public QuitSavesLink {
public:
    Outcome stopMidi() override;
    Outcome writeMainSettings() override;
    void takeWindowRectangle() override;
    Outcome writeLibrary() override;
    Outcome writeUserBanks() override;
    Outcome writeFactoryBanks() override;
    Outcome writePreferences() override;
    Outcome writePhantomBanks() override;
    Outcome writeGeneticsSettings() override;
    Outcome writeMorpherSettings() override;

    Outcome writePadFile() override;
};
