#include "support/game_test.hpp"
