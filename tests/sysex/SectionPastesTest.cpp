/*
 * Tests copying and pasting parts of a program through TZ_program and EditMenuSections: group
 * pastes, sequencer, filter and arpeggiator pastes from clipboards or templates, and the resets
 * and mode switches that must stay silent. Each test compares the image bytes before and after,
 * the lines in events and the MIDI traffic. This lets it check both what changes and the order in
 * which the program is shown and sent. Under a ReceivedDataGuard, pastes store and show values but
 * send nothing, except the sequencer stop that an arpeggiator template paste sends.
 */
#include "SysexTestFixture.h"
#include "model/DI1_FunctionsModule.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/EditMenuSections.h"
#include "model/ParameterTable.h"
#include "model/SectionClipboards.h"
#include "model/SequencerOnOff.h"
#include "sysex/formats/RUD_Zip.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

using Declaration_Module::EVL_EDIT;

namespace {

using SectionPastes = SysexTest;

// Filter byte positions in the image, in the order their values go out. Sorted, these are the only
// bytes a filter paste changes.
constexpr std::array<std::size_t, 14> kFilterOrder = { 23, 24, 25, 26, 30, 19, 20, 29, 22, 21, 35, 37, 39, 41 };
// kFilterNrpns[n] is the NRPN that carries byte kFilterOrder[n]; for example, byte 30 goes out as
// NRPN 82.
constexpr std::array<int, 14> kFilterNrpns = { 49, 50, 51, 52, 82, 45, 46, 77, 48, 47, 78, 79, 80, 81 };

std::string nrpn(int number, int value)
{
    return "nrpn " + std::to_string(number) + "=" + std::to_string(value);
}

std::vector<std::size_t> differences(const TZ_program::Image& a, const TZ_program::Image& b)
{
    // Compares only over the shorter of the two images and returns the differing positions in
    // ascending order.
    std::vector<std::size_t> positions;
    for (std::size_t k = 0; k < a.size() && k < b.size(); ++k) {
        if (a[k] != b[k]) {
            positions.push_back(k);
        }
    }
    return positions;
}

// Positions of the first line starting with the prefix, and of every packet.
std::ptrdiff_t firstLine(const std::vector<std::string>& events, const std::string& prefix)
{
    // rfind from 0 is a prefix test. The function returns -1 when no line matches.
    const auto found
        = std::find_if(events.begin(), events.end(), [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
    return found == events.end() ? -1 : found - events.begin();
}

std::ptrdiff_t packetsBetween(const std::vector<std::string>& events, std::ptrdiff_t from, std::ptrdiff_t to)
{
    // Counts the lines equal to "packet" in the half-open range [from, to). Both bounds must lie
    // within events.
    return std::count(events.begin() + from, events.begin() + to, std::string("packet"));
}

std::string unpacked(const Bytes& dump)
{
    // Unpacks a sent dump through RUD_Zip so it can be compared with an image turned into text.
    return RUD_Zip::UnPackData(std::string(dump.begin(), dump.end()));
}

std::string asText(const TZ_program::Image& image)
{
    return std::string(image.begin(), image.end());
}

void setArpeggiator(TZ_program& program, int mode, int octaves, int on, int tempo, int signature)
{
    TZ_program::Image& bytes = program.image();
    // Mode goes to byte 89, octaves to 90, the on switch to 91, tempo to 87 and signature to 92.
    bytes[89] = static_cast<std::uint8_t>(mode);
    bytes[90] = static_cast<std::uint8_t>(octaves);
    bytes[91] = static_cast<std::uint8_t>(on);
    bytes[87] = static_cast<std::uint8_t>(tempo);
    bytes[92] = static_cast<std::uint8_t>(signature);
}

} // namespace

TEST_F(SectionPastes, ResetsAndModeSwitchesNeitherShowNorSend)
{
    EVL_EDIT.SetData(patternImage(3));
    EVL_EDIT.Initialize_Seq_OK();
    EVL_EDIT.Initialize_Seq();
    EVL_EDIT.Initialize_Voice();
    EVL_EDIT.TurnOn_Arp();
    EVL_EDIT.TurnOn_Seq();

    // TurnOn_Seq after TurnOn_Arp leaves the arpeggiator switch at byte 91 at 0.
    EXPECT_EQ(EVL_EDIT.image()[91], 0);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(sentBytes().empty());
}

TEST_F(SectionPastes, GroupPasteBeforeAnyCopyOrFromAnEmptiedBufferDoesNothing)
{
    const TZ_program::Image before = patternImage(3);
    EVL_EDIT.SetData(before);
    // Every group is pasted before anything was copied, and none may change a byte.
    for (const std::int64_t group : { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 25 }) {
        EVL_EDIT.Paste_Group(group, true, true);
    }
    // Group 18 has no member: its copy empties the buffer.
    EVL_EDIT.Copy_Group(18);
    // Checking that the buffer is empty proves the paste below starts from an emptied buffer.
    EXPECT_TRUE(DI1_FunctionsModule::Copy_SeqA.empty());
    EVL_EDIT.Paste_Group(18, true, true);

    EXPECT_EQ(EVL_EDIT.image(), before);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(sentBytes().empty());
}

TEST_F(SectionPastes, GroupPasteShowsTheProgramBeforeItSendsIt)
{
    const TZ_program source = programWith(patternImage(5));
    // Group 4 is copied from pattern 5. Pasting it into pattern 6 changes exactly bytes 7 to 10.
    source.Copy_Group(4);
    const TZ_program::Image editBuffer = patternImage(4);
    EVL_EDIT.SetData(editBuffer);

    struct Case {
        std::int64_t group;
        std::vector<std::size_t> changed;
    };
    // Group 17 has members but no buffer: no byte changes, it still shows and sends.
    for (const Case& c : { Case { 17, {} }, Case { 4, { 7, 8, 9, 10 } } }) {
        SCOPED_TRACE(c.group);
        events.clear();
        world->clearRecord();
        const TZ_program::Image before = patternImage(6);
        TZ_program program = programWith(before);

        program.Paste_Group(c.group, true, true);

        EXPECT_EQ(differences(before, program.image()), c.changed);
        const std::ptrdiff_t shown = firstLine(events, "program ");
        ASSERT_GE(shown, 0);
        // No packet may go out before the program line is shown.
        EXPECT_EQ(packetsBetween(events, 0, shown), 0);
        EXPECT_EQ(events.back(), "packet");
        const auto messages = sentMessages();
        // The only message sent is one whole-program sysex, reported as "sysex 1182", and it holds
        // the pasted image.
        ASSERT_EQ(traffic(messages), (std::vector<std::string> { "sysex 1182" }));
        EXPECT_EQ(unpacked(messages[0]), asText(program.image()));
        // Sent as it is: the edit buffer does not take a copy.
        EXPECT_EQ(EVL_EDIT.image(), editBuffer);
    }

    events.clear();
    world->clearRecord();
    TZ_program quiet = programWith(patternImage(7));
    // With both flags false the paste is silent: it logs no lines and sends no traffic.
    quiet.Paste_Group(4, false, false);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(sentBytes().empty());
}

TEST_F(SectionPastes, PasteSequencerBeforeAnyCopyDoesNothing)
{
    const TZ_program::Image before = patternImage(3);
    EVL_EDIT.SetData(before);
    EditMenuSections::PasteSequencer();
    // SEQ_COPY is still empty, so the paste must not change, show or send anything.
    EXPECT_FALSE(Declaration_Module::SEQ_COPY);
    EXPECT_EQ(EVL_EDIT.image(), before);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(sentBytes().empty());
}

TEST_F(SectionPastes, PasteSequencerBringsBackTheCopiedStepsAndLengthOnly)
{
    EVL_EDIT.SetData(patternImage(3));
    // Byte 95 is the sequence length and byte 91 the arpeggiator switch. Both are set so the copy
    // can be told apart from later edits.
    EVL_EDIT.image()[95] = 20;
    EVL_EDIT.image()[91] = 1;
    const TZ_program::Image copied = EVL_EDIT.image();
    EditMenuSections::CopySequencer();

    // Edits after the copy: steps, length, the mode switch and a sound byte.
    for (std::size_t k = 128; k < 320; ++k) {
        EVL_EDIT.image()[k] = static_cast<std::uint8_t>(~EVL_EDIT.image()[k]);
    }
    EVL_EDIT.image()[95] = 5;
    EVL_EDIT.image()[91] = 0;
    EVL_EDIT.image()[19] = 77;
    const TZ_program::Image edited = EVL_EDIT.image();
    events.clear();

    EditMenuSections::PasteSequencer();

    TZ_program::Image expected = edited;
    // Only the steps in 128 to 319 and the length at 95 come back. Byte 91 keeps the edited 0 and
    // byte 19 keeps 77.
    std::copy(copied.begin() + 128, copied.begin() + 320, expected.begin() + 128);
    expected[95] = 20;
    EXPECT_EQ(EVL_EDIT.image(), expected);
    // The clipboard still holds the whole image as it was when copied.
    EXPECT_EQ(Declaration_Module::SEQ_COPY->image(), copied);

    const std::ptrdiff_t shown = firstLine(events, "program ");
    ASSERT_GE(shown, 0);
    EXPECT_EQ(packetsBetween(events, 0, shown), 0);
    const auto messages = sentMessages();
    ASSERT_EQ(traffic(messages), (std::vector<std::string> { "sysex 1182" }));
    EXPECT_EQ(unpacked(messages[0]), asText(expected));
}

TEST_F(SectionPastes, SequencerTemplateSendTakesTheSequenceAndSelectsTheSequencer)
{
    const TZ_program::Image before = patternImage(3);
    EVL_EDIT.SetData(before);
    EVL_EDIT.image()[91] = 1;
    TZ_program templ = programWith(patternImage(8));
    templ.image()[95] = 40;
    const TZ_program::Image templateBefore = templ.image();

    EVL_EDIT.Paste_Sequencer(&templ, true, true, true);

    // A template paste takes the steps and the length and clears byte 91, which selects the
    // sequencer. Every other byte stays as before, and the template is unchanged.
    for (std::size_t k = 0; k < 1024; ++k) {
        if (k == 91) {
            EXPECT_EQ(EVL_EDIT.image()[k], 0);
        } else if (k == 95 || (k >= 128 && k < 320)) {
            EXPECT_EQ(EVL_EDIT.image()[k], templ.image()[k]) << k;
        } else {
            EXPECT_EQ(EVL_EDIT.image()[k], before[k]) << k;
        }
    }
    EXPECT_EQ(templ.image(), templateBefore);
    EXPECT_GE(firstLine(events, "program "), 0);
    const auto messages = sentMessages();
    ASSERT_EQ(traffic(messages), (std::vector<std::string> { "sysex 1182" }));
    EXPECT_EQ(unpacked(messages[0]), asText(EVL_EDIT.image()));

    // A length past the last step is taken at the last step.
    templ.image()[95] = 200;
    EVL_EDIT.Paste_Sequencer(&templ, false, false, false);
    EXPECT_EQ(EVL_EDIT.image()[95], 63);
}

TEST_F(SectionPastes, FilterTemplateSendGoesOutValueByValueInItsOrder)
{
    const TZ_program::Image start = patternImage(3);
    TZ_program templ = programWith(patternImage(9));
    TZ_program::Image withMaxima = start;
    std::vector<std::string> expected;
    for (std::size_t n = 0; n < kFilterOrder.size(); ++n) {
        const std::size_t k = kFilterOrder[n];
        const std::int64_t max = Vozavor_DI1_Module::ParV[k]->Max;
        // Each filter byte starts at its maximum. The template value is the byte's own position
        // unless that reaches the maximum, in which case it is max - 1, so every filter byte
        // differs from the start.
        withMaxima[k] = static_cast<std::uint8_t>(max);
        templ.image()[k] = static_cast<std::uint8_t>(std::min<std::int64_t>(max - 1, static_cast<std::int64_t>(k)));
        // The expected NRPNs follow kFilterOrder, not ascending byte order.
        expected.push_back(nrpn(kFilterNrpns[n], templ.image()[k]));
    }

    // The three flags change nothing.
    std::vector<std::string> firstEvents;
    // All-true and all-false flags must give the same bytes, traffic and events.
    for (const bool flags : { true, false }) {
        SCOPED_TRACE(flags);
        EVL_EDIT.SetData(withMaxima);
        events.clear();
        world->clearRecord();

        EVL_EDIT.Paste_Filter(&templ, flags, flags, flags);

        std::vector<std::size_t> filterBytes(kFilterOrder.begin(), kFilterOrder.end());
        std::sort(filterBytes.begin(), filterBytes.end());
        EXPECT_EQ(differences(withMaxima, EVL_EDIT.image()), filterBytes);
        for (const std::size_t k : kFilterOrder) {
            EXPECT_EQ(EVL_EDIT.image()[k], templ.image()[k]) << k;
        }
        EXPECT_EQ(traffic(sentMessages()), expected);
        // Neither flag setting shows the program line; the values go out one by one instead.
        EXPECT_EQ(firstLine(events, "program "), -1);
        if (firstEvents.empty()) {
            firstEvents = events;
        } else {
            EXPECT_EQ(events, firstEvents);
        }
    }
}

TEST_F(SectionPastes, FilterPasteWhileReceivingStoresAndShowsButSendsNothing)
{
    const TZ_program templ = programWith(patternImage(9));
    EVL_EDIT.SetData(patternImage(3));
    {
        Declarations::ReceivedDataGuard receiving;
        EVL_EDIT.Paste_Filter(&templ, true, true, true);
    }
    for (const std::size_t k : kFilterOrder) {
        const auto& descriptor = *Vozavor_DI1_Module::ParV[k];
        // The stored value is the template byte clamped into the descriptor's range.
        const std::int64_t stored = std::clamp<std::int64_t>(templ.image()[k], descriptor.Min, descriptor.Max);
        EXPECT_EQ(EVL_EDIT.image()[k], stored) << k;
        // Each filter control is shown exactly once.
        EXPECT_EQ(surface->linesStartingWith("control " + std::to_string(k) + "=").size(), 1u) << k;
    }
    EXPECT_TRUE(sentBytes().empty());
}

TEST_F(SectionPastes, PasteArpSendsTheCopiedValuesThenTheSwitchThenTheProgram)
{
    EVL_EDIT.SetData(patternImage(3));
    setArpeggiator(EVL_EDIT, 3, 2, 0, 120, 5);
    EditMenuSections::CopyArp();
    // The buffer holds mode, octaves, switch, tempo and signature, in the order setArpeggiator
    // takes them.
    EXPECT_EQ(DI1_FunctionsModule::Copy_ARP, (DI1_FunctionsModule::CopyBuffer { 3, 2, 0, 120, 5 }));
    // Only the switch (0) matches the copy, so the paste changes bytes 87, 89, 90 and 92.
    setArpeggiator(EVL_EDIT, 0, 0, 0, 60, 1);
    const TZ_program::Image beforePaste = EVL_EDIT.image();
    events.clear();

    EditMenuSections::PasteArp();

    EXPECT_EQ(differences(beforePaste, EVL_EDIT.image()), (std::vector<std::size_t> { 87, 89, 90, 92 }));
    EXPECT_EQ(EVL_EDIT.image()[89], 3);
    EXPECT_EQ(EVL_EDIT.image()[90], 2);
    EXPECT_EQ(EVL_EDIT.image()[87], 120);
    EXPECT_EQ(EVL_EDIT.image()[92], 5);
    const auto messages = sentMessages();
    // NRPNs 161, 162, 160, 167 and 163 carry mode, octaves, switch, tempo and signature. The
    // switch NRPN 160 is sent once more before the dump.
    EXPECT_EQ(traffic(messages),
        (std::vector<std::string> {
            nrpn(161, 3), nrpn(162, 2), nrpn(160, 0), nrpn(167, 120), nrpn(163, 5), nrpn(160, 0), "sysex 1182" }));
    EXPECT_EQ(unpacked(messages.back()), asText(EVL_EDIT.image()));
    // Shown after the last NRPN and before the dump.
    const std::ptrdiff_t shown = firstLine(events, "program ");
    ASSERT_GE(shown, 0);
    // Six NRPN packets come before the program line, and one packet, the dump, follows it.
    EXPECT_EQ(packetsBetween(events, 0, shown), 6);
    EXPECT_EQ(packetsBetween(events, shown, static_cast<std::ptrdiff_t>(events.size())), 1);
    // Pasting leaves the clipboard as it was.
    EXPECT_EQ(DI1_FunctionsModule::Copy_ARP, (DI1_FunctionsModule::CopyBuffer { 3, 2, 0, 120, 5 }));
}

TEST_F(SectionPastes, PasteArpWithTheArpeggiatorOnStopsTheSequencerWithoutTellingTheInstrument)
{
    EVL_EDIT.SetData(patternImage(3));
    setArpeggiator(EVL_EDIT, 1, 1, 1, 100, 2);
    EditMenuSections::CopyArp();
    // The switch is off in the image and the sequencer value is on before the paste.
    EVL_EDIT.image()[91] = 0;
    Vozavor_DI1_Module::Seq_ONOFF_Value = 1;

    EditMenuSections::PasteArp();

    // The paste turns the sequencer value off and sends 160=1 twice, but no NRPN 168 goes out.
    EXPECT_EQ(Vozavor_DI1_Module::Seq_ONOFF_Value, 0);
    EXPECT_EQ(EVL_EDIT.image()[91], 1);
    const auto sent = traffic(sentMessages());
    EXPECT_EQ(std::count(sent.begin(), sent.end(), nrpn(160, 1)), 2);
    EXPECT_EQ(
        std::count_if(sent.begin(), sent.end(), [](const std::string& s) { return s.rfind("nrpn 168=", 0) == 0; }), 0);
}

TEST_F(SectionPastes, PasteArpWithoutAllFiveValuesDoesNothing)
{
    const TZ_program::Image before = patternImage(3);
    EVL_EDIT.SetData(before);
    // Before any copy, PasteArp has nothing to apply.
    EditMenuSections::PasteArp();

    // A group copy of the arpeggiator group leaves three values.
    EVL_EDIT.Copy_Group(19);
    // Copy_Group(19) leaves three values, and PasteArp rejects a buffer without all five.
    EXPECT_EQ(DI1_FunctionsModule::Copy_ARP.size(), 3u);
    EditMenuSections::PasteArp();

    EXPECT_EQ(EVL_EDIT.image(), before);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(sentBytes().empty());
}

TEST_F(SectionPastes, PasteArpWhileReceivingStoresAndShowsOnly)
{
    EVL_EDIT.SetData(patternImage(3));
    setArpeggiator(EVL_EDIT, 4, 1, 1, 90, 7);
    EditMenuSections::CopyArp();
    setArpeggiator(EVL_EDIT, 0, 0, 0, 60, 1);
    events.clear();
    {
        Declarations::ReceivedDataGuard receiving;
        // Under the guard the bytes change and the controls are shown, but there is no program
        // line and no traffic.
        EditMenuSections::PasteArp();
    }
    EXPECT_EQ(EVL_EDIT.image()[89], 4);
    EXPECT_EQ(EVL_EDIT.image()[90], 1);
    EXPECT_EQ(EVL_EDIT.image()[91], 1);
    EXPECT_EQ(EVL_EDIT.image()[87], 90);
    EXPECT_EQ(EVL_EDIT.image()[92], 7);
    EXPECT_FALSE(surface->linesStartingWith("control 89=4").empty());
    EXPECT_EQ(firstLine(events, "program "), -1);
    EXPECT_TRUE(sentBytes().empty());
}

TEST_F(SectionPastes, ArpTemplateSendStopsTheSequencerFirstAndSendsTheSwitchLast)
{
    struct Case {
        bool receiving;
        int on;
        std::vector<std::string> expected;
    };
    // NRPN 168=0 stops the sequencer before any arpeggiator value is sent. The switch NRPN 160
    // comes last and carries the template's switch.
    const std::vector<Case> cases = {
        { false, 0, { nrpn(168, 0), nrpn(161, 4), nrpn(162, 1), nrpn(167, 200), nrpn(163, 3), nrpn(160, 0) } },
        { false, 1, { nrpn(168, 0), nrpn(161, 4), nrpn(162, 1), nrpn(167, 200), nrpn(163, 3), nrpn(160, 1) } },
        // The sequencer stop goes out whatever data is being applied.
        { true, 0, { nrpn(168, 0) } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.receiving) + " " + std::to_string(c.on));
        EVL_EDIT.SetData(patternImage(3));
        setArpeggiator(EVL_EDIT, 0, 0, 1, 60, 1);
        TZ_program templ = programWith(patternImage(10));
        setArpeggiator(templ, 4, 1, c.on, 200, 3);
        events.clear();
        world->clearRecord();
        Vozavor_DI1_Module::Seq_ONOFF_Value = 1;
        {
            // The optional lets one loop run with and without a guard.
            std::optional<Declarations::ReceivedDataGuard> receiving;
            if (c.receiving) {
                receiving.emplace();
            }
            EVL_EDIT.Paste_Arpegio(&templ, true, true, true);
        }
        EXPECT_EQ(traffic(sentMessages()), c.expected);
        // In every case the sequencer value ends at 0 and the template's arpeggiator values are
        // stored.
        EXPECT_EQ(Vozavor_DI1_Module::Seq_ONOFF_Value, 0);
        EXPECT_EQ(EVL_EDIT.image()[91], c.on);
        EXPECT_EQ(EVL_EDIT.image()[89], 4);
        EXPECT_EQ(EVL_EDIT.image()[87], 200);
        EXPECT_EQ(firstLine(events, "program "), -1);
    }
}

TEST_F(SectionPastes, TemplateClipboardsSurviveTheirTemplateAndTheirPastes)
{
    // The template is destroyed right after it is copied. Pasting from FLT_COPY and ARP_COPY
    // afterwards shows the clipboards do not depend on it.
    auto templ = std::make_shared<TZ_program>(programWith(patternImage(11)));
    setArpeggiator(*templ, 2, 2, 1, 140, 4);
    templ->Copy_Flt_Data();
    templ->Copy_Arp_Data();
    const TZ_program::Image copied = templ->image();
    templ.reset();

    EVL_EDIT.SetData(patternImage(3));
    EVL_EDIT.Paste_Filter(Declaration_Module::FLT_COPY.get(), true, true, true);
    EVL_EDIT.Paste_Arpegio(Declaration_Module::ARP_COPY.get(), true, true, true);
    EXPECT_EQ(EVL_EDIT.image()[87], 140);
    // Both clipboards still hold the copied image after being pasted from.
    EXPECT_EQ(Declaration_Module::FLT_COPY->image(), copied);
    EXPECT_EQ(Declaration_Module::ARP_COPY->image(), copied);
}
