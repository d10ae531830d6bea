#pragma once

// WHERE reading lives with the bus link, whose frame index keys by it.
#include "buslink/WhereAddress.h"
