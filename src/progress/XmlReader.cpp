/*
 * Turns the text of one XML element into a typed member. Each Field overload first compares the
 * element's name with the one asked for and leaves the member alone on a mismatch, which lets a
 * record offer all its members to each child in turn. Numbers, booleans and date-times are trimmed
 * and must parse completely, or Fail throws XmlError; strings keep their whitespace.
 */
#include "progress/XmlReader.h"

#include "progress/XmlError.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// XML Schema's whitespace around a scalar value is not part of it.
std::string_view Trimmed(std::string_view text)
{
    const char* space = " \t\r\n";
    const std::size_t first = text.find_first_not_of(space);
    // Text that is empty or all whitespace has to leave here, because substr throws when it starts
    // at npos.
    if (first == std::string_view::npos)
        return {};
    // For "  42\n" first is 2 and the last kept position is 3, so the length is 3 - 2 + 1 = 2. The
    // view points into the caller's text, which must outlive it.
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

template <typename Number>
bool ParseNumber(std::string_view text, Number& out)
{
    // from_chars does not accept a leading plus sign, so "+5" is parsed as "5".
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, out);
    // The whole text must be consumed: "12a" stops at the "a" and fails. For an int, 2147483648
    // fails through the error code.
    return !text.empty() && error == std::errc() && ptr == end;
}

template <typename Number>
bool ParseFloating(std::string_view text, Number& out)
{
    if (text == "INF") {
        out = std::numeric_limits<Number>::infinity();
        return true;
    }
    if (text == "-INF") {
        out = -std::numeric_limits<Number>::infinity();
        return true;
    }
    if (text == "NaN") {
        out = std::numeric_limits<Number>::quiet_NaN();
        return true;
    }
    // from_chars would take these spellings too, but they are not XML Schema numbers.
    if (text.find_first_of("iInN") != std::string_view::npos)
        return false;
    return ParseNumber(text, out);
}

} // namespace

bool XmlReader::Is(std::string_view name) const { return name == pugi::xml_node(element).name(); }

std::vector<XmlReader> XmlReader::Children() const
{
    std::vector<XmlReader> children;
    // The children also include text and comment nodes, which are not items or members.
    for (pugi::xml_node child : pugi::xml_node(element).children())
        if (child.type() == pugi::node_element)
            children.emplace_back(child.internal_object());
    return children;
}

// An element without text yields an empty string, so an empty element reads as an empty value.
std::string XmlReader::Text() const { return pugi::xml_node(element).text().get(); }

std::string XmlReader::TrimmedText() const { return std::string(Trimmed(Text())); }

void XmlReader::Fail(std::string_view problem) const
{
    std::string value = Text();
    if (value.size() > 40)
        value = value.substr(0, 40) + "...";
    throw XmlError("element <" + std::string(pugi::xml_node(element).name()) + "> with \"" + value + "\" " +
                   std::string(problem));
}

void XmlReader::Field(const char* name, bool& value)
{
    if (!Is(name))
        return;
    const std::string text = TrimmedText();
    if (text == "true" || text == "1")
        value = true;
    else if (text == "false" || text == "0")
        value = false;
    else
        Fail("is not a boolean");
}

void XmlReader::Field(const char* name, int& value)
{
    if (Is(name) && !ParseNumber(TrimmedText(), value))
        Fail("is not a 32-bit integer");
}

void XmlReader::Field(const char* name, double& value)
{
    if (Is(name) && !ParseFloating(TrimmedText(), value))
        Fail("is not a number");
}

void XmlReader::Field(const char* name, float& value)
{
    if (Is(name) && !ParseFloating(TrimmedText(), value))
        Fail("is not a number");
}

void XmlReader::Field(const char* name, std::string& value)
{
    if (Is(name))
        value = Text();
}

void XmlReader::Field(const char* name, std::optional<std::string>& value)
{
    // An empty element sets an empty string, not a null one; a null string is one whose element is
    // absent.
    if (Is(name))
        value = Text();
}

void XmlReader::Field(const char* name, DateTime& value)
{
    if (!Is(name))
        return;
    const std::optional<DateTime> parsed = DateTime::ParseIso(TrimmedText());
    if (!parsed)
        Fail("is not a date-time");
    value = *parsed;
}

void XmlReader::Field(const char* name, std::vector<bool>& items)
{
    if (!Is(name))
        return;
    // Drops items the constructor may have put in, so they do not mix with the stored ones.
    items.clear();
    for (XmlReader child : Children()) {
        if (!child.Is("boolean"))
            continue;
        // The elements of a vector<bool> are packed bits that cannot bind to bool&, so each value
        // is read into a local first.
        bool item = false;
        child.Field("boolean", item);
        items.push_back(item);
    }
}
