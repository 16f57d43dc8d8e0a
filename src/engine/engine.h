#pragma once

// All of the engine that rules and scenes use, with its everyday names in the global namespace. See docs/engine.md.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/audio/audio_source.h"
#include "engine/base/text.h"
#include "engine/contacts/collider.h"
#include "engine/content/content.h"
#include "engine/draw/effects.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/draw/preload.h"
#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

using engine::clamp01, engine::euler, engine::eulerAngles, engine::lookRotation, engine::mix, engine::moveTowards,
    engine::normalized, engine::slerp;
using engine::Color, engine::Quat, engine::Vec2, engine::Vec3, engine::DateTime, engine::TimeSpan;
using engine::formatText, engine::parseFloat, engine::parseInt, engine::parseInt64;

using engine::Animation, engine::Animator, engine::Ease, engine::eased, engine::Loop, engine::Tween;
using engine::Component, engine::Object, engine::Ref, engine::Refs, engine::Scene, engine::Template,
    engine::instantiate;
using engine::Routine, engine::endOfFrame, engine::nextFrame, engine::realSeconds, engine::seconds, engine::until;
namespace tween = engine::tween;

using engine::Align, engine::Axis, engine::Blocker, engine::Button, engine::FillMode, engine::Image, engine::Label,
    engine::ScrollView, engine::Slider;
using engine::AudioSource, engine::Blend, engine::Emission, engine::Graphic, engine::Line, engine::Particles,
    engine::Picture, engine::Sprite, engine::Trail;
using engine::Body, engine::Collider, engine::Contact, engine::Layer, engine::LayerMask, engine::raycast, engine::Tag;

using engine::app, engine::currentScene, engine::findByTag, engine::input, engine::mainCamera;
using engine::deltaTime, engine::gameTime, engine::now, engine::realTime, engine::setTimeScale, engine::timeScale;
using engine::randomFloat, engine::randomIndex, engine::randomInt;
