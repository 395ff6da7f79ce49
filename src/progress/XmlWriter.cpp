#include "progress/XmlWriter.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// The shortest text that reads back to the same value: plain digits for decimal exponents from
// -4 to 14, otherwise scientific with an upper-case E and at least two exponent digits, as the
// saves have always been written ("0.0001", "1E-05", "123456789012345", "1E+15").
template <typename Number>
std::string RoundTripText(Number value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    const std::string scientific(buffer, end); // "-d.ddde+XX"
    const std::size_t e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    if (exponent < -4 || exponent >= 15) {
        std::string mantissa = scientific.substr(0, e);
        const char sign = scientific[e + 1];
        std::string digits = scientific.substr(e + 2);
        return mantissa + 'E' + sign + digits;
    }
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr);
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
