#pragma once

// The engine's words that the game is written in, taken one by one: the shell, the activities and the
// hosts speak them as their own, and a name the engine adds stays the engine's until it is listed here.

#include "engine/engine.h"

namespace salon {

// Things
using engine::Action;
using engine::Assets;
using engine::Audio;
using engine::Button;
using engine::Clip;
using engine::Codec;
using engine::Colour;
using engine::DotClip;
using engine::Ease;
using engine::Engine;
using engine::Host;
using engine::Image;
using engine::Key;
using engine::Label;
using engine::Layer;
using engine::Lifted;
using engine::Look;
using engine::Node;
using engine::Observer;
using engine::Particles;
using engine::Phase;
using engine::Pixels;
using engine::Platform;
using engine::ProgressBar;
using engine::Rect;
using engine::Renderer;
using engine::RenderTarget;
using engine::Scale;
using engine::Scene;
using engine::ScrollView;
using engine::Speaker;
using engine::Sprite;
using engine::SurfaceFormat;
using engine::TextStyle;
using engine::Touch;
using engine::Transform;
using engine::Vec2;

// Constants
using engine::CANVAS;
using engine::CENTRE;

// Actions, services and helpers
using engine::animate;
using engine::assets;
using engine::audio;
using engine::change_image;
using engine::delay;
using engine::director;
using engine::fade_to;
using engine::file_exists;
using engine::forever;
using engine::format;
using engine::hide;
using engine::host;
using engine::jump_by;
using engine::jump_to;
using engine::log_debug;
using engine::log_error;
using engine::move_by;
using engine::move_to;
using engine::place;
using engine::random_int;
using engine::repeat;
using engine::rotate_by;
using engine::rotate_to;
using engine::save_png_soon;
using engine::scale_to;
using engine::sequence;
using engine::show;
using engine::silent;
using engine::sound;
using engine::store;
using engine::together;
using engine::turn_to;
using engine::writable_path;

}  // namespace salon
