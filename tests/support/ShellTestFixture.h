#pragma once

#include "ScriptedPrompts.h"
#include "SynthOnMidiWorld.h"
#include "TempPreferencesFolder.h"
#include "platform/midi/MidiWorld.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// A fresh, empty config folder, MIDI on the in-memory world, and prompts
// answered from a script (any prompt the test does not expect fails it).
class ShellTest : public ::testing::Test {
protected:
    ShellTest() { world = &SynthOnMidiWorld::install(); }

    // The lines of a file in the editor's folder, without their endings.
    QStringList linesOf(const QString& name) const
    {
        QStringList lines = QString::fromLatin1(folder.contentOf(name)).split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    TempPreferencesFolder folder;
    MidiWorld* world = nullptr;
    ScriptedPrompts prompts;
};
