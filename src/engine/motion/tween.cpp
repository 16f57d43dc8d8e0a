/*
 * Makes tweens by giving Tweens::add a starter. The starter runs once, when the delay is over: it
 * reads the start value, works out the end and returns the writer that is called on each step.
 * Because `relative` reaches it only then, options may be set after the tween is made. Starters
 * and writers hold references to the object, graphic or number, which must live as long as the
 * tween can run.
 */
#include "engine/motion/tween.h"

#include "engine/draw/graphic.h"
#include "engine/motion/tweens.h"

namespace engine::tween {
namespace {

/// Lands exactly on `to`, and goes beyond the ends for an ease that overshoots.
template <class Value>
Value between(Value from, Value to, float share) {
    // The sum alone can miss the end: from 100 to 0.1 it gives about 0.0999985 in floats.
    return share == 1 ? to : from + (to - from) * share;
}

template <class Value, class Read, class Write>
Tween& change(Object& object, Value to, float duration, Read read, Write write) {
    // From 3 with `to` 2, the end is 2, or 5 when relative. The writer keeps both ends, so later
    // changes to the property do not bend its way.
    return Tweens::add(object, duration, [=](bool relative) -> Tween::Writer {
        const Value from = read();
        const Value end = relative ? from + to : to;
        return [=](float share) { write(between(from, end, share)); };
    });
}

struct Property {
    Vec3 (Object::*read)() const;
    void (Object::*write)(Vec3);
};

constexpr Property worldPlace{&Object::position, &Object::setPosition};
constexpr Property localPlace{&Object::localPosition, &Object::setLocalPosition};
constexpr Property localSize{&Object::localScale, &Object::setLocalScale};

Tween& changeVector(Object& object, Property property, Vec3 to, float duration) {
    return change(
        object, to, duration, [&object, property] { return (object.*property.read)(); },
        [&object, property](Vec3 value) { (object.*property.write)(value); });
}

// The whole vector is read again on every write, so the other two axes keep what other code or
// another axis tween gave them.
Tween& changeAxis(Object& object, Property property, int axis, float to, float duration) {
    return change(
        object, to, duration, [&object, property, axis] { return (object.*property.read)()[axis]; },
        [&object, property, axis](float value) {
            Vec3 vector = (object.*property.read)();
            vector[axis] = value;
            (object.*property.write)(vector);
        });
}

Tween& changeNumber(Object& object, float& number, float to, float duration) {
    return change(
        object, to, duration, [&number] { return number; }, [&number](float value) { number = value; });
}

}  // namespace

Tween& move(Object& object, Vec3 to, float duration) { return changeVector(object, worldPlace, to, duration); }
Tween& moveX(Object& object, float to, float duration) { return changeAxis(object, worldPlace, 0, to, duration); }
Tween& moveY(Object& object, float to, float duration) { return changeAxis(object, worldPlace, 1, to, duration); }
Tween& moveZ(Object& object, float to, float duration) { return changeAxis(object, worldPlace, 2, to, duration); }
Tween& localMove(Object& object, Vec3 to, float duration) { return changeVector(object, localPlace, to, duration); }
Tween& localMoveX(Object& object, float to, float duration) { return changeAxis(object, localPlace, 0, to, duration); }
Tween& localMoveY(Object& object, float to, float duration) { return changeAxis(object, localPlace, 1, to, duration); }

Tween& rotate(Object& object, Vec3 degrees, float duration) {
    return Tweens::add(object, duration, [&object, degrees](bool relative) -> Tween::Writer {
        const Vec3 from = engine::eulerAngles(object.rotation());
        // Wraps each axis into -180 to 180: from 350 to 10 gives mod(-160, 360) - 180 = 20, not
        // -340. A relative amount is not wrapped, so 720 makes two full turns.
        const Vec3 by = relative ? degrees : glm::mod(degrees - from + 180.F, 360.F) - 180.F;
        return [&object, from, by](float share) { object.setRotation(euler(from + by * share)); };
    });
}

// Each write starts again from the saved rotation, so rounding does not build up and an
// overshooting ease can come back. Multiplying on the right turns about the object's own axes. The
// amount is always added, so relative() changes nothing.
Tween& turn(Object& object, Vec3 degrees, float duration) {
    return Tweens::add(object, duration, [&object, degrees](bool /*relative*/) -> Tween::Writer {
        return [&object, degrees, from = object.localRotation()](float share) {
            object.setLocalRotation(from * euler(degrees * share));
        };
    });
}

// As turn, but multiplying on the left turns about the world's axes.
Tween& worldTurn(Object& object, Vec3 degrees, float duration) {
    return Tweens::add(object, duration, [&object, degrees](bool /*relative*/) -> Tween::Writer {
        return [&object, degrees, from = object.rotation()](float share) {
            object.setRotation(euler(degrees * share) * from);
        };
    });
}

Tween& scale(Object& object, Vec3 to, float duration) { return changeVector(object, localSize, to, duration); }
Tween& scale(Object& object, float to, float duration) { return scale(object, Vec3{to}, duration); }

// Belongs to the graphic's object, so killing that object's tweens ends it. It assigns the whole
// colour, alpha included: a fade of the same graphic running alongside must be made later to have
// its alpha kept.
Tween& tint(Graphic& graphic, Color to, float duration) {
    return Tweens::add(graphic.object(), duration, [&graphic, to](bool /*relative*/) -> Tween::Writer {
        return [&graphic, to, from = graphic.color](float share) {
            graphic.color = share == 1 ? to : mix(from, to, share);
        };
    });
}

Tween& fade(Graphic& graphic, float alpha, float duration) {
    return changeNumber(graphic.object(), graphic.color.a, alpha, duration);
}

Tween& fade(Object& object, float alpha, float duration) {
    return changeNumber(object, object.appearance.alpha, alpha, duration);
}

// Starts from the given number instead of reading one. With relative(), `to` counts from it: from
// 10 with `to` 5 ends at 15.
Tween& value(Object& owner, float from, float to, float duration, std::function<void(float)> write) {
    return change(
        owner, to, duration, [from] { return from; }, std::move(write));
}

void kill(Object& object) { Tweens::killAll(object); }

// True during a delay too, since a tween joins the object's list as soon as it is made.
bool running(const Object& object) { return Tweens::any(object); }

}  // namespace engine::tween
