#pragma once

// Every member of the value-transformer family.
#include "bindings/MVValueNotEqualToRef.h"
