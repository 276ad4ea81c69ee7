/*
 * Refuses a scale that is not above 0, NaN included.
 */
#include "core/ToolProblem.h"

TToolProblem ScaleProblemOf(double Scale)
{
    return Scale > 0 ? TToolProblem::None : TToolProblem::ScaleNotPositive;
}
