/*
 * Defines the starting reward tables, constants that `SetGlobalEndLessData` copies into a save
 * whose cell is still empty.
 */
#include "config/global_const_data.h"

namespace GlobalConstData {

// The lowest wave listed decides: a run of 60 waves earns 12301 and 12302, not 12303.
const OrderedMap<int, std::vector<int>> EndLessCount = {
    {12301, {11, 50}}, {12302, {51, 100}}, {12303, {101, 200}}, {12304, {201}}};

// A redeemable code maps to a "Rewards.xlsx" row; saves that already hold a table don't pick up
// edits here.
const OrderedMap<std::string, int> Exchange = {
    {"zorbify", 12401},      {"pemtorak5931", 12402}, {"drabulotes", 12403}, {"kzq417", 12404},
    {"wormtabely", 12405},   {"brondelufask", 12406}, {"7351", 12407},       {"ploverstun", 12408},
    {"tebramoskile", 12409}, {"mako814", 12411},      {"mako027", 12412},    {"mako659", 12413},
    {"mako302", 12414},      {"mako448", 12415},      {"mako136", 12416},    {"mako570", 12417},
    {"mako213", 12418},      {"mako905", 12419},      {"mako684", 12420},    {"mako351", 12421},
    {"mako727", 12422},      {"mako082", 12423},      {"mako469", 12424},    {"mako174", 12425},
    {"mako533", 12426},      {"mako818", 12427},      {"mako260", 12428},    {"mako995", 12429},
    {"mako341", 12430}};

}  // namespace GlobalConstData
