#pragma once

// The game's whole vocabulary. A header that needs one topic includes only that one.
#include "core/define/Band.h"
#include "core/define/Career.h"
#include "core/define/Flow.h"
#include "core/define/Performance.h"
#include "core/define/Sounds.h"
#include "core/define/Storage.h"
#include "core/define/Switches.h"
#include "core/define/Tours.h"
