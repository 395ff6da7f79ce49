#include "progress/XmlWriter.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

// A number as its significant digits d1 d2 ... dn, without trailing zeros, and the decimal
// exponent of d1: the value is d1.d2...dn x 10^exponent.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// The shortest digits that read back to the value, or exactly that many significant digits.
template <typename Number>
DecimalDigits DigitsOf(Number value, std::optional<int> significant = std::nullopt)
{
    char buffer[64];
    const char* end =
        significant
            ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, *significant - 1).ptr
            : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer)); // "-d.ddde+XX"
    DecimalDigits decimal;
    decimal.negative = text.front() == '-';
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (c >= '0' && c <= '9')
            decimal.digits += c;
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0')
        decimal.digits.pop_back();
    std::string_view exponent = text.substr(e + 1);
    if (exponent.front() == '+')
        exponent.remove_prefix(1);
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), decimal.exponent);
    return decimal;
}

// Plain digits for decimal exponents from -4 to below plainBelow, otherwise scientific with an
// upper-case E and at least two exponent digits ("0.0001", "1E-05", "123456789012345", "1E+15").
std::string Layout(const DecimalDigits& decimal, int plainBelow)
{
    std::string text = decimal.negative ? "-" : "";
    const std::string& digits = decimal.digits;
    if (decimal.exponent < -4 || decimal.exponent >= plainBelow) {
        text += digits.substr(0, 1);
        if (digits.size() > 1)
            text.append(".").append(digits, 1);
        char exponent[16];
        std::snprintf(exponent, sizeof exponent, "E%c%02d", decimal.exponent < 0 ? '-' : '+',
                      std::abs(decimal.exponent));
        return text + exponent;
    }
    if (decimal.exponent < 0)
        return text + "0." + std::string(static_cast<std::size_t>(-decimal.exponent - 1), '0') + digits;
    const std::size_t whole = static_cast<std::size_t>(decimal.exponent) + 1;
    std::string padded = digits;
    if (padded.size() < whole)
        padded.append(whole - padded.size(), '0');
    text += padded.substr(0, whole);
    if (padded.size() > whole)
        text.append(".").append(padded, whole);
    return text;
}

// The round-trip form of the serializer whose layout the saves follow: the shortest text when
// it has at most 15 significant digits, otherwise 17 digits, because that serializer's reader
// takes a 16-digit text one unit in the last place off. Floats never need more than 9.
template <typename Number>
std::string RoundTripText(Number value)
{
    constexpr int ShortDigits = 15;
    constexpr int LongDigits = 17;
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    const DecimalDigits shortest = DigitsOf(value);
    if (shortest.digits.size() <= ShortDigits)
        return Layout(shortest, ShortDigits);
    return Layout(DigitsOf(value, LongDigits), LongDigits);
}

} // namespace

XmlWriter XmlWriter::Child(const char* name) const
{
    return XmlWriter(pugi::xml_node(element).append_child(name).internal_object());
}

void XmlWriter::Text(const char* name, std::string_view text) const
{
    pugi::xml_node child = pugi::xml_node(element).append_child(name);
    // An empty value is an empty element, "<Name />".
    if (!text.empty())
        child.append_child(pugi::node_pcdata).set_value(text.data(), text.size());
}

void XmlWriter::Field(const char* name, bool value) { Text(name, value ? "true" : "false"); }
void XmlWriter::Field(const char* name, int value) { Text(name, std::to_string(value)); }
void XmlWriter::Field(const char* name, double value) { Text(name, RoundTripText(value)); }
void XmlWriter::Field(const char* name, float value) { Text(name, RoundTripText(value)); }
void XmlWriter::Field(const char* name, const std::string& value) { Text(name, value); }
void XmlWriter::Field(const char* name, const DateTime& value) { Text(name, value.ToIsoString()); }

void XmlWriter::Field(const char* name, const std::optional<std::string>& value)
{
    if (value)
        Text(name, *value);
}

void XmlWriter::Field(const char* name, const std::vector<bool>& items)
{
    XmlWriter list = Child(name);
    for (bool item : items)
        list.Field("boolean", item);
}
