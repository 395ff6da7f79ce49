/*
 * Checks which links the opener accepts, how it hands them to a program and what it logs when that
 * fails. Small shell scripts written to a temporary folder stand in for the system's handler, so
 * the tests can see the arguments and choose the exit status. As the handler runs as a separate
 * process, the tests poll for its effects with a time limit.
 */
#include "engine/platform/UrlOpener.h"

#include "engine/core/World.h"

#include "engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace {

TEST(UrlOpenerTest, OpensOnlyWebAndMailLinks)
{
    World world;
    UrlOpener opener;
    opener.SetRecordOnly(true);
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://store.example/app?id=1", true},
        {"HTTP://example.org", true},
        {"mailto:team@example.org", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--new-line", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(opener.Open(c.url), c.allowed) << c.url;
    EXPECT_EQ(opener.OpenedCount(), 3);
    EXPECT_EQ(opener.Opened().front(), "https://store.example/app?id=1");
    // Of the ten cases three are allowed, and each of the other seven must leave its own line in
    // the log.
    EXPECT_EQ(world.log.CountContaining("[URL] Refused to open"), 7u);
    // The line break in the link is logged as "?", so a refused link cannot start a log line of
    // its own.
    EXPECT_TRUE(world.log.Contains("[URL] Refused to open 'https://example.org/?--new-line'"));
}

TEST(UrlOpenerTest, PassesTheLinkAsOneArgumentWithoutAShell)
{
    World world;
    TempFolder folder;
    const auto output = folder / "arguments";
    const auto script = folder / "fake-open";
    // The script writes the argument count and then each argument on its own line. It writes to a
    // ".tmp" name and renames it, so once the output exists it is complete.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << output.string() << ".tmp'\nmv '"
                          << output.string() << ".tmp' '" << output.string() << "'\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);

    // A shell would expand or split at these characters, so the link arrives unchanged only if it
    // is passed directly as one argument.
    const std::string url = "https://example.org/?q=$(touch${IFS}pwned);x='y'&z=`id`|w";
    UrlOpener opener(script.string());
    ASSERT_TRUE(opener.Open(url));
    for (int i = 0; i < 1000 && !std::filesystem::exists(output); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(output);
    std::string count, argument;
    std::getline(in, count);
    std::getline(in, argument);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(argument, url);
    EXPECT_EQ(opener.OpenedCount(), 1);

    // A program that cannot be started makes Open return false and leaves the count at 0.
    UrlOpener missing(folder.path() / "no-such-program");
    EXPECT_FALSE(missing.Open("https://example.org"));
    EXPECT_EQ(missing.OpenedCount(), 0);
    EXPECT_TRUE(world.log.Contains("[URL] Cannot start"));
}

TEST(UrlOpenerTest, AHandlerThatCannotOpenTheLinkIsLogged)
{
    World world;
    TempFolder folder;
    const auto script = folder / "no-browser";
    std::ofstream(script) << "#!/bin/sh\nexit 3\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    UrlOpener opener(script.string());
    // Open succeeds here because the handler does start; its exit status of 3 is known only later.
    ASSERT_TRUE(opener.Open("https://example.org/invite"));
    const std::string logged = "could not open 'https://example.org/invite' (exit status 3)";
    // ReapFinished is called each round until the failure is logged, for at most 1000 rounds of 10
    // ms, about 10 seconds.
    for (int i = 0; i < 1000 && !world.log.Contains(logged); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        opener.ReapFinished();
    }
    EXPECT_TRUE(world.log.Contains(logged));
}
}
