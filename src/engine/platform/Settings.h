#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The build's configuration values: the engine's below, and those a program declares beside them
// (the game's are in common/GameSettings). Each has a compiled-in default; a settings file, the
// environment (TERRITORIES_<KEY IN CAPITALS>) and the command line override it, in that rising
// order whatever order they are applied in. Secrets are never shown: Describe() and every error
// message leave their values out.
//
// The settings file holds one "Key = Value" per line; blank lines and lines starting with '#' are
// skipped ('#' inside a value is part of it). Unknown keys and bad values are errors naming the
// file and line.
class Settings {
public:
    static constexpr std::string_view AdFillRate = "AdFillRate";
    static constexpr std::string_view AdLatencySeconds = "AdLatencySeconds";
    static constexpr std::string_view AdVideoSeconds = "AdVideoSeconds";
    static constexpr std::string_view AdInterstitialSeconds = "AdInterstitialSeconds";
    static constexpr std::string_view HttpConnectTimeoutSeconds = "HttpConnectTimeoutSeconds";
    static constexpr std::string_view HttpTotalTimeoutSeconds = "HttpTotalTimeoutSeconds";
    static constexpr std::string_view Offline = "Offline";
    // Every this many seconds the window logs its frame rate and frame times; 0 logs none.
    static constexpr std::string_view FrameStatsSeconds = "FrameStatsSeconds";
    // How the window draws: "auto" (SDL's software renderer where the GL driver is itself a
    // software one, the accelerated renderer otherwise), "software" or "accelerated".
    static constexpr std::string_view Renderer = "Renderer";

    enum class Source { Default, File, Environment, CommandLine };
    enum class Kind { Text, Link, Number, Flag, Choice };
    // A setting of the program's own: its key (kept by the program, a constant), kind, whether
    // it is secret, the bounds of a number and the compiled-in default.
    struct Declaration {
        std::string_view key;
        Kind kind = Kind::Text;
        bool secret = false;
        double minimum = 0;
        double maximum = 0;
        std::string defaultValue;
    };
    // Returns the variable's value or null when it is not set.
    using EnvironmentLookup = std::function<const char*(const std::string& name)>;

    Settings();
    // The engine's settings and then the program's own; a key declared twice is a programming
    // error (std::logic_error).
    explicit Settings(const std::vector<Declaration>& more);

    // Each throws std::runtime_error naming the file and line, variable or key at fault.
    void LoadFile(const std::filesystem::path& file);
    void ApplyEnvironment(const EnvironmentLookup& lookup = SystemEnvironment);
    void Set(std::string_view key, std::string_view value); // a command-line override
    // A value the program itself decides on, as strong as the command line; origin is what
    // Describe() shows it came from.
    void Override(std::string_view key, std::string_view value, const std::string& origin);

    // Unknown keys and the wrong kind of value are programming errors (std::logic_error).
    const std::string& String(std::string_view key) const;
    double Number(std::string_view key) const;
    bool Flag(std::string_view key) const;
    bool IsSecret(std::string_view key) const;
    Source SourceOf(std::string_view key) const;

    // One "Key = value (where from)" line per setting, secrets as "***".
    std::string Describe() const;

    static std::string EnvironmentName(std::string_view key);
    static const char* SystemEnvironment(const std::string& name);

private:
    struct Entry {
        std::string_view key;
        Kind kind;
        bool secret;
        double minimum;
        double maximum;
        std::string text;
        double number = 0;
        bool flag = false;
        Source source = Source::Default;
        std::string origin = "default";
        std::string_view choices = {}; // a Choice's values, separated by spaces
    };

    std::size_t IndexOf(std::string_view key) const; // entries.size() when unknown
    Entry* Find(std::string_view key);
    const Entry& Get(std::string_view key) const;
    // Checks and stores a value; "where" prefixes the error message.
    void Assign(Entry& entry, std::string_view value, Source source, const std::string& where);

    std::vector<Entry> entries;
};
