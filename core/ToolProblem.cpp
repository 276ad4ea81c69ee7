#include "core/ToolProblem.h"

#include <cmath>

TToolProblem ScaleProblemOf(double Scale)
{
    if (!(Scale > 0))
        return TToolProblem::ScaleNotPositive;
    return std::isfinite(Scale) ? TToolProblem::None : TToolProblem::OutOfRange;
}
