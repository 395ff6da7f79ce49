/*
 * Supplies the table that pairs each Country value with its name; the unnamed parameter carries no
 * data and only selects this overload by its type.
 */
#include "progress/Country.h"

std::span<const EnumName<Country>> EnumNamesOf(Country)
{
    // Static storage keeps the table alive after the return, since the span handed out refers to
    // it without owning it. A country added to the enum needs its own entry here too.
    static constexpr EnumName<Country> Names[] = {
        {Country::Britain, "Britain"},     {Country::Ukraine, "Ukraine"},
        {Country::India, "India"},         {Country::Japan, "Japan"},
        {Country::Mexico, "Mexico"},       {Country::Portugal, "Portugal"},
        {Country::Poland, "Poland"},       {Country::Italy, "Italy"},
        {Country::China, "China"},         {Country::Brazil, "Brazil"},
        {Country::Turkey, "Turkey"},       {Country::Germany, "Germany"},
        {Country::Korea, "Korea"},         {Country::SouthAfrica, "SouthAfrica"},
        {Country::France, "France"},       {Country::USA, "USA"},
        {Country::Australia, "Australia"}, {Country::Canada, "Canada"},
        {Country::Spain, "Spain"},
    };
    return Names;
}
