/*
 * Supplies the names of the PVP_Mode values from a static table, so the returned span stays valid.
 */
#include "ai/PVP_Mode.h"

std::span<const EnumName<PVP_Mode>> EnumNamesOf(PVP_Mode)
{
    static constexpr EnumName<PVP_Mode> Names[] = {
        {PVP_Mode::Noob, "Noob"},
        {PVP_Mode::Mid, "Mid"},
        {PVP_Mode::Pro, "Pro"},
    };
    return Names;
}
