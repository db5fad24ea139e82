#pragma once

#include <cstdint>

// Smooth value noise in three dimensions with a fixed lattice, and fractal sums of it.
// Sampling on the unit sphere gives seamless equirectangular maps.
class Noise
{
public:
    // In [-1, 1].
    static double value(double x, double y, double z, uint32_t seed);
    // Fractal sum of octaves, normalised to about [-1, 1].
    static double fbm(double x, double y, double z, uint32_t seed, int octaves,
                      double lacunarity = 2.0, double gain = 0.5);
    // Ridged variant: sharp crests, in [0, 1]; good for cracks and canyons.
    static double ridged(double x, double y, double z, uint32_t seed, int octaves);
};
