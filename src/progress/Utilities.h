#pragma once
#include "progress/XML.h"

// Deep copies through the saved form.
class Utilities {
public:
    template <typename R>
    static R Clone(const R& source)
    {
        return XML::Deserialize<R>(XML::Serialize<R>(source));
    }
};
