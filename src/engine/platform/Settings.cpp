/*
 * Holds the configuration as a list of entries, each with its text, its parsed number or flag, and
 * where it came from. Every value, the defaults included, passes through Assign, which checks it
 * against the entry's kind and lets it replace only a value from an equal or weaker source. The
 * file, environment and command-line methods merely find the entry and name the origin for
 * messages. Readers then return what Assign stored, without parsing again.
 */
#include "engine/platform/Settings.h"

#include "engine/core/LimitedFile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace {
// Returns a view into the caller's text, which must outlive it. The cast matters because isspace
// is undefined for negative char values.
std::string_view Trim(std::string_view text)
{
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Accepts only text that is a number from end to end: "10s", " 10" and "+5" all give nothing.
// from_chars ignores the locale, so the decimal mark is a point everywhere. It does accept "inf"
// and "nan", hence the isfinite test; a NaN would slip through Assign's bounds, as both
// comparisons are false for it.
std::optional<double> ParseNumber(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Case does not matter, so "YES" is true. Other words and empty text give nothing, which Assign
// reports as a bad value.
std::optional<bool> ParseFlag(std::string_view text)
{
    const std::string lower = Lower(text);
    if (lower == "true" || lower == "1" || lower == "yes" || lower == "on")
        return true;
    if (lower == "false" || lower == "0" || lower == "no" || lower == "off")
        return false;
    return std::nullopt;
}

bool IsLink(std::string_view text)
{
    const std::string lower = Lower(text);
    const bool web = lower.starts_with("https://") || lower.starts_with("http://");
    const bool clean = std::none_of(text.begin(), text.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    return web && clean && text.size() > lower.find("//") + 2;
}

// Whether the value is one of the words of a space-separated list.
bool IsOneOf(std::string_view value, std::string_view choices)
{
    while (!choices.empty()) {
        const std::size_t space = choices.find(' ');
        if (choices.substr(0, space) == value)
            return true;
        // With "auto software accelerated" the rest becomes "software accelerated", then
        // "accelerated", then empty. The last word needs its own case: npos + 1 wraps to 0, and
        // substr(0) would return the same word for ever.
        choices = space == std::string_view::npos ? std::string_view{} : choices.substr(space + 1);
    }
    return false;
}

// Writes the shortest text that reads back as the same number, so bounds appear as "0.1" and
// "3600". to_chars adds no terminating zero, so the string is built from the end pointer.
std::string FormatNumber(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
}

Settings::Settings() : Settings(std::vector<Declaration>{}) { }

Settings::Settings(const std::vector<Declaration>& more)
{
    // Only Number entries have their bounds checked, so this value has no effect on the other
    // kinds.
    const double NoBound = 0;
    // The columns are key, kind, secret, minimum, maximum and default text.
    entries = {
        {AdFillRate, Kind::Number, false, 0, 1, "0.9"},
        {AdLatencySeconds, Kind::Number, false, 0, 60, "1"},
        {AdVideoSeconds, Kind::Number, false, 0, 600, "15"},
        {AdInterstitialSeconds, Kind::Number, false, 0, 600, "5"},
        {HttpConnectTimeoutSeconds, Kind::Number, false, 0.1, 3600, "10"},
        {HttpTotalTimeoutSeconds, Kind::Number, false, 0.1, 3600, "30"},
        {Offline, Kind::Flag, false, NoBound, NoBound, "false"},
        {FrameStatsSeconds, Kind::Number, false, 0, 3600, "0"},
        {.key = Renderer,
         .kind = Kind::Choice,
         .secret = false,
         .minimum = NoBound,
         .maximum = NoBound,
         .text = "auto",
         .choices = "auto software accelerated"},
    };
    for (const Declaration& d : more) {
        // Looks through the engine's entries and the declarations already added, so a clash with
        // either is caught.
        if (Find(d.key))
            throw std::logic_error("the setting '" + std::string(d.key) + "' is declared twice");
        entries.push_back({d.key, d.kind, d.secret, d.minimum, d.maximum, d.defaultValue});
    }
    // The defaults pass the same checks as any other value.
    for (Entry& entry : entries)
        Assign(entry, std::string(entry.text), Source::Default, "default");
}

std::size_t Settings::IndexOf(std::string_view key) const
{
    // A linear search with exact, case-sensitive comparison, shared by Find and Get.
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.key == key; });
    return static_cast<std::size_t>(it - entries.begin());
}

// Null for an unknown key lets each caller choose its error: a user's mistake in a file or on the
// command line, or the program's own. The pointer stays valid because entries does not grow after
// construction.
Settings::Entry* Settings::Find(std::string_view key)
{
    const std::size_t index = IndexOf(key);
    return index < entries.size() ? &entries[index] : nullptr;
}

const Settings::Entry& Settings::Get(std::string_view key) const
{
    const std::size_t index = IndexOf(key);
    if (index == entries.size())
        throw std::logic_error("no setting named '" + std::string(key) + "'");
    return entries[index];
}

// The value is checked before its source is compared, so a bad value in the settings file is an
// error even when the command line has already replaced it. Nothing in the entry changes until
// both steps are passed.
void Settings::Assign(Entry& entry, std::string_view value, Source source, const std::string& where)
{
    std::string problem;
    std::optional<double> number;
    std::optional<bool> flag;
    switch (entry.kind) {
    case Kind::Text:
        break;
    case Kind::Link:
        if (!IsLink(value))
            problem = "expected an http:// or https:// address";
        break;
    case Kind::Number:
        number = ParseNumber(value);
        // Both bounds are allowed values: HttpConnectTimeoutSeconds takes 0.1 and 3600 but refuses
        // 0.
        if (!number || *number < entry.minimum || *number > entry.maximum)
            problem = "expected a number from " + FormatNumber(entry.minimum) + " to " + FormatNumber(entry.maximum);
        break;
    case Kind::Flag:
        flag = ParseFlag(value);
        if (!flag)
            problem = "expected true or false";
        break;
    case Kind::Choice:
        if (!IsOneOf(value, entry.choices))
            problem = "expected one of: " + std::string(entry.choices);
        break;
    }
    if (!problem.empty()) {
        // A secret is named by its key alone, because this message may end up in a log.
        const std::string shown = entry.secret ? "" : " '" + std::string(value) + "'";
        throw std::runtime_error(where + ": bad value" + shown + " for " + std::string(entry.key) + ": " + problem);
    }
    // Relies on the order of the Source enum, weakest first. If the command line set a time-out to
    // 5, a file read later with 20 leaves it at 5. Equal sources replace each other, so the later
    // of two lines for one key wins.
    if (source < entry.source)
        return; // a stronger source already set it
    // Flags are stored in one spelling, so "ON" reads back as "true" from String and Describe;
    // other kinds keep the text as given.
    entry.text = flag ? (*flag ? "true" : "false") : std::string(value);
    entry.number = number.value_or(0);
    entry.flag = flag.value_or(false);
    entry.source = source;
    entry.origin = where;
}

// Values are stored line by line, so when a bad line throws, those above it stay set.
void Settings::LoadFile(const std::filesystem::path& file)
{
    std::string content;
    if (auto problem = LimitedFile::Read(file, content))
        throw std::runtime_error("cannot read settings file '" + file.string() + "': " + *problem);
    std::istringstream in(content);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string where = file.string() + ":" + std::to_string(number);
        // Trimming also removes the carriage return that getline leaves on lines ending in CR LF.
        const std::string_view text = Trim(line);
        if (text.empty() || text.front() == '#')
            continue;
        // The first '=' separates key and value, so "Key = a=b" gives the value "a=b". Nothing
        // after it gives an empty value, which a Text setting accepts and a Number refuses.
        const std::size_t equals = text.find('=');
        // The line itself is not quoted back: it may hold a secret.
        if (equals == std::string_view::npos)
            throw std::runtime_error(where + ": expected 'Key = Value'");
        const std::string_view key = Trim(text.substr(0, equals));
        Entry* entry = Find(key);
        if (!entry)
            throw std::runtime_error(where + ": unknown setting '" + std::string(key) + "'");
        Assign(*entry, Trim(text.substr(equals + 1)), Source::File, where);
    }
}

// Goes through the known settings rather than the environment, so a variable with the prefix but
// no matching key is ignored. A variable set to nothing still counts as set, and values are not
// trimmed: " 10" is a bad number.
void Settings::ApplyEnvironment(const EnvironmentLookup& lookup)
{
    for (Entry& entry : entries) {
        const std::string name = EnvironmentName(entry.key);
        if (const char* value = lookup(name))
            Assign(entry, value, Source::Environment, "environment variable " + name);
    }
}

void Settings::Set(std::string_view key, std::string_view value)
{
    Entry* entry = Find(key);
    // The key comes from the user, hence a runtime_error; in Override an unknown key is the
    // program's own mistake and a logic_error.
    if (!entry)
        throw std::runtime_error("command line: unknown setting '" + std::string(key) + "'");
    Assign(*entry, value, Source::CommandLine, "command line");
}

void Settings::Override(std::string_view key, std::string_view value, const std::string& origin)
{
    Entry* entry = Find(key);
    if (!entry)
        throw std::logic_error("no setting named '" + std::string(key) + "'");
    // Has the same strength as Set, so whichever of the two is called last decides.
    Assign(*entry, value, Source::CommandLine, origin);
}

// Works for every kind, giving the stored text. The reference shows later changes to the setting,
// so copy the string to keep the present value.
const std::string& Settings::String(std::string_view key) const { return Get(key).text; }

double Settings::Number(std::string_view key) const
{
    // The kind is checked because a setting that is not a Number holds 0 here, which would look
    // like a real value.
    const Entry& entry = Get(key);
    if (entry.kind != Kind::Number)
        throw std::logic_error("setting '" + std::string(key) + "' is not a number");
    return entry.number;
}

bool Settings::Flag(std::string_view key) const
{
    const Entry& entry = Get(key);
    if (entry.kind != Kind::Flag)
        throw std::logic_error("setting '" + std::string(key) + "' is not true or false");
    return entry.flag;
}

bool Settings::IsSecret(std::string_view key) const { return Get(key).secret; }

Settings::Source Settings::SourceOf(std::string_view key) const { return Get(key).source; }

std::string Settings::Describe() const
{
    std::string text;
    // Lists the settings in the order they were declared, for example "AdFillRate = 0.9
    // (default)".
    for (const Entry& entry : entries)
        text += std::string(entry.key) + " = " + (entry.secret ? "***" : entry.text) + " (" + entry.origin + ")\n";
    return text;
}

std::string Settings::EnvironmentName(std::string_view key)
{
    // Words in the key are not separated: AdFillRate becomes TERRITORIES_ADFILLRATE.
    std::string name = "TERRITORIES_";
    for (char c : key)
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

// The pointer belongs to the process environment and may change with it; ApplyEnvironment has
// Assign copy the text at once.
const char* Settings::SystemEnvironment(const std::string& name) { return std::getenv(name.c_str()); }
