/*
 * Tests ScriptedPrompts, a Prompts service that installs itself while it exists, answers prompts
 * from a queue of expected ones and records what each prompt showed. Each expect call appends one
 * expectation, and calls through prompts() use them up in order. An unexpected prompt, a prompt of
 * another kind, a wrong text or an answer the prompt cannot give fails the test, and the tests
 * expect such prompts to return the answer that changes nothing. Expectations still left when the
 * script is destroyed fail as never shown, and the service it replaced becomes current again.
 * whileShown runs code while a prompt is held open, so nested prompts take the next expectation.
 */
#include "ScriptedPrompts.h"

#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The failures some code reports, caught so that the test itself stays
// green and can check them one by one.
std::vector<std::string> failuresOf(const std::function<void()>& code)
{
    // Failures reported inside code collect here instead of failing the running test.
    testing::TestPartResultArray results;
    {
        // Only failures raised on this thread are intercepted. The inner braces end the reporter
        // before the messages are read, so later failures reach the test again.
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        // Any ScriptedPrompts destroyed inside code reports its unused expectations while the
        // reporter is still active, so they land in results too.
        code();
    }
    std::vector<std::string> messages;
    for (int i = 0; i < results.size(); ++i)
        messages.push_back(results.GetTestPartResult(i).message());
    return messages;
}

} // namespace

TEST(ScriptedPrompts, AnswersFromTheScriptInOrderAndRecordsWhatWasShown)
{
    ScriptedPrompts script;
    // There are eight expectations, one for each kind of prompt, and they are used up by the calls
    // below in the same order.
    script.expectMessage("Check connection.")
        .expectYesNo(true, "Are you sure you want to exit?")
        .expectThreeButtons(2)
        .expectSaveFile("/tmp/banks/My Bank")
        .expectOpenFile(std::nullopt)
        .expectPopUpMenu(2)
        .expectPopUpMenuTree(26)
        .expectTextEntry("Fat Bass");

    prompts().message("Check connection.");
    EXPECT_TRUE(prompts().askYesNo("Are you sure you want to exit?"));
    ThreeButtonQuestion question;
    question.text = "Would you like to save changes to the library?";
    question.shown = { true, true, true };
    EXPECT_EQ(prompts().askThreeButtons(question), 2);
    // The save dialog adds the default suffix itself, and so does the script.
    EXPECT_EQ(prompts().saveFile({ "Save Bank", "Bank (*.qvm5_bank)", "My Bank", "qvm5_bank" }),
        "/tmp/banks/My Bank.qvm5_bank");
    EXPECT_EQ(prompts().openFile({ "Load Bank", "Bank (*.qvm5_bank)", {}, {} }), std::nullopt);
    // Menu answers are positions counted from 0, separators included, so the scripted 2 picks
    // "Paste".
    EXPECT_EQ(prompts().popUpMenu({ "Copy", "-", "Paste" }, { 10, 20 }), 2);
    // The tree is answered by entry id, not by position: 26 is the id given to "Random" under
    // "MODULATION".
    const std::vector<PopUpMenuEntry> tree { { "Off", 0, {} }, { "MODULATION", -1, { { "Random", 26, {} } } } };
    EXPECT_EQ(prompts().popUpMenuTree(tree, { 0, 0 }), 26);
    EXPECT_EQ(prompts().askText({ "Rename", "Name:", "Init" }), "Fat Bass");

    // allShown holds once every scripted expectation has been used.
    EXPECT_TRUE(script.allShown());
    const auto& shown = script.shown();
    ASSERT_EQ(shown.size(), 8u);
    EXPECT_EQ(shown[0].kind, ScriptedPrompts::Kind::Message);
    EXPECT_EQ(shown[2].text, "Would you like to save changes to the library?");
    // Button captions are recorded in index order, so the scripted 2 pressed NO. This is the kNo
    // that a later test finds hidden by default.
    EXPECT_EQ(shown[2].items, QStringList({ "&Cancel", "&OK", "&NO" }));
    EXPECT_EQ(shown[3].file.defaultSuffix, "qvm5_bank");
    EXPECT_EQ(shown[5].position, QPoint(10, 20));
    // A tree is recorded flattened, with each parent before its children.
    EXPECT_EQ(shown[6].items, QStringList({ "Off", "MODULATION", "Random" }));
    // For a text entry the items hold the initial text.
    EXPECT_EQ(shown[7].items, QStringList({ "Init" }));
}

TEST(ScriptedPrompts, APromptTheScriptDidNotExpectFailsTheTestAtOnceAndGetsTheHarmlessAnswer)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompts script;
            EXPECT_FALSE(prompts().askYesNo("Are you sure you want to exit?"));
        },
        "unexpected prompt: yes/no question \"Are you sure you want to exit?\"");

    // Every kind of prompt returns at once with the answer that changes nothing.
    const std::vector<std::string> failures = failuresOf([] {
        ScriptedPrompts script;
        prompts().message("Nothing to save.");
        // kCancel is the answer that changes nothing for a three-button question. Menus give
        // kNoChoice, and file and text prompts give nullopt.
        EXPECT_EQ(prompts().askThreeButtons({ "Sort programs into corresponding library categories?" }),
            ThreeButtonQuestion::kCancel);
        EXPECT_EQ(prompts().openFile({}), std::nullopt);
        EXPECT_EQ(prompts().saveFile({ "Save", {}, "x", "syx" }), std::nullopt);
        EXPECT_EQ(prompts().popUpMenu({ "Copy" }, {}), Prompts::kNoChoice);
        EXPECT_EQ(prompts().popUpMenuTree({ { "Off", 0, {} } }, {}), Prompts::kNoChoice);
        EXPECT_EQ(prompts().askText({}), std::nullopt);
    });
    // Seven prompts give seven failures, one each, in the order the prompts were made.
    ASSERT_EQ(failures.size(), 7u);
    EXPECT_NE(failures[0].find("unexpected prompt: message box \"Nothing to save.\""), std::string::npos);
    EXPECT_NE(failures[6].find("unexpected prompt: text entry"), std::string::npos);
}

TEST(ScriptedPrompts, APromptOfAnotherKindThanScriptedFailsAndLeavesTheScriptedOneOwing)
{
    const std::vector<std::string> failures = failuresOf([] {
        ScriptedPrompts script;
        script.expectMessage("Program Bank not complete!");
        // The wrong kind fails at once, and the message box stays expected. The script's
        // destructor then adds the second failure.
        EXPECT_FALSE(prompts().askYesNo("Replace?"));
    });
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find("(the script expected a message box next)"), std::string::npos);
    EXPECT_NE(
        failures[1].find("expected prompt never shown: message box \"Program Bank not complete!\""), std::string::npos);
}

TEST(ScriptedPrompts, APromptHeldOpenTakesTheNextScriptedOneOnTopAndFailsAnUnexpectedOne)
{
    ScriptedPrompts script;
    std::vector<int> answers;
    // whileShown attaches to the prompt just scripted. While that question is open, the callback
    // asks the second question, which takes the next expectation, so the inner answer 1 is pushed
    // before the outer 0.
    script.expectThreeButtons(0, "Data not received or received incomplete - request again?")
        .whileShown([&] { answers.push_back(prompts().askThreeButtons({ "Second question" })); })
        .expectThreeButtons(1, "Second question");
    answers.push_back(prompts().askThreeButtons({ "Data not received or received incomplete - request again?" }));
    EXPECT_EQ(answers, (std::vector<int> { 1, 0 }));
    EXPECT_TRUE(script.allShown());

    // Held open with nothing expected after it, a second prompt fails.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompts alone;
            alone.expectMessage("Check connection.").whileShown([] { prompts().message("Check connection."); });
            prompts().message("Check connection.");
        },
        "unexpected prompt: message box \"Check connection.\"");
}

TEST(ScriptedPrompts, WrongTextsAndAnswersTheQuestionCannotGiveFailTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompts script;
            script.expectMessage("Check connection.");
            prompts().message("Check connection");
        },
        "message box showed \"Check connection\", the script expected \"Check connection.\"");

    // The default question hides NO, so a script that presses it is wrong.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompts script;
            script.expectThreeButtons(ThreeButtonQuestion::kNo);
            EXPECT_EQ(prompts().askThreeButtons({ "Data not received or received incomplete - request again?" }),
                ThreeButtonQuestion::kCancel);
        },
        "the script pressed button 2");

    // Position 1 is the separator, 2 is the empty entry and 3 lies past the three items. Each is
    // refused, and the menu returns kNoChoice.
    for (int separatorOrEmpty : { 1, 2, 3 }) {
        EXPECT_NONFATAL_FAILURE(
            {
                ScriptedPrompts script;
                script.expectPopUpMenu(separatorOrEmpty);
                EXPECT_EQ(prompts().popUpMenu({ "Copy", "-", "" }, {}), Prompts::kNoChoice);
            },
            "which the menu does not offer");
    }
}

TEST(ScriptedPrompts, PutsThePreviousServiceBackAndFailsForPromptsNeverShown)
{
    // Installing nullptr returns the current service, which is put straight back, so the service
    // is read without being changed.
    Prompts* const before = installPrompts(nullptr);
    installPrompts(before);
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompts outer;
            {
                ScriptedPrompts inner;
                EXPECT_EQ(&prompts(), &inner);
            }
            EXPECT_EQ(&prompts(), &outer);
            outer.expectYesNo(true, "Save?");
        },
        "expected prompt never shown: yes/no question \"Save?\"");
    // Once both scripts are gone, the earlier service is current again, so installing it returns
    // itself.
    EXPECT_EQ(installPrompts(before), before);
}

TEST(ScriptedPrompts, WithNoServiceInstalledAskingRaisesInsteadOfWaitingForNobody)
{
    // With no service installed, prompts() throws std::logic_error instead of waiting on a prompt
    // that nobody answers.
    Prompts* const before = installPrompts(nullptr);
    EXPECT_THROW(prompts().message("Saved."), std::logic_error);
    // The service is put back so that later tests still have one.
    installPrompts(before);
}
