#pragma once
#include "progress/XmlReader.h"
#include "progress/XmlWriter.h"

#include <memory>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

// One XML text of a record: a declaration and a root element carrying the xsi and xsd namespace
// declarations, written indented by two spaces.
class XmlDocument {
public:
    // An empty root element of that name.
    explicit XmlDocument(const std::string& rootName);
    // Throws XmlError when the text is not well-formed XML or its root is not rootName.
    static XmlDocument Parse(std::string_view text, const std::string& rootName);
    ~XmlDocument();
    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;

    XmlWriter Writer();
    XmlReader Reader() const;
    std::string Text() const;

private:
    XmlDocument();
    std::unique_ptr<pugi::xml_document> document;
};
