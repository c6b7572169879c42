#pragma once

// Every member of the value-transformer family.
#include "bindings/MVNameFromBookmark.h"
#include "bindings/MVPathFromBookmark.h"
#include "bindings/MVValueNotEqualToRef.h"
