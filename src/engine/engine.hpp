#pragma once

// What nearly every component and asset needs. It is precompiled for the layers above the engine.

#include <fmt/format.h>

#include "engine/core/component.hpp"
#include "engine/core/date_time.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/signal.hpp"
#include "engine/core/slot.hpp"
#include "engine/core/time.hpp"
#include "engine/data/action_list.hpp"
#include "engine/data/assets.hpp"
#include "engine/data/registry.hpp"
#include "engine/data/schema.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/text/localization.hpp"
