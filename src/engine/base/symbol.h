#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// A contact layer, known by its name and compared as a number. There is room for 32.
class Layer {
public:
    static constexpr int limit = 32;

    /// The layer "Default", which meets nothing unless told to.
    Layer() = default;
    explicit Layer(std::string_view name);

    int index() const { return index_; }
    const std::string& name() const;
    bool operator==(const Layer&) const = default;

private:
    int index_ = 0;
};

/// A set of layers.
class LayerMask {
public:
    LayerMask() = default;
    LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) add(layer);
    }

    void add(Layer layer) { bits_ |= 1U << layer.index(); }
    bool has(int layerIndex) const { return (bits_ >> layerIndex & 1U) != 0; }
    bool has(Layer layer) const { return has(layer.index()); }
    bool empty() const { return bits_ == 0; }

private:
    std::uint32_t bits_ = 0;
};

/// A label by which objects are found, known by its name and compared as a number.
class Tag {
public:
    /// The tag "Untagged".
    Tag() = default;
    explicit Tag(std::string_view name);

    const std::string& name() const;
    bool operator==(const Tag&) const = default;

private:
    int index_ = 0;
};

}  // namespace engine
