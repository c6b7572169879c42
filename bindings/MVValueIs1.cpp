/*
 * Needs no method bodies, since both directions are inherited from MVValueIsEqualToRef.
 */
#include "bindings/MVValueIs1.h"

LUMENSWAP_VALUE_TRANSFORMER_CLASS(MVValueIs1)
