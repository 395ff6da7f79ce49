#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The addresses of the score server's scripts, made from the ScoreServerHost setting. Plain
// http is accepted only for a loopback host: anything else travels the internet and must be
// https, whose certificate the HTTP client always checks.
class ScoreServerAddress {
public:
    using Query = std::vector<std::pair<std::string_view, std::string_view>>;

    // The address, or nothing with the reason in *problem.
    static std::optional<ScoreServerAddress> From(std::string_view host, std::string* problem);

    // <host>/scripts/<script>?name=value&..., every value percent-encoded.
    std::string Script(std::string_view script, const Query& query = {}) const;
    // <host><path>, for what lives beside the scripts rather than among them.
    std::string Root(std::string_view path) const;

    static std::string PercentEncoded(std::string_view value);

private:
    explicit ScoreServerAddress(std::string base) : base(std::move(base)) { }
    std::string base; // without a closing slash
};
