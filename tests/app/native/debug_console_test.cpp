/*
 * Feeds typed lines to a DebugConsole and compares the text it answers, covering variables of
 * three kinds, registered actions, the built-in commands and the transcript. Execute reports
 * problems as an answer starting with "error: ", whereas defining or setting a variable wrongly
 * from code throws. The console keeps its state from line to line, so later expectations depend on
 * the lines run before them.
 */
#include "app/native/debug_console.hpp"
#include "runtime/errors.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(DebugConsole, LinesSetAndReadVariablesOfEachKindAndRefuseValuesOfAnotherKind) {
    DebugConsole console;
    std::vector<std::string> changes;
    // The initial "true" is stored as "on" without calling the callback: `changes` later holds
    // only the two accepted set lines.
    console.DefineVariable("Internet Enabled", ConsoleValueKind::YesNo, "true",
                           [&](const std::string& v) { changes.push_back(v); });
    console.DefineVariable("#Amount", ConsoleValueKind::Number, "10000");
    console.DefineVariable("#ID", ConsoleValueKind::Text, "");
    EXPECT_EQ(console.Variable("internet enabled"), "on") << "names ignore case; yes/no reads on or off";

    struct Case {
        const char* line;
        const char* answer;
    };
    // Run in order against one console: "#id" answers "Bank Gems" only because the line before it
    // set that value.
    const Case cases[] = {
        {"set \"Internet Enabled\" 0", "Internet Enabled = off"},
        {"set \"Internet Enabled\" Yes", "Internet Enabled = on"},
        {"set \"Internet Enabled\" maybe", "error: Internet Enabled must be on or off, not \"maybe\""},
        {"set #Amount -25", "#Amount = -25"},
        {"set #Amount 1e6", "error: #Amount must be a whole number, not \"1e6\""},
        {"set #ID \"Bank Gems\"", "#ID = \"Bank Gems\""},
        {"#id", "#ID = \"Bank Gems\""},
        {"#Amount 5", "error: to change it, set #Amount VALUE"},
        {"set #Amount", "error: set NAME VALUE"},
        {"jump", "error: unknown command 'jump' (help lists them)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(console.Execute(c.line), c.answer) << c.line;
    EXPECT_EQ(console.Variable("#Amount"), "-25");
    EXPECT_EQ(changes, (std::vector<std::string>{"off", "on"})) << "a refused value tells nobody";
    EXPECT_THROW(console.DefineVariable("#Bad", ConsoleValueKind::Number, "ten"), runtime::ArgumentException);
    EXPECT_THROW(console.SetVariable("#None", "1"), runtime::ArgumentException);

    console.DefineVariable("#Amount", ConsoleValueKind::Number, "10000");
    EXPECT_EQ(console.Variable("#Amount"), "-25") << "defining again keeps the value";
    // Variables are listed in the order they were first defined; defining #Amount again neither
    // moves nor repeats it.
    EXPECT_EQ(console.Execute("vars"), "Internet Enabled = on\n#Amount = -25\n#ID = \"Bank Gems\"");
}

TEST(DebugConsole, ActionsGetTheirWordsAndAFailureIsAnAnswerNotAThrow) {
    DebugConsole console;
    std::vector<std::string> got;
    console.RegisterAction("give", "gives #Amount of #ID", [&](const std::vector<std::string>& words) {
        got = words;
        return std::string("given");
    });
    console.RegisterAction("break", "", [](const std::vector<std::string>&) -> std::string {
        throw runtime::InvalidOperationException("no location is loaded");
    });
    console.DefineVariable("#ID", ConsoleValueKind::Text, "");

    // The action's name is matched without regard to case and is not passed on. Extra spaces are
    // dropped, and quotes keep "two words" together as one word.
    EXPECT_EQ(console.Execute("  GIVE  gems \"two words\" "), "given");
    EXPECT_EQ(got, (std::vector<std::string>{"gems", "two words"}));
    EXPECT_EQ(console.Execute("break"), "error: no location is loaded");
    EXPECT_EQ(console.Execute("help"),
              "help, vars, set NAME VALUE, clear\ngive  gives #Amount of #ID\nbreak\n"
              "variables: #ID");
    EXPECT_EQ(console.Execute("   "), "") << "an empty line is not typed";
    // The typed lines are GIVE, break and help. With their answers they make the nine transcript
    // entries checked below: 2 for GIVE, 2 for break, and 5 for help, whose answer has four lines.
    EXPECT_EQ(console.Typed().size(), 3u);

    // The transcript holds each typed line and its answer, one line each.
    ASSERT_EQ(console.Transcript().size(), 9u);
    EXPECT_TRUE(console.Transcript()[0].typed);
    // The line is kept exactly as typed, spaces included, behind a "> " mark.
    EXPECT_EQ(console.Transcript()[0].text, ">   GIVE  gems \"two words\" ");
    EXPECT_FALSE(console.Transcript()[1].typed);

    console.UnregisterAction("Give");
    EXPECT_FALSE(console.HasAction("give"));
    EXPECT_EQ(console.Execute("give"), "error: unknown command 'give' (help lists them)");
    console.Execute("clear");
    // Even the typed "clear" line is gone afterwards.
    EXPECT_TRUE(console.Transcript().empty());
    // Each call adds two entries, the typed line and one answer line for the single variable, so
    // 300 are offered and the limit must cut them down.
    for (int i = 0; i < 150; ++i)
        console.Execute("vars");
    EXPECT_EQ(console.Transcript().size(), DebugConsole::TranscriptLimit);
}

} // namespace
} // namespace app
