#include "progress/XmlDocument.h"

#include "progress/XmlError.h"

#include <pugixml.hpp>

#include <sstream>

XmlDocument::XmlDocument() : document(std::make_unique<pugi::xml_document>()) { }

XmlDocument::XmlDocument(const std::string& rootName) : XmlDocument()
{
    pugi::xml_node declaration = document->append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = document->append_child(rootName.c_str());
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
}

XmlDocument::~XmlDocument() = default;
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

XmlDocument XmlDocument::Parse(std::string_view text, const std::string& rootName)
{
    XmlDocument parsed;
    // A value of spaces alone is still the value of its element, and line breaks inside a value
    // are kept as written: the writer puts a carriage return in the text as it is.
    const unsigned options = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata_single;
    const pugi::xml_parse_result result =
        parsed.document->load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!result)
        throw XmlError(std::string("not well-formed XML (") + result.description() + " at offset " +
                       std::to_string(result.offset) + ")");
    const pugi::xml_node root = parsed.document->document_element();
    if (rootName != root.name())
        throw XmlError("the root element is <" + std::string(root.name()) + ">, not <" + rootName + ">");
    return parsed;
}

XmlWriter XmlDocument::Writer() { return XmlWriter(document->document_element().internal_object()); }

XmlReader XmlDocument::Reader() const { return XmlReader(document->document_element().internal_object()); }

std::string XmlDocument::Text() const
{
    std::ostringstream out;
    document->save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    std::string text = out.str();
    // The record ends with its closing tag, not with a line break.
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}
