/*
 * Turns a Replay into lines of text and back. Write puts out the version line, the keyword lines
 * and last the end line. Read cuts the text into lines and gives each to a Reader, which chooses a
 * parser by the first word and notes the keywords that may come once; Finish then checks that the
 * required ones came. The first error stops the reading, and the caller's Replay changes only when
 * the whole text has passed.
 */
#include "replay/ReplayFormat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>
#include <vector>

namespace {

constexpr const char* Magic = "territories-replay";
// Bounds that no real battle comes near: a damaged file cannot make the player walk for ever.
constexpr std::uint64_t MostSteps = 60ull * 60 * 60 * 24; // a day at 60 steps a second
// Bounds the level or arena number as well as the areas of an order; the limit itself is accepted.
constexpr int MostAreas = 1000;
constexpr int MostHeroLevel = 1000;
constexpr int MostUpgrade = 1000;
constexpr std::size_t MostOpponents = 5;
constexpr int MostPeople = 4; // an online battle's groups 1 to 4

// A word of the file in quotes, cut short: a damaged line may be long. Built by append, where
// GCC 12 warns falsely about a string concatenation at -O3.
std::string Quoted(const std::string& word)
{
    std::string quoted = "'";
    quoted.append(word, 0, 32);
    quoted += '\'';
    return quoted;
}

// Splits at any run of white space, so doubled spaces and tabs do not matter and a blank line
// gives no words.
std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Takes the whole text as one decimal number between lowest and highest, both included, and sets
// out only on success. from_chars skips no spaces and takes no plus sign, and the test of end
// refuses a tail: '12x' fails.
template <typename T>
bool Number(const std::string& text, T& out, T lowest, T highest)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest)
        return false;
    out = value;
    return true;
}

// Names stand unquoted between spaces in the file, so one with a space would split into two words.
// A program or hero name must keep to these characters and 64 bytes to be read back.
bool Name(const std::string& text)
{
    if (text.empty() || text.size() > 64)
        return false;
    for (char c : text)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'))
            return false;
    return true;
}

// The generator's four words as 32 hex digits.
bool Seed(const std::string& text, std::array<std::uint32_t, 4>& out)
{
    if (text.size() != 32)
        return false;
    std::array<std::uint32_t, 4> words{};
    for (std::size_t i = 0; i < words.size(); ++i) {
        const char* first = text.data() + 8 * i;
        const auto [end, error] = std::from_chars(first, first + 8, words[i], 16);
        // Each word must use up its eight digits; otherwise a stray character inside would merely
        // cut the number short.
        if (error != std::errc() || end != first + 8)
            return false;
    }
    // From an all-zero state xoshiro yields nothing but zeros, so such a seed is refused.
    if (words == std::array<std::uint32_t, 4>{})
        return false;
    out = words;
    return true;
}

// Parses one replay. Line must be called for each line in order, numbered from 1, and Finish after
// the last. Values go straight into out, even from a line that fails halfway, so after an error
// the caller has to drop that Replay.
class Reader {
public:
    explicit Reader(Replay& out) : out(out) { }

    std::optional<ReplayFormat::Error> Line(int number, const std::string& text)
    {
        line = number;
        const std::vector<std::string> w = Words(text);
        if (w.empty())
            return Fail("an empty line");
        // Refuses a second end line too.
        if (ended)
            return Fail("a line after the end line");
        // The version has to be known first, as it decides whether 'person' lines are accepted.
        if (number == 1)
            return First(w);
        const std::string& key = w[0];
        // Once stands last because it marks the keyword as seen. A malformed or repeated line
        // falls through the chain to the final else and is reported there.
        if (key == "program" && w.size() == 2 && Name(w[1]) && Once(key))
            out.program = w[1];
        else if (key == "battle")
            return Battle(w);
        else if (key == "seed" && w.size() == 2 && Once(key)) {
            if (!Seed(w[1], out.seed))
                return Fail("the seed is not 32 hex digits (not all zero)");
        } else if (key == "step" && w.size() == 2 && Once(key)) {
            float step = 0;
            const auto [end, error] = std::from_chars(w[1].data(), w[1].data() + w[1].size(), step);
            // Asked as 'not within range' because from_chars also reads 'nan', for which every
            // comparison is false.
            if (error != std::errc() || end != w[1].data() + w[1].size() || !(step > 0.0f && step <= 1.0f))
                return Fail("the step is not a number of seconds above 0 and at most 1");
            out.step = step;
        } else if (key == "player")
            return Player(w);
        else if (key == "opponent")
            return Opponent(w);
        else if (key == "active" && w.size() == 2 && Once(key)) {
            if (!Number(w[1], out.activeStep, std::uint64_t{0}, MostSteps))
                return Fail("the active step is not a step number");
        } else if (key == "person" && formatVersion >= 2)
            return Person(w);
        else if (key == "order")
            return Order(w);
        else if (key == "end")
            return End(w);
        else
            return Fail(Quoted(key) + " is not a replay line here");
        return std::nullopt;
    }

    std::optional<ReplayFormat::Error> Finish()
    {
        // The 'active', 'opponent', 'person' and 'order' lines may be absent, since a campaign
        // battle is written without the first three and a battle may have no orders.
        for (const char* key : {"program", "battle", "seed", "step", "player"})
            if (!seen.count(key))
                return ReplayFormat::Error{0, std::string("the '") + key + "' line is missing"};
        if (!ended)
            return ReplayFormat::Error{0, "the end line is missing: the file was cut short"};
        return std::nullopt;
    }

private:
    std::optional<ReplayFormat::Error> Fail(std::string message)
    {
        return ReplayFormat::Error{line, std::move(message)};
    }

    static std::string Readable()
    {
        std::ostringstream text;
        text << "(this program reads versions " << Replay::OldestVersion << " to " << Replay::Version << ")";
        return text.str();
    }

    // True the first time a keyword comes, false after that.
    bool Once(const std::string& key) { return seen.insert(key).second; }

    std::optional<ReplayFormat::Error> First(const std::vector<std::string>& w)
    {
        int version = 0;
        // The range reaches far past the known versions, so a file of version 3 gets the message
        // about versions and not 'not a replay file'.
        if (w.size() != 2 || w[0] != Magic || !Number(w[1], version, 0, 1 << 30))
            return Fail("not a replay file (it must start with 'territories-replay VERSION')");
        if (version < Replay::OldestVersion || version > Replay::Version)
            return Fail("replay format version " + std::to_string(version) + " is not supported " + Readable());
        formatVersion = version;
        return std::nullopt;
    }

    std::optional<ReplayFormat::Error> Battle(const std::vector<std::string>& w)
    {
        // The word count is tested first, which keeps the indexes after it in range.
        const bool campaign = w.size() == 3 && w[1] == "campaign";
        const bool pvp = w.size() == 5 && w[1] == "pvp" && w[3] == "league";
        if (!(campaign || pvp) || !Once(w[0]))
            return Fail("expected 'battle campaign LEVEL' or 'battle pvp ARENA league LEAGUE'");
        out.pvp = pvp;
        if (!Number(w[2], out.level, 0, MostAreas) || (pvp && !Number(w[4], out.league, 1, 100)))
            return Fail("the level or league is not a whole number in range");
        return std::nullopt;
    }

    std::optional<ReplayFormat::Error> Player(const std::vector<std::string>& w)
    {
        // The order of the tests matters: the count guards the indexes. In 'player ann 5 colour 2
        // upgrades 1 0 3' the hero's level is w[2], the colour w[4] and the upgrades w[6] to w[8].
        if (w.size() != 9 || w[3] != "colour" || w[5] != "upgrades" || !Name(w[1]) || !Once(w[0]) ||
            !Number(w[2], out.heroLevel, 1, MostHeroLevel) || !Number(w[4], out.colour, 0, 1000) ||
            !Number(w[6], out.upgradeUnits, 0, MostUpgrade) || !Number(w[7], out.upgradeSpawn, 0, MostUpgrade) ||
            !Number(w[8], out.upgradeProfit, 0, MostUpgrade))
            return Fail("expected 'player HERO LEVEL colour COLOUR upgrades UNITS SPAWN PROFIT'");
        out.hero = w[1];
        return std::nullopt;
    }

    std::optional<ReplayFormat::Error> Opponent(const std::vector<std::string>& w)
    {
        Replay::Opponent opponent;
        if (w.size() != 5 || w[3] != "colour" || !Number(w[2], opponent.heroLevel, 0, MostHeroLevel) ||
            !Number(w[4], opponent.colour, 0, 1000) || !(w[1] == "-" || Name(w[1])))
            return Fail("expected 'opponent HERO LEVEL colour COLOUR' (HERO '-' for none)");
        if (out.opponents.size() >= MostOpponents)
            return Fail("more than " + std::to_string(MostOpponents) + " opponents");
        // Write puts '-' for an empty hero, because an empty word would vanish between the spaces
        // and leave four words.
        opponent.hero = w[1] == "-" ? "" : w[1];
        out.opponents.push_back(opponent);
        return std::nullopt;
    }

    std::optional<ReplayFormat::Error> Person(const std::vector<std::string>& w)
    {
        Replay::Person person;
        std::uint64_t leftStep = 0;
        if (!((w.size() == 2 ||
               (w.size() == 4 && w[2] == "left" && Number(w[3], leftStep, std::uint64_t{0}, MostSteps))) &&
              Number(w[1], person.group, 1, MostPeople)))
            return Fail("expected 'person GROUP' or 'person GROUP left STEP'");
        // out.pvp is false until the battle line is read, so 'person' lines have to come after it.
        if (!out.pvp || std::ranges::any_of(out.people, [&](const auto& p) { return p.group == person.group; }))
            return Fail("a person of a battle played alone, or a group given twice");
        // Left unset for the short form, which keeps 'stayed to the end' apart from 'left at step
        // 0'.
        if (w.size() == 4)
            person.leftStep = leftStep;
        out.people.push_back(person);
        return std::nullopt;
    }

    std::optional<ReplayFormat::Error> Order(const std::vector<std::string>& w)
    {
        Replay::Order order;
        if (w.size() != 4 || !Number(w[1], order.step, std::uint64_t{0}, MostSteps) ||
            !Number(w[2], order.from, 0, MostAreas) || !Number(w[3], order.to, 0, MostAreas))
            return Fail("expected 'order STEP SOURCE TARGET' with whole numbers in range");
        // Equal steps are allowed and keep the order of the file.
        if (!out.orders.empty() && order.step < out.orders.back().step)
            return Fail("the order's step comes before the one of the order above it");
        out.orders.push_back(order);
        return std::nullopt;
    }

    std::optional<ReplayFormat::Error> End(const std::vector<std::string>& w)
    {
        if (w.size() != 4 || !(w[1] == "won" || w[1] == "lost" || w[1] == "left") ||
            !Number(w[2], out.steps, std::uint64_t{0}, MostSteps) || w[3].size() != 16)
            return Fail("expected 'end won|lost|left STEPS HASH' (HASH 16 hex digits)");
        // With the 16 characters checked above, the test of end makes sure that all of them are
        // hex digits.
        const auto [end, error] = std::from_chars(w[3].data(), w[3].data() + w[3].size(), out.hash, 16);
        if (error != std::errc() || end != w[3].data() + w[3].size())
            return Fail("the hash is not 16 hex digits");
        // Orders are sorted by step, so looking at the last one is enough. An order at the end
        // step itself passes.
        if (!out.orders.empty() && out.orders.back().step > out.steps)
            return Fail("an order comes after the battle's end");
        out.result = w[1];
        ended = true;
        return std::nullopt;
    }

    Replay& out;
    int formatVersion = Replay::Version;
    int line = 0;
    bool ended = false;
    // Holds just the keywords passed to Once; opponents, people and orders may repeat and are not
    // entered.
    std::set<std::string> seen;
};

}

std::string ReplayFormat::Write(const Replay& replay)
{
    std::ostringstream text;
    // Only a replay with people needs the newer version; the others stay readable by older programs.
    text << Magic << ' ' << (replay.people.empty() ? Replay::OldestVersion : Replay::Version) << '\n'
         << "program " << replay.program << '\n';
    if (replay.pvp)
        text << "battle pvp " << replay.level << " league " << replay.league << '\n';
    else
        text << "battle campaign " << replay.level << '\n';
    char step[32];
    // Nine significant digits bring any float back exactly: 1/60 is written as 0.0166666675. A
    // step that came back different could make the battle play differently.
    std::snprintf(step, sizeof step, "%.9g", replay.step);
    char seed[33];
    // Zero-filled to eight digits a word, as Seed cuts the text at fixed places: {1, 0, 0, 0}
    // becomes 00000001 and 24 zeros. The buffer's 33rd byte is for the terminator.
    std::snprintf(seed, sizeof seed, "%08" PRIx32 "%08" PRIx32 "%08" PRIx32 "%08" PRIx32, replay.seed[0],
                  replay.seed[1], replay.seed[2], replay.seed[3]);
    text << "seed " << seed << '\n' << "step " << step << '\n';
    text << "player " << replay.hero << ' ' << replay.heroLevel << " colour " << replay.colour << " upgrades "
         << replay.upgradeUnits << ' ' << replay.upgradeSpawn << ' ' << replay.upgradeProfit << '\n';
    for (const Replay::Opponent& opponent : replay.opponents)
        text << "opponent " << (opponent.hero.empty() ? "-" : opponent.hero) << ' ' << opponent.heroLevel << " colour "
             << opponent.colour << '\n';
    if (replay.pvp)
        text << "active " << replay.activeStep << '\n';
    // Has to follow the battle line, and the end line has to stay last, or Reader refuses the
    // file.
    for (const Replay::Person& person : replay.people) {
        text << "person " << person.group;
        if (person.leftStep)
            text << " left " << *person.leftStep;
        text << '\n';
    }
    for (const Replay::Order& order : replay.orders)
        text << "order " << order.step << ' ' << order.from << ' ' << order.to << '\n';
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016" PRIx64, replay.hash);
    text << "end " << replay.result << ' ' << replay.steps << ' ' << hash << '\n';
    return text.str();
}

std::optional<ReplayFormat::Error> ReplayFormat::Read(const std::string& text, Replay& out)
{
    // Filled apart from out, so a file that fails halfway leaves the caller's Replay as it was.
    Replay replay;
    Reader reader(replay);
    std::size_t start = 0;
    int number = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A last line without a newline still counts, while a newline at the very end adds no
        // empty line: start then equals the size and the loop stops.
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        // Accepts files whose lines end in CR LF; the CR would otherwise fail as a control
        // character.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        ++number;
        // Unsigned, because bytes from 0x80 up would be negative in a signed char and count as
        // control characters.
        for (unsigned char c : line)
            if (c < 0x20 && c != '\t')
                return Error{number, "a control character in the line"};
        if (auto error = reader.Line(number, line))
            return error;
        start = end + 1;
    }
    if (number == 0)
        return Error{0, "the file is empty"};
    if (auto error = reader.Finish())
        return error;
    out = std::move(replay);
    return std::nullopt;
}
