#pragma once

#include <cmath>

// The 95% Wilson score interval of a win rate: unlike the plain normal interval it stays inside
// 0 to 1 and is sound for few games and for rates near 0 or 1.
struct CWilsonInterval
{
    double m_dLow = 0.0;
    double m_dHigh = 0.0;

    static CWilsonInterval Of(long long nWins, long long nGames)
    {
        if (nGames <= 0)
            return {0.0, 1.0};
        constexpr double z = 1.959963984540054;
        const double n = static_cast<double>(nGames);
        const double p = nWins / n;
        const double dDenominator = 1.0 + z * z / n;
        const double dCentre = (p + z * z / (2.0 * n)) / dDenominator;
        const double dHalf =
            z * std::sqrt(p * (1.0 - p) / n + z * z / (4.0 * n * n)) / dDenominator;
        return {std::fmax(0.0, dCentre - dHalf), std::fmin(1.0, dCentre + dHalf)};
    }
};
