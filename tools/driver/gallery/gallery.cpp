/*
 * Collects the tours as they are constructed, hands them out by name and runs one on a fresh
 * guide, whose language is set before the first step.
 */
#include "driver/gallery/gallery.h"

#include <algorithm>

namespace driver::gallery {
namespace {

// A local static is built on first use, so tours in other files can register in whatever order
// their globals are constructed.
std::vector<const Tour*>& definedTours() {
    static std::vector<const Tour*> defined;
    return defined;
}

}  // namespace

Guide& Guide::show(const std::string& screenName, float settle) {
    wait(settle);
    visitor_(*this, tourName_ + "-" + screenName);
    return *this;
}

Tour::Tour(std::string tourName, Save startingSave, std::function<void(Guide&)> steps)
    : name(std::move(tourName)), save(startingSave), walk(std::move(steps)) {
    // Keeps the address, so a tour must neither move nor end before the list is last used.
    definedTours().push_back(this);
}

void Tour::run(int language, const Visitor& visit) const {
    Guide guide(name, save, visit);
    guide.set("Language", language);
    walk(guide);
}

std::vector<const Tour*> tours() {
    std::vector<const Tour*> sorted = definedTours();
    std::ranges::sort(sorted, {}, &Tour::name);
    return sorted;
}

}  // namespace driver::gallery
