/*
 * Turns layer and tag names into small numbers by their place in a list that grows on the first
 * use of a name, so equal names compare equal.
 */
#include "engine/base/symbol.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace engine {
namespace {

using Names = std::deque<std::string>;

// Index 0 must stay "Default", as a default Layer holds 0.
Names& layerNames() {
    static Names names{"Default"};
    return names;
}

Names& tagNames() {
    static Names names{"Untagged"};
    return names;
}

int intern(Names& names, std::string_view name) {
    const auto index = std::ranges::find(names, name) - names.begin();
    // A deque keeps earlier names in place as it grows at the end, so references from name() stay
    // valid.
    if (index == std::ssize(names)) names.emplace_back(name);
    return static_cast<int>(index);
}

}  // namespace

Layer::Layer(std::string_view name) : index_(intern(layerNames(), name)) {
    if (index_ >= limit) throw std::length_error("no room for the layer " + std::string(name));
}

const std::string& Layer::name() const { return layerNames()[index_]; }

Tag::Tag(std::string_view name) : index_(intern(tagNames(), name)) {}

const std::string& Tag::name() const { return tagNames()[index_]; }

}  // namespace engine
