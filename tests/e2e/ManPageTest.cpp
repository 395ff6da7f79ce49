/*
 * Compares the options printed by each program's help with those named in its man page. Both texts
 * pass through the same extraction, so whole option names are compared and not loose pieces of
 * text. The check goes one way: an option found only in the page is not reported.
 */
#include "e2e/ProgramRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

// Takes two hyphens, a letter, then letters, digits or hyphens: "--data-dir DIR" gives
// "--data-dir". The set folds repeated mentions into one.
std::set<std::string> OptionsIn(const std::string& text)
{
    std::set<std::string> options;
    static const std::regex option("--[a-z][a-z0-9-]*");
    for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it)
        options.insert(it->str());
    return options;
}

// The page's text as a reader sees it: roff writes a plain hyphen as "\-".
std::string PageText(const std::string& page)
{
    // A page that cannot be opened comes back as empty text, which the test rejects before
    // comparing.
    std::ifstream in(std::filesystem::path(TERRITORIES_TEST_DIR) / ".." / "dist" / "man" / page);
    std::stringstream text;
    text << in.rdbuf();
    return std::regex_replace(text.str(), std::regex(R"(\\-)"), "-");
}

struct ManPage {
    const char* page;
    const char* program;
    const char* helpArguments;
};

// Every option a program's --help prints is described in its man page.
TEST(ManPageTest, EveryOptionOfTheHelpIsInTheManPage)
{
    // The game's subcommands have a help of their own but share the game's page, so that page is
    // checked three times.
    const ManPage pages[] = {
        {"territories.6", TERRITORIES_BINARY, "--help"},
        {"territories.6", TERRITORIES_BINARY, "simulate --help"},
        {"territories.6", TERRITORIES_BINARY, "online-bot --help"},
        {"territories-scores.8", TERRITORIES_SCORES_BINARY, "--help"},
        {"territories-relay.8", TERRITORIES_RELAY_BINARY, "--help"},
    };
    for (const ManPage& page : pages) {
        const ProgramRun help = ProgramRun::StartProgram(page.program, page.helpArguments);
        ASSERT_EQ(help.status, 0) << help.output;
        const std::string text = PageText(page.page);
        ASSERT_FALSE(text.empty()) << page.page;
        const std::set<std::string> described = OptionsIn(text);
        // The comparison is by full name, so "--frames-max" in a page would not count as a
        // description of "--frames".
        for (const std::string& option : OptionsIn(help.output))
            EXPECT_TRUE(described.contains(option))
                << option << " of '" << page.helpArguments << "' is not in " << page.page;
    }
}

}
