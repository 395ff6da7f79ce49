// A stored game record that reads must write a text that reads back to the same record.
#include "progress/Progress.h"
#include "progress/XML.h"
#include "progress/XmlError.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Progress::Game first;
    try {
        first = XML::Deserialize<Progress::Game>(text);
    } catch (const XmlError&) {
        // Refusing the input is a valid outcome. Another exception type is not caught and ends the
        // run as a finding.
        return 0;
    }
    // The input may be laid out differently from our own output, so the first writing is the
    // reference and the second is compared with it.
    const std::string written = XML::Serialize(first);
    try {
        const std::string again = XML::Serialize(XML::Deserialize<Progress::Game>(written));
        if (again != written) {
            std::fprintf(stderr, "written:\n%s\nread back and written again:\n%s\n", written.c_str(), again.c_str());
            std::abort();
        }
    } catch (const XmlError& error) {
        // Here a refusal is a failure, since the text came from Serialize.
        std::fprintf(stderr, "our own text does not read back (%s):\n%s\n", error.what(), written.c_str());
        std::abort();
    }
    return 0;
}
