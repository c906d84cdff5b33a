// The precompiled header is built with this file.
#include "engine/engine.hpp"
