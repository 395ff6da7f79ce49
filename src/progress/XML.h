#pragma once
#include "progress/XmlDocument.h"
#include "progress/XmlName.h"

#include <string>
#include <string_view>

// Converts a record to and from the XML text in which the saves keep it. The record's type is
// the static type R: its element name, and the members its Describe lists.
class XML {
public:
    template <typename R>
    static std::string Serialize(const R& details)
    {
        XmlDocument document(XmlName<R>());
        document.Writer().Members(details);
        return document.Text();
    }

    // Throws XmlError when the text is not a readable R.
    template <typename R>
    static R Deserialize(std::string_view details)
    {
        return XmlDocument::Parse(details, XmlName<R>()).Reader().template Record<R>();
    }
};
