#pragma once

// The frame split lives with the bus link, which splits each text once.
#include "buslink/BusFrame.h"
