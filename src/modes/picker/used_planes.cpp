/*
 * Packs the planes' used marks into one saved integer and back.
 */
#include "modes/picker/used_planes.h"

#include "core/encrypted_player_prefs.h"

int encodeUsedPlanes(const UsedPlanes& marks) {
    int value = 0;
    // Planes 0 and 7 give 10000001, and plane 7 alone gives 1.
    for (const int mark : marks) value = value * 10 + (mark != 0 ? 1 : 0);
    return value;
}

UsedPlanes decodeUsedPlanes(int value) {
    UsedPlanes marks{};
    // Leading zeros are lost in the integer, so digits are read from the last plane backwards.
    for (auto mark = marks.rbegin(); mark != marks.rend() && value > 0; ++mark, value /= 10) *mark = value % 10;
    return marks;
}

UsedPlanes saveUsedPlane(const std::string& key, int plane) {
    UsedPlanes marks = decodeUsedPlanes(Prefs::GetInt(key));
    marks.at(plane) = 1;
    Prefs::SetInt(key, encodeUsedPlanes(marks));
    return marks;
}
