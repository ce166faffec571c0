#pragma once

// What nearly every source file of a game needs.

#include "platform/math/random.h"
#include "platform/math/vectors.h"
#include "platform/scene/object.h"
#include "platform/scene/pool.h"
#include "platform/scene/schema.h"
#include "platform/scene/sequence.h"
#include "platform/system/clock.h"
#include "platform/system/log.h"
