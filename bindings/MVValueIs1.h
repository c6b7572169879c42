#pragma once

#include "bindings/MVValueIsEqualToRef.h"

// MVValueIsEqualToRef whose default reference is 1, so that an interface file can name an
// equality test against 1 by class name alone.
class MVValueIs1 : public MVValueIsEqualToRef {
public:
    MVValueIs1() { myRefValue = 1; }
    using MVValueIsEqualToRef::MVValueIsEqualToRef;
};
