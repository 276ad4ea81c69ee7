#include "tools/map/MapMeasure.h"

#include <cmath>

std::vector<double> SegmentMetres(std::span<const TMapPoint> Points, const TPixelMetric &Metric)
{
    std::vector<double> Metres;
    for (std::size_t I = 1; I < Points.size(); ++I)
        Metres.push_back(
                Metric.Length(Points[I].X - Points[I - 1].X, Points[I].Y - Points[I - 1].Y));
    return Metres;
}

namespace {

// The sign of the turn from A to B to C: positive to the left, 0 on one line.
int Turn(TMapPoint A, TMapPoint B, TMapPoint C)
{
    const long double Cross = ((long double)B.X - A.X) * ((long double)C.Y - A.Y)
            - ((long double)B.Y - A.Y) * ((long double)C.X - A.X);
    return Cross > 0 ? 1 : Cross < 0 ? -1 : 0;
}

// C on the segment AB, given that the three are on one line.
bool Within(TMapPoint A, TMapPoint B, TMapPoint C)
{
    return std::fmin(A.X, B.X) <= C.X && C.X <= std::fmax(A.X, B.X) && std::fmin(A.Y, B.Y) <= C.Y
            && C.Y <= std::fmax(A.Y, B.Y);
}

bool Meet(TMapPoint A, TMapPoint B, TMapPoint C, TMapPoint D)
{
    const int D1 = Turn(C, D, A), D2 = Turn(C, D, B), D3 = Turn(A, B, C), D4 = Turn(A, B, D);
    if (D1 * D2 < 0 && D3 * D4 < 0)
        return true;
    return (D1 == 0 && Within(C, D, A)) || (D2 == 0 && Within(C, D, B))
            || (D3 == 0 && Within(A, B, C)) || (D4 == 0 && Within(A, B, D));
}

} // namespace

bool CrossesItself(std::span<const TMapPoint> Points)
{
    const std::size_t N = Points.size();
    if (N < 3)
        return false;
    const auto Side = [&](std::size_t I) { return std::pair{ Points[I], Points[(I + 1) % N] }; };
    for (std::size_t I = 0; I < N; ++I) {
        const auto [A, B] = Side(I);
        for (std::size_t J = I + 1; J < N; ++J) {
            const auto [C, D] = Side(J);
            const bool Neighbours = J == I + 1 || (I == 0 && J == N - 1);
            if (!Neighbours) {
                if (Meet(A, B, C, D))
                    return true;
                continue;
            }
            // Neighbours share a corner; they overlap when they turn back on each other: on
            // one line, the far end of one on the other.
            const TMapPoint Shared = J == I + 1 ? B : A;
            const TMapPoint Far1 = J == I + 1 ? A : B, Far2 = J == I + 1 ? D : C;
            if (Turn(Far1, Shared, Far2) == 0
                && (Within(Shared, Far1, Far2) || Within(Shared, Far2, Far1)))
                return true;
        }
    }
    return false;
}

TAreaMeasure RingArea(std::span<const TMapPoint> Points, const TPixelMetric &Metric)
{
    TAreaMeasure Area;
    if (Points.size() < 3) {
        Area.Problem = TAreaProblem::TooFewPoints;
        return Area;
    }
    if (CrossesItself(Points)) {
        Area.Problem = TAreaProblem::CrossesItself;
        return Area;
    }
    // The shoelace formula, about the first point so that far-off coordinates lose no digits.
    long double Twice = 0;
    const TMapPoint O = Points[0];
    for (std::size_t I = 1; I + 1 < Points.size(); ++I)
        Twice += ((long double)Points[I].X - O.X) * ((long double)Points[I + 1].Y - O.Y)
                - ((long double)Points[I + 1].X - O.X) * ((long double)Points[I].Y - O.Y);
    Area.SquarePixels = double(std::fabs(Twice) / 2);
    if (!(Area.SquarePixels > 0)) {
        Area.Problem = TAreaProblem::NoArea;
        Area.SquarePixels = 0;
        return Area;
    }
    Area.SquareMetres = Area.SquarePixels * Metric.AreaPerPixel();
    return Area;
}
