/*
 * Converts areas between map and nature by the squared scale, rounding to double only at the end.
 */
#include "tools/area/AreaScale.h"

#include "floatmath/FloatMath.h"

double NatureAreaAt(double MapBase, double Scale)
{
    return ToDouble(ExtMul(MapBase, ExtMul(Scale, Scale)));
}

double MapAreaAt(double NatureBase, double Scale)
{
    return ToDouble(ExtDiv(NatureBase, ExtMul(Scale, Scale)));
}
